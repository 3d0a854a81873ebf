// The status tick and the main panel's timer, service and panel callbacks.
#include "app/status_tick.h"

#include <array>
#include <cstdint>

#include "app/program_exit.h"
#include "app/program_hooks.h"
#include "app/roads_common.h"
#include "app/startup_read.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/qvlv1_link.h"
#include "comm/status_words.h"
#include "core/device_state.h"
#include "core/version.h"
#include "parwin/form_builder.h"
#include "resources/main_panels.h"
#include "ui/message_box.h"

namespace {

constexpr int kStatusBefehl = 161;
constexpr int kBetriebsart = 401;   // 1: the demo module shows its enable
constexpr int kDemoFreigabe = 39;
constexpr int kDemoOhneFreigabe = 35;
constexpr int kStatusMaskeRemote = 0x60;   // bits 5-6 of status byte 1
constexpr int kStatusRemote = 0x40;
constexpr int kStatusMaskeAktiv = 0x06;    // bits 1-2
constexpr int kStatusAktiv = 0x06;
constexpr int kGeaendertBit = 0x8000;      // word bit 15: changed by another participant

// States of the update checker.
enum : int {
    UPDATE_NICHT_GESTARTET = 0,
    UPDATE_LAEUFT = 1,
    UPDATE_FEHLER = 2,
    UPDATE_AKTUELL = 3,
    UPDATE_NEUER = 4,
    UPDATE_VERALTET = 5,
};

struct Zustand {
    int timerPanel = 0;
    int timerControl = 0;
    bool panelImAufbau = false;
    bool timerRuht = false;   // the timer stopped while a read runs
    // What the menu showed after the last refresh by the tick.
    std::array<int, 6> menuStand{-1, -1, -1, -1, -1, -1};
};
Zustand& z() {
    static Zustand s;
    return s;
}

const ProgramHooks& hooks() { return rProgramHooks(); }

void refreshMenu(int mode) {
    if (hooks().refreshMenu) hooks().refreshMenu(mode);
}

// Status address of a channel: 1, 3, 5 ..., 31 further in the first generation.
int statusAdresse(int kanal) { return 2 * kanal + 1 + (cGetQVLV2Flag() == 1 ? 0 : 31); }

// Reads the current channel's status; on failure asks whether to repeat and,
// when the user gives up, goes off-line. False when off-line now.
bool leseStatus(int kanal, std::array<std::uint8_t, 2>& bytes) {
    while (iStatusHandling(1, kStatusBefehl, 2, bytes, statusAdresse(kanal), kanal, 0) != 0) {
        // Repeat only once the error routine has the module answering again.
        bool wieder = false;
        while (!wieder) {
            if (!bFrageWiederholen()) {
                vMeldeKeineKommunikation(true);
                vKomAbbruch();
                refreshMenu(1);
                bytes = {0, 0};
                return false;
            }
            wieder = iFehlerRoutine(0, 0) == 0;
        }
    }
    return true;
}

// Control bits the module no longer honours are taken back in the state.
void kontrollbitsPruefen(int kanal) {
    const int status1 = cGetStatusByte(1, kanal);
    if (cGetRemoteFlag(kanal) != 1) return;
    if ((status1 & kStatusMaskeRemote) != kStatusRemote) {
        vSetControlByte(1, kanal, cGetControlByte(1, kanal) & ~(STEUER_REMOTE | STEUER_FREIGABE));
        refreshMenu(1);
    }
    if (cGetFreigabeFlag(kanal) != 0 && (status1 & kStatusMaskeAktiv) != kStatusAktiv) {
        vSetControlByte(1, kanal, cGetControlByte(1, kanal) & ~STEUER_FREIGABE);
        refreshMenu(1);
    }
}

// What menus and status line show of a channel.
std::array<int, 6> menuStandVon(int kanal) {
    return {kanal, cGetKomFlag(), cGetStatusByte(1, kanal), cGetStatusByte(2, kanal), cGetControlByte(1, kanal),
            cGetParamInkonFlag()};
}

// The menu follows the tick only when what it shows has changed.
void menuNachfuehren(int kanal) {
    const std::array<int, 6> stand = menuStandVon(kanal);
    if (stand == z().menuStand) return;
    z().menuStand = stand;
    refreshMenu(0);
}

void aenderungPruefen(int kanal) {
    const int bit = iGetStatusWert(kGeaendertBit);
    // In both generations the change shows in bit 7 of status byte 2.
    const int byte2Bit = (bit > 0xFF ? bit >> 8 : bit) & 0xFF;
    if (cGetParamInkonFlag() == 0 && (cGetStatusByte(2, kanal) & byte2Bit) == byte2Bit) {
        if (iMakeParamEqual() == 0 && cGetParamFensterFlag() == 1) {
            vSetGeneralCloseFlag(1);
            return;
        }
        z().menuStand.fill(-1);
    }
    menuNachfuehren(kanal);
}

void updatePruefen() {
    if (cGetUpdateCheckFlag() <= 0) return;
    const auto& h = hooks();
    if (!h.getUpdateStatus) return;
    switch (h.getUpdateStatus()) {
        case UPDATE_NICHT_GESTARTET:
            if (h.setUpdateHandling) h.setUpdateHandling(0, pcGetProgramVersion());
            if (h.checkForUpdates) h.checkForUpdates();
            break;
        case UPDATE_FEHLER:
            vSetUpdateAvailableFlag(0);
            vSetUpdateCheckFlag(-1);
            break;
        case UPDATE_AKTUELL:
            vSetUpdateAvailableFlag(0);
            vSetUpdateCheckFlag(0);
            break;
        case UPDATE_NEUER:
        case UPDATE_VERALTET:
            vSetUpdateAvailableFlag(h.getUpdateStatus() == UPDATE_NEUER ? 1 : 2);
            vSetUpdateCheckFlag(0);
            if (h.refreshStatusLine) h.refreshStatusLine();
            break;
        default:
            break;
    }
}

// What follows the status read of a tick: the stored status bytes, the
// control bits and the change watch (on-line), and the connection-open word
// as the tick found it.
// A call from code keeps the stored bytes (bytes null).
void taktAbschluss(int kanal, const std::array<std::uint8_t, 2>* bytes, int offen) {
    if (bytes) {
        vSetStatusByte(1, kanal, (*bytes)[0]);
        vSetStatusByte(2, kanal, (*bytes)[1]);
    }
    if (cGetKomFlag() == 1) {
        kontrollbitsPruefen(kanal);
        aenderungPruefen(kanal);
    }
    // The abort closed the link: the word stays as the close left it.
    if (iGetQvlOpenFlag() == 0 && qvlGetConnection() != 0) vSetQvlOpenFlag(offen);
}

// A tick under way after its status read: the live-value windows are read in
// steps, one exchange each, that give the window back to the user between
// them. Nothing else talks on the line meanwhile: when something did (a
// command, a read, a send the user started), or a long command holds the
// link, or the timer callbacks rest, the tick gives up the rest of its
// reads, and the next tick starts afresh.
enum class Phase { LiveWerte, IndividuelleDaten, LPH, Ende };

struct Takt {
    bool laufend = false;
    bool nachholen = false;   // a timer tick came while this one ran
    Phase phase = Phase::LiveWerte;
    int schritt = 0;          // the next step of the live values
    int kanal = 0;
    std::array<std::uint8_t, 2> bytes{0, 0};
    long schreibStand = 0;    // the line's writes after the last step
    int verbindung = 0;
};
Takt& takt() {
    static Takt t;
    return t;
}

// Passes over the windows that have nothing to read now.
void phaseWeiter(Takt& t) {
    const auto& h = hooks();
    for (;;) {
        switch (t.phase) {
            case Phase::LiveWerte:
                if (cGetKomFlag() == 1 && h.refreshOnLineDatenSchritt) return;
                t.phase = Phase::IndividuelleDaten;
                break;
            case Phase::IndividuelleDaten:
                if (cGetIndividuelleDatenFlag() == 1 && h.initIndividuelleDaten) return;
                t.phase = Phase::LPH;
                break;
            case Phase::LPH:
                if (cGetLPHFlag() == 1 && h.initLPHDaten) return;
                t.phase = Phase::Ende;
                break;
            case Phase::Ende:
                return;
        }
    }
}

void taktSchritt();

void taktEnde() {
    Takt& t = takt();
    t.laufend = false;
    if (!t.nachholen) return;
    t.nachholen = false;
    // The timer fired while the tick ran: the next one follows at once.
    uiCallLater(0, [] {
        if (!uiTimerCallbacksSuspended() && !z().timerRuht) iGetKartenStatus_cb(UiEvent{0, 0, UI_EVENT_TIMER_TICK, 0, 0});
    });
}

void naechsterSchritt() {
    Takt& t = takt();
    t.schreibStand = lGetLeitungSchreibZaehler();
    t.verbindung = iGetConnectionNumber();
    uiCallLater(0, taktSchritt);
}

void taktSchritt() {
    Takt& t = takt();
    if (!t.laufend) return;
    const int offen = iGetQvlOpenFlag();
    const bool frei = offen != 0 && !uiTimerCallbacksSuspended() && !z().timerRuht && cGetKomFlag() == 1 &&
                      qvlGetConnection() != 0 &&
                      iGetConnectionNumber() == t.verbindung && lGetLeitungSchreibZaehler() == t.schreibStand &&
                      iGetKanalNr() == t.kanal;
    if (!frei) {
        t.nachholen = false;
        taktEnde();
        return;
    }
    vSetQvlOpenFlag(0);
    const auto& h = hooks();
    switch (t.phase) {
        case Phase::LiveWerte:
            if (!h.refreshOnLineDatenSchritt || h.refreshOnLineDatenSchritt(t.schritt++) == 0)
                t.phase = Phase::IndividuelleDaten;
            break;
        case Phase::IndividuelleDaten:
            if (h.initIndividuelleDaten) h.initIndividuelleDaten(5);
            t.phase = Phase::LPH;
            break;
        case Phase::LPH:
            if (h.initLPHDaten) h.initLPHDaten(5);
            t.phase = Phase::Ende;
            break;
        case Phase::Ende:
            break;
    }
    // A failed read ended the link: the tick ends with it.
    if (cGetKomFlag() != 1) t.phase = Phase::Ende;
    phaseWeiter(t);
    if (t.phase != Phase::Ende) {
        if (iGetQvlOpenFlag() == 0 && qvlGetConnection() != 0) vSetQvlOpenFlag(offen);
        naechsterSchritt();
        return;
    }
    taktAbschluss(t.kanal, &t.bytes, offen);
    taktEnde();
}

}  // namespace

int iGetKartenStatus_cb(const UiEvent& ev) {
    const int kanal = iGetKanalNr();
    if (cGetDemoFlag() == 1) {
        vSetStatusByte(1, kanal, iGetIntParamValue(kBetriebsart, kanal, 0) == 1 ? kDemoFreigabe : kDemoOhneFreigabe);
        vSetStatusByte(2, kanal, 0);
        updatePruefen();
        return 0;
    }
    // A timer tick while one is under way only advances the update check;
    // the next tick follows when this one ends.
    if (takt().laufend) {
        if (ev.kind == UI_EVENT_TIMER_TICK) takt().nachholen = true;
        updatePruefen();
        return 0;
    }
    const int offen = iGetQvlOpenFlag();
    if (offen != 0 || ev.kind == kStatusVonCode) {
        // Cleared while this tick runs: a tick during one of its message
        // boxes only advances the update check.
        vSetQvlOpenFlag(0);
        if (ev.kind == UI_EVENT_TIMER_TICK) {
            std::array<std::uint8_t, 2> bytes{0, 0};
            if (cGetTimerFlag() == 1 && cGetKomFlag() == 1) {
                if (leseStatus(kanal, bytes)) {
                    // The windows' reads follow in steps from the event loop.
                    Takt& t = takt();
                    t = Takt{};
                    t.laufend = true;
                    t.kanal = kanal;
                    t.bytes = bytes;
                    phaseWeiter(t);
                    if (t.phase != Phase::Ende) {
                        if (iGetQvlOpenFlag() == 0 && qvlGetConnection() != 0) vSetQvlOpenFlag(offen);
                        naechsterSchritt();
                        updatePruefen();
                        return 0;
                    }
                    t.laufend = false;
                } else {
                    // Off-line now: the windows that stay open are refreshed as they are.
                    const auto& h = hooks();
                    if (cGetIndividuelleDatenFlag() == 1 && h.initIndividuelleDaten) h.initIndividuelleDaten(5);
                    if (cGetLPHFlag() == 1 && h.initLPHDaten) h.initLPHDaten(5);
                }
            }
            taktAbschluss(kanal, &bytes, offen);
        } else {
            taktAbschluss(kanal, nullptr, offen);
        }
    }
    updatePruefen();
    return 0;
}

bool bStatusTickUnterwegs() { return takt().laufend; }

int TimerEnable(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_COMMIT) return 0;
    const int an = cGetTimerFlag() == 1 ? 0 : 1;
    if (an) uiResumeTimerCallbacks();
    else uiSuspendTimerCallbacks();
    vSetTimerFlag(an);
    if (hooks().refreshStatusLine) hooks().refreshStatusLine();
    return 0;
}

int HWEnable(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_COMMIT) return 0;
    if (hooks().serviceFreigabe) hooks().serviceFreigabe();
    refreshMenu(3);
    return 0;
}

int PanelCallback(const UiEvent& ev) {
    const auto& h = hooks();
    switch (ev.kind) {
        case UI_EVENT_CLOSE:
            if (iGetExitFlag() != 1) vORVABeenden();
            break;
        case UI_EVENT_RESIZE:
        case kStatusVonCode:
            if (z().panelImAufbau) break;
            if (h.checkPanelSize) h.checkPanelSize(0);
            if (h.setSizeStatuszeile) h.setSizeStatuszeile(0);
            if (h.fensterAttribute) h.fensterAttribute(0, 0, 0);
            break;
        case UI_EVENT_GOT_FOCUS:
            if (cGetIndividuelleDatenFlag() == 1 && h.showIndividuelleDatenAgain) h.showIndividuelleDatenAgain();
            break;
        default:
            break;
    }
    return 0;
}

void vSetStatusTimer(int panel, int control) {
    z().timerPanel = panel;
    z().timerControl = control;
}

void vSetStatusTimerEnabled(bool enabled) {
    z().timerRuht = !enabled;
    const bool eigen = z().timerPanel > 0;
    const int panel = eigen ? z().timerPanel : iGetMainPanelHandle();
    if (panel > 0) uiSetTimerEnabled(panel, eigen ? z().timerControl : static_cast<int>(MAIN_TIMER), enabled);
}

void vSetStatusMenuVeraltet() { z().menuStand.fill(-1); }
void vStatusMenuGezeigt() { z().menuStand = menuStandVon(iGetKanalNr()); }

void vSetMainPanelBuilding(bool building) { z().panelImAufbau = building; }
