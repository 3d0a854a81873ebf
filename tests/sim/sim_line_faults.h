#pragma once
// What a real line does to the bytes of an answer: a byte lost, one more, one
// changed, the answer twice, noise that holds the protocol's own bytes.
#include "sim/sim_module.h"

#include <cstdint>
#include <vector>

namespace orva_sim {

// True for the faults lineFault() applies to an answer's bytes.
bool isLineFault(FaultKind kind);
// The answer as it arrives after the fault.
std::vector<std::uint8_t> lineFault(const Fault& fault, std::vector<std::uint8_t> answer);
// A byte from the program as the module receives it under DamageRequest.
std::uint8_t damagedRequestByte(const Fault& fault, std::uint8_t byte);
// Noise bytes that come while nobody asked.
std::vector<std::uint8_t> idleNoise();

}  // namespace orva_sim
