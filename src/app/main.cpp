// ORVA entry point: prepares the run, reads the command line and the user's
// settings, takes the download, off-line or on-line road and, unless the run
// is a batch run ("noshow"), shows the main window until the user ends it.
#include "app/command_line.h"
#include "app/program_exit.h"
#include "app/program_start.h"
#include "app/settings_files.h"
#include "app/start_roads.h"
#include "app/status_tick.h"
#include "core/device_state.h"
#include "core/version.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/ui.h"

#include <QApplication>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr const char* kSplashFirmware = "1.0";

// The interactive road: the main window until the user closes it.
int iInteraktiv() {
    if (iHauptfensterStarten() <= 0) return -1;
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
    vProgrammVorbereiten();

    const Kommandozeile k = kParseKommandozeile(std::vector<std::string>(argv + 1, argv + argc));
    vUebernehmeKommandozeile(k);
    iLoadKonfigFile();

    const StartErgebnis e = eStartWege(k, sStartDienste());
    if (k.download) return e.code;
    uiSetWaitCursor(false);
    if (e.beenden) {
        vShowORVAInfo(2, "", "", "");
        return e.code;
    }
    return iInteraktiv();
}
