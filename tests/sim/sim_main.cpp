// orva-sim: a simulated module on a pseudo-terminal, for trying the program
// without hardware. Prints the port path and serves until it is stopped.
//
//   orva-sim [FAMILY] [1|2] [--card N] [--pace]
//
// FAMILY is ZT4 (default), RLQ, HX5, GN6, BZF or QRN; 1 or 2 the protocol
// generation (default 2). --pace sends and takes bytes at the line's speed.
// Give the path to the program as its port ("orva /dev/pts/N"), or add it to
// the ports file with the family's USB ids to reach it as a USB module; the
// line to add is printed too.
#include "sim/sim_module.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>
#include <thread>

namespace {
volatile std::sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
    orva_sim::Family family = orva_sim::Family::ZT4;
    int generation = 2;
    int card = 1;
    bool pace = false;
    const char* names[] = {"ZT4", "RLQ", "HX5", "GN6", "BZF", "QRN"};
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool known = false;
        for (int f = 0; f < 6; ++f)
            if (strcasecmp(a.c_str(), names[f]) == 0) {
                family = static_cast<orva_sim::Family>(f);
                known = true;
            }
        if (known) continue;
        if (a == "1" || a == "2") generation = a[0] - '0';
        else if (a == "--pace") pace = true;
        else if (a == "--card" && i + 1 < argc) card = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: orva-sim [ZT4|RLQ|HX5|GN6|BZF|QRN] [1|2] [--card N] [--pace]\n");
            return 2;
        }
    }
    orva_sim::SimModule sim(orva_sim::makeProfile(family, generation, card));
    sim.setPacing(pace);
    if (!sim.start()) {
        std::fprintf(stderr, "orva-sim: no pseudo-terminal available\n");
        return 1;
    }
    auto p = sim.profile();
    std::printf("%s\n", sim.portPath().c_str());
    std::printf("# %s, generation %d; ports.txt line: %s %04X:%04X %s\n", p.deviceType.c_str(), p.generation,
                sim.portPath().c_str(), p.vendorId, p.productId, p.serialNumber.c_str());
    std::fflush(stdout);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sim.stop();
    return 0;
}
