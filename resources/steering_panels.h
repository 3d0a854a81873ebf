#pragma once
// Panels of the steering controller: P_QRN_MAIN, its main window, and P_BED,
// the direct operation window.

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

// P_QRN_MAIN: the first axle's row (left wheel L, right wheel R) and the
// controls of the whole vehicle. Further axles copy the row 130 pixels lower.
enum : int {
    QRN_PICTURE = 1,
    QRN_TXT_RAD_L,
    QRN_W_RAD_L,
    QRN_oW_RAD_L,
    QRN_W_RAD_L_ENH,
    QRN_Y_RAD_L,
    QRN_oY_RAD_L,
    QRN_Y_RAD_L_ENH,
    QRN_P_RAD_L,
    QRN_oP_RAD_L,
    QRN_P_RAD_L_ENH,
    QRN_ERR_RAD_L,
    QRN_STAT_RAD_L,
    QRN_RAD_L,
    QRN_TXT_RAD_R,
    QRN_W_RAD_R,
    QRN_oW_RAD_R,
    QRN_W_RAD_R_ENH,
    QRN_Y_RAD_R,
    QRN_oY_RAD_R,
    QRN_Y_RAD_R_ENH,
    QRN_P_RAD_R,
    QRN_oP_RAD_R,
    QRN_P_RAD_R_ENH,
    QRN_ERR_RAD_R,
    QRN_STAT_RAD_R,
    QRN_RAD_R,
    QRN_SOLL,
    QRN_SOLL_ALLG,
    QRN_oSOLL,
    QRN_oSOLL_ALLG,
    QRN_MODE,
    QRN_FRONT,
    QRN_ORVA_MODE,
    QRN_TEXTMSG,
    QRN_PFEIL,
    QRN_TASTE_ENDE,
    QRN_TASTE_HELP,
    QRN_PICTURE_3,
    QRN_COMMANDBUTTON,
    QRN_BEDIENUNG,
    QRN_EINST,
};
// The 26 controls of an axle's row in slot order (TXT_RAD_L ... RAD_R).
inline constexpr int kQrnZeile[26] = {
    QRN_TXT_RAD_L, QRN_W_RAD_L, QRN_oW_RAD_L, QRN_W_RAD_L_ENH, QRN_Y_RAD_L, QRN_oY_RAD_L, QRN_Y_RAD_L_ENH,
    QRN_P_RAD_L,   QRN_oP_RAD_L, QRN_P_RAD_L_ENH, QRN_ERR_RAD_L, QRN_STAT_RAD_L, QRN_RAD_L,
    QRN_TXT_RAD_R, QRN_W_RAD_R, QRN_oW_RAD_R, QRN_W_RAD_R_ENH, QRN_Y_RAD_R, QRN_oY_RAD_R, QRN_Y_RAD_R_ENH,
    QRN_P_RAD_R,   QRN_oP_RAD_R, QRN_P_RAD_R_ENH, QRN_ERR_RAD_R, QRN_STAT_RAD_R, QRN_RAD_R,
};
inline constexpr int kQrnZeilenAbstand = 130;

int iLoadQrnMainPanel(int parent);
