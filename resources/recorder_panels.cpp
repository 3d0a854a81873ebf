/*
 * Describes the signal recorder's three windows as compile-time control tables and creates the
 * requested one. Named pixel constants anchor the two larger layouts, and the helper kc turns
 * short argument lists into full control entries. Each table is bound to a panel definition that
 * adds title, height and width, and iLoadRecorderPanel picks the definition by panel constant. The
 * rows of the assignment dialog take their ids from the header's per-channel functions, so the id
 * scheme is kept in one place.
 */
#include "resources/recorder_panels.h"

#include "ui/ui.h"

namespace {

// ---- P_SIGAUFZ: strip chart and cursor slide on the left, the channels'
// show boxes and values at the cursor on the right, the buttons below.
constexpr int kChartTop = 30;
constexpr int kChartLeft = 10;
constexpr int kChartHeight = 467;
// Chart and slide end at the same right edge: 10 + 773 = 783 for the chart, 12 + 771 = 783 for the
// slide. The slide's 771 is written out in the table and has to follow a change here.
constexpr int kChartWidth = 773;
constexpr int kRechts = 800;
// Six channels at this spacing put the last box at 30 + 5 * 70 = 380 and its value field at 418 to
// 442, well above the buttons.
constexpr int kKanalAbstand = 70;
// The slide ends at 30 + 467 + 40 + 24 = 561, which is exactly where the caption 24 pixels above
// the buttons begins. A taller chart therefore needs this value raised by the same amount.
constexpr int kKnopfTop = 585;
// The scale per division beside a channel's box reaches to the window's
// edge: with six decimals a large scale and its unit need the room.
constexpr int kSkalaBreite = 174;

// Arguments follow the order id, kind, top, left, height, width, caption. To hide a control the
// mode has to be given too, since visible comes after it; that is why the hidden entries below
// pass 0 before false.
constexpr UiControlDef kc(int id, UiKind kind, int top, int left, int h, int w, const char* cap, int mode = UI_MODE_NORMAL,
                          bool visible = true) {
    return {id, kind, top, left, h, w, cap, mode, 0.0, visible};
}

// Some places are shared: each hidden TEXT control lies over the visible SKAL control of its
// channel, and the hidden Drucken button has the rectangle of Export, so showing one calls for
// hiding the other. The ids are not uniform either. Value fields count down from 24 for channel 0
// to 19 for channel 5, and the text of channel 0 is 32 while channels 1 to 5 use 27 to 31.
constexpr UiControlDef kSigAufz[] = {
    kc(SIGAUFZ_DARST, UI_TEXT_MSG, 6, kChartLeft, 20, 300, "Signaldarstellung"),
    kc(SIGAUFZ_STRIPCHART, UI_STRIP_CHART, kChartTop, kChartLeft, kChartHeight + 18, kChartWidth, ""),
    kc(SIGAUFZ_NUMERIC, UI_SLIDE, kChartTop + kChartHeight + 40, kChartLeft + 2, 24, 771, "Zeit [s]"),
    kc(SIGAUFZ_SKALIERUNG, UI_TEXT_MSG, 6, kRechts, 20, 190, "Skalierung"),
    kc(SIGAUFZ_KAN0, UI_CHECK_BOX, kChartTop + 0 * kKanalAbstand, kRechts, 20, 20, ""),
    kc(SIGAUFZ_KAN0 + 1, UI_CHECK_BOX, kChartTop + 1 * kKanalAbstand, kRechts, 20, 20, ""),
    kc(SIGAUFZ_KAN0 + 2, UI_CHECK_BOX, kChartTop + 2 * kKanalAbstand, kRechts, 20, 20, ""),
    kc(SIGAUFZ_KAN0 + 3, UI_CHECK_BOX, kChartTop + 3 * kKanalAbstand, kRechts, 20, 20, ""),
    kc(SIGAUFZ_KAN0 + 4, UI_CHECK_BOX, kChartTop + 4 * kKanalAbstand, kRechts, 20, 20, ""),
    kc(SIGAUFZ_KAN0 + 5, UI_CHECK_BOX, kChartTop + 5 * kKanalAbstand, kRechts, 20, 20, ""),
    kc(SIGAUFZ_VAL_KAN0, UI_NUMERIC, kChartTop + 0 * kKanalAbstand + 38, kRechts, 24, 190, "", UI_MODE_INDICATOR),
    kc(SIGAUFZ_VAL_KAN0 - 1, UI_NUMERIC, kChartTop + 1 * kKanalAbstand + 38, kRechts, 24, 190, "", UI_MODE_INDICATOR),
    kc(SIGAUFZ_VAL_KAN0 - 2, UI_NUMERIC, kChartTop + 2 * kKanalAbstand + 38, kRechts, 24, 190, "", UI_MODE_INDICATOR),
    kc(SIGAUFZ_VAL_KAN0 - 3, UI_NUMERIC, kChartTop + 3 * kKanalAbstand + 38, kRechts, 24, 190, "", UI_MODE_INDICATOR),
    kc(SIGAUFZ_VAL_KAN0 - 4, UI_NUMERIC, kChartTop + 4 * kKanalAbstand + 38, kRechts, 24, 190, "", UI_MODE_INDICATOR),
    kc(SIGAUFZ_VAL_KAN0 - 5, UI_NUMERIC, kChartTop + 5 * kKanalAbstand + 38, kRechts, 24, 190, "", UI_MODE_INDICATOR),
    kc(SIGAUFZ_TEXT_KAN0, UI_TEXT_MSG, kChartTop + 0 * kKanalAbstand, kRechts + 24, 20, 166, "", 0, false),
    kc(SIGAUFZ_TEXT_KAN1, UI_TEXT_MSG, kChartTop + 1 * kKanalAbstand, kRechts + 24, 20, 166, "", 0, false),
    kc(SIGAUFZ_TEXT_KAN1 + 1, UI_TEXT_MSG, kChartTop + 2 * kKanalAbstand, kRechts + 24, 20, 166, "", 0, false),
    kc(SIGAUFZ_TEXT_KAN1 + 2, UI_TEXT_MSG, kChartTop + 3 * kKanalAbstand, kRechts + 24, 20, 166, "", 0, false),
    kc(SIGAUFZ_TEXT_KAN1 + 3, UI_TEXT_MSG, kChartTop + 4 * kKanalAbstand, kRechts + 24, 20, 166, "", 0, false),
    kc(SIGAUFZ_TEXT_KAN1 + 4, UI_TEXT_MSG, kChartTop + 5 * kKanalAbstand, kRechts + 24, 20, 166, "", 0, false),
    kc(SIGAUFZ_SKAL_KAN0, UI_TEXT_MSG, kChartTop + 0 * kKanalAbstand + 1, kRechts + 22, 18, kSkalaBreite, ""),
    kc(SIGAUFZ_SKAL_KAN0 + 1, UI_TEXT_MSG, kChartTop + 1 * kKanalAbstand + 1, kRechts + 22, 18, kSkalaBreite, ""),
    kc(SIGAUFZ_SKAL_KAN0 + 2, UI_TEXT_MSG, kChartTop + 2 * kKanalAbstand + 1, kRechts + 22, 18, kSkalaBreite, ""),
    kc(SIGAUFZ_SKAL_KAN0 + 3, UI_TEXT_MSG, kChartTop + 3 * kKanalAbstand + 1, kRechts + 22, 18, kSkalaBreite, ""),
    kc(SIGAUFZ_SKAL_KAN0 + 4, UI_TEXT_MSG, kChartTop + 4 * kKanalAbstand + 1, kRechts + 22, 18, kSkalaBreite, ""),
    kc(SIGAUFZ_SKAL_KAN0 + 5, UI_TEXT_MSG, kChartTop + 5 * kKanalAbstand + 1, kRechts + 22, 18, kSkalaBreite, ""),
    kc(SIGAUFZ_DEKO3, UI_DECORATION, kKnopfTop - 14, 10, 74, 420, ""),
    kc(SIGAUFZ_AUFZ, UI_TEXT_MSG, kKnopfTop - 24, 20, 18, 90, "Aufzeichnung"),
    kc(SIGAUFZ_START_TASTE, UI_TOGGLE, kKnopfTop, 20, 28, 90, "S__tart"),
    kc(SIGAUFZ_TEXT_START, UI_TEXT_MSG, kKnopfTop + 32, 20, 18, 90, "einzeln"),
    kc(SIGAUFZ_SCROLL_TASTE, UI_TOGGLE, kKnopfTop, 120, 28, 90, "S__croll"),
    kc(SIGAUFZ_TEXT_SCROLL, UI_TEXT_MSG, kKnopfTop + 32, 120, 18, 90, "fortlaufend"),
    kc(SIGAUFZ_NEU_TASTE, UI_COMMAND_BUTTON, kKnopfTop, 220, 28, 90, "__Neu"),
    kc(SIGAUFZ_AUTOSKAL_TASTE, UI_COMMAND_BUTTON, kKnopfTop, 320, 28, 100, "Auto-Skalierung"),
    kc(SIGAUFZ_DEKO1, UI_DECORATION, kKnopfTop - 14, 440, 74, 550, ""),
    kc(SIGAUFZ_SIGZUORD, UI_COMMAND_BUTTON, kKnopfTop, 450, 28, 170, "Signal__zuordnung..."),
    kc(SIGAUFZ_EXPORT_TASTE, UI_COMMAND_BUTTON, kKnopfTop, 630, 28, 90, "__Export"),
    kc(SIGAUFZ_DRUCK_TASTE, UI_COMMAND_BUTTON, kKnopfTop, 630, 28, 90, "Drucken", 0, false),
    kc(SIGAUFZ_HELP_TASTE, UI_COMMAND_BUTTON, kKnopfTop, 780, 28, 90, "__Hilfe"),
    kc(SIGAUFZ_SCHL_TASTE, UI_COMMAND_BUTTON, kKnopfTop, 890, 28, 90, "__Schliessen"),
};
// The width of 1000 just holds the scale texts, which end at 800 + 22 + 174 = 996.
constexpr UiPanelDef kSigAufzPanel = {" Signalaufzeichnung", -1, -1, 670, 1000, kSigAufz};

// ---- P_SIGZUORD: one row of five controls per channel (30 pixels apart),
// the trigger frame and the sample time frame below. The signal ring holds
// the longest signal name ("Command solenoid current solenoid driver 1").
constexpr int kZeile0 = 58;
constexpr int kZA = 30;
// Six rows of 30 pixels from 58 end at 238, and the gap of 30 puts the trigger frame at 268. The
// sample time frame (348) and the buttons (438) are derived from here, so a new row pitch moves
// everything below along.
constexpr int kTrig = kZeile0 + 6 * kZA + 30;
// The trigger frame is 64 high and ends at 332; the remaining 16 pixels leave room for the next
// caption, which sits 10 above its frame.
constexpr int kSamp = kTrig + 80;
constexpr int kKnopf = kSamp + 90;

// Expands to the five controls of one row without a closing comma, so the table can write it like
// a single entry. Ids advance by 5 per row: row 5 takes 27 to 31, directly before SIGZUORD_TRIGPOL
// (32), so a seventh row would collide with the ids of the trigger and time controls.
#define ZUORD_ZEILE(k)                                                                                       \
    kc(iSigZuordKan(k), UI_CHECK_BOX, kZeile0 + (k) * kZA, 24, 20, 20, ""),                                  \
        kc(iSigZuordSignal(k), UI_RING, kZeile0 + (k) * kZA, 60, 24, 340, ""),                               \
        kc(iSigZuordAchse(k), UI_RING, kZeile0 + (k) * kZA, 410, 24, 150, ""),                               \
        kc(iSigZuordSkalier(k), UI_NUMERIC, kZeile0 + (k) * kZA, 570, 24, 100, ""),                          \
        kc(iSigZuordOffset(k), UI_NUMERIC, kZeile0 + (k) * kZA, 730, 24, 100, "")

constexpr UiControlDef kSigZuord[] = {
    kc(SIGZUORD_DEKO1, UI_DECORATION, 14, 10, kZeile0 + 6 * kZA - 4, 880, ""),
    kc(SIGZUORD_TEXTDEKO1, UI_TEXT_MSG, 4, 20, 18, 200, "Signalauswahl"),
    kc(SIGZUORD_TEXTKAN, UI_TEXT_MSG, 32, 16, 18, 40, "Signal"),
    kc(SIGZUORD_TEXTSIG, UI_TEXT_MSG, 32, 60, 18, 200, "Aufzeichnungssignal"),
    kc(SIGZUORD_TEXTACHS, UI_TEXT_MSG, 32, 410, 18, 150, "Zusatzauswahl"),
    kc(SIGZUORD_TEXTSKAL, UI_TEXT_MSG, 32, 570, 18, 150, "Skalierung/Div"),
    kc(SIGZUORD_TEXTOFF, UI_TEXT_MSG, 32, 730, 18, 100, "Offset"),
    ZUORD_ZEILE(0),
    ZUORD_ZEILE(1),
    ZUORD_ZEILE(2),
    ZUORD_ZEILE(3),
    ZUORD_ZEILE(4),
    ZUORD_ZEILE(5),
    kc(SIGZUORD_DEKO2, UI_DECORATION, kTrig, 10, 64, 880, ""),
    kc(SIGZUORD_TEXTDEKO2, UI_TEXT_MSG, kTrig - 10, 20, 18, 120, "Trigger"),
    kc(SIGZUORD_TRIGPOL, UI_RING, kTrig + 30, 24, 24, 170, "__Bedingung"),
    kc(SIGZUORD_TRIGKANAL, UI_NUMERIC, kTrig + 30, 220, 24, 80, "__Signal"),
    kc(SIGZUORD_TRIGLEV, UI_NUMERIC, kTrig + 30, 330, 24, 110, "__Level"),
    kc(SIGZUORD_LEVEINH, UI_TEXT_MSG, kTrig + 34, 446, 18, 120, "[mm]"),
    kc(SIGZUORD_DEKO3, UI_DECORATION, kSamp, 10, 70, 880, ""),
    kc(SIGZUORD_TEXTDEKO3, UI_TEXT_MSG, kSamp - 10, 20, 18, 120, "Sample Zeit"),
    // The time fields start where their labels start; labelling puts each
    // field right of its label and moves what follows it.
    kc(SIGZUORD_SAMPTIME, UI_NUMERIC, kSamp + 20, 24, 24, 100, "Sample __Zeit"),
    kc(SIGZUORD_STEINH, UI_TEXT_MSG, kSamp + 24, 130, 18, 20, "s"),
    kc(SIGZUORD_AUFZTIME, UI_NUMERIC, kSamp + 20, 190, 24, 100, "__Aufzeichnungs Zeit"),
    kc(SIGZUORD_ATEINH, UI_TEXT_MSG, kSamp + 24, 296, 18, 20, "s"),
    kc(SIGZUORD_TEXTMSG, UI_TEXT_MSG, kSamp + 48, 24, 18, 500, ""),
    kc(SIGZUORD_OK_TASTE, UI_COMMAND_BUTTON, kKnopf, 280, 28, 100, "__OK"),
    kc(SIGZUORD_ABBR_TASTE, UI_COMMAND_BUTTON, kKnopf, 400, 28, 100, "__Abbrechen"),
    kc(SIGZUORD_HILFE_TASTE, UI_COMMAND_BUTTON, kKnopf, 520, 28, 100, "__Hilfe"),
};
#undef ZUORD_ZEILE
// The height follows the button line: 438 + 44 = 482 leaves 16 pixels below the 28 pixel high
// buttons.
constexpr UiPanelDef kSigZuordPanel = {" Signalzuordnung", -1, -1, kKnopf + 44, 900, kSigZuord};

// ---- P_AUSWAHL: the geometry is set when the dialog opens.
constexpr UiControlDef kAuswahl[] = {
    kc(AUSWAHL_TXT_MSG, UI_TEXT_MSG, 10, 20, 27, 220, ""),
    kc(AUSWAHL_AUSWAHL, UI_RADIO_BUTTON, 50, 40, 20, 200, ""),
    kc(AUSWAHL_OK, UI_COMMAND_BUTTON, 100, 20, 26, 90, "__OK"),
    kc(AUSWAHL_ABBR, UI_COMMAND_BUTTON, 100, 120, 26, 90, "__Abbrechen"),
};
constexpr UiPanelDef kAuswahlPanel = {"", -1, -1, 150, 266, kAuswahl};

}  // namespace

// The panel constants 1, 5 and 20 have gaps, so a switch selects the definition instead of a table
// index. What uiLoadPanel returns goes back to the caller unchanged.
int iLoadRecorderPanel(int parent, int panel) {
    switch (panel) {
        case P_SIGAUFZ: return uiLoadPanel(parent, kSigAufzPanel);
        case P_SIGZUORD: return uiLoadPanel(parent, kSigZuordPanel);
        case P_AUSWAHL: return uiLoadPanel(parent, kAuswahlPanel);
        default: return -1;
    }
}
