#pragma once
// Panels of the signal recorder: the recording window, the signal assignment
// dialog and the small choice dialog of the export.

enum : int {
    P_SIGAUFZ = 1,
    P_SIGZUORD = 5,
    P_AUSWAHL = 20,
};

// P_SIGAUFZ
enum : int {
    SIGAUFZ_HELP_TASTE = 2,
    SIGAUFZ_SCHL_TASTE = 3,
    SIGAUFZ_NUMERIC = 4,
    SIGAUFZ_EXPORT_TASTE = 5,
    SIGAUFZ_SCROLL_TASTE = 6,
    SIGAUFZ_START_TASTE = 7,
    SIGAUFZ_NEU_TASTE = 8,
    SIGAUFZ_SIGZUORD = 9,
    SIGAUFZ_AUTOSKAL_TASTE = 10,
    SIGAUFZ_DRUCK_TASTE = 11,
    SIGAUFZ_KAN0 = 12,   // .. 17
    SIGAUFZ_GRAPH = 18,  // the cursor lives in the strip chart; the number stays reserved
    SIGAUFZ_VAL_KAN5 = 19,
    SIGAUFZ_VAL_KAN0 = 24,  // VAL_KANk = 24 - k
    SIGAUFZ_STRIPCHART = 26,
    SIGAUFZ_TEXT_KAN1 = 27,  // .. TEXT_KAN5 = 31
    SIGAUFZ_TEXT_KAN0 = 32,
    SIGAUFZ_DARST = 33,
    SIGAUFZ_SKALIERUNG = 34,
    SIGAUFZ_AUFZ = 35,
    SIGAUFZ_DEKO3 = 36,
    SIGAUFZ_DEKO1 = 37,
    SIGAUFZ_TEXT_SCROLL = 38,
    SIGAUFZ_TEXT_START = 39,
    SIGAUFZ_SKAL_KAN0 = 40,  // .. SKAL_KAN5 = 45: the scale per division beside each channel's box
};
inline constexpr int iSigAufzKan(int k) { return SIGAUFZ_KAN0 + k; }
inline constexpr int iSigAufzValKan(int k) { return SIGAUFZ_VAL_KAN0 - k; }
inline constexpr int iSigAufzTextKan(int k) { return k == 0 ? SIGAUFZ_TEXT_KAN0 : SIGAUFZ_TEXT_KAN1 + k - 1; }
inline constexpr int iSigAufzSkalKan(int k) { return SIGAUFZ_SKAL_KAN0 + k; }

// P_SIGZUORD (per channel k: 2 + 5k check box, 3 + 5k signal ring, 4 + 5k
// index ring, 5 + 5k scale, 6 + 5k offset)
enum : int {
    SIGZUORD_TRIGPOL = 32,
    SIGZUORD_TRIGKANAL = 33,
    SIGZUORD_TRIGLEV = 34,
    SIGZUORD_SAMPTIME = 35,
    SIGZUORD_AUFZTIME = 36,
    SIGZUORD_OK_TASTE = 37,
    SIGZUORD_ABBR_TASTE = 38,
    SIGZUORD_HILFE_TASTE = 39,
    SIGZUORD_DEKO3 = 40,
    SIGZUORD_DEKO2 = 41,
    SIGZUORD_DEKO1 = 42,
    SIGZUORD_TEXTKAN = 43,
    SIGZUORD_LEVEINH = 44,
    SIGZUORD_TEXTACHS = 45,
    SIGZUORD_TEXTSIG = 46,
    SIGZUORD_TEXTSKAL = 47,
    SIGZUORD_ATEINH = 48,
    SIGZUORD_TEXTOFF = 49,
    SIGZUORD_STEINH = 50,
    SIGZUORD_TEXTDEKO3 = 51,
    SIGZUORD_TEXTDEKO1 = 52,
    SIGZUORD_TEXTDEKO2 = 53,
    SIGZUORD_TEXTMSG = 54,
};
inline constexpr int iSigZuordKan(int k) { return 2 + 5 * k; }
inline constexpr int iSigZuordSignal(int k) { return 3 + 5 * k; }
inline constexpr int iSigZuordAchse(int k) { return 4 + 5 * k; }
inline constexpr int iSigZuordSkalier(int k) { return 5 + 5 * k; }
inline constexpr int iSigZuordOffset(int k) { return 6 + 5 * k; }

// P_AUSWAHL
enum : int {
    AUSWAHL_TXT_MSG = 2,
    AUSWAHL_AUSWAHL = 3,
    AUSWAHL_OK = 4,
    AUSWAHL_ABBR = 5,
};

// Loads one of the panels as a child of parent (0: top level); the panel id,
// or a negative code for an unknown panel constant.
int iLoadRecorderPanel(int parent, int panel);
