// The ADC calibration dialog's idle passes against the paced simulated module
// (both generations): passes per second, and the delay from a click (START)
// to its handling, as a ratio to its bound of one pass plus one transfer of a
// value at the line's baud rate.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>
#include <cstdlib>

#include "catalogue/scaling.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "mainwin/adc_scaling_dialog.h"
#include "mainwin/config_services.h"
#include "resources/adc_panel.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

using Uhr = std::chrono::steady_clock;

constexpr int kPassen = 60;
constexpr double kPassMs = 50.0;
constexpr int kTelegrammBytes = 2 * 16;  // a write and its answer, at most
// Counts the framing and parity bits beside the eight data bits of a character.
constexpr double kBitsProByte = 11.0;

// The dialog runs its own loop inside vInitADCSkalierung, so the hook it calls on each pass plays
// the user: it counts passes, clicks START, notes when the click is through and finally presses
// OK.
void BM_AdcIdlePasses(benchmark::State& state) {
    const int generation = static_cast<int>(state.range(0));
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, generation, 1);
    orva_sim::SimModule sim(profile);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    // On-line to the module as after its identification.
    vResetOrvadefState();
    vSetDevice(0);
    vSetInterface(0);
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    vSetDemoFlag(0);
    const std::string& k = profile.configuration;
    vSetKonfigByte(k);
    vSetKartentyp(k.c_str());
    vSetAnzahlMagnete(k.c_str());
    vSetMagAusAktiv(k.c_str());
    vSetAnaEinAktiv(k.c_str());
    vSetAnaAusAktiv(k.c_str());
    vSetAnzAktKanaele(2);
    vSetTransmitStatusPause(0);
    vWerteKommVerbinden();
    vFillMasterParamTypes();
    vInitGruppen(std::to_string(profile.cardType));
    if (generation == 2) vInitFaktStruct(std::to_string(profile.cardType).c_str());
    if (qvlOpen(0, sim.portPath(), 0) != 0) {
        state.SkipWithError("the port could not be opened");
        return;
    }
    qvlSetTimeout(generation == 2 ? 100 : 300, generation == 2 ? 100 : 300);
    vSetKomFlag(1);
    cSetParamValue(901, 0, nullptr, 0, 0.0);
    sim.setPacing(true);
    // The 32 bytes are 352 bits: at 9600 baud about 36.7 ms, which puts the click's bound at about
    // 86.7 ms.
    const double transferMs = 1000.0 * kTelegrammBytes * kBitsProByte / profile.baud;

    for (auto _ : state) {
        int passen = 0;
        // A time point left at its default means that the moment has not come yet; the tests on
        // erledigt rely on this.
        Uhr::time_point start{}, klick{}, erledigt{};
        vSetADCSkalierungHook([&](int p) {
            // Timing starts at the first pass, which keeps the opening of the dialog out of the
            // rate.
            if (passen == 0) start = Uhr::now();
            ++passen;
            if (passen == kPassen) {
                uiSetInt(p, ADC_START, 1);
                // The event is only queued here; the dialog's loop handles it after the hook has
                // returned, so the next pass can mark the end of the handling.
                uiPostUserEvent(UiEvent{p, ADC_START, UI_EVENT_COMMIT, 0, 0});
                klick = Uhr::now();
            } else if (passen > kPassen && erledigt == Uhr::time_point{}) {
                erledigt = Uhr::now();  // the pass after the click's handling
                uiSetInt(p, ADC_START, 0);
                uiPostUserEvent(UiEvent{p, ADC_START, UI_EVENT_COMMIT, 0, 0});
            } else if (passen > kPassen + 2) {
                // Pass 61 takes the time and clicks START off, pass 62 does nothing, and from pass
                // 63 on OK is posted on every pass until the dialog closes.
                uiPostUserEvent(UiEvent{p, ADC_OK_TASTE, UI_EVENT_COMMIT, 0, 0});
            }
        });
        vMeldungScript({MELDUNG_PRESS_1});
        vInitADCSkalierung();
        // The lambda holds references to this iteration's locals, so it must be gone before they
        // are.
        vSetADCSkalierungHook(nullptr);
        if (erledigt == Uhr::time_point{}) {
            state.SkipWithError(cGetKomFlag() ? "the click was not handled" : "the dialog lost the link");
            break;
        }
        const double sekunden = std::chrono::duration<double>(klick - start).count();
        const double klickMs = std::chrono::duration<double, std::milli>(erledigt - klick).count();
        // 60 calls enclose 59 intervals: 2.95 s between the first pass and the click gives 20
        // passes per second.
        state.counters["passes_per_s"] = sekunden > 0 ? (kPassen - 1) / sekunden : 0.0;
        vMitSchranke(state, "click_ms", klickMs, kPassMs + transferMs);
    }
    vKomAbbruch();
    sim.stop();
}
// generation
BENCHMARK(BM_AdcIdlePasses)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// The main made here creates the QApplication before any benchmark runs, as the dialog's widgets
// need one.
ORVA_QT_BENCHMARK_MAIN()
