// orva-sim: a simulated module on a pseudo-terminal, for trying the program
// without hardware. Prints the port path and serves until it is stopped.
//
//   orva-sim [FAMILY] [1|2] [--card 0..3] [--bus B|C|D|E] [--pace] [--wire-log FILE]
//
// FAMILY is ZT4 (default), RLQ, HX5, GN6, BZF or QRN; 1 or 2 the protocol
// generation (default 2); --card the card type (default 1); --bus gives the
// module a fieldbus (Profibus, CANopen, J1939, HART) with example lists,
// states and process values for the fieldbus diagnosis; --pace sends and
// takes bytes at the line's speed; --wire-log writes every byte on the line
// to FILE as it goes, one a line: the time in seconds on the monotonic clock
// (the one of CLOCK_MONOTONIC, as strace -ttt's relative stamps and the
// programs' steady clocks count), who sent it ("program" or "module") and
// the byte in hex.
// Give the path to the program as its port ("orva /dev/pts/N"), or add it to
// the ports file with the family's USB ids to reach it as a USB module; the
// line to add is printed too (the steering controller's, which has no USB
// link, with its path alone). An argument it cannot read ends it with the
// usage line and exit code 2.
//
// Enter on its standard input (or the signal SIGUSR1) switches the module off
// and on, as the program asks for a firmware download: its bootloader then
// waits for the download, and once it has taken a whole firmware the module
// runs it. Both steps are told on the standard output.
#include "sim/sim_module.h"
#include "sim/sim_ports.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <strings.h>
#include <unistd.h>
#include <string>
#include <thread>
#include <vector>

namespace {
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_ausUndEin = 0;
void onSignal(int) { g_stop = 1; }
void onAusUndEin(int) { g_ausUndEin = 1; }

const char* const kUsage =
    "usage: orva-sim [ZT4|RLQ|HX5|GN6|BZF|QRN] [1|2] [--card 0..3] [--bus B|C|D|E] [--pace] [--wire-log FILE]\n";
constexpr std::size_t kBusStelle = 21;  // the fieldbus letter in the configuration string
constexpr int kHighestCard = 3;  // card types of the simulated module: 0 to 3

struct Options {
    orva_sim::Family family = orva_sim::Family::ZT4;
    int generation = 2;
    int card = 1;
    char bus = 0;  // 0: as the family's module has it
    bool pace = false;
    std::string wireLog;  // empty: none
};

// A whole number in [lo, hi] and nothing else, or false.
bool readNumber(const char* text, int lo, int hi, int& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// False for any argument it cannot read: a typo must not silently start
// another module than the one asked for.
bool readOptions(int argc, char** argv, Options& o) {
    const char* names[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        bool known = false;
        for (int f = 0; f < 6; ++f)
            if (strcasecmp(a.c_str(), names[f]) == 0) {
                o.family = static_cast<orva_sim::Family>(f);
                known = true;
            }
        if (known) continue;
        if (a == "1" || a == "2") o.generation = a[0] - '0';
        else if (a == "--pace") o.pace = true;
        else if (a == "--wire-log") {
            if (i + 1 >= argc || !*argv[i + 1]) return false;
            o.wireLog = argv[++i];
        }
        else if (a == "--card") {
            if (i + 1 >= argc || !readNumber(argv[++i], 0, kHighestCard, o.card)) return false;
        } else if (a == "--bus") {
            if (i + 1 >= argc) return false;
            const std::string b = argv[++i];
            if (b.size() != 1 || std::strchr("BCDE", b[0]) == nullptr) return false;
            o.bus = b[0];
        } else return false;
    }
    return true;
}

// What a module with a fieldbus tells about it: address range, baud rates,
// states and process data, with live values to show.
void busBeispiel(orva_sim::SimModule& sim, char bus) {
    using Rows = std::vector<std::vector<std::string>>;
    Rows baud{{"3"}, {"0", "125000"}, {"1", "250000"}, {"2", "500000"}, {"3", "1000000"}};
    if (bus == 'B') baud = Rows{{"2"}, {"0", "187500"}, {"1", "1500000"}, {"2", "12000000"}};
    if (bus == 'E') baud = Rows{{"0"}, {"0", "1200"}};
    sim.setBusList(147, baud);
    sim.setBusList(146, Rows{{"0"}, {"0", "1", bus == 'E' ? "15" : "125"}});
    sim.setBusList(148, Rows{{"3"}, {"0", "1"}, {"1", "2"}, {"2", "3"}, {"3", "4"}});
    sim.setBusList(145, Rows{{"2"}, {"0", "State"}, {"1", "Error"}, {"2", "Watchdog"}});
    sim.setBusStates({"Operational", "No error", "Running"});
    sim.setBusList(144, Rows{{"3"},
                             {"0", "Control word", "-1", "-1", "1"},
                             {"1", "Status word", "-1", "-2", "1"},
                             {"2", "Set-point", "%", "2", "0.01"},
                             {"3", "Actual value", "%", "2", "0.01"}});
    sim.setBusLiveValues({0x0403, 0x0027, 5000, 4987});
}
// Waits up to the pause for a line on the standard input: true when Enter was
// pressed there. A standard input that ends (a closed pipe, /dev/null, a
// terminal the process runs in the background of) is no longer watched.
bool enterGedrueckt(bool& eingabeOffen, std::chrono::milliseconds pause) {
    if (!eingabeOffen) {
        std::this_thread::sleep_for(pause);
        return false;
    }
    pollfd p{STDIN_FILENO, POLLIN, 0};
    if (::poll(&p, 1, static_cast<int>(pause.count())) <= 0) return false;
    char buf[256];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) {
        if (n == 0 || (errno != EINTR && errno != EAGAIN)) eingabeOffen = false;
        return false;
    }
    return std::memchr(buf, '\n', static_cast<std::size_t>(n)) != nullptr;
}

// Tells on the standard output what a user switching the module off and on
// waits for: the bootloader, then the new firmware running.
class DownloadBericht {
public:
    void ausUndEin(orva_sim::SimModule& sim) {
        sim.powerCycle();
        imBootloader_ = true;
        std::printf("switched off and on: the bootloader waits for a firmware download\n");
        std::fflush(stdout);
    }
    void nachsehen(const orva_sim::SimModule& sim) {
        if (!imBootloader_ || sim.inBootloader()) return;
        imBootloader_ = false;
        if (!sim.firmwareAccepted()) return;
        std::printf("firmware taken (%zu bytes): the module runs it, firmware version %s\n", sim.firmware().size(),
                    sim.profile().firmwareVersion.c_str());
        std::fflush(stdout);
    }

private:
    bool imBootloader_ = false;
};

// Appends the bytes logged since the last call to the wire-log file.
void schreibeDrahtLog(orva_sim::SimModule& sim, std::FILE* f) {
    if (!f) return;
    for (const auto& e : sim.takeWireLog()) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(e.at.time_since_epoch()).count();
        std::fprintf(f, "%lld.%06lld %s %02X\n", static_cast<long long>(us / 1000000),
                     static_cast<long long>(us % 1000000), e.fromProgram ? "program" : "module", e.byte);
    }
    std::fflush(f);
}
}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!readOptions(argc, argv, o)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Ready to be stopped before anyone learns the port.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGUSR1, onAusUndEin);
    // Started in the background of a terminal, a read of the terminal fails
    // rather than stopping the module.
    std::signal(SIGTTIN, SIG_IGN);
    auto profile = orva_sim::makeProfile(o.family, o.generation, o.card);
    if (o.bus && profile.configuration.size() > kBusStelle) profile.configuration[kBusStelle] = o.bus;
    std::FILE* drahtLog = nullptr;
    if (!o.wireLog.empty()) {
        drahtLog = std::fopen(o.wireLog.c_str(), "w");
        if (!drahtLog) {
            std::fprintf(stderr, "orva-sim: cannot write %s\n", o.wireLog.c_str());
            return 1;
        }
        std::fputs("# seconds (monotonic clock), sender, byte\n", drahtLog);
    }
    orva_sim::SimModule sim(profile);
    sim.setPacing(o.pace);
    if (o.bus) busBeispiel(sim, o.bus);
    if (!sim.start()) {
        std::fprintf(stderr, "orva-sim: no pseudo-terminal available\n");
        return 1;
    }
    auto p = sim.profile();
    std::printf("%s\n", sim.portPath().c_str());
    // The line names the module, as a module's own USB name does in the
    // program's device overview.
    std::printf("# %s, generation %d; ports.txt line: %s\n", p.deviceType.c_str(), p.generation,
                orva_sim::portsLine(sim, true).c_str());
    std::printf("# Enter here switches the module off and on (for a firmware download); Ctrl+C ends it\n");
    std::fflush(stdout);
    bool eingabeOffen = true;
    DownloadBericht bericht;
    while (!g_stop) {
        const bool enter = enterGedrueckt(eingabeOffen, std::chrono::milliseconds(100));
        if (enter || g_ausUndEin) {
            g_ausUndEin = 0;
            bericht.ausUndEin(sim);
        }
        bericht.nachsehen(sim);
        schreibeDrahtLog(sim, drahtLog);
    }
    sim.stop();
    schreibeDrahtLog(sim, drahtLog);
    if (drahtLog) std::fclose(drahtLog);
    return 0;
}
