#pragma once
// The real program started as a user starts it, for the benchmarks that
// measure it from outside: the orva executable beside the benchmark, in a
// working folder of its own, its error output kept, and its main thread's
// processor time as the kernel counts it.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "common/child_process.h"
#include "sim/sim_module.h"

namespace programm_lauf {

using Clock = std::chrono::steady_clock;

inline double sekunden(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// What one run of the program needs beside it: the simulated module it talks
// to, paced as a line and started, and a working folder of its own under
// /tmp named after the benchmark. False, with the benchmark told why, when
// either cannot be had.
inline bool laufVorbereiten(benchmark::State& state, orva_sim::SimModule& sim, const std::string& name,
                            std::filesystem::path& arbeit) {
    sim.setPacing(true);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return false;
    }
    std::string vorlage = "/tmp/orva-bench-" + name + "-XXXXXX";
    if (!::mkdtemp(vorlage.data())) {
        state.SkipWithError("no temporary folder");
        return false;
    }
    arbeit = vorlage;
    return true;
}

// The run time of one thread as the kernel counts it, in seconds; -1 when it
// cannot be read (the thread has ended).
inline double laufzeit(const std::string& schedstat) {
    std::ifstream in(schedstat);
    unsigned long long ns = 0;
    if (!(in >> ns)) return -1.0;
    return static_cast<double>(ns) * 1e-9;
}

struct Probe {
    Clock::time_point at;
    double cpu = 0;
};

// The main thread's run time at a moment, between the two samples around it.
inline double cpuBei(const std::vector<Probe>& proben, Clock::time_point t) {
    if (proben.empty()) return 0;
    if (t <= proben.front().at) return proben.front().cpu;
    for (std::size_t i = 1; i < proben.size(); ++i) {
        if (proben[i].at < t) continue;
        const auto& a = proben[i - 1];
        const auto& b = proben[i];
        const double span = sekunden(b.at - a.at);
        const double f = span > 0 ? sekunden(t - a.at) / span : 1.0;
        return a.cpu + f * (b.cpu - a.cpu);
    }
    return proben.back().cpu;
}

// One run of the program. With `anzeige` it gets the display the benchmark
// runs on (a window program); without, none, as a batch run from a script on
// a machine without a desktop. Each run keeps its settings in a data folder
// of its own inside its working folder, as at the first start on a machine:
// what the benchmarks before it left (another module's family and line) is
// not its start. The port list always stays the benchmark's.
class Lauf {
public:
    Lauf(const std::vector<std::string>& args, const std::filesystem::path& arbeit, bool anzeige) {
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orva";
        fehlerDatei_ = (arbeit / "stderr.txt").string();
        const std::filesystem::path daten = arbeit / "data";
        std::error_code ec;
        std::filesystem::create_directories(daten, ec);
        kindprozess::Start start{exe.string(), args, arbeit.string(), fehlerDatei_, {"ORVA_PORTS", "XDG_DATA_HOME"},
                                 {"XDG_DATA_HOME=" + daten.string()}};
        if (!anzeige) start.ohne.insert(start.ohne.end(), {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        start_ = Clock::now();
        pid_ = kindprozess::starte(start);
        if (pid_ > 0)
            schedstat_ = "/proc/" + std::to_string(pid_) + "/task/" + std::to_string(pid_) + "/schedstat";
    }
    ~Lauf() { beenden(); }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    bool gestartet() const { return pid_ > 0; }
    Clock::time_point start() const { return start_; }
    Clock::time_point ende() const { return ende_; }
    int code() const { return code_; }
    // The main thread's run time now, in seconds (-1 once it has ended).
    double cpu() const { return laufzeit(schedstat_); }

    // Samples the main thread every millisecond until the program ends or
    // `bis` has passed (then it is killed); false in that case.
    bool warteAufEnde(Clock::time_point bis) {
        if (pid_ <= 0) return false;
        int status = 0;
        bool beendet = true;
        for (;;) {
            const double c = cpu();
            const auto jetzt = Clock::now();
            if (c >= 0) proben_.push_back({jetzt, c});
            if (::waitpid(pid_, &status, WNOHANG) == pid_) break;
            if (jetzt > bis) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                beendet = false;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        abschliessen(status);
        return beendet;
    }
    // Ends a program that still runs: asked to end, then killed after 5 s.
    void beenden() {
        if (pid_ <= 0 || fertig_) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        const auto bis = Clock::now() + std::chrono::seconds(5);
        while (::waitpid(pid_, &status, WNOHANG) != pid_) {
            if (Clock::now() > bis) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        abschliessen(status);
    }
    bool laeuft() {
        if (pid_ <= 0 || fertig_) return false;
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) != pid_) return true;
        abschliessen(status);
        return false;
    }

    const std::vector<Probe>& proben() const { return proben_; }
    // What the program wrote to its error output.
    std::string fehler() const {
        std::ifstream in(fehlerDatei_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

private:
    void abschliessen(int status) {
        fertig_ = true;
        ende_ = Clock::now();
        if (WIFEXITED(status)) code_ = WEXITSTATUS(status);
    }

    pid_t pid_ = -1;
    bool fertig_ = false;
    int code_ = -1;
    Clock::time_point start_, ende_;
    std::string schedstat_;
    std::string fehlerDatei_;
    std::vector<Probe> proben_;
};

}  // namespace programm_lauf
