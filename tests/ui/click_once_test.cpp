// A click reaches the one control under the pointer, once: a tab control
// whose tab bar and pages hold widgets of their own does not report again what
// they were told, nor a click on a control of one of its pages.
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "common/test_env.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

// A panel with a two-page tab control whose callbacks count events by panel, control and kind, so
// a test can tell which control was told of a click and how often.
class ClickOnce : public ::testing::Test {
protected:
    void SetUp() override {
        panel_ = uiNewPanel(0, "tabs", 10, 10, 300, 420);
        tab_ = uiNewControl(panel_, UI_TAB, "", 10, 10, 260, 380);
        // The handle of the page acts as the panel of its controls: their events are counted under
        // seite_, those of the tab control under panel_.
        seite_ = uiTabInsertPage(panel_, tab_, -1, "One");
        uiTabInsertPage(panel_, tab_, -1, "Two");
        name_ = uiNewControl(seite_, UI_TEXT_MSG, "DigInp1", 30, 30);
        knopf_ = uiNewControl(seite_, UI_COMMAND_BUTTON, "Block", 80, 30, 30, 80);
        // Neither the page nor the outer panel gets a callback, so a click on bare background adds
        // to no count unless the tab control wrongly reports it.
        for (auto [p, c] : {std::pair{panel_, tab_}, {seite_, name_}, {seite_, knopf_}})
            uiSetCallback(p, c, [this](const UiEvent& ev) {
                ++zahl_[{ev.panel, ev.control, ev.kind}];
                return 1;
            });
        uiDisplayPanel(panel_);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(uiPanelWidget(panel_), orva_test::kHangMs));
    }
    void TearDown() override { uiDiscardPanel(panel_); }
    // Looking up a key that was never counted inserts it with 0, so a control that was told
    // nothing reads as 0.
    int zahl(int panel, int control, int kind) { return zahl_[{panel, control, kind}]; }

    int panel_ = 0, tab_ = 0, seite_ = 0, name_ = 0, knopf_ = 0;
    std::map<std::tuple<int, int, int>, int> zahl_;
};

TEST_F(ClickOnce, EachClickReachesTheControlUnderThePointerOnce) {
    auto* tw = qobject_cast<QTabWidget*>(uiControlWidget(panel_, tab_));
    ASSERT_NE(tw, nullptr);
    QTabBar* bar = tw->tabBar();
    struct Fall {
        const char* was;
        std::function<void()> klick;
        int kind;
        int tab, name, knopf;   // how often each control is told
    };
    // The background click at (5, 200) lies left of and below both page controls, which start at
    // 30; it must leave all three counts at 0.
    const Fall faelle[] = {
        {"right click on the active tab",
         [&] { QTest::mouseClick(bar, Qt::RightButton, Qt::NoModifier, bar->tabRect(0).center()); },
         UI_EVENT_RIGHT_CLICK, 1, 0, 0},
        {"right click on a name on the page",
         [&] { QTest::mouseClick(uiControlWidget(seite_, name_), Qt::RightButton); }, UI_EVENT_RIGHT_CLICK, 0, 1, 0},
        {"left click on a button on the page",
         [&] { QTest::mouseClick(uiControlWidget(seite_, knopf_), Qt::LeftButton); }, UI_EVENT_LEFT_CLICK, 0, 0, 1},
        {"right click on the page's background",
         [&] { QTest::mouseClick(uiPanelContentWidget(seite_), Qt::RightButton, Qt::NoModifier, QPoint(5, 200)); },
         UI_EVENT_RIGHT_CLICK, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        zahl_.clear();
        f.klick();
        // Pending events are handled before the counts are read, so a second report still waiting
        // would show up.
        uiProcessSystemEvents();
        EXPECT_EQ(zahl(panel_, tab_, f.kind), f.tab) << f.was;
        EXPECT_EQ(zahl(seite_, name_, f.kind), f.name) << f.was;
        EXPECT_EQ(zahl(seite_, knopf_, f.kind), f.knopf) << f.was;
    }
    // The button still does what a click does.
    zahl_.clear();
    QTest::mouseClick(uiControlWidget(seite_, knopf_), Qt::LeftButton);
    EXPECT_EQ(zahl(seite_, knopf_, UI_EVENT_COMMIT), 1);
    UiEvent ev;
    // Empties the event queue so that nothing from these clicks is left for a later test.
    while (uiPollEvent(&ev)) {
    }
}

}  // namespace
