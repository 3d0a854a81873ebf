// Registry of panels and controls, the event queue and the waiting loops.
#include "ui/ui_internal.h"


#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <deque>

namespace ui_detail {

namespace {

std::map<int, std::unique_ptr<PanelRec>> g_panels;
int g_nextPanel = 1;
std::deque<UiEvent> g_queue;
std::vector<QEventLoop*> g_loops;
long g_wakeups = 0;  // see uiWaitWakeups
bool g_timersSuspended = false;
int g_activePanel = 0;
std::vector<int> g_popups;   // modal pop-ups, bottom to top

bool isUserEventKind(int kind) {
    return kind == UI_EVENT_COMMIT || kind == UI_EVENT_MENU_ITEM || kind == UI_EVENT_CLOSE;
}

}  // namespace

QString qs(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string ss(const QString& s) { return s.toUtf8().toStdString(); }
QColor rgbColor(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }
int colorRgb(const QColor& c) { return (c.red() << 16) | (c.green() << 8) | c.blue(); }

namespace {
// Clicks on the panel itself (not on one of its controls) go to the panel's callback.
class PanelClickFilter : public QObject {
public:
    PanelClickFilter(QWidget* content, int panel) : QObject(content), content_(content), panel_(panel) {}

protected:
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj != content_) return false;
        const bool press = e->type() == QEvent::MouseButtonPress;
        const bool dbl = e->type() == QEvent::MouseButtonDblClick;
        if (!press && !dbl) return false;
        auto* me = static_cast<QMouseEvent*>(e);
        const QPoint pos = me->position().toPoint();
        if (content_->childAt(pos)) return false;
        int kind = me->button() == Qt::RightButton ? UI_EVENT_RIGHT_CLICK
                   : dbl                            ? UI_EVENT_LEFT_DOUBLE_CLICK
                                                    : UI_EVENT_LEFT_CLICK;
        dispatch(UiEvent{panel_, 0, kind, pos.y(), pos.x()});
        return false;
    }

private:
    QWidget* content_;
    int panel_;
};
}  // namespace

PanelWindow::PanelWindow(int id, QWidget* parent) : QWidget(parent), id_(id) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setWidgetResizable(true);
    content_ = new QWidget;
    content_->setAutoFillBackground(true);
    scroll_->setWidget(content_);
    layout_->addWidget(scroll_);
    content_->installEventFilter(new PanelClickFilter(content_, id_));
    QObject::connect(scroll_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
                     [this](int offset) { dispatch(UiEvent{id_, 0, UI_EVENT_HSCROLL, offset, 0}); });
}

void PanelWindow::setMenuBarWidget(QMenuBar* bar) {
    if (menuBar_) layout_->removeWidget(menuBar_);
    menuBar_ = bar;
    if (bar) layout_->insertWidget(0, bar);
}

void PanelWindow::setToolBarWidget(QToolBar* bar) {
    if (toolBar_) layout_->removeWidget(toolBar_);
    toolBar_ = bar;
    if (bar) layout_->insertWidget(menuBar_ ? 1 : 0, bar);
}

int PanelWindow::chromeHeight() const {
    int h = 0;
    if (menuBar_ && !menuBar_->isHidden()) h += menuBar_->sizeHint().height();
    if (toolBar_ && !toolBar_->isHidden()) h += toolBar_->sizeHint().height();
    return h;
}

void PanelWindow::fitContent() {
    int w = 0, h = 0;
    for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) continue;
        w = std::max(w, child->geometry().right() + 1);
        h = std::max(h, child->geometry().bottom() + 1);
    }
    content_->setMinimumSize(w, h);
}

void PanelWindow::closeEvent(QCloseEvent* e) {
    // The program decides what closing means: the panel stays until discarded.
    e->ignore();
    dispatch(UiEvent{id_, 0, UI_EVENT_CLOSE, 0, 0});
}

void PanelWindow::keyPressEvent(QKeyEvent* e) {
    // In a dialog, Escape that no control and no button of its own took acts
    // as the close box, which the dialog's loop takes as its Cancel.
    PanelRec* p = panel(id_);
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && p && p->popup && isWindow()) {
        e->accept();
        dispatch(UiEvent{id_, 0, UI_EVENT_CLOSE, 0, 0});
        return;
    }
    QWidget::keyPressEvent(e);
}

void PanelWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (panel(id_)) dispatch(UiEvent{id_, 0, UI_EVENT_RESIZE, 0, 0});
}

PanelRec* panel(int id) {
    auto it = g_panels.find(id);
    if (it == g_panels.end() || !it->second->w) return nullptr;
    return it->second.get();
}

ControlRec* control(int p, int c) {
    PanelRec* pr = panel(p);
    if (!pr) return nullptr;
    auto it = pr->controls.find(c);
    return it == pr->controls.end() ? nullptr : &it->second;
}

int lookup(int p, int c, PanelRec** pp, ControlRec** cp) {
    PanelRec* pr = panel(p);
    if (!pr) return UI_ERR_PANEL;
    auto it = pr->controls.find(c);
    if (it == pr->controls.end()) return UI_ERR_CONTROL;
    if (pp) *pp = pr;
    *cp = &it->second;
    return UI_OK;
}

void wakeWaits() {
    if (!g_loops.empty()) g_loops.back()->quit();
}

// The program-wide close flag; whoever sets it, every waiting loop wakes and
// looks at it again.
bool g_closeFlag = false;

void wakeAllWaits() {
    if (!g_closeFlag) return;
    for (QEventLoop* l : g_loops) l->quit();
}

void waitUntil(const std::function<bool()>& done) {
    while (qApp && !done() && !g_closeFlag) {
        QEventLoop loop;
        // A wake-up now and then looks at done() again (no busy wait).
        QTimer t;
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, &loop, &QEventLoop::quit);
        t.start(50);
        g_loops.push_back(&loop);
        loop.exec();
        g_loops.pop_back();
        ++g_wakeups;
    }
}

int dispatchToCallback(const UiCallback& cb, const UiEvent& ev, bool queueable) {
    int swallow = 0;
    if (cb) {
        UiCallback copy = cb;   // the callback may discard its own control
        PanelPin pin(ev.panel);
        swallow = copy(ev);
    }
    if (queueable && !swallow && isUserEventKind(ev.kind)) {
        g_queue.push_back(ev);
        wakeWaits();
    }
    return swallow;
}

int dispatch(const UiEvent& ev) {
    PanelRec* p = panel(ev.panel);
    if (!p || p->dying) return 0;
    if (ev.control == 0) return dispatchToCallback(p->cb, ev, true);
    auto it = p->controls.find(ev.control);
    if (it == p->controls.end()) return 0;
    if (ev.kind == UI_EVENT_TIMER_TICK && g_timersSuspended) return 0;
    return dispatchToCallback(it->second.cb, ev, ev.kind != UI_EVENT_TIMER_TICK);
}

// ------------------------------------------------------------------- panels

// Panel lifetime, one rule: a panel's widgets are destroyed only when control
// has left the panel. A callback of a panel is on the stack from its dispatch
// until it returns, and it may run a whole modal loop meanwhile (a message box,
// a window of its own); Qt code of the widget that raised the event runs again
// after it. So a discarded panel is hidden and forgotten at once, but its
// widgets are handed to Qt for deletion only when no callback of it or of a
// panel inside it is running any more.
namespace {
std::map<int, int> g_pins;   // panel id -> callbacks of it on the stack

struct Doomed {
    QPointer<QObject> obj;
    std::vector<int> panels;   // the panels whose callbacks must have returned
    bool handedOver = false;   // deleteLater called
};
std::vector<Doomed> g_doomed;

bool pinned(const std::vector<int>& panels) {
    return std::any_of(panels.begin(), panels.end(), [](int id) { return g_pins.count(id) != 0; });
}

void releaseDoomed() {
    std::erase_if(g_doomed, [](const Doomed& d) { return d.obj.isNull(); });
    for (Doomed& d : g_doomed) {
        if (d.handedOver || pinned(d.panels)) continue;
        d.handedOver = true;
        d.obj->deleteLater();
    }
}
}  // namespace

PanelPin::PanelPin(int panel) : panel_(panel) {
    if (panel_ > 0) ++g_pins[panel_];
}

PanelPin::~PanelPin() {
    if (panel_ <= 0) return;
    auto it = g_pins.find(panel_);
    if (it == g_pins.end()) return;
    if (--it->second == 0) {
        g_pins.erase(it);
        releaseDoomed();
    }
}

bool panelPinned(int panel) { return g_pins.count(panel) != 0; }

// Widgets go once control has returned to the event loop and has left every
// panel named.
void killLater(QObject* o, std::vector<int> panels) {
    if (!o) return;
    g_doomed.push_back(Doomed{QPointer<QObject>(o), std::move(panels), false});
    releaseDoomed();
}

void discardAllPanels() {
    std::vector<int> ids;
    for (auto& [id, rec] : g_panels)
        if (rec->parent == 0) ids.push_back(id);
    for (int id : ids) uiDiscardPanel(id);
    g_panels.clear();
    g_popups.clear();
    g_queue.clear();
    g_pins.clear();
    // No event loop runs any more: what waits for deletion goes now.
    std::vector<QPointer<QObject>> rest;
    for (auto& d : g_doomed) rest.push_back(d.obj);
    g_doomed.clear();
    for (auto& d : rest)
        if (d) std::unique_ptr<QObject> gone(d.data());
}

int newPanelRec(int parent, const std::string& title, int top, int left, int height, int width) {
    if (!qApp) return UI_ERR_NO_APP;
    static bool cleanupInstalled = false;
    if (!cleanupInstalled) {
        // Windows must go before the application object does.
        qAddPostRoutine(discardAllPanels);
        cleanupInstalled = true;
    }
    installTraceOnce();
    PanelRec* pp = nullptr;
    if (parent != 0) {
        pp = panel(parent);
        if (!pp) return UI_ERR_PANEL;
    }
    auto rec = std::make_unique<PanelRec>();
    rec->id = g_nextPanel++;
    rec->parent = parent;
    if (pp) {
        rec->w = new PanelWindow(rec->id, pp->w->content());
        rec->w->hide();
    } else {
        rec->owned = std::make_unique<PanelWindow>(rec->id, nullptr);
        rec->w = rec->owned.get();
    }
    rec->w->setWindowTitle(qs(title));
    const int h = height > 0 ? height : 300;
    const int w = width > 0 ? width : 400;
    rec->w->resize(w, h);
    if (top >= 0 && left >= 0) rec->w->move(left, top);
    int id = rec->id;
    g_panels[id] = std::move(rec);
    if (top < 0 || left < 0) uiCentrePanel(id);
    return id;
}

void forgetPopup(int id) {
    g_popups.erase(std::remove(g_popups.begin(), g_popups.end(), id), g_popups.end());
}

}  // namespace ui_detail

using namespace ui_detail;

int uiNewPanel(int parent, const std::string& title, int top, int left, int height, int width) {
    return newPanelRec(parent, title, top, left, height, width);
}

namespace {
// The panel and every panel inside it.
void collectTree(int id, std::vector<int>& out) {
    out.push_back(id);
    for (auto& [cid, rec] : g_panels)
        if (rec->parent == id) collectTree(cid, out);
}
}  // namespace

int uiDiscardPanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    p->dying = true;
    std::vector<int> tree;
    collectTree(id, tree);
    // Children first (their windows live inside this one).
    std::vector<int> children;
    for (auto& [cid, rec] : g_panels)
        if (rec->parent == id) children.push_back(cid);
    for (int c : children) uiDiscardPanel(c);
    discardPanelMenus(id);
    forgetPopup(id);
    if (g_activePanel == id) g_activePanel = 0;
    auto node = g_panels.extract(id);
    std::unique_ptr<PanelRec> rec = std::move(node.mapped());
    for (auto& [cid, c] : rec->controls)
        if (c.timer) c.timer->stop();
    if (rec->owned) {
        rec->owned->hide();
        killLater(rec->owned.release(), tree);
    } else if (rec->w) {
        rec->w->hide();
        killLater(rec->w.data(), tree);
    }
    return UI_OK;
}

bool uiPanelExists(int id) { return panel(id) != nullptr; }

namespace {

// The window flags of a frame kind; a child panel keeps its own.
void rahmenAnwenden(PanelRec& p) {
    if (!p.w || !p.w->isWindow()) return;
    // A window that never had its frame changed keeps the flags it was made with.
    const bool geaendert = p.w->windowFlags() & (Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    if (p.frame == UI_FRAME_NORMAL && !geaendert) return;
    Qt::WindowFlags f = p.w->windowType() == Qt::Dialog ? Qt::Dialog : Qt::Window;
    if (p.frame == UI_FRAME_NO_CLOSE) f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else if (p.frame == UI_FRAME_NONE) f |= Qt::FramelessWindowHint;
    if (p.w->windowFlags() == f) return;
    const bool sichtbar = p.w->isVisible();
    p.w->setWindowFlags(f);  // hides the window
    if (sichtbar) p.w->show();
}

}  // namespace

int uiSetPanelFrame(int id, int frame) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (frame < UI_FRAME_NORMAL || frame > UI_FRAME_NONE) return UI_ERR_ARG;
    p->frame = frame;
    rahmenAnwenden(*p);
    return UI_OK;
}

int uiGetPanelFrame(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    return p->frame;
}

int uiDisplayPanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    rahmenAnwenden(*p);
    p->w->fitContent();
    p->w->show();
    if (!p->parent) {
        p->w->raise();
        g_activePanel = id;
    }
    return UI_OK;
}

int uiHidePanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    p->w->hide();
    return UI_OK;
}

namespace {
// The window a new pop-up belongs to: the pop-up below it, else the active
// window.
QWidget* popupOwner(int id) {
    for (auto it = g_popups.rbegin(); it != g_popups.rend(); ++it) {
        PanelRec* q = panel(*it);
        if (*it != id && q && q->w->isVisible()) return q->w->window();
    }
    if (PanelRec* a = panel(g_activePanel); a && g_activePanel != id && a->w->isVisible()) return a->w->window();
    QWidget* aktiv = QApplication::activeWindow();
    PanelRec* self = panel(id);
    if (aktiv && self && aktiv != self->w.data() && aktiv->isVisible()) return aktiv;
    return nullptr;
}
}  // namespace

int uiInstallPopup(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (p->parent) {
        // A pop-up is a window of its own, even when it was loaded as a child.
        QRect g = p->w->geometry();
        QPoint global = p->w->parentWidget() ? p->w->parentWidget()->mapToGlobal(g.topLeft()) : g.topLeft();
        // The old window must not keep a control of this one as its focus
        // child: it would point into a widget that is no longer its own.
        QWidget* fokus = p->w->window()->focusWidget();
        if (fokus && (fokus == p->w || p->w->isAncestorOf(fokus))) fokus->clearFocus();
        p->w->setParent(nullptr, Qt::Window);
        p->w->move(global);
    }
    rahmenAnwenden(*p);
    // A dialog of the window below it: the window manager keeps it in front
    // of that window and moves it along.
    if (p->w->windowType() != Qt::Dialog) {
        const bool sichtbar = p->w->isVisible();
        p->w->setWindowFlags((p->w->windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
        if (sichtbar) p->w->show();
    }
    forgetPopup(id);
    if (QWidget* unten = popupOwner(id)) {
        p->w->winId();
        if (p->w->windowHandle() && unten->windowHandle())
            p->w->windowHandle()->setTransientParent(unten->windowHandle());
    }
    p->w->setWindowModality(Qt::ApplicationModal);
    p->popup = true;
    g_popups.push_back(id);
    p->w->fitContent();
    p->w->show();
    p->w->raise();
    p->w->activateWindow();
    return UI_OK;
}

int uiRemovePopup(int id) {
    if (id == 0) {
        if (g_popups.empty()) return UI_ERR_PANEL;
        id = g_popups.back();
    }
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (!p->popup) return UI_ERR_PANEL;
    p->w->hide();
    p->w->setWindowModality(Qt::NonModal);
    p->popup = false;
    forgetPopup(id);
    return UI_OK;
}

int uiTopPopup() { return g_popups.empty() ? 0 : g_popups.back(); }

int uiSetPanelCallback(int id, UiCallback cb) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    p->cb = std::move(cb);
    return UI_OK;
}

int uiSetPanelKey(int id, int key, int modifiers) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    auto* sc = new QShortcut(QKeySequence(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))), p->w);
    sc->setContext(Qt::WindowShortcut);
    QObject::connect(sc, &QShortcut::activated, sc, [id, key, modifiers]() {
        dispatch(UiEvent{id, 0, UI_EVENT_KEY, key, modifiers});
    });
    return UI_OK;
}

int uiSetPanelTitle(int id, const std::string& title) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    p->w->setWindowTitle(qs(title));
    return UI_OK;
}

std::string uiGetPanelTitle(int id) {
    PanelRec* p = panel(id);
    return p ? ss(p->w->windowTitle()) : std::string();
}

int uiSetPanelGeometry(int id, int top, int left, int height, int width) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    // -1 keeps a value; top and left of a window are screen positions, of a
    // child panel positions in its parent.
    QPoint pos = p->w->pos();
    if (top != -1) pos.setY(top);
    if (left != -1) pos.setX(left);
    p->w->move(pos);
    const int h = height >= 0 ? height + p->w->chromeHeight() : p->w->height();
    const int w = width >= 0 ? width : p->w->width();
    p->w->resize(w, h);
    return UI_OK;
}

int uiGetPanelGeometry(int id, int* top, int* left, int* height, int* width) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (top) *top = p->w->y();
    if (left) *left = p->w->x();
    if (height) *height = p->w->height() - p->w->chromeHeight();
    if (width) *width = p->w->width();
    return UI_OK;
}

int uiCentrePanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    QRect area;
    if (p->w->parentWidget()) {
        area = QRect(QPoint(0, 0), p->w->parentWidget()->size());
    } else if (PanelRec* parent = panel(p->parent); parent && parent->w->isVisible()) {
        area = parent->w->frameGeometry();
    } else {
        int sh = 768, sw = 1024;
        uiGetScreenSize(&sh, &sw);
        area = QRect(0, 0, sw, sh);
    }
    p->w->move(area.x() + (area.width() - p->w->width()) / 2,
               area.y() + (area.height() - p->w->height()) / 2);
    return UI_OK;
}

bool uiPanelVisible(int id) {
    PanelRec* p = panel(id);
    return p && p->w->isVisible();
}

int uiSetPanelBackground(int id, int rgb) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    QPalette pal = p->w->content()->palette();
    pal.setColor(QPalette::Window, rgbColor(rgb));
    p->w->content()->setPalette(pal);
    return UI_OK;
}

int uiGetPanelBackground(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    return colorRgb(p->w->content()->palette().color(QPalette::Window));
}

int uiSetPanelWindowState(int id, int state) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (state < 0 || state > 2) return UI_ERR_ARG;
    Qt::WindowStates s = state == 1 ? Qt::WindowMinimized : state == 2 ? Qt::WindowMaximized : Qt::WindowNoState;
    p->w->setWindowState(s);
    return UI_OK;
}

int uiGetPanelWindowState(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (p->w->isMinimized()) return 1;
    if (p->w->isMaximized()) return 2;
    return 0;
}

int uiSetPanelScrollBars(int id, int bars) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (bars < 0 || bars > 3) return UI_ERR_ARG;
    p->w->scrollArea()->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    p->w->scrollArea()->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    return UI_OK;
}

int uiSetPanelScrollOffsets(int id, int vertical, int horizontal) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (vertical >= 0) p->w->scrollArea()->verticalScrollBar()->setValue(vertical);
    if (horizontal >= 0) p->w->scrollArea()->horizontalScrollBar()->setValue(horizontal);
    return UI_OK;
}

int uiGetPanelScrollOffsets(int id, int* vertical, int* horizontal) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (vertical) *vertical = p->w->scrollArea()->verticalScrollBar()->value();
    if (horizontal) *horizontal = p->w->scrollArea()->horizontalScrollBar()->value();
    return UI_OK;
}

namespace {
struct ScriptedPointer {
    bool on = false;
    int x = 0, y = 0;
    bool leftDown = false;
} g_pointer;
}  // namespace

void uiScriptPointer(bool on, int x, int y, bool leftDown) { g_pointer = {on, x, y, leftDown}; }

int uiGetRelativeMouseState(int panelId, int controlId, int* x, int* y, int* leftDown) {
    PanelRec* p = nullptr;
    ControlRec* c = nullptr;
    if (int r = lookup(panelId, controlId, &p, &c); r != UI_OK) return r;
    int px = g_pointer.x, py = g_pointer.y;
    bool down = g_pointer.leftDown;
    if (!g_pointer.on) {
        if (!c->w) return UI_ERR_CONTROL;
        const QPoint at = c->w->mapFromGlobal(QCursor::pos());
        px = at.x();
        py = at.y();
        down = (QGuiApplication::mouseButtons() & Qt::LeftButton) != 0;
    }
    if (x) *x = px;
    if (y) *y = py;
    if (leftDown) *leftDown = down ? 1 : 0;
    return UI_OK;
}

int uiSetActivePanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    g_activePanel = id;
    if (p->w->isWindow()) p->w->activateWindow();
    return UI_OK;
}

int uiGetActivePanel() {
    if (!g_popups.empty()) return g_popups.back();
    return panel(g_activePanel) ? g_activePanel : 0;
}

int uiGetParentPanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    return p->parent;
}

int uiSavePanelPicture(int id, const std::string& path) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    p->w->fitContent();
    QPixmap pix = p->w->grab();
    return pix.save(qs(path), "PNG") ? UI_OK : UI_ERR_FILE;
}

// ------------------------------------------------------------------- event loops

int uiWaitEvent(UiEvent* ev) {
    UiEvent dummy;
    if (!ev) ev = &dummy;
    for (;;) {
        if (uiGetCloseFlag()) {
            *ev = UiEvent{0, 0, UI_EVENT_PROGRAM_CLOSE, 0, 0};
            return 0;
        }
        if (!g_queue.empty()) {
            *ev = g_queue.front();
            g_queue.pop_front();
            return 1;
        }
        if (!qApp) {
            *ev = UiEvent{};
            return 0;
        }
        QEventLoop loop;
        g_loops.push_back(&loop);
        loop.exec();
        g_loops.pop_back();
        ++g_wakeups;
    }
}

int uiPollEvent(UiEvent* ev, int maxWaitMs) {
    UiEvent dummy;
    if (!ev) ev = &dummy;
    if (qApp && !uiGetCloseFlag() && g_queue.empty()) QCoreApplication::processEvents();
    if (qApp && !uiGetCloseFlag() && g_queue.empty() && maxWaitMs > 0) {
        QEventLoop loop;
        QTimer t;
        t.setSingleShot(true);
        QObject::connect(&t, &QTimer::timeout, &loop, &QEventLoop::quit);
        t.start(maxWaitMs);
        g_loops.push_back(&loop);
        loop.exec();
        g_loops.pop_back();
        ++g_wakeups;
    }
    if (uiGetCloseFlag()) {
        *ev = UiEvent{0, 0, UI_EVENT_PROGRAM_CLOSE, 0, 0};
        return 0;
    }
    if (!g_queue.empty()) {
        *ev = g_queue.front();
        g_queue.pop_front();
        return 1;
    }
    *ev = UiEvent{};
    return 0;
}

void uiProcessSystemEvents() {
    if (qApp) QCoreApplication::processEvents();
}

void uiFlushUserEvents() { g_queue.clear(); }

int uiPendingUserEvents() { return static_cast<int>(g_queue.size()); }

long uiWaitWakeups() { return g_wakeups; }

void uiPostUserEvent(const UiEvent& ev) {
    g_queue.push_back(ev);
    wakeWaits();
}

// The one program-wide close flag is the core's; setting it here also wakes
// every waiting loop at once.
void uiSetCloseFlag(bool on) {
    g_closeFlag = on;
    wakeAllWaits();
}

bool uiGetCloseFlag() { return g_closeFlag; }

void uiSuspendTimerCallbacks() { g_timersSuspended = true; }
void uiResumeTimerCallbacks() { g_timersSuspended = false; }
bool uiTimerCallbacksSuspended() { return g_timersSuspended; }

void uiDelay(int ms) {
    if (ms <= 0) return;
    if (!qApp) return;
    QEventLoop loop;
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, &loop, &QEventLoop::quit);
    t.start(ms);
    // Not pushed on the wait stack: user events must not end a plain delay.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// ------------------------------------------------------------------- Qt access
#include "ui/ui_qt.h"

QWidget* uiPanelWidget(int id) {
    PanelRec* p = panel(id);
    return p ? p->w.data() : nullptr;
}

QWidget* uiPanelContentWidget(int id) {
    PanelRec* p = panel(id);
    return p ? p->w->content() : nullptr;
}

QWidget* uiControlWidget(int id, int ctl) {
    ControlRec* c = control(id, ctl);
    return c ? c->w.data() : nullptr;
}
