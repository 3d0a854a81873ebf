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

#include <cstdio>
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

// What a start without a display ends with: the program does not start.
constexpr int kOhneAnzeige = -1;

bool bUmgebungGesetzt(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// A display to draw on, or a platform the caller chose.
bool bAnzeigeDa() {
    return bUmgebungGesetzt("QT_QPA_PLATFORM") || bUmgebungGesetzt("DISPLAY") || bUmgebungGesetzt("WAYLAND_DISPLAY");
}

// A batch run is a tool for scripts, production lines and remote shells: it
// needs no display. Without one, and unless the caller chose a platform, it
// draws its windows offscreen. The interactive program is left as it is.
void vBatchOhneAnzeige() {
    if (!bAnzeigeDa()) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The windows need a display; without one the toolkit would end the program
// with an abort. Said before anything starts: the settings (and with them
// the user's language) are not read yet.
void vMeldeOhneAnzeige() {
    std::fputs("ORVA: No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so the windows cannot be "
               "shown. Start ORVA on the desktop, or add the word noshow for a batch run, which needs no display.\n",
               stderr);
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
    } else if (!bAnzeigeDa()) {
        vMeldeOhneAnzeige();
        return kOhneAnzeige;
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
