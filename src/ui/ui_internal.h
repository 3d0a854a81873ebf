#pragma once

#include <functional>
// Inside of the user-interface layer: the registry of panels and controls and
// the Qt widgets behind them. Only the files of src/ui include this.

#include "ui/ui.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

class QKeyEvent;
class QLabel;
class QTimer;
class QMenuBar;
class QToolBar;
class QScrollArea;
class QVBoxLayout;

namespace ui_detail {

QString qs(const std::string& s);
std::string ss(const QString& s);
QColor rgbColor(int rgb);
int colorRgb(const QColor& c);

// The window of one panel: menu bar, toolbar and a scroll area whose content
// widget carries the controls at absolute positions.
class PanelWindow : public QWidget {
public:
    PanelWindow(int id, QWidget* parent);
    int id() const { return id_; }
    QWidget* content() const { return content_; }
    QScrollArea* scrollArea() const { return scroll_; }
    void setMenuBarWidget(QMenuBar* bar);
    void setToolBarWidget(QToolBar* bar);
    int chromeHeight() const;   // height of menu bar + toolbar
    void fitContent();          // content grows to cover every control
    // The height of the panel below menu bar and toolbar: what the program
    // or the user last gave it, whatever the bars above it take.
    int panelHeight() const { return panelHeight_ >= 0 ? panelHeight_ : height() - chromeHeight(); }
    void setPanelHeight(int h) { panelHeight_ = h; }
    // Sets the window's height from the panel's and the bars as they are now.
    void growToPanel() { resizeTo(width(), panelHeight() + chromeHeight()); }
    // Every resize of the layer: the window system tells the sizes back later.
    void resizeTo(int w, int h) {
        asked_.push_back(h);
        if (asked_.size() > 8) asked_.erase(asked_.begin());
        resize(w, h);
    }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int id_;
    QVBoxLayout* layout_;
    QScrollArea* scroll_;
    QWidget* content_;
    QMenuBar* menuBar_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    int panelHeight_ = -1;
    std::vector<int> asked_;   // window heights the layer asked for lately
    bool framed_ = false;      // the window manager's frame was seen since the window was shown
    // Once the window manager has put its frame round the window, the frame
    // is brought onto the screen: a position worked out before, with the
    // frame only guessed, may have left the title bar above the screen.
    void checkFrame();
    // The window manager frames, places and moves a new window (and answers
    // the program's own moves of it) at its own time, not always with an
    // event that tells: from its showing, and after the program places it,
    // the window's frame is looked at again and again until it has lain on
    // the screen for a moment.
    QTimer* frameWatch_ = nullptr;
    int watchLooks_ = 0;    // looks since the watch began
    int steadyLooks_ = 0;   // looks in a row that found the frame on the screen
    void frameWatchLook();

public:
    void watchFrame();
};

struct ControlRec {
    int id = 0;
    UiKind kind = UI_NUMERIC;
    QPointer<QWidget> w;
    QPointer<QLabel> label;
    QPointer<QTimer> timer;
    UiCallback cb;
    std::string caption;
    int mode = UI_MODE_NORMAL;
    bool isDouble = false;
    int precision = 0;
    bool precisionSet = false;  // set by uiSetPrecision: kept when the field becomes double
    double min = -2147483648.0, max = 2147483647.0, inc = 1.0;
    double value = 0.0;            // exact numeric/slide value (display may round)
    double defaultValue = 0.0;
    std::string defaultText;
    int textColor = -1, backColor = -1, onColor = 0xFF0000, offColor = 0x800000;
    std::string onText, offText;
    int justify = UI_JUSTIFY_LEFT;
    bool autoSize = false;
    bool frame = false;
    bool dimmed = false;
    bool visible = true;
    int tipDelay = 0;
    int lastTab = 0;
    double timerInterval = 1.0;
    long long lastTick = 0;
    std::string lastCommittedText;
    int shortcut = 0;
    int labelAbove = -1;           // >= 0: the label stands centred above, this many pixels clear
    QRect design;                  // geometry in the panel's own pixels (zoom 1)
    double designPoints = 0.0;     // a font size set for this control, 0 none
};

// A label set centred above its control (uiSetLabelCentredAbove) takes its
// place again from the control's.
void placeLabelAbove(ControlRec& c);

struct PanelRec {
    int id = 0;
    int parent = 0;
    std::unique_ptr<PanelWindow> owned;   // top-level windows
    QPointer<PanelWindow> w;
    std::map<int, ControlRec> controls;
    int nextControl = 1;
    UiCallback cb;
    int menuBar = 0;
    int toolbar = 0;
    bool popup = false;
    bool popupOfWindow = false;           // a pop-up made a dialog of the window below it
    bool dying = false;                   // being discarded: raises no more events
    int frame = 0;                        // UiFrame of the panel's window
    int tabOwnerPanel = 0;                // a tab page: the panel and tab holding it
    int tabOwnerControl = 0;
    double zoom = 1.0;                    // content scaling (uiSetPanelZoom)
    bool fitted = false;                  // fitted to the screen once (uiFitPanelToScreen)
    double fitMinZoom = 1.0;              // with this least zoom
    int defaultButton = 0;                // the button Return presses (uiSetDefaultButton)

    // A control by its id (nullptr for none). The controls of a panel are
    // found through a table by id as well as through the map, which keeps
    // them in the order of their ids: a window that refreshes its live
    // values looks up a hundred of them twice a second.
    ControlRec* finde(int c);
    // Takes a control in under its id (in place of one it had) and gives it back.
    ControlRec& nimm(int c, ControlRec&& rec);
    void entferne(int c);

private:
    static constexpr int kNachIdBis = 1 << 16;  // ids the table holds; others are found in the map alone
    std::vector<ControlRec*> nachId;
};

PanelRec* panel(int id);
ControlRec* control(int panel, int control);

// Content scaling: design pixels of a panel to the widget's pixels and back.
double zoomOf(int panel);
int zIn(double zoom, int v);     // design -> widget
int zOut(double zoom, int v);    // widget -> design
QRect zIn(double zoom, const QRect& r);
// Puts a control's widget where its design geometry and the zoom say; its
// font follows the zoom.
void placeControl(ControlRec& c, double zoom);
void applyZoomFont(ControlRec& c, double zoom);
// The font as a window scaled by the zoom shows it.
QFont zoomedFont(QFont f, double zoom);
// The font of a panel's content at a zoom.
void applyPanelFont(PanelRec& p);
// Moves a window so that it lies on the screen's work area, its title bar
// first; true when it had to move.
bool keepOnScreen(PanelRec& p);
// Both lookups with the error code of the missing one.
int lookup(int panel, int control, PanelRec** p, ControlRec** c);

// Hands an event to its callback and queues it as user event when it is one
// and the callback did not swallow it. Returns the callback's answer.
int dispatch(const UiEvent& ev);
// The key of a key press as UI_EVENT_KEY tells it: the character typed, or
// Qt's key code (Return as UI_KEY_ENTER).
int keyCode(const QKeyEvent* e);
int dispatchToCallback(const UiCallback& cb, const UiEvent& ev, bool queueable);

// Deletes a widget or object once the event loop is reached again and no
// callback of the panels named is running any more.
void killLater(QObject* o, std::vector<int> panels = {});

// Marks a panel as having one of its callbacks on the stack, for as long as
// the pin lives.
class PanelPin {
public:
    explicit PanelPin(int panel);
    ~PanelPin();
    PanelPin(const PanelPin&) = delete;
    PanelPin& operator=(const PanelPin&) = delete;

private:
    int panel_;
};
bool panelPinned(int panel);

// Wakes the innermost waiting loop.
void wakeWaits();
// Runs the event loop until done() holds or the close flag is set. User
// events are left in the queue for the windows' own loops.
void waitUntil(const std::function<bool()>& done);

// Connects the widget's signals and event filter for a newly built control.
void wireControl(int panel, ControlRec& c);
void applyStyle(ControlRec& c);
void installFilter(QWidget* w, int panel, int control);

// Kind-specific builders implemented in the other files.
QWidget* newTable(QWidget* parent);
QWidget* newGraph(QWidget* parent);
QWidget* newStripChart(QWidget* parent);
QWidget* newCanvas(QWidget* parent);
void wireTable(int panel, ControlRec& c);
void wireGraph(int panel, ControlRec& c);
void wireStripChart(int panel, ControlRec& c);

// Writes the window trace when ORVA_UI_TRACE names a file (ui_trace.cpp).
void installTraceOnce();

// Menu bars and toolbars that belong to a panel that is discarded.
void discardPanelMenus(int panel);

}  // namespace ui_detail
