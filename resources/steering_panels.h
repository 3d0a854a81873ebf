#pragma once
// Panel P_BED of the steering controller's direct operation window.

#include "ui/ui.h"

enum : int {
    BED_B_ENABLE = 1,
    BED_B_SEAT,
    BED_B_MODE,
    BED_B_REMOTE,
    BED_SET_AKTIV,
    BED_OK_TASTE,
    BED_HELP_TASTE,
    BED_TEXT_1,
    BED_TEXT_2,
    BED_TEXT_3,
    BED_TEXT_MODE,
    BED_DIGEIN_1 = 20,  // .. BED_DIGEIN_8 = 27
    BED_DIGAUS_1 = 30,  // .. BED_DIGAUS_8 = 37
};
inline constexpr int iBedDigEin(int k) { return BED_DIGEIN_1 + k; }  // k = 0 .. 7
inline constexpr int iBedDigAus(int k) { return BED_DIGAUS_1 + k; }

int iLoadBedPanel(int parent);
