#pragma once
// The real orva executable in batch runs against the simulated module: a
// fixture that starts it in a data folder of its own and gives its exit code
// as a test bench's script gets it, and what it wrote to the error output.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "common/child_process.h"
#include "common/test_env.h"
#include "sim/sim_module.h"

namespace batch_test {

namespace fs = std::filesystem;
using orva_sim::Family;

// Generous: a run that does not end within this is hanging.
constexpr auto kWatchdog = std::chrono::milliseconds(orva_test::kHangMs);

struct Lauf {
    int code = -1000;  // the exit code as a script sees it (0..255), -1000: killed by the watchdog
    std::string fehlerAusgabe;  // what the run wrote to its error output
};

inline fs::path programm() { return fs::read_symlink("/proc/self/exe").parent_path() / "orva"; }

// The lines of a batch run's error output that are not the program's own
// ("ORVA: ..."): what a script reading it would have to skip.
inline std::vector<std::string> fremdeZeilen(const std::string& ausgabe) {
    std::vector<std::string> fremd;
    std::istringstream zeilen(ausgabe);
    for (std::string zeile; std::getline(zeilen, zeile);)
        if (!zeile.empty() && zeile.rfind("ORVA: ", 0) != 0) fremd.push_back(zeile);
    return fremd;
}

// Runs orva with the arguments in a data folder of its own; `waehrend` runs
// in the test while the program runs (it may drive the module).
class BatchRun : public testing::Test {
protected:
    orva_test::TempDir data;
    orva_test::TempDir work;
    std::string ports;  // ORVA_PORTS
    bool ohneAnzeige = false;  // a run without "noshow" gets no display either

    Lauf run(const std::vector<std::string>& args, const std::function<void()>& waehrend = {}) {
        const std::string fehlerDatei = data.file("stderr.txt");
        // A batch run ("noshow") gets no display and no platform, as from a
        // script on a machine without a desktop; a download draws offscreen
        // (unless the test asks for a run without a display).
        const bool batch = std::find(args.begin(), args.end(), "noshow") != args.end();
        kindprozess::Start start{programm().string(), args, work.path().string(), fehlerDatei,
                                 {"XDG_DATA_HOME", "ORVA_PORTS", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
                                 {"XDG_DATA_HOME=" + data.path().string(), "ORVA_PORTS=" + ports}};
        if (!batch && !ohneAnzeige) start.dazu.push_back("QT_QPA_PLATFORM=offscreen");
        const pid_t pid = kindprozess::starte(start);
        Lauf l;
        if (pid < 0) return l;
        kind_ = pid;
        if (waehrend) waehrend();
        kind_ = 0;
        const auto bis = std::chrono::steady_clock::now() + kWatchdog;
        int status = 0;
        for (;;) {
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid) break;
            if (std::chrono::steady_clock::now() > bis) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                l.fehlerAusgabe = lies(fehlerDatei);
                return l;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (WIFEXITED(status)) l.code = WEXITSTATUS(status);
        else if (WIFSIGNALED(status)) l.code = 128 + WTERMSIG(status);
        l.fehlerAusgabe = lies(fehlerDatei);
        return l;
    }

    std::string file(const std::string& name) const { return work.file(name); }

    // While `waehrend` runs: whether the program has not ended yet (a wait
    // for what it does then ends with it).
    bool programmLaeuft() const {
        if (kind_ <= 0) return false;
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(kind_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
    }

private:
    pid_t kind_ = 0;

    static std::string lies(const std::string& pfad) {
        std::ifstream in(pfad);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A kind of module: family, protocol generation, card type and fieldbus
// letter of the configuration string ('A' none, 'B' Profibus, 'C' CANopen,
// 'D' J1939, 'E' HART; 0 as the family has it).
struct ModulArt {
    Family family = Family::ZT4;
    int generation = 2;
    int card = 1;
    char bus = 0;
};

// A kind's name in a test's name: "RLQGen2Card3BusB".
inline std::string artName(const ModulArt& a) {
    static const char* const kNamen[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    std::string n = std::string(kNamen[static_cast<int>(a.family)]) + "Gen" + std::to_string(a.generation) + "Card" +
                    std::to_string(a.card);
    if (a.bus) n += std::string("Bus") + a.bus;
    return n;
}

// The configuration string with a feature bit set at a position of the
// feature rows (22 to 27), unless the module has none there ('x').
inline orva_sim::Profile mitMerkmal(orva_sim::Profile p, std::size_t pos, int bit) {
    char& c = p.configuration[pos];
    if (c == 'x' || c == 'X') return p;
    const int bits = (static_cast<unsigned char>(c) - '0') & 0x7F;
    c = static_cast<char>('0' + (bits | (1 << bit)));
    return p;
}
inline constexpr std::size_t kMerkmalFunktionen = 23;  // bit 6: the profile generator
inline constexpr std::size_t kMerkmalBedienung = 27;   // bit 4: an output active in a profile sequence

// A module on a pseudo-terminal, reached as a USB module through the port
// setting (the system does not list pseudo-terminals).
struct Modul {
    orva_sim::SimModule sim;
    explicit Modul(Family f, int generation = 2, int card = 1, char bus = 0) : sim(profil({f, generation, card, bus})) {}
    explicit Modul(const ModulArt& a) : sim(profil(a)) {}
    explicit Modul(orva_sim::Profile p) : sim(std::move(p)) {}
    bool start() { return sim.start(); }
    std::string usbEintrag() const { return eintrag(sim); }
    // The port setting's line that lists a module as a USB module.
    static std::string eintrag(const orva_sim::SimModule& sim) {
        const auto p = sim.profile();
        char ids[16];
        std::snprintf(ids, sizeof ids, "%04X:%04X", p.vendorId, p.productId);
        return sim.portPath() + " " + ids + " " + p.serialNumber + " Test bench";
    }
    // The identity of a module of that kind.
    static orva_sim::Profile profil(const ModulArt& a) {
        constexpr std::size_t kBusStelle = 21;
        auto p = orva_sim::makeProfile(a.family, a.generation, a.card);
        if (a.bus && p.configuration.size() > kBusStelle) p.configuration[kBusStelle] = a.bus;
        return p;
    }
};

}  // namespace batch_test
