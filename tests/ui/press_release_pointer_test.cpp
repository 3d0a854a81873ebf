// Press and release of a button reach its callback as two events, the
// pointer over a control can be scripted, and sideways scrolling of a panel
// is an event of the panel.
#include <gtest/gtest.h>

#include <QTest>

#include <vector>

#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

// Sends mouse events straight to the control's widget with QTest and reads what comes back through
// callbacks and getters of the ui layer. Both tests make a panel of their own, register a callback
// that keeps just the event kinds in question, and discard the panel at the end.
TEST(PressRelease, AButtonTellsPressAndReleaseAndThePointerCanBeScripted) {
    const int p = uiNewPanel(0, "t", 10, 10, 200, 300);
    const int b = uiNewControl(p, UI_COMMAND_BUTTON, "Taste", 20, 20, 26, 80);
    std::vector<int> arten;
    uiSetCallback(p, b, [&](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_LEFT_CLICK || ev.kind == UI_EVENT_LEFT_RELEASE) arten.push_back(ev.kind);
        return 0;
    });
    uiDisplayPanel(p);
    QTest::mousePress(uiControlWidget(p, b), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(uiControlWidget(p, b), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(arten, (std::vector<int>{UI_EVENT_LEFT_CLICK, UI_EVENT_LEFT_RELEASE}));

    uiScriptPointer(true, -3, 7, true);
    int x = 0, y = 0, unten = 0;
    ASSERT_EQ(uiGetRelativeMouseState(p, b, &x, &y, &unten), UI_OK);
    // Coordinates are relative to the control, so a pointer left of it gives a negative x.
    EXPECT_EQ(x, -3);
    EXPECT_EQ(y, 7);
    EXPECT_EQ(unten, 1);
    uiScriptPointer(false, 0, 0, false);
    EXPECT_EQ(uiGetRelativeMouseState(p, 999, &x, &y, &unten), UI_ERR_CONTROL);
    uiDiscardPanel(p);
}

TEST(PressRelease, ScrollingSidewaysIsAPanelEventWithTheOffset) {
    const int p = uiNewPanel(0, "t", 10, 10, 200, 300);
    // Left edge 900 lies far beyond the panel's width of 300; without such a control there would
    // be nothing to scroll to.
    uiNewControl(p, UI_COMMAND_BUTTON, "weit", 20, 900, 26, 80);
    int offset = -1;
    uiSetPanelCallback(p, [&](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_HSCROLL) offset = ev.data1;
        return 0;
    });
    uiSetPanelScrollBars(p, 1);
    uiDisplayPanel(p);
    uiProcessSystemEvents();
    uiSetPanelScrollOffsets(p, -1, 120);
    int h = 0;
    uiGetPanelScrollOffsets(p, nullptr, &h);
    ASSERT_GT(h, 0);
    // Compared with the offset the panel really took, which need not be the 120 asked for.
    EXPECT_EQ(offset, h);
    uiDiscardPanel(p);
}

}  // namespace
