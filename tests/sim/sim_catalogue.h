#pragma once
// Fills a simulated module's stores from the catalogue's transfer group maps:
// every position of both generations, with the wire size the program uses for
// the parameter, for every instance the module has.
#include "sim/sim_module.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>

namespace orva_sim {

using StoreKey = std::tuple<int, int, int>;  // group or command, position or item, instance

// The resolution a module reports in one of its factor parameters, in its own units.
double modulFaktor(const Profile& p, int nr);

// Runs f with the program's catalogue answering as for this module in this
// generation: its family, configuration string, firmware and the flags they
// give, the factors it reports and the values of its set that choose a unit.
// The program's own state is put back afterwards.
void imZustandDesModuls(const Profile& p, int generation, const std::function<void()>& f);

void seedFromCatalogue(const Profile& profile, std::map<StoreKey, WireValue>& v2,
                       std::map<StoreKey, std::string>& v1);

// How a module works out the resolution it reports for its command value
// (11528) and its feedback (11535) from its own set, as the program's
// catalogue describes it: the flags of its kind and where it keeps the values
// its two-point scalings take. Worked out once, when the module starts; the
// module then answers from its stores alone.
struct FaktorRegel {
    struct Ort {
        int gruppe = -1;  // second generation: group; first generation: write code
        int pos = -1;     // position or item
        bool vorzeichen = false;  // a number below 0 travels as two's complement
    };
    bool neu = false;     // the newer command-value layout
    bool regler = false;  // a controller card
    std::map<int, Ort> orte;  // by parameter number, where the module keeps it
    Ort sollwert;             // 11528, where the program reads it
    Ort istwert;              // 11535
};
FaktorRegel faktorRegel(const Profile& p);

// The number a module keeps for a parameter at an instance (a channel, a
// controller), as a signed number; nullopt when it keeps none.
using ModulZahl = std::function<std::optional<double>(int nr, int instanz)>;

// The value of factor parameter nr (11528 or 11535) for channel (controller)
// `kanal` as the module reports it, in its own units; nullopt for any other
// parameter.
std::optional<double> berechneterFaktor(const FaktorRegel& r, int nr, int kanal, const ModulZahl& zahl);

}  // namespace orva_sim
