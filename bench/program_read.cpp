// The real program reading a module's whole parameter set, measured from
// outside: the orva executable in a batch run ("orva save x.par noshow PORT")
// against the simulated module, which paces its bytes at the line's baud rate
// as a line does (it sleeps out each character; it does not spin) and logs
// every byte with its time.
//
// "read_ratio" is the time from the first byte on the line to the last, less
// the pauses the program makes on purpose, over the time the same bytes need
// on the wire (10 bits per character, 11 with parity); its bound is 1.10
// ("read_ratio_bound", "read_ratio_ratio"). The pauses left out:
//   - each progress window's closing pause of 0.5 s, which shows the full bar
//     (a silence on the line of 0.5 s or more after the module's answer counts
//     as one such pause, and only 0.5 s of it is left out);
//   - the connection test's probes that no module answers (a request followed
//     by the program's next request without an answer between: the time from
//     the request to the next one is the probe's time-out), and its waits for
//     a quiet line (before a first-generation module is probed, the program
//     reads until nothing has come for one read time-out of 0.1 s: a silence
//     of that length after the module's byte, ended by the program's, before
//     the first progress window closes).
// "program_cpu" is the processor time of the program's main thread over the
// same span (from the kernel's count of its run time, sampled every
// millisecond by a thread of this benchmark), over the wire time; bound 0.05.
// "startup_s" is the time from the start of the process to the first byte
// and "run_s" the whole run, for information. "module_share" is the part of
// read_ratio that the simulated module's turns take (from a request's last
// byte to the first byte of its answer, less one character): a module that
// sleeps out its characters wakes a little late on a busy machine, and a
// protocol of many short turns (the first generation echoes every byte)
// shows the machine's wake-ups there more than the program.
// "module_late_share" is the part the module's lateness takes before those
// turns: it takes each request some time after the request's last byte
// could have crossed the line (see module_lateness.h, which measures it on
// the module after the read: "module_late_us" per request, counted for each
// of the read's "requests"). "pty_share" is the part the pseudo-terminal's
// hand-over of the module's answers takes: each answer reaches the
// program's side some time after the module gave it (measured on the same
// module after the read as well, "pty_handover_us" per answer, counted for
// each request). "read_ratio_own" is the program's own part: read_ratio
// less the module's shares and the hand-over's; its bound is 1.05.
// With ORVA_BENCH_GAPS set, every silence of 10 ms or more on the line is
// listed; ORVA_BENCH_WIRE_LOG=PATH writes each run's wire log to PATH.0,
// PATH.1 ...: a byte a line, its time from the first byte, its side (P the
// program, M the module), the byte and its time on the steady clock (that
// of CLOCK_MONOTONIC, which perf -k CLOCK_MONOTONIC and the program's own
// clocks count), to lay the line beside a trace of the program.
//
// Each case starts the program three times, each time with the settings of
// a first start, and gives the figures of its median read (by read_ratio),
// with the slowest read's ratio beside them (read_ratio_worst_read). Each
// run's figures are those of that run: its own process start, settings
// files, connection test and progress windows included, as a user meets
// them. On a machine where other work holds the processors now and then, a
// run takes a few milliseconds longer; those figures depend on the machine
// more than on the program.
#include <benchmark/benchmark.h>

#include "bench_main.h"
#include "module_lateness.h"
#include "program_run.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sim/sim_module.h"

namespace {

namespace fs = std::filesystem;
using programm_lauf::Clock;
using programm_lauf::cpuBei;
using programm_lauf::sekunden;

constexpr double kDrahtSchranke = 1.10;
constexpr double kEigenSchranke = 1.05;   // the program's own part of a read
constexpr double kCpuSchranke = 0.05;
constexpr double kSchliessPause = 0.5;    // a progress window's closing pause
constexpr double kRuheZeit = 0.095;       // the connection test's wait for a quiet line, less its slack
constexpr auto kWatchdog = std::chrono::seconds(120);

// The span of the read on the wire log, less the program's pauses on purpose.
struct Spanne {
    double brutto = 0;   // first byte to last
    double pausen = 0;   // closing pauses and unanswered probes
    double modul = 0;    // the module's turns: a request's last byte to its answer's first, less a character
    int schliessPausen = 0;
    int proben = 0;
    int ruhe = 0;        // waits for a quiet line
};

Spanne spanne(const std::vector<orva_sim::WireEvent>& log, double zeichen) {
    Spanne s;
    if (log.size() < 2) return s;
    s.brutto = sekunden(log.back().at - log.front().at);
    for (std::size_t i = 1; i < log.size(); ++i) {
        const double luecke = sekunden(log[i].at - log[i - 1].at);
        if (log[i - 1].fromProgram && !log[i].fromProgram) s.modul += std::max(0.0, luecke - zeichen);
        if (log[i - 1].fromProgram && log[i].fromProgram && luecke >= 0.02) {
            // A request nobody answered: the program waited out its time-out.
            s.pausen += luecke;
            ++s.proben;
        } else if (!log[i - 1].fromProgram && luecke >= kSchliessPause) {
            s.pausen += kSchliessPause;
            ++s.schliessPausen;
        } else if (!log[i - 1].fromProgram && log[i].fromProgram && luecke >= kRuheZeit && s.schliessPausen == 0) {
            // The connection test listened for a quiet line.
            s.pausen += luecke;
            ++s.ruhe;
        }
    }
    return s;
}

// The figures of one run of the program.
struct Lesung {
    double verhaeltnis = 0;   // read_ratio
    double cpu = 0;           // program_cpu
    double modul = 0;         // module_share
    double spaet = -1;        // the module's lateness per request, s (-1: not measured)
    double spaetAnteil = 0;   // module_late_share
    double uebergabe = -1;    // the hand-over of an answer to the program, s (-1: not measured)
    double uebergabeAnteil = 0;  // pty_share
    std::size_t anfragen = 0;
    double draht = 0;
    Spanne spanne;
    double start = 0, lauf = 0;
    double bytes = 0;
};

void BM_ProgramRead(benchmark::State& state) {
    const auto family = static_cast<orva_sim::Family>(state.range(0));
    const int generation = static_cast<int>(state.range(1));
    const int card = static_cast<int>(state.range(2));
    const auto profile = orva_sim::makeProfile(family, generation, card);
    const double zeichen = (profile.parity ? 11.0 : 10.0) / profile.baud;
    std::vector<Lesung> lesungen;
    for (auto _ : state) {
        orva_sim::SimModule sim(profile);
        fs::path arbeit;
        if (!programm_lauf::laufVorbereiten(state, sim, "read", arbeit)) return;
        programm_lauf::Lauf l({"save", (arbeit / "x.par").string(), "noshow", sim.portPath()}, arbeit, false);
        l.warteAufEnde(Clock::now() + kWatchdog);
        const auto log = sim.wireLog();
        // The module's lateness, on the same module now that the program has let go of it.
        double uebergabe = -1;
        const auto spaet = modul_verspaetung::messen(sim, profile, log, 60, &uebergabe);
        sim.stop();
        std::error_code ec;
        const bool geschrieben = fs::exists(arbeit / "x.par", ec);
        const std::string fehler = l.fehler();
        fs::remove_all(arbeit, ec);
        if (l.code() != 0 || !geschrieben || log.size() < 2) {
            std::fprintf(stderr, "%s", fehler.c_str());
            state.SkipWithError(("the program's read failed, exit code " + std::to_string(l.code())).c_str());
            return;
        }
        if (const char* datei = std::getenv("ORVA_BENCH_WIRE_LOG")) {
            // Every byte of the run: its time from the first, its side, its value.
            if (std::FILE* f = std::fopen((std::string(datei) + "." + std::to_string(lesungen.size())).c_str(), "w")) {
                for (const auto& e : log)
                    std::fprintf(f, "%.6f %c %02X %.6f\n", sekunden(e.at - log.front().at), e.fromProgram ? 'P' : 'M', e.byte,
                                 sekunden(e.at.time_since_epoch()));
                std::fclose(f);
            }
        }
        if (std::getenv("ORVA_BENCH_GAPS")) {
            for (std::size_t i = 1; i < log.size(); ++i) {
                const double g = sekunden(log[i].at - log[i - 1].at);
                if (g >= 0.01)
                    std::fprintf(stderr, "gap %.3f s at %.3f after %s byte %02X, next %s %02X\n", g,
                                 sekunden(log[i - 1].at - log.front().at), log[i - 1].fromProgram ? "program" : "module",
                                 log[i - 1].byte, log[i].fromProgram ? "program" : "module", log[i].byte);
            }
        }
        Lesung r;
        r.spanne = spanne(log, zeichen);
        r.draht = static_cast<double>(log.size()) * zeichen;
        const double netto = r.spanne.brutto - r.spanne.pausen;
        r.verhaeltnis = r.draht > 0 ? netto / r.draht : 0;
        r.cpu = r.draht > 0 ? (cpuBei(l.proben(), log.back().at) - cpuBei(l.proben(), log.front().at)) / r.draht : 0;
        r.modul = r.draht > 0 ? r.spanne.modul / r.draht : 0;
        r.anfragen = modul_verspaetung::anfragen(log);
        if (spaet) {
            r.spaet = *spaet;
            r.spaetAnteil = r.draht > 0 ? std::max(0.0, *spaet) * static_cast<double>(r.anfragen) / r.draht : 0;
            r.uebergabe = uebergabe;
            r.uebergabeAnteil =
                r.draht > 0 ? std::max(0.0, uebergabe) * static_cast<double>(r.anfragen) / r.draht : 0;
        }
        r.start = sekunden(log.front().at - l.start());
        r.lauf = sekunden(l.ende() - l.start());
        r.bytes = static_cast<double>(log.size());
        lesungen.push_back(r);
    }
    if (lesungen.empty()) return;
    std::sort(lesungen.begin(), lesungen.end(),
              [](const Lesung& a, const Lesung& b) { return a.verhaeltnis < b.verhaeltnis; });
    const Lesung& r = lesungen[lesungen.size() / 2];
    vMitSchranke(state, "read_ratio", r.verhaeltnis, kDrahtSchranke);
    vMitSchranke(state, "read_ratio_own", r.verhaeltnis - r.modul - r.spaetAnteil - r.uebergabeAnteil, kEigenSchranke);
    vMitSchranke(state, "program_cpu", r.cpu, kCpuSchranke);
    state.counters["read_ratio_worst_read"] = lesungen.back().verhaeltnis;
    state.counters["wire_s"] = r.draht;
    state.counters["module_share"] = r.modul;
    state.counters["module_late_share"] = r.spaetAnteil;
    state.counters["module_late_us"] = r.spaet * 1e6;
    state.counters["pty_share"] = r.uebergabeAnteil;
    state.counters["pty_handover_us"] = r.uebergabe * 1e6;
    state.counters["requests"] = static_cast<double>(r.anfragen);
    state.counters["closing_pauses"] = r.spanne.schliessPausen;
    state.counters["unanswered_probes"] = r.spanne.proben;
    state.counters["quiet_waits"] = r.spanne.ruhe;
    state.counters["probe_s"] = r.spanne.pausen - kSchliessPause * r.spanne.schliessPausen;
    state.counters["startup_s"] = r.start;
    state.counters["run_s"] = r.lauf;
    state.counters["bytes"] = r.bytes;
    state.counters["baud"] = profile.baud;
}
// family (0 ZT4, 1 RLQ, 2 HX5, 3 GN6), generation, card type
BENCHMARK(BM_ProgramRead)
    ->Args({0, 2, 0})
    ->Args({0, 2, 3})
    ->Args({1, 1, 3})
    ->Args({1, 2, 3})
    ->Args({2, 1, 3})
    ->Args({2, 2, 3})
    ->Args({3, 2, 3})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    BenchDatenOrdner datenOrdner;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
