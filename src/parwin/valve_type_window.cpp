/*
 * Runs the window for a channel's mode of operation, solenoids, solenoid type and valve type on
 * the shared parameter-window frame, which calls back through the table that ventilArt fills. An
 * edit is read, sent to the module and followed by its consequences for other parameters; those
 * listed in kFolgen are marked as they change. Cancel reads the marked ones back from a module
 * that has reloaded its set, or else restores the program's values from a copy taken at opening.
 * One static record carries the state of an opening and is reset before and after it, while the
 * password release outlives the window.
 */
#include "parwin/valve_type_window.h"

#include "catalogue/limit_checks.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/scaling.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "parwin/form_builder.h"
#include "parwin/lvdt_window.h"
#include "parwin/param_defaults.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <array>
#include <vector>

namespace {

enum : int {
    kParReglermodus = 201,
    kParSignaltyp = 501,
    kParKabelbruchUnten = 506,
    kParKabelbruchOben = 507,
    kParMinInterface = 508,
    kParMaxInterface = 509,
    kParMinReferenz = 514,
    kParFestsollwert1 = 605,
    kParFestsollwert7 = 611,
    kParBetriebsart = 801,
    kParMagnet2 = 802,
    kParMagnetTyp = 803,
    kParVentilTyp = 804,
    kParAusgangB = 902,
    kParFreigabeMagnet = 903,
    kParMagnetwahl = 102,
    kNichtBenutzt = 255,
    kBipolar = 2,
    kListeDigEin = 1,
    kBreite = 270,
    kBreiteMagnet2 = 100,
    kHilfe = 70650,
    kMeldungOk = 0,
    kMeldungJaNein = 2,
    kArtFrage = 1,
    kArtInfo = 3,
    kAntwortJa = 2,
};

// The parameters the window may change besides the edited one, in the order
// Cancel reads them back.
constexpr std::array<int, 10> kFolgen = {kParKabelbruchUnten, kParKabelbruchOben, kParMinInterface, kParMaxInterface,
                                        kParMinReferenz,      kParAusgangB,       kParFreigabeMagnet, kParSignaltyp,
                                        kParBetriebsart,      kParReglermodus};

// Its address is handed to the password service when the window opens, so it can change while the
// window is running; vorDurchlauf notices this by comparing it with gesehen.
int g_freigabe = 0;  // program run

// One saved value; gleit tells whether d or i holds it.
struct Gesichert {
    int nr = 0;
    int index = 0;
    bool gleit = false;
    int i = 0;
    double d = 0.0;
};

struct Zustand {
    int typAnfang = 0;
    // The solenoid type the last decision on current defaults was based on; magnetTypRegel
    // compares the next type with it.
    int typZuletzt = 0;
    int typEnde = 0;
    // Runs parallel to kFolgen: entry k belongs to parameter kFolgen[k].
    std::array<bool, kFolgen.size()> markiert{};
    int magnetB = -1;           // the solenoid whose enable was switched off
    // Tells Cancel that the current parameters were defaulted too, which the marks don't cover.
    bool stromVorgegeben = false;
    // Set once the valve type question is answered with yes on a module with one solenoid;
    // einAusgangFolgen clears it.
    bool einAusgang = false;
    bool lvdtMoeglich = false;
    int lvdtKnopf = 0;
    bool ersterDurchlauf = true;
    // The release state the window has already acted on.
    int gesehen = 0;
    int letzteBearbeitung = 0;
    std::vector<Gesichert> kopie;
    const ParamFensterArt* art = nullptr;
};

Zustand& z()
{
    static Zustand s;
    return s;
}

sParArray& desk(ParamFenster& f, int i) { return f.array[static_cast<std::size_t>(i)]; }

// A number missing from kFolgen is ignored without notice, so a new side effect has to be added to
// that list before Cancel can read it back.
void markiere(int nr)
{
    for (std::size_t k = 0; k < kFolgen.size(); ++k)
        if (kFolgen[k] == nr) z().markiert[k] = true;
}

// Turns -1 into 0, so that the chains of sends, which go on only while the result is 0, aren't
// stopped by it. Other codes pass unchanged.
signed char gesendet(signed char r) { return r == -1 ? 0 : r; }

signed char sendeInt(int nr, int index, int wert)
{
    // The store is written first, because the send below is given no value of its own.
    cSetParamValue(nr, index, nullptr, wert, static_cast<double>(wert));
    return gesendet(cSendAutoSingleValue(nr, index, nullptr));
}

void info(const std::string& text) { iShowMeldung(kMeldungOk, kArtInfo, 1, "", text, -1); }

// Changes the descriptors only; the controls follow when the caller writes the panel.
void geschuetzteFreigeben(ParamFenster& f)
{
    for (int nr : {kParMagnetTyp, kParVentilTyp}) {
        const int i = f.iDeskriptor(nr);
        if (i >= 0) desk(f, i).iDimmed = 0;
    }
}

// The values Cancel restores off-line: every side-effect parameter of the
// channel, every solenoid's enable and current parameters.
void kopieNehmen()
{
    z().kopie.clear();
    // Keeps integers (class 1) and doubles (class 2); a parameter without an address or of another
    // class is left out of the copy.
    auto sichern = [](int nr, int index) {
        int typ = -1;
        void* adr = pvGetParamInfo(&typ, nr, index);
        if (!adr) return;
        const int klasse = iGetParamTypeClass(typ);
        if (klasse == 1) z().kopie.push_back({nr, index, false, *static_cast<int*>(adr), 0.0});
        else if (klasse == 2) z().kopie.push_back({nr, index, true, 0, *static_cast<double*>(adr)});
    };
    const int kanal = iGetFensterKanal();
    for (int nr : kFolgen)
        if (nr != kParFreigabeMagnet) sichern(nr, kanal);
    for (int s = 0; s < cGetAnzahlMagnete(); ++s) {
        sichern(kParFreigabeMagnet, s);
        for (int nr : MasterParamList())
            if (cGetStromregParam(nr) == 1) sichern(nr, s);
    }
}

void kopieZurueck()
{
    // Both number arguments are filled: an integer entry repeats its value as the double, just as
    // sendeInt does.
    for (const Gesichert& g : z().kopie) cSetParamValue(g.nr, g.index, nullptr, g.i, g.gleit ? g.d : g.i);
}

// What Cancel does after the module reloaded its set (or was not asked to):
// the program's values become the module's again.
signed char rueckgaengig(ParamFenster& f, bool neuGeladen)
{
    // The window's own rows come back from the temporary store in either case; the branches below
    // deal only with the side effects.
    vLoadTempParameter(f.array, f.n, 0);
    signed char r = 0;
    if (neuGeladen && cGetAnalyseDatenFlag()) {
        // A reload brings back the selection the module had when it stored
        // its set: a first-generation module answers for the channel and the
        // solenoid it has selected, so the window's own are selected again
        // before their values are read back.
        const int kanal = iGetFensterKanal();
        // Remembered before the window's channel is selected, so that the selection can be put
        // back afterwards.
        const int aktuell = iGetKanalNr();
        r = gesendet(static_cast<signed char>(iWaehleKanal(kanal)));
        // The first failure ends the reading, and its code is returned to the caller.
        for (std::size_t k = 0; r == 0 && k < kFolgen.size(); ++k) {
            if (!z().markiert[k]) continue;
            if (kFolgen[k] == kParFreigabeMagnet) {
                if (z().magnetB < 0) continue;
                r = gesendet(static_cast<signed char>(iWaehleMagnet(z().magnetB)));
                if (r == 0) r = gesendet(cReadAutoSingleValue(kParFreigabeMagnet, z().magnetB, nullptr));
            } else {
                r = gesendet(cReadAutoSingleValue(kFolgen[k], kanal, nullptr));
            }
        }
        if (r == 0 && aktuell != kanal) r = gesendet(static_cast<signed char>(iWaehleKanal(aktuell)));
        if (r == 0 && z().stromVorgegeben) r = static_cast<signed char>(cSetStromParamDefault(0, 0, -1));
    } else {
        kopieZurueck();
    }
    // After an LVDT reload the window stays open, so marks, solenoid and type start again as they
    // were at opening; otherwise a later Cancel would undo effects that are already gone.
    z().markiert = {};
    z().stromVorgegeben = false;
    z().magnetB = -1;
    z().typEnde = z().typZuletzt = z().typAnfang;
    return r;
}

void abbrechen(ParamFenster& f)
{
    signed char r = 0;
    // The flag is set by the first edit sent; without it nothing needs undoing.
    if (cGetSpeichernFlag()) {
        bool neu = false;
        // During a general close the discard command isn't sent, so neu stays false and the values
        // come from the copy.
        if (!cGetGeneralCloseAktiv()) {
            r = cBefehlSenden(kBefehlVerwerfen, 0);
            // Negative codes count as reloaded too; only a positive result is a failure.
            neu = r <= 0;
        }
        // Runs even when the command failed, so the program's values are restored from the copy.
        // The next line lets a failure of the command outrank the result of the undoing.
        const signed char z2 = rueckgaengig(f, neu);
        if (r <= 0) r = z2;
        if (r <= 0) {
            vParamFensterLiveWerte();
            if (z().letzteBearbeitung == kParBetriebsart && sParamFensterDienste().freieKanaeleInit)
                sParamFensterDienste().freieKanaeleInit(1);
        }
        vParamFensterAuffrischen();
    }
    vSetSpeichernFlag(0);
    if (r > 0) vKomAbbruch();
}

// Steps 4 and 5 of a changed mode of operation: the command-value limits.
signed char betriebsartFolgen(int neu)
{
    const int kanal = iGetFensterKanal();
    double v = 0.0;
    signed char r = 0;
    if (neu == kBipolar) {
        const int signal = iGetIntParamValue(kParSignaltyp, kanal, 0);
        // Signal type 0 is accepted, and 1 only if the bipolar current input flag is set; any
        // other value is changed to 0. With type 1 and no flag, for instance, the message appears
        // and 0 is sent.
        if (signal != 0 && !(signal == 1 && cGetBipolarStromEingFlag())) {
            info(sSprachText("Der Parameter 'Signaltyp Sollwert' wird auf 'Spannung' gesetzt!",
                             "The paraemter 'Signal type command value' will be set to 'Voltage'!",
                             "Le paramètre 'Type de signal conisgne' sera mis à 'Tension'!"));
            r = sendeInt(kParSignaltyp, kanal, 0);
            markiere(kParSignaltyp);
            if (r == 0) r = static_cast<signed char>(iSetSkalDefVal(1, 1, 0));
            vParamFensterLiveWerte();
            // Leaves before the limit checks below, which are skipped when the signal type had to
            // change.
            return r;
        }
        // A result of 1 means the check adjusted the stored value, so only then is it sent and
        // marked.
        if (cCheckDefValue(kParMinInterface, 0, kanal, &v) == 1) {
            r = gesendet(cSendAutoSingleValue(kParMinInterface, kanal, nullptr));
            markiere(kParMinInterface);
        }
    } else {
        struct Pruefung {
            int nr;
            bool minimum;
        };
        for (const Pruefung p : {Pruefung{kParKabelbruchUnten, true}, Pruefung{kParKabelbruchOben, false},
                                 Pruefung{kParMinInterface, true}, Pruefung{kParMaxInterface, false}}) {
            // A failed send ends the series, and its code also keeps the reference check below
            // from running.
            if (r != 0) break;
            const signed char angepasst = p.minimum ? cCheckMinValue(p.nr, 0, kanal, &v) : cCheckMaxValue(p.nr, 0, kanal, &v);
            if (angepasst != 1) continue;
            r = gesendet(cSendAutoSingleValue(p.nr, kanal, nullptr));
            markiere(p.nr);
        }
    }
    // Applies to the bipolar and the other modes alike, provided the sends so far succeeded.
    if (r == 0 && cGetSollwertNeuFlag() && cCheckDefValue(kParMinReferenz, 0, kanal, &v) == 1) {
        r = gesendet(cSendAutoSingleValue(kParMinReferenz, kanal, nullptr));
        markiere(kParMinReferenz);
    }
    return r;
}

// Step 6: side B gives up its solenoid.
signed char zweitenMagnetFreigeben()
{
    const int kanal = iGetFensterKanal();
    // Read before output B is cleared below, since the number comes from side B's present
    // assignment.
    int s = iGetMagnetNr(1);
    signed char r = 0;
    if (s != kNichtBenutzt) {
        // The solenoid is selected in the program and in the module before its enable is written
        // as 0.
        vSetMagnetIndex(s);
        r = gesendet(cSendAutoSingleValue(kParMagnetwahl, 0, &s));
        if (r == 0) r = sendeInt(kParFreigabeMagnet, s, 0);
        // Cancel needs this number because the enable is read back by solenoid, not by channel.
        z().magnetB = s;
        markiere(kParFreigabeMagnet);
    }
    if (r == 0) {
        // Also done when side B had no solenoid, so its output ends up as 255 either way.
        r = sendeInt(kParAusgangB, kanal, kNichtBenutzt);
        markiere(kParAusgangB);
    }
    return r;
}

// Step 7: a module with one solenoid output takes the mode of operation (and
// the controller mode) the valve type needs.
signed char einAusgangFolgen()
{
    // Cleared at once, so that the next edit doesn't repeat this step.
    z().einAusgang = false;
    const int kanal = iGetFensterKanal();
    // Read before the mode of operation changes; it chooses the message and decides whether the
    // controller mode is reset below.
    const bool regler = cGetRegFunktVonRegMode() != 0;
    info(regler ? sSprachText("Der Parameter 'Reglermodus' wird auf Defaultwert gesetzt!",
                              "The parameter 'Controller mode' will be set to default value!",
                              "Le paramètre 'Mode de regulateur' sera mis sur la valeur par défaut!")
                : sSprachText("Der Parameter 'Betriebsart' wird auf Defaultwert gesetzt!",
                              "The parameter 'Mode of operation' will be set to default value!",
                              "Le paramètre 'Genre de service' sera mis sur la valeur par défaut!"));
    // Valve type 1 gives mode 1, any other valve type mode 0.
    signed char r = sendeInt(kParBetriebsart, kanal, iGetIntParamValue(kParVentilTyp, kanal, 0) == 1 ? 1 : 0);
    markiere(kParBetriebsart);
    if (r == 0 && regler) {
        int standard = 0;
        cGetParamDefVal(&standard, kParReglermodus, 0);
        r = sendeInt(kParReglermodus, kanal, standard);
        markiere(kParReglermodus);
    }
    return r;
}

// Splits the solenoid types into two groups, 1 and 3 against the rest; only a change between the
// groups counts in magnetTypRegel.
bool mitStrommessung(int typ) { return typ == 1 || typ == 3; }

signed char stromVorgeben()
{
    // Noted before the call, so that Cancel also reads the parameters back if defaulting them
    // stops halfway.
    z().stromVorgegeben = true;
    return static_cast<signed char>(cSetStromParamDefault(1, 1, -1));
}

// Step 9: the solenoid type rule (1 for the solenoid type and the controller
// mode, 2 for the valve type).
signed char magnetTypRegel(int regel)
{
    const int typ = iGetIntParamValue(kParMagnetTyp, iGetFensterKanal(), 0);
    signed char r = 0;
    if (typ == z().typZuletzt) {
        if (regel == 2) r = stromVorgeben();
    } else {
        if (mitStrommessung(typ) != mitStrommessung(z().typZuletzt)) r = stromVorgeben();
        z().typZuletzt = typ;
    }
    z().typEnde = typ;
    return r;
}

// Handles one edited row in a fixed order: confirm, read, send, consequences, refresh. Each
// consequence runs only while the result is 0, and the refresh comes before a failure is reported,
// so the window shows what the store then holds.
bool bearbeite(ParamFenster& f, int i)
{
    sParArray& d = desk(f, i);
    const int nr = d.iParamNr;
    const int kanal = iGetFensterKanal();
    if (nr == kParVentilTyp) {
        const int antwort = iShowMeldung(
            kMeldungJaNein, kArtFrage, 1, "",
            sSprachText("Der Ventiltyp muss dem vorhandenen Ventil entsprechen.\nSonst können Fehlfunktionen "
                        "vorkommen.\nWollen Sie weiterfahren?",
                        "The valve typ must correspond to the existing valve.\nOtherwise, malfunctions can "
                        "occur.\nWould you like to continue?",
                        "La type de valve doit être la même que la valve existant.\nSi non, dysfonctionnements "
                        "peuvent se produire.\nVoulez-vous continuer?"),
            -1);
        if (antwort != kAntwortJa) {
            // The edit hasn't been read into the store yet, so writing the panel puts the old
            // valve type back into the control.
            vWritePanel(f.array, f.n, "p", 0, 0, 0);
            return true;
        }
        if (cGetAnzahlMagnete() == 1) z().einAusgang = true;
    }
    if (!bParamFensterWertLesen(*z().art, f, i)) return true;
    d.cGeaendert = 1;
    signed char r = gesendet(cSendSingleValue(nr, -1, d.iParamTyp, d.apvWert[0], d.iGruppeMC, d.iPosMC,
                                              static_cast<char>(d.iAnzeigeFaktorArt), d.dFaktor));
    // Set even when the send failed, as the store already holds the new value and Cancel has to
    // undo it.
    vSetSpeichernFlag(1);
    z().letzteBearbeitung = nr;
    if (r != 0) {
        vParamFensterAuffrischen();
        vKomAbbruch();
        return true;
    }
    const int wert = d.apvWert[0] ? iGetIntParamValue(nr, kanal, 0) : 0;
    if (nr == kParBetriebsart) r = betriebsartFolgen(wert);
    // Mode of operation 0 and valve type 1 both leave side B without a solenoid.
    if (r == 0 && ((nr == kParBetriebsart && wert == 0) || (nr == kParVentilTyp && wert == 1)))
        r = zweitenMagnetFreigeben();
    if (r == 0 && z().einAusgang) r = einAusgangFolgen();
    if (r == 0) {
        // These three change what the window may offer, so the selection is made anew before the
        // live values are shown.
        if (nr == kParBetriebsart || nr == kParMagnetTyp || nr == kParVentilTyp)
            vParamFensterNeuAuswaehlen(*z().art, f, 1);
        if (nr >= kParBetriebsart && nr <= kParVentilTyp) vParamFensterLiveWerte();
        // The valve type takes rule 2, the mode of operation and parameter 802 none, and the
        // remaining rows, such as the solenoid type, rule 1.
        const int regel = nr == kParVentilTyp ? 2 : (nr == kParBetriebsart || nr == kParMagnet2) ? 0 : 1;
        if (regel != 0) r = magnetTypRegel(regel);
    }
    // Runs whether or not the consequences succeeded, because the mode of operation itself has
    // already been sent.
    if (nr == kParBetriebsart) {
        const ParamFensterDienste& dienste = sParamFensterDienste();
        if (dienste.freieKanaeleInit) dienste.freieKanaeleInit(1);
        if (dienste.eepromSpeichern) dienste.eepromSpeichern(0);
    }
    vParamFensterAuffrischen();
    if (r != 0) vKomAbbruch();
    return true;
}

// OK: with the mode of operation 0 the fixed command values keep their minimum.
int vorSpeichern(ParamFenster&)
{
    const int kanal = iGetFensterKanal();
    if (iGetIntParamValue(kParBetriebsart, kanal, 0) != 0) return OK_WEITER;
    for (int nr = kParFestsollwert1; nr <= kParFestsollwert7; ++nr) {
        double v = 0.0;
        if (cCheckMinValue(nr, 0, kanal, &v) != 1) continue;
        if (gesendet(cSendAutoSingleValue(nr, kanal, nullptr)) != 0) {
            vKomAbbruch();
            return OK_OHNE_SPEICHERN;
        }
    }
    return OK_WEITER;
}

void lvdtOeffnen(ParamFenster& f)
{
    iSetPanelValue(-1, -1);
    vShowLVDTFunktion();
    // The nested window ends as a window does; this one is still open.
    vSetParamFensterFlag(1);
    if (bLVDTHatNeuGeladen()) {
        // The module reloaded its stored set: this window's edits are gone
        // there too, so they go here as well, without a second reload.
        const signed char r = rueckgaengig(f, true);
        vWritePanel(f.array, f.n, "p", 0, 0, 0);
        vParamFensterAuffrischen();
        if (r > 0) vKomAbbruch();
    }
}

ParamFensterArt ventilArt()
{
    ParamFensterArt a;
    a.key = 'E';
    a.kapazitaet = 5;
    a.hilfe = kHilfe;
    a.name = "Ventiltyp";
    a.statusSperre = true;
    a.regeln[kParMagnet2] = ParamRegel{kListeDigEin, kParMagnet2, false};
    // The width has to be set before the form is built; nachAufbau then gives the control of
    // parameter 802 a width of its own.
    a.vorAufbau = [](ParamFenster&) { iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, kBreite); };
    a.nachAufbau = [](ParamFenster& f) {
        const int m = f.iDeskriptor(kParMagnet2);
        if (m >= 0 && desk(f, m).iCtrl)
            uiSetGeometry(desk(f, m).iPanel, desk(f, m).iCtrl, -1, -1, -1, iRingBreite(desk(f, m), kBreiteMagnet2));
    };
    a.nachOeffnen = [](ParamFenster& f) {
        // Taken before the first edit, so the copy holds the values as they were at opening.
        kopieNehmen();
        // The LVDT button and the password release are offered on channel 0 only.
        z().lvdtMoeglich = cGetLVDTFlag() && iGetFensterKanal() == 0;
        if (z().lvdtMoeglich && sParamFensterDienste().passwortFreigabe)
            sParamFensterDienste().passwortFreigabe(f.panel[0].iPanel, &g_freigabe);
    };
    a.vorDurchlauf = [](ParamFenster& f) {
        const sPnlArray& p = f.panel[0];
        // The button is made once, on the first pass, as a duplicate of the OK button placed 100
        // to its left.
        if (z().ersterDurchlauf && z().lvdtMoeglich) {
            int top = 0, left = 0, h = 0, w = 0;
            uiGetGeometry(p.iPanel, p.iOkBtn, &top, &left, &h, &w);
            z().lvdtKnopf = uiDuplicateControl(p.iPanel, p.iOkBtn, p.iPanel, top, left - 100);
            if (z().lvdtKnopf > 0) uiSetCaption(p.iPanel, z().lvdtKnopf, "LVDT");
        }
        z().ersterDurchlauf = false;
        // Opens the protected rows as soon as the release changes while the window is shown, then
        // remembers the state so the panel isn't rewritten on every pass.
        if (g_freigabe != z().gesehen) {
            geschuetzteFreigeben(f);
            vWritePanel(f.array, f.n, "p", 0, 0, 0);
            z().gesehen = g_freigabe;
        }
    };
    // A new selection works on the descriptors again, so the release is applied once more after
    // it.
    a.nachAuswahl = [](ParamFenster& f) {
        if (g_freigabe != 1) return;
        geschuetzteFreigeben(f);
        vWritePanel(f.array, f.n, "p", 0, 0, 0);
    };
    a.bearbeiten = bearbeite;
    a.ereignis = [](ParamFenster& f, const UiEvent& ev) {
        // The id stays 0 when no button was made, and the first test keeps such an event from
        // matching.
        if (z().lvdtKnopf > 0 && ev.panel == f.panel[0].iPanel && ev.control == z().lvdtKnopf) lvdtOeffnen(f);
    };
    a.vorSpeichern = vorSpeichern;
    a.abbrechen = abbrechen;
    a.nachSchliessen = [] {
        if (sParamFensterDienste().eepromSpeichern) sParamFensterDienste().eepromSpeichern(1);
    };
    return a;
}

}  // namespace

int iGetVentiltypFreigabe() { return g_freigabe; }
void vSetVentiltypFreigabe(int v) { g_freigabe = v; }

void vShowVentiltypFunktion()
{
    // Static because the state record keeps a pointer to it while the window runs.
    static const ParamFensterArt art = ventilArt();
    z() = Zustand{};
    z().art = &art;
    const int typ = iGetIntParamValue(kParMagnetTyp, iGetKanalNr(), 0);
    // Has to follow the reset above, which would otherwise clear the type that later changes are
    // measured against.
    z().typAnfang = z().typZuletzt = z().typEnde = typ;
    iParamFensterZeigen(art);
    z() = Zustand{};
}
