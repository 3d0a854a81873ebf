// The smaller block windows of the signal chain: hold set-point, ramp, manual
// operation, control value 2, fixed set-points, motor, analog output and the
// channel's name. Each is a description for the common loop.
#include "parwin/signal_chain_windows.h"

#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "parwin/param_defaults.h"
#include "ui/language.h"
#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The kPar values are parameter numbers: they key the rules of a window description, and
// iDeskriptor looks them up in the built form. The kListe values go into ioListe, the kBreite
// values are control widths. Runs such as 602 to 604 or 621 to 627 are reached by adding to the
// first number, so they must stay consecutive.
enum : int {
    kListeDigEin = 1,
    kListeDigAus = 3,
    kListeAnaAus = 6,
    kBreiteInvDigEin = 120,
    // hold set-point
    kParHoldFunktion = 205,
    kParHoldSollwert = 206,
    kHoldBreiter = 70,
    // ramp generator
    kParRampeFreigabe = 701,
    kParRampeEingang = 702,
    // manual operation
    kParHandFreigabe = 1701,
    // control value 2
    kParStell2Funktion = 805,
    kParStell2Quelle = 806,
    kParStell2Eingang = 807,
    kBreiteStell2 = 270,
    kBreiteStell2Eingang = 100,
    // fixed set-points
    kParFestFreigabe = 601,
    kParFestWahl1 = 602,
    kParFestWert1 = 605,
    kParProfilSteuerung = 628,
    kParProfilFreigabe = 631,
    kParProfilAuswahl1 = 621,
    // The value of parameter 601 at which the profile button is enabled.
    kFestFreigabeProfil = 2,
    kProfilKnopfAbstand = 150,
    kProfilKnopfBreite = 130,
    kProfile = 7,           // profile selections 621..627
    kProfilEingaenge = 6,   // profile control inputs 628..633
    // motor
    kParMotorEinheit = 210025,
    kParMotorStart = 210030,
    kParMotorEnde = 210031,
    kParMotorTyp = 210032,
    // analog output
    kParAnaAusMinIf = 2001,
    kParAnaAusMaxIf = 2002,
    kParAnaAusMinRef = 2003,
    kParAnaAusMaxRef = 2004,
    kParAnaAusSignal = 2005,
    kParAnaAusAusgang = 2006,
    kParAnaAusSigTyp = 2007,
    kBreiteAnaAusSignal = 180,
    kBreiteAnaAusAusgang = 140,
    kAktionAnaAusRef = 1,
    kAktionAnaAusIf = 2,
    // channel name
    kBreiteKanalName = 100,
    kIndividuelleDatenNeu = 2,
};

// Base rule for a parameter with live values; callers may still set further fields on the result,
// as the analog output does with aktion.
ParamRegel live(bool neu = false)
{
    ParamRegel r;
    r.liveWerte = true;
    r.neuAuswaehlen = neu;
    return r;
}

// Extends live() by an I/O list. The parameter number is passed only where an entry is to be
// tested as another one, as 701 is tested as 702; otherwise it stays 0.
ParamRegel ioLive(int liste, int param = 0, bool neu = false)
{
    ParamRegel r = live(neu);
    r.ioListe = liste;
    r.ioParameter = param;
    return r;
}

// Sets the width alone, with -1 in the places of position and height. A parameter the form does
// not have is skipped, so hooks can call this without checking first.
void breite(ParamFenster& f, int nr, int w)
{
    const int i = f.iDeskriptor(nr);
    if (i < 0) return;
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    uiSetGeometry(d.iPanel, d.iCtrl, -1, -1, -1, w);
}

// A ring at least `minimum` wide and wide enough to show each of its choices
// whole, also once the window is scaled down to fit a small screen.
void ringBreite(ParamFenster& f, int nr, int minimum)
{
    const int i = f.iDeskriptor(nr);
    if (i < 0) return;
    vSetRingBreite(f.array[static_cast<std::size_t>(i)], minimum);
}

// Common start of the descriptions here. It switches nachStatus and liveImmer off, so a window
// that needs one of them must set it again after this call, as sStellgroesseArt does with
// nachStatus.
ParamFensterArt klein(const char* key, int kapazitaet, int hilfe, const char* name)
{
    ParamFensterArt a;
    a.key = key;
    a.kapazitaet = kapazitaet;
    a.hilfe = hilfe;
    a.name = name;
    a.nachStatus = false;
    a.liveImmer = false;
    return a;
}

// Used as vorAufbau, because the width has to be set before the controls are created. Without the
// flag the panel value stays as it is.
void invDigEinBreite(ParamFenster&)
{
    if (cGetInvDigEinFlag()) iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteInvDigEin);
}

// ---------------------------------------------------------------- fixed set-points

int festFreigabeBreite(int sprache)
{
    // The order of the tests decides: the flag outranks the language, and languages 1 and 2
    // outrank the bus. Language 1 on bus 'B' therefore gives 150, while a language other than 1
    // and 2 gives 180 there and 110 on a bus other than 'B' and 'C'. The result is only a minimum,
    // since ringBreite may go wider.
    if (cGetProfPosModeFlag()) return 160;
    if (sprache == 1) return 150;
    if (sprache == 2) return 180;
    const int bus = cGetFeldbus();
    return bus == 'B' || bus == 'C' ? 180 : 110;
}

// Serves both as a position and as the offset of a unit text from its control.
struct Ort {
    int top = 0, left = 0;
};

Ort ort(const sParArray& d)
{
    Ort o;
    int h = 0, w = 0;
    uiGetGeometry(d.iPanel, d.iCtrl, &o.top, &o.left, &h, &w);
    return o;
}

// Moves the control of nr to (top, left), its unit text with it at (dx, dy).
void verschiebe(ParamFenster& f, int nr, int top, int left, Ort versatz)
{
    // The text is placed from the control's new position plus the offset, not from its own old
    // position, so the offset must have been measured before anything moved.
    const int i = f.iDeskriptor(nr);
    if (i < 0) return;
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    uiSetGeometry(d.iPanel, d.iCtrl, top, left, -1, -1);
    if (d.iTextCtrl) uiSetGeometry(d.iPanel, d.iTextCtrl, top + versatz.top, left + versatz.left, -1, -1);
}

// Gives 0 when the form has no descriptor for the number.
int topVon(ParamFenster& f, int nr)
{
    const int i = f.iDeskriptor(nr);
    return i < 0 ? 0 : ort(f.array[static_cast<std::size_t>(i)]).top;
}

int leftVon(ParamFenster& f, int nr)
{
    const int i = f.iDeskriptor(nr);
    return i < 0 ? 0 : ort(f.array[static_cast<std::size_t>(i)]).left;
}

// The fixed values (and profile selections) stand in as many columns as
// inputs select them.
void festSpalten(ParamFenster& f)
{
    // Runs after the build, since it reads and changes the geometry of existing controls. With
    // fewer than two inputs the single column stays as built.
    const int eingaenge = ucGetAnzDigEinAus(0);
    const int w1 = f.iDeskriptor(kParFestWert1);
    if (w1 < 0 || eingaenge < 2) return;
    // The offset is measured once, on the unit text of 605, and used for all moved controls. It
    // stays 0, 0 if 605 has no such text.
    const sParArray& d1 = f.array[static_cast<std::size_t>(w1)];
    Ort versatz;
    if (d1.iTextCtrl) {
        int t = 0, l = 0, h = 0, w = 0;
        uiGetGeometry(d1.iPanel, d1.iTextCtrl, &t, &l, &h, &w);
        const Ort o = ort(d1);
        versatz = {t - o.top, l - o.left};
    }
    const bool profile = cGetProfGenFlag() != 0;
    // The column of the last selection input the form shows; without it nothing moves.
    const int spalte2 = f.iDeskriptor(kParFestWahl1 + (eingaenge == 2 ? 1 : 2));
    if (spalte2 < 0) return;
    // With two inputs only the third value moves: 607 keeps its height and takes the left edge of
    // input 603, and with profiles 623 does the same.
    if (eingaenge == 2) {
        const int x = leftVon(f, kParFestWahl1 + 1);
        verschiebe(f, 607, topVon(f, 607), x, versatz);
        if (profile) verschiebe(f, 623, topVon(f, 623), x, versatz);
        return;
    }
    const int x = leftVon(f, kParFestWahl1 + 2);
    // Moves the fourth to seventh entry into the column at x, on the heights of the first, third,
    // fifth and seventh. For 605 this puts 608 beside 605, 609 beside 607, 610 at the old height
    // of 609 and 611 at its own. All four heights are read before the first move: 609 is both
    // moved and used as a reference, so reading its height later would put 610 on top of it.
    auto spalte = [&](int erster) {
        const int t1 = topVon(f, erster), t3 = topVon(f, erster + 2), t5 = topVon(f, erster + 4),
                  t7 = topVon(f, erster + 6);
        verschiebe(f, erster + 3, t1, x, versatz);
        verschiebe(f, erster + 4, t3, x, versatz);
        verschiebe(f, erster + 5, t5, x, versatz);
        verschiebe(f, erster + 6, t7, x, versatz);
    };
    spalte(kParFestWert1);
    if (profile) spalte(kParProfilAuswahl1);
}

// The catalogue numbers the rows of the two profile groups for three
// selection inputs, while the frame sizes every group by the inputs the
// module has: with one or two, the profile selections and control inputs
// would land in a wrong group or in none. Their rows then follow the frame:
// the selections the inputs offer, the control inputs after them, and the
// selections left hidden behind everything (the form places no control for them).
void profilReihen(ParamFenster& f)
{
    // Runs as erweitern and changes only iCtrlIndex, not the order of the array. It applies to a
    // form without tabs that has at least two groups, the last two being the profile selections
    // and their control inputs.
    const int eingaenge = ucGetAnzDigEinAus(0);
    const sPnlArray& p = f.panel[0];
    const int gruppen = std::clamp(p.aiAnzGruppen[0], 0, kPnlGroups);
    if (!cGetProfGenFlag() || eingaenge < 1 || eingaenge > 2 || p.iAnzTabs != 0 || gruppen < 2) return;
    // First row of the selection group, the sum of the groups before it, with negative counts
    // taken as 0. With group sizes 4, 4, 3 and 6 basis is 8 and angeboten is 3: 621 to 623 get
    // rows 8 to 10, 624 to 627 get rows from f.n on, and the control inputs start at row 11.
    int basis = 0;
    for (int g = 0; g < gruppen - 2; ++g) basis += std::max(p.aiGruppeAnzCtrl[0][static_cast<std::size_t>(g)], 0);
    const int angeboten = std::max(p.aiGruppeAnzCtrl[0][static_cast<std::size_t>(gruppen - 2)], 0);
    // Both lists hold indices into f.array, not parameter numbers.
    std::vector<int> auswahl, steuerung;
    for (int i = 0; i < f.n; ++i) {
        const int nr = f.array[static_cast<std::size_t>(i)].iParamNr;
        if (nr >= kParProfilAuswahl1 && nr < kParProfilAuswahl1 + kProfile) auswahl.push_back(i);
        if (nr >= kParProfilSteuerung && nr < kParProfilSteuerung + kProfilEingaenge) steuerung.push_back(i);
    }
    auto reihe = [&f](int i) -> int& { return f.array[static_cast<std::size_t>(i)].iCtrlIndex; };
    auto nachReihe = [&reihe](int a, int b) { return reihe(a) < reihe(b); };
    // Sorting by the catalogue's rows keeps its order within each group; entries with equal rows
    // stay in array order. It must happen before the rows are overwritten below.
    std::stable_sort(auswahl.begin(), auswahl.end(), nachReihe);
    std::stable_sort(steuerung.begin(), steuerung.end(), nachReihe);
    int naechste = basis;
    int verborgen = f.n;
    for (int i : auswahl) {
        const bool da = f.array[static_cast<std::size_t>(i)].iParamNr < kParProfilAuswahl1 + angeboten;
        reihe(i) = da ? naechste++ : verborgen++;
    }
    // Set anew instead of counting on, so the control inputs begin at the first row of their group
    // even if the form holds fewer selections than the group offers.
    naechste = basis + angeboten;
    for (int i : steuerung) reihe(i) = naechste++;
}

// Control of the profile button in the open fixed set-point window, 0 when there is none. It is
// set after the build and cleared on closing.
int g_profilKnopf = 0;

void profilKnopfDimmen(ParamFenster& f)
{
    if (!g_profilKnopf) return;
    // The button is usable only while 601 of the window's channel is 2 and a profile generator
    // service is installed. This is evaluated after the build and again after each selection, as
    // the value can change while the window is open.
    const bool frei = iGetIntParamValue(kParFestFreigabe, iGetFensterKanal(), 0) == kFestFreigabeProfil;
    uiSetDimmed(f.panel[0].iPanel, g_profilKnopf, !frei || !sParamFensterDienste().profilGenerator);
}

// ---------------------------------------------------------------- analog output

signed char anaAusNachSenden(ParamFenster& f, int i, signed char r)
{
    // The rules are indexed here by the descriptor's position i, not by the parameter number as in
    // the description.
    const int aktion = f.regeln[static_cast<std::size_t>(i)].aktion;
    // A value the module did not take sets off nothing more.
    if (r != 0 || aktion == 0) return r;
    // The action, 1 for the signal and 2 for the signal type, is handed on, and its result
    // replaces r. Only if that is 0 are the limits 2003 and 2004 sent.
    r = static_cast<signed char>(iSetAnaAusDefVal(1, aktion, 1));
    const int kanal = iGetFensterKanal();
    for (int nr : {kParAnaAusMinRef, kParAnaAusMaxRef}) {
        if (r != 0) break;
        if (f.iDeskriptor(nr) < 0) continue;
        r = cSendAutoSingleValue(nr, kanal, nullptr);
        // A result of -1 counts as success here, so the second limit is still sent; another
        // nonzero result ends the loop and is returned.
        if (r == -1) r = 0;
    }
    return r;
}

} // namespace

ParamFensterArt sHoldSollwertArt()
{
    ParamFensterArt a = klein("7", 2, 70640, "HOLD Sollwert");
    a.metrikenZuruecksetzen = false;
    a.regeln[kParHoldFunktion] = live(true);
    a.regeln[kParHoldSollwert] = live();
    // Needs the finished control, so it runs after the build.
    a.nachAufbau = [](ParamFenster& f) {
        const int i = f.iDeskriptor(kParHoldFunktion);
        if (i < 0) return;
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        vParamFensterLinksErweitern(d.iPanel, d.iCtrl, kHoldBreiter);
    };
    return a;
}

ParamFensterArt sRampenArt()
{
    ParamFensterArt a = klein("D", 12, 70640, "Rampe");
    // Both the enable and its input are tested as the input 702.
    a.regeln[kParRampeFreigabe] = ioLive(kListeDigEin, kParRampeEingang, true);
    a.regeln[kParRampeEingang] = ioLive(kListeDigEin, kParRampeEingang);
    a.vorAufbau = invDigEinBreite;
    return a;
}

ParamFensterArt sHandbetriebArt()
{
    ParamFensterArt a = klein("c", 7, 70635, "Handbetrieb");
    for (int nr = kParHandFreigabe; nr <= kParHandFreigabe + 4; ++nr) a.regeln[nr] = ioLive(kListeDigEin);
    // Must follow the loop, which assigns whole rules and would overwrite the flag. Of 1701 to
    // 1705 only the enable carries it.
    a.regeln[kParHandFreigabe].neuAuswaehlen = true;
    a.vorAufbau = invDigEinBreite;
    return a;
}

ParamFensterArt sStellgroesseArt()
{
    ParamFensterArt a = klein("o", 3, 70655, "Stellgrösse");
    a.nachStatus = true;
    a.statusSperre = true;
    a.auswahlRefill = 1;
    a.abbruchFlagLoeschen = true;
    a.regeln[kParStell2Funktion] = live(true);
    a.regeln[kParStell2Quelle] = live();
    a.regeln[kParStell2Eingang] = ioLive(kListeDigEin);
    // The wide setting applies while the form is built; afterwards the input 807 alone is narrowed
    // to 100.
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteStell2); };
    a.nachAufbau = [](ParamFenster& f) { breite(f, kParStell2Eingang, kBreiteStell2Eingang); };
    // The service is optional and therefore tested before the call.
    a.nachSchliessen = [] {
        if (sParamFensterDienste().eepromSpeichern) sParamFensterDienste().eepromSpeichern(1);
    };
    return a;
}

ParamFensterArt sFestSollwerteArt()
{
    ParamFensterArt a = klein("C", 26, 70630, "Festsollwerte");
    a.auswahlRefill = 1;
    ParamRegel freigabe = ioLive(kListeDigEin, 0, true);
    freigabe.ioUeberAlle = true;
    a.regeln[kParFestFreigabe] = freigabe;
    for (int nr = kParFestWahl1; nr <= kParFestWahl1 + 2; ++nr) a.regeln[nr] = ioLive(kListeDigEin, 0, true);
    // The six control inputs are split: 628 to 630 are tested as digital inputs, 631 to 633 only
    // show live values.
    for (int nr = kParProfilSteuerung; nr <= kParProfilSteuerung + 2; ++nr) a.regeln[nr] = ioLive(kListeDigEin);
    for (int nr = kParProfilFreigabe; nr <= kParProfilFreigabe + 2; ++nr) a.regeln[nr] = live(true);
    // The rows must be right before the form places its controls by them.
    a.erweitern = profilReihen;
    a.nachAufbau = [](ParamFenster& f) {
        ringBreite(f, kParFestFreigabe, festFreigabeBreite(f.sprache));
        festSpalten(f);
        // Cleared before the early return below, so that a window without profiles cannot act on
        // an old control number.
        g_profilKnopf = 0;
        if (!cGetProfGenFlag()) return;
        const sPnlArray& p = f.panel[0];
        int top = 0, left = 0, h = 0, w = 0;
        uiGetGeometry(p.iPanel, p.iOkBtn, &top, &left, &h, &w);
        // The copy is placed relative to the OK button: it starts 150 to the left and is made 130
        // wide, which leaves 20 between the two.
        g_profilKnopf = uiDuplicateControl(p.iPanel, p.iOkBtn, p.iPanel, top, left - kProfilKnopfAbstand);
        // A failed copy is stored as 0, the value the dimming and the event hook take as no
        // button. The window then works without it.
        if (g_profilKnopf <= 0) {
            g_profilKnopf = 0;
            return;
        }
        uiSetGeometry(p.iPanel, g_profilKnopf, -1, -1, -1, kProfilKnopfBreite);
        uiSetCaption(p.iPanel, g_profilKnopf,
                     sSprachText("__Profil Generator", "__Profiles Generator", "Générateur __Profils"));
        profilKnopfDimmen(f);
    };
    a.nachAuswahl = profilKnopfDimmen;
    a.ereignis = [](ParamFenster& f, const UiEvent& ev) {
        // The last test keeps an event with control 0 from matching when there is no button.
        if (ev.panel != f.panel[0].iPanel || ev.control != g_profilKnopf || !g_profilKnopf) return;
        if (sParamFensterDienste().profilGenerator) sParamFensterDienste().profilGenerator();
    };
    a.nachSchliessen = [] { g_profilKnopf = 0; };
    return a;
}

ParamFensterArt sMotorReglerArt()
{
    ParamFensterArt a = klein("6", 10, 26030, "Motorregler");
    a.auswahlRefill = 1;
    a.abbruchListe = 8;
    a.abbruchFlagLoeschen = true;
    a.regeln[kParMotorEinheit] = live();
    a.regeln[kParMotorStart] = ioLive(kListeDigEin);
    a.regeln[kParMotorEnde] = ioLive(kListeDigAus);
    // Only neuAuswaehlen is set; the other fields keep the defaults of ParamRegel.
    a.regeln[kParMotorTyp].neuAuswaehlen = true;
    return a;
}

ParamFensterArt sAnaAusArt()
{
    ParamFensterArt a = klein("g", 7, 70690, "Analogausgang");
    a.auswahlRefill = 1;
    a.okFlagBleibt = true;
    a.abbruchListe = kListeAnaAus;
    a.abbruchFlagLoeschen = true;
    a.regeln[kParAnaAusSignal] = live(true);
    // Set after live(), whose assignment replaces the whole rule. anaAusNachSenden reads this
    // action once the value has been sent.
    a.regeln[kParAnaAusSignal].aktion = kAktionAnaAusRef;
    a.regeln[kParAnaAusSigTyp] = live(true);
    a.regeln[kParAnaAusSigTyp].aktion = kAktionAnaAusIf;
    a.regeln[kParAnaAusAusgang] = ioLive(kListeAnaAus, 0, true);
    a.regeln[kParAnaAusMinIf].neuAuswaehlen = true;
    a.regeln[kParAnaAusMaxIf].neuAuswaehlen = true;
    a.nachAufbau = [](ParamFenster& f) {
        breite(f, kParAnaAusSignal, kBreiteAnaAusSignal);
        // The output is narrowed only while the signal type is active.
        if (cGetAnaAusSigTypAktiv()) breite(f, kParAnaAusAusgang, kBreiteAnaAusAusgang);
    };
    a.nachSenden = anaAusNachSenden;
    return a;
}

ParamFensterArt sKanalNameArt()
{
    ParamFensterArt a = klein("L", 1, 0, "Kanal Name");
    a.abbruchFlagLoeschen = true;
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreiteKanalName); };
    // Runs on OK only, and only if the service is installed.
    a.beiOK = [](ParamFenster&) {
        if (sParamFensterDienste().individuelleDaten) sParamFensterDienste().individuelleDaten(kIndividuelleDatenNeu);
    };
    return a;
}

// Each call builds its description anew, so nothing set on a description carries over to the next
// opening. The loop's return value is not used.
void vShowHoldSollwert() { iParamFensterZeigen(sHoldSollwertArt()); }
void vShowRampenFunktion() { iParamFensterZeigen(sRampenArt()); }
void vShowHandbetriebEinstellung() { iParamFensterZeigen(sHandbetriebArt()); }
void vShowStellgroessenFunktion() { iParamFensterZeigen(sStellgroesseArt()); }
void vShowFestSollwerte() { iParamFensterZeigen(sFestSollwerteArt()); }
void vShowMotorRegler() { iParamFensterZeigen(sMotorReglerArt()); }
void vShowAnaAusFunktion() { iParamFensterZeigen(sAnaAusArt()); }
void vShowKanalNamenEingabe() { iParamFensterZeigen(sKanalNameArt()); }
