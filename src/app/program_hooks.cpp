#include "app/program_hooks.h"

#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "app/menus.h"
#include "app/settings_files.h"
#include "app/status_tick.h"
#include "app/toolbar.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "resources/main_panels.h"

ProgramHooks& rProgramHooks() {
    static ProgramHooks hooks;
    return hooks;
}

void vProgrammStrassenAnmelden() {
    auto& h = rProgramHooks();
    h.refreshMenu = [](int mode) { vRefreshMenu(static_cast<unsigned char>(mode)); };
    h.refreshStatusLine = vRefreshStatusLine;
    h.serviceFreigabe = [] { vSetServiceFreigabe(1); };
    h.saveKonfigFile = iSaveKonfigFile;
    h.deleteToolBar = iDeleteToolBar;
    h.discardMenuBar = vDeleteMenu;
    // The main panel, once it exists; at start the read runs before it is built.
    h.initMainPanel = [](int panel, int) { return panel > 0 ? iInitMainPanel(panel, 0) : 0; };
    h.refreshMainPanel = [](int mode) {
        if (iGetMainPanelHandle() > 0) vRefreshMainPanel(static_cast<char>(mode));
    };
    h.showOnLineDaten = [](int on, int init) {
        if (iGetMainPanelHandle() > 0) vShowOnLineDaten(on, init);
    };
    h.refreshOnLineDaten = vRefreshOnLineDaten;
    h.deleteOnLineDaten = vDeleteOnLineDaten;
    h.setFreieKanaeleInit = [](int on) { vSetFreieKanaeleInitFlag(static_cast<char>(on)); };
    h.checkPanelSize = [](int apply) { return static_cast<int>(cCheckPanelSize(static_cast<char>(apply))); };
    h.fensterAttribute = iORVAFensterAttribute;
    h.aufzeichnungsInit = vAufzeichnungsInit;
    h.initSignalAufzeichnung = iInitSignalAufzeichnung;
    // The main panel's timer, timer switch, hidden service button and its own
    // events (close, resize) come here; the pages' events are not ours.
    vSetMainPanelEventHandler([](const UiEvent& ev, int channel) {
        if (channel >= 0) return 1;
        if (ev.control == MAIN_TIMER && ev.kind == UI_EVENT_TIMER_TICK) return iGetKartenStatus_cb(ev), 1;
        if (ev.control == MAIN_TIMER_ENABLE) return TimerEnable(ev), 1;
        if (ev.control == MAIN_TASTE_HIDDEN_0) return HWEnable(ev), 1;
        if (ev.control == 0) PanelCallback(ev);
        return 1;
    });
}
