#pragma once
// Manual operation: moves the drive of every controller by hand, slow or fast,
// forward or backward, by hold-to-run key or latched toggle, at once
// ("Direct") or prepared and started together ("Channel network"), through the
// program's control word (window key "d").

#include <array>
#include <cstdint>

#include "analysis/command_window_frame.h"

// Movements: slow forward, slow backward, fast forward, fast backward.
inline constexpr std::array<int, 4> kHandBewegung = {0x0200, 0x0400, 0x2200, 0x2400};

// Handles in the order TASTE2_2, START2_2, TASTE2_1, START2_1, TASTE1_2,
// START1_2, TASTE1_1, START1_1, DEKO, TEXT, WERT_2_EH, WERT_2, DEKO_2,
// TEXT_2, OPERATION, BETRIEB, WERT_1_EH, WERT_1, DEKO_1, TEXT_1, SEND,
// ALL_HALT, ALL_SEND.
struct sHandKanal {
    std::array<int, 23> ctrl{};
    std::int32_t betriebsart = 0;
    std::int32_t regelart = 0;
    std::int32_t sendeArt = 0;             // 0 "Direct", 1 "Channel network"
    std::array<std::int32_t, 4> gehalten{};  // latched movement states
    std::array<std::uint8_t, 23> dim{};
    int wartendWort = 0;
    bool wartend = false;
    bool laeuft = false;
    bool tasteUnten = false;
    bool nutzbar = true;
};

enum : int {
    HK_TASTE2_2, HK_START2_2, HK_TASTE2_1, HK_START2_1, HK_TASTE1_2, HK_START1_2, HK_TASTE1_1, HK_START1_1,
    HK_DEKO, HK_TEXT, HK_WERT_2_EH, HK_WERT_2, HK_DEKO_2, HK_TEXT_2, HK_OPERATION, HK_BETRIEB, HK_WERT_1_EH,
    HK_WERT_1, HK_DEKO_1, HK_TEXT_1, HK_SEND, HK_ALL_HALT, HK_ALL_SEND,
};

void vInitHandbetriebSteuerung();
void vWriteHandbetriebSteuerung(int panel, int mode, int language, std::array<sHandKanal, kBefKanaele>& records);
int iTasteHB_cb(const UiEvent& ev);

std::array<sHandKanal, kBefKanaele>& rHandKanaele();
bool bHandVerbundLaeuft();
// The note of a column that says why its controls are dimmed (0: no window).
int iGetHandHinweis(int column);
