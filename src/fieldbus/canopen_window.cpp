#include "fieldbus/canopen_window.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/limits.h"
#include "catalogue/names.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kIndexParam = 30001;          // the PDO the window shows
constexpr int kRAnzahlParam = 30002;        // receive mapping count
constexpr int kTAnzahlParam = 30007;        // transmit mapping count
constexpr int kNmtParam = 30023;            // NMT start-up: active after a restart
constexpr int kPdoSpeichernParam = 30024;   // the module takes over the PDO's settings
constexpr int kHilfe = 71200;
constexpr int kSteuerBefehl = 170;          // first generation: write control bytes
constexpr int kSteuerAdresseV1 = 32;        // channel 0's control byte 1
constexpr int kSteuerWertV2 = 1;
constexpr int kKnopfOK = 0;
constexpr int kArtInfo = 3;
constexpr int kRingBreite = 230;            // the mapping lists show the object's name
constexpr int kZahlBreite = 100;            // numeric fields keep the usual width
constexpr int kKnopfBreite = 110;

// The window's groups on its one sheet, in their order. The groups of two
// columns hold receive and transmit side by side.
struct Gruppe {
    std::vector<int> nummern;
    int spalten = 1;
};
const std::array<Gruppe, 4>& gruppen() {
    static const std::array<Gruppe, 4> g{{
        {{kIndexParam}, 1},
        {{30012, 30015, 30013, 30016, 30014, 30017}, 2},
        {{kRAnzahlParam, kTAnzahlParam, 30003, 30008, 30004, 30009, 30005, 30010, 30006, 30011}, 2},
        {{30018, 30021, 30019, 30020, 30022, kNmtParam}, 2},
    }};
    return g;
}
enum : int { kGruppePdo = 0, kGruppeKommunikation = 1, kGruppeMapping = 2, kGruppeKnoten = 3 };

bool istEmpfangsObjekt(int nr) { return nr >= 30003 && nr <= 30006; }
bool istSendeObjekt(int nr) { return nr >= 30008 && nr <= 30011; }
bool istMapping(int nr) {
    return istEmpfangsObjekt(nr) || istSendeObjekt(nr) || nr == kRAnzahlParam || nr == kTAnzahlParam;
}
bool istGanz(int typ) { return typ == 2 || typ == 15; }
bool istZeit(int nr) { return nr == 30014 || nr == 30017 || nr == 30019 || nr == 30022; }

// The window's state beside its descriptors; the entries of the description
// file are kept for the run.
struct CanZustand {
    std::vector<EdsEintrag> eintraege;
    bool gelesen = false;       // the last read of the description file succeeded
    int operational = -1;       // the bus state last shown (-1 none yet)
    int opKnopf = 0;
    int preopKnopf = 0;
    int mappingTitelA = 0;      // the two "Mapping" captions
    int mappingTitelB = 0;
    int nmtKopie = 0;           // NMT start-up as the window opened (no part of the PDO copy)
};
CanZustand& zustand() {
    static CanZustand z;
    return z;
}

std::string titel() {
    return sSprachText(" CAN-Bus Parameter", " CAN-Bus parameters", " CAN-Bus parmètres") + "  (" +
           pcGetEDSFile(-1) + ")";
}

// The per-PDO values live at the slot of the current PDO: after another PDO
// is chosen every descriptor points at that PDO's values.
void adressenNeu(ParamFenster& f) {
    for (int i = 0; i < f.n; ++i) {
        sParArray& d = f.array[static_cast<std::size_t>(i)];
        int typ = -1;
        if (void* p = pvGetParamInfo(&typ, d.iParamNr, 0)) d.apvWert[0] = p;
    }
}

// The mapping entries are filled from the description file, not from the
// catalogue: no choice list and no unit of their own.
void mappingOhneAuswahl(ParamFenster& f) {
    for (int i = 0; i < f.n; ++i) {
        sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (!istEmpfangsObjekt(d.iParamNr) && !istSendeObjekt(d.iParamNr)) continue;
        d.iAnzAuswahl = -1;
        d.acEinheit.clear();
    }
}

// A ring shows the item of the stored value, its second item when none holds it.
void ringZeigen(const sParArray& d) {
    if (d.iCtrl == 0 || d.apvWert[0] == nullptr) return;
    const int wert = *static_cast<const int*>(d.apvWert[0]);
    const int n = uiGetItemCount(d.iPanel, d.iCtrl);
    if (n <= 0) return;
    for (int k = 0; k < n; ++k) {
        int v = 0;
        if (uiGetItemValue(d.iPanel, d.iCtrl, k, &v) == UI_OK && v == wert && v != kCANTrenner) {
            uiSetIndex(d.iPanel, d.iCtrl, k);
            return;
        }
    }
    uiSetIndex(d.iPanel, d.iCtrl, n > 1 ? 1 : 0);
}

void ringeFuellen(ParamFenster& f) {
    const CanZustand& z = zustand();
    const std::vector<CANMappingEintrag> empfang = vCANMappingListe(z.eintraege, true);
    const std::vector<CANMappingEintrag> senden = vCANMappingListe(z.eintraege, false);
    for (int i = 0; i < f.n; ++i) {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (d.iCtrl == 0 || (!istEmpfangsObjekt(d.iParamNr) && !istSendeObjekt(d.iParamNr))) continue;
        uiClearItems(d.iPanel, d.iCtrl);
        for (const CANMappingEintrag& e : istEmpfangsObjekt(d.iParamNr) ? empfang : senden)
            uiAddItem(d.iPanel, d.iCtrl, e.text, e.wert);
    }
}

// After every write: the rings show their values; without a description file
// the mapping stays dimmed.
void mappingNachtragen(ParamFenster& f) {
    const CanZustand& z = zustand();
    for (int i = 0; i < f.n; ++i) {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (d.iCtrlStyle == CTRL_STYLE_RING) ringZeigen(d);
        if (!z.gelesen && istMapping(d.iParamNr)) {
            uiSetDimmed(d.iPanel, d.iCtrl, true);
            if (d.iTextCtrl > 0) uiSetDimmed(d.iPanel, d.iTextCtrl, true);
        }
    }
    const int panel = f.panel[0].iPanel;
    for (int t : {z.mappingTitelA, z.mappingTitelB})
        if (t) uiSetDimmed(panel, t, !z.gelesen);
}

// OK and the note line follow the bus state.
void zustandZeigen(ParamFenster& f) {
    const bool op = zustand().operational == 1;
    const sPnlArray& p = f.panel[0];
    uiSetDimmed(p.iPanel, p.iOkBtn, op);
    if (f.hinweis)
        uiSetText(p.iPanel, f.hinweis,
                  op ? sSprachText("Diese Parameter können im Bus-Status 'Operational' nicht veränderbar werden!",
                                   "These values can not be changed in the bus state 'Operational'!",
                                   "Cettes valeures ne peuvent pas être modifiées en bus mode 'Operational'!")
                     : std::string());
}

// The groups say receive or transmit: the controls take the short labels.
// Only the times have a unit.
void beschriften(ParamFenster& f) {
    for (int i = 0; i < f.n; ++i) {
        sParArray& d = f.array[static_cast<std::size_t>(i)];
        std::string name;
        if (cGetParamName(name, d.iParamNr, 0, 1) == 1) d.acName = sCutText(name, kParTextLen);
        if (!istZeit(d.iParamNr)) d.acEinheit.clear();
    }
}

// Another bus state: the descriptors are selected again and the window is
// filled as on opening (the description file is read again).
void neuAufbauen(ParamFenster& f) {
    adressenNeu(f);
    cSelectPanelCtrlAttribute("U", f.array, 0, f.n, f.nummern, f.typen, iGetFensterKanal());
    mappingOhneAuswahl(f);
    beschriften(f);
    vWriteCANParameter(0, f);
}

// Keeps the window's parameters in the order of its groups; a parameter
// without a control (the PDO take-over) leaves the descriptors.
void positionenBauen(ParamFenster& f) {
    std::vector<sParArray> neu;
    std::array<int, 4> anzahl{};
    for (std::size_t g = 0; g < gruppen().size(); ++g)
        for (int nr : gruppen()[g].nummern) {
            const int i = f.iDeskriptor(nr);
            if (i < 0) continue;
            neu.push_back(f.array[static_cast<std::size_t>(i)]);
            ++anzahl[g];
        }
    if (neu.empty()) return;
    f.n = static_cast<int>(neu.size());
    f.nummern.clear();
    f.typen.clear();
    for (int i = 0; i < f.n; ++i) {
        sParArray& d = f.array[static_cast<std::size_t>(i)];
        d = neu[static_cast<std::size_t>(i)];
        d.iCtrlIndex = i;
        d.iPnlIndex = 0;
        f.nummern.push_back(d.iParamNr);
        f.typen.push_back(d.iParamTyp);
    }
    mappingOhneAuswahl(f);
    beschriften(f);
    sPnlArray& p = f.panel[0];
    p.aiAnzCtrl[0] = f.n;
    p.aiAnzGruppen[0] = static_cast<int>(gruppen().size());
    for (std::size_t g = 0; g < gruppen().size(); ++g) {
        p.aiGruppeAnzCtrl[0][g] = anzahl[g];
        p.aiGruppeSpalten[0][g] = gruppen()[g].spalten;
    }
}

int links(int panel, int control) {
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(panel, control, &top, &left, &h, &w);
    return left;
}

// The captions of the second column ("TPDO", the transmit "Mapping") stand
// over it, as far right of the group's own caption as the columns lie apart.
int zweiteUeberschrift(ParamFenster& f, int gruppe, int erste, int zweite, const std::string& text) {
    const sPnlArray& p = f.panel[0];
    const int titel = p.aiGruppeNameCtrl[0][static_cast<std::size_t>(gruppe)];
    const int a = f.iDeskriptor(erste), b = f.iDeskriptor(zweite);
    if (titel == 0 || a < 0 || b < 0) return 0;
    const sParArray& da = f.array[static_cast<std::size_t>(a)];
    const sParArray& db = f.array[static_cast<std::size_t>(b)];
    if (da.iCtrl == 0 || db.iCtrl == 0) return 0;
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(p.iPanel, titel, &top, &left, &h, &w);
    return uiNewControl(p.iPanel, UI_TEXT_MSG, text, top, left + links(db.iPanel, db.iCtrl) - links(da.iPanel, da.iCtrl));
}

// Numeric fields are narrower than the mapping lists; their units follow them.
void zahlenSchmaler(ParamFenster& f) {
    const int abstand = iGetPanelValue(PANEL_VALUE_UNIT_GAP);
    for (int i = 0; i < f.n; ++i) {
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        if (d.iCtrl == 0 || d.iCtrlStyle != CTRL_STYLE_NUMERIC) continue;
        int top = 0, left = 0, h = 0, w = 0;
        if (uiGetGeometry(d.iPanel, d.iCtrl, &top, &left, &h, &w) != UI_OK) continue;
        uiSetGeometry(d.iPanel, d.iCtrl, -1, -1, -1, kZahlBreite);
        if (d.iTextCtrl > 0) uiSetGeometry(d.iPanel, d.iTextCtrl, -1, left + kZahlBreite + abstand, -1, -1);
    }
}

void knoepfeBauen(ParamFenster& f) {
    CanZustand& z = zustand();
    const sPnlArray& p = f.panel[0];
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetGeometry(p.iPanel, p.iOkBtn, &top, &left, &h, &w) != UI_OK) return;
    z.opKnopf = uiNewControl(p.iPanel, UI_COMMAND_BUTTON, "Operational", top, 20, h, kKnopfBreite);
    z.preopKnopf = uiNewControl(p.iPanel, UI_COMMAND_BUTTON, "Pre-Operational", top, 30 + kKnopfBreite, h, kKnopfBreite);
}

// Switches the module's bus: channel 0's control word with the bus bits. The
// program's own control byte (and, in the second generation, its control
// word) stays as it was.
void busSchalten(bool operational) {
    if (cGetKomFlag() != 1) return;
    const bool v2 = cGetQVLV2Flag() == 1;
    const int wortVorher = iGetIntParamValue(kControlWortParam, 0, 0);
    std::array<std::uint8_t, 2> b{ucCANBusSteuerbyte(cGetControlByte(1, 0), operational), 0};
    const int r = iStatusHandling(0, kSteuerBefehl, 2, b, v2 ? kSteuerWertV2 : kSteuerAdresseV1, 0, 0);
    if (v2) cSetParamValue(kControlWortParam, 0, nullptr, wortVorher, wortVorher);
    if (r != 0) vKomAbbruch();
}

// An integer limit of a descriptor (the catalogue keeps it in a double; an
// unsigned limit of 0xFFFFFFFF comes as -1 and is compared unsigned).
int grenze(double wert) {
    if (wert > INT_MAX) return static_cast<int>(static_cast<std::uint32_t>(std::min(wert, 4294967295.0)));
    return static_cast<int>(std::clamp(wert, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// An edit: a separator puts the ring back; an integer is held to its
// range. False: the common edit reads, stores and sends the value.
bool bearbeiten(ParamFenster& f, int i) {
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    if (d.iCtrlStyle == CTRL_STYLE_RING) {
        int v = 0;
        uiGetInt(d.iPanel, d.iCtrl, &v);
        if (v != kCANTrenner) return false;
        ringZeigen(d);  // a separator changes nothing
        return true;
    }
    if (istGanz(d.iParamTyp)) {
        int ausserhalb = 0;
        iIntEinlesen(d.iPanel, d.iCtrl, &ausserhalb, grenze(d.dMinVal), grenze(d.dMaxVal), 1, 0,
                     cGetParamUnsignedLimits(d.iParamNr));
    }
    return false;
}

// After a send: another PDO brings its values; in the second generation the
// module takes over the PDO; the NMT start-up needs a restart.
signed char nachSenden(ParamFenster& f, int i, signed char r) {
    const int nr = f.array[static_cast<std::size_t>(i)].iParamNr;
    if (nr == kIndexParam) {
        cSetPdoNr(iGetIntParamValue(kIndexParam, 0, 1));
        adressenNeu(f);
    } else if (r == 0 && cGetQVLV2Flag() == 1) {
        cSetParamValue(kPdoSpeichernParam, 0, nullptr, iGetPdoNr(), 0.0);
        const signed char s = cSendAutoSingleValue(kPdoSpeichernParam, -1, nullptr);
        r = s == -1 ? 0 : s;
    }
    if (nr == kNmtParam)
        iShowMeldung(kKnopfOK, kArtInfo, 1, "",
                     sSprachText("Diese Änderung ist erst nach einem Neustart der Kelvarin-Elektronik aktiv!",
                                 "This change will be active after you restart the Kelvarin-Electronic!",
                                 "Ce changement est active jusqu'à ce que vous redémarrez la "
                                 "Kelvarin-éléctronique!"),
                     -1);
    return r;
}

// Cancel puts back every PDO and the NMT start-up and has the module reload
// its stored set (not when the program closes the window).
void abbrechen(ParamFenster& f) {
    if (!cGetSpeichernFlag()) return;
    vLoadTempParameter(f.array, TEMP_PDO_SNAPSHOT, 0);
    cSetParamValue(kNmtParam, 0, nullptr, zustand().nmtKopie, 0.0);
    f.befehl = 0;
    if (!cGetGeneralCloseAktiv()) f.befehl = cBefehlSenden(kBefehlVerwerfen, 0);
    vSetSpeichernFlag(0);
    if (f.befehl > 0) vKomAbbruch();
}

ParamFensterArt canArt() {
    ParamFensterArt a;
    a.key = 'U';
    a.version = 'c';
    a.kapazitaet = 30;
    a.hilfe = kHilfe;
    a.name = "CAN-Bus Parameter";
    a.nachStatus = false;
    a.liveImmer = false;
    a.editHauptfenster = false;
    a.abbruchHauptfenster = false;
    a.kopieAnzahl = TEMP_PDO_SNAPSHOT;
    for (int nr : {kIndexParam, kRAnzahlParam, kTAnzahlParam, kNmtParam}) a.regeln[nr].neuAuswaehlen = true;
    a.rahmen = [](sPnlArray& p) {
        p.acTitel = titel();
        p.iAnzTabs = 0;
        p.acGruppeName[0][kGruppePdo] = "PDO";
        p.acGruppeName[0][kGruppeKommunikation] = "RPDO";
        p.acGruppeName[0][kGruppeMapping] = "Mapping";
        p.acGruppeName[0][kGruppeKnoten] = "Kommunikation";
        p.acOkText = "__OK";
        p.acAbbrechenText = sSprachText("__Abbrechen", "__Cancel", "__Annuler");
        p.acHilfeText = sSprachText("__Hilfe", "__Help", "A__ide");
        return true;
    };
    a.erweitern = [](ParamFenster& f) {
        CanZustand& z = zustand();
        z.operational = -1;
        z.opKnopf = z.preopKnopf = z.mappingTitelA = z.mappingTitelB = 0;
        positionenBauen(f);
    };
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kRingBreite); };
    a.nachAufbau = [](ParamFenster& f) {
        CanZustand& z = zustand();
        zahlenSchmaler(f);
        z.mappingTitelA = f.panel[0].aiGruppeNameCtrl[0][kGruppeMapping];
        z.mappingTitelB = zweiteUeberschrift(f, kGruppeMapping, kRAnzahlParam, kTAnzahlParam, "Mapping");
        zweiteUeberschrift(f, kGruppeKommunikation, 30012, 30015, "TPDO");
        knoepfeBauen(f);
        f.hinweis = iCreateNoEditTextCtrl(f.panel[0], "");
        vWriteCANParameter(0, f);
    };
    a.nachOeffnen = [](ParamFenster& f) {
        CanZustand& z = zustand();
        z.nmtKopie = iGetIntParamValue(kNmtParam, 0, 0);
        mappingNachtragen(f);
        z.operational = bCANOperational() ? 1 : 0;
        zustandZeigen(f);
    };
    a.vorDurchlauf = [](ParamFenster& f) {
        CanZustand& z = zustand();
        const int op = bCANOperational() ? 1 : 0;
        if (op == z.operational) return;
        z.operational = op;
        zustandZeigen(f);
        neuAufbauen(f);
    };
    a.nachAuswahl = [](ParamFenster& f) {
        mappingOhneAuswahl(f);
        mappingNachtragen(f);
    };
    a.bearbeiten = bearbeiten;
    a.nachSenden = nachSenden;
    a.abbrechen = abbrechen;
    a.ereignis = [](ParamFenster&, const UiEvent& ev) {
        const CanZustand& z = zustand();
        if (ev.control == 0) return;
        if (ev.control == z.opKnopf) busSchalten(true);
        else if (ev.control == z.preopKnopf) busSchalten(false);
    };
    return a;
}

}  // namespace

std::vector<CANMappingEintrag> vCANMappingListe(const std::vector<EdsEintrag>& eintraege, bool empfang) {
    // The segments of the device profile area.
    static constexpr std::array<std::uint32_t, 8> kGrenzen = {0x6000, 0x6800, 0x7000, 0x7800,
                                                              0x8000, 0x8800, 0x9000, 0x9800};
    constexpr std::uint32_t kLetzterDummy = 7 * 256;
    std::vector<CANMappingEintrag> liste;
    std::size_t grenze = 0;
    for (auto it = eintraege.rbegin(); it != eintraege.rend(); ++it) {
        const bool passt = empfang ? (it->flags & EDS_RPDO) != 0 : (it->flags & EDS_TPDO) != 0 && it->code > kLetzterDummy;
        if (!passt) continue;
        const std::uint32_t index = it->code >> 8;
        for (; grenze < kGrenzen.size() && index >= kGrenzen[grenze]; ++grenze) liste.push_back({});
        liste.push_back({it->text, static_cast<int>(it->code)});
    }
    return liste;
}

std::uint8_t ucCANBusSteuerbyte(int steuerbyte1, bool operational) {
    return static_cast<std::uint8_t>((steuerbyte1 & 0x3F) | (operational ? 0xC0 : 0x80));
}

bool bCANOperational() {
    if (cGetKomFlag() != 1) return false;
    return (cGetStatusByte(2, iGetKanalNr()) & 0x0C) == 0x0C;
}

void vWriteCANParameter(int mode, ParamFenster& f) {
    CanZustand& z = zustand();
    if (mode == 0) {
        const bool warAngehalten = uiTimerCallbacksSuspended();
        if (!warAngehalten) uiSuspendTimerCallbacks();
        z.gelesen = iReadEDSFile(z.eintraege) == EDS_GELESEN;
        if (z.gelesen) ringeFuellen(f);
        uiSetPanelTitle(f.panel[0].iPanel, titel());
        if (!warAngehalten) uiResumeTimerCallbacks();
    }
    vWritePanel(f.array, f.n, "c", mode == 0 ? 1 : 0, 0, 0);
    mappingNachtragen(f);
}

const ParamFensterArt& sCANParameterArt() {
    static const ParamFensterArt art = canArt();
    return art;
}

void vInitCANParameter() {
    cSetPdoNr(1);
    const signed char r = cSendAutoSingleValue(kIndexParam, -1, nullptr);
    if (r != 0 && r != -1) vKomAbbruch();
    iParamFensterZeigen(sCANParameterArt());
}
