// Reading a module's complete parameter set from the simulated module paced at
// the line's real baud rate, in both protocol generations, for a small device
// (basic amplifier, 2 channels) and a large one (enhanced controller, 4
// channels). The counter "wire_ratio" is the time taken divided by the time
// the same bytes (both directions) need on the wire: 10 bits per character,
// 11 with parity. 1.0 is the bound. "us_per_turn" spreads the time above the
// wire over the turns of the line (request to answer and back), which is where
// a request-and-answer protocol loses it.
#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "sim/sim_module.h"

namespace {

using Clock = std::chrono::steady_clock;

// The complete read as the program composes it: the second generation reads
// all groups; the first writes the channel selection and reads every
// parameter group for each channel.
int vollstaendigLesen(int generation, int kanaele) {
    if (generation == 2) return cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList());
    for (int k = 0; k < kanaele; ++k) {
        cSetKanalNr(k);
        int kanal = k;
        if (cSendAutoSingleValue(101, 0, &kanal) != 0) return 1;
        const int r = cWerteLesen(208, -1, 0, MasterParamTypes(), MasterParamList());
        if (r != 0) return r;
    }
    cSetKanalNr(0);
    return 0;
}

void BM_ReadCompleteSet(benchmark::State& state) {
    const int generation = static_cast<int>(state.range(0));
    const int cardType = static_cast<int>(state.range(1));
    const int kanaele = static_cast<int>(state.range(2));
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, generation, cardType);
    profile.channels = kanaele;
    orva_sim::SimModule sim(profile);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    vResetOrvadefState();
    vSetDevice(0);
    vSetInterface(0);
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    vSetDemoFlag(0);
    vSetKonfigByte(profile.configuration);
    vSetKartentyp(profile.configuration.c_str());
    vSetAnzahlMagnete(profile.configuration.c_str());
    vSetAnzAktKanaele(kanaele);
    vSetTransmitStatusPause(0);
    vWerteKommVerbinden();
    vFillMasterParamTypes();
    vInitGruppen(std::to_string(cardType));
    if (qvlOpen(0, sim.portPath(), 0) != 0) {
        state.SkipWithError("cannot open the port");
        return;
    }
    qvlSetTimeout(generation == 2 ? 100 : 300, generation == 2 ? 100 : 300);
    vSetKomFlag(1);
    sim.setPacing(true);
    const bool paritaet = iGetParity(0, 0) == 2;
    const int baud = iGetBaudrate(0, 0);
    double zeit = 0.0;
    double draht = 0.0;
    std::size_t bytes = 0;
    std::size_t wenden = 0;  // turns of the line: where the time above the wire goes
    for (auto _ : state) {
        sim.clearWireLog();
        const auto t = Clock::now();
        const int r = vollstaendigLesen(generation, kanaele);
        zeit += std::chrono::duration<double>(Clock::now() - t).count();
        if (r != 0) {
            state.SkipWithError("the read failed");
            break;
        }
        const auto log = sim.wireLog();
        const std::size_t n = log.size();
        for (std::size_t i = 1; i < n; ++i) wenden += log[i].fromProgram != log[i - 1].fromProgram;
        bytes += n;
        draht += static_cast<double>(n) * (paritaet ? 11.0 : 10.0) / baud;
    }
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
    state.counters["wire_ratio"] = draht > 0 ? zeit / draht : 0;
    // Time above the wire per turn of the line: the program's and the
    // module's turnaround together.
    state.counters["us_per_turn"] = wenden > 0 ? (zeit - draht) * 1e6 / static_cast<double>(wenden) : 0;
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["baud"] = baud;
}
// generation, card type (0 basic amplifier, 3 enhanced controller), channels
BENCHMARK(BM_ReadCompleteSet)
    ->Args({2, 0, 2})
    ->Args({2, 3, 4})
    ->Args({1, 0, 2})
    ->Args({1, 3, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // The transfers show their progress windows as they do in the program.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
