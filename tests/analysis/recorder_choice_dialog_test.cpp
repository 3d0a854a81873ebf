// The export's choice dialog: its argument checks, choosing, Cancel.
#include <gtest/gtest.h>

#include <QWidget>

#include "analysis/recorder_export.h"
#include "common/window_helpers.h"
#include "resources/recorder_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

using orva_test::press;
using orva_test::whenOpen;

// The captions are also the keys by which item() finds a radio button, so a test passes one of
// these strings instead of a control number.
const std::vector<std::string> kItems = {"Decimal point [13.564]", "Decimal comma [13,564]"};

// The shown item with that label (the dialog makes one radio button per item).
int item(int panel, const std::string& label) {
    // Hidden radio buttons are skipped, so a caption left on an unused button is not taken for an
    // item. A caption that no visible button carries gives 0.
    for (int c = 1; c < 200; ++c)
        if (uiGetControlKind(panel, c) == UI_RADIO_BUTTON && uiGetVisible(panel, c) && uiGetCaption(panel, c) == label)
            return c;
    return 0;
}

// The action has to be registered before the call, because iAuswahlExport returns only once the
// dialog is closed; act gets the panel of the popup that is then open. The items stand for the
// values 0 and 1, so the value in *wert equals the index into kItems.
int dialog(int* wert, std::function<void(int)> act) {
    whenOpen([] { return uiTopPopup(); }, act);
    return iAuswahlExport(wert, 1, 0, "Please choose...", "Number format for export", "11", kItems, {0, 1}, 2, 1);
}

// Each call departs from a valid one in a single respect: no items, 51 items, a button mode of 2,
// a close mode of -2, a mask holding a character other than 0 and 1, a mask with no item on, a
// last argument of 3 with two items, a message of four lines, no place for the result.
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
    // The return value alone would not show that a dialog had been left standing.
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
                         // v is still 1 from the first dialog, so the second must open with item 1
                         // on. Item 0 is pressed before Cancel so that an unchanged v proves the
                         // choice was dropped.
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
    // 5 is neither of the item values 0 and 1, so there is no valid choice to go back to: the
    // result is -2 instead of the -1 of a normal cancel, and v keeps its 5.
    int v = 5;
    EXPECT_EQ(dialog(&v, [](int p) { uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0}); }), -2);
    EXPECT_EQ(v, 5);
}

TEST(ChoiceDialog, TheCloseModeShapesTheFrameAndClosingCancels) {
    orva_test::WindowWatchdog watchdog;
    struct Fall {
        int closeMode;
        int rahmen;
    };
    // Close mode 1 gives the normal frame, 0 a frame without a close box, -1 no frame at all.
    const Fall faelle[] = {{1, UI_FRAME_NORMAL}, {0, UI_FRAME_NO_CLOSE}, {-1, UI_FRAME_NONE}};
    for (const auto& f : faelle) {
        int v = 0;
        int rahmen = -1;
        Qt::WindowFlags flags;
        whenOpen([] { return uiTopPopup(); }, [&](int p) {
            // Frame and flags are read inside the action, while the panel still exists.
            rahmen = uiGetPanelFrame(p);
            flags = uiPanelWidget(p)->windowFlags();
            // Another item is chosen first; otherwise v would stay 0 even if closing counted as
            // OK.
            press(p, item(p, kItems[1]));
            // The window system's close (a close box, or Alt+F4 where there is none).
            uiPostUserEvent(UiEvent{p, 0, UI_EVENT_CLOSE, 0, 0});
        });
        EXPECT_EQ(iAuswahlExport(&v, 1, f.closeMode, "Please choose...", "Number format for export", "11", kItems,
                                 {0, 1}, 2, 1),
                  -1)
            << f.closeMode;
        EXPECT_EQ(v, 0) << f.closeMode;
        EXPECT_EQ(rahmen, f.rahmen) << f.closeMode;
        // Compared as equalities, so the flags must be present in their own mode and absent in the
        // other two.
        EXPECT_EQ(f.rahmen == UI_FRAME_NO_CLOSE, (flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowCloseButtonHint))
            << f.closeMode;
        EXPECT_EQ(f.rahmen == UI_FRAME_NONE, static_cast<bool>(flags & Qt::FramelessWindowHint)) << f.closeMode;
    }
}

TEST(ChoiceDialog, WithoutButtonsTheFocusedItemIsChosenAndEnterTakesIt) {
    orva_test::WindowWatchdog watchdog;
    int v = 0;
    // Starts as true, so the check below also fails if the action never ran.
    bool knoepfe = true;
    whenOpen([] { return uiTopPopup(); }, [&](int p) {
        knoepfe = uiGetVisible(p, AUSWAHL_OK) || uiGetVisible(p, AUSWAHL_ABBR);
        // The arrow key moves the focus from item 0 to item 1 and with it the choice; no item is
        // clicked, yet v ends as 1.
        uiPostUserEvent(UiEvent{p, 0, UI_EVENT_KEY, UI_KEY_DOWN, 0});
        press(p, AUSWAHL_OK);  // Enter, the shortcut of the hidden OK
    });
    EXPECT_EQ(iAuswahlExport(&v, -1, -1, "t", "m", "11", kItems, {0, 1}, 2, 1), 1);
    EXPECT_FALSE(knoepfe);
    EXPECT_EQ(v, 1);
    // OK alone stands in the middle.
    int links = -1, breite = 0;
    bool abbrechenSichtbar = true;
    whenOpen([] { return uiTopPopup(); }, [&](int p) {
        int t = 0, h = 0, w = 0;
        uiGetGeometry(p, AUSWAHL_OK, &t, &links, &h, &w);
        uiGetPanelGeometry(p, &t, &h, &h, &breite);
        abbrechenSichtbar = uiGetVisible(p, AUSWAHL_ABBR);
        press(p, AUSWAHL_OK);
    });
    // Button mode 0 shows OK without Cancel, where -1 above showed neither.
    EXPECT_EQ(iAuswahlExport(&v, 0, 0, "t", "m", "11", kItems, {0, 1}, 2, 1), 1);
    EXPECT_FALSE(abbrechenSichtbar);
    // Equal margins around a button 90 wide: in a panel 290 wide its left edge is at 100.
    EXPECT_EQ(links, (breite - 90) / 2);
}

}  // namespace
