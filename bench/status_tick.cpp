// One status tick on-line with an 8-channel module (GN6 enhanced controller,
// second generation) and the main panel showing its live values,
// as the user has it: the program's CPU time per tick (the calling thread
// only, so the simulated module's thread and the wait on the line are left
// out) against its bound of 2 ms, and its share of the tick period of 0.5 s.
// The line is paced at the module's baud rate, as a real one would be.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <ctime>
#include <memory>

#include "app/program_hooks.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/connection_test.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr double kPeriodeSekunden = 0.5;
constexpr double kSchrankeUs = 2000.0;

double threadCpuSekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_StatusTickOnline(benchmark::State& state) {
    const auto family = static_cast<orva_sim::Family>(state.range(0));
    const int generation = static_cast<int>(state.range(1));
    auto profile = orva_sim::makeProfile(family, generation, 3);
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
    vSetDevice(static_cast<int>(family));
    vSetTransmitStatusPause(0);
    vWerteKommVerbinden();
    vMeldungScript({});
    vORVAInit(INIT_START_LESEN, 1, 0);
    if (cGetKomFlag() != 1) {
        state.SkipWithError("the module could not be read");
        return;
    }
    // The simulated module's type names fewer channels than it has: give the
    // program eight, all free, and the factor table its entries for all
    // eight, as the version check does for a module that names eight.
    vSetAnzAktKanaele(8);
    vSetAnzFreiKanaele(7);
    vInitFaktStruct(vGetOKByte().c_str());
    // On a busy machine the simulated module's thread may answer late: a
    // wider time-out keeps one late answer from ending the run. It costs no
    // processor time while the answers come in time.
    qvlSetTimeout(1000, 1000);
    // The tick refreshes the live values of the main panel through the hooks
    // the program registers at its start.
    vProgrammStrassenAnmelden();
    const int panel = iInitMainPanel(0, 0);
    if (panel <= 0) {
        state.SkipWithError("no main panel");
        return;
    }
    uiDisplayPanel(panel);
    vShowOnLineDaten(1, 0);
    sim.setPacing(true);
    const UiEvent tick{0, 0, UI_EVENT_TIMER_TICK, 0, 0};
    double cpu = 0.0;
    int kanal = 0;
    for (auto _ : state) {
        // Every channel in turn, as the user walks the channel tabs.
        cSetKanalNr(kanal);
        kanal = (kanal + 1) % 8;
        const double t = threadCpuSekunden();
        iGetKartenStatus_cb(tick);
        cpu += threadCpuSekunden() - t;
        if (cGetKomFlag() != 1) {
            state.SkipWithError("the link was lost");
            break;
        }
    }
    vKomAbbruch();
    vDeleteOnLineDaten();
    uiDiscardPanel(panel);
    sim.stop();
    const double proTick = cpu / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    vMitSchranke(state, "cpu_us_per_tick", proTick * 1e6, kSchrankeUs);
    state.counters["share_of_period_pct"] = 100.0 * proTick / kPeriodeSekunden;
}
// family (3 GN6), generation
BENCHMARK(BM_StatusTickOnline)->Args({3, 2})->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
