/*
 * Holds the fixed layouts of the message, progress and notice windows as constant tables and loads
 * one by its panel number. Each control table is bound to a title and size in a panel row, and the
 * loader hands that row to uiLoadPanel. The message box then replaces the title, size, captions
 * and button places of its panels, so for those the values here are only a start.
 */
#include "ui/message_panels.h"

#include "ui/ui.h"

namespace {

// The three button places lie in one row; the message box sets their places
// and captions when it is shown.
constexpr UiControlDef kFrage[] = {
    {P_FRAGE_TASTE_JA, UI_COMMAND_BUTTON, 80, 70, 24, 90, "__Ja"},
    {P_FRAGE_TASTE_NEIN, UI_COMMAND_BUTTON, 80, 176, 24, 90, "__Nein"},
    {P_FRAGE_TASTE_ABBR, UI_COMMAND_BUTTON, 80, 282, 24, 90, "__Abbrechen"},
    {P_FRAGE_TASTE_ESC, UI_COMMAND_BUTTON, 80, 0, 24, 10, "Esc", UI_MODE_NORMAL, 0, false},
    {P_FRAGE_PICTURE, UI_PICTURE, 20, 14, 32, 32, ""},
    {P_FRAGE_TEXTMSG, UI_TEXT_MSG, 13, 60, 0, 0, ""},
};
// iBuildBox addresses the buttons of this panel by the P_FRAGE_TASTE_ constants and only the text
// and picture by the P_FEHLER_ ones, so the button numbers of both tables must agree.
constexpr UiControlDef kFehler[] = {
    {P_FEHLER_TASTE_JA, UI_COMMAND_BUTTON, 80, 70, 24, 90, "__Ja"},
    {P_FEHLER_TASTE_NEIN, UI_COMMAND_BUTTON, 80, 176, 24, 90, "__Nein"},
    {P_FEHLER_TASTE_ABBR, UI_COMMAND_BUTTON, 80, 282, 24, 90, "__Abbrechen"},
    {P_FEHLER_TASTE_ESC, UI_COMMAND_BUTTON, 80, 0, 24, 10, "Esc", UI_MODE_NORMAL, 0, false},
    {P_FEHLER_TEXTMSG, UI_TEXT_MSG, 13, 60, 0, 0, ""},
    {P_FEHLER_PICTURE, UI_PICTURE, 20, 14, 32, 32, ""},
};
// The bar ends at 20 + 300 = 320, just left of the percent sign at 326.
constexpr UiControlDef kStatus[] = {
    {P_STATUS_PROZENT, UI_PROGRESS_BAR, 30, 20, 24, 300, ""},
    {P_STATUS_TEXT, UI_TEXT_MSG, 34, 326, 0, 0, "%"},
    {P_STATUS_ABBR, UI_COMMAND_BUTTON, 70, 135, 24, 90, "__Abbrechen"},
};
constexpr UiControlDef kStatKan[] = {
    {P_STAT_KAN_TEXTMSG_1, UI_TEXT_MSG, 10, 20, 0, 0, ""},
    {P_STAT_KAN_KANAL, UI_PROGRESS_BAR, 70, 20, 22, 320, ""},
    {P_STAT_KAN_TEXTMSG_2, UI_TEXT_MSG, 100, 20, 0, 0, ""},
    {P_STAT_KAN_PROZENT, UI_PROGRESS_BAR, 120, 20, 22, 320, ""},
    {P_STAT_KAN_ABBR, UI_COMMAND_BUTTON, 156, 135, 24, 90, "__Abbrechen"},
};
constexpr UiControlDef kSwError[] = {
    {P_SW_ERROR_TEXT1, UI_TEXT_MSG, 15, 20, 0, 0, ""},
    {P_SW_ERROR_TEXT2, UI_TEXT_MSG, 15, 260, 0, 0, ""},
    {P_SW_ERROR_TEXT3, UI_TEXT_MSG, 40, 20, 0, 0, ""},
    {P_SW_ERROR_TEXT4, UI_TEXT_MSG, 40, 260, 0, 0, ""},
    {P_SW_ERROR_TEXT5, UI_TEXT_MSG, 70, 20, 0, 0, ""},
    {P_SW_ERROR_OK_TASTE, UI_COMMAND_BUTTON, 110, 195, 24, 90, "__OK"},
};
constexpr UiControlDef kHx5[] = {
    {P_HX5_TEXT, UI_TEXT_MSG, 15, 20, 0, 0, ""},
    {P_HX5_OK_TASTE, UI_COMMAND_BUTTON, 170, 245, 24, 90, "__OK"},
};
// The buttons end at 490 and 590, inside the width of 600 given in iLoadMeldungPanel.
constexpr UiControlDef kError[] = {
    {P_ERROR_TEXTMSG, UI_TEXT_MSG, 15, 60, 0, 0, ""},
    {P_ERROR_PICTURE, UI_PICTURE, 15, 14, 32, 32, ""},
    {P_ERROR_OK, UI_COMMAND_BUTTON, 360, 400, 24, 90, "__OK"},
    {P_ERROR_HELP, UI_COMMAND_BUTTON, 360, 500, 24, 90, "__Hilfe"},
};

// Row order is fixed by the panel numbers: panel n takes row n - 1, so P_FRAGE must be 1 and P_HX5
// the last row, 8.
const UiPanelDef kPanels[] = {
    {" ORVA Mitteilung", -1, -1, 120, 372, kFrage},
    {" ORVA Bestätigung", -1, -1, 120, 372, kFrage},
    {" ORVA Mitteilung", -1, -1, 120, 372, kFrage},
    {" Fehler", -1, -1, 120, 372, kFehler},
    {" ORVA Mitteilung", -1, -1, 110, 360, kStatus},
    {" ORVA Mitteilung", -1, -1, 195, 360, kStatKan},
    {"Software Inkompatibilität", -1, -1, 150, 480, kSwError},
    {"Software Inkompatibilität", -1, -1, 210, 580, kHx5},
};

}  // namespace

int iLoadMeldungPanel(int parent, int panel) {
    if (panel >= P_FRAGE && panel <= P_HX5) return uiLoadPanel(parent, kPanels[panel - 1]);
    // This number is tested apart from the table's range; its definition is a temporary that lives
    // only for the call.
    if (panel == P_ERROR) return uiLoadPanel(parent, UiPanelDef{" ORVA", -1, -1, 400, 600, kError});
    return UI_ERR_ARG;
}
