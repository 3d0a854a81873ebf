#pragma once
// Another participant on the module (a fieldbus master, a second service
// tool): it changes the module's set and the module flags that in bit 15 of
// every channel's status word (bit 7 of status byte 2) until the program
// acknowledges a complete read with bit 15 of the control word.
#include "sim/sim_module.h"

namespace orva_sim {

inline constexpr std::uint16_t kForeignChangeBit = 0x8000;

// Flags a change by another participant on every channel; `change`, when
// given, is applied to the module's store first (the participant's write).
void reportForeignChange(SimModule& sim, const std::function<void(SimModule&)>& change = {});
// Whether any channel still shows the flag.
bool foreignChangeShown(const SimModule& sim);

// The status word of a channel as the module reports it.
std::uint16_t statusWord(const SimModule& sim, int channel);
void setStatusWord(SimModule& sim, int channel, std::uint16_t word);
// The control word the program last wrote for a channel (first generation:
// its value of write code 186, item 32 + channel).
std::uint16_t controlWord(const SimModule& sim, int channel);
// The control bytes the program last wrote for a channel, low first (first
// generation: command 170 at 32 + 2 * channel and the address after it); the
// second generation has them in its control word.
std::uint16_t controlBytes(const SimModule& sim, int channel);

}  // namespace orva_sim
