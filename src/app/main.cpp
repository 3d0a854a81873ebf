// ORVA entry point: prepares the run, reads the command line and the user's
// settings, takes the download, off-line or on-line road and, unless the run
// is a batch run ("noshow"), shows the main window until the user ends it.
#include "app/file_services_wiring.h"
#include "app/online_switch.h"
#include "app/program_exit.h"
#include "app/program_hooks.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "app/command_line.h"
#include "app/lower_floor_hooks.h"
#include "app/settings_files.h"
#include "app/shell.h"
#include "app/start_roads.h"
#include "catalogue/value_store.h"
#include "comm/qvlv2_error_window.h"
#include "files/parameter_load.h"
#include "files/parameter_save.h"
#include "mainwin/firmware_download.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "mainwin/port_selection.h"
#include "core/device_state.h"
#include "core/version.h"
#include "ui/help.h"
#include "ui/text1252.h"
#include "ui/ui.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr const char* kSplashFirmware = "1.0";

// What the roads call, as far as it is built.
StartDienste startDienste() {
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
    return d;
}

// The interactive road: the main window until the user closes it.
int iInteraktiv() {
    // The main panel with one page per channel; dialogs take it as their parent.
    const int mainPanel = iHauptfensterOeffnen();
    if (mainPanel <= 0) return -1;
    // The main panel is built anew when the layout changes: everything that
    // names it asks for the current one.
    vSetTaskBarTextHandler([](const std::string& text) { uiSetPanelTitle(iGetMainPanelHandle(), sFrom1252(text)); });
    vBindeHauptfensterGeometrie(mainPanel);
    // The splash stays until the main window is there to take its place.
    uiDisplayPanel(mainPanel);
    vShowORVAInfo(2, "", "", "");
    // The status tick once now from code, without reading; then every half second.
    iGetKartenStatus_cb(UiEvent{mainPanel, 0, kStatusVonCode, 0, 0});
    vSetTimerFlag(1);
    uiResumeTimerCallbacks();
    vSetUpdateCheckFlag(1);

    // Runs until the user confirms the exit (which sets the close flag).
    UiEvent ev;
    while (uiWaitEvent(&ev)) {
        if (ev.panel == iGetMainPanelHandle() && ev.kind == UI_EVENT_CLOSE) PanelCallback(ev);
        if (iGetExitFlag() == 1) break;
    }
    uiDiscardPanel(iGetMainPanelHandle());
    return 0;
}

// A batch run is a tool for scripts, production lines and remote shells: it
// needs no display. Without one, and unless the caller chose a platform, it
// draws its windows offscreen. The interactive program is left as it is.
void vBatchOhneAnzeige() {
    const auto gesetzt = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    if (gesetzt("QT_QPA_PLATFORM") || gesetzt("DISPLAY") || gesetzt("WAYLAND_DISPLAY")) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// A batch run's error output carries the program's own "ORVA:" lines for the
// script that reads it. The offscreen platform notes every window request it
// cannot follow (raise, size hints) and Qt a session without a runtime folder:
// notes for a desktop, left out there. Everything else Qt says passes.
QtMessageHandler g_qtAusgabe = nullptr;

void vBatchQtMeldung(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (typ == QtWarningMsg && (text.startsWith(QLatin1String("This plugin does not support")) ||
                                text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))))
        return;
    if (g_qtAusgabe) g_qtAusgabe(typ, ort, text);
}

void vBatchQtMeldungenFiltern() { g_qtAusgabe = qInstallMessageHandler(vBatchQtMeldung); }
}  // namespace

int main(int argc, char** argv) {
    if (kParseKommandozeile(std::vector<std::string>(argv + 1, argv + argc)).noshow) {
        vBatchOhneAnzeige();
        vBatchQtMeldungenFiltern();
    }
    QApplication app(argc, argv);

    uiSuspendTimerCallbacks();
    uiSetWaitCursor(true);
    vShowORVAInfo(0, kProgrammName, pcGetProgramVersion(), kSplashFirmware);
    const std::string folder = uiGetProgramFolder();
    if (folder.empty()) {
        vShowORVAInfo(2, "", "", "");
        return -1;
    }
    vSetProgrammPfad(folder.c_str());
    vSetInterface(1);
    vSetDemoFlag(0);
    vSetDesiredUSBDevice(NO_DESIRED_USB_DEVICE);
    vSetDesiredRS232Port(NO_DESIRED_RS232_PORT);
    vConnectLowerFloors();
    vQVLV2FehlerFensterAnmelden();
    vRegisterGeraeteAuswahl();
    vParamDateiDiensteAnmelden();
    vProgrammStrassenAnmelden();
    // The exit's and the new data set's save question write through the parameter files.
    rProgramHooks().werteSpeichern = [](int mode, const std::string& file) {
        const int modus = file.empty() ? mode : SPEICHERN_PFAD;
        return static_cast<int>(cWerteSpeichern(modus, file.c_str(), kProgrammName, pcGetProgramVersion()));
    };

    const Kommandozeile k = kParseKommandozeile(std::vector<std::string>(argv + 1, argv + argc));
    vUebernehmeKommandozeile(k);
    iLoadKonfigFile();

    const StartErgebnis e = eStartWege(k, startDienste());
    if (k.download) return e.code;
    uiSetWaitCursor(false);
    if (e.beenden) {
        vShowORVAInfo(2, "", "", "");
        return e.code;
    }
    return iInteraktiv();
}
