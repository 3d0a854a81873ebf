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

}  // namespace orva_sim
