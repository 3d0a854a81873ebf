// ORVA entry point. For now the program shows its start-up splash and then its
// main window; the start-up sequence with command line, settings, connection
// and main panel comes with the application core.
#include "app/shell.h"
#include "catalogue/value_store.h"
#include "comm/qvlv2_error_window.h"
#include "comm/transfers.h"
#include "mainwin/port_selection.h"
#include "core/device_state.h"
#include "core/version.h"
#include "ui/help.h"
#include "parwin/form_builder.h"
#include "ui/text1252.h"
#include "ui/ui.h"

#include <QApplication>

namespace {
constexpr const char* kProgramName = "ORVA";
constexpr int kSplashMs = 1200;
}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    const std::string folder = uiGetProgramFolder();
    if (folder.empty()) return -1;
    vSetProgrammPfad(folder.c_str());
    vWerteKommVerbinden();
    vQVLV2FehlerFensterAnmelden();
    vRegisterGeraeteAuswahl();

    uiSuspendTimerCallbacks();
    vShowORVAInfo(0, kProgramName, pcGetProgramVersion(), "");
    uiDelay(kSplashMs);

    const int mainPanel = uiNewPanel(0, kProgramName, -1, -1, 600, 900);
    if (mainPanel <= 0) return -1;
    // Dialogs take the main window as their parent; the connected module's name
    // (a Windows-1252 text) shows in the main window's title.
    vInitMainWindowShell(mainPanel);
    vSetTaskBarTextHandler([mainPanel](const std::string& text) { uiSetPanelTitle(mainPanel, sFrom1252(text)); });
    vShowORVAInfo(2, "", "", "");
    uiDisplayPanel(mainPanel);
    uiResumeTimerCallbacks();

    // Runs until the main window is closed (or the close flag is set).
    UiEvent ev;
    while (uiWaitEvent(&ev)) {
        if (ev.panel == mainPanel && ev.kind == UI_EVENT_CLOSE) break;
    }
    uiDiscardPanel(mainPanel);
    return 0;
}
