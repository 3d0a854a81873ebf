/*
 * Describes one fixed panel, an indicator text box above a close button, and loads it; any panel
 * constant other than SHOW_KOM gives -1.
 */
#include "resources/wire_notice_panel.h"

#include "ui/ui.h"

namespace {
constexpr UiControlDef kShowKom[] = {
    {SHOW_KOM_TEXT, UI_TEXT_BOX, 10, 10, 300, 460, "", UI_MODE_INDICATOR},
    {SHOW_KOM_CLOSE, UI_COMMAND_BUTTON, 320, 195, 24, 90, "__Schliessen"},
};
constexpr UiPanelDef kShowKomPanel = {"Kommunikation", -1, -1, 354, 480, kShowKom};
}  // namespace

int iLoadShowKomPanel(int parent, int panel) {
    if (panel != SHOW_KOM) return -1;
    return uiLoadPanel(parent, kShowKomPanel);
}
