#pragma once
// Panels of the assignment dialogs: the allocation list, the double-assignment
// question and the question for the inputs and outputs of a new data set.
#include "ui/ui.h"

enum : int {
    BELEGUNG_TAB = 1,
    BELEGUNG_TASTE_OK = 2,
    BELEGUNG_TASTE_HELP = 3,
};
// The table on each tab page of the allocation list.
inline constexpr int BELEGUNG_LISTE = 1;

enum : int {
    DOPPEL_TASTE_JA = 1,
    DOPPEL_TASTE_NEIN = 2,
    DOPPEL_TASTE_DETAIL = 3,
    DOPPEL_PICTURE = 4,
    DOPPEL_TEXTMSG = 5,
};

enum : int {
    KVR_IO_TASTE_KVR = 1,
    KVR_IO_TASTE_NOT = 2,
    KVR_IO_TASTE_HELP = 3,
    KVR_IO_PICTURE = 4,
    KVR_IO_TEXTMSG = 5,
};

const UiPanelDef& belegungPanelDef();
const UiPanelDef& doppelPanelDef();
const UiPanelDef& kvrEinAusPanelDef();
// Table geometry on a tab page of the allocation list.
inline constexpr int kBelegungTableTop = 10;
inline constexpr int kBelegungTableLeft = 10;
inline constexpr int kBelegungTableHeight = 380;
inline constexpr int kBelegungTableWidth = 640;
