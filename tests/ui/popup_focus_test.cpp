// A child panel shown as a modal pop-up becomes a window of its own; the
// window it came from must not keep one of its controls as its focus child,
// or taking the panels down (here at the end of the program) would follow a
// pointer into a widget that is gone.
#include <gtest/gtest.h>

#include <QWidget>

#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

TEST(PopupFocus, AChildPopupLeavesNoFocusBehindInItsFormerWindow) {
    const int eltern = uiNewPanel(0, "main", 10, 10, 300, 400);
    ASSERT_GT(eltern, 0);
    uiDisplayPanel(eltern);
    const int kind = uiNewPanel(eltern, "window", 10, 10, 200, 300);
    ASSERT_GT(kind, 0);
    const int feld = uiNewControl(kind, UI_NUMERIC, "value", 10, 10, 20, 80);
    ASSERT_GT(feld, 0);
    // The form sets its focus while it is still a child, then pops up.
    uiSetActiveControl(kind, feld);
    ASSERT_EQ(uiInstallPopup(kind), UI_OK);
    QWidget* fokus = uiPanelWidget(eltern)->focusWidget();
    EXPECT_TRUE(fokus == nullptr || !uiPanelWidget(kind)->isAncestorOf(fokus));
    uiRemovePopup(kind);
    uiDiscardPanel(kind);
    uiDiscardPanel(eltern);
    // The rest happens when the application goes: the test process must end cleanly.
}

}  // namespace
