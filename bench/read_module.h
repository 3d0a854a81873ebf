#pragma once
// A simulated module of card type 3 read as the program's start reads it, for
// the benchmarks that measure the program on-line.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/startup_read.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "sim/sim_module.h"
#include "sim/sim_ports.h"
#include "ui/message_box.h"

struct GelesenesModul {
    orva_sim::Profile profile;
    std::unique_ptr<orva_sim::SimModule> sim;
    std::unique_ptr<orva_sim::ListedPort> listed;

    // Starts the module (with `kanaele` channels and two solenoids each when
    // above 0) and reads it; false, with the benchmark skipped, when either
    // fails. The simulated module's type may name fewer channels than it
    // has: the program gets all of them, free, and the factor table its
    // entries for all, as the version check does for a module that names
    // them (else every scaled value of the further channels would fetch its
    // factor again on every refresh: one more turn of the line each).
    bool lesen(benchmark::State& state, orva_sim::Family family, int generation, int kanaele) {
        profile = orva_sim::makeProfile(family, generation, 3);
        if (kanaele > 0) {
            profile.channels = kanaele;
            profile.solenoids = 2 * kanaele;
        }
        sim = std::make_unique<orva_sim::SimModule>(profile);
        if (!sim->start()) {
            state.SkipWithError("no pseudo-terminal");
            return false;
        }
        listed = std::make_unique<orva_sim::ListedPort>(*sim, true);
        vResetOrvadefState();
        vSetDemoFlag(0);
        vSetInterface(1);
        vSetDevice(static_cast<int>(family));
        vSetTransmitStatusPause(0);
        vWerteKommVerbinden();
        vMeldungScript({});
        vORVAInit(INIT_START_LESEN, 1, 0);
        if (cGetKomFlag() != 1) {
            state.SkipWithError("the module could not be read");
            return false;
        }
        if (profile.channels != cGetAnzAktKanaele()) {
            vSetAnzAktKanaele(profile.channels);
            vSetAnzFreiKanaele(profile.channels - 1);
            vInitFaktStruct(vGetOKByte().c_str());
        }
        return true;
    }
    ~GelesenesModul() {
        listed.reset();
        if (sim) sim->stop();
    }
};
