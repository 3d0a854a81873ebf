/*
 * Describes the password dialog as a constant control table with its panel definition; the loader
 * passes it to uiLoadPanel for P_KENNW and answers other panel constants with -1, creating
 * nothing.
 */
#include "resources/password_panel.h"

#include "ui/ui.h"

namespace {
constexpr UiControlDef kKennw[] = {
    {P_KENNW_KENNWORT, UI_STRING, 30, 110, 22, 200, "Kennwort"},
    {P_KENNW_WARTEN, UI_TEXT_MSG, 58, 110, 16, 200, ""},
    {P_KENNW_OK_TASTE, UI_COMMAND_BUTTON, 88, 80, 26, 90, "__OK"},
    {P_KENNW_ABBR_TASTE, UI_COMMAND_BUTTON, 88, 200, 26, 90, "__Abbrechen"},
};
constexpr UiPanelDef kKennwPanel = {"Bitte geben Sie Ihr Kennwort ein...", -1, -1, 130, 370, kKennw};
}  // namespace

int iLoadPasswortPanel(int parent, int panel) {
    if (panel != P_KENNW) return -1;
    return uiLoadPanel(parent, kKennwPanel);
}
