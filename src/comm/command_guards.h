#pragma once
// The two guard words that the module requires with the commands "load the
// factory data set" (166) and "store the current set as factory set" (169)
// in the second generation. They protect the factory set from a stray write:
// the module refuses these commands with any other value. Shared by the
// program and the simulated module; the values are agreed with the module
// firmware (four ASCII characters, first character in the lowest byte).
#include <cstdint>

inline constexpr std::uint32_t kGuardWordFactoryLoad = 0x44414F4Cu;   // "LOAD"
inline constexpr std::uint32_t kGuardWordFactoryStore = 0x45564153u;  // "SAVE"
