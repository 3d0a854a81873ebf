// The feedback scaling window of an enhanced controller with the new feedback
// layout (58 descriptors, tab pages), against the simulated module
// (second generation, unpaced): opening it (selection, build, first write and
// copy) and one re-selecting edit (the signal type: sent, scaling defaults
// sent, re-selection and rewrite of the form). Bounds: open under 150 ms,
// re-selection under 30 ms.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <chrono>
#include <string>

#include "app/version_check.h"
#include "catalogue/limit_test.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "parwin/param_defaults.h"
#include "parwin/parameter_window.h"
#include "parwin/signal_chain_windows.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

using Uhr = std::chrono::steady_clock;

constexpr int kKarte = 3;
constexpr int kParIstSignaltyp = 1201;

bool verbinden(orva_sim::SimModule& sim)
{
    const auto p = sim.profile();
    vResetOrvadefState();
    vSetDevice(static_cast<int>(p.family));
    vSetInterface(0);
    vSetQVLV2Flag(1);
    vSetKonfigByte(p.configuration);
    vSetKartentyp(p.configuration.c_str());
    vSetAnzAktKanaele(2);
    vSetTransmitStatusPause(0);
    vWerteKommVerbinden();
    cSetParamValue(100105, 0, nullptr, 0, 0.0);  // information boxes muted
    cSetParamValue(10542, 0, p.softwareVersion.c_str(), 0, 0.0);
    vFillMasterParamTypes();
    if (iCheckVersion("-1", -1) != 0) return false;
    vSetQVLV2Flag(1);
    if (qvlOpen(0, sim.portPath(), 0) != 0) return false;
    qvlSetTimeout(500, 500);
    vSetKomFlag(1);
    cTestPar(0, "p", 0, 0);
    cSetKanalNr(0);
    vSetStatusByte(1, 0, 1);
    return true;
}

void BM_FeedbackScalingWindow(benchmark::State& state)
{
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, 2, kKarte);
    // The new feedback layout: the window has tab pages.
    auto& c = profile.configuration[24];
    c = static_cast<char>((((static_cast<unsigned char>(c) - '0') & 0x7F) | 0x60) + '0');
    orva_sim::SimModule sim(profile);
    if (!sim.start() || !verbinden(sim)) {
        state.SkipWithError("no simulated module");
        return;
    }
    double oeffnen = 0.0, auswahl = 0.0;
    int runden = 0;
    const ParamFensterArt art = sSignalSkalierungIstArt();
    Uhr::time_point start;
    vSetParamFensterOffenHook([&](ParamFenster& f) {
        const auto offen = Uhr::now();
        oeffnen += std::chrono::duration<double, std::milli>(offen - start).count();
        // The re-selecting edit of the signal type, as the loop makes it.
        const auto vorher = Uhr::now();
        int* typ = static_cast<int*>(f.array[static_cast<std::size_t>(f.iDeskriptor(kParIstSignaltyp))].apvWert[0]);
        *typ = *typ == 0 ? 1 : 0;
        cSendAutoSingleValue(kParIstSignaltyp, 0, nullptr);
        iSetSkalDefVal(1, 2, 0);
        vParamFensterNeuAuswaehlen(art, f, 1);
        auswahl += std::chrono::duration<double, std::milli>(Uhr::now() - vorher).count();
        ++runden;
        vSetGeneralCloseFlag(1);
    });
    for (auto _ : state) {
        start = Uhr::now();
        iParamFensterZeigen(art);
        vSetSpeichernFlag(0);
    }
    vSetParamFensterOffenHook(nullptr);
    if (cGetKomFlag() != 1) state.SkipWithError("the link failed");
    if (runden > 0) {
        vMitSchranke(state, "open_ms", oeffnen / runden, 150.0);
        vMitSchranke(state, "reselect_ms", auswahl / runden, 30.0);
    }
    qvlClose();
    vSetKomFlag(0);
}
BENCHMARK(BM_FeedbackScalingWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
