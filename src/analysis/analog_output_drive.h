#pragma once
// Analog output operation: per channel the module's analog output, driven by
// slide and "Operation" toggle or held by a hold-to-run key, with the output's
// Imin and Imax settings (window key "k").

#include <array>
#include <cstdint>

#include "analysis/command_window_frame.h"

inline constexpr int kDirektAnaAusCode = 20101;   // + output 0, 1
inline constexpr int kKeinAnaAus = 255;

// Handles in the order DEKO, TEXTMSG, OPERATION, BETRIEB, STROM1, START1,
// TASTE1, IMIN_1, IMIN_1_EH, IMAX_1, IMAX_1_EH.
struct sAnaAusKanal {
    std::array<int, 11> ctrl{};
    std::uint8_t ausgang = kKeinAnaAus;
    std::int32_t betriebsart = 0;
    std::int32_t regelart = 0;
    std::int32_t operation = 0;
    std::int32_t operation2 = 0;
    std::uint8_t fehlt = 0;
    std::uint8_t zeige = 1;
};

enum : int {
    AK_DEKO, AK_TEXT, AK_OPERATION, AK_BETRIEB, AK_STROM1, AK_START1, AK_TASTE1, AK_IMIN_1, AK_IMIN_1_EH,
    AK_IMAX_1, AK_IMAX_1_EH,
};

void vInitAnaAusDirekt();
void vWriteAnaAusDirekt(int panel, int mode, int language, std::array<sAnaAusKanal, kBefKanaele>& records);
int iTasteAV_cb(const UiEvent& ev);

std::array<sAnaAusKanal, kBefKanaele>& rAnaAusKanaele();
