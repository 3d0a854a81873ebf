#pragma once
// Helpers for tests that drive the program's modal windows: press a button,
// act once a window is open, and a watchdog so no window can hang a test.
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/ui.h"

namespace orva_test {

// Presses a button (a commit event on the control).
inline void press(int panel, int control) { uiPostUserEvent(UiEvent{panel, control, UI_EVENT_COMMIT, 0, 0}); }

// Runs `act` once the window whose panel `panel` reports is open (and `also`
// holds); the close flag ends a window that never opens, so nothing can hang.
inline void whenOpen(std::function<int()> panel, std::function<void(int)> act,
                     std::function<bool()> also = [] { return true; }) {
    auto* t = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, [t, ticks, panel, act, also] {
        if (++*ticks > 400) {
            t->stop();
            t->deleteLater();
            uiSetCloseFlag(true);
            return;
        }
        const int p = panel();
        if (p <= 0 || !also()) return;
        t->stop();
        t->deleteLater();
        act(p);
    });
    t->start(5);
}

// Ends any window still open after five seconds through the close flag, and
// clears the flag again when the test is over.
class WindowWatchdog {
public:
    WindowWatchdog() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] { uiSetCloseFlag(true); });
        timer_.start(5000);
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

}  // namespace orva_test
