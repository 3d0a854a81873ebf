// A panel is destroyed only when control has left it. A button's callback may
// run a whole modal loop (a message box, a window of its own); whatever that
// loop does to the button's panel, its parent or the button itself, the
// widgets stay until the callback has returned, and go afterwards.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTest>

#include "common/test_env.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace {

enum class Discard { OwnPanel, ParentPanel, OwnControl };

struct Case {
    const char* name;
    Discard what;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class PanelLifetime : public testing::TestWithParam<Case> {};

// Runs the event loop until the condition holds; the limit only catches a hang.
bool waitFor(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > orva_test::kHangMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

TEST_P(PanelLifetime, WidgetsLiveUntilTheRunningCallbackReturns) {
    const Case c = GetParam();
    const int outer = uiNewPanel(0, "outer", 10, 10, 300, 400);
    ASSERT_GT(outer, 0);
    const int inner = uiNewPanel(outer, "inner", 10, 10, 200, 300);
    ASSERT_GT(inner, 0);
    const int button = uiNewControl(inner, UI_COMMAND_BUTTON, "Go", 20, 20, 24, 90);
    ASSERT_GT(button, 0);
    uiDisplayPanel(inner);
    uiDisplayPanel(outer);

    QPointer<QWidget> knopf = uiControlWidget(inner, button);
    QPointer<QWidget> fenster = uiPanelWidget(outer);
    ASSERT_TRUE(knopf && fenster);

    bool aliveInside = false;
    bool ran = false;
    uiSetCallback(inner, button, [&](const UiEvent& e) {
        if (e.kind != UI_EVENT_COMMIT) return 0;
        ran = true;
        // A modal loop of the callback; an event inside it discards.
        QEventLoop loop;
        QMetaObject::invokeMethod(
            &loop,
            [&] {
                switch (c.what) {
                case Discard::OwnPanel: uiDiscardPanel(inner); break;
                case Discard::ParentPanel: uiDiscardPanel(outer); break;
                case Discard::OwnControl: uiDiscardControl(inner, button); break;
                }
                // Queued after the deletion Qt was asked for: it comes after it.
                QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            },
            Qt::QueuedConnection);
        loop.exec();
        aliveInside = !knopf.isNull() && !fenster.isNull();
        return 1;
    });

    QTest::mouseClick(knopf.data(), Qt::LeftButton);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(aliveInside) << c.name << ": a widget was destroyed while its callback was still running";
    // Once control has left the panel, the discarded widgets go.
    EXPECT_TRUE(waitFor([&] { return knopf.isNull(); })) << c.name;
    if (c.what != Discard::OwnControl) {
        EXPECT_TRUE(waitFor([&] { return c.what == Discard::OwnPanel || fenster.isNull(); })) << c.name;
        EXPECT_FALSE(uiPanelExists(inner));
    }
    if (uiPanelExists(outer)) uiDiscardPanel(outer);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanelLifetime,
                         testing::Values(Case{"own panel", Discard::OwnPanel}, Case{"parent panel", Discard::ParentPanel},
                                         Case{"own control", Discard::OwnControl}),
                         [](const testing::TestParamInfo<Case>& i) {
                             switch (i.param.what) {
                             case Discard::OwnPanel: return std::string("OwnPanel");
                             case Discard::ParentPanel: return std::string("ParentPanel");
                             case Discard::OwnControl: return std::string("OwnControl");
                             }
                             return std::string();
                         });

// A panel discarded while none of its callbacks runs goes as before: at the
// next turn of the event loop, and its events reach nobody any more.
TEST(PanelLifetimeIdle, ADiscardedPanelGoesAtTheNextTurnOfTheLoop) {
    const int p = uiNewPanel(0, "idle", 10, 10, 200, 300);
    ASSERT_GT(p, 0);
    uiDisplayPanel(p);
    QPointer<QWidget> w = uiPanelWidget(p);
    ASSERT_EQ(uiDiscardPanel(p), UI_OK);
    EXPECT_FALSE(uiPanelExists(p));
    EXPECT_EQ(uiDisplayPanel(p), UI_ERR_PANEL);
    EXPECT_TRUE(waitFor([&] { return w.isNull(); }));
}

}  // namespace
