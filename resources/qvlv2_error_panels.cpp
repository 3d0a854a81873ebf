/*
 * Lays out the communication error window and the window with the failed telegram's details, and
 * loads either one by its constant. The error window is a plain table, while the regular grid of
 * the detail window is computed at compile time.
 */
#include "resources/qvlv2_error_panels.h"

#include <array>

#include "ui/ui.h"

namespace {

constexpr UiControlDef kFehler[] = {
    {QVLV2_ERR_PICTURE_2, UI_PICTURE, 20, 14, 32, 32, ""},
    {QVLV2_ERR_TEXTMSG, UI_TEXT_MSG, 15, 60, 0, 0, ""},
    {QVLV2_ERR_REPEAT_TASTE, UI_COMMAND_BUTTON, 110, 14, 24, 90, "__Wiederholen"},
    {QVLV2_ERR_ABBR_TASTE, UI_COMMAND_BUTTON, 110, 114, 24, 90, "__Abbrechen"},
    {QVLV2_ERR_HELP_TASTE, UI_COMMAND_BUTTON, 110, 214, 24, 90, "__Hilfe"},
    {QVLV2_ERR_DETAIL_TASTE, UI_COMMAND_BUTTON, 110, 314, 24, 90, "__Detail"},
};

// Rows of 20 pixels: nine label/value pairs on the left, the bytes of both
// telegrams in two columns on the right.
constexpr std::array<UiControlDef, 2 + 9 + 9 + 7 + 7> detailControls() {
    // The size spells out the groups: 2 buttons, 9 labels, 9 values and 7 + 7 telegram bytes, 34
    // in all. One entry too many would not compile, because kDetail is constexpr; one too few
    // would leave an unfilled entry at the end.
    std::array<UiControlDef, 2 + 9 + 9 + 7 + 7> c{};
    std::size_t n = 0;
    c[n++] = {ERR_DETAIL_OK_TASTE, UI_COMMAND_BUTTON, 220, 150, 24, 90, "__OK"};
    c[n++] = {ERR_DETAIL_SAVE_TASTE, UI_COMMAND_BUTTON, 220, 260, 24, 90, "__Speichern"};
    for (int i = 0; i < 9; ++i) {
        c[n++] = {ERR_DETAIL_TITEL_1 + i, UI_TEXT_MSG, 10 + 20 * i, 10, 0, 0, ""};
        c[n++] = {ERR_DETAIL_WERT_1 + i, UI_TEXT_MSG, 10 + 20 * i, 130, 0, 0, ""};
    }
    for (int i = 0; i < 7; ++i) {
        c[n++] = {ERR_DETAIL_BYTE1_1 + i, UI_TEXT_MSG, 10 + 20 * i, 330, 0, 0, ""};
        c[n++] = {ERR_DETAIL_BYTE2_1 + i, UI_TEXT_MSG, 10 + 20 * i, 400, 0, 0, ""};
    }
    return c;
}
constexpr auto kDetail = detailControls();

}  // namespace

int iLoadQvlV2Panel(int parent, int panel) {
    if (panel == QVLV2_ERR)
        return uiLoadPanel(parent, UiPanelDef{" Kommunikationsfehler", -1, -1, 150, 420, kFehler});
    if (panel == ERR_DETAIL)
        return uiLoadPanel(parent, UiPanelDef{" Kommunikationsfehler", -1, -1, 260, 480, kDetail});
    return UI_ERR_ARG;
}
