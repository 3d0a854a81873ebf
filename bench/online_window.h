#pragma once
// The program on-line with its main window, for the benchmarks that time
// what the window does on-line, and what the module's wire log tells of it.
#include <QApplication>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "read_module.h"

#include "app/program_hooks.h"
#include "comm/connection.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "resources/main_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

// The program on-line to a paced simulated module with its main panel shown
// and its live values on, as after the start-up read; taken down at the end.
class OnLine {
public:
    OnLine(benchmark::State& state, orva_sim::Family family, int generation, int kanaele) {
        if (!modul_.lesen(state, family, generation, kanaele)) return;
        // On a busy machine the simulated module's thread may answer late: a
        // wider time-out keeps one late answer from ending the run. It costs
        // no processor time while the answers come in time.
        qvlSetTimeout(1000, 1000);
        // The tick refreshes the live values of the main panel through the
        // hooks the program registers at its start.
        vProgrammStrassenAnmelden();
        panel_ = iInitMainPanel(0, 0);
        if (panel_ <= 0) {
            state.SkipWithError("no main panel");
            return;
        }
        uiDisplayPanel(panel_);
        vShowOnLineDaten(1, 0);
        // The page as the user sees it, painted once; the panel's own timer
        // stays still until a benchmark lets it run (the tick's steps are
        // timer callbacks, which keep running).
        uiResumeTimerCallbacks();
        uiSetTimerEnabled(panel_, MAIN_TIMER, false);
        // On a window system the window is mapped and exposed some time
        // after it was shown, and only then painted whole: that first paint
        // belongs to opening the window, not to what a benchmark times.
        if (QWidget* w = uiPanelWidget(panel_); w && w->window()->windowHandle()) {
            QWindow* fenster = w->window()->windowHandle();
            const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!fenster->isExposed() && std::chrono::steady_clock::now() < bis)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QApplication::processEvents();
        modul_.sim->setPacing(true);
        ok_ = true;
    }
    ~OnLine() {
        vKomAbbruch();
        vDeleteOnLineDaten();
        if (panel_ > 0) uiDiscardPanel(panel_);
    }
    OnLine(const OnLine&) = delete;
    OnLine& operator=(const OnLine&) = delete;

    bool ok() const { return ok_; }
    int panel() const { return panel_; }
    orva_sim::SimModule& sim() { return *modul_.sim; }

private:
    GelesenesModul modul_;
    int panel_ = 0;
    bool ok_ = false;
};

// The longest exchange in the wire log: from the first byte of a request to
// the last byte of its answer, in milliseconds.
inline double laengsterAustauschMs(const std::vector<orva_sim::WireEvent>& log) {
    double laengster = 0.0;
    std::chrono::steady_clock::time_point anfang{};
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].fromProgram && (i == 0 || !log[i - 1].fromProgram)) anfang = log[i].at;
        const bool antwortEnde = !log[i].fromProgram && (i + 1 == log.size() || log[i + 1].fromProgram);
        if (antwortEnde && anfang != std::chrono::steady_clock::time_point{})
            laengster = std::max(laengster, std::chrono::duration<double, std::milli>(log[i].at - anfang).count());
    }
    return laengster;
}
