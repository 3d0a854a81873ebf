// The scaling windows of the command value and the feedback values: a change
// of the signal type or input resets the scaling to its defaults, a change of
// the ranges rewrites the module's scaling, and OK then offers to adapt the
// values that depend on it.
#include "parwin/signal_chain_windows.h"

#include "catalogue/hardware_checks.h"
#include "catalogue/limits.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "parwin/param_defaults.h"
#include "parwin/tab_pages.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <initializer_list>

namespace {

enum : int {
    kListeDigEin = 1,
    kListeAnaEin = 2,
    kListeSensEin = 5,
    // Equals -1, the value for which ParamRegel leaves the choice of list to ioListeBestimmen.
    kListeNachBereich = -1,
    kAktionSignal = 1,
    kAktionFunktionSoll2 = 2,
    // command value
    kParSollModus = 203,
    kParSollModus2 = 207,
    kParSignaltyp = 501,
    kParAnaEingang = 502,
    kParDigEingang = 503,
    kParKabelbruch = 505,
    kParKbUnten = 506,
    kParKbOben = 507,
    kParMinIf = 508,
    kParMaxIf = 509,
    kParTotband = 510,
    kParBusMin = 512,
    kParBusMax = 513,
    kParMinRef = 514,
    kParMaxRef = 515,
    kParFunktionSoll2 = 516,
    kParDigEinSoll2 = 517,
    kParSoll2Signaltyp = 10501,
    kParSoll2AnaEingang = 10502,
    kParSoll2DigEingang = 10503,
    kParSoll2Kabelbruch = 10504,
    kParSoll2KbUnten = 10505,
    kParSoll2KbOben = 10506,
    kParSoll2MinIf = 10507,
    kParSoll2MaxIf = 10508,
    kParSoll2BusMin = 10509,
    kParSoll2BusMax = 10510,
    kParSoll2MinRef = 10511,
    kParSoll2MaxRef = 10512,
    kParBetriebsart = 801,
    kBreiteFunktionSoll2 = 120,
    // feedback values
    kParIstModus = 204,
    kParIst2Modus = 208,
    kParIst3Modus = 209,
    kParIstSignaltyp = 1201,
    kParIstAnaEingang = 1202,
    kParIstDigEingang = 1203,
    kParIstKabelbruch = 1205,
    kParIstKbUnten = 1206,
    kParIstKbOben = 1207,
    // The rules below run from here to kParIstBusMax as one unbroken range, 1208 to 1213, so
    // kParIstMaxRef with 1211 lies inside it. The second and third sets do the same with 101207 to
    // 101212 and 111207 to 111212.
    kParIstMinIf = 1208,
    kParIstBusMax = 1213,
    kParIstMaxRef = 1211,
    kParIstSensor = 1214,
    kParIstOffsetSSI = 1215,
    kParIstAufloesungSSI = 1217,
    kParIstStartStop = 1220,
    kParFunktionIst2 = 1221,
    kParDigEinIst2 = 1223,
    kParIst2Signaltyp = 101201,
    kParIst2AnaEingang = 101202,
    kParIst2DigEingang = 101203,
    kParIst2Kabelbruch = 101204,
    kParIst2KbUnten = 101205,
    kParIst2KbOben = 101206,
    kParIst2MinIf = 101207,
    kParIst2BusMax = 101212,
    kParIst3Signaltyp = 111201,
    kParIst3Kabelbruch = 111204,
    kParIst3KbUnten = 111205,
    kParIst3KbOben = 111206,
    kParIst3MinIf = 111207,
    kParIst3BusMax = 111212,
    kParFaktorIst = 11535,
    kParFaktorIst2 = 11552,
    kParFaktorIst3 = 11547,
    kBreiteFunktionIst2 = 140,
    kEnhBreiter = 60,
    kSsiGray = 5,
    kSsiDual = 6,
    // scaling sets of iSetSkalDefVal
    kSetSoll = 1,
    kSetIst = 2,
    kSetSoll2 = 3,
    kSetIst2 = 4,
    kSetIst3 = 5,
    kSigFrequenz = 3,
    kSigPwm = 4,
    kHilfeAnpassen = 70400,
    kHilfeSsi = 70646,
    kSeite2 = 2,
    kSkalAbgebrochen = 2,  // cWriteSkalParameter: the user cancelled, the connection is closed
};

// Question: Yes/No/Help, kind question, no Escape. Information: OK, kind information.
enum : int { kKnopfJaNeinHilfe = 5, kArtFrage = 1, kKnopfOK = 0, kArtInfo = 3, kAntwortJa = 2 };

// State of the open scaling window (one is open at a time).
struct SkalZustand {
    bool geaendert = false;   // the module's scaling was rewritten after an edit
    int sollListe = 0;        // command value: the list decided at the first edit (0 not yet)
};
// Each scaling window replaces it in nachAufbau, so nothing carries over from the one opened
// before.
SkalZustand g_skal;
// Kept outside SkalZustand because the page has to outlast the window: the next opening activates
// it again.
int g_skalMotorTab = 0;

// Builds a rule without a partner. Assigning it to an entry that partner() has filled would drop
// the pairing, so the two must be used on different numbers.
ParamRegel regel(int liste, bool live, bool neu, int aktion = 0, bool skal = false)
{
    ParamRegel r;
    r.ioListe = liste;
    r.liveWerte = live;
    r.neuAuswaehlen = neu;
    r.aktion = aktion;
    r.skalierung = skal;
    return r;
}

// Links two limits both ways, so an edit of either is checked against the other. Example: for 506
// and 507 the entry of 506 names 507 with partnerKleiner true, and the entry of 507 names 506 with
// false. partnerPruefen reads these fields when an edited value is stored.
void partner(ParamFensterArt& a, int unten, int oben)
{
    a.regeln[unten].partner = oben;
    a.regeln[unten].partnerKleiner = true;
    a.regeln[oben].partner = unten;
    a.regeln[oben].partnerKleiner = false;
}

// Gives null when the window does not show the parameter, which callers use to skip it. The
// pointer leads into f.array and must not be kept beyond the window.
const sParArray* deskriptor(ParamFenster& f, int nr)
{
    const int i = f.iDeskriptor(nr);
    return i < 0 ? nullptr : &f.array[static_cast<std::size_t>(i)];
}

// The control (and with einheit its unit text) of nr takes the left edge of those of vorbild.
void untereinander(ParamFenster& f, int nr, int vorbild, bool einheit)
{
    const sParArray* d = deskriptor(f, nr);
    const sParArray* v = deskriptor(f, vorbild);
    if (!d || !v) return;
    int t = 0, l = 0, h = 0, w = 0;
    uiGetGeometry(v->iPanel, v->iCtrl, &t, &l, &h, &w);
    uiSetGeometry(d->iPanel, d->iCtrl, -1, l, -1, -1);
    if (einheit && d->iTextCtrl && v->iTextCtrl) {
        uiGetGeometry(v->iPanel, v->iTextCtrl, &t, &l, &h, &w);
        uiSetGeometry(d->iPanel, d->iTextCtrl, -1, l, -1, -1);
    }
}

void breite(ParamFenster& f, int nr, int w)
{
    if (const sParArray* d = deskriptor(f, nr)) uiSetGeometry(d->iPanel, d->iCtrl, -1, -1, -1, w);
}

void einheitZeigen(ParamFenster& f, int nr, bool sichtbar)
{
    if (const sParArray* d = deskriptor(f, nr); d && d->iTextCtrl) uiSetVisible(d->iPanel, d->iTextCtrl, sichtbar);
}

// Reads the value storage, not the control. In the hooks that follow a send it already gives the
// edited value, because storing comes first.
int wert(int nr) { return iGetIntParamValue(nr, iGetFensterKanal(), 0); }

void kompatibelMelden(const char* deutsch)
{
    iShowMeldung(kKnopfOK, kArtInfo, 1, "",
                 sSprachText(deutsch, "Please check that the used input is compatible\nwith the selected signal type",
                             "Vérifiez s.v.p. que l'entrée utilisées est\ncompatible avec le type de signal choisi"),
                 0);
}

// Rewrites the module's scaling after an edit; a failed write is a failed edit.
signed char skalierungSchreiben(signed char r, char faktorModus)
{
    // An earlier failure is passed on, and no further transfer is tried.
    if (r != 0) return r;
    signed char w = cWriteSkalParameter(1, 0, 0);
    if (w == -1) w = 0;
    if (w != 0) return w;
    // The factors are read back only after a successful write, since they belong to the new
    // scaling. Setting geaendert then arms two later steps: the question at OK and the correction
    // after Cancel.
    cReadVariableFaktor(faktorModus, -1);
    g_skal.geaendert = true;
    return 0;
}

void nachAbbruchSkalierung(ParamFenster& f)
{
    // There is nothing to undo when no scaling was written; when the program is closing or the
    // reload failed, no further transfer is tried.
    if (!g_skal.geaendert || cGetGeneralCloseAktiv() || f.befehl > 0) return;
    // The common Cancel has already put the old values back, so this write brings the module's
    // scaling in line with them, and the factors are read again to match.
    cWriteSkalParameter(1, 0, 0);
    cReadVariableFaktor(1, -1);
}

// Decides how OK goes on: first the question about adapting, then the reminder enabled by ssi,
// then the check enabled by ueberwachung. The last two also run when no scaling was changed. A
// failed transfer gives OK_OHNE_SPEICHERN, so ok() closes the window without the store command.
int anpassenFragen(const std::string& frage, bool ueberwachung, bool ssi)
{
    if (cGetAnalyseDatenFlag() && g_skal.geaendert) {
        // Any answer but Yes keeps the window open, so the user can still change the values or
        // cancel.
        if (iShowMeldung(kKnopfJaNeinHilfe, kArtFrage, 0, "", frage, kHilfeAnpassen) != kAntwortJa) return OK_BLEIBEN;
        const signed char r = cWriteSkalParameter(2, 1, 1);
        // A cancelled adaptation has already given up the connection.
        if (r == kSkalAbgebrochen) return OK_OHNE_SPEICHERN;
        // The result 2 had to be caught above: it is positive too and would abort the connection a
        // second time.
        if (r > 0) {
            vKomAbbruch();
            return OK_OHNE_SPEICHERN;
        }
    }
    if (ssi) {
        const int typ = wert(kParIstSignaltyp);
        if (typ == kSsiGray || typ == kSsiDual)
            iShowMeldung(kKnopfOK, kArtInfo, 1, "",
                         sSprachText("Setzen Sie bitte den Parameter 'Regeldifferenz Skalierung' im Kästchen "
                                     "'Regler - PID-Regler'!",
                                     "Please adjust the parameter 'Control deviation scaling' in the box 'Controller "
                                     "- PID controller'!",
                                     "Mettez s.v.p. le paramètre 'Fin reference' dans la zone 'Régulateur - "
                                     "Régulateur PID'!"),
                         kHilfeSsi);
    }
    if (ueberwachung && cCheckUeberwachungSetting() > 0) {
        vKomAbbruch();
        return OK_OHNE_SPEICHERN;
    }
    return OK_WEITER;
}

// ---------------------------------------------------------------- command value

// On controllers whose function is not tied to the controller mode the
// reference range shows what the mode of operation makes of it.
void referenzAnzeige(ParamFenster& f)
{
    if (cGetSollwertNeuFlag() || cGetReglerfunktFlag() != 1 || cGetRegFunktVonRegMode() != 0) return;
    const int art = wert(kParBetriebsart);
    // Example: mode 1 or 2 shows -100 to 100, another mode 0 to 100. Only the controls are set and
    // the stored values stay; writing the form would show those again, which is why this runs
    // after the opening write and after each re-selection.
    if (const sParArray* d = deskriptor(f, kParMinRef)) uiSetDouble(d->iPanel, d->iCtrl, art == 1 || art == 2 ? -100.0 : 0.0);
    if (const sParArray* d = deskriptor(f, kParMaxRef)) uiSetDouble(d->iPanel, d->iCtrl, 100.0);
}

void sollEinheiten(ParamFenster& f)
{
    const bool neu = cGetSollwertNeuFlag() != 0;
    if (wert(kParSignaltyp) == 2) {
        einheitZeigen(f, kParMinIf, false);
        einheitZeigen(f, kParMaxIf, false);
        if (neu) {
            einheitZeigen(f, kParSoll2MinIf, false);
            einheitZeigen(f, kParSoll2MaxIf, false);
        }
    } else if (neu) {
        einheitZeigen(f, kParSoll2MinIf, true);
        einheitZeigen(f, kParSoll2MaxIf, true);
    }
}

void sollSeite2(ParamFenster& f)
{
    // While 516 is 0 the second page is dimmed. An edit of 516 re-selects the form and so comes
    // back here through sollNachAuswahl, which lets the page follow at once.
    if (cGetSollwertNeuFlag()) iSetTabPageDimmed(f.panel[0], kSeite2, wert(kParFunktionSoll2) == 0);
}

void sollNachAuswahl(ParamFenster& f)
{
    for (int nr : {kParMinIf, kParMaxIf, kParSoll2MinIf, kParSoll2MaxIf}) {
        // The comparison splits the list by number: 508 and 509 lie below 10507 and pass, while
        // 10507 and 10508 pass only with the flag set.
        if (nr >= kParSoll2MinIf && !cGetSollwertNeuFlag()) continue;
        if (const sParArray* d = deskriptor(f, nr)) {
            // A re-selection can bring other decimals and steps for these limits, so the controls
            // get them anew; a step of 0 is not handed on.
            uiSetPrecision(d->iPanel, d->iCtrl, d->iKomma);
            if (d->dSchritt != 0.0) uiSetIncrement(d->iPanel, d->iCtrl, d->dSchritt);
        }
    }
    sollEinheiten(f);
    referenzAnzeige(f);
    sollSeite2(f);
}

int sollListe(ParamFenster&, int)
{
    // 0 means undecided. The choice is made once and holds until the next opening, whereas
    // istListe and motorListe ask at each call. Example: range 3 at the first call gives list 1,
    // and later edits are tested against list 1 even if the range has changed.
    if (g_skal.sollListe == 0) {
        const int bereich = iGetEingangsBereich(0, 0, iGetFensterKanal());
        if (bereich >= 2 && bereich <= 4) g_skal.sollListe = kListeDigEin;
        else if (bereich >= 5 && bereich <= 7) g_skal.sollListe = kListeNachBereich;
        else g_skal.sollListe = kListeAnaEin;
    }
    return g_skal.sollListe;
}

// Does the follow-up work of a sent edit in a fixed order: the reference limits of the second
// value, the defaults for a new signal, then the module's scaling. Each step starts only while r
// is 0, and the first failure becomes the result of the edit.
signed char sollNachSenden(ParamFenster& f, int i, signed char r)
{
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    const ParamRegel& regel = f.regeln[static_cast<std::size_t>(i)];
    const int kanal = iGetFensterKanal();
    if (regel.aktion == kAktionFunktionSoll2 && r == 0) {
        if (f.iDeskriptor(kParSoll2MinRef) >= 0) {
            double minimum = 0.0, v = 0.0;
            cGetParamValue(kParSoll2MinRef, kanal, nullptr, nullptr, &v);
            // A new function can raise the lower bound of 10511. Example: a stored -100 with a new
            // minimum of 0 is set to 0 and sent; a value at or above the minimum stays.
            if (cGetParamMinVal(&minimum, kParSoll2MinRef, kanal) && v < minimum) {
                cSetParamValue(kParSoll2MinRef, kanal, nullptr, 0, minimum);
                r = cSendAutoSingleValue(kParSoll2MinRef, kanal, nullptr);
                if (r == -1) r = 0;
            }
        }
        if (cGetSollwertNeuFlag()) {
            for (int nr : {kParSoll2MinRef, kParSoll2MaxRef}) {
                if (r != 0) break;
                r = cSendAutoSingleValue(nr, kanal, nullptr);
                if (r == -1) r = 0;
            }
        }
    }
    if (regel.aktion == kAktionSignal && r == 0) {
        // The set is found by panel, not by number: an edit on the panel that holds 10507 belongs
        // to the second value. Without that descriptor or without the flag, the first set is
        // reset.
        const sParArray* minIf2 = deskriptor(f, kParSoll2MinIf);
        const bool zweiter = cGetSollwertNeuFlag() && minIf2 && minIf2->iPanel == d.iPanel;
        r = static_cast<signed char>(iSetSkalDefVal(1, zweiter ? kSetSoll2 : kSetSoll, 1));
        kompatibelMelden("Überprüfen Sie bitte, dass der benutzte Eingang\nmit dem gewählten Signaltyp kompatibel ist");
        const int neu = d.apvWert[0] ? *static_cast<const int*>(d.apvWert[0]) : 0;
        // The number has to be checked as well, because on bus letter 'E' 502 and 10502 carry the
        // same action, and a 3 or 4 there is not a signal type.
        if ((d.iParamNr == kParSignaltyp || d.iParamNr == kParSoll2Signaltyp) && (neu == kSigFrequenz || neu == kSigPwm))
            cTestDigSigEingang(d.iParamNr == kParSignaltyp ? 0 : 1, 1, 1);
    }
    // Comes after the defaults, so that the scaling written to the module takes them into account.
    if (regel.skalierung) r = skalierungSchreiben(r, 1);
    return r;
}

// ---------------------------------------------------------------- feedback values

int istListe(ParamFenster&, int)
{
    const int bereich = iGetEingangsBereich(0, 1, iGetFensterKanal());
    if (bereich >= 5 && bereich <= 7) return kListeSensEin;
    if (bereich >= 2 && bereich <= 4) return kListeDigEin;
    return kListeAnaEin;
}

int motorListe(ParamFenster&, int)
{
    // Knows no sensor list: each range above 1 is tested as digital, so range 6 gives list 1 here
    // but list 5 in istListe.
    return iGetEingangsBereich(0, 1, iGetFensterKanal()) > 1 ? kListeDigEin : kListeAnaEin;
}

// The scaling set of the feedback value a parameter belongs to.
int istSet(int nr)
{
    // The highest start must be tested first, as the numbers of the third set also lie above the
    // start of the second. Example: 111202 gives set 5, 101202 set 4 and 1202 set 2. Only
    // parameters with the signal action are passed in, so the modes 204, 208 and 209 do not
    // arrive.
    if (nr >= kParIst3Signaltyp) return kSetIst3;
    if (nr >= kParIst2Signaltyp) return kSetIst2;
    return kSetIst;
}

void istSeite2(ParamFenster& f)
{
    if (cGetIstwertNeuFlag()) iSetTabPageDimmed(f.panel[0], kSeite2, wert(kParFunktionIst2) == 0);
}

signed char istNachSenden(ParamFenster& f, int i, signed char r, bool motor)
{
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    const ParamRegel& regel = f.regeln[static_cast<std::size_t>(i)];
    // Defaults come first and the scaling after. The message appears even if setting the defaults
    // did not return 0, but the scaling is not written then.
    if (regel.aktion == kAktionSignal && r == 0) {
        r = static_cast<signed char>(iSetSkalDefVal(1, istSet(d.iParamNr), 1));
        kompatibelMelden("Überprüfen Sie bitte, dass der Benutzte Eingang\nmit dem gewählten Signaltyp kompatibel ist");
        const int neu = d.apvWert[0] ? *static_cast<const int*>(d.apvWert[0]) : 0;
        if (!motor && d.iParamNr == kParIstSignaltyp && (neu == kSigFrequenz || neu == kSigPwm)) cTestDigSigEingang(2, 1, 1);
    }
    if (regel.skalierung) r = skalierungSchreiben(r, motor ? 1 : 2);
    return r;
}

// Common base of the two feedback windows. With liveImmer off, only rules with liveWerte rebuild
// the live values; auswahlRefill 1 is meant for edits that also change other values, such as the
// defaults. Closing leaves the layout metrics as they are.
ParamFensterArt skalierungsArt(const char* name, int hilfe)
{
    ParamFensterArt a;
    a.key = 'I';
    a.kapazitaet = 58;
    a.hilfe = hilfe;
    a.name = name;
    a.liveImmer = false;
    a.auswahlRefill = 1;
    a.metrikenZuruecksetzen = false;
    return a;
}

// Reads one resolution factor back from the module. The second generation
// addresses a group's values by their place in its table, not by their
// position number, and may read whole groups at once: there the factor is
// read on its own, and a factor the program knew is read afresh.
void aufloesungLesen(int nr)
{
    if (cGetQVLV2Flag()) {
        const int kanal = iGetFensterKanal();
        ucSetFaktorReady(nr, kanal, 0);
        cReadAutoSingleValue(nr, kanal, nullptr);
        return;
    }
    int gruppe = 0;
    const int platz = iGetParamGruppePC(&gruppe, nr);
    if (platz >= 0) cWerteLesen(gruppe, 1, platz, MasterParamTypes(), MasterParamList());
}

void motorTabMerken(ParamFenster& f)
{
    const sPnlArray& p = f.panel[0];
    // A form without pages has no tab control, and a negative page is not a usable one; in both
    // cases the page remembered last stays.
    if (!p.iTabCtrl) return;
    const int seite = uiTabGetActivePage(p.iPanel, p.iTabCtrl);
    if (seite >= 0) g_skalMotorTab = seite;
}

} // namespace

// Put together at each call, because the rules depend on device flags that may differ at the next
// opening. The hooks capture nothing, so they can outlast this function.
ParamFensterArt sSignalSkalierungSollArt()
{
    ParamFensterArt a;
    a.key = 'B';
    a.kapazitaet = 32;
    a.hilfe = cGetLPHFlag() ? 26010 : 70620;
    a.name = "Signal Skalierung";
    a.statusSperre = true;
    a.liveImmer = false;
    a.auswahlRefill = 1;
    // Decides whether edits of the modes, signal types and ranges also rewrite the module's
    // scaling.
    const bool skal = cGetRegFunktVonRegMode() != 0;
    const bool hart = cGetFeldbus() == 'E';
    for (int nr : {kParSollModus, kParSollModus2}) a.regeln[nr] = regel(0, true, true, 0, skal);
    for (int nr : {kParSignaltyp, kParSoll2Signaltyp}) a.regeln[nr] = regel(kListeNachBereich, true, true, kAktionSignal, skal);
    // With bus letter 'E' a change of input acts like a change of signal type: the defaults are
    // set and the form is re-selected. Otherwise it is tested, sent and followed by new live
    // values.
    for (int nr : {kParAnaEingang, kParSoll2AnaEingang})
        a.regeln[nr] = regel(kListeAnaEin, true, hart, hart ? kAktionSignal : 0);
    for (int nr : {kParDigEingang, kParSoll2DigEingang, kParDigEinSoll2}) a.regeln[nr] = regel(kListeDigEin, true, false);
    for (int nr : {kParKabelbruch, kParSoll2Kabelbruch}) a.regeln[nr] = regel(kListeAnaEin, true, true);
    partner(a, kParKbUnten, kParKbOben);
    partner(a, kParSoll2KbUnten, kParSoll2KbOben);
    for (int nr : {kParMinIf, kParMaxIf, kParSoll2MinIf, kParSoll2MaxIf, kParBusMin, kParBusMax, kParSoll2BusMin,
                   kParSoll2BusMax, kParMinRef, kParMaxRef, kParSoll2MinRef, kParSoll2MaxRef})
        a.regeln[nr] = regel(0, true, false, 0, skal);
    a.regeln[kParTotband].neuAuswaehlen = true;
    a.regeln[kParFunktionSoll2] = regel(0, true, true, kAktionFunktionSoll2);
    a.ioListeBestimmen = sollListe;
    a.nachAufbau = [](ParamFenster& f) {
        g_skal = SkalZustand{};
        const bool neu = cGetSollwertNeuFlag() != 0;
        if (cGetFeldbus() == 'A' && cGetNotGesoFlag() == 0) {
            untereinander(f, kParDigEingang, kParAnaEingang, false);
            if (neu) untereinander(f, kParSoll2DigEingang, kParSoll2AnaEingang, false);
        }
        untereinander(f, kParKbOben, kParKbUnten, true);
        if (neu) untereinander(f, kParSoll2KbOben, kParSoll2KbUnten, true);
        // The opening write does not call nachAuswahl, so units and page state are already set
        // here.
        sollEinheiten(f);
        if (cGetExtGeschwFlag()) breite(f, kParFunktionSoll2, kBreiteFunktionSoll2);
        sollSeite2(f);
    };
    // Has to wait for the opening write, which would overwrite the values it shows.
    a.nachOeffnen = referenzAnzeige;
    a.nachAuswahl = sollNachAuswahl;
    a.nachSenden = sollNachSenden;
    a.vorSpeichern = [](ParamFenster&) {
        return anpassenFragen(
            sSprachText("Durch das Verändern der Skalierungswerte müssen einige Werte\nauf der angeschlossenen "
                        "Kelvarin-Elektronik angepasst werden!\nSoll diese Änderung ausgeführt werden?",
                        "Because the scaling values has been changed, some\nvalues on the connected Kelvarin "
                        "Electronis must be adapted!\nWould you like to start this process?",
                        "En changeant les valeurs de calibrage, quelques valeurs\nsur l'appareil raccordée doivent "
                        "être adaptées.\nVoulez-vous démarrer le processus?"),
            true, false);
    };
    a.beiAbbrechen = nachAbbruchSkalierung;
    return a;
}

ParamFensterArt sSignalSkalierungIstArt()
{
    ParamFensterArt a = skalierungsArt("Signal Skalierung", 70642);
    a.statusSperre = true;
    const bool skal = cGetRegFunktVonRegMode() != 0;
    const bool hart = cGetFeldbus() == 'E';
    for (int nr : {kParIstSignaltyp, kParIst2Signaltyp})
        a.regeln[nr] = regel(kListeNachBereich, true, true, kAktionSignal, skal);
    for (int nr : {kParIstAnaEingang, kParIst2AnaEingang})
        a.regeln[nr] = regel(kListeAnaEin, true, hart, hart ? kAktionSignal : 0);
    for (int nr : {kParIstDigEingang, kParIst2DigEingang, kParDigEinIst2}) a.regeln[nr] = regel(kListeDigEin, true, false);
    for (int nr : {kParIstKabelbruch, kParIst2Kabelbruch}) a.regeln[nr] = regel(kListeAnaEin, true, true);
    partner(a, kParIstKbUnten, kParIstKbOben);
    partner(a, kParIst2KbUnten, kParIst2KbOben);
    // The last argument is fixed to true: editing a range here rewrites the scaling whatever
    // cGetRegFunktVonRegMode returns.
    for (int nr = kParIstMinIf; nr <= kParIstBusMax; ++nr) a.regeln[nr] = regel(0, true, false, 0, true);
    for (int nr = kParIst2MinIf; nr <= kParIst2BusMax; ++nr) a.regeln[nr] = regel(0, true, false, 0, true);
    a.regeln[kParIstSensor] = regel(kListeSensEin, true, false);
    a.regeln[kParIstOffsetSSI] = regel(0, true, false);
    for (int nr : {kParIstAufloesungSSI, kParIstStartStop}) a.regeln[nr] = regel(0, false, false, 0, true);
    a.regeln[kParFunktionIst2] = regel(0, true, true);
    for (int nr : {kParIstModus, kParIst2Modus}) a.regeln[nr] = regel(0, true, true, 0, true);
    a.ioListeBestimmen = istListe;
    a.nachAufbau = [](ParamFenster& f) {
        g_skal = SkalZustand{};
        const bool neu = cGetIstwertNeuFlag() != 0;
        if (cGetNotGesoFlag() == 0 && cGetFeldbus() == 'A' && !cGetSSIFlag() && !cGetStartStopFlag()) {
            untereinander(f, kParIstDigEingang, kParIstAnaEingang, false);
            if (neu) untereinander(f, kParIst2DigEingang, kParIst2AnaEingang, false);
        }
        untereinander(f, kParIstKbOben, kParIstKbUnten, true);
        if (neu) {
            untereinander(f, kParIst2KbOben, kParIst2KbUnten, true);
            breite(f, kParFunktionIst2, kBreiteFunktionIst2);
        }
        // Must follow breite, which would undo the widening. Example: a width of 140 becomes 200,
        // with the left edge 60 further left and the right edge unmoved.
        if (cGetIstwertEnhAuswahlFlag()) {
            if (const sParArray* d = deskriptor(f, kParFunktionIst2)) vParamFensterLinksErweitern(d->iPanel, d->iCtrl, kEnhBreiter);
        }
        istSeite2(f);
    };
    a.nachAuswahl = istSeite2;
    a.nachSenden = [](ParamFenster& f, int i, signed char r) { return istNachSenden(f, i, r, false); };
    a.vorSpeichern = [](ParamFenster&) {
        return anpassenFragen(
            sSprachText("Durch das Verändern der Skalierung müssen einige\nWerte auf dem angeschlossenen Gerät "
                        "angepasst werden!\nSoll diese Änderung ausgeführt werden?",
                        "Because the scaling has changed, some\nvalues on the connected device must be "
                        "adapted!\nWould you like to start this process?",
                        "En changeant le calibrage, quelques valeursn\nde l'appareil raccordée doivent être "
                        "adaptées.\nVoulez-vous démarrer le processus?"),
            true, true);
    };
    a.beiAbbrechen = nachAbbruchSkalierung;
    return a;
}

ParamFensterArt sSkalierungMotorReglerArt()
{
    ParamFensterArt a = skalierungsArt("Signal Skalierung", 26020);
    // Switches statusAuswahl off for this window, so there is no dimming by state and no
    // re-selection on the first pass.
    a.nachStatus = false;
    const bool skal = cGetRegFunktVonRegMode() != 0;
    const int saetze[3][2] = {{kParIstSignaltyp, kParIstModus}, {kParIst2Signaltyp, kParIst2Modus},
                              {kParIst3Signaltyp, kParIst3Modus}};
    for (const auto& s : saetze) {
        a.regeln[s[0]] = regel(kListeNachBereich, true, true, kAktionSignal, skal);
        // Relies on the two inputs following their signal type directly, as 1202 and 1203 follow
        // 1201, or 111202 and 111203 follow 111201.
        a.regeln[s[0] + 1] = regel(kListeAnaEin, true, false);
        a.regeln[s[0] + 2] = regel(kListeDigEin, true, false);
        a.regeln[s[1]] = regel(0, true, true, 0, true);
    }
    for (int nr : {kParIstKabelbruch, kParIst2Kabelbruch, kParIst3Kabelbruch}) a.regeln[nr] = regel(kListeAnaEin, true, true);
    partner(a, kParIstKbUnten, kParIstKbOben);
    partner(a, kParIst2KbUnten, kParIst2KbOben);
    partner(a, kParIst3KbUnten, kParIst3KbOben);
    for (int nr = kParIstMinIf; nr <= kParIstBusMax; ++nr) a.regeln[nr] = regel(0, true, false, 0, true);
    for (int nr = kParIst2MinIf; nr <= kParIst2BusMax; ++nr) a.regeln[nr] = regel(0, true, false, 0, true);
    for (int nr = kParIst3MinIf; nr <= kParIst3BusMax; ++nr) a.regeln[nr] = regel(0, true, false, 0, true);
    // Has to follow the loop from 1208 to 1213, whose assignment would clear it again. The entry
    // keeps its live values and scaling and gains the re-selection.
    a.regeln[kParIstMaxRef].neuAuswaehlen = true;
    a.ioListeBestimmen = motorListe;
    a.nachAufbau = [](ParamFenster& f) {
        g_skal = SkalZustand{};
        untereinander(f, kParIstKbOben, kParIstKbUnten, true);
        untereinander(f, kParIst2KbOben, kParIst2KbUnten, true);
        untereinander(f, kParIst3KbOben, kParIst3KbUnten, true);
        const sPnlArray& p = f.panel[0];
        if (p.iTabCtrl) uiTabSetActivePage(p.iPanel, p.iTabCtrl, g_skalMotorTab);
    };
    a.nachSenden = [](ParamFenster& f, int i, signed char r) { return istNachSenden(f, i, r, true); };
    // Noting the page on each idle pass keeps iGetSkalMotorTab current while the window is open;
    // the 0 tells the loop that no transfer failed.
    a.leerlauf = [](ParamFenster& f) {
        motorTabMerken(f);
        return 0;
    };
    a.vorSpeichern = [](ParamFenster&) {
        return anpassenFragen(
            sSprachText("Durch das Verändern der Parameter 'Min. Reference' oder 'Max. Reference'\nmüssen einige "
                        "Werte auf der angeschlossenen Karte angepasst werden!\nSoll diese Änderung ausgeführt "
                        "werden?",
                        "Because the parameter 'min reference' or 'max reference'\nhas been changed, some values on "
                        "the connected card must be adapted!\nWould you like to start this process?",
                        "Le paramètre 'min reference' resp. 'max reference'\na subi une modification. Par "
                        "conséquent, quelques valeurs de la carte raccordée\ndoivent être adaptées. Voulez-vous "
                        "démarrer le processus?"),
            false, false);
    };
    auto schluss = [](ParamFenster& f) {
        motorTabMerken(f);
    };
    // The page is noted once more at the end, since a page change followed directly by OK may have
    // seen no idle pass.
    a.beiOK = schluss;
    a.beiAbbrechen = [](ParamFenster& f) {
        motorTabMerken(f);
        // Uses the same conditions as nachAbbruchSkalierung, but the scaling is not written again:
        // only the three factors are read back after the reload.
        if (!g_skal.geaendert || cGetGeneralCloseAktiv() || f.befehl > 0) return;
        for (int nr : {kParFaktorIst, kParFaktorIst2, kParFaktorIst3}) aufloesungLesen(nr);
    };
    return a;
}

bool bSkalierungIstMotorRegler() { return cGetLPHFlag() && iGetKanalNr() == 0; }

int iGetSkalMotorTab() { return g_skalMotorTab; }

// The temporary object lives until iParamFensterZeigen returns, which is after the window has
// closed, so its hooks stay valid throughout.
void vShowSignalSkalierungSoll() { iParamFensterZeigen(sSignalSkalierungSollArt()); }
void vShowSignalSkalierungIst() { iParamFensterZeigen(sSignalSkalierungIstArt()); }
void vShowSignalSkalierungMotorRegler() { iParamFensterZeigen(sSkalierungMotorReglerArt()); }
