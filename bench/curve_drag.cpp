// Dragging a point of the solenoid characteristic curve: 1000 cursor moves,
// each one step of the drag (vPlotUpdate) with the curve drawn again, on the
// curve page offscreen. Bound: at most 2 ms a move.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>

#include <cmath>

#include "parwin/curve_editor.h"
#include "resources/form_pages.h"
#include "ui/ui.h"

namespace {

void BM_CurveDragMoves(benchmark::State& state) {
    const int panel = uiLoadPanel(0, *pGetPanelFormatDef(KLK_MAGA));
    vKennlinienSeiteVerbinden(panel);
    for (int k = 0; k < kKennlinienPunkte; ++k) {
        adKennlinieX()[static_cast<std::size_t>(k)] = 10.0 * (k + 1);
        adKennlinieY()[static_cast<std::size_t>(k)] = 10.0 * (k + 1);
        uiSetRange(panel, kKlkEingangFelder[static_cast<std::size_t>(k)], 0.0, 100.0);
        uiSetIncrement(panel, kKlkEingangFelder[static_cast<std::size_t>(k)], 0.1);
        uiSetIncrement(panel, kKlkAusgangFelder[static_cast<std::size_t>(k)], 0.1);
    }
    iKurveZeichnen(panel, KLK_MAGA_GRAPH);
    uiDisplayPanel(panel);
    // Press on point 5 and pick it up with the first move.
    uiGraphSetCursor(panel, KLK_MAGA_GRAPH, 50.0, 50.0);
    iCursorEvent(UiEvent{panel, KLK_MAGA_GRAPH, UI_EVENT_LEFT_CLICK, 0, 0});
    iCursorEvent(UiEvent{panel, KLK_MAGA_GRAPH, UI_EVENT_VALUE_CHANGED, 0, 0});
    long n = 0;
    double ms = 0.0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i, ++n) {
            const double t = static_cast<double>(n % 200) / 200.0;
            uiGraphSetCursor(panel, KLK_MAGA_GRAPH, 45.0 + 10.0 * t, 40.0 + 20.0 * std::sin(6.28 * t));
            vPlotUpdate();
            uiProcessSystemEvents();  // the redraw
        }
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    iCursorEvent(UiEvent{panel, KLK_MAGA_GRAPH, UI_EVENT_COMMIT, 0, 0});
    if (iGetDragPunkt() != 4 || iGetKennlinieGeaendert() != 1) state.SkipWithError("the drag did not hold point 5");
    vMitSchranke(state, "ms_per_move",
                 ms / (1000.0 * static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()))), 2.0);
    uiDiscardPanel(panel);
}
BENCHMARK(BM_CurveDragMoves)->Unit(benchmark::kMillisecond);

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
