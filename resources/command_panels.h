#pragma once
// Panels of the command windows (valve, analog output, set-point simulation,
// manual operation). Each panel holds the controls of the first channel's
// column; the windows duplicate them for the further channels.

enum : int {
    P_ANAUSBET = 1,
    P_HANDBETR = 2,
    P_ORVASOLL = 3,
    P_VENTBET = 7,
    P_QRN_SOLL = 4,   // the steering controller's set-point window
    P_QRN_VENT = 5,   // the steering controller's valve window (the controls of P_VENTBET)
};

// The steering controller's set-point window (one wheel, no mode rings).
enum : int {
    P_QRN_SOLL_WERT_1 = 2,
    P_QRN_SOLL_WERT_2 = 3,
    P_QRN_SOLL_WERT_4 = 4,
    P_QRN_SOLL_TASTE_UP = 5,
    P_QRN_SOLL_TASTE_DOWN = 6,
    P_QRN_SOLL_CLOSE_TASTE = 7,
    P_QRN_SOLL_HELP_TASTE = 8,
    P_QRN_SOLL_DEKO_2 = 9,
    P_QRN_SOLL_TEXT_2 = 10,
    P_QRN_SOLL_SINGLE_TASTE = 11,
    P_QRN_SOLL_ALL_TASTE = 12,
    P_QRN_SOLL_OK_TASTE = 13,
    P_QRN_SOLL_WERT_4_EH = 14,
    P_QRN_SOLL_DEKO_1 = 15,
    P_QRN_SOLL_DEKO = 16,
    P_QRN_SOLL_TEXT_1 = 17,
    P_QRN_SOLL_WERT_2_EH = 18,
    P_QRN_SOLL_TEXT = 19,
    P_QRN_SOLL_WERT_1_EH = 20,
};

// Valve operation.
enum : int {
    P_VENTBET_OPERATION = 2,
    P_VENTBET_BETRIEB = 3,
    P_VENTBET_STROM1 = 4,
    P_VENTBET_START1 = 5,
    P_VENTBET_TASTE1 = 6,
    P_VENTBET_IMIN_1 = 7,
    P_VENTBET_IMAX_1 = 8,
    P_VENTBET_STROM2 = 9,
    P_VENTBET_START2 = 10,
    P_VENTBET_TASTE2 = 11,
    P_VENTBET_IMIN_2 = 12,
    P_VENTBET_IMAX_2 = 13,
    P_VENTBET_IMAX_2_EH = 14,
    P_VENTBET_OK_TASTE = 15,
    P_VENTBET_ABBR_TASTE = 16,
    P_VENTBET_HELP_TASTE = 17,
    P_VENTBET_IMAX_1_EH = 18,
    P_VENTBET_DEKO = 19,
    P_VENTBET_TEXTMSG = 20,
    P_VENTBET_IMIN_2_EH = 21,
    P_VENTBET_IMIN_1_EH = 22,
    P_VENTBET_WERT_1 = 23,    // the value of slide A, in per cent
    P_VENTBET_WERT_2 = 24,    // the value of slide B
};

// The steering controller's valve window: P_VENTBET's controls; its Cancel
// button is the window's Close.
enum : int {
    P_QRN_VENT_OK_TASTE = P_VENTBET_OK_TASTE,
    P_QRN_VENT_CLOSE_TASTE = P_VENTBET_ABBR_TASTE,
    P_QRN_VENT_HELP_TASTE = P_VENTBET_HELP_TASTE,
};

// Analog output operation.
enum : int {
    P_ANAUSBET_OPERATION = 2,
    P_ANAUSBET_BETRIEB = 3,
    P_ANAUSBET_STROM1 = 4,
    P_ANAUSBET_START1 = 5,
    P_ANAUSBET_TASTE1 = 6,
    P_ANAUSBET_IMIN_1 = 7,
    P_ANAUSBET_IMIN_1_EH = 8,
    P_ANAUSBET_IMAX_1 = 9,
    P_ANAUSBET_OK_TASTE = 10,
    P_ANAUSBET_ABBR_TASTE = 11,
    P_ANAUSBET_HELP_TASTE = 12,
    P_ANAUSBET_DEKO = 13,
    P_ANAUSBET_TEXTMSG = 14,
    P_ANAUSBET_IMAX_1_EH = 15,
};

// Set-point simulation.
enum : int {
    P_ORVASOLL_OPERATION = 2,
    P_ORVASOLL_BETRIEB = 3,
    P_ORVASOLL_WERT_1 = 4,
    P_ORVASOLL_WERT_2 = 5,
    P_ORVASOLL_WERT_3 = 6,
    P_ORVASOLL_WERT_4 = 7,
    P_ORVASOLL_TASTE_UP = 8,
    P_ORVASOLL_TASTE_DOWN = 9,
    P_ORVASOLL_OK_TASTE = 10,
    P_ORVASOLL_ABBR_TASTE = 11,
    P_ORVASOLL_HELP_TASTE = 12,
    P_ORVASOLL_DEKO_2 = 13,
    P_ORVASOLL_TEXT_2 = 14,
    P_ORVASOLL_WERT_4_EH = 15,
    P_ORVASOLL_DEKO_1 = 16,
    P_ORVASOLL_DEKO = 17,
    P_ORVASOLL_WERT_3_EH = 18,
    P_ORVASOLL_TEXT_1 = 19,
    P_ORVASOLL_WERT_2_EH = 20,
    P_ORVASOLL_TEXT = 21,
    P_ORVASOLL_WERT_1_EH = 22,
};

// Manual operation.
enum : int {
    P_HANDBETR_TASTE2_2 = 2,
    P_HANDBETR_START2_2 = 3,
    P_HANDBETR_TASTE2_1 = 4,
    P_HANDBETR_START2_1 = 5,
    P_HANDBETR_TASTE1_2 = 6,
    P_HANDBETR_START1_2 = 7,
    P_HANDBETR_TASTE1_1 = 8,
    P_HANDBETR_START1_1 = 9,
    P_HANDBETR_DEKO = 10,
    P_HANDBETR_TEXT = 11,
    P_HANDBETR_WERT_2_EH = 12,
    P_HANDBETR_WERT_2 = 13,
    P_HANDBETR_DEKO_2 = 14,
    P_HANDBETR_TEXT_2 = 15,
    P_HANDBETR_OPERATION = 16,
    P_HANDBETR_BETRIEB = 17,
    P_HANDBETR_WERT_1_EH = 18,
    P_HANDBETR_WERT_1 = 19,
    P_HANDBETR_DEKO_1 = 20,
    P_HANDBETR_TEXT_1 = 21,
    P_HANDBETR_SEND = 22,
    P_HANDBETR_ALL_HALT = 23,
    P_HANDBETR_ALL_SEND = 24,
    P_HANDBETR_OK_TASTE = 25,
    P_HANDBETR_ABBR_TASTE = 26,
    P_HANDBETR_HELP_TASTE = 27,
    P_HANDBETR_HINWEIS = 28,   // why a column's controls are dimmed
};

// Loads one of the panels above; a negative result for an unknown panel.
int iLoadBefehlePanel(int parent, int panel);
