#include "app/program_hooks.h"
#include "app/shell.h"

#include "analysis/analysis_services.h"
#include "analysis/individual_values.h"
#include "analysis/lph_data.h"
#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "analysis/steering_commands.h"
#include "app/menus.h"
#include "app/block_windows.h"
#include "app/menu_commands.h"
#include "app/panel_callbacks.h"
#include "app/program_exit.h"
#include "app/settings_files.h"
#include "app/status_tick.h"
#include "app/toolbar.h"
#include "mainwin/allocation_list.h"
#include "mainwin/function_selection.h"
#include "catalogue/bus_config.h"
#include "catalogue/profile_store.h"
#include "mainwin/io_check_lists.h"
#include "ui/status_bar.h"
#include "comm/bus_parameter_transfers.h"
#include "comm/error_routine.h"
#include "core/individual_list.h"
#include "comm/info_block.h"
#include "comm/profile_transfers.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "mainwin/service_password.h"
#include "mainwin/steering_panel.h"
#include "mainwin/update_check.h"
#include "parwin/form_builder.h"
#include "resources/main_panels.h"

ProgramHooks& rProgramHooks() {
    static ProgramHooks hooks;
    return hooks;
}

void vProgrammStrassenAnmelden() {
    auto& h = rProgramHooks();
    h.refreshMenu = vShellRefresh;
    h.refreshStatusLine = vRefreshStatusLine;
    h.getUpdateStatus = iGetUpdateStatus;
    h.setUpdateHandling = vSetUpdateHandling;
    h.checkForUpdates = vCheckForUpdates;
    h.threadStop = vSetThreadStop;
    h.threadComplete = vThreadComplete;
    h.serviceFreigabe = [] { vSetServiceFreigabe(1); };
    h.saveKonfigFile = iSaveKonfigFile;
    h.deleteToolBar = iDeleteToolBar;
    h.discardMenuBar = vDeleteMenu;
    // The main panel, once it exists; at start the read runs before it is built.
    // forced asks for the disabled-channel reset (a new set, another card type).
    h.initMainPanel = [](int panel, int forced) {
        return panel > 0 ? iInitMainPanel(panel, static_cast<char>(forced != 0 ? 1 : 0)) : 0;
    };
    h.refreshMainPanel = [](int mode) {
        if (iGetMainPanelHandle() > 0) vRefreshMainPanel(static_cast<char>(mode));
    };
    h.showOnLineDaten = [](int on, int init) {
        if (iGetMainPanelHandle() > 0) vShowOnLineDaten(on, init);
    };
    h.refreshOnLineDaten = vRefreshOnLineDaten;
    h.refreshOnLineDatenSchritt = iRefreshOnLineDatenSchritt;
    h.deleteOnLineDaten = vDeleteOnLineDaten;
    h.setFreieKanaeleInit = [](int on) { vSetFreieKanaeleInitFlag(static_cast<char>(on)); };
    h.checkPanelSize = [](int apply) { return static_cast<int>(cCheckPanelSize(static_cast<char>(apply))); };
    h.fensterAttribute = iORVAFensterAttribute;
    // A new data set asks for the module's functions and the maker's presets.
    h.funktionWahl = iFunktionWahl;
    h.showKVREinAus = iShowKVREinAus;
    // Profiles, the fieldbus sets and the info block the roads move.
    h.initProfile = vInitProfile;
    h.freeProfile = vFreeProfile;
    h.profilLoeschen = [] { iSequenzLoeschen(); };
    h.sequenzLoeschen = [] { iSequenzLoeschen(); };
    h.profileUebertragen = iProfileUebertragen;
    h.canBusParameter = [](int mode) { return static_cast<int>(cCanBusParameterUebertragen(mode)); };
    h.profibusParameter = [](int mode) { return static_cast<int>(cProfibusParameterUebertragen(mode)); };
    h.j1939Parameter = [](int mode) { return static_cast<int>(cJ1939ParameterUebertragen(mode)); };
    h.hartParameter = [](int mode) { return static_cast<int>(cHARTParameterUebertragen(mode)); };
    h.sendInfoToMC = [](int mode) { return static_cast<int>(cSendInfoToMC(static_cast<char>(mode))); };
    h.aufzeichnungsInit = vAufzeichnungsInit;
    h.initSignalAufzeichnung = iInitSignalAufzeichnung;
    h.initLPHDaten = vInitLPHDaten;
    // The input/output check lists after a start-up read or a new data set,
    // the status line fitted to a resized window, the fieldbus lists freed at the exit.
    h.initCheckListe = iInitCheckListe;
    h.setSizeStatuszeile = vSetSizeStatuszeile;
    h.deleteBusConfigValues = DeleteBusConfigValues;
    sAnalyseDienste().menuAuffrischen = vShellRefresh;
    sAnalyseDienste().kartenStatus = iGetKartenStatus_cb;
    sAnalyseDienste().indivSpeichern = [](const std::string& pfad) { vSaveIndivDatenFile(pfad); };
    sAnalyseDienste().indivLaden = [](const std::string& pfad) { vLoadIndivDatenFile(pfad); };
    h.initIndividuelleDaten = vInitIndividuelleDaten;
    h.checkIndividuelleDaten = vCheckIndividuelleDaten;
    h.addItemToIndividuelleDaten = vAddItemToIndividuelleDaten;
    h.showIndividuelleDatenAgain = [] {
        if (iGetPandelHandleFromIndivDaten() > 0) uiDisplayPanel(iGetPandelHandleFromIndivDaten());
    };
    vSetIndivDatenPruefung(vCheckIndividuelleDaten);
    // Ending the communication derives the entries again.
    static const int abbruchIndiv = iAddKomAbbruchHandler([] { vInitIndividuelleDaten(2); });
    (void)abbruchIndiv;
    // Ending the communication closes the LPH window.
    static const int abbruchLPH = iAddKomAbbruchHandler([] { vInitLPHDaten(3); });
    (void)abbruchLPH;
    // Ending the communication shows on the status line at once: the status
    // tick rests while a window such as the recorder runs its own loop.
    static const int abbruchStatus = iAddKomAbbruchHandler([] { vRefreshStatusLine(); });
    (void)abbruchStatus;
    // The main panel's timer, timer switch, hidden service button and its own
    // events (close, resize) come here, and the blocks and names of the pages.
    vSetMainPanelEventHandler([](const UiEvent& ev, int channel) {
        if (channel >= 0) return iKanalSeite_cb(ev, channel), 1;
        if (ev.control == MAIN_TIMER && ev.kind == UI_EVENT_TIMER_TICK) return iGetKartenStatus_cb(ev), 1;
        if (ev.control == MAIN_TIMER_ENABLE) return TimerEnable(ev), 1;
        if (ev.control == MAIN_TASTE_HIDDEN_0) return HWEnable(ev), 1;
        if (ev.control == 0 && ev.kind == UI_EVENT_KEY && ev.data1 == kServiceTaste && ev.data2 == kServiceModifier)
            return HWEnable(UiEvent{ev.panel, MAIN_TASTE_HIDDEN_0, UI_EVENT_COMMIT}), 1;
        if (ev.control == MAIN_TAB_KANAL) return iChangeKanalNr_cb(ev);
        if (ev.control == 0) PanelCallback(ev);
        return 1;
    });
    vSetTabChangeHandler([](int oldPage, int newPage) {
        return iChangeKanalNr_cb(UiEvent{iGetTabHandle(), MAIN_TAB_KANAL, UI_EVENT_TAB_CHANGED, oldPage, newPage});
    });
    vSetDataValueHandler(iSetDataValue_cb);
    // The steering controller's main window: a wheel selects its channel, the
    // buttons open the setting windows, Close ends the program.
    QRNPanelDienste qrn;
    qrn.kanalWaehlen = [](int wheel) {
        if (iGetMainPanelHandle() > 0 && uiPanelExists(iGetTabHandle()))
            iChangeKanalNr_cb(UiEvent{iGetTabHandle(), MAIN_TAB_KANAL, UI_EVENT_VON_CODE, 0, wheel});
    };
    qrn.blockFenster = [](int control) {
        if (BlockFenster f = pGetQRNBlockFenster(control)) vFensterMuster(f);
    };
    qrn.beenden = vORVABeenden;
    qrn.ventilDirekt = vInitQRNVentilDirekt;
    qrn.sollwertDirekt = vInitQRNORVASollwert;
    vSetQRNPanelDienste(std::move(qrn));
    // After a new data set the first channel is the current one again.
    h.kanalWechsel = [] {
        if (iGetMainPanelHandle() > 0 && uiPanelExists(iGetTabHandle()))
            iChangeKanalNr_cb(UiEvent{iGetTabHandle(), MAIN_TAB_KANAL, UI_EVENT_VON_CODE, 1, 0});
    };
}
