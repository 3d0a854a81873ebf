// The live correction values of the ZT4 AC controller window, read from the
// simulated module paced at the line's real baud rate, in both protocol
// generations (the first asks for the eight items of their group, the second
// for the live positions of theirs in one request, as a module that reads
// groups answers it). The window reads them once a pass of its loop
// (about 50 ms); "share_of_pass" is the time one read takes divided by 50 ms
// (reported: how much of the pass the read takes is the line's to say),
// "wire_ratio" that time divided by the time its bytes need on the wire (the
// program's part, held to 1.10).
// "program_share" is the processor time the program's thread spent on a read
// divided by its wire time; the rest of the time beyond the wire is the
// module's and the line's (each turn of an echoed first-generation byte waits
// for the other side to wake up).
// "wire_share_of_pass" is the wire time alone divided by 50 ms: where it is
// above 1 no program meets that share. The first generation at 9600 baud
// with parity moves about 60 characters of 11 bits for the eight values
// (every request byte echoed, each value a text): 60 x 11 / 9600 s = 69 ms,
// 1.38 times the pass.
// The time figures are those of the median read of the five, with the slowest
// beside it ("wire_ratio_worst_read"): on a shared virtual machine whose other
// processors are busy, a read now and then waits some 10 ms at a time between
// the module's last byte and the program's next one, with nothing of the
// program running (as the transfer benchmarks find); one such read would move
// a mean of five by a tenth.
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "parwin/controller_window.h"
#include "sim/sim_module.h"
#include "ui/message_box.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDurchlauf = 0.050;

// Processor time of the calling thread, in seconds.
double threadZeit() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_CorrectionValueRead(benchmark::State& state) {
    const int generation = static_cast<int>(state.range(0));
    const int cardType = 3;
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, generation, cardType);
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
    vSetAnzAktKanaele(2);
    vSetZT4ACTyp(1);
    vSetQVLv2GrpLesenFlag(generation == 2 ? 1 : 0);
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
    sim.setLiveValuesMoving(false);
    sim.setExactPacing(true);
    const bool paritaet = iGetParity(0, 0) == 2;
    const int baud = iGetBaudrate(0, 0);
    struct Lesung {
        double zeit = 0.0, draht = 0.0, programm = 0.0;
        double verhaeltnis() const { return draht > 0 ? zeit / draht : 0.0; }
    };
    std::vector<Lesung> lesungen;
    for (auto _ : state) {
        sim.clearWireLog();
        const auto t = Clock::now();
        const double p = threadZeit();
        const int r = cKorrekturwerteLesen(0);
        Lesung l;
        l.programm = threadZeit() - p;
        l.zeit = std::chrono::duration<double>(Clock::now() - t).count();
        if (r != 0) {
            state.SkipWithError("the read failed");
            break;
        }
        l.draht = static_cast<double>(sim.wireLog().size()) * (paritaet ? 11.0 : 10.0) / baud;
        lesungen.push_back(l);
    }
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
    if (lesungen.empty()) return;
    std::sort(lesungen.begin(), lesungen.end(),
              [](const Lesung& a, const Lesung& b) { return a.verhaeltnis() < b.verhaeltnis(); });
    const Lesung& m = lesungen[lesungen.size() / 2];
    state.counters["share_of_pass"] = m.zeit / kDurchlauf;
    vMitSchranke(state, "wire_ratio", m.verhaeltnis(), 1.10);
    state.counters["wire_ratio_worst_read"] = lesungen.back().verhaeltnis();
    state.counters["wire_ms"] = m.draht * 1000.0;
    state.counters["program_ms"] = m.programm * 1000.0;
    state.counters["program_share"] = m.draht > 0 ? m.programm / m.draht : 0.0;
    // The line alone against the pass: above 1 the share cannot be met.
    state.counters["wire_share_of_pass"] = m.draht / kDurchlauf;
    if (m.draht > kDurchlauf) {
        char text[96];
        std::snprintf(text, sizeof text, "the line alone takes %.2f of the pass at %d baud", m.draht / kDurchlauf, baud);
        state.SetLabel(text);
    }
    state.counters["baud"] = baud;
}
BENCHMARK(BM_CorrectionValueRead)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
