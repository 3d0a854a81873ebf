#pragma once
// Panels of the second-generation error resource: the communication error
// window and the detail of the failed telegram.

enum : int {
    QVLV2_ERR = 1,
    ERR_DETAIL = 2,
};

// The error window.
enum : int {
    QVLV2_ERR_REPEAT_TASTE = 2,
    QVLV2_ERR_ABBR_TASTE = 3,
    QVLV2_ERR_HELP_TASTE = 4,
    QVLV2_ERR_DETAIL_TASTE = 5,
    QVLV2_ERR_PICTURE_2 = 6,
    QVLV2_ERR_TEXTMSG = 7,
};

// The detail window: nine label/value rows, then the seven fields of the
// sent (BYTE1_*) and the received (BYTE2_*) telegram: STX, LEN, ADR, PNU,
// PKE, IND, BCC.
enum : int {
    ERR_DETAIL_OK_TASTE = 2,
    ERR_DETAIL_SAVE_TASTE = 3,
    ERR_DETAIL_TITEL_1 = 10,
    ERR_DETAIL_TITEL_2 = 11,
    ERR_DETAIL_TITEL_3 = 12,
    ERR_DETAIL_TITEL_4 = 13,
    ERR_DETAIL_TITEL_5 = 14,
    ERR_DETAIL_TITEL_6 = 15,
    ERR_DETAIL_TITEL_7 = 16,
    ERR_DETAIL_TITEL_8 = 17,
    ERR_DETAIL_TITEL_9 = 18,
    ERR_DETAIL_WERT_1 = 20,
    ERR_DETAIL_WERT_2 = 21,
    ERR_DETAIL_WERT_3 = 22,
    ERR_DETAIL_WERT_4 = 23,
    ERR_DETAIL_WERT_5 = 24,
    ERR_DETAIL_WERT_6 = 25,
    ERR_DETAIL_WERT_7 = 26,
    ERR_DETAIL_WERT_8 = 27,
    ERR_DETAIL_WERT_9 = 28,
    ERR_DETAIL_BYTE1_1 = 30,
    ERR_DETAIL_BYTE1_2 = 31,
    ERR_DETAIL_BYTE1_3 = 32,
    ERR_DETAIL_BYTE1_4 = 33,
    ERR_DETAIL_BYTE1_5 = 34,
    ERR_DETAIL_BYTE1_6 = 35,
    ERR_DETAIL_BYTE1_7 = 36,
    ERR_DETAIL_BYTE2_1 = 40,
    ERR_DETAIL_BYTE2_2 = 41,
    ERR_DETAIL_BYTE2_3 = 42,
    ERR_DETAIL_BYTE2_4 = 43,
    ERR_DETAIL_BYTE2_5 = 44,
    ERR_DETAIL_BYTE2_6 = 45,
    ERR_DETAIL_BYTE2_7 = 46,
};

// Loads one panel of this resource as a child of parent (0: top level).
// Returns the panel id, or a negative code for an unknown panel constant.
int iLoadQvlV2Panel(int parent, int panel);
