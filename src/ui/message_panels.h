#pragma once
// Panels of the message resource: message boxes, progress windows, the
// software-incompatibility and HX5 windows and the report panel.

// Panel constants.
enum : int {
    P_FRAGE = 1,
    P_FRAGE_I = 2,
    P_WARNUNG = 3,
    P_FEHLER = 4,
    P_STATUS = 5,
    P_STAT_KAN = 6,
    P_SW_ERROR = 7,
    P_HX5 = 8,
    P_ERROR = 12,
};

// Controls of the message boxes P_FRAGE, P_FRAGE_I and P_WARNUNG.
enum : int {
    P_FRAGE_TASTE_JA = 2,
    P_FRAGE_TASTE_NEIN = 3,
    P_FRAGE_TASTE_ABBR = 4,
    P_FRAGE_TASTE_ESC = 5,
    P_FRAGE_PICTURE = 6,
    P_FRAGE_TEXTMSG = 7,
};
// P_FEHLER: the same buttons, the text before the icon.
enum : int {
    P_FEHLER_TASTE_JA = 2,
    P_FEHLER_TASTE_NEIN = 3,
    P_FEHLER_TASTE_ABBR = 4,
    P_FEHLER_TASTE_ESC = 5,
    P_FEHLER_TEXTMSG = 6,
    P_FEHLER_PICTURE = 7,
};

// One-bar progress window.
enum : int {
    P_STATUS_PROZENT = 2,
    P_STATUS_ABBR = 3,
    P_STATUS_TEXT = 4,   // the "%" sign
};

// Two-bar progress window.
enum : int {
    P_STAT_KAN_KANAL = 2,
    P_STAT_KAN_PROZENT = 3,
    P_STAT_KAN_ABBR = 4,
    P_STAT_KAN_TEXTMSG_1 = 5,
    P_STAT_KAN_TEXTMSG_2 = 6,
};

// Software incompatibility window.
enum : int {
    P_SW_ERROR_OK_TASTE = 2,
    P_SW_ERROR_TEXT1 = 3,
    P_SW_ERROR_TEXT2 = 4,
    P_SW_ERROR_TEXT3 = 5,
    P_SW_ERROR_TEXT4 = 6,
    P_SW_ERROR_TEXT5 = 7,
};

// HX5 message window.
enum : int {
    P_HX5_OK_TASTE = 2,
    P_HX5_TEXT = 3,
};

// Report panel of the consistency tests (the table is created at run time).
enum : int {
    P_ERROR_OK = 2,
    P_ERROR_HELP = 3,
    P_ERROR_TEXTMSG = 4,
    P_ERROR_PICTURE = 5,
};

// Loads one panel of this resource as a child of parent (0: top level).
// Returns the panel id, or a negative code for an unknown panel constant.
int iLoadMeldungPanel(int parent, int panel);
