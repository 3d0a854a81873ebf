// The signal recorder: appending samples to the strip chart one by one with
// their replots (bound 0.5 ms per sample of six traces), a full redraw of
// 6 x 20,001 samples (bound 16 ms, one frame), reading 1,000 samples of six
// channels from the simulated module paced at the line's baud rate (counter
// "wire_ratio": time taken over the time the bytes need on the wire; bounds
// 1.25 in the second generation, 1.3 in the first) and the export text of a
// full PC buffer (size and time, bound 1 s). Each figure comes with its bound
// ("<figure>_bound") and their ratio ("<figure>_ratio").
// The samples come at the pace the module gives them, and the window looks at
// its events after each one: the chart draws at most once a frame.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>
#include <string>
#include <vector>

#include "analysis/recorder_commands.h"
#include "analysis/recorder_export.h"
#include "analysis/recorder_samples.h"
#include "analysis/recorder_signals.h"
#include "analysis/recorder_state.h"
#include "catalogue/catalogue.h"
#include "catalogue/state_params.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kProben = 20001;

struct Chart {
    int pnl;
    int chart;
    Chart(int punkteProSchirm) {
        pnl = uiNewPanel(0, "bench", 10, 10, 520, 800);
        chart = uiNewControl(pnl, UI_STRIP_CHART, "", 10, 10, 485, 773);
        uiStripSetTraceCount(pnl, chart, 6);
        uiStripSetHistory(pnl, chart, 20000);
        uiStripSetPointsPerScreen(pnl, chart, punkteProSchirm);
        uiDisplayPanel(pnl);
    }
    ~Chart() { uiDiscardPanel(pnl); }
};

double wert(int i, int t) { return ((i * (t + 1)) % 200) / 100.0 - 1.0; }

void BM_StripAppendOneByOne(benchmark::State& state) {
    Chart c(1001);
    double zeit = 0.0;
    for (auto _ : state) {
        const auto t = Clock::now();
        uiStripClear(c.pnl, c.chart);
        for (int i = 0; i < kProben; ++i) {
            const double p[6] = {wert(i, 0), wert(i, 1), wert(i, 2), wert(i, 3), wert(i, 4), wert(i, 5)};
            uiStripPlot(c.pnl, c.chart, p);
            uiProcessSystemEvents();  // the queued replot
        }
        zeit += std::chrono::duration<double>(Clock::now() - t).count();
    }
    vMitSchranke(state, "ms_per_sample", zeit * 1000.0 / (static_cast<double>(kProben) * state.iterations()), 0.5);
}
BENCHMARK(BM_StripAppendOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_StripFullRedraw(benchmark::State& state) {
    Chart c(kProben);
    std::vector<double> alle;
    for (int i = 0; i < kProben; ++i)
        for (int t = 0; t < 6; ++t) alle.push_back(wert(i, t));
    uiStripPlot(c.pnl, c.chart, alle);
    uiProcessSystemEvents();
    double ms = 0.0;
    for (auto _ : state) {
        const auto t = Clock::now();
        // Switching a trace off and on again redraws the whole screen.
        uiStripSetTraceVisible(c.pnl, c.chart, 0, false);
        uiStripSetTraceVisible(c.pnl, c.chart, 0, true);
        uiProcessSystemEvents();
        ms += std::chrono::duration<double, std::milli>(Clock::now() - t).count();
    }
    vMitSchranke(state, "redraw_ms", ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())),
                 16.0);
}
BENCHMARK(BM_StripFullRedraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportFullBuffer(benchmark::State& state) {
    vSetAnzAufzKanaele(6);
    cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, kProben, 0.0);
    bSigAufzPufferAnlegen();
    auto& s = rSigAufz();
    s.aiKanalAktiv = {1, 1, 1, 1, 1, 1};
    for (int i = 0; i < kProben; ++i)
        for (int t = 0; t < 6; ++t) bAufzWertSetzen(i, t, wert(i, t));
    s.uiPCSamples = kProben;
    AufzExportKopf kopf{"ZT4", {"a [mm]", "b [mm]", "c [mm]", "d [mm]", "e [mm]", "f [mm]"}};
    std::size_t groesse = 0;
    double ms = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const std::string t = sAufzExportText(kopf, {}, 6, 1);
        groesse = t.size();
        benchmark::DoNotOptimize(t.data());
        ms += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    }
    state.counters["bytes"] = static_cast<double>(groesse);
    vMitSchranke(state, "export_ms", ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())),
                 1000.0);
    vSigAufzPufferFreigeben();
}
BENCHMARK(BM_ExportFullBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadSamplesPaced(benchmark::State& state) {
    const int generation = static_cast<int>(state.range(0));
    auto profile = orva_sim::makeProfile(generation == 2 ? orva_sim::Family::ZT4 : orva_sim::Family::RLQ, generation, 1);
    orva_sim::SimModule sim(profile);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    orva_sim::RecorderSettings rs;
    rs.memoryDepth = 1000;
    rs.triggerRequests = 0;
    sim.setRecorder(rs);
    vResetOrvadefState();
    vSetDevice(static_cast<int>(profile.family));
    vSetInterface(0);
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    vSetDemoFlag(0);
    vSetKonfigByte(profile.configuration);
    vSetKartentyp(profile.configuration.c_str());
    vSetAnzahlMagnete(profile.configuration.c_str());
    vSetAnzAktKanaele(2);
    vSetTransmitStatusPause(0);
    vSetSigAufzFlag(1);
    vSetEnableSigAufzKom(1);
    vWerteKommVerbinden();
    vFillMasterParamTypes();
    vInitGruppen(std::to_string(profile.cardType));
    if (qvlOpen(0, sim.portPath(), 0) != 0) {
        state.SkipWithError("cannot open the port");
        return;
    }
    qvlSetTimeout(generation == 2 ? 100 : 300, generation == 2 ? 100 : 300);
    vSetKomFlag(1);
    vSetAnzAufzKanaele(6);
    cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, 1000, 0.0);
    bSigAufzPufferAnlegen();
    rSigAufz().aiKanalAktiv = {1, 1, 1, 1, 1, 1};
    vSetAufzPausen(0, 0, 0);
    AufzTypen typen{};
    iLeseAufzTypen(typen);
    AufzAnzeige anzeige;
    int lauf = AUFZ_LAUF_SKALIEREN;
    int dm = 0;
    iAufzLesen(&lauf, &dm, anzeige, typen);
    lauf = AUFZ_LAUF_RUHE;
    iSigAufzKommando(&lauf, &dm, nullptr, AUFZ_ANF_KONFIG);
    // Paced as a line is: the exactly paced module's spinning would take the
    // processor the program needs on a machine of two.
    sim.setPacing(true);
    const bool paritaet = iGetParity(0, 0) == 2;
    const int baud = iGetBaudrate(0, 0);
    double zeit = 0.0, draht = 0.0;
    for (auto _ : state) {
        vAufzeichnungsInit();
        rSigAufz().iStatus = AUFZ_STATUS_BEREIT;
        lauf = AUFZ_LAUF_RUHE;
        iSigAufzKommando(&lauf, &dm, nullptr, AUFZ_ANF_START);
        sim.clearWireLog();
        const auto t = Clock::now();
        int r = 0;
        while (r == 0 && rSigAufz().uiPCSamples < 1000) {
            r = iAufzLesen(&lauf, &dm, anzeige, typen);
            rSigAufz().iLetzterPlot = rSigAufz().iSampleIndex;
        }
        zeit += std::chrono::duration<double>(Clock::now() - t).count();
        draht += static_cast<double>(sim.wireLog().size()) * (paritaet ? 11.0 : 10.0) / baud;
        iSigAufzKommando(&lauf, &dm, nullptr, AUFZ_ANF_RESET);
        if (r != 0 && rSigAufz().uiPCSamples < 1000) {
            state.SkipWithError("the recording failed");
            break;
        }
    }
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
    vMitSchranke(state, "wire_ratio", draht > 0 ? zeit / draht : 0, generation == 2 ? 1.25 : 1.3);
}
BENCHMARK(BM_ReadSamplesPaced)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vMeldungScript({});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
