// Constant transfer-group tables (generated data in transfer_group_tables.cpp).
// Only transfer_groups.cpp and the tests read them; everyone else asks
// iGetParamGruppeMC / iGetParamGruppePC, which apply the flag-dependent entries.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orva::pargruppen {

struct GruppenEintrag {
    std::int32_t nr;     // parameter number
    std::int32_t gruppe; // first generation: command code; second: group number
    std::int32_t pos;    // first generation: item number (from 32); second: position
};

inline constexpr std::size_t kMcGen1Anzahl = 386; // write map, first generation
inline constexpr std::size_t kMcGen2Anzahl = 615; // write/read map, second generation
inline constexpr std::size_t kPcGen1Anzahl = 443; // read map, first generation (without -1)

std::span<const GruppenEintrag> mcTabelleGen1();
std::span<const GruppenEintrag> mcTabelleGen2();
std::span<const GruppenEintrag> pcTabelleGen1();

} // namespace orva::pargruppen
