// The window trace: with ORVA_UI_TRACE naming a file, the program writes to it
// which windows appear and go, and where their menus, menu items and buttons
// are, so that a script driving the program with real mouse and key events
// under an X server knows where to click. Without the variable nothing is
// installed.
//
// One record a line, fields separated by tabs; positions are the centre of
// the item in pixels relative to the X window named by the record:
//   window  show|now|hide  <xid>  <title>  <width>  <height>  <modal 0|1>
//           ("now": the window as it is at a sync)
//   menubar-begin <xid of its window>   (then one record per menu title:)
//   menubar <xid of its window>  <index>  <text>  <enabled 0|1>  <x>  <y>
//   menu    <xid of the menu>  <title>
//   item    <xid of the menu>  <index>  <text>  <enabled>  <submenu 0|1>  <x>  <y>
//   button  <xid of its window>  <text>  <enabled>  <x>  <y>  <class>  <checked 0|1>
//   field   <xid of its window>  <kind>  <enabled>  <x>  <y>  <text>
//           (kinds: number, ring, text, progress: a window at work;
//           the text a ring shows, empty for the others)
//   text    <xid of its window>  <text of a label>
//   end     <xid>                       (after the records of a window, menu bar or menu)
//   close   <xid>                       (the window got a close request: its close box)
//   sync    <xid of the window with the keyboard focus or 0>  <token>  (after the open windows' records)
//   open    <xid>  <title>  <modal>     (after sync: every window shown at that moment)
//   probe   <token>                     (the answer to a probe)
// A sync record comes once the events before its request are handled and the
// windows' loops have taken what they queued, so a script knows what its
// clicks have opened or closed. The key Pause asks for one (without a token).
//
// A script asks by an X client message sent to any window of the program
// (format 32; the first word 0x4F525641, "ORVA"; the second 1 for a probe, 2
// for a sync; the third the token the answer names). The X server delivers it
// behind the input sent before, whichever window has the focus and whether or
// not a modal window blocks the one it was sent to. A probe is answered as
// soon as the program's event loop turns (in whichever window's loop): a
// program that serves its events answers, however busy the machine is.
#include "ui/ui_internal.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ui_detail {

namespace {

std::FILE* g_trace = nullptr;

QString clean(QString s) {
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

void line(const QString& s) {
    if (!g_trace) return;
    const QByteArray b = s.toUtf8();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), g_trace);
    std::fputc('\n', g_trace);
    std::fflush(g_trace);
}

QString xid(const QWidget* w) { return QString::number(static_cast<qulonglong>(w->window()->winId())); }

QString at(const QWidget* w, const QWidget* ref, QPoint p) {
    const QPoint q = w->mapTo(ref, p);
    return QString::number(q.x()) + QLatin1Char('\t') + QString::number(q.y());
}

bool shown(const QWidget* w) { return w->isVisibleTo(w->window()) && w->window()->isVisible(); }

void dumpMenuBar(QMenuBar* bar) {
    if (!bar || !bar->window()->isVisible()) return;
    QWidget* win = bar->window();
    line(QStringLiteral("menubar-begin\t%1").arg(xid(win)));
    int i = 0;
    for (QAction* a : bar->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QRect r = bar->actionGeometry(a);
        line(QStringLiteral("menubar\t%1\t%2\t%3\t%4\t%5")
                 .arg(xid(win))
                 .arg(i++)
                 .arg(clean(a->text()))
                 .arg(a->isEnabled() ? 1 : 0)
                 .arg(at(bar, win, r.center())));
    }
    line(QStringLiteral("end\t%1").arg(xid(win)));
}

void dumpMenu(QMenu* m) {
    line(QStringLiteral("menu\t%1\t%2").arg(xid(m), clean(m->title())));
    int i = 0;
    for (QAction* a : m->actions()) {
        if (!a->isVisible() || a->isSeparator()) continue;
        const QRect r = m->actionGeometry(a);
        line(QStringLiteral("item\t%1\t%2\t%3\t%4\t%5\t%6")
                 .arg(xid(m))
                 .arg(i++)
                 .arg(clean(a->text()))
                 .arg(a->isEnabled() ? 1 : 0)
                 .arg(a->menu() ? 1 : 0)
                 .arg(at(m, m, r.center())));
    }
    line(QStringLiteral("end\t%1").arg(xid(m)));
}

void dumpWindow(QWidget* win, const char* verb = "show") {
    line(QStringLiteral("window\t%1\t%2\t%3\t%4\t%5\t%6")
             .arg(QLatin1String(verb), xid(win), clean(win->windowTitle()))
             .arg(win->width())
             .arg(win->height())
             .arg(win->windowModality() != Qt::NonModal ? 1 : 0));
    for (QMenuBar* bar : win->findChildren<QMenuBar*>()) dumpMenuBar(bar);
    for (QAbstractButton* b : win->findChildren<QAbstractButton*>()) {
        if (!shown(b)) continue;
        line(QStringLiteral("button\t%1\t%2\t%3\t%4\t%5\t%6")
                 .arg(xid(win), clean(b->text()))
                 .arg(b->isEnabled() ? 1 : 0)
                 .arg(at(b, win, b->rect().center()), QLatin1String(b->metaObject()->className()))
                 .arg(b->isChecked() ? 1 : 0));
    }
    for (QLabel* l : win->findChildren<QLabel*>())
        if (shown(l) && !l->text().isEmpty())
            line(QStringLiteral("text\t%1\t%2").arg(xid(win), clean(l->text()).left(200)));
    auto field = [&](QWidget* f, const char* kind, const QString& text = {}) {
        if (!shown(f)) return;
        line(QStringLiteral("field\t%1\t%2\t%3\t%4\t%5")
                 .arg(xid(win), QLatin1String(kind))
                 .arg(f->isEnabled() ? 1 : 0)
                 .arg(at(f, win, f->rect().center()), clean(text)));
    };
    for (QAbstractSpinBox* f : win->findChildren<QAbstractSpinBox*>()) field(f, "number");
    for (QComboBox* f : win->findChildren<QComboBox*>()) field(f, "ring", f->currentText());
    for (QProgressBar* f : win->findChildren<QProgressBar*>()) field(f, "progress");
    for (QLineEdit* f : win->findChildren<QLineEdit*>())
        if (!qobject_cast<QAbstractSpinBox*>(f->parentWidget()) && !qobject_cast<QComboBox*>(f->parentWidget()))
            field(f, "text");
    line(QStringLiteral("end\t%1").arg(xid(win)));
}

bool traced(const QWidget* w) {
    return w->isWindow() && !qobject_cast<const QMenu*>(w) && w->windowType() != Qt::ToolTip;
}

void sync(const QString& token) {
    // Each open window as it is now (a window may have changed since it was shown).
    for (QWidget* w : QApplication::topLevelWidgets())
        if (traced(w) && w->isVisible()) dumpWindow(w, "now");
    QWidget* focus = QApplication::focusWidget();
    line(QStringLiteral("sync\t%1\t%2").arg(focus ? xid(focus) : QStringLiteral("0"), token));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!traced(w) || !w->isVisible()) continue;
        line(QStringLiteral("open\t%1\t%2\t%3")
                 .arg(xid(w), clean(w->windowTitle()))
                 .arg(w->windowModality() != Qt::NonModal ? 1 : 0));
    }
    line(QStringLiteral("end\tsync"));
}

// A window's contents are complete once the events that follow its showing
// are handled; the record is written then.
void dumpWindowSoon(QWidget* win) {
    QPointer<QWidget> w(win);
    QTimer::singleShot(0, qApp, [w]() {
        if (w && w->isVisible()) dumpWindow(w);
    });
}

void dumpMenuBarSoon(QMenuBar* bar) {
    QPointer<QMenuBar> b(bar);
    QTimer::singleShot(0, qApp, [b]() {
        if (b) dumpMenuBar(b);
    });
}

// The windows' loops take the user events that the input before the key has
// queued: the record waits until they have, or until the waiting loops have
// woken twice without taking them (no loop wants them).
void syncWhenIdle(long since, const QString& token) {
    if (uiPendingUserEvents() > 0 && uiWaitWakeups() < since + 2) {
        QTimer::singleShot(10, qApp, [since, token] { syncWhenIdle(since, token); });
        return;
    }
    sync(token);
}

void syncSoon(const QString& token = {}) {
    QTimer::singleShot(0, qApp, [since = uiWaitWakeups(), token] { syncWhenIdle(since, token); });
}

// A script's requests: X client messages (the protocol's event 33, with the
// flag 0x80 of an event another client sent), taken before Qt sees them.
class ScriptRequests : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !message) return false;
        // The event's 32 bytes: code, format, sequence (2), window (4), type
        // (4), then five words of data.
        const auto* ev = static_cast<const std::uint8_t*>(message);
        if ((ev[0] & 0x7F) != 33 || ev[1] != 32) return false;
        std::uint32_t data[3];
        std::memcpy(data, ev + 12, sizeof data);
        if (data[0] != 0x4F525641u) return false;
        const QString token = QString::number(data[2]);
        if (data[1] == 1) line(QStringLiteral("probe\t%1").arg(token));
        else if (data[1] == 2) syncSoon(token);
        return true;
    }
};

class Tracer : public QObject {
protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (!obj->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(obj);
        switch (e->type()) {
        case QEvent::Show:
            if (auto* m = qobject_cast<QMenu*>(w)) dumpMenu(m);
            else if (traced(w)) dumpWindowSoon(w);
            else if (auto* bar = qobject_cast<QMenuBar*>(w)) dumpMenuBarSoon(bar);
            break;
        case QEvent::Hide:
            if (traced(w)) line(QStringLiteral("window\thide\t%1\t%2").arg(xid(w), clean(w->windowTitle())));
            break;
        case QEvent::Close:
            if (traced(w)) line(QStringLiteral("close\t%1").arg(xid(w)));
            break;
        case QEvent::KeyPress: {
            // Taken by its first receiver, so one record a press.
            if (static_cast<QKeyEvent*>(e)->key() != Qt::Key_Pause) break;
            syncSoon();
            return true;
        }
        case QEvent::ActionChanged:
        case QEvent::ActionAdded:
        case QEvent::ActionRemoved:
        case QEvent::Resize:
            if (auto* bar = qobject_cast<QMenuBar*>(w)) dumpMenuBarSoon(bar);
            break;
        default: break;
        }
        return false;
    }
};

}  // namespace

void installTraceOnce() {
    static bool done = false;
    if (done || !qApp) return;
    done = true;
    const char* path = std::getenv("ORVA_UI_TRACE");
    if (!path || !*path) return;
    g_trace = std::fopen(path, "a");
    if (!g_trace) return;
    auto* tracer = new Tracer;
    tracer->setParent(qApp);
    qApp->installEventFilter(tracer);
    static ScriptRequests requests;
    qApp->installNativeEventFilter(&requests);
}

}  // namespace ui_detail
