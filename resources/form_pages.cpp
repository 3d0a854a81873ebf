#include "resources/form_pages.h"

#include <iterator>

#include "ui/ui.h"

namespace {

constexpr UiControlDef kKlkMagA[] = {
    {KLK_MAGA_GRAPH, UI_GRAPH, 20, 20, 250, 330, ""},
    {KLK_MAGA_T_IN, UI_TEXT_MSG, 20, 380, 0, 0, "In [%]"},
    {KLK_MAGA_T_OUT, UI_TEXT_MSG, 20, 470, 0, 0, "Out [%]"},
    {KLK_MAGA_IN_1 + 0, UI_NUMERIC, 45, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 0, UI_NUMERIC, 45, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 1, UI_NUMERIC, 70, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 1, UI_NUMERIC, 70, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 2, UI_NUMERIC, 95, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 2, UI_NUMERIC, 95, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 3, UI_NUMERIC, 120, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 3, UI_NUMERIC, 120, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 4, UI_NUMERIC, 145, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 4, UI_NUMERIC, 145, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 5, UI_NUMERIC, 170, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 5, UI_NUMERIC, 170, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 6, UI_NUMERIC, 195, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 6, UI_NUMERIC, 195, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 7, UI_NUMERIC, 220, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 7, UI_NUMERIC, 220, 470, 0, 80, ""},
    {KLK_MAGA_IN_1 + 8, UI_NUMERIC, 245, 380, 0, 80, ""},
    {KLK_MAGA_OUT_1 + 8, UI_NUMERIC, 245, 470, 0, 80, ""},
};

constexpr UiPanelDef kPanels[] = {
    {"", 0, 0, 300, 570, kKlkMagA},
};

}  // namespace

const UiPanelDef* pGetPanelFormatDef(int panel) {
    if (panel < 1 || panel > static_cast<int>(std::size(kPanels))) return nullptr;
    return &kPanels[panel - 1];
}
