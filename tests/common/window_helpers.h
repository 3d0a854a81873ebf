#pragma once
// Helpers for tests that drive the program's modal windows: press a button,
// act once a window is open, and a watchdog so no window can hang a test.
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/test_env.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

namespace orva_test {

// Counts the paint events a widget gets while it lives.
class Maler : public QObject {
public:
    explicit Maler(QWidget* w) : w_(w) { w_->installEventFilter(this); }
    ~Maler() override {
        if (w_) w_->removeEventFilter(this);
    }
    int gemalt = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++gemalt;
        return false;
    }

private:
    QPointer<QWidget> w_;
};

// Waits with the event loop running (the program's queued commands run
// inside) until `bis` holds; false after the hang limit.
inline bool warteBis(const std::function<bool()>& bis) {
    QElapsedTimer seit;
    seit.start();
    while (!bis()) {
        if (seit.elapsed() > kHangMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

// Presses a button (a commit event on the control).
inline void press(int panel, int control) { uiPostUserEvent(UiEvent{panel, control, UI_EVENT_COMMIT, 0, 0}); }

// True when the panel is open and takes events: no pop-up lies above it (a
// press meant for a window under a message box would reach the box's loop).
inline bool takesEvents(int panel) {
    if (panel <= 0) return false;
    const int top = uiTopPopup();
    return top == 0 || top == panel;
}

// The whenOpen timers still waiting for their window.
inline std::vector<QPointer<QTimer>>& pendingWhenOpen() {
    static std::vector<QPointer<QTimer>> timers;
    return timers;
}
// Drops the waits a test left behind (its window never opened): none of them
// may act, with the test's references, in a later test. Every test's end runs it.
inline void dropPendingWhenOpen() {
    for (const QPointer<QTimer>& t : pendingWhenOpen()) delete t.data();
    pendingWhenOpen().clear();
}

// Runs `act` once the window whose panel `panel` reports is open, on top (and
// `also` holds); the close flag ends a window that never opens, so nothing can
// hang.
inline void whenOpen(std::function<int()> panel, std::function<void(int)> act,
                     std::function<bool()> also = [] { return true; }) {
    auto* t = new QTimer;
    pendingWhenOpen().emplace_back(t);
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    QObject::connect(t, &QTimer::timeout, [t, since, panel, act, also] {
        if (since->elapsed() > kHangMs) {
            t->stop();
            t->deleteLater();
            uiSetCloseFlag(true);
            return;
        }
        const int p = panel();
        if (!takesEvents(p) || !also()) return;
        t->stop();
        t->deleteLater();
        act(p);
    });
    t->start(5);
}

// The title and texts of a window, for a failure that names what was open.
inline std::string fensterInhalt(int panel) {
    std::string t = "'" + uiGetPanelTitle(panel) + "'";
    if (QWidget* w = uiPanelWidget(panel))
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().isEmpty()) t += " \"" + l->text().toStdString() + "\"";
    return t;
}

// Ends any window still open after the hang limit through the close flag, and
// clears the flag again when the test is over. A test it has to rescue fails:
// it hung, whatever it checks afterwards.
class WindowWatchdog {
public:
    WindowWatchdog() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            const int oben = uiTopPopup();
            ADD_FAILURE() << "a window was still open after " << kHangMs << " ms: the watchdog ended it"
                          << (oben > 0 ? " (on top: " + fensterInhalt(oben) + ")" : std::string());
            uiSetCloseFlag(true);
        });
        timer_.start(kHangMs);
    }
    ~WindowWatchdog() {
        timer_.stop();
        uiSetCloseFlag(false);
    }
    WindowWatchdog(const WindowWatchdog&) = delete;
    WindowWatchdog& operator=(const WindowWatchdog&) = delete;

private:
    QTimer timer_;
};

// Types a number into a numeric field of a window with the keys, as a user
// does: the field's window active, its text replaced; Return confirms it when
// asked, else the entry is left to settle when the focus moves.
inline void typeNumber(int panel, int control, const std::string& text, bool confirm) {
    auto* feld = qobject_cast<QAbstractSpinBox*>(uiControlWidget(panel, control));
    ASSERT_NE(feld, nullptr) << "control " << control << " is no number field";
    QApplication::setActiveWindow(uiPanelWidget(panel));
    feld->setFocus();
    QLineEdit* edit = feld->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromStdString(text));
    if (confirm) QTest::keyClick(edit, Qt::Key_Return);
}

}  // namespace orva_test
