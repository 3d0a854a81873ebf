/*
 * Lays out a small window with a text and a cancel button, and loads it if the caller passes
 * DWL_MSG.
 */
#include "resources/download_panels.h"

#include "ui/ui.h"

namespace {
constexpr UiControlDef kDwlMsg[] = {
    {DWL_MSG_TEXTMSG, UI_TEXT_MSG, 24, 20, 40, 360, ""},
    {DWL_MSG_ABBR, UI_COMMAND_BUTTON, 80, 150, 26, 100, "__Abbrechen"},
};
constexpr UiPanelDef kDwlMsgPanel = {" Download Mitteilung", -1, -1, 124, 400, kDwlMsg};
}  // namespace

int iLoadDownloadPanel(int parent, int panel) {
    if (panel != DWL_MSG) return -1;
    return uiLoadPanel(parent, kDwlMsgPanel);
}
