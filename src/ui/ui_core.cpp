// Registry of panels and controls, the event queue and the waiting loops.
#include "ui/ui_internal.h"
#include "ui/live_layer.h"
#include "ui/ui_screen.h"


#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QMargins>
#include <QEventLoop>
#include <QMouseEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <thread>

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
        const double z = zoomOf(panel_);
        dispatch(UiEvent{panel_, 0, kind, zOut(z, pos.y()), zOut(z, pos.x())});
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

// A menu bar or toolbar comes on top of the panel: the window grows by it, so
// that the panel keeps its size below.
void PanelWindow::setMenuBarWidget(QMenuBar* bar) {
    const int panelH = panelHeight();
    if (menuBar_) layout_->removeWidget(menuBar_);
    menuBar_ = bar;
    if (bar) layout_->insertWidget(0, bar);
    panelHeight_ = panelH;
    if (isWindow()) growToPanel();
}

void PanelWindow::setToolBarWidget(QToolBar* bar) {
    const int panelH = panelHeight();
    if (toolBar_) layout_->removeWidget(toolBar_);
    toolBar_ = bar;
    if (bar) layout_->insertWidget(menuBar_ ? 1 : 0, bar);
    panelHeight_ = panelH;
    if (isWindow()) growToPanel();
}

namespace {
// A bar counts unless it was hidden on purpose (a new one is shown by the
// layout once the event loop runs).
bool zaehlt(const QWidget* bar) {
    return bar && !(bar->isHidden() && bar->testAttribute(Qt::WA_WState_ExplicitShowHide));
}
}  // namespace

int PanelWindow::chromeHeight() const {
    int h = 0;
    if (zaehlt(menuBar_)) h += menuBar_->sizeHint().height();
    if (zaehlt(toolBar_)) h += toolBar_->sizeHint().height();
    return h;
}

void PanelWindow::fitContent() {
    int w = 0, h = 0;
    for (QWidget* child : content_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // The live values' layer covers the content as it is: not a control.
        if (child->isHidden() || dynamic_cast<ui_detail::LiveLayer*>(child)) continue;
        w = std::max(w, child->geometry().right() + 1);
        h = std::max(h, child->geometry().bottom() + 1);
    }
    content_->setMinimumSize(w, h);
}

void PanelWindow::checkFrame() {
    if (!isWindow() || !isVisible()) return;
    if (frameGeometry() == geometry()) return;   // no frame known (yet)
    PanelRec* p = panel(id_);
    if (!p) return;
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetScreenWorkArea(&top, &left, &h, &w) != UI_OK) return;
    // The first time: wholly on the screen. Later (the user moves it): only
    // the title bar is kept within reach.
    if (!framed_) {
        framed_ = true;
        // A window fitted to the screen with a guessed frame is fitted again
        // with the real one. One already cut with scroll bars keeps its zoom:
        // its panel height is the cut one now, and a second fit would take
        // that for the whole panel and zoom the cut contents up.
        const bool geschnitten = scroll_->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                                 scroll_->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn;
        if (p->fitted && !geschnitten) uiFitPanelToScreen(id_, p->fitMinZoom);
        keepOnScreen(*p);
    } else if (frameGeometry().top() < top) {
        move(x(), top);
    }
}

namespace {
// The frame watch: a look every 50 ms; done once the frame has lain on the
// screen for a second, or when no window manager has framed the window
// within half a minute.
constexpr int kWatchMs = 50;
constexpr int kWatchSteadyLooks = 20;
constexpr int kWatchUnframedLooks = 600;

// Platforms without a window manager never frame a window.
bool framesWindows() {
    static const bool frames = QGuiApplication::platformName() != QLatin1String("offscreen") &&
                               QGuiApplication::platformName() != QLatin1String("minimal");
    return frames;
}
}  // namespace

void PanelWindow::watchFrame() {
    if (!isWindow() || !isVisible() || !framesWindows()) return;
    watchLooks_ = 0;
    steadyLooks_ = 0;
    if (!frameWatch_) {
        frameWatch_ = new QTimer(this);
        frameWatch_->setInterval(kWatchMs);
        QObject::connect(frameWatch_, &QTimer::timeout, this, [this] { frameWatchLook(); });
    }
    frameWatch_->start();
}

void PanelWindow::frameWatchLook() {
    ++watchLooks_;
    PanelRec* p = panel(id_);
    if (!p || !isWindow() || !isVisible()) {
        frameWatch_->stop();
        return;
    }
    if (frameGeometry() == geometry()) {   // not framed yet
        steadyLooks_ = 0;
        if (watchLooks_ > kWatchUnframedLooks) frameWatch_->stop();
        return;
    }
    checkFrame();
    if (keepOnScreen(*p)) {
        steadyLooks_ = 0;
    } else if (++steadyLooks_ >= kWatchSteadyLooks || watchLooks_ > kWatchUnframedLooks + kWatchSteadyLooks) {
        frameWatch_->stop();
    }
}

bool PanelWindow::event(QEvent* e) {
    if (isWindow()) {
        if (e->type() == QEvent::Hide) {
            framed_ = false;
            if (frameWatch_) frameWatch_->stop();
        } else if (e->type() == QEvent::Move || e->type() == QEvent::Show || e->type() == QEvent::Resize) {
            checkFrame();
        }
        if (e->type() == QEvent::Show) watchFrame();
    }
    // The bars above the panel grew or shrank (items, icons): so does the window.
    // A window fitted to the screen is fitted again with them.
    if (e->type() == QEvent::LayoutRequest && isWindow() && panelHeight_ >= 0 &&
        height() != panelHeight_ + chromeHeight()) {
        growToPanel();
        if (PanelRec* p = panel(id_); p && p->fitted) uiFitPanelToScreen(id_, p->fitMinZoom);
    }
    return QWidget::event(e);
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
    // Return that no control took presses the button with the focus (a
    // button of the dialog or of a page inside it), and where no button has
    // it, the dialog's default button.
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && p &&
        (p->defaultButton > 0 || (p->popup && isWindow()))) {
        auto* fokus = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (fokus && !fokus->isCheckable() && isAncestorOf(fokus) && fokus->isEnabled() && fokus->isVisible()) {
            e->accept();
            fokus->click();
            return;
        }
        const ControlRec* c = control(id_, p->defaultButton);
        if (c && c->visible && !c->dimmed) {
            e->accept();
            dispatch(UiEvent{id_, p->defaultButton, UI_EVENT_COMMIT, 0, 0});
            return;
        }
    }
    // Any other key no control took is the panel's own: its callback sees it.
    if (p && p->cb && dispatch(UiEvent{id_, 0, UI_EVENT_KEY, keyCode(e), static_cast<int>(e->modifiers())})) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void PanelWindow::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The user resized the window (not the window system telling a size we
    // asked for): the panel takes what the bars leave.
    if (e->spontaneous() && isWindow() && std::find(asked_.begin(), asked_.end(), height()) == asked_.end())
        panelHeight_ = height() - chromeHeight();
    if (panel(id_)) dispatch(UiEvent{id_, 0, UI_EVENT_RESIZE, 0, 0});
}

namespace {
// The panel looked up last: the calls that refresh a window's controls ask
// for the same panel one after the other.
int g_letztesPanelId = 0;
PanelRec* g_letztesPanel = nullptr;

void vergissLetztesPanel() {
    g_letztesPanelId = 0;
    g_letztesPanel = nullptr;
}
}  // namespace

PanelRec* panel(int id) {
    if (id != 0 && id == g_letztesPanelId) return g_letztesPanel->w ? g_letztesPanel : nullptr;
    auto it = g_panels.find(id);
    if (it == g_panels.end()) return nullptr;
    g_letztesPanelId = id;
    g_letztesPanel = it->second.get();
    return it->second->w ? it->second.get() : nullptr;
}

double zoomOf(int id) {
    PanelRec* p = panel(id);
    return p ? p->zoom : 1.0;
}

int zIn(double zoom, int v) { return zoom == 1.0 ? v : static_cast<int>(std::lround(v * zoom)); }
int zOut(double zoom, int v) { return zoom == 1.0 ? v : static_cast<int>(std::lround(v / zoom)); }

QRect zIn(double zoom, const QRect& r) {
    if (zoom == 1.0) return r;
    // Both edges scaled, so that neighbours that touch keep touching.
    const int x0 = zIn(zoom, r.left()), y0 = zIn(zoom, r.top());
    const int x1 = zIn(zoom, r.left() + r.width()), y1 = zIn(zoom, r.top() + r.height());
    return QRect(x0, y0, std::max(r.width() > 0 ? 1 : 0, x1 - x0), std::max(r.height() > 0 ? 1 : 0, y1 - y0));
}

void placeControl(ControlRec& c, double zoom) {
    if (c.w) c.w->setGeometry(zIn(zoom, c.design));
}

void applyZoomFont(ControlRec& c, double zoom) {
    if (!c.w) return;
    if (c.designPoints <= 0 && zoom == 1.0 && !c.w->testAttribute(Qt::WA_SetFont)) return;
    // Set on the control itself: a control with a style sheet of its own does
    // not take a later font of its panel.
    const double base = QApplication::font().pointSizeF();
    if (c.designPoints <= 0 && base <= 0) return;
    QFont f = c.w->font();
    f.setPointSizeF((c.designPoints > 0 ? c.designPoints : base) * zoom);
    c.w->setFont(f);
}

QFont zoomedFont(QFont f, double zoom) {
    if (f.pointSizeF() > 0) f.setPointSizeF(f.pointSizeF() * zoom);
    else f.setPixelSize(std::max(1, zIn(zoom, f.pixelSize())));
    return f;
}

void applyPanelFont(PanelRec& p) {
    if (!p.w) return;
    if (p.zoom == 1.0) {
        p.w->content()->setFont(QFont());   // the font of the window around it
        return;
    }
    p.w->content()->setFont(zoomedFont(QApplication::font(), p.zoom));
}

ControlRec* PanelRec::finde(int c) {
    if (c > 0 && static_cast<std::size_t>(c) < nachId.size()) return nachId[static_cast<std::size_t>(c)];
    auto it = controls.find(c);
    return it == controls.end() ? nullptr : &it->second;
}

ControlRec& PanelRec::nimm(int c, ControlRec&& rec) {
    ControlRec& stored = controls[c] = std::move(rec);
    if (c > 0 && c < kNachIdBis) {
        if (nachId.size() <= static_cast<std::size_t>(c)) nachId.resize(static_cast<std::size_t>(c) + 1, nullptr);
        nachId[static_cast<std::size_t>(c)] = &stored;
    }
    return stored;
}

void PanelRec::entferne(int c) {
    if (c > 0 && static_cast<std::size_t>(c) < nachId.size()) nachId[static_cast<std::size_t>(c)] = nullptr;
    controls.erase(c);
}

ControlRec* control(int p, int c) {
    PanelRec* pr = panel(p);
    return pr ? pr->finde(c) : nullptr;
}

int lookup(int p, int c, PanelRec** pp, ControlRec** cp) {
    PanelRec* pr = panel(p);
    if (!pr) return UI_ERR_PANEL;
    ControlRec* r = pr->finde(c);
    if (!r) return UI_ERR_CONTROL;
    if (pp) *pp = pr;
    *cp = r;
    return UI_OK;
}

void wakeWaits() {
    if (!g_loops.empty()) g_loops.back()->quit();
}

// The program-wide close flag; whoever sets it, every waiting loop wakes and
// looks at it again.
bool g_closeFlag = false;
bool g_unattended = false;  // a batch run: nobody answers a window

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

int keyCode(const QKeyEvent* e) {
    int key = e->key();
    if (key == Qt::Key_Return) key = UI_KEY_ENTER;
    if (e->text().size() == 1 && e->text()[0].unicode() >= 0x20) key = e->text()[0].unicode();
    return key;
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
    vergissLetztesPanel();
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
    if (pp) rec->zoom = pp->zoom;
    applyPanelFont(*rec);
    const double z = rec->zoom;
    const int h = height > 0 ? height : 300;
    const int w = width > 0 ? width : 400;
    rec->w->resizeTo(zIn(z, w), zIn(z, h));
    rec->w->setPanelHeight(zIn(z, h));
    if (top >= 0 && left >= 0) rec->w->move(zIn(z, left), zIn(z, top));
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
    if (id == g_letztesPanelId) vergissLetztesPanel();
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

namespace {
// A pop-up stays in front until it ends. One whose window went while it was
// open (a main window built anew under it, as a new data set may build it)
// becomes a dialog of the window shown now; then the open pop-ups come back
// in front of that window, and the top one takes the keys again.
void popupsVorn(PanelRec& neu) {
    if (neu.popup || !neu.w->isWindow()) return;
    bool verwaist = false;
    for (int id : g_popups) {
        PanelRec* q = panel(id);
        if (!q || !q->popupOfWindow || !q->w->isVisible()) continue;
        QWindow* fenster = q->w->windowHandle();
        if (!fenster) continue;
        const QWindow* unten = fenster->transientParent();
        if (unten && unten->isVisible()) continue;
        neu.w->winId();
        fenster->setTransientParent(neu.w->windowHandle());
        verwaist = true;
    }
    if (!verwaist) return;
    for (int id : g_popups)
        if (PanelRec* q = panel(id); q && q->w->isVisible()) q->w->raise();
    if (PanelRec* oben = panel(g_popups.back()); oben && oben->w->isVisible()) oben->w->activateWindow();
}
}  // namespace

int uiDisplayPanel(int id) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    rahmenAnwenden(*p);
    if (p->w->isWindow() && !p->w->isVisible()) {
        p->w->growToPanel();
        uiFitPanelToScreen(id, kUiMinZoom);
    }
    p->w->fitContent();
    p->w->show();
    if (!p->parent) {
        p->w->raise();
        g_activePanel = id;
        popupsVorn(*p);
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
    p->popupOfWindow = false;
    if (QWidget* unten = popupOwner(id)) {
        p->w->winId();
        if (p->w->windowHandle() && unten->windowHandle()) {
            p->w->windowHandle()->setTransientParent(unten->windowHandle());
            p->popupOfWindow = true;
        }
    }
    p->w->setWindowModality(Qt::ApplicationModal);
    p->popup = true;
    g_popups.push_back(id);
    if (!p->w->isVisible()) {
        p->w->growToPanel();
        uiFitPanelToScreen(id, kUiMinZoom);
    }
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

int uiSetPanelIconText(int id, const std::string& text) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    p->w->setWindowIconText(qs(text));
    return UI_OK;
}

std::string uiGetPanelIconText(int id) {
    PanelRec* p = panel(id);
    return p ? ss(p->w->windowIconText()) : std::string();
}

int uiSetPanelGeometry(int id, int top, int left, int height, int width) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    // -1 keeps a value; top and left of a window are screen positions, of a
    // child panel positions in its parent.
    // A child panel lies in its parent's pixels, which are scaled as its own.
    const double z = p->zoom;
    const double zPos = p->w->isWindow() ? 1.0 : z;
    QPoint pos = p->w->pos();
    if (top != -1) pos.setY(zIn(zPos, top));
    if (left != -1) pos.setX(zIn(zPos, left));
    p->w->move(pos);
    if (height >= 0) p->w->setPanelHeight(zIn(z, height));
    const int h = height >= 0 ? zIn(z, height) + p->w->chromeHeight() : p->w->height();
    const int w = width >= 0 ? zIn(z, width) : p->w->width();
    p->w->resizeTo(w, h);
    // Wherever the program puts a window, it lies on the screen, also once
    // the window manager has framed it.
    if (p->w->isWindow()) {
        keepOnScreen(*p);
        p->w->watchFrame();
    }
    return UI_OK;
}

int uiGetPanelGeometry(int id, int* top, int* left, int* height, int* width) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    const double z = p->zoom;
    const double zPos = p->w->isWindow() ? 1.0 : z;
    if (top) *top = zOut(zPos, p->w->y());
    if (left) *left = zOut(zPos, p->w->x());
    if (height) *height = zOut(z, p->w->isWindow() ? p->w->panelHeight() : p->w->height());
    if (width) *width = zOut(z, p->w->width());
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
        int st = 0, sl = 0, sh = 768, sw = 1024;
        uiGetScreenWorkArea(&st, &sl, &sh, &sw);
        area = QRect(sl, st, sw, sh);
    }
    p->w->move(area.x() + (area.width() - p->w->width()) / 2,
               area.y() + (area.height() - p->w->height()) / 2);
    if (p->w->isWindow()) keepOnScreen(*p);
    return UI_OK;
}

int uiGetPanelPlaceIn(int id, int outerId, int* top, int* left, int* height, int* width) {
    PanelRec* p = panel(id);
    PanelRec* o = panel(outerId);
    if (!p || !o) return UI_ERR_PANEL;
    QWidget* content = o->w->content();
    if (!content->isAncestorOf(p->w)) return UI_ERR_ARG;
    const QPoint at = p->w->mapTo(content, QPoint(0, 0));
    if (top) *top = zOut(o->zoom, at.y());
    if (left) *left = zOut(o->zoom, at.x());
    if (height) *height = zOut(o->zoom, p->w->height());
    if (width) *width = zOut(o->zoom, p->w->width());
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
    if (vertical >= 0) p->w->scrollArea()->verticalScrollBar()->setValue(zIn(p->zoom, vertical));
    if (horizontal >= 0) p->w->scrollArea()->horizontalScrollBar()->setValue(zIn(p->zoom, horizontal));
    return UI_OK;
}

int uiGetPanelScrollOffsets(int id, int* vertical, int* horizontal) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (vertical) *vertical = zOut(p->zoom, p->w->scrollArea()->verticalScrollBar()->value());
    if (horizontal) *horizontal = zOut(p->zoom, p->w->scrollArea()->horizontalScrollBar()->value());
    return UI_OK;
}

namespace {

// Per panel, top-down: the zoom, the font, the controls and the child panels
// (their places in the parent; a tab page is placed by its tab control).
void zoomTree(int id, double zoom) {
    PanelRec* p = panel(id);
    if (!p) return;
    const double alt = p->zoom;
    if (p->w->isWindow()) {
        const int chrome = p->w->chromeHeight();
        const int h = zOut(alt, p->w->panelHeight()), w = zOut(alt, p->w->width());
        p->zoom = zoom;
        p->w->setPanelHeight(zIn(zoom, h));
        p->w->resizeTo(zIn(zoom, w), zIn(zoom, h) + chrome);
    } else if (!p->tabOwnerPanel) {
        const QRect g = p->w->geometry();
        const QRect d(zOut(alt, g.x()), zOut(alt, g.y()), zOut(alt, g.width()), zOut(alt, g.height()));
        p->zoom = zoom;
        p->w->setGeometry(zIn(zoom, d));
    } else {
        p->zoom = zoom;
    }
    applyPanelFont(*p);
    for (auto& [cid, c] : p->controls) {
        if (!c.w) continue;
        const QPoint label = c.label ? QPoint(zOut(alt, c.label->x()), zOut(alt, c.label->y())) : QPoint();
        applyZoomFont(c, zoom);
        placeControl(c, zoom);
        if (c.autoSize) c.w->adjustSize();   // the text at its new size, from the same place
        if (c.kind == UI_TABLE)
            if (auto* t = qobject_cast<QTableWidget*>(c.w.data()))
                for (int k = 0; k < t->columnCount(); ++k)
                    t->setColumnWidth(k, std::max(1, zIn(zoom, zOut(alt, t->columnWidth(k)))));
        if (c.label && c.labelAbove >= 0) {
            placeLabelAbove(c);
        } else if (c.label) {
            c.label->adjustSize();
            c.label->move(zIn(zoom, label.x()), zIn(zoom, label.y()));
        }
    }
    std::vector<int> children;
    for (auto& [cid, rec] : g_panels)
        if (rec->parent == id) children.push_back(cid);
    for (int c : children) zoomTree(c, zoom);
}

}  // namespace

int uiSetPanelZoom(int id, double zoom) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (!(zoom >= 0.1 && zoom <= 4.0)) return UI_ERR_ARG;
    if (zoom == p->zoom) return UI_OK;
    zoomTree(id, zoom);
    p->w->fitContent();
    return UI_OK;
}

double uiGetPanelZoom(int id) { return zoomOf(id); }

namespace {
// What the window manager adds around a window that is not shown yet: a
// title bar and a thin border (the real frame once it is known).
constexpr int kFrameTitle = 30;
constexpr int kFrameBorder = 2;

QMargins frameOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), g = w->geometry();
    if (f != g) return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    if (!w->isVisible()) return QMargins(kFrameBorder, kFrameTitle, kFrameBorder, kFrameBorder);
    return QMargins();
}

}  // namespace

namespace ui_detail {

bool keepOnScreen(PanelRec& p) {
    int top = 0, left = 0, h = 0, w = 0;
    if (uiGetScreenWorkArea(&top, &left, &h, &w) != UI_OK) return false;
    // A window's position is that of its frame.
    const QMargins m = frameOf(p.w);
    const int aussenW = p.w->width() + m.left() + m.right();
    const int aussenH = p.w->height() + m.top() + m.bottom();
    QPoint pos = p.w->pos();
    // The title bar above all: right and bottom give way first.
    pos.setX(std::max(left, std::min(pos.x(), left + w - aussenW)));
    pos.setY(std::max(top, std::min(pos.y(), top + h - aussenH)));
    if (pos == p.w->pos()) return false;
    p.w->move(pos);
    return true;
}

}  // namespace ui_detail

int uiFitPanelToScreen(int id, double minZoom) {
    PanelRec* p = panel(id);
    if (!p) return UI_ERR_PANEL;
    if (!p->w->isWindow()) return 0;
    int top = 0, left = 0, sh = 0, sw = 0;
    if (uiGetScreenWorkArea(&top, &left, &sh, &sw) != UI_OK || sh <= 0 || sw <= 0) return 0;
    const QMargins m = frameOf(p->w);
    const int chrome = p->w->chromeHeight();
    const int availH = sh - m.top() - m.bottom() - chrome;
    const int availW = sw - m.left() - m.right();
    // The panel's own size and how far its contents reach.
    p->w->fitContent();
    const double alt = p->zoom;
    const int h = zOut(alt, p->w->panelHeight()), w = zOut(alt, p->w->width());
    if (h <= 0 || w <= 0 || availH <= 0 || availW <= 0) return 0;
    double zoom = std::min({1.0, static_cast<double>(availH) / h, static_cast<double>(availW) / w});
    zoom = std::max(zoom, std::min(1.0, minZoom));
    if (zoom != alt) uiSetPanelZoom(id, zoom);
    // What still does not fit is cut, with a scroll bar to reach it.
    int bars = 0;
    if (zIn(zoom, h) > availH) bars |= 2;
    if (zIn(zoom, w) > availW) bars |= 1;
    if (bars) {
        const QScrollArea* sa = p->w->scrollArea();
        const int sbH = sa->horizontalScrollBar()->sizeHint().height();
        const int sbW = sa->verticalScrollBar()->sizeHint().width();
        uiSetPanelScrollBars(id, bars | (p->w->scrollArea()->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 1 : 0) |
                                     (p->w->scrollArea()->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ? 2 : 0));
        const int newH = (bars & 2) ? availH : std::min(availH, zIn(zoom, h) + ((bars & 1) ? sbH : 0));
        const int newW = (bars & 1) ? availW : std::min(availW, zIn(zoom, w) + ((bars & 2) ? sbW : 0));
        p->w->setPanelHeight(newH);
        p->w->resizeTo(newW, newH + chrome);
    }
    p->fitted = true;
    p->fitMinZoom = minZoom;
    keepOnScreen(*p);
    return bars;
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
        px = zOut(p->zoom, at.x());
        py = zOut(p->zoom, at.y());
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
        if (g_unattended) {
            // Nobody would ever answer: the window ends as the close flag ends it.
            const int popup = uiTopPopup();
            uiReportUnattended(popup ? uiGetPanelTitle(popup) : std::string(), "closed: nobody answers in a batch run");
            *ev = UiEvent{0, 0, UI_EVENT_PROGRAM_CLOSE, 0, 0};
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

void uiSetUnattended(bool on) { g_unattended = on; }
bool uiGetUnattended() { return g_unattended; }

bool uiWindowsUnseen() { return g_unattended && QGuiApplication::platformName() == QLatin1String("offscreen"); }

void uiReportUnattended(const std::string& title, const std::string& text) {
    std::string zeile = "ORVA: ";
    std::size_t a = 0;
    while (a < title.size() && title[a] == ' ') ++a;  // titles start with a blank
    if (a < title.size()) zeile += title.substr(a) + ": ";
    // One line: a run of line breaks (a paragraph's blank line) is one blank.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') zeile += text[i];
        else if (i + 1 < text.size() && text[i + 1] != '\n') zeile += ' ';
    }
    std::fprintf(stderr, "%s\n", zeile.c_str());
    std::fflush(stderr);
}

void uiSuspendTimerCallbacks() { g_timersSuspended = true; }
void uiResumeTimerCallbacks() { g_timersSuspended = false; }
bool uiTimerCallbacksSuspended() { return g_timersSuspended; }

void uiCallLater(int ms, std::function<void()> fn) {
    if (!fn) return;
    if (!qApp) {
        fn();
        return;
    }
    QTimer::singleShot(std::max(0, ms), Qt::PreciseTimer, qApp, std::move(fn));
}

void uiDelay(int ms) {
    if (ms <= 0) return;
    if (!qApp) return;
    // Even a precise timer of the event loop ends about a millisecond late
    // (it counts in whole milliseconds and wakes the loop after its time):
    // the loop runs until shortly before the end, and the rest is slept to
    // the moment. A progress window's closing pause lies between two
    // exchanges of a transfer, so that its lateness would lengthen every read.
    constexpr int kNachlaufMs = 2;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (ms > kNachlaufMs) {
        QEventLoop loop;
        QTimer t;
        t.setSingleShot(true);
        // A coarse timer may end a delay of half a second 25 ms late.
        t.setTimerType(Qt::PreciseTimer);
        QObject::connect(&t, &QTimer::timeout, &loop, &QEventLoop::quit);
        t.start(ms - kNachlaufMs);
        // Not pushed on the wait stack: user events must not end a plain delay.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    std::this_thread::sleep_until(ende);
}

// ------------------------------------------------------------------- Qt access
#include "ui/ui_qt.h"

QWidget* uiPanelWidget(int id) {
    PanelRec* p = panel(id);
    return p ? p->w.data() : nullptr;
}

void uiSetPanelPainted(int id, bool painted) {
    QWidget* w = uiPanelWidget(id);
    if (!w) return;
    // Kept off the screen, a shown window gets no exposure to paint for; with
    // its updates off, its changes ask for no painting either.
    w->setAttribute(Qt::WA_DontShowOnScreen, !painted);
    w->setUpdatesEnabled(painted);
}

QWidget* uiPanelContentWidget(int id) {
    PanelRec* p = panel(id);
    return p ? p->w->content() : nullptr;
}

QWidget* uiControlWidget(int id, int ctl) {
    ControlRec* c = control(id, ctl);
    return c ? c->w.data() : nullptr;
}
