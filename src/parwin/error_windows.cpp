// The error-evaluation and function windows: bit fields shown as one check
// box per bit, digital-output assignments, live lamps of outputs and errors.
#include "parwin/signal_chain_windows.h"

#include "catalogue/value_store.h"
#include "catalogue/visibility.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "parwin/state_lamps.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <algorithm>

namespace {

enum : int {
    kParFehlerAusgang = 1001,
    kParFehlerAuswertung = 1003,
    kParFunktionAusgang = 1101,
    kParFunktionAuswertung = 1102,
    kParFunktionErste = 1103,
    kParFunktionLetzte = 1116,
    kListeDigAus = 3,
    kAbbruchListeAlt = 8,
    kAbbruchListeNeu = 9,
    kBreiteFehler = 140,
    kDiagnoseAbstand = 100,
    kStatusFehlerBit = 0x08,
    kRot = 0xFF0000,
    kWeiss = 0xFFFFFF,
    kSchwarz = 0x000000,
};

// A bit descriptor: a copy of the bit field's descriptor for bit k.
void bitZeile(ParamFenster& f, int basis, int ziel, int bit, int ordnung)
{
    // Resizing may move the elements, so the reference d is taken only afterwards.
    if (ziel >= static_cast<int>(f.array.size())) f.array.resize(static_cast<std::size_t>(ziel) + 1);
    // For the base row itself there is nothing to copy; it is renamed in place. A failed copy
    // returns before a mask is set, so bitsZeigen does not treat the row as a bit.
    if (ziel != basis && cCopyParArrayElement(f.array, basis, ziel) != 0) return;
    sParArray& d = f.array[static_cast<std::size_t>(ziel)];
    const int nr = d.iParamNr;
    d.acName = bit < kParChoices ? d.acAuswahlText[static_cast<std::size_t>(bit)] : std::string();
    // Visibility and dimming are asked per choice of the parameter, so single bits can be hidden
    // or locked.
    d.iVisible = cSelectVisibleCtrl(nr, bit) ? 1 : 0;
    d.iDimmed = cSelectDimmedCtrl(nr, bit) ? 1 : 0;
    // A negative ordnung keeps the row position the descriptor already has.
    if (ordnung >= 0) d.iCtrlIndex = ordnung;
    if (ziel >= static_cast<int>(f.bitMaske.size())) f.bitMaske.resize(static_cast<std::size_t>(ziel) + 1, 0u);
    // The mask is what ties the row to its bit: bit 5 gives 0x20.
    f.bitMaske[static_cast<std::size_t>(ziel)] = 1u << bit;
}

// The error sources of 1003 as rows: bits 0 .. 9, bit 10 with the device-error
// option, bit 11 with the signal-limit option; the row of bit 5 stands second.
void fehlerErweitern(ParamFenster& f)
{
    const int basis = f.iDeskriptor(kParFehlerAuswertung);
    if (basis < 0) return;
    const int anzahl = f.n;
    const bool signalLimit = cGetSignalLimitFlag() != 0;
    // Bits 1 to 10 always take ten slots, and bit 11 one more. With 2 descriptors and the
    // signal-limit option, neu is 13: bits 1 to 9 fill rows 2 to 10, bit 10 row 11 and bit 11 row
    // 12. The slot of bit 10 is counted even without the device-error option, so the position of
    // bit 11 does not shift.
    const int neu = anzahl + 10 + (signalLimit ? 1 : 0);
    f.array.resize(std::max(f.array.size(), static_cast<std::size_t>(neu)));
    f.bitMaske.resize(static_cast<std::size_t>(neu), 0u);
    // Copies first, while the base descriptor still holds its own name.
    constexpr int kOrdnung[] = {-1, 2, 3, 4, 5, 1, 6, 7, 8, 9};
    // kOrdnung is indexed by bit: bit 5 gets position 1, and bits 1 to 4 move down to 2 to 5.
    // Entry 0 is not used by the loop.
    for (int k = 1; k <= 9; ++k) bitZeile(f, basis, anzahl + k - 1, k, kOrdnung[k]);
    if (cGetDeviceErrorFlag()) bitZeile(f, basis, anzahl + 9, 10, 10);
    if (signalLimit) bitZeile(f, basis, anzahl + 10, 11, 11);
    bitZeile(f, basis, basis, 0, -1);
    f.n = neu;
}

// Turns 1102 into ten rows, bits 0 to 9 in their natural order. The base row becomes bit 0, so
// only nine rows are added, and it is renamed last because the copies take their names from its
// choice texts.
void funktionErweitern(ParamFenster& f)
{
    const int basis = f.iDeskriptor(kParFunktionAuswertung);
    if (basis < 0) return;
    const int anzahl = f.n;
    const int neu = anzahl + 9;
    f.array.resize(std::max(f.array.size(), static_cast<std::size_t>(neu)));
    f.bitMaske.resize(static_cast<std::size_t>(neu), 0u);
    for (int k = 1; k <= 9; ++k) bitZeile(f, basis, anzahl + k - 1, k, k);
    bitZeile(f, basis, basis, 0, -1);
    f.n = neu;
    // With the signal-limit option the catalogue gives the output a row past
    // this form's rows; it stands last, under the function rows.
    const int ausgang = f.iDeskriptor(kParFunktionAusgang);
    // With 2 descriptors neu is 11: the added bits stand at 1 to 9, and an output index of 11 or
    // more becomes 10.
    if (ausgang >= 0 && f.array[static_cast<std::size_t>(ausgang)].iCtrlIndex >= neu)
        f.array[static_cast<std::size_t>(ausgang)].iCtrlIndex = neu - 1;
}

// The check boxes show their own bit of the stored field.
void bitsZeigen(ParamFenster& f)
{
    // bitMaske can be shorter than the row count, or empty if no row was expanded, so both limits
    // are checked.
    for (int i = 0; i < f.n && i < static_cast<int>(f.bitMaske.size()); ++i) {
        const unsigned int maske = f.bitMaske[static_cast<std::size_t>(i)];
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        // Rows with mask 0 are ordinary parameters and keep what they show; a row without a
        // control or a value storage is passed over too.
        if (!maske || !d.iCtrl || !d.apvWert[0]) continue;
        const unsigned int v = *static_cast<const unsigned int*>(d.apvWert[0]);
        // A stored 0x21 checks the boxes of bits 0 and 5 and clears the others.
        uiSetInt(d.iPanel, d.iCtrl, (v & maske) ? 1 : 0);
    }
}

// Shared by 1001, 1101 and 1103 to 1116, so a change here affects the output assignments of both
// the error and the function windows.
ParamRegel ausgangRegel()
{
    ParamRegel r;
    r.ioListe = kListeDigAus;
    r.liveWerte = true;
    return r;
}

// Holds the settings common to the four window kinds below; each caller then overrides or adds its
// own. A caller that replaces nachSchliessen must call vLampenVergessen itself.
ParamFensterArt grundArt(const char* key, int hilfe, const char* name)
{
    ParamFensterArt a;
    a.key = key;
    a.kapazitaet = 14;
    a.hilfe = hilfe;
    a.name = name;
    a.nachStatus = false;
    a.liveImmer = false;
    a.ioModus = 1;
    a.abbruchFlagLoeschen = true;
    a.nachSchliessen = [] { vLampenVergessen(); };
    return a;
}

// Pass neu as true once after opening and false on idle calls. Without the QVLV2 flag nothing is
// refreshed and 0 is returned; otherwise the result is that of the error lamps alone.
int lampenAuffrischen(ParamFenster& f, bool neu)
{
    if (!cGetQVLV2Flag()) return 0;
    const int kanal = iGetFensterKanal();
    const int ausgang = f.iDeskriptor(kParFehlerAusgang);
    if (ausgang >= 0) iInitDataAusgangFunktion(f.array, kanal, neu ? 1 : 0, ausgang, 1);
    return iInitDataFehlerFunktion(f.array, kanal, neu ? 1 : 0, kParFehlerAuswertung, f.n);
}

// knopf 0 means there is no button. farbe and text are the colours to return to when the error
// ends, and rot remembers what was painted last.
struct Diagnose {
    int knopf = 0;
    int farbe = 0;
    int text = kSchwarz;
    bool rot = false;
};
Diagnose g_diagnose;

void diagnoseFaerben(ParamFenster& f)
{
    if (!g_diagnose.knopf) return;
    const int p = f.panel[0].iPanel;
    const bool fehler = (cGetStatusByte(1, iGetFensterKanal()) & kStatusFehlerBit) != 0;
    // Idle calls come repeatedly, so the colours are set only when the error state changes.
    if (fehler == g_diagnose.rot) return;
    g_diagnose.rot = fehler;
    uiSetBackColor(p, g_diagnose.knopf, fehler ? kRot : g_diagnose.farbe);
    uiSetTextColor(p, g_diagnose.knopf, fehler ? kWeiss : g_diagnose.text);
}

} // namespace

bool bNeueFunktionsForm()
{
    switch (iGetDevice()) {
    case DEVICE_RLQ:
    case DEVICE_HX5:
        return cGetQVLV2Flag() != 0;
    case DEVICE_GN6:
    case DEVICE_BZF:
        return false;
    // Devices not named above count as having the new form, so a family with the old one needs its
    // own case.
    default:
        return true;
    }
}

ParamFensterArt sFehlerAllgArt()
{
    ParamFensterArt a = grundArt("G", 70670, "Fehlerauswertung");
    a.abbruchListe = kAbbruchListeAlt;
    a.regeln[kParFehlerAusgang] = ausgangRegel();
    a.erweitern = fehlerErweitern;
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteFehler); };
    a.nachAufbau = [](ParamFenster& f) {
        // Reset before the button is made: if duplicating fails, knopf stays 0 and both
        // diagnoseFaerben and the event handler do nothing.
        g_diagnose = Diagnose{};
        const sPnlArray& p = f.panel[0];
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(p.iPanel, p.iOkBtn, &top, &left, &h, &w);
        // Leaves a gap of 100 to the OK button: with OK at left 300 and 80 wide, the copy starts
        // at 120 and ends at 200.
        const int knopf = uiDuplicateControl(p.iPanel, p.iOkBtn, p.iPanel, top, left - kDiagnoseAbstand - w);
        if (knopf <= 0) return;
        g_diagnose.knopf = knopf;
        uiSetCaption(p.iPanel, knopf, sSprachText("__Diagnose", "__Diagnostics", "__Diagnostic"));
        const int farbe = uiGetBackColor(p.iPanel, knopf);
        // A negative colour means it could not be read, so a light grey stands in for it.
        g_diagnose.farbe = farbe >= 0 ? farbe : 0xF0F0F0;
        // The button can be used only if the analysis data flag is set and a diagnostics service
        // is registered.
        uiSetDimmed(p.iPanel, knopf, !cGetAnalyseDatenFlag() || !sParamFensterDienste().diagnose);
    };
    a.nachOeffnen = [](ParamFenster& f) {
        bitsZeigen(f);
        lampenAuffrischen(f, true);
    };
    a.leerlauf = [](ParamFenster& f) {
        // The lamp result is kept until after the colouring, so the button is updated whatever the
        // refresh returned.
        const int r = lampenAuffrischen(f, false);
        diagnoseFaerben(f);
        return r;
    };
    a.ereignis = [](ParamFenster& f, const UiEvent& ev) {
        if (!g_diagnose.knopf || ev.panel != f.panel[0].iPanel || ev.control != g_diagnose.knopf) return;
        if (sParamFensterDienste().diagnose) sParamFensterDienste().diagnose();
    };
    // Replaces the handler from grundArt, hence the repeated vLampenVergessen. Clearing g_diagnose
    // drops the handle of a button that went with the window.
    a.nachSchliessen = [] {
        vLampenVergessen();
        g_diagnose = Diagnose{};
    };
    return a;
}

// Unlike sFehlerAllgArt, it sets no erweitern, so 1003 is not split into bit rows, and it adds
// neither an output rule nor a diagnostics button.
ParamFensterArt sFehlerGN6Art()
{
    ParamFensterArt a = grundArt("G", 70670, "Fehlerauswertung");
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteFehler); };
    // Only refreshes: this form has no lamps of its own.
    a.leerlauf = [](ParamFenster& f) { return lampenAuffrischen(f, false); };
    return a;
}

ParamFensterArt sFunktionAltArt()
{
    ParamFensterArt a = grundArt("H", 70680, "Funktion");
    a.abbruchListe = kAbbruchListeAlt;
    a.regeln[kParFunktionAusgang] = ausgangRegel();
    a.erweitern = funktionErweitern;
    // Relies on the masks funktionErweitern has filled in; the boxes are set once on opening, as
    // this kind has no idle handler.
    a.nachOeffnen = bitsZeigen;
    return a;
}

ParamFensterArt sFunktionNeuArt()
{
    ParamFensterArt a = grundArt("H", 70680, "Funktion");
    a.rahmenMitAnzahl = true;
    a.abbruchListe = kAbbruchListeNeu;
    // The range includes its last number, 14 parameters in all. Each function has its own output
    // parameter here, so no bit rows are needed.
    for (int nr = kParFunktionErste; nr <= kParFunktionLetzte; ++nr) a.regeln[nr] = ausgangRegel();
    // Starts at row 0 and covers f.n rows, with 1 for the first display; the idle handler makes
    // the same call with 0.
    a.nachOeffnen = [](ParamFenster& f) { iInitDataAusgangFunktion(f.array, iGetFensterKanal(), 1, 0, f.n); };
    a.leerlauf = [](ParamFenster& f) { return iInitDataAusgangFunktion(f.array, iGetFensterKanal(), 0, 0, f.n); };
    return a;
}

void vShowFehlerFunktionAllg() { iParamFensterZeigen(sFehlerAllgArt()); }
void vShowFehlerFunktionGN6() { iParamFensterZeigen(sFehlerGN6Art()); }
void vShowFehlerFunktion()
{
    const int familie = iGetDevice();
    if (familie == DEVICE_GN6 || familie == DEVICE_BZF) vShowFehlerFunktionGN6();
    else vShowFehlerFunktionAllg();
}
void vShowFunktionFunktion() { iParamFensterZeigen(sFunktionAltArt()); }
void vShowNeuFunktionFunktion() { iParamFensterZeigen(sFunktionNeuArt()); }
