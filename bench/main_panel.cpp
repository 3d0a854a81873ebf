// The main panel of an 8-channel enhanced controller: a full refresh (mode 2:
// layout, captions, block states and marking of all eight pages) and one
// live-value update of the current channel, in CPU time. Bounds: the full
// refresh under 50 ms, the live-value update under 1 ms. The update is measured
// twice: writing the values held into the page, and with the read from the
// simulated module (second generation, unpaced) before it.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>
#include <memory>
#include <string>

#include "catalogue/live_values.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "common/device_setup.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kKanaele = 8;
constexpr int kKarte = 3;

void geraet(const std::string& k) {
    vSetProgrammPfad(uiGetProgramFolder().c_str());
    orva_test::setzeKonfiguration(k);
    vSetReglerfunktFlag(1);
    vSetAnzAktKanaele(kKanaele);
    vSetAnzFreiKanaele(kKanaele - 1);
    vSetMagEinzelFreigabeFlag(1);
    vSetIntSigFlag(1);
    vSetSignalLimitFlag(1);
    vFillMasterParamTypes();
    cSetKanalNr(0);
    for (int ch = 0; ch < kKanaele; ++ch) {
        cSetParamValue(901, ch, nullptr, 2 * ch, 0.0);
        cSetParamValue(902, ch, nullptr, 2 * ch + 1, 0.0);
    }
}

void offline() {
    vResetOrvadefState();
    vSetDevice(DEVICE_ZT4);
    vSetQVLV2Flag(1);
    geraet(pucGetDefKonfigByte(DEVICE_ZT4, kKarte));
}

void BM_FullRefresh(benchmark::State& state) {
    offline();
    const int panel = iInitMainPanel(0, 0);
    if (panel <= 0) {
        state.SkipWithError("no main panel");
        return;
    }
    double ms = 0.0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        vRefreshMainPanel(2);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    vMitSchranke(state, "refresh_ms", ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())),
                 50.0);
    uiDiscardPanel(panel);
}
BENCHMARK(BM_FullRefresh)->Unit(benchmark::kMillisecond);

// The first refresh after a build, when every control still has to change.
void BM_BuildAndFullRefresh(benchmark::State& state) {
    offline();
    int panel = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (panel > 0) uiDiscardPanel(panel);
        panel = 0;
        state.ResumeTiming();
        panel = iInitMainPanel(0, 0);
    }
    if (panel > 0) uiDiscardPanel(panel);
}
BENCHMARK(BM_BuildAndFullRefresh)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LiveValueUpdate(benchmark::State& state) {
    offline();
    const int panel = iInitMainPanel(0, 0);
    vShowOnLineDaten(1, 0);
    auto table = psGetAnzWertArray();
    int n = 0;
    double ms = 0.0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        // Values that differ each time, as a module's would.
        AnzWertKanal& rec = table[0];
        for (int i = 0; i < rec.count; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            if (!rec.address[k]) continue;
            if (iGetParamTypeClass(rec.type[k]) == 2) *static_cast<double*>(rec.address[k]) = 0.5 * (n + i);
            else *static_cast<int*>(rec.address[k]) = n + i;
        }
        ++n;
        vZeigeOnLineDaten();
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
    }
    vMitSchranke(state, "update_ms", ms / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations())),
                 1.0);
    vDeleteOnLineDaten();
    uiDiscardPanel(panel);
}
BENCHMARK(BM_LiveValueUpdate)->Unit(benchmark::kMicrosecond);

void BM_LiveValueReadAndUpdate(benchmark::State& state) {
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, 2, kKarte);
    profile.channels = kKanaele;
    profile.solenoids = 2 * kKanaele;
    orva_sim::SimModule sim(profile);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    vResetOrvadefState();
    vSetDevice(DEVICE_ZT4);
    vSetQVLV2Flag(1);
    vSetInterface(0);
    geraet(profile.configuration);
    vWerteKommVerbinden();
    vSetTransmitStatusPause(0);
    if (qvlOpen(0, sim.portPath(), 0) != 0) {
        state.SkipWithError("no connection");
        return;
    }
    qvlSetTimeout(500, 500);
    vSetKomFlag(1);
    const int panel = iInitMainPanel(0, 0);
    vShowOnLineDaten(1, 0);
    for (auto _ : state) vRefreshOnLineDaten();
    if (cGetKomFlag() != 1) state.SkipWithError("the read failed");
    vDeleteOnLineDaten();
    uiDiscardPanel(panel);
    qvlClose();
    vSetKomFlag(0);
}
BENCHMARK(BM_LiveValueReadAndUpdate)->Unit(benchmark::kMicrosecond);

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
