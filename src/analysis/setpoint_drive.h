#pragma once
// Set-point simulation: per channel the module's command-value generator
// (command value, speed, ramp, step) edited and sent at once, with keys that
// move the command value by the step (window key "a").

#include <array>
#include <cstdint>

#include "analysis/command_window_frame.h"

inline constexpr int kSollwertParam = 1901;
inline constexpr int kSchrittParam = 1902;
inline constexpr int kRampeParam = 1903;
inline constexpr int kGeschwParam = 1904;

// Handles in the order DEKO, TEXT, OPERATION, BETRIEB, DEKO_1, TEXT_1,
// WERT_1, WERT_1_EH, WERT_2, WERT_2_EH, WERT_3, WERT_3_EH, DEKO_2, TEXT_2,
// WERT_4, WERT_4_EH, TASTE_UP, TASTE_DOWN.
struct sSollwertKanal {
    std::array<int, 18> ctrl{};
    std::int32_t betriebsart = 0;
    std::int32_t regelart = 0;
    std::array<std::uint8_t, 18> dim{};
    std::array<std::int32_t, 4> param{kSollwertParam, kGeschwParam, kRampeParam, kSchrittParam};
};

enum : int {
    SK_DEKO, SK_TEXT, SK_OPERATION, SK_BETRIEB, SK_DEKO_1, SK_TEXT_1, SK_WERT_1, SK_WERT_1_EH, SK_WERT_2,
    SK_WERT_2_EH, SK_WERT_3, SK_WERT_3_EH, SK_DEKO_2, SK_TEXT_2, SK_WERT_4, SK_WERT_4_EH, SK_TASTE_UP,
    SK_TASTE_DOWN,
};

void vInitORVASollwert();
void vWriteORVASollwert(int panel, int mode, int language, std::array<sSollwertKanal, kBefKanaele>& records);

std::array<sSollwertKanal, kBefKanaele>& rSollwertKanaele();
