// The start in demo mode ("orva demo"), as the program takes it: from the
// command line's words through the settings, the start-up road and the main
// window with its menus and toolbar to that window shown on the screen. Bound:
// a usable main window within 1 s ("start_ms", "start_ms_bound",
// "start_ms_ratio"). The settings live in a fresh data folder.
#include <QApplication>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/file_services_wiring.h"
#include "app/lower_floor_hooks.h"
#include "app/program_hooks.h"
#include "app/settings_files.h"
#include "app/shell.h"
#include "app/start_roads.h"
#include "app/startup_read.h"
#include "comm/qvlv2_error_window.h"
#include "core/device_state.h"
#include "mainwin/main_panel.h"
#include "mainwin/port_selection.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

using Uhr = std::chrono::steady_clock;

void BM_DemoStartToMainWindow(benchmark::State& state) {
    char vorlage[] = "/tmp/orva-bench-start-XXXXXX";
    const char* ordner = ::mkdtemp(vorlage);
    if (!ordner) {
        state.SkipWithError("no temporary folder");
        return;
    }
    ::setenv("XDG_DATA_HOME", ordner, 1);
    vMeldungScript({});
    double ms = 0.0;
    for (auto _ : state) {
        const auto t = Uhr::now();
        vShowORVAInfo(0, kProgrammName, "1.0", "1.0");
        vResetOrvadefState();
        vSetProgrammPfad(uiGetProgramFolder().c_str());
        vSetInterface(1);
        vSetDemoFlag(0);
        vConnectLowerFloors();
        vQVLV2FehlerFensterAnmelden();
        vRegisterGeraeteAuswahl();
        vParamDateiDiensteAnmelden();
        vProgrammStrassenAnmelden();
        const Kommandozeile k = kParseKommandozeile(std::vector<std::string>{"demo"});
        vUebernehmeKommandozeile(k);
        iLoadKonfigFile();
        StartDienste d;
        d.orvaInit = [](int mode, int batch) { vORVAInit(mode, batch, 0); };
        const StartErgebnis e = eStartWege(k, d);
        if (e.beenden) {
            state.SkipWithError("the start ended the run");
            break;
        }
        vShellAnmelden();
        const int panel = iInitMainPanel(0, 0);
        if (panel <= 0) {
            state.SkipWithError("no main panel");
            break;
        }
        vInitMainWindowShell(panel);
        uiDisplayPanel(panel);
        vShowORVAInfo(2, "", "", "");
        QWidget* w = uiPanelWidget(panel);
        while (w && !(w->windowHandle() && w->windowHandle()->isExposed())) QApplication::processEvents();
        ms += std::chrono::duration<double, std::milli>(Uhr::now() - t).count();
        state.PauseTiming();
        uiDiscardPanel(panel);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    vMitSchranke(state, "start_ms", ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())),
                 1000.0);
    std::filesystem::remove_all(ordner);
}
BENCHMARK(BM_DemoStartToMainWindow)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
