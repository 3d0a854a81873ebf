// Reading a module's complete parameter set from the simulated module paced at
// the line's real baud rate, in both protocol generations, for a small ZT4
// (basic amplifier, 2 channels), a large one (enhanced controller, 4
// channels) and every other family as an enhanced controller with its own
// number of channels. The counter "wire_ratio" is the time taken divided by
// the time the same bytes (both directions) need on the wire: 10 bits per
// character, 11 with parity; its bound is 1.10 ("wire_ratio_bound", and
// "wire_ratio_ratio" the one over the other). "us_per_turn" spreads the time above the
// wire over the turns of the line (request to answer and back), which is where
// a request-and-answer protocol loses it.
//
// The time above the wire is split by where it goes, from the times the
// module takes and gives each byte (its wire log):
//   module_share   the simulated module's turnaround (a request's last byte to
//                  its answer's first) over the wire time;
//   pty_share      the pseudo-terminal's share: each turn from the module's
//                  answer to the program's next request crosses it twice; a
//                  bare exchange through it (program side: the library's write
//                  and read, an echo on the other side) is measured once and
//                  counted per such turn;
//   program_share  the rest of those turns (the program's own turnaround:
//                  taking the answer, storing it, making the next request);
//   edges_share    the time before the first and after the last byte of a read
//                  (progress windows, setting up, clearing up);
//   program_cpu    the processor time the program's thread used, over the wire
//                  time: what of its share is computing rather than waiting to
//                  be woken (on a loaded machine the waiting dominates). Its
//                  bound is 0.05 ("program_cpu_bound", "program_cpu_ratio").
// wire_ratio = 1 + module_share + pty_share + program_share + edges_share.
// The module also takes each request some time after its last byte could
// have crossed the line (module_lateness.h measures it on the module after
// the reads: module_late_us per request); that time falls into the
// program's turns of the log. module_late_share counts it for each request
// of the read, and wire_ratio_own is the ratio less module_share and
// module_late_share: the program's own part (bound 1.05).
// Beside them, what the port's reads cost per exchange: its system reads,
// its waits for bytes and its sleeps by the line time (reads_per_exchange,
// waits_per_exchange, sleeps_per_exchange; each wait or sleep wakes it once).
//
// Each case reads the set three times and gives the figures of its median
// read; "wire_ratio_worst_read" is the slowest of them. On a shared virtual
// machine a read now and then loses a few milliseconds at a time where the
// host holds a processor (the program's thread or the kernel worker that
// hands a byte on stops in mid-step, with nothing of the program running);
// the median is the read the program gives, the worst one shows the machine.
//
// Also here: a fieldbus parameter set (CANopen, read) against the same paced
// module, and the firmware download (payload bytes per second against the
// line's limit).
#include <QApplication>

#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "module_lateness.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/selection.h"
#include "comm/bus_parameter_transfers.h"
#include "common/hex_file_maker.h"
#include "qvllib/qvllib.h"
#include "sim/pty.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "sim/sim_module.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kDrahtSchranke = 1.10;
constexpr double kEigenSchranke = 1.05;   // the program's own part of a read
constexpr double kCpuSchranke = 0.05;

// One bare exchange through a pseudo-terminal, in seconds: the program's side
// writes a byte through the library and reads its echo, which a thread on the
// other side sends back at once. That thread watches its side without
// waiting, by the count of bytes waiting, as the exactly paced module does;
// the program's side is woken from idle as on the line, each exchange
// following a pause of about a character at 9600 baud. Measured once.
double ptyRunde() {
    static const double runde = [] {
        orva_sim::Pty pty;
        if (!pty.ok()) return 0.0;
        std::atomic<bool> halt{false};
        std::thread echo([&] {
            while (!halt) {
                if (pty.waiting() <= 0) continue;
                std::uint8_t b[64];
                const ssize_t n = ::read(pty.masterFd(), b, sizeof b);
                if (n > 0) pty.send(std::vector<std::uint8_t>(b, b + n));
            }
        });
        double mittel = 0.0;
        if (qvlOpen(0, pty.path(), 0) == 0) {
            qvlSetTimeout(100, 100);
            constexpr int kRunden = 400;
            for (int i = 0; i < 20; ++i) iSendByte(0x55), iReadByte();  // warm up
            double summe = 0.0;
            for (int i = 0; i < kRunden; ++i) {
                std::this_thread::sleep_for(std::chrono::microseconds(1000));
                const auto t = Clock::now();
                iSendByte(0x55);
                iReadByte();
                summe += std::chrono::duration<double>(Clock::now() - t).count();
            }
            mittel = summe / kRunden;
            qvlClose();
        }
        halt = true;
        echo.join();
        return mittel;
    }();
    return runde;
}

// Where the time of one transfer went, from the module's wire log.
double threadCpu() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The port's reads, waits for bytes and sleeps by the line time, and the
// program's writes to the line, since the connection was opened.
struct Leitungszaehler {
    long lesen = 0, warten = 0, schlafen = 0, schreiben = 0;
    static Leitungszaehler jetzt() {
        Leitungszaehler z;
        qvl_Conn_ReadCalls(qvlGetConnection(), z.lesen, z.warten, z.schlafen);
        z.schreiben = lGetLeitungSchreibZaehler();
        return z;
    }
};

struct Anteile {
    double zeit = 0, draht = 0, modul = 0, programm = 0, pty = 0, raender = 0, cpu = 0;
    std::size_t bytes = 0, wenden = 0, anfragen = 0;
    double spaet = -1;   // the module's lateness per request, s (-1: not measured)
    Leitungszaehler vorher, nachher;

    double verhaeltnis() const { return draht > 0 ? zeit / draht : 0; }

    void nimm(const std::vector<orva_sim::WireEvent>& log, Clock::time_point start, Clock::time_point ende,
              double zeichen) {
        zeit += std::chrono::duration<double>(ende - start).count();
        const std::size_t n = log.size();
        bytes += n;
        anfragen += modul_verspaetung::anfragen(log);
        draht += static_cast<double>(n) * zeichen;
        if (n == 0) {
            raender += std::chrono::duration<double>(ende - start).count();
            return;
        }
        // The first byte is logged once it has crossed the line.
        raender += std::chrono::duration<double>(log.front().at - start).count() - zeichen;
        raender += std::chrono::duration<double>(ende - log.back().at).count();
        for (std::size_t i = 1; i < n; ++i) {
            const double luecke = std::chrono::duration<double>(log[i].at - log[i - 1].at).count() - zeichen;
            const bool wende = log[i].fromProgram != log[i - 1].fromProgram;
            wenden += wende;
            if (log[i].fromProgram) {
                // A byte of the program: the turn from the module's answer, or
                // a request that came slower than the line takes it.
                programm += luecke;
                if (wende) pty += ptyRunde();
            } else {
                modul += luecke;
            }
        }
    }
    double spaetAnteil() const {
        return draht > 0 && spaet > 0 ? spaet * static_cast<double>(anfragen) / draht : 0;
    }
    void melden(benchmark::State& state, int baud) const {
        vMitSchranke(state, "wire_ratio", verhaeltnis(), kDrahtSchranke);
        vMitSchranke(state, "wire_ratio_own", verhaeltnis() - (draht > 0 ? modul / draht : 0) - spaetAnteil(),
                     kEigenSchranke);
        state.counters["module_share"] = draht > 0 ? modul / draht : 0;
        state.counters["module_late_share"] = spaetAnteil();
        state.counters["module_late_us"] = spaet * 1e6;
        state.counters["requests"] = static_cast<double>(anfragen);
        state.counters["pty_share"] = draht > 0 ? pty / draht : 0;
        state.counters["program_share"] = draht > 0 ? (programm - pty) / draht : 0;
        state.counters["edges_share"] = draht > 0 ? raender / draht : 0;
        vMitSchranke(state, "program_cpu", draht > 0 ? cpu / draht : 0, kCpuSchranke);
        state.counters["us_per_turn"] = wenden > 0 ? (zeit - draht) * 1e6 / static_cast<double>(wenden) : 0;
        state.counters["bytes"] = static_cast<double>(bytes);
        state.counters["baud"] = baud;
        // What the port's reads cost per exchange (each wait and each sleep
        // wakes the program once).
        const double austausche = static_cast<double>(std::max(1L, nachher.schreiben - vorher.schreiben));
        state.counters["reads_per_exchange"] = static_cast<double>(nachher.lesen - vorher.lesen) / austausche;
        state.counters["waits_per_exchange"] = static_cast<double>(nachher.warten - vorher.warten) / austausche;
        state.counters["sleeps_per_exchange"] = static_cast<double>(nachher.schlafen - vorher.schlafen) / austausche;
    }
};

// The reads of one case: the median read's figures (of an even number the
// slower middle one), and the slowest read's ratio beside them; `spaet` the
// module's lateness per request measured after them.
void meldeLesungen(benchmark::State& state, std::vector<Anteile> lesungen, int baud, std::optional<double> spaet) {
    if (lesungen.empty()) return;
    for (Anteile& a : lesungen) a.spaet = spaet.value_or(-1);
    std::sort(lesungen.begin(), lesungen.end(),
              [](const Anteile& a, const Anteile& b) { return a.verhaeltnis() < b.verhaeltnis(); });
    lesungen[lesungen.size() / 2].melden(state, baud);
    state.counters["wire_ratio_worst_read"] = lesungen.back().verhaeltnis();
}

// The program has shown its windows before its first read, and makes each
// progress window once and keeps it: every read after the first finds them
// made. So does every read here, whichever case runs first, so that a case's
// figures are those of a read and not of the process's first window (the
// window system's fonts, the panel's widgets).
void fensterGemacht() {
    static const bool gemacht = [] {
        iShowKanalTransmitStatus(1, "", "", 0, 1, 1);
        iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
        iShowTransmitStatus(1, "", 0, 1);
        iShowTransmitStatus(3, nullptr, 0, 1);
        return true;
    }();
    (void)gemacht;
}

// The program on-line to a paced simulated module, as after the identification.
bool verbinden(benchmark::State& state, orva_sim::SimModule& sim, const orva_sim::Profile& profile, int generation,
               int cardType, int kanaele) {
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return false;
    }
    vResetOrvadefState();
    vSetDevice(static_cast<int>(profile.family));
    vSetInterface(0);
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    vSetDemoFlag(0);
    vSetKonfigByte(profile.configuration);
    vSetKartentyp(profile.configuration.c_str());
    vSetAnzahlMagnete(profile.configuration.c_str());
    vSetFeldbus(profile.configuration.c_str());
    vSetAnzAktKanaele(kanaele);
    vSetTransmitStatusPause(0);
    fensterGemacht();
    vWerteKommVerbinden();
    vFillMasterParamTypes();
    vInitGruppen(std::to_string(cardType));
    if (qvlOpen(0, sim.portPath(), 0) != 0) {
        state.SkipWithError("cannot open the port");
        return false;
    }
    qvlSetTimeout(generation == 2 ? 100 : 300, generation == 2 ? 100 : 300);
    vSetKomFlag(1);
    // Paced as a line is, without spinning: on a machine of two processors
    // the exactly paced module's spinning takes the one the program needs,
    // and the figures then show the machine more than the program.
    sim.setPacing(true);
    return true;
}

// The complete read as the program composes it: the second generation reads
// all groups; the first writes the channel selection and reads every
// parameter group for each channel.
int vollstaendigLesen(int generation, int kanaele) {
    if (generation == 2) return cWerteLesen(-1, -1, 0, MasterParamTypes(), MasterParamList());
    WerteLesung lesung;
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
    const auto family = static_cast<orva_sim::Family>(state.range(3));
    auto profile = orva_sim::makeProfile(family, generation, cardType);
    if (state.range(2) > 0) profile.channels = static_cast<int>(state.range(2));
    const int kanaele = profile.channels;
    ptyRunde();
    orva_sim::SimModule sim(profile);
    if (!verbinden(state, sim, profile, generation, cardType, kanaele)) return;
    // The line's pace is the module's (GN6 and BZF talk at 9600 baud in both generations).
    const bool paritaet = profile.parity;
    const int baud = profile.baud;
    const double zeichen = (paritaet ? 11.0 : 10.0) / baud;
    std::vector<Anteile> lesungen;
    for (auto _ : state) {
        sim.clearWireLog();
        const auto zaehler = Leitungszaehler::jetzt();
        const double cpu = threadCpu();
        const auto t = Clock::now();
        const int r = vollstaendigLesen(generation, kanaele);
        const auto ende = Clock::now();
        Anteile a;
        a.cpu = threadCpu() - cpu;
        a.vorher = zaehler;
        a.nachher = Leitungszaehler::jetzt();
        if (r != 0) {
            state.SkipWithError("the read failed");
            break;
        }
        a.nimm(sim.wireLog(), t, ende, zeichen);
        lesungen.push_back(a);
    }
    qvlClose();
    vSetKomFlag(0);
    const auto spaet = modul_verspaetung::messen(sim, profile, sim.wireLog());
    sim.stop();
    meldeLesungen(state, std::move(lesungen), baud, spaet);
}
// generation, card type (0 basic amplifier, 3 enhanced controller), channels
// (0: the family's own), family (0 ZT4, 1 RLQ, 2 HX5, 3 GN6, 4 BZF, 5 QRN)
BENCHMARK(BM_ReadCompleteSet)
    ->Args({2, 0, 2, 0})
    ->Args({2, 3, 4, 0})
    ->Args({1, 0, 2, 0})
    ->Args({1, 3, 4, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_ReadCompleteSet)
    ->ArgsProduct({{2, 1}, {3}, {0}, {1, 2, 3, 4, 5}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A CANopen parameter set read index by index (the group of the fieldbus
// parameters per PDO), as the start-up read does it.
void BM_ReadBusParameterSet(benchmark::State& state) {
    const int generation = static_cast<int>(state.range(0));
    auto profile = orva_sim::makeProfile(orva_sim::Family::ZT4, generation, 1);
    profile.configuration[21] = 'C';
    ptyRunde();
    orva_sim::SimModule sim(profile);
    if (!verbinden(state, sim, profile, generation, 1, 2)) return;
    const bool paritaet = iGetParity(0, 0) == 2;
    const int baud = iGetBaudrate(0, 0);
    const double zeichen = (paritaet ? 11.0 : 10.0) / baud;
    std::vector<Anteile> lesungen;
    for (auto _ : state) {
        sim.clearWireLog();
        const auto zaehler = Leitungszaehler::jetzt();
        const double cpu = threadCpu();
        const auto t = Clock::now();
        const int r = cCanBusParameterUebertragen(1);
        const auto ende = Clock::now();
        Anteile a;
        a.cpu = threadCpu() - cpu;
        a.vorher = zaehler;
        a.nachher = Leitungszaehler::jetzt();
        if (r != 0) {
            state.SkipWithError("the read failed");
            break;
        }
        a.nimm(sim.wireLog(), t, ende, zeichen);
        lesungen.push_back(a);
    }
    qvlClose();
    vSetKomFlag(0);
    const auto spaet = modul_verspaetung::messen(sim, profile, sim.wireLog());
    sim.stop();
    meldeLesungen(state, std::move(lesungen), baud, spaet);
    state.counters["pdos"] = iGetMaxAnzPDO(-1);
}
BENCHMARK(BM_ReadBusParameterSet)->Arg(2)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The firmware download of an image of range(0) bytes into the simulated
// module's bootloader at the download line's speed (38400 baud, no parity):
// payload bytes per second against the line's limit (baud / 10).
void BM_FirmwareDownload(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    char name[] = "/tmp/orva-bench-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    ::close(fd);
    std::ofstream(name, std::ios::binary) << orva_test::hexFile(0x00020000, n, "HX5");
    orva_sim::SimModule sim(orva_sim::makeProfile(orva_sim::Family::HX5, 2));
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        std::remove(name);
        return;
    }
    vResetOrvadefState();
    vSetDevice(2);
    sim.setExactPacing(true);
    double zeit = 0.0, draht = 0.0;
    int baud = 0;
    for (auto _ : state) {
        sim.powerCycle();
        if (qvlOpen(0, sim.portPath(), 1) != 0) {
            state.SkipWithError("cannot open the port");
            break;
        }
        qvlSetTimeout(100, 200);
        baud = iGetBaudrate(2, 1);
        int download = 0;
        if (qvl_Download_HexFile_Init(download, qvlGetConnection(), name, "HX5") != QVL_OK) {
            state.SkipWithError("the file was refused");
            qvlClose();
            break;
        }
        sim.clearWireLog();
        const auto t = Clock::now();
        int zustand = 0, rc = QVL_DOWNLOAD_RUNNING;
        while (rc == QVL_DOWNLOAD_RUNNING) rc = qvl_Download_Process(download, zustand);
        zeit += std::chrono::duration<double>(Clock::now() - t).count();
        qvl_Download_Free(download);
        qvlClose();
        if (rc != 0 || !sim.firmwareAccepted()) {
            state.SkipWithError("the download failed");
            break;
        }
        draht += static_cast<double>(sim.wireLog().size()) * 10.0 / baud;
    }
    sim.stop();
    std::remove(name);
    const double it = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    state.counters["payload_Bps"] = zeit > 0 ? n * it / zeit : 0;
    state.counters["line_Bps"] = baud / 10.0;
    state.counters["share_of_line"] = zeit > 0 && baud > 0 ? (n * it / zeit) / (baud / 10.0) : 0;
    state.counters["wire_ratio"] = draht > 0 ? zeit / draht : 0;
}
BENCHMARK(BM_FirmwareDownload)->Arg(16384)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

ORVA_QT_BENCHMARK_MAIN()
