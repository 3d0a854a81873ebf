/*
 * Runs the parameter window for one solenoid driver side, 0 or 1, from opening to clean-up.
 * vShowMagnetTreiberFunktion fills one shared state object, hands a table of callbacks to the
 * general parameter window and clears the state when that returns. An edit arrives in
 * bearbeiteHaupt or bearbeiteKurve, is written straight into parameter memory through the
 * descriptor's pointer and is then sent to the module. A change of output, enable, digital input
 * or dither function re-targets the descriptors to the solenoid the side now uses. Because edits
 * are in memory at once, Cancel works from a copy taken at opening.
 */
#include "parwin/solenoid_driver_window.h"

#include "catalogue/hardware_checks.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "parwin/curve_editor.h"
#include "parwin/form_builder.h"
#include "parwin/param_defaults.h"
#include "parwin/parameter_window.h"
#include "parwin/tab_pages.h"
#include "resources/form_pages.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <array>
#include <set>
#include <vector>

namespace {

// Parameter numbers share this enum with list numbers, page numbers, colours and dialog codes.
// kopieNehmen loops over the numeric ranges 903 to 919, 920 to 937 and 10901 to 10904, so moving a
// range end changes what Cancel restores.
enum : int {
    kParMagnetwahl = 102,
    kParAusgangA = 901,
    kParAusgangB = 902,
    kParFreigabe = 903,
    kParDigEingang = 904,
    kParImin = 906,
    kParImax = 907,
    kParDitherFunktion = 908,
    kParDitherFrequenz = 909,
    kParDitherPegel = 910,
    kParEinSchwelle = 911,
    kParAusSchwelle = 912,
    kParInvertierung = 915,
    kParImmerAktiv = 916,
    kParIminUnten = 917,
    kParImaxUnten = 918,
    kParOptimierung = 919,
    kParVentilTyp = 804,
    kParKurveEin1 = 920,
    kParKurveAus9 = 937,
    kParRegler1 = 10901,
    kParRegler4 = 10904,
    kNichtBenutzt = 255,
    kListeDigEin = 1,
    kListeMagnete = 4,
    kBreiteInvDigEin = 120,
    kHilfe = 70660,
    kSeiteKurve = 2,   // tab pages count from 1
    kSeiteRegler = 3,
    kRot = 0xFF0000,
    kGruen = 0x008000,
    kMeldungOk = 0,
    kMeldungJaNein = 2,
    kArtFrage = 1,
    kArtInfo = 3,
    kArtWarnung = 4,
    kAntwortJa = 2,
};

// Rules per descriptor of the main form.
struct Regel {
    // 0 means that no I/O list is checked for this parameter.
    int ioListe = 0;
    bool neuZiel = false;       // a change re-targets the window
    // The live values are refreshed after an edit.
    bool live = false;
    int partner = 0;            // pair check against this parameter
    bool kleiner = false;       // must stay below the partner
    bool zuordnung = false;     // a change defaults the current parameters
    bool ordnung43 = false;     // the 4/3-way order check replaces the pair check
    bool hitze = false;         // the heat warning comes before the first edit
    bool geschuetzt = false;    // made editable by the service password
};

// One stored value the window may change, as it was at opening.
struct Gesichert {
    int nr = 0;
    int index = 0;
    int klasse = 0;  // 0 int, 1 double
    int i = 0;
    double d = 0.0;
};

// 0 leaves the protected fields as they are, 1 asks the next pass to free and redraw them, 2 means
// that is done. It lives outside Zustand so that the reset at opening and closing does not take
// the release away.
int g_freigabe = 0;  // program run

// State of the one open window, shared by the callbacks. It is reset as a whole on opening and on
// closing, so a new member needs a usable default value.
struct Zustand {
    // Side 0 or 1, fixed while the window is open; the solenoid behind it can change.
    int treiber = 0;
    int index = 0;           // catalogue index of the window's solenoid
    int label = 0;           // 0 no solenoid, else output + 1
    bool nichtBenutzt = false;
    int optimierung = 0;     // value of 919
    bool kurveAktiv = false; // the curve page was active on the last pass
    bool korrektur = false;  // the module has the curve correction
    // Input descriptors come first, then the outputs starting at kKennlinienPunkte.
    ParArray kurve;
    // Number of curve descriptors in use. It can be lower than the size of the array, so loops
    // must stop at m.
    int m = 0;
    std::vector<int> kurveNummern, kurveTypen;
    // Runs parallel to the window's descriptor array: entry i holds the rules of descriptor i.
    std::vector<Regel> regeln;
    std::vector<Gesichert> kopie;
    std::set<int> vorgegeben;  // solenoids whose current parameters the window defaulted
    const ParamFensterArt* art = nullptr;
};

// The callbacks capture nothing and reach their data through this single object, so two such
// windows cannot be open at the same time.
Zustand& z()
{
    static Zustand s;
    return s;
}

bool istInt(int typ) { return typ == 2 || typ == 15; }
bool istDouble(int typ) { return typ == 3 || typ == 12; }
// Wider than istDouble: types 5 and 13 are also accepted as doubles on the curve page.
bool istKurveDouble(int typ) { return typ == 3 || typ == 5 || typ == 12 || typ == 13; }

sParArray& desk(ParamFenster& f, int i) { return f.array[static_cast<std::size_t>(i)]; }

// The solenoid a side uses; a side without one keeps the driver number.
int zielIndex(int magnet) { return magnet == kNichtBenutzt ? z().treiber : magnet; }

// Selects the window's solenoid in the program first and then on the module. A result of -1 is
// turned into 0 so that callers do not treat it as a communication error; other codes pass
// through.
signed char magnetwahlSenden()
{
    int wert = z().index;
    vSetMagnetIndex(wert);
    const signed char r = cSendAutoSingleValue(kParMagnetwahl, 0, &wert);
    return r == -1 ? 0 : r;
}

// Label 1 gives the letter A and 16 gives P. Label 0, a side without a solenoid, and anything
// above 16 give an empty name.
std::string magnetName(int label)
{
    if (label <= 0 || label > 16) return "";
    const char buchstabe[2] = {static_cast<char>('A' + label - 1), '\0'};
    return sSprachText("Magnet ", "Solenoid ", "Bobine ") + buchstabe;
}

std::string infoText(int optimierung)
{
    if (optimierung == 0)
        return sSprachText("Die Kennlinienoptimierung ist ausgeschaltet!",
                           "The characteristic optimisation is turned off!",
                           "L'optimisation de caractéristique est hors service!");
    return sSprachText("Die Kennlinienoptimierung ist eingeschaltet!", "The characteristic optimisation is turned on!",
                       "L'optimisation de caractéristique est en service!");
}

// Opening step 6: the side's output, the shown side and the "not used" state.
void seiteZeigen(ParamFenster& f)
{
    int typ = 0;
    const int kanal = iGetFensterKanal();
    const int a = f.iDeskriptor(kParAusgangA);
    const int b = f.iDeskriptor(kParAusgangB);
    // The outputs belong to the channel and not to a solenoid, so they are looked up with the
    // channel index. Both are bound, but the one of the window's own side is shown.
    if (a >= 0) {
        desk(f, a).apvWert[0] = pvGetParamInfo(&typ, kParAusgangA, kanal);
        desk(f, a).iVisible = z().treiber == 0 ? 1 : 0;
    }
    if (b >= 0) {
        desk(f, b).apvWert[0] = pvGetParamInfo(&typ, kParAusgangB, kanal);
        desk(f, b).iVisible = z().treiber == 1 ? 1 : 0;
    }
    // Example: solenoid 2 gives label 3 and thus the letter C, while 255 gives label 0.
    const int zuordnung = iGetMagnetNr(z().treiber);
    z().nichtBenutzt = zuordnung == kNichtBenutzt;
    z().label = z().nichtBenutzt ? 0 : zuordnung + 1;
    // Starting at 2 relies on the two output descriptors being first in the array. If the output
    // were dimmed as well, the user could no longer pick a solenoid. The loop sets the flag but
    // does not clear it.
    if (z().nichtBenutzt)
        for (int i = 2; i < f.n; ++i) desk(f, i).iDimmed = 1;
}

// Every descriptor but the side's output stands for the window's solenoid.
void aufMagnetZeigen(ParamFenster& f)
{
    for (int i = 0; i < f.n; ++i) {
        sParArray& d = desk(f, i);
        // The outputs keep their channel pointers from seiteZeigen; looking them up with a
        // solenoid index would bind them to the wrong entry.
        if (d.iParamNr == kParAusgangA || d.iParamNr == kParAusgangB) continue;
        int typ = 0;
        d.apvWert[0] = pvGetParamInfo(&typ, d.iParamNr, z().index);
    }
}

// Needs the rules from regelnBerechnen and must run after seiteZeigen, which sets nichtBenutzt and
// may dim the fields. A side without a solenoid stays locked even after the password.
void geschuetzteFreigeben(ParamFenster& f)
{
    if (g_freigabe == 0) return;
    for (int i = 0; i < f.n; ++i)
        if (z().regeln[static_cast<std::size_t>(i)].geschuetzt && !z().nichtBenutzt) desk(f, i).iDimmed = 0;
}

// The curve page: its fields stand for the curve descriptors of the solenoid.
void kurveBinden()
{
    const int seite = iGetKennlinienPanel();
    // The index k selects an input field below kKennlinienPunkte and from there on the output
    // field of point k - kKennlinienPunkte. The second bound keeps k inside the field tables
    // should m be larger.
    for (int k = 0; k < z().m && k < 2 * kKennlinienPunkte; ++k) {
        sParArray& d = z().kurve[static_cast<std::size_t>(k)];
        d.iPanel = seite;
        d.iCtrl = k < kKennlinienPunkte ? kKlkEingangFelder[static_cast<std::size_t>(k)]
                                        : kKlkAusgangFelder[static_cast<std::size_t>(k - kKennlinienPunkte)];
        uiSetRange(seite, d.iCtrl, d.dMinVal, d.dMaxVal);
    }
}

// Rebuilds the curve descriptors for z().index, so the index must be up to date before the call.
// kurveBinden has to follow to give them their panel and fields.
void kurveAuswaehlen()
{
    const std::string ziffer = vGetOKByte();
    z().m = iInitPanelCtrlAttribute("N", ziffer, "p", z().kurve, 0, z().index);
    cSelectPanelCtrlAttribute("N", z().kurve, 0, z().m, z().kurveNummern, z().kurveTypen, z().index);
}

// Reads the value in parameter memory, or 0 when the descriptor has no pointer. A type that istInt
// does not accept is read as a double, so call it for numeric types with that storage.
double gespeichert(const sParArray& d)
{
    if (!d.apvWert[0]) return 0.0;
    return istInt(d.iParamTyp) ? *static_cast<const int*>(d.apvWert[0]) : *static_cast<const double*>(d.apvWert[0]);
}

// Opening step 12c and d, and the re-targeting: the points, the curve, its label.
void kurveFuellen()
{
    // Points without a descriptor get 0, and so do all points when the side has no solenoid.
    // Otherwise the curve of the previous solenoid would stay in the drawing arrays.
    for (int k = 0; k < kKennlinienPunkte; ++k) {
        double x = 0.0, y = 0.0;
        if (!z().nichtBenutzt) {
            if (k < z().m) x = gespeichert(z().kurve[static_cast<std::size_t>(k)]);
            if (k + kKennlinienPunkte < z().m) y = gespeichert(z().kurve[static_cast<std::size_t>(k + kKennlinienPunkte)]);
        }
        adKennlinieX()[static_cast<std::size_t>(k)] = x;
        adKennlinieY()[static_cast<std::size_t>(k)] = y;
    }
    const int seite = iGetKennlinienPanel();
    iKurveZeichnen(seite, KLK_MAGA_GRAPH);
    uiSetCaption(seite, KLK_MAGA_GRAPH, magnetName(z().label));
}

void kurveSchreiben(ParamFenster& f)
{
    // Binding comes first because freshly selected descriptors need their panel and field before
    // their values can be written to the screen.
    kurveBinden();
    kurveFuellen();
    vWritePanel(z().kurve, z().m, "p", 0, 0, 0);
    iSetTabPageDimmed(f.panel[0], kSeiteKurve, z().nichtBenutzt);
}

void tabSeitenDimmen(ParamFenster& f)
{
    if (!z().korrektur) return;
    iSetTabPageDimmed(f.panel[0], kSeiteKurve, z().nichtBenutzt);
    // The controller page is optional, so the tab count is checked before page 3 is touched.
    if (f.panel[0].iAnzTabs >= kSeiteRegler) iSetTabPageDimmed(f.panel[0], kSeiteRegler, z().nichtBenutzt);
}

// Re-targets the window to the solenoid the side now uses.
signed char neuesZiel(ParamFenster& f)
{
    // The index is set first because the selection, the pointers and the curve below depend on it.
    // Example: side 1 switched to 255 falls back to index 1. A failed send does not stop the rest,
    // so the screen still matches the new target; the caller handles the code.
    z().index = zielIndex(iGetMagnetNr(z().treiber));
    const signed char r = magnetwahlSenden();
    cSelectPanelCtrlAttribute("F", f.array, 0, f.n, f.nummern, f.typen, z().index);
    aufMagnetZeigen(f);
    seiteZeigen(f);
    geschuetzteFreigeben(f);
    if (z().korrektur) {
        kurveAuswaehlen();
        kurveSchreiben(f);
    }
    tabSeitenDimmen(f);
    vWritePanel(f.array, f.n, "p", 0, 0, 0);
    return r;
}

std::string disableHinweis()
{
    return sSprachText("Einige Parameter sind nur im Status 'Disable' veränderbar!",
                       "Some values can only be changed in the state 'Disable'!",
                       "Certains paramètres ne peuvent être modifiés qu'en mode 'Disable'!");
}

// Reads a double with the pair check or the 4/3-way order check; false when
// the value was refused (it is then back where the edit wrote it).
bool doubleLesen(ParamFenster& f, int i)
{
    sParArray& d = desk(f, i);
    const Regel& r = z().regeln[static_cast<std::size_t>(i)];
    double* ziel = static_cast<double*>(d.apvWert[0]);
    int aus = 0;
    if (r.ordnung43) {
        // The order check takes no value, so the new one is stored before the call and the old one
        // is kept for undoing it.
        const double alt = *ziel;
        *ziel = dDoubleEinlesen(d.iPanel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, d.iAnzeigeFaktorArt,
                                d.dAnzeigeFaktor, -1);
        // 0 means the four currents are in order and the new value stays.
        if (cTextMagStrom43Wege1mag(0, 0) == 0) return true;
        iShowMeldung(kMeldungOk, kArtInfo, 1, "",
                     sSprachText("Falsche Eingabe! Bitte beachten:\nImin unten < Imax unten < Imin oben < Imax oben",
                                 "Wrong input! Please note:\nImin below < Imax below < Imin above < Imax above",
                                 "Fausse valeur! Note s.v.p:\nImin dessous < Imax dessous < Imin haut < Imax haut"),
                     -1);
        *ziel = alt;
        // The old value is already back in memory; this replaces the refused entry on the screen.
        vWritePanel(f.array, f.n, "p", 0, 0, 0);
        return false;
    }
    double v = dDoubleEinlesen(d.iPanel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, d.iAnzeigeFaktorArt, d.dAnzeigeFaktor, -1);
    // The pair check is skipped without a partner, or when the partner is missing from the form or
    // has no stored value.
    const int p = r.partner ? f.iDeskriptor(r.partner) : -1;
    if (p >= 0 && desk(f, p).apvWert[0]) {
        const sParArray& pd = desk(f, p);
        int ergebnis = 0;
        // The result replaces the typed value. For Imin, kleiner passes 1 because it must stay
        // below Imax; for Imax, with Imin as its partner, 0 is passed.
        v = dCheckMinMax(d.iPanel, d.iCtrl, &ergebnis, *static_cast<const double*>(pd.apvWert[0]), r.kleiner ? 1 : 0,
                         d.dSchritt, d.acName, pd.acName, 0);
    }
    *ziel = v;
    return true;
}

// An edit of a main descriptor.
bool bearbeiteHaupt(ParamFenster& f, int i)
{
    // Stores the value, sends it, re-targets if the rules ask for it and refreshes the window, in
    // that order. It returns true even for a refused value.
    sParArray& d = desk(f, i);
    Regel& r = z().regeln[static_cast<std::size_t>(i)];
    if (!d.apvWert[0]) return true;
    // Holds the first communication error. The abort waits until the end so that memory and screen
    // are consistent by then.
    signed char offen = 0;
    bool senden = true;
    if (istInt(d.iParamTyp)) {
        int* ziel = static_cast<int*>(d.apvWert[0]);
        const int alt = *ziel;
        int neu = alt;
        uiGetInt(d.iPanel, d.iCtrl, &neu);
        *ziel = neu;
        // Kept here for the info text on the curve page, which vorDurchlauf rewrites when that
        // page is next activated.
        if (d.iParamNr == kParOptimierung) z().optimierung = neu;
        const ParamFensterDienste& dienste = sParamFensterDienste();
        if (r.ioListe && dienste.ioTest) {
            // A result of 1 means the choice is refused: the old number goes back into memory and
            // into the control.
            if (dienste.ioTest(r.ioListe, 1, d.iParamNr, neu) == 1) {
                *ziel = alt;
                uiSetInt(d.iPanel, d.iCtrl, alt);
            }
            // Tests the whole list with the number that now stands, which is the old one after a
            // refusal.
            if (dienste.ioAlleTesten) dienste.ioAlleTesten(r.ioListe, *ziel);
        }
        if (d.iParamNr == kParAusgangA || d.iParamNr == kParAusgangB)
            z().label = *ziel == kNichtBenutzt ? 0 : *ziel + 1;
        // Compares the stored number and not the typed one, so a refused choice does not reset the
        // current parameters.
        if (r.zuordnung && *ziel != alt) {
            const int magnet = *ziel;
            // Remembered because Cancel must read these solenoids' current parameters back from
            // the module; 255 names no solenoid.
            if (magnet != kNichtBenutzt) z().vorgegeben.insert(magnet);
            // Runs before the output itself is sent. A result other than 0 holds that send back
            // and leads to the abort below.
            offen = static_cast<signed char>(cSetStromParamDefault(1, 1, z().treiber));
        }
    } else if (istDouble(d.iParamTyp)) {
        bool lesen = true;
        if (r.hitze) {
            const int antwort = iShowMeldung(
                kMeldungOk, kArtWarnung, 1, "",
                sSprachText("Falls der Magnet bei maximaler Umgebungstemperatur dauernd voll bestromt\nwird, darf Imax "
                            "nicht höher eingestellt werden als der Grenzstrom des\nMagneten, da er sonst überhitzen "
                            "und verbrennen kann.",
                            "If the solenoid is energized at the maximum ambient temperature\nconstantly full, Imax may "
                            "not be set higher than the limiting current\nof the solenoid, because otherwise it can "
                            "overheat and burn",
                            "Si la bobine est excité constamment plein à la température ambiante maximale,\nle "
                            "paramètre Imax ne peut être supérieure à celle du courant limite\nde bobine, parce que "
                            "autrement la bobine peut surchauffer et brûler."),
                -1);
            if (antwort == kAntwortJa) {
                // Once confirmed, the warning stays away until regelnBerechnen sets the flag again
                // at the next opening.
                r.hitze = false;
            } else {
                // The stored value goes out unchanged; the control shows it again.
                lesen = false;
                vWritePanel(f.array, f.n, "p", 0, 0, 0);
            }
        }
        if (lesen) senden = doubleLesen(f, i);
    }
    d.cGeaendert = 1;
    // Nothing is sent after a refused value or an earlier error.
    if (senden && offen == 0) {
        signed char s = cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                         static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor);
        offen = s == -1 ? 0 : s;
    }
    if (senden) vSetSpeichernFlag(1);
    if (r.live) vParamFensterLiveWerte();
    // Re-targeting must follow the send: it replaces the descriptor's pointer, and the send would
    // then pick up the value of the new solenoid.
    if (r.neuZiel) {
        const signed char s = neuesZiel(f);
        // An error from the send takes precedence over one from the re-targeting.
        if (offen == 0) offen = s;
    }
    vParamFensterAuffrischen();
    if (offen != 0) vKomAbbruch();
    return true;
}

// An edit on the curve page.
void bearbeiteKurve(const UiEvent& ev)
{
    int k = -1;
    // Finds the descriptor by panel and field. Field 0 is excluded so that an unbound descriptor
    // cannot match an event.
    for (int j = 0; j < z().m; ++j) {
        const sParArray& d = z().kurve[static_cast<std::size_t>(j)];
        if (d.iPanel == ev.panel && d.iCtrl == ev.control && d.iCtrl != 0) {
            k = j;
            break;
        }
    }
    if (k < 0) return;
    sParArray& d = z().kurve[static_cast<std::size_t>(k)];
    if (!d.apvWert[0] || !istKurveDouble(d.iParamTyp)) return;
    const bool eingang = k < kKennlinienPunkte;
    double unten = d.dMinVal, oben = d.dMaxVal;
    // Inputs must not pass their neighbours, or the curve would run backwards. With neighbours at
    // 20 and 40, an entry of 50 is limited to 40. The first and last points use the descriptor's
    // own limits on their outer side.
    if (eingang) {
        if (k > 0) unten = gespeichert(z().kurve[static_cast<std::size_t>(k - 1)]);
        if (k + 1 < kKennlinienPunkte && k + 1 < z().m) oben = gespeichert(z().kurve[static_cast<std::size_t>(k + 1)]);
    }
    int aus = 0;
    const double v = dDoubleEinlesen(d.iPanel, d.iCtrl, &aus, unten, oben, d.iAnzeigeFaktorArt, d.dAnzeigeFaktor, -1);
    *static_cast<double*>(d.apvWert[0]) = v;
    // The field callback drew what was typed; a clamped value is drawn here.
    if (eingang) adKennlinieX()[static_cast<std::size_t>(k)] = v;
    else adKennlinieY()[static_cast<std::size_t>(k - kKennlinienPunkte)] = v;
    if (aus) iKurveZeichnen(d.iPanel, KLK_MAGA_GRAPH);
    // The neighbours' field ranges move along. If a point goes from 30 to 35, the next field now
    // starts at 35 and the previous one ends at 35; their outer limits stay. Outputs have no order
    // and need none of this.
    if (eingang) {
        double lo = 0.0, hi = 0.0;
        if (k + 1 < kKennlinienPunkte) {
            const int feld = kKlkEingangFelder[static_cast<std::size_t>(k + 1)];
            uiGetRange(d.iPanel, feld, &lo, &hi);
            uiSetRange(d.iPanel, feld, v, hi);
        }
        if (k >= 1) {
            const int feld = kKlkEingangFelder[static_cast<std::size_t>(k - 1)];
            uiGetRange(d.iPanel, feld, &lo, &hi);
            uiSetRange(d.iPanel, feld, lo, v);
        }
    }
    d.cGeaendert = 1;
    signed char r = cSendSingleValue(d.iParamNr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                     d.cFaktorArt, d.dFaktor);
    if (r == -1) r = 0;
    vSetSpeichernFlag(1);
    if (r != 0) vKomAbbruch();
}

// The values Cancel puts back: every parameter of the window for every
// solenoid of the module, and both sides' outputs of the channel.
void kopieNehmen()
{
    z().kopie.clear();
    // Saves one value if it exists for that index and is an int or a double. Other numbers in the
    // ranges are skipped silently, so the loops below may include unused ones.
    auto sichern = [](int nr, int index) {
        int typ = -1;
        void* adr = pvGetParamInfo(&typ, nr, index);
        if (!adr) return;
        Gesichert g{nr, index, 0, 0, 0.0};
        // Here 1 is an int and 2 a double, whereas Gesichert::klasse counts 0 and 1; do not copy
        // the number across.
        const int klasse = iGetParamTypeClass(typ);
        if (klasse == 1) {
            g.i = *static_cast<int*>(adr);
        } else if (klasse == 2) {
            g.klasse = 1;
            g.d = *static_cast<double*>(adr);
        } else {
            return;
        }
        z().kopie.push_back(g);
    };
    const int kanal = iGetFensterKanal();
    sichern(kParAusgangA, kanal);
    sichern(kParAusgangB, kanal);
    // Re-targeting lets one session edit several solenoids, so saving just the current one would
    // leave Cancel incomplete.
    const int magnete = cGetAnzahlMagnete();
    for (int s = 0; s < magnete; ++s) {
        for (int nr = kParFreigabe; nr <= kParOptimierung; ++nr) sichern(nr, s);
        for (int nr = kParKurveEin1; nr <= kParKurveAus9; ++nr) sichern(nr, s);
        for (int nr = kParRegler1; nr <= kParRegler4; ++nr) sichern(nr, s);
    }
}

// Restores the program's memory; the module is handled in abbrechen. An int is handed over in both
// forms, as int and as double.
void kopieZurueck()
{
    for (const Gesichert& g : z().kopie)
        cSetParamValue(g.nr, g.index, nullptr, g.i, g.klasse == 1 ? g.d : static_cast<double>(g.i));
}

// On-line, the current parameters of each solenoid the window defaulted come
// back from the module after it reloaded its stored set.
signed char vorgegebeneLesen()
{
    // The set holds each solenoid once, however often it was chosen. The first error ends the
    // reading and goes to the caller.
    for (int s : z().vorgegeben) {
        int wert = s;
        // The solenoid must be selected here and on the module before its parameters are read.
        vSetMagnetIndex(s);
        signed char r = cSendAutoSingleValue(kParMagnetwahl, 0, &wert);
        if (r == -1) r = 0;
        if (r != 0) return r;
        for (int nr : MasterParamList()) {
            // Limits the reading to the parameters marked as belonging to the current controller,
            // since those are what the defaulting changed.
            if (cGetStromregParam(nr) != 1) continue;
            int typ = -1;
            if (!pvGetParamInfo(&typ, nr, s)) continue;
            r = cReadAutoSingleValue(nr, s, nullptr);
            if (r == -1) r = 0;
            if (r != 0) return r;
        }
    }
    return 0;
}

void abbrechen(ParamFenster&)
{
    // The flag is set by edits that were accepted; without it there is nothing to put back.
    if (!cGetSpeichernFlag()) return;
    kopieZurueck();
    signed char r = 0;
    // During a general close no command is sent to the module; the values in memory are restored
    // all the same.
    if (!cGetGeneralCloseAktiv()) {
        r = cBefehlSenden(kBefehlVerwerfen, 0);
        // The module must have dropped its changes first. Reading after a failed discard would
        // fetch the edited values again.
        if (r <= 0 && cGetAnalyseDatenFlag()) r = vorgegebeneLesen();
    }
    vParamFensterAuffrischen();
    vParamFensterLiveWerte();
    vSetSpeichernFlag(0);
    if (r > 0) vKomAbbruch();
}

void regelnBerechnen(ParamFenster& f)
{
    z().regeln.assign(static_cast<std::size_t>(f.n), Regel{});
    // The order check needs both the module flag and valve type 1; otherwise Imin and Imax keep
    // their simple pair check.
    const bool vierDrei = cGet43Wege1MagFlag() && iGetIntParamValue(kParVentilTyp, iGetFensterKanal(), 0) == 1;
    for (int i = 0; i < f.n; ++i) {
        Regel& r = z().regeln[static_cast<std::size_t>(i)];
        switch (desk(f, i).iParamNr) {
        case kParAusgangA:
        case kParAusgangB:
            r.ioListe = kListeMagnete;
            r.neuZiel = r.live = r.zuordnung = true;
            break;
        case kParFreigabe:
        case kParDigEingang:
            r.ioListe = kListeDigEin;
            r.neuZiel = r.live = true;
            break;
        case kParDitherFunktion: r.neuZiel = true; break;
        case kParImin:
            r.partner = kParImax;
            r.kleiner = true;
            r.geschuetzt = true;
            r.ordnung43 = vierDrei;
            break;
        case kParImax:
            r.partner = kParImin;
            r.geschuetzt = true;
            r.ordnung43 = vierDrei;
            r.hitze = !cGetLVDTFlag();
            break;
        case kParIminUnten:
        case kParImaxUnten:
            r.ordnung43 = vierDrei;
            // The lower currents can be unlocked for valve type 1 only.
            r.geschuetzt = iGetIntParamValue(kParVentilTyp, iGetFensterKanal(), 0) == 1;
            break;
        case kParEinSchwelle: r.partner = kParAusSchwelle; break;
        case kParAusSchwelle:
            r.partner = kParEinSchwelle;
            r.kleiner = true;
            break;
        case kParInvertierung:
        case kParImmerAktiv: r.geschuetzt = true; break;
        default:
            if (desk(f, i).iParamNr >= kParRegler1 && desk(f, i).iParamNr <= kParRegler4)
                r.geschuetzt = cGetEnhMagStromRegFlag() != 0;
            break;
        }
        // The order check already covers Imin against Imax, so one edit must not run both tests.
        if (r.ordnung43) r.partner = 0;
    }
}

// Dither level beside the dither frequency, in its row.
void ditherZeile(ParamFenster& f)
{
    const int fi = f.iDeskriptor(kParDitherFrequenz);
    const int pi = f.iDeskriptor(kParDitherPegel);
    if (fi < 0 || pi < 0) return;
    const sParArray& fq = desk(f, fi);
    const sParArray& pg = desk(f, pi);
    // Rows can be aligned only when both fields exist and lie on the same panel.
    if (!fq.iCtrl || !pg.iCtrl || fq.iPanel != pg.iPanel) return;
    int top = 0, l = 0, h = 0, w = 0, etop = 0;
    uiGetGeometry(fq.iPanel, fq.iCtrl, &top, &l, &h, &w);
    if (fq.iTextCtrl) uiGetGeometry(fq.iPanel, fq.iTextCtrl, &etop, &l, &h, &w);
    // Keeps the label's offset from its field. With the field at 100 and its label at 103, the
    // level field goes to 100 and its label to 103. Of the geometry read, just the top values are
    // used.
    const int abstand = fq.iTextCtrl ? etop - top : 0;
    uiSetGeometry(pg.iPanel, pg.iCtrl, top, -1, -1, -1);
    if (pg.iTextCtrl) uiSetGeometry(pg.iPanel, pg.iTextCtrl, top + abstand, -1, -1, -1);
}

void kurveEinrichten(ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    // Pages count from 1 but the array from 0, so curve page 2 is entry 1.
    const int seite = p.aiTabPanel[kSeiteKurve - 1];
    if (seite <= 0) {
        // Without a curve page the correction is switched off for this window, so later callbacks
        // skip their curve work.
        z().korrektur = false;
        return;
    }
    uiSetPanelCallback(p.aiTabPanel[0], kvrSetActivePanel);
    uiSetPanelCallback(seite, kvrSetActivePanel);
    vKennlinienSeiteVerbinden(seite);
    const std::string ein = sSprachText("Eingang", "Input", "Entrée");
    const std::string aus = sSprachText("Ausgang", "Output", "Sortie");
    uiSetText(seite, KLK_MAGA_T_IN, ein);
    uiSetText(seite, KLK_MAGA_T_OUT, aus);
    uiGraphSetAxisLabels(seite, KLK_MAGA_GRAPH, ein, aus);
    kurveSchreiben(f);
    uiSetText(seite, KLK_MAGA_INFO, infoText(z().optimierung));
    uiSetTextColor(seite, KLK_MAGA_INFO, z().optimierung == 0 ? kRot : kGruen);
    tabSeitenDimmen(f);
}

bool kurveSeiteAktiv(const ParamFenster& f)
{
    if (!z().korrektur || f.panel[0].iTabCtrl <= 0) return false;
    // The tab control counts pages from 0, hence the comparison with 1.
    return uiTabGetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl) == kSeiteKurve - 1;
}

// The lambdas read z() when they are called and hold no data of their own, so one table serves
// both sides and repeated openings.
ParamFensterArt treiberArt()
{
    ParamFensterArt a;
    a.key = 'F';
    a.kapazitaet = 23;
    a.hilfe = kHilfe;
    a.name = "Magnet Treiber";
    a.katalogIndex = [] { return z().index; };
    a.erweitern = [](ParamFenster& f) {
        // With m at 0 the loops over the curve descriptors do nothing.
        if (z().korrektur) kurveAuswaehlen();
        else z().m = 0;
        // The order matters: seiteZeigen sets nichtBenutzt and regelnBerechnen creates the rules,
        // and geschuetzteFreigeben reads both.
        seiteZeigen(f);
        regelnBerechnen(f);
        if (g_freigabe != 0) geschuetzteFreigeben(f);
    };
    a.vorAufbau = [](ParamFenster&) {
        if (cGetInvDigEinFlag()) iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteInvDigEin);
    };
    a.nachAufbau = [](ParamFenster& f) {
        ditherZeile(f);
        // The password service receives the address of g_freigabe, and vorDurchlauf picks up a
        // change to 1 on a later pass.
        if (cGetLVDTFlag() && sParamFensterDienste().passwortFreigabe)
            sParamFensterDienste().passwortFreigabe(f.panel[0].iPanel, &g_freigabe);
    };
    a.nachOeffnen = [](ParamFenster& f) {
        const int o = f.iDeskriptor(kParOptimierung);
        z().optimierung = o >= 0 ? static_cast<int>(gespeichert(desk(f, o))) : 0;
        if (z().korrektur) kurveEinrichten(f);
        // Taken before the first edit; a later copy would contain changed values.
        kopieNehmen();
        z().kurveAktiv = false;
        f.hinweis = iCreateNoEditTextCtrl(f.panel[0], "");
    };
    a.vorDurchlauf = [](ParamFenster& f) {
        if (z().korrektur) {
            const bool aktiv = kurveSeiteAktiv(f);
            // The text is rewritten only when the page becomes active, which is enough because
            // parameter 919 is edited on the main form.
            if (aktiv && !z().kurveAktiv) {
                const int seite = iGetKennlinienPanel();
                uiSetTextColor(seite, KLK_MAGA_INFO, z().optimierung == 0 ? kRot : kGruen);
                uiSetText(seite, KLK_MAGA_INFO, infoText(z().optimierung));
            }
            z().kurveAktiv = aktiv;
        }
        // Acts once per release: 2 stops the redraw, which would otherwise overwrite the user's
        // typing and move the focus on later passes.
        if (g_freigabe == 1) {
            geschuetzteFreigeben(f);
            vWritePanel(f.array, f.n, "p", 0, 0, 0);
            const int imin = f.iDeskriptor(kParImin);
            if (imin >= 0) uiSetActiveControl(desk(f, imin).iPanel, desk(f, imin).iCtrl);
            g_freigabe = 2;
            uiProcessSystemEvents();
        }
    };
    a.nachAuswahl = [](ParamFenster& f) {
        // Off-line counts as 1, so no hint appears. On-line, bit 0 decides: a status of 6 shows
        // the hint, 7 does not.
        const int status = cGetKomFlag() ? (cGetStatusByte(1, iGetFensterKanal()) & 1) : 1;
        if (f.hinweis) uiSetText(f.panel[0].iPanel, f.hinweis, status == 0 ? disableHinweis() : "");
        // Same order as in neuesZiel, because a new selection has to be followed by pointers, side
        // state and unlocking.
        aufMagnetZeigen(f);
        seiteZeigen(f);
        geschuetzteFreigeben(f);
        if (z().korrektur) {
            kurveAuswaehlen();
            kurveSchreiben(f);
        }
        vWritePanel(f.array, f.n, "p", 0, 0, 0);
    };
    // A dragged point changes two values but an event names one field. State 1 yields the input
    // field and moves to 2, the next call yields the output field and moves to 0, and both then
    // run through bearbeiteKurve like typed entries.
    a.ereignisHolen = [](ParamFenster&, UiEvent* ev) {
        const int stand = iGetKennlinieGeaendert();
        if (stand != 1 && stand != 2) return false;
        const auto k = static_cast<std::size_t>(iGetDragPunkt());
        const int feld = stand == 1 ? kKlkEingangFelder[k] : kKlkAusgangFelder[k];
        *ev = UiEvent{iGetKennlinienPanel(), feld, UI_EVENT_COMMIT, 0, 0};
        vSetKennlinieGeaendert(stand == 1 ? 2 : 0);
        return true;
    };
    a.bearbeiten = bearbeiteHaupt;
    a.ereignis = [](ParamFenster&, const UiEvent& ev) {
        if (z().korrektur && ev.panel == iGetKennlinienPanel()) bearbeiteKurve(ev);
    };
    a.abbrechen = abbrechen;
    return a;
}

}  // namespace

int iGetMagnetTreiberFreigabe() { return g_freigabe; }
void vSetMagnetTreiberFreigabe(int v) { g_freigabe = v; }

void vShowMagnetTreiberFunktion(char treiber)
{
    if (iGetDevice() == DEVICE_RLQ) {
        const int antwort = iShowMeldung(
            kMeldungJaNein, kArtFrage, 1, "",
            sSprachText("Durch das Verändern der Magnettreiber Parameter wird die Ventil-Charakteristik verändert.\n"
                        "Dies hat Auswirkungen auf das System-Verhalten.\nWollen Sie weiterfahren?",
                        "By changing the solenoid driver parameters, the valve characteristics will be changed\nThis "
                        "has an influence on the system response.\nWould you continue?",
                        "Par le changement des paramètres de réglages de bobines, la caractéristique de la valve se "
                        "change.\nCa donne une différente conduite de la système.\nVoulez-vous continuer?"),
            -1);
        // Any answer but yes leaves before the state or the selected solenoid is touched.
        if (antwort != kAntwortJa) return;
    }
    if (treiber < 0 || treiber > 1) return;
    Zustand& s = z();
    // Clears the previous session, including the list of defaulted solenoids, before the new side
    // is entered.
    s = Zustand{};
    s.treiber = treiber;
    s.korrektur = cGetKlinieKorr() != 0;
    s.kurve = psNewParArray(2 * kKennlinienPunkte);
    vSetActiveMagnettreiber(treiber);
    s.index = zielIndex(iGetMagnetNr(treiber));
    magnetwahlSenden();
    static const ParamFensterArt art = treiberArt();
    iParamFensterZeigen(art);
    // The curve module keeps its own drag, change and panel state outside Zustand, so a pending
    // drag could otherwise reach the next window.
    vKurveDragBeenden();
    vSetKennlinieGeaendert(0);
    vSetKennlinienPanel(0);
    // The release outlasts the window. Going back to 1 makes the first pass of the next opening
    // free and redraw the new fields.
    if (g_freigabe == 2) g_freigabe = 1;
    // The array is released before the reset replaces it.
    psDelParArray(s.kurve);
    s = Zustand{};
}
