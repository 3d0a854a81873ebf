#include "app/program_start.h"

#include "app/file_services_wiring.h"
#include "app/lower_floor_hooks.h"
#include "app/online_switch.h"
#include "app/program_hooks.h"
#include "app/settings_files.h"
#include "app/shell.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "catalogue/value_store.h"
#include "comm/qvlv2_error_window.h"
#include "core/device_state.h"
#include "core/version.h"
#include "files/parameter_load.h"
#include "files/parameter_save.h"
#include "mainwin/firmware_download.h"
#include "mainwin/port_selection.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/text1252.h"
#include "ui/ui.h"

void vProgrammVorbereiten() {
    vSetInterface(1);
    vSetDemoFlag(0);
    vSetDesiredUSBDevice(NO_DESIRED_USB_DEVICE);
    vSetDesiredRS232Port(NO_DESIRED_RS232_PORT);
    vSetSessionRS232Port("");
    vConnectLowerFloors();
    vQVLV2FehlerFensterAnmelden();
    vRegisterGeraeteAuswahl();
    vParamDateiDiensteAnmelden();
    vProgrammStrassenAnmelden();
    // The exit's and the new data set's save question write through the parameter files.
    // The mode decides where: the path counts for a save to a given path only,
    // never for the set's own file (which may lie in another folder than the
    // working one).
    rProgramHooks().werteSpeichern = [](int mode, const std::string& file) {
        const char* pfad = mode == SPEICHERN_PFAD ? file.c_str() : nullptr;
        return static_cast<int>(cWerteSpeichern(mode, pfad, kProgrammName, pcGetProgramVersion()));
    };
}

StartDienste sStartDienste() {
    StartDienste d;
    d.firmwareDownload = [](const std::string& hexFile) { return iInitFirmwareDownload(hexFile); };
    d.orvaInit = [](int mode, int batch) { vORVAInit(mode, batch, 0); };
    d.changeOnOffLine = [](int mode, int batch) { return iChangeOnOffLine(mode, static_cast<char>(batch)); };
    // A file the loader refused (another program's, a configuration this
    // program does not take) counts as not loaded, so it is never sent.
    d.werteLaden = [](const std::string& file) {
        cWerteLaden(file.c_str(), kProgrammName, pcGetProgramVersion(), 1);
        return bLetzteLadungErfolgreich() ? 1 : 0;
    };
    d.werteSpeichern = [](const std::string& file) {
        return static_cast<int>(cWerteSpeichern(SPEICHERN_PFAD, file.c_str(), kProgrammName, pcGetProgramVersion()));
    };
    d.speicherZielPruefen = [](const std::string& file) {
        if (iSpeicherZielGrund(file) == 0) return 1;
        vMeldeSpeicherFehler();
        return 0;
    };
    return d;
}

int iHauptfensterStarten() {
    // The main panel with one page per channel; dialogs take it as their parent.
    const int mainPanel = iHauptfensterOeffnen();
    if (mainPanel <= 0) return -1;
    // The main panel is built anew when the layout changes: everything that
    // names it asks for the current one. The window's title is the title
    // line; the module's name goes to the text its task-bar button shows.
    vSetTaskBarTextHandler([](const std::string& text) { uiSetPanelIconText(iGetMainPanelHandle(), sFrom1252(text)); });
    vBindeHauptfensterGeometrie(mainPanel);
    // The splash stays until the main window is there to take its place.
    uiDisplayPanel(mainPanel);
    vShowORVAInfo(2, "", "", "");
    // The status tick once now from code, without reading; then every half second.
    iGetKartenStatus_cb(UiEvent{mainPanel, 0, kStatusVonCode, 0, 0});
    vSetTimerFlag(1);
    uiResumeTimerCallbacks();
    vSetUpdateCheckFlag(1);
    return mainPanel;
}
