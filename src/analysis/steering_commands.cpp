/*
 * Runs two service windows for a single steering wheel: one drives its solenoids directly, the
 * other its command value, step and speed. Both entry functions check the wheel number and
 * maintenance mode, load the panel, ask for the service password, take the wheel into remote mode
 * and then run the command window frame with their own handlers. The handlers reach the open
 * window through g_ventil or g_soll and share key, hold and save state with the rest of the
 * program. On leaving, the enable is withdrawn and the control bits are handed back, and a changed
 * parameter set is reloaded from the module.
 */
#include "analysis/steering_commands.h"

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "catalogue/window_selection.h"
#include "comm/error_routine.h"
#include "comm/status_words.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "mainwin/service_password.h"
#include "parwin/temp_store.h"
#include "resources/command_panels.h"
#include "ui/language.h"
#include "ui/message_box.h"

namespace {

constexpr int kVentilRegistry = 32;
constexpr int kSollRegistry = 33;
constexpr int kVentilHilfe = 5340;
constexpr int kSollHilfe = 5360;
constexpr int kRemoteVentil = 0x09;
constexpr int kRemoteSoll = 0x11;
// Time between withdrawing the enable and handing back the remaining control bits when the valve
// window closes.
constexpr int kRueckgabePauseMs = 500;
constexpr int kOkBreite = 160;
constexpr int kSchliessenBreite = 84;
constexpr int kGruen = 0x00C000;
constexpr int kGrau = 0xC0C0C0;

// The valve window's column: the controls of P_VENTBET in the record's order.
constexpr int kVentilSpalte[18] = {19, 20, 2, 3, 4, 9, 5, 10, 6, 11, 7, 12, 22, 21, 8, 13, 18, 14};

const SprachText TXT_NICHT_WARTUNG = {{"Das Geräte ist nicht im Maitenance Mode!",
                                       "The device is not in Maitenance mode!",
                                       "L'appareil n'est pas dans mode Maitenance!"}};
const SprachText TXT_VENTIL_TITEL = {{" Ventil Betätigung", " Valve operation", " Opération de valve"}};
const SprachText TXT_SOLL_TITEL = {
    {" Direkte Sollwertvorgabe", " Set command value directly", " Simulation valeur de consigne"}};
const SprachText TXT_GERADE = {{"Aktueller Winkel = Gerade", "Current angle = straight", "Angle actuel = tout droit"}};
const SprachText TXT_SCHLIESSEN = {{"__Schliessen", "__Close", "__Fermer"}};
const SprachText TXT_HILFE_EN = {{"__Hilfe", "__Help", "A__ide"}};
const SprachText TXT_ZURUECK_FRAGE = {
    {"Die geänderten Imin/Imax Einstellungen werden zurückgesetzt.\nWollen Sie weiterfahren?",
     "The changed Imin/Imax settings will be reset.\nWould you like to continue?",
     "The changed Imin/Imax settings will be reset.\nWould you like to continue?"}};
const SprachText TXT_SINGLE_AUS = {{"Start aktives Rad", "Start selected wheel", "Start roue sélectionnée"}};
const SprachText TXT_SINGLE_AN = {{"Stop aktives Rad", "Stop selected wheel", "Stop selected wheel"}};
const SprachText TXT_ALLE_AUS = {{"Start alle Räder", "Start all wheels", "Start toutes roues"}};
const SprachText TXT_ALLE_AN = {{"Stop alle Räder", "Stop all wheels", "Stop all wheels"}};

// 0 until a password has been accepted, then the result 1 or 2. The flags outlive their windows,
// and each window has its own, so the password for one does not open the other.
int g_passwortVentil = 0;
int g_passwortSoll = 0;

// Gate for both windows: shows a message and returns false when the caller's mode is not the
// maintenance mode.
bool wartungsModus(int mode) {
    if (mode == kQRNWartungsModus) return true;
    iShowMeldung(0, 3, 0, "", sSprachText(TXT_NICHT_WARTUNG), -1);
    return false;
}

// The service password once per window and program run.
bool passwortGeprueft(int& flag) {
    if (flag != 0) return true;
    const int r = iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, iGetSprache());
    // Only results 1 and 2 count as accepted. Any other result leaves the flag at 0, so the next
    // opening asks again.
    if (r == 1 || r == 2) flag = r;
    return flag != 0;
}

// A refused password: the loaded panel goes without having been shown.
void ohneAnzeigeVerwerfen(BefehlsFenster& f) {
    uiDiscardPanel(f.panel);
    psDelParArray(f.par);
    // The state is shared by the command windows, so a fresh one is assigned to drop whatever was
    // set for the discarded panel.
    rBefehlsZustand() = BefehlsZustand{};
}

// "Current angle = straight": the module takes the wheel's angle as straight
// and stores its set. The window stays open.
void geradeSpeichern(int rad) {
    int r = rad;
    // A positive result means the angle did not get through. Stopping here keeps the module from
    // storing its set without the new angle.
    if (cSendAutoSingleValue(kQRNGeradeParam, 0, &r) > 0) return;
    // Once the module has stored its set, earlier edits are saved too. Clearing the flag therefore
    // keeps the close step from asking about them or reloading.
    if (cBefehlSenden(kBefSpeichern, 0) <= 0) vSetSpeichernFlag(0);
    else vKomAbbruch();
}

// Gives a wheel back: enable off, wait until the module dropped it (at most
// ten status reads), optionally pause, then only bits 1, 2, 6 and 7 stay.
void radZurueckgeben(int rad, int pauseMs) {
    const int r = iSteuerByteSchreiben(rad, BEF_MASKE_OHNE_FREIGABE, 0, 1);
    // Waiting makes sense only if the write succeeded and communication is up. The final write
    // below happens in either case.
    if (r == 0 && cGetKomFlag() == 1) {
        for (int i = 0; i < kBefLeseVersuche; ++i) {
            std::array<std::uint8_t, 2> b{};
            // A failed status read ends the waiting at once instead of using up the remaining
            // attempts.
            if (iStatusHandling(1, kBefStatusLesen, 2, b, iBefStatusAdresse(rad), rad, 0) != 0) break;
            // The wait goes on while both bits of 0x06 are set: 0x07 & 0x06 gives 0x06 and reads
            // again, 0x03 & 0x06 gives 0x02 and ends it.
            if ((b[0] & 0x06) != 0x06) break;
        }
    }
    if (pauseMs > 0 && !uiGetCloseFlag()) uiDelay(pauseMs);
    // Comes last, so the remote bits are dropped only after the enable has been withdrawn and
    // given time to fall.
    iSteuerByteSchreiben(rad, BEF_MASKE_ZURUECK, 0, 1);
}

// After leaving with a changed set: the saved values back (restore), the
// module reloads its stored set, the main panel follows.
void neuLadenWennGeaendert(BefehlsFenster& f, bool wiederherstellen) {
    if (cGetSpeichernFlag() == 1) {
        // Restoring needs bound descriptors. It happens before the main panel is refreshed, so
        // that the panel is drawn from the old values and not the edited ones.
        if (wiederherstellen && f.parAnzahl > 0) vLoadTempParameter(f.par, f.parAnzahl, kBefTempSlot);
        const int r = cBefehlSenden(kBefNeuLaden, 0);
        vRefreshMainPanel(0);
        if (f.analyseDaten == 1) vShowOnLineDaten(1, 0);
        // A failed reload is reported only after the displays have been brought up to date.
        if (r > 0) vKomAbbruch();
    }
    // Cleared in either case, so the next window does not start with a pending change.
    vSetSpeichernFlag(0);
}

// ================================================================ valve window

struct VentilFenster {
    // State of the open valve window, on the stack of vInitQRNVentilDirekt. The record array has
    // the full channel size to suit the shared signatures, but only the entry of wheel rad is
    // filled, and kanal() returns that one.
    BefehlsFenster f;
    std::array<sVentilKanal, kBefKanaele> k{};
    int rad = 0;
    sVentilKanal& kanal() { return k[static_cast<std::size_t>(rad)]; }
};
// The pointer serves the callbacks here, the panel handle serves callers outside. Both are set
// before the first draw and taken back after the window has run.
VentilFenster* g_ventil = nullptr;
int g_ventilPanel = 0;

// A side without a solenoid gives -1 and sends nothing. Solenoid 3 is written under code 20001 + 3
// = 20004.
void senden(const sVentilKanal& k, int seite, long long wert) {
    const int m = iVentilMagnet(k, seite);
    if (m >= 0 && m <= 15) vWriteDirectCurrent(kDirektStromCode + m, static_cast<int>(wert));
}

// Reads the slide when sending, so a start, a key press and a slide movement all use the position
// now shown.
void schieberSenden(VentilFenster& w, int seite) {
    const auto& k = w.kanal();
    int p = 0;
    uiGetInt(w.f.panel, k.ctrl[seite == 0 ? VK_STROM1 : VK_STROM2], &p);
    senden(k, seite, llVentilWert(k, seite, p));
}

// Does nothing unless the wheel's key is marked as pressed, so the release event and the idle
// check can both call it. The current is set to 0 first, then display and shared state follow.
void loslassen(VentilFenster& w, int seite) {
    auto& z = rBefehlsZustand();
    const auto ru = static_cast<std::size_t>(w.rad);
    if (!z.tasteUnten[ru]) return;
    senden(w.kanal(), seite, 0);
    vBefTasteAnzeigen(w.f.panel, w.kanal().ctrl[seite == 0 ? VK_TASTE1 : VK_TASTE2], false);
    z.tasteUnten[ru] = 0;
    z.gedrueckteTaste = -1;
    z.tastenCtrl = 0;
}

// The wheel's hold-to-run keys: a press drives the side, the release (or the
// pointer leaving the key) stops it.
int iTasteQRNVentil_cb(const UiEvent& ev) {
    auto& z = rBefehlsZustand();
    // The event must belong to the panel in the shared state and to this open window; otherwise a
    // late event could drive the wheel's solenoid.
    if (!g_ventil || ev.panel != z.panel || ev.panel != g_ventil->f.panel) return 0;
    if (ev.kind != UI_EVENT_LEFT_CLICK && ev.kind != UI_EVENT_LEFT_RELEASE) return 0;
    VentilFenster& w = *g_ventil;
    auto& k = w.kanal();
    const int seite = ev.control == k.ctrl[VK_TASTE1] ? 0 : ev.control == k.ctrl[VK_TASTE2] ? 1 : -1;
    if (seite < 0) return 0;
    const auto ru = static_cast<std::size_t>(w.rad);
    if (ev.kind == UI_EVENT_LEFT_RELEASE) {
        loslassen(w, seite);
        return 0;
    }
    // The press helper receives the key's present state and two actions, one for the slide's
    // current and one for 0, and chooses between them.
    vBefTasteDruecken(ev, w.rad, seite, z.tasteUnten[ru], [&] { schieberSenden(w, seite); }, [&] { senden(k, seite, 0); });
    return 0;
}

// Latches a side from the toggle's new position: the slide's current on start, 0 on stop. The hold
// mark is set before the redraw, because the redraw dims this side's key from it.
void toggle(VentilFenster& w, int seite) {
    auto& k = w.kanal();
    auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(w.rad)];
    int an = 0;
    uiGetInt(w.f.panel, k.ctrl[seite == 0 ? VK_START1 : VK_START2], &an);
    (seite == 0 ? k.operationA : k.operationB) = an;
    if (an) schieberSenden(w, seite);
    else senden(k, seite, 0);
    g[static_cast<std::size_t>(seite)] = an ? 1 : 0;
    vWriteQRNVentilDirekt(w.f.panel, 2, uiGetLanguage(), w.k, w.rad);
}

// A moved slide sends at once only while its side is latched on; otherwise the position is used at
// the next start. The keys are not handled here but in iTasteQRNVentil_cb.
void ventilEreignis(VentilFenster& w, const UiEvent& ev) {
    const auto& k = w.kanal();
    if (ev.control == k.ctrl[VK_STROM1] && k.operationA) schieberSenden(w, 0);
    else if (ev.control == k.ctrl[VK_STROM2] && k.operationB) schieberSenden(w, 1);
    else if (ev.control == k.ctrl[VK_START1]) toggle(w, 0);
    else if (ev.control == k.ctrl[VK_START2]) toggle(w, 1);
}

// Clears flags and hold marks, then sends 0 to both solenoids. The driver count plays no part,
// since this window offers side B even with one driver and B may therefore carry a current.
void ventilAusgaengeNull(VentilFenster& w) {
    auto& k = w.kanal();
    k.operationA = k.operationB = 0;
    rBefehlsZustand().gehalten[static_cast<std::size_t>(w.rad)] = {0, 0};
    if (k.magnetA != kKeinMagnet) vWriteDirectCurrent(kDirektStromCode + k.magnetA, 0);
    if (!k.wege43 && k.magnetB != kKeinMagnet) vWriteDirectCurrent(kDirektStromCode + k.magnetB, 0);
}

// Close: after the question (a changed set), the wheel goes back and its
// solenoids to 0; a changed set is reloaded.
bool ventilVerlassen(VentilFenster& w, bool fragen) {
    // The answer 2 means go on; any other answer keeps the window open with nothing changed. With
    // fragen false the question is skipped and the window always closes.
    if (fragen && cGetSpeichernFlag() == 1 && iShowMeldung(2, 1, 0, "", sSprachText(TXT_ZURUECK_FRAGE), -1) != 2)
        return false;
    auto& k = w.kanal();
    k.regelart = BEF_DISABLED;
    k.operationA = k.operationB = 0;
    radZurueckgeben(w.rad, kRueckgabePauseMs);
    k.betriebsart = BEF_LOKAL;
    ventilAusgaengeNull(w);
    // No local restore here: this window binds no Imin/Imax descriptors, so the module's reload
    // alone brings back the stored set.
    neuLadenWennGeaendert(w.f, false);
    return true;
}

// Reads the wheel's solenoids and type with the wheel as the current channel, then puts the former
// channel back. Masking makes 255, the "none" mark, out of -1.
void ventilKanalLesen(sVentilKanal& k, int rad) {
    const int alt = iGetKanalNr();
    cSetKanalNr(rad);
    k.magnetA = static_cast<std::uint8_t>(iGetMagnetNr(0) & 0xFF);
    k.magnetB = static_cast<std::uint8_t>(iGetMagnetNr(1) & 0xFF);
    k.treiber = static_cast<std::uint8_t>(cGetAnzMagnetTreiber(rad) == 1 ? 1 : 2);
    k.typ = static_cast<std::uint8_t>(iGetIntParamValue(803, rad, 1) & 0xFF);
    // Fixed to false, so each side drives its own solenoid and side B never falls back to A's.
    k.wege43 = false;
    cSetKanalNr(alt);
}

void ventilSpalteAufbauen(VentilFenster& w) {
    auto& k = w.kanal();
    const int pnl = w.f.panel;
    uiSetText(pnl, k.ctrl[VK_TEXT], sKanalName(w.rad));
    const bool keinA = k.magnetA == kKeinMagnet, keinB = k.magnetB == kKeinMagnet;
    uiSetCaption(pnl, k.ctrl[VK_STROM1], sMagnetName(keinA ? -1 : k.magnetA, 0));
    uiSetCaption(pnl, k.ctrl[VK_STROM2], sMagnetName(keinB ? -1 : k.magnetB, 0));
    // Same slides and toggles as in the multi-column window, but the keys call this window's own
    // callback, which knows the wheel.
    vVentilBedienungAufbauen(pnl, k, iTasteQRNVentil_cb, P_VENTBET_WERT_1, P_VENTBET_WERT_2);
    // No mode rings and no Imin/Imax here; side B shows also with one driver.
    for (int s : {VK_OPERATION, VK_BETRIEB, VK_IMIN_1, VK_IMIN_2, VK_IMIN_1_EH, VK_IMIN_2_EH, VK_IMAX_1, VK_IMAX_2,
                  VK_IMAX_1_EH, VK_IMAX_2_EH})
        uiSetVisible(pnl, k.ctrl[static_cast<std::size_t>(s)], false);
    k.zeigeA = k.zeigeB = 1;
    // The drawing dims a side for good when it has no solenoid, whatever the modes are.
    k.fehltA = keinA ? 1 : 0;
    k.fehltB = keinB ? 1 : 0;
}

// Dims and colours both sides from modes, hold marks and operation flags. It changes only the
// panel, never the record, so it can run on each idle pass.
void ventilSpalteZeichnen(VentilFenster& w) {
    auto& k = w.kanal();
    const auto& g = rBefehlsZustand().gehalten[static_cast<std::size_t>(w.rad)];
    const int pnl = w.f.panel;
    const bool aktiv = k.betriebsart == BEF_REMOTE && k.regelart == BEF_AKTIV;
    for (int s = 0; s < 2; ++s) {
        const bool sperre = !aktiv || (s == 0 ? k.fehltA : k.fehltB) != 0;
        uiSetDimmed(pnl, k.ctrl[s == 0 ? VK_STROM1 : VK_STROM2], sperre);
        uiSetDimmed(pnl, k.ctrl[s == 0 ? VK_START1 : VK_START2], sperre);
        // A latched side has its key dimmed, since releasing the key would send 0 and stop it
        // while the toggle still shows running.
        uiSetDimmed(pnl, k.ctrl[s == 0 ? VK_TASTE1 : VK_TASTE2], sperre || g[static_cast<std::size_t>(s)] != 0);
        const bool an = (s == 0 ? k.operationA : k.operationB) != 0;
        uiSetBackColor(pnl, k.ctrl[s == 0 ? VK_STROM1 : VK_STROM2], an ? kGruen : kGrau);
    }
}

// ================================================================ set-point window

// Places in the window's control list (kQRNSollCtrl).
enum : int {
    // A value field has its unit text in the next place: QS_WERT_1 is 6 with its text at 7,
    // QS_WERT_4 is 14 with its text at 15. sollBinden relies on this.
    QS_TEXT = 1, QS_TEXT_1 = 5, QS_WERT_1 = 6, QS_WERT_2 = 10, QS_TEXT_2 = 13, QS_WERT_4 = 14, QS_UP = 16,
    QS_DOWN = 17, QS_ALL = 18, QS_SINGLE = 19,
};

// State of the open set-point window. The wheel's values are held in the descriptors; alle is 1
// while all wheels are started and decides whether an edit goes to one channel or to every active
// one.
struct SollFenster {
    BefehlsFenster f;
    std::array<sSollwertKanal, kBefKanaele> k{};
    int rad = 0;
    int alle = 0;
    // The descriptors of WERT_1 (1901), WERT_4 (1902) and WERT_2 (1904), -1 none.
    int dWert = -1, dSchritt = -1, dGeschw = -1;
};
SollFenster* g_soll = nullptr;
int g_sollPanel = 0;

int ctrl(int i) { return kQRNSollCtrl[static_cast<std::size_t>(i)]; }

// Sends a bound value: for the wheel, or with every wheel started into the
// same parameter of every active channel, each made current in turn.
void wertSenden(SollFenster& w, const sParArray& d) {
    if (w.alle) {
        // The value is taken from the descriptor, so callers must have stored the edit there
        // before sending.
        const double v = dBefWertGespeichert(d);
        const int n = cGetAnzAktKanaele();
        for (int c = 0; c < n && c < kBefKanaele; ++c) {
            cSetKanalNr(c);
            // The other channels have not seen this edit, so it is stored for each before sending.
            // Both number forms are passed: 12.7 goes as 12 and 12.7.
            cSetParamValue(d.iParamNr, c, nullptr, static_cast<int>(v), v);
            iBefErgebnis(w.f, cSendAutoSingleValue(d.iParamNr, c, nullptr));
        }
        // The loop leaves the last channel current, and the window expects the wheel.
        cSetKanalNr(w.rad);
    } else {
        iBefErgebnis(w.f, cSendAutoSingleValue(d.iParamNr, w.rad, nullptr));
    }
    vSetSpeichernFlag(1);
}

// Moves the command value by one step, with richtung 1 for up and -1 for down: 100 with a step of
// 5 becomes 105 or 95. It needs both descriptors and does nothing if either was not bound.
void schritt(SollFenster& w, int richtung) {
    if (w.dWert < 0 || w.dSchritt < 0) return;
    auto& d = w.f.par[static_cast<std::size_t>(w.dWert)];
    const double neu = dBefWertGespeichert(d) + richtung * dBefWertGespeichert(w.f.par[static_cast<std::size_t>(w.dSchritt)]);
    // The sum is first written into the field and then read back through the same limit check as
    // typed input, so a step cannot pass the range. Integer parameters lose any fraction here.
    if (iGetParamTypeClass(d.iParamTyp) == 2) uiSetDouble(w.f.panel, d.iCtrl, neu);
    else uiSetInt(w.f.panel, d.iCtrl, static_cast<int>(neu));
    int aus = 0;
    vBefWertSpeichern(d, dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot));
    wertSenden(w, d);
}

// Starts or stops the selected wheel alone. The key for all wheels is dimmed while this one is on,
// so the two ways of starting cannot overlap.
void einzelnSchalten(SollFenster& w) {
    int an = 0;
    uiGetInt(w.f.panel, ctrl(QS_SINGLE), &an);
    uiSetDimmed(w.f.panel, ctrl(QS_ALL), an != 0);
    // 0xFF keeps the other control bits and adds the enable; the stop branch masks the enable out
    // and adds nothing.
    if (an) iBefErgebnis(w.f, iSteuerByteSchreiben(w.rad, 0xFF, BEF_BIT_FREIGABE, 1));
    else iBefErgebnis(w.f, iSteuerByteSchreiben(w.rad, BEF_MASKE_OHNE_FREIGABE, 0, 1));
    w.f.regelart[static_cast<std::size_t>(w.rad)] = an ? BEF_AKTIV : BEF_DISABLED;
    // From here on edits go to the selected wheel only.
    w.alle = 0;
}

// Starts or stops every active channel, up to kBefKanaele. On start each channel also receives all
// bound values as shown on the panel, so the wheels run with the same command value, step and
// speed.
void alleSchalten(SollFenster& w) {
    int an = 0;
    uiGetInt(w.f.panel, ctrl(QS_ALL), &an);
    uiSetDimmed(w.f.panel, ctrl(QS_SINGLE), an != 0);
    const int n = cGetAnzAktKanaele();
    for (int c = 0; c < n && c < kBefKanaele; ++c) {
        cSetKanalNr(c);
        w.f.regelart[static_cast<std::size_t>(c)] = an ? BEF_AKTIV : BEF_DISABLED;
        // Stopping only withdraws the enable; the parameter values sent earlier stay as they are.
        if (!an) {
            iBefErgebnis(w.f, iSteuerByteSchreiben(c, BEF_MASKE_OHNE_FREIGABE, 0, 1));
            continue;
        }
        iBefErgebnis(w.f, iSteuerByteSchreiben(c, 0xFF, BEF_BIT_FREIGABE, 1));
        for (int i = 0; i < w.f.parAnzahl; ++i) {
            const auto& d = w.f.par[static_cast<std::size_t>(i)];
            double v = 0.0;
            // Read from the panel and not from the store, since the store of another channel may
            // hold different values.
            uiGetDouble(w.f.panel, d.iCtrl, &v);
            cSetParamValue(d.iParamNr, c, nullptr, static_cast<int>(v), v);
            iBefErgebnis(w.f, cSendAutoSingleValue(d.iParamNr, c, nullptr));
        }
    }
    cSetKanalNr(w.rad);
    // Only starting writes parameters, so only then does the set count as changed.
    if (an) vSetSpeichernFlag(1);
    w.alle = an ? 1 : 0;
}

// The keys are matched first, then the bound fields. An edited field is read within its limits,
// stored and sent; an event from any other control is ignored.
void sollEreignis(SollFenster& w, const UiEvent& ev) {
    if (ev.control == ctrl(QS_SINGLE)) return einzelnSchalten(w);
    if (ev.control == ctrl(QS_ALL)) return alleSchalten(w);
    if (ev.control == ctrl(QS_UP)) return schritt(w, 1);
    if (ev.control == ctrl(QS_DOWN)) return schritt(w, -1);
    for (int i = 0; i < w.f.parAnzahl; ++i) {
        auto& d = w.f.par[static_cast<std::size_t>(i)];
        if (d.iCtrl != ev.control) continue;
        int aus = 0;
        vBefWertSpeichern(d, dDoubleEinlesen(w.f.panel, d.iCtrl, &aus, d.dMinVal, d.dMaxVal, 1, d.dSchritt, kBefTempSlot));
        wertSenden(w, d);
        return;
    }
}

// Binds the wheel's command value, step and speed of window key "a".
void sollBinden(SollFenster& w) {
    const int alt = iGetKanalNr();
    cSetKanalNr(w.rad);
    const int ende = iInitPanelCtrlAttribute("a", vGetOKByte(), "p", w.f.par, 0, w.rad);
    std::vector<int> nr, typ;
    cSelectPanelCtrlAttribute("a", w.f.par, 0, ende, nr, typ, w.rad);
    int n = 0;
    for (int i = 0; i < ende; ++i) {
        const int param = w.f.par[static_cast<std::size_t>(i)].iParamNr;
        const int feld = param == kSollwertParam ? QS_WERT_1
                         : param == kSchrittParam ? QS_WERT_4
                         : param == kGeschwParam  ? QS_WERT_2
                                                  : -1;
        // Parameters of window key "a" that have no field here, such as the ramp 1903, are
        // skipped.
        if (feld < 0) continue;
        // Closes the gap left by skipped entries. With 1901, 1903, 1904 the third entry moves to
        // place 1 and parAnzahl becomes 2. Since n never exceeds i, no entry is overwritten before
        // it has been read.
        if (i != n) cCopyParArrayElement(w.f.par, i, n);
        auto& d = w.f.par[static_cast<std::size_t>(n)];
        d.iPanel = w.f.panel;
        d.iCtrl = ctrl(feld);
        d.iTextCtrl = ctrl(feld + 1);
        vBefDeskriptorZeigen(d, w.f.panel, d.iCtrl, d.iTextCtrl);
        uiSetCaption(w.f.panel, d.iCtrl, d.acName);
        (feld == QS_WERT_1 ? w.dWert : feld == QS_WERT_4 ? w.dSchritt : w.dGeschw) = n;
        ++n;
    }
    w.f.parAnzahl = n;
    cSetKanalNr(alt);
}

// Close: every active channel goes back; a changed set is restored and reloaded.
bool sollVerlassen(SollFenster& w) {
    const int n = cGetAnzAktKanaele();
    // All active channels are handed back, not only the wheel, because opening the window took all
    // of them into remote mode.
    for (int c = 0; c < n && c < kBefKanaele; ++c) {
        cSetKanalNr(c);
        w.f.regelart[static_cast<std::size_t>(c)] = BEF_DISABLED;
        radZurueckgeben(c, 0);
        w.f.betriebsart[static_cast<std::size_t>(c)] = BEF_LOKAL;
    }
    cSetKanalNr(w.rad);
    // With true, the values saved in the temporary slot are restored first and then the module
    // reloads its set.
    neuLadenWennGeaendert(w.f, true);
    return true;
}

}  // namespace

// ================================================================ valve window

void vWriteQRNVentilDirekt(int panel, int mode, int language, std::array<sVentilKanal, kBefKanaele>& records,
                           int wheel) {
    (void)language;
    (void)records;
    // Returns unless both panel and wheel belong to the open window. Mode 0 builds, mode 2 also
    // rewrites the toggles, and mode 1 only refreshes the look.
    if (!g_ventil || g_ventil->f.panel != panel || g_ventil->rad != wheel) return;
    VentilFenster& w = *g_ventil;
    if (mode == 0) {
        uiSetPanelTitle(panel, sSprachText(TXT_VENTIL_TITEL));
        uiSetCaption(panel, w.f.ok, sSprachText(TXT_GERADE));
        // The long caption of OK takes room from Close.
        uiSetGeometry(panel, w.f.ok, -1, 6, -1, kOkBreite);
        // Close starts right of OK with a gap of 6: 6 + 160 + 6 = 172. With its width of 84 it
        // ends at 256.
        uiSetGeometry(panel, w.f.abbr, -1, 6 + kOkBreite + 6, -1, kSchliessenBreite);
        uiSetCaption(panel, w.f.abbr, sSprachText(TXT_SCHLIESSEN));
        uiSetCaption(panel, w.f.hilfe, sSprachText(TXT_HILFE_EN));
        ventilSpalteAufbauen(w);
    }
    if (mode == 0 || mode == 2) {
        uiSetInt(panel, w.kanal().ctrl[VK_START1], w.kanal().operationA);
        uiSetInt(panel, w.kanal().ctrl[VK_START2], w.kanal().operationB);
    }
    ventilSpalteZeichnen(w);
}

void vInitQRNVentilDirekt(int panel, int wheel, int mode) {
    (void)panel;
    // The range check comes first, as the wheel number indexes the record and hold arrays.
    if (wheel < 0 || wheel >= kBefKanaele || !wartungsModus(mode)) return;
    VentilFenster w;
    w.rad = wheel;
    BefehlsFenster& f = w.f;
    f.key = "b";
    f.registryId = kVentilRegistry;
    f.helpTopic = kVentilHilfe;
    f.remoteBits = kRemoteVentil;
    f.ok = P_QRN_VENT_OK_TASTE;
    f.abbr = P_QRN_VENT_CLOSE_TASTE;
    f.hilfe = P_QRN_VENT_HELP_TASTE;
    f.statusAbfragen = false;
    f.timerAnhalten = false;
    if (!bBefehlsFensterVorbereiten(f, 0, 0)) return;
    if (!bBefPanelLaden(f, P_QRN_VENT)) return;
    // The password is asked once the panel is loaded but before it is shown, so a refusal has to
    // discard the panel again.
    if (!passwortGeprueft(g_passwortVentil)) return ohneAnzeigeVerwerfen(f);
    auto& k = w.kanal();
    for (std::size_t i = 0; i < k.ctrl.size(); ++i) k.ctrl[i] = kVentilSpalte[i];
    ventilKanalLesen(k, wheel);
    // The wheel is under the program's control from the start.
    k.betriebsart = BEF_REMOTE;
    // Remote mode first, keeping only the bits of the mask, and then the enable on top of it in a
    // second write.
    iSteuerByteSchreiben(wheel, BEF_MASKE_ZURUECK, kRemoteVentil, 0);
    k.regelart = BEF_AKTIV;
    iSteuerByteSchreiben(wheel, 0xFF, BEF_BIT_FREIGABE, 1);
    k.operationA = k.operationB = 0;
    VentilFenster* vorher = g_ventil;
    // Must be set before the first draw, which returns at once without an open window.
    g_ventil = &w;
    g_ventilPanel = f.panel;
    vWriteQRNVentilDirekt(f.panel, 0, uiGetLanguage(), w.k, wheel);
    f.spaltenEreignis = [&w](const UiEvent& ev) { ventilEreignis(w, ev); };
    f.okAktion = [&w] { geradeSpeichern(w.rad); };
    f.verlassenAktion = [&w](bool fragen) { return ventilVerlassen(w, fragen); };
    // Each pass without an event: the modes from the wheel's status as the
    // program's status tick keeps it, and the held key.
    f.tastenPruefung = [&w] {
        auto& kk = w.kanal();
        // The record follows the module: when its status no longer shows remote and active, the
        // draw below dims the controls on the next pass.
        const int s1 = cGetStatusByte(1, w.rad);
        kk.betriebsart = iBetriebsartAusStatus(s1);
        kk.regelart = iRegelartAusStatus(s1);
        vWriteQRNVentilDirekt(w.f.panel, 1, uiGetLanguage(), w.k, w.rad);
        // The pressed key's number is also the side, so it can go straight to loslassen, which
        // ignores it if nothing is held.
        vBefTasteLoslassenPruefen([&w] { loslassen(w, rBefehlsZustand().gedrueckteTaste); });
    };
    vBefehlsFensterAusfuehren(f);
    g_ventil = vorher;
    g_ventilPanel = 0;
}

// ================================================================ set-point window

void vWriteQRNORVASollwert(int panel, int mode, int language, std::array<sSollwertKanal, kBefKanaele>& records,
                           int wheel) {
    (void)language;
    (void)records;
    // This window has only a build step; calls with other modes, another panel or another wheel do
    // nothing.
    if (mode != 0 || !g_soll || g_soll->f.panel != panel || g_soll->rad != wheel) return;
    SollFenster& w = *g_soll;
    auto& k = w.k[static_cast<std::size_t>(wheel)];
    // Copies the first 18 handles of the list. The two start keys at places 18 and 19 lie beyond
    // the record and are reached through ctrl().
    for (std::size_t i = 0; i < k.ctrl.size(); ++i) k.ctrl[i] = kQRNSollCtrl[i];
    uiSetPanelTitle(panel, sSprachText(TXT_SOLL_TITEL));
    uiSetText(panel, ctrl(QS_TEXT), sKanalName(wheel));
    uiSetText(panel, ctrl(QS_TEXT_1), sSprachText("Vorgabe", "Simulation", "Simulation"));
    uiSetText(panel, ctrl(QS_TEXT_2), sSprachText("Schrittweite", "Step", "Etape de taille"));
    uiSetCaption(panel, ctrl(QS_UP), sSprachText("Schritt Auf", "Step up", "Etape haut"));
    uiSetCaption(panel, ctrl(QS_DOWN), sSprachText("Schritt Ab", "Step down", "Etape bas"));
    // The text for the pressed state comes first: a running wheel shows "Stop", a stopped one
    // "Start".
    uiSetOnOffText(panel, ctrl(QS_SINGLE), sSprachText(TXT_SINGLE_AN), sSprachText(TXT_SINGLE_AUS));
    uiSetOnOffText(panel, ctrl(QS_ALL), sSprachText(TXT_ALLE_AN), sSprachText(TXT_ALLE_AUS));
    uiSetCaption(panel, w.f.ok, sSprachText(TXT_GERADE));
    uiSetCaption(panel, w.f.abbr, sSprachText(TXT_SCHLIESSEN));
    uiSetCaption(panel, w.f.hilfe, sSprachText(TXT_HILFE_EN));
}

void vInitQRNORVASollwert(int panel, int wheel, int mode) {
    (void)panel;
    if (wheel < 0 || wheel >= kBefKanaele || !wartungsModus(mode)) return;
    SollFenster w;
    w.rad = wheel;
    BefehlsFenster& f = w.f;
    f.key = "a";
    f.registryId = kSollRegistry;
    f.helpTopic = kSollHilfe;
    f.remoteBits = kRemoteSoll;
    f.ok = P_QRN_SOLL_OK_TASTE;
    f.abbr = P_QRN_SOLL_CLOSE_TASTE;
    f.hilfe = P_QRN_SOLL_HELP_TASTE;
    f.statusAbfragen = false;
    f.timerAnhalten = false;
    f.immerModeless = true;
    if (!bBefehlsFensterVorbereiten(f, 0, 32)) return;
    if (!bBefPanelLaden(f, P_QRN_SOLL)) return;
    if (!passwortGeprueft(g_passwortSoll)) return ohneAnzeigeVerwerfen(f);
    // Every active channel in "Remote ORVA"; the enable comes with the start keys.
    const int n = cGetAnzAktKanaele();
    for (int c = 0; c < n && c < kBefKanaele; ++c) {
        cSetKanalNr(c);
        f.betriebsart[static_cast<std::size_t>(c)] = BEF_REMOTE;
        iSteuerByteSchreiben(c, BEF_MASKE_ZURUECK, kRemoteSoll, 0);
    }
    // The loop has changed the current channel, so the wheel is made current again before binding
    // and drawing.
    cSetKanalNr(wheel);
    SollFenster* vorher = g_soll;
    g_soll = &w;
    g_sollPanel = f.panel;
    vWriteQRNORVASollwert(f.panel, 0, uiGetLanguage(), w.k, wheel);
    // Needs the loaded panel, since it writes values, units and captions into the fields, and has
    // to come before the first event, because steps and edits look up the descriptors set here.
    sollBinden(w);
    f.spaltenEreignis = [&w](const UiEvent& ev) { sollEreignis(w, ev); };
    f.okAktion = [&w] { geradeSpeichern(w.rad); };
    // The question flag is ignored: this window closes without asking and restores a changed set
    // by itself.
    f.verlassenAktion = [&w](bool) { return sollVerlassen(w); };
    vBefehlsFensterAusfuehren(f);
    // w is about to go out of scope, so the callbacks must no longer find it.
    g_soll = vorher;
    g_sollPanel = 0;
}

// Both getters return 0 while their window is not running.
int iGetQRNVentilPanel() { return g_ventilPanel; }
int iGetQRNSollPanel() { return g_sollPanel; }

// Makes both windows ask for the service password again at their next opening; a window already
// open is not affected.
void vQRNPasswoerterVergessen() {
    g_passwortVentil = 0;
    g_passwortSoll = 0;
}
