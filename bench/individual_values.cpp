// One refresh of 20 individual values against a paced second-generation
// module (the refresh the status tick runs after each status poll): its wall
// time on the line and its share of the tick period of 0.5 s. Two modules:
//   /0  a ZT4 controller card (4 channels) at the second generation's 57600
//       baud: "share_of_period_pct" is held to 50 %;
//   /1  a GN6 given 8 channels (a module of the family has one), which talks at 9600 baud in either
//       generation. It offers four live signals, three of them per channel,
//       so 20 values lie on 7 or 8 channels, each (group, channel) its own
//       request (a group read of a channel's live values brings 111 bytes,
//       more than the single reads of its two or three). The wire alone then
//       takes about 83 % of the period: the share is reported, and the
//       program's part is held instead ("wire_ratio", the refresh's time
//       over its bytes' time on the line, to 1.10).
//
// Where the time goes, from the module's wire log (per refresh, in ms):
//   wire_ms     the bytes of both directions at the line's pace (11 bits per
//               character with parity);
//   module_ms   the simulated module's turnaround (a request's last byte to
//               its answer's first);
//   program_ms  the program's turnaround (an answer's last byte to the next
//               request's first), including both crossings of the
//               pseudo-terminal;
//   edges_ms    before the first and after the last byte;
//   reads       telegrams sent per refresh.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "read_module.h"

#include <chrono>

#include "analysis/individual_values.h"
#include "app/startup_read.h"
#include "catalogue/scaling.h"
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
    const bool gn6 = state.range(0) == 1;
    const auto familie = gn6 ? orva_sim::Family::GN6 : orva_sim::Family::ZT4;
    GelesenesModul gelesen;
    if (!gelesen.lesen(state, familie, 2, gn6 ? 8 : 0)) return;
    orva_sim::SimModule& sim = *gelesen.sim;
    const orva_sim::Profile& profile = gelesen.profile;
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
    sim.setExactPacing(true);
    double sekunden = 0.0;
    double draht = 0.0, modul = 0.0, programm = 0.0, raender = 0.0, lesungen = 0.0;
    const double zeichen = 11.0 / static_cast<double>(profile.baud);
    for (auto _ : state) {
        sim.clearWireLog();
        const auto t = std::chrono::steady_clock::now();
        vInitIndividuelleDaten(5);
        const auto ende = std::chrono::steady_clock::now();
        sekunden += std::chrono::duration<double>(ende - t).count();
        const auto log = sim.wireLog();
        draht += static_cast<double>(log.size()) * zeichen;
        if (!log.empty()) {
            raender += std::chrono::duration<double>(log.front().at - t).count() - zeichen;
            raender += std::chrono::duration<double>(ende - log.back().at).count();
            lesungen += log.front().fromProgram ? 1.0 : 0.0;
        }
        for (std::size_t i = 1; i < log.size(); ++i) {
            const double luecke = std::chrono::duration<double>(log[i].at - log[i - 1].at).count() - zeichen;
            if (log[i].fromProgram) {
                programm += luecke;
                if (!log[i - 1].fromProgram) lesungen += 1.0;
            } else {
                modul += luecke;
            }
        }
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
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (gn6) {
        state.counters["share_of_period_pct"] = 100.0 * proTick / kPeriodeSekunden;
        state.counters["wire_share_of_period_pct"] = 100.0 * draht / n / kPeriodeSekunden;
        vMitSchranke(state, "wire_ratio", draht > 0 ? sekunden / draht : 0.0, 1.10);
    } else {
        vMitSchranke(state, "share_of_period_pct", 100.0 * proTick / kPeriodeSekunden, 50.0);
    }
    state.counters["channels"] = cGetAnzAktKanaele();
    state.counters["wire_ms"] = draht / n * 1e3;
    state.counters["module_ms"] = modul / n * 1e3;
    state.counters["program_ms"] = programm / n * 1e3;
    state.counters["edges_ms"] = raender / n * 1e3;
    state.counters["reads"] = lesungen / n;
}
BENCHMARK(BM_IndividualValuesRefresh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
