#pragma once
// Live values of the simulated module: the values the main panel shows (command
// and actual values along the signal chain, solenoid currents, control and
// status words, input, output and signal bits) move with time, so that every
// display read finds them a little changed.
#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "sim/sim_catalogue.h"

namespace orva_sim {

class LiveValues {
public:
    // Picks the live positions of both generations from the catalogue's maps
    // (v2: the module's second-generation store, for the width of each slot).
    // Runs where the module is built (the program's thread).
    LiveValues(const Profile& profile, const std::map<StoreKey, WireValue>& v2);
    // Writes the values for the present moment into the stores (under the
    // module's lock). Frozen values stay as they are.
    void apply(std::map<StoreKey, WireValue>& v2, std::map<StoreKey, std::string>& v1);
    void setMoving(bool moving) { moving_ = moving; }
    // A value set from outside keeps what it was set to.
    void pin(const StoreKey& key, bool v1);
    // What the module records of a live value: the number of `param` for
    // `channel` (device-wide values: the one number) as the stores hold it,
    // or bit `channel` of a bit word; none when the module has no such value.
    std::optional<std::int64_t> recorded(int param, int channel, bool bit, const std::map<StoreKey, WireValue>& v2,
                                         const std::map<StoreKey, std::string>& v1) const;

private:
    struct Entry {
        int param = 0;
        int group = 0;      // second generation: group; first: 224
        int position = 0;
        int instance = 0;
        bool v1 = false;
        int kind = 0;       // 0 analog, 1 bit word, 2 seven-bit error word, 3 control/status word
        double offset = 0;  // in the module's units
        double amplitude = 0;
        double phase = 0;
        // Second generation: an 8- or 16-bit field holds a signed number.
        bool signedByte = false;
        bool signedWord = false;
    };
    std::vector<Entry> entries_;
    std::set<std::pair<StoreKey, bool>> pinned_;
    std::chrono::steady_clock::time_point start_;
    bool moving_ = true;
    int generation_ = 2;
};

}  // namespace orva_sim
