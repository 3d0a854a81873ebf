/*
 * Builds the about box from a constant table of controls whose texts stay empty, for the caller to
 * fill in once the panel is loaded.
 */
#include "ui/about_panels.h"

#include "ui/ui.h"

namespace {

// The numbers are top, left, height and width: the description starts at 100 and is 150 high.
constexpr UiControlDef kInfo[] = {
    {P_INFO_PICTURE, UI_PICTURE, 20, 20, 64, 64, ""},
    {P_INFO_TEXT1, UI_TEXT_MSG, 30, 100, 0, 0, ""},
    {P_INFO_TEXT2, UI_TEXT_MSG, 100, 20, 150, 560, ""},
    {P_INFO_TEXT3a, UI_TEXT_MSG, 260, 20, 0, 0, ""},
    {P_INFO_TEXT3b, UI_TEXT_MSG, 280, 20, 0, 0, ""},
    {P_INFO_TEXT3c, UI_TEXT_MSG, 300, 20, 0, 0, ""},
    {P_INFO_TEXT4, UI_TEXT_MSG, 260, 340, 0, 0, ""},
    {P_INFO_TEXT5, UI_TEXT_MSG, 260, 470, 0, 0, ""},
    {P_INFO_TEXT6, UI_TEXT_MSG, 285, 340, 0, 0, ""},
    {P_INFO_TEXT7, UI_TEXT_MSG, 285, 470, 0, 0, ""},
    {P_INFO_TEXT8, UI_TEXT_MSG, 390, 20, 0, 0, ""},
};

}  // namespace

int iLoadHilfePanel(int parent, int panel) {
    if (panel != P_INFO) return UI_ERR_ARG;
    return uiLoadPanel(parent, UiPanelDef{" Info", -1, -1, 420, 600, kInfo});
}
