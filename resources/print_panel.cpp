/*
 * Keeps the small print-choice window as constant data; the loader compares the panel constant
 * first, so anything but P_DRUCKEN gets -1 without reaching uiLoadPanel.
 */
#include "resources/print_panel.h"

#include "ui/ui.h"

namespace {
constexpr UiControlDef kDrucken[] = {
    {P_DRUCKEN_UMLEITEN, UI_CHECK_BOX, 20, 30, 20, 240, "Ausdruck in Datei"},
    {P_DRUCKEN_DRUCKEN, UI_COMMAND_BUTTON, 64, 30, 26, 100, "__Drucken"},
    {P_DRUCKEN_ABBR, UI_COMMAND_BUTTON, 64, 160, 26, 100, "__Abbrechen"},
};
constexpr UiPanelDef kDruckenPanel = {" Drucken", -1, -1, 110, 290, kDrucken};
}  // namespace

int iLoadDruckenPanel(int parent, int panel) {
    if (panel != P_DRUCKEN) return -1;
    return uiLoadPanel(parent, kDruckenPanel);
}
