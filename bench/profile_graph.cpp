// The profile graph with the largest profile the store allows (50 sequences),
// offscreen: computing and drawing it in both views, and moving the highlight
// from one sequence to the next (no recomputation). Bound: one frame (16 ms)
// for either.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "core/device_state.h"
#include "fieldbus/profile_graph.h"
#include "ui/ui.h"

namespace {

constexpr double kFrameMs = 16.0;

// Fills profile 0 and opens a panel with a graph control for the drawing calls; the destructor
// discards the panel. It is built outside the timed loops, so its cost stays out of the figures.
struct Aufbau {
    int panel = 0;
    ProfilGrafik g;
    Aufbau()
    {
        // The benchmark library may call a benchmark function several times to settle the
        // iteration count, so each setup resets the state before it fills the profile.
        vResetOrvadefState();
        vInitProfile();
        cSetProfilNr(0);
        for (int i = 0; i < kMaxSequenzen; ++i) {
            tsSequenz& t = tsSequenzTemp();
            t = tsSequenz{};
            // Neighbouring positions differ, so each sequence is a real move: i = 4 gives 160, i =
            // 5 gives 15, i = 7 gives 80 + 15 = 95.
            t.dSollPos = (i % 5) * 40.0 + (i % 2 ? 15.0 : 0.0);
            t.dGeschw = 20 + i % 7;
            t.dBeschl = 30;
            t.dVerzoeg = 25;
            t.dStopZeit = i % 3 == 0 ? 0.5 : 0.0;
            int n = iAnzSequenzen(0, 1);
            tsSequenzUebernehmen(tsSequenzAdr(0, &n));
        }
        panel = uiNewPanel(0, "bench", 0, 0, 400, 600);
        g.panel = panel;
        g.graph = uiNewControl(panel, UI_GRAPH, "", 0, 0, 400, 600);
    }
    ~Aufbau() { uiDiscardPanel(panel); }
};

void BM_FullDrawing(benchmark::State& state)
{
    Aufbau a;
    const int ansicht = static_cast<int>(state.range(0));
    cSetSequenzNr(10);
    double ms = 0.0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        iGraphProfil(a.g, ansicht, 0);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    // The mean time per drawing; the lower limit of 1 keeps the division defined when no iteration
    // ran.
    vMitSchranke(state, "draw_ms", ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())),
                 kFrameMs);
}
BENCHMARK(BM_FullDrawing)->Arg(kAnsichtGeschwWeg)->Arg(kAnsichtWegZeit)->Unit(benchmark::kMillisecond);

void BM_HighlightMove(benchmark::State& state)
{
    Aufbau a;
    cSetSequenzNr(1);
    // Drawn once in full before timing, because the loop's calls pass 1 and only move the
    // highlight.
    iGraphProfil(a.g, kAnsichtGeschwWeg, 0);
    int seq = 1;
    double ms = 0.0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        // Cycles through 1 to kMaxSequenzen - 1: with 50 sequences 48 gives 49, and 49 gives 1.
        // The number changes on each pass, so there is always a highlight to move.
        seq = seq % (kMaxSequenzen - 1) + 1;
        cSetSequenzNr(seq);
        iGraphProfil(a.g, kAnsichtGeschwWeg, 1);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    vMitSchranke(state, "highlight_ms",
                 ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())), kFrameMs);
}
BENCHMARK(BM_HighlightMove)->Unit(benchmark::kMicrosecond);

} // namespace

ORVA_QT_BENCHMARK_MAIN()
