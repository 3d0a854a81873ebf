#pragma once
// Panels of the Configuration menu's resource dialogs: the digital
// inputs/outputs dialog (P_DIGEA with its three tab pages) and the binary
// operations dialog (P_BIN_OP, eight rows).

#include "ui/ui.h"

// P_DIGEA and its pages.
enum : int {
    DIGEA_OK_TASTE = 1,
    DIGEA_ABBR_TASTE = 2,
    DIGEA_HELP_TASTE = 3,
    DIGEA_TAB = 4,
};
// RINGSLIDE1 .. RINGSLIDE10 of a page, and the page's note text.
enum : int {
    DIGEA_RINGSLIDE1 = 10,
    DIGEA_HINWEIS = 30,
};
inline constexpr int kDigEaRingeEin = 8;
inline constexpr int kDigEaRingeAus = 10;
inline constexpr int kDigEaRingeIntSig = 8;
inline constexpr int iDigEaRing(int k) { return DIGEA_RINGSLIDE1 + k; }  // k = 0 .. 9

enum DigEaSeite : int { DIGEA_DIGINP = 0, DIGEA_DIGOUT = 1, DIGEA_INTSIG = 2 };

int iLoadDigEaPanel(int parent);
// A tab page (DIGINP, DIGOUT or INTSIG) as a child of the dialog.
int iLoadDigEaSeite(int parent, DigEaSeite seite);

// P_BIN_OP: row r = 0 .. 7.
enum : int {
    BINOP_OK_TASTE = 1,
    BINOP_ABBR_TASTE = 2,
    BINOP_HELP_TASTE = 3,
};
inline constexpr int kBinOpZeilen = 8;
inline constexpr int iBinOpInvOut(int r) { return 10 + r; }
inline constexpr int iBinOpOut(int r) { return 20 + r; }
inline constexpr int iBinOpInvInp1(int r) { return 30 + r; }
inline constexpr int iBinOpInp1(int r) { return 40 + r; }
inline constexpr int iBinOpFunct(int r) { return 50 + r; }
inline constexpr int iBinOpInvInp2(int r) { return 60 + r; }
inline constexpr int iBinOpInp2(int r) { return 70 + r; }
inline constexpr int iBinOpText(int r) { return 80 + r; }

int iLoadBinOpPanel(int parent);
