// The analysis data window.
#include "analysis/analysis_data.h"

#include <string>
#include <vector>

#include "analysis/analysis_messages.h"
#include "analysis/analysis_services.h"
#include "catalogue/catalogue.h"
#include "catalogue/value_store.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "comm/connection.h"
#include "comm/data_reads.h"
#include "comm/qvlv1_link.h"
#include "core/device_state.h"
#include "core/format.h"
#include "core/shared_texts.h"
#include "parwin/form_builder.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kDeskriptoren = 34;
constexpr int kHilfe = 71020;
constexpr int kDatenBefehl = 224;      // 0xE0, the data mode
constexpr int kStatusByte1 = 10001;
constexpr int kStatusByte2 = 10002;
constexpr int kDigEin = 10016;
constexpr int kDigAus = 10017;
constexpr int kIntSig = 10107;
constexpr int kIntSigBits = 8;
constexpr int kFremdAenderung = 0x8000;  // status word bit 15: parameters changed by another participant
constexpr int kStatusVonCode = -1;
// Phases of cDatenEinlesen.
enum : int { DATEN_OEFFNEN = 0, DATEN_LESEN = 1, DATEN_SCHLIESSEN = 2 };
// Poll of the loop off-line or in demo: it sleeps until an event or this long.
constexpr int kLeerlaufMs = 20;

// Both handles are 0 while the window is closed.
int g_panel = 0;
int g_ok = 0;
// Counts the passes of vWriteDaten over all openings of the window; it is never reset.
long g_durchlaeufe = 0;

// What the reads are given: the window's parameters once each, with their types.
struct DatenListen {
    // Runs parallel to typen, where -1 stands for a type the catalogue did not deliver.
    std::vector<int> nummern;
    std::vector<int> typen;
    std::string ziffer;
    int erster = 0;
};
// Points at the local lists of vInitDaten while the window is open and is null otherwise.
// vStatusFolgen tests it because vWriteDaten can also be called from outside.
DatenListen* g_listen = nullptr;
const ParArray* g_array = nullptr;
int g_n = 0;

// Runs one phase of the reads with the window's lists; g_listen must be set. Closing passes 0 for
// the two arguments that otherwise are -1 and the data command.
signed char cLesen(int phase) {
    const DatenListen& l = *g_listen;
    if (phase == DATEN_SCHLIESSEN) return cDatenEinlesen(phase, l.erster, 0, 0, l.nummern, l.typen, l.ziffer);
    return cDatenEinlesen(phase, l.erster, -1, kDatenBefehl, l.nummern, l.typen, l.ziffer);
}

void vSpeicherFehler() {
    iShowMeldung(MELDUNG_OK_ONLY, MELDUNG_FEHLER, 0, pcSprachText(TXT_SPEICHERFEHLER_TITEL),
                 pcSprachText(TXT_SPEICHERFEHLER), -1);
}

// What a lamp shows when the catalogue gives its entry no label of its own.
constexpr SprachText kLampenArt[3] = {{{"Digitaleingang", "Digital input", "Entrée digitale"}},
                                      {{"Digitalausgang", "Digital output", "Sortie digitale"}},
                                      {{"Internes Signal", "Internal signal", "Signal interne"}}};

// Bit entries read "label 1", "label 2" ... per kind; an entry without a
// label is named by its kind, so that no lamp stands there without a name.
void vBitLabelsNummerieren(ParArray& array, int n) {
    // Each kind counts from 1 on its own: two inputs and one output without labels become "Digital
    // input 1", "Digital input 2" and "Digital output 1".
    int zaehler[3] = {0, 0, 0};
    for (int i = 0; i < n; ++i) {
        sParArray& d = array[static_cast<std::size_t>(i)];
        const int art = d.iParamNr == kDigEin ? 0 : d.iParamNr == kDigAus ? 1 : d.iParamNr == kIntSig ? 2 : -1;
        if (art < 0) continue;
        if (d.acName.empty()) d.acName = sSprachText(kLampenArt[art]);
        d.acName += std::string(" ").append(std::to_string(1 + zaehler[art]++));
    }
}

// Each parameter once: a parameter occupying several descriptors (the bit
// fields) is given to the reads with its own type once.
void vListenVerdichten(const std::vector<int>& nummern, const std::vector<int>& typen, int n, DatenListen& l) {
    for (int i = 0; i < n && i < static_cast<int>(nummern.size()); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Only neighbours are compared, so the entries of one bit field must lie together: 10016,
        // 10016, 10017 becomes 10016, 10017.
        if (!l.nummern.empty() && l.nummern.back() == nummern[k]) continue;
        l.nummern.push_back(nummern[k]);
        l.typen.push_back(k < typen.size() ? typen[k] : -1);
    }
}

// Spreads the low m bits of wert over the descriptors from i on, lowest bit first: wert 5 with m =
// 4 shows 1, 0, 1, 0. If the first control is dimmed, the whole field shows 0. The size test stops
// a field at the end of the array from running past it.
void vBitsSchreiben(ParArray& array, int i, int m, int wert) {
    const bool gedimmt = uiGetDimmed(array[static_cast<std::size_t>(i)].iPanel, array[static_cast<std::size_t>(i)].iCtrl);
    for (int k = 0; k < m && i + k < static_cast<int>(array.size()); ++k) {
        const sParArray& d = array[static_cast<std::size_t>(i + k)];
        const int bit = gedimmt ? 0 : (wert >> k) & 1;
        uiSetInt(d.iPanel, d.iCtrl, bit);
        if (d.iTextCtrl > 0) uiSetText(d.iPanel, d.iTextCtrl, bit ? "(1)" : "(0)");
    }
}

void vStatusFolgen(int kanal) {
    // The generation's mask of status word bit 15 against the sign-extended
    // byte: 0x80 in the first generation, 0x8000 in the second (which the
    // sign extension of bit 7 reaches).
    const int maske = iGetStatusWert(kFremdAenderung);
    // 0x80 becomes -128, which has bits 7 and 15 set and so meets either mask; 0x7F stays 127 and
    // meets neither.
    const int byte2 = static_cast<signed char>(cGetStatusByte(2, kanal));
    if ((byte2 & maske) == 0 || !g_listen) return;
    // The reads are closed while the card status service runs and opened again afterwards, so that
    // the loop can go on reading.
    cLesen(DATEN_SCHLIESSEN);
    if (sAnalyseDienste().kartenStatus) sAnalyseDienste().kartenStatus(UiEvent{0, 0, kStatusVonCode, 0, 0});
    cLesen(DATEN_OEFFNEN);
}

// Each pass shows the values and polls one event; it reads only if none was waiting. The result is
// 0 when the window or the program is closed, otherwise the first nonzero code of a read.
int iSchleife(ParArray& array, int n, int okTaste) {
    signed char r = 0;
    unsigned char erster = 1;
    while (r == 0) {
        vWriteDaten(erster, array, n);
        erster = 0;
        UiEvent ev;
        // On-line the poll does not wait, so the reads follow one another without a pause.
        const bool pausieren = cGetKomFlag() != 1 || cGetDemoFlag() == 1;
        if (uiPollEvent(&ev, pausieren ? kLeerlaufMs : 0) == 1) {
            // Its button, its close box and Escape close the window.
            const bool schliessen = ev.kind == UI_EVENT_CLOSE && ev.control == 0;
            if (ev.panel == g_panel && ((ev.control == okTaste && ev.kind == UI_EVENT_COMMIT) || schliessen)) {
                cLesen(DATEN_SCHLIESSEN);
                return 0;
            }
            continue;
        }
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) return 0;
        r = cLesen(DATEN_LESEN);
    }
    return r;
}

}  // namespace

void vWriteDaten(unsigned char first, ParArray& array, int n) {
    ++g_durchlaeufe;
    const int kanal = iGetKanalNr();
    const std::string ziffer = vGetOKByte();
    // Dimming is set on the first pass only; later passes read it back from the controls.
    if (first == 1)
        for (int i = 0; i < n; ++i) {
            const sParArray& d = array[static_cast<std::size_t>(i)];
            uiSetDimmed(d.iPanel, d.iCtrl, d.iDimmed != 0);
            if (d.iTextCtrl > 0) uiSetDimmed(d.iPanel, d.iTextCtrl, d.iDimmed != 0);
        }
    // Declared outside the loop, and type class 0 neither loads nor clears it, so such an entry
    // meets the integer of an earlier one.
    int ganz = 0;
    for (int i = 0; i < n;) {
        sParArray& d = array[static_cast<std::size_t>(i)];
        // Entries whose version text does not contain the OK byte are skipped and their controls
        // left as they are.
        if (d.acVersion.find(ziffer) == std::string::npos) {
            ++i;
            continue;
        }
        double dbl = 0.0;
        const int klasse = iGetParamTypeClass(d.iParamTyp);
        const void* adresse = d.apvWert[0];
        if (klasse == 1) ganz = adresse ? *static_cast<const int*>(adresse) : 0;
        else if (klasse == 2) dbl = adresse ? *static_cast<const double*>(adresse) : 0.0;
        else if (klasse != 0) ganz = 0;
        const bool gedimmt = uiGetDimmed(d.iPanel, d.iCtrl);
        switch (d.iParamNr) {
        case kStatusByte1: vSetStatusByte(1, kanal, ganz & 0xFF); ++i; break;
        case kStatusByte2:
            // Stored first, because vStatusFolgen reads the byte back through cGetStatusByte.
            vSetStatusByte(2, kanal, ganz & 0xFF);
            vStatusFolgen(kanal);
            ++i;
            break;
        case kDigEin:
        case kDigAus: {
            const int m = ucGetAnzDigEinAus(d.iParamNr == kDigAus ? 1 : 0);
            vBitsSchreiben(array, i, m, ganz);
            // The step covers the whole bit field; at least 1 is needed, as a count of 0 would
            // keep the loop on the same entry forever.
            i += std::max(1, m);
            break;
        }
        case kIntSig:
            vBitsSchreiben(array, i, kIntSigBits, ganz);
            i += kIntSigBits;
            break;
        default: {
            // An integer value shows its own integer; a double is rounded to the step.
            const double wert = klasse == 1 ? ganz : dParamRunden(dbl, d.dSchritt, 0, 0.0, 0.0);
            uiSetDouble(d.iPanel, d.iCtrl, gedimmt ? 0.0 : wert);
            ++i;
            break;
        }
        }
    }
}

void vInitDaten() {
    // Stays 0 while the window is open; every return path sets it back to 1.
    vSetQvlOpenFlag(0);
    ParArray array = psNewParArray(kDeskriptoren);
    PnlArray panel = psNewPnlArray(1);
    if (array.empty() || panel.empty()) {
        vSpeicherFehler();
        vSetQvlOpenFlag(1);
        return;
    }
    DatenListen listen;
    listen.ziffer = vGetOKByte();
    std::vector<int> nummern, typen;
    const int n = iInitPanelCtrlAttribute("V", listen.ziffer, "v", array, 0, 0);
    cSelectPanelCtrlAttribute("V", array, 0, n, nummern, typen, 0);
    if (cSelectPanelAttribute("V", panel[0], 0) != 0) {
        iShowMeldung(MELDUNG_OK_ONLY, 0, 0, " Interner Fehler!", "Fenster 'Analyse_Daten' nicht gefunden!", -1);
        vSetQvlOpenFlag(1);
        return;
    }
    // The names must be final before iCreatePanel builds the form from the array.
    vBitLabelsNummerieren(array, n);
    if (iCreatePanel(array, n, panel[0], kHilfe) != FORM_OK) {
        vSetQvlOpenFlag(1);
        return;
    }
    const sPnlArray& p = panel[0];
    uiSetActivePanel(p.iPanel);
    uiSetActiveControl(p.iPanel, p.iOkBtn);
    vListenVerdichten(nummern, typen, n, listen);
    listen.erster = cGetQVLV2Flag() == 1 ? 1 : 32;
    // Must be set before the first cLesen, which dereferences it.
    g_listen = &listen;
    g_panel = p.iPanel;
    g_ok = p.iOkBtn;
    g_array = &array;
    g_n = n;
    // If opening the reads fails, the loop is skipped and the window is destroyed at once.
    if (cLesen(DATEN_OEFFNEN) == 0) iSchleife(array, n, p.iOkBtn);
    // The globals are cleared before listen and array go out of scope, so the getters do not hand
    // out dangling pointers.
    g_panel = g_ok = 0;
    g_listen = nullptr;
    g_array = nullptr;
    g_n = 0;
    vDestroyPanel(array, n, panel[0]);
    vSetQvlOpenFlag(1);
}

int iGetDatenPanel() { return g_panel; }
int iGetDatenOkTaste() { return g_ok; }
long lGetDatenDurchlaeufe() { return g_durchlaeufe; }
// Gives null and a count of 0 while no window is open; n may be null. The pointer is valid only
// until the window closes.
const ParArray* pGetDatenDeskriptoren(int* n) {
    if (n) *n = g_n;
    return g_array;
}
