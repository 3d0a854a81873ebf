// One refresh of 20 individual values against a paced second-generation
// module (GN6, 8 channels) (the refresh the status tick runs after each status poll): its wall
// time on the line and its share of the tick period of 0.5 s.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>

#include "analysis/individual_values.h"
#include "app/startup_read.h"
#include "catalogue/selection.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/transfers.h"
#include "comm/error_routine.h"
#include "core/device_state.h"
#include "core/individual_list.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "ui/message_box.h"

namespace {

constexpr double kPeriodeSekunden = 0.5;

void BM_IndividualValuesRefresh(benchmark::State& state) {
    auto profile = orva_sim::makeProfile(orva_sim::Family::GN6, 2, 3);
    profile.channels = 8;
    profile.solenoids = 16;
    orva_sim::SimModule sim(profile);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    orva_sim::ListedPort listed(sim, true);
    vResetOrvadefState();
    vSetDemoFlag(0);
    vSetInterface(1);
    vSetDevice(static_cast<int>(orva_sim::Family::GN6));
    vSetTransmitStatusPause(0);
    vWerteKommVerbinden();
    vMeldungScript({});
    vORVAInit(INIT_START_LESEN, 1, 0);
    if (cGetKomFlag() != 1) {
        state.SkipWithError("the module could not be read");
        return;
    }
    vSetAnzAktKanaele(8);
    vSetAnzFreiKanaele(7);  // all eight channels free
    vLeereIndividuelleDaten();
    const std::vector<int> signale = vSignalListeIndividuelleDaten();
    // Every offered signal, channel-indexed ones on every channel, up to 20.
    for (int nr : signale) {
        const int art = iGetParamArray(nr);
        for (int c = (art == 1 || art == 4) ? 0 : -1; c <= ((art == 1 || art == 4) ? cGetAnzFreiKanaele() : -1); ++c)
            vSetParamNrIndividuelleDaten(1, &nr, &c);
        if (indivDatenListe().size() >= static_cast<std::size_t>(kMaxIndivDaten)) break;
    }
    vInitIndividuelleDaten(1);
    sim.setPacing(true);
    double sekunden = 0.0;
    for (auto _ : state) {
        const auto t = std::chrono::steady_clock::now();
        vInitIndividuelleDaten(5);
        sekunden += std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
        if (cGetKomFlag() != 1) {
            state.SkipWithError("the link was lost");
            break;
        }
    }
    vInitIndividuelleDaten(3);
    vKomAbbruch();
    sim.stop();
    const double proTick = sekunden / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["entries"] = static_cast<double>(indivDatenListe().size());
    state.counters["ms_per_refresh"] = proTick * 1e3;
    state.counters["share_of_period_pct"] = 100.0 * proTick / kPeriodeSekunden;
}
BENCHMARK(BM_IndividualValuesRefresh)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
