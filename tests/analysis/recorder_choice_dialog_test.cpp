// The export's choice dialog: its argument checks, choosing, Cancel.
#include <gtest/gtest.h>

#include "analysis/recorder_export.h"
#include "common/window_helpers.h"
#include "resources/recorder_panels.h"
#include "ui/ui.h"

namespace {

using orva_test::press;
using orva_test::whenOpen;

const std::vector<std::string> kItems = {"Decimal point [13.564]", "Decimal comma [13,564]"};

// The shown item with that label (the dialog makes one radio button per item).
int item(int panel, const std::string& label) {
    for (int c = 1; c < 200; ++c)
        if (uiGetControlKind(panel, c) == UI_RADIO_BUTTON && uiGetVisible(panel, c) && uiGetCaption(panel, c) == label)
            return c;
    return 0;
}

int dialog(int* wert, std::function<void(int)> act) {
    whenOpen([] { return uiTopPopup(); }, act);
    return iAuswahlExport(wert, 1, 0, "Please choose...", "Number format for export", "11", kItems, {0, 1}, 2, 1);
}

TEST(ChoiceDialog, InvalidArgumentsShowNothing) {
    int v = 0;
    const std::vector<int> werte = {0, 1};
    EXPECT_EQ(iAuswahlExport(&v, 1, 0, "t", "m", "11", kItems, werte, 0, 1), -2);
    EXPECT_EQ(iAuswahlExport(&v, 1, 0, "t", "m", std::string(51, '1'), std::vector<std::string>(51, "x"),
                             std::vector<int>(51, 0), 51, 1),
              -2);
    EXPECT_EQ(iAuswahlExport(&v, 2, 0, "t", "m", "11", kItems, werte, 2, 1), -2);
    EXPECT_EQ(iAuswahlExport(&v, 1, -2, "t", "m", "11", kItems, werte, 2, 1), -2);
    EXPECT_EQ(iAuswahlExport(&v, 1, 0, "t", "m", "12", kItems, werte, 2, 1), -2);
    EXPECT_EQ(iAuswahlExport(&v, 1, 0, "t", "m", "00", kItems, werte, 2, 1), -2);
    EXPECT_EQ(iAuswahlExport(&v, 1, 0, "t", "m", "11", kItems, werte, 2, 3), -2);
    EXPECT_EQ(iAuswahlExport(&v, 1, 0, "t", "a\nb\nc\nd", "11", kItems, werte, 2, 1), -2);
    EXPECT_EQ(iAuswahlExport(nullptr, 1, 0, "t", "m", "11", kItems, werte, 2, 1), -2);
    EXPECT_EQ(uiTopPopup(), 0);
}

TEST(ChoiceDialog, AClickedItemIsChosenWithOk) {
    orva_test::WindowWatchdog watchdog;
    int v = 0;
    EXPECT_EQ(dialog(&v,
                     [](int p) {
                         press(p, item(p, kItems[1]));
                         press(p, AUSWAHL_OK);
                     }),
              1);
    EXPECT_EQ(v, 1);
    // The start follows the value; Cancel puts it back.
    EXPECT_EQ(dialog(&v,
                     [](int p) {
                         int an = 0;
                         uiGetInt(p, item(p, kItems[1]), &an);
                         EXPECT_EQ(an, 1);
                         press(p, item(p, kItems[0]));
                         press(p, AUSWAHL_ABBR);
                     }),
              -1);
    EXPECT_EQ(v, 1);
}

TEST(ChoiceDialog, CancelFromAValueNoItemHoldsGivesMinusTwo) {
    orva_test::WindowWatchdog watchdog;
    int v = 5;
    EXPECT_EQ(dialog(&v, [](int p) { uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0}); }), -2);
    EXPECT_EQ(v, 5);
}

}  // namespace
