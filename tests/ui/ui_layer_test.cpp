// The user-interface layer: ids, events, waiting loops, timers, rendering.
#include "core/device_state.h"
#include "ui/ui.h"
#include "common/window_helpers.h"
#include "ui/ui_qt.h"
#include "ui/ui_screen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QImage>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPaintEvent>
#include <QProgressBar>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolBar>
#include <qcustomplot.h>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>

#include "common/test_env.h"

namespace {

// A panel with a callback that records everything it receives.
struct Recorder {
    // Holds copies in order of arrival, so an event can still be examined after the callback that
    // delivered it has returned.
    std::vector<UiEvent> events;
    // The returned function keeps a pointer to this recorder. The recorder must therefore stay at
    // its address for as long as a control or panel can still call back; a copy made later would
    // not receive the events.
    UiCallback cb() {
        return [this](const UiEvent& e) {
            events.push_back(e);
            // Zero lets the event go on to the queue of user events. A callback that answers 1
            // keeps it out, so a recorder that returned 1 would leave uiPollEvent and uiWaitEvent
            // with nothing to report.
            return 0;
        };
    }
    // Adds the comparison itself, which counts as 0 or 1. With no matching event the result is 0.
    int count(int kind) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
    // Searches from the newest event backwards and gives nullptr when the kind was not recorded,
    // which is why tests assert on the result before reading it. The pointer goes into the vector,
    // so it may dangle once a further event is recorded.
    const UiEvent* last(int kind) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->kind == kind) return &*it;
        return nullptr;
    }
};

// The close flag, the suspension of timers and the event queue belong to the process and not to a
// panel. The fixture brings them to a known state around each test and supplies one panel, 300
// high and 400 wide, that is not yet displayed.
class UiLayer : public ::testing::Test {
protected:
    // Clears what an earlier test may have left behind: a close flag still set would end every
    // wait at once, suspended timers would not tick, and an old event would be taken for a new
    // one. If the assertion on the panel fails, the test body is skipped.
    void SetUp() override {
        uiSetCloseFlag(false);
        uiResumeTimerCallbacks();
        uiFlushUserEvents();
        panel = uiNewPanel(0, "Test", 10, 10, 300, 400);
        ASSERT_GT(panel, 0);
    }
    // The panel goes before the queue is flushed, because events outlive the panel they came from
    // and would otherwise reach the next test.
    void TearDown() override {
        uiDiscardPanel(panel);
        uiSetCloseFlag(false);
        uiFlushUserEvents();
    }
    // 0 names no existing panel: calls that need one answer UI_ERR_PANEL for it. As the parent in
    // uiNewPanel it stands for having none.
    int panel = 0;
};

// Runs f from the event loop after ms milliseconds. Nothing happens until something processes
// events, so a test schedules its click or flag first and then enters the wait that is to be
// ended. Whatever f captures by reference must live until it has run.
void later(int ms, std::function<void()> f) { QTimer::singleShot(ms, qApp, std::move(f)); }

// Each row makes one call with an id or kind that does not fit and compares the error code. The
// panel is judged before the control: with panel 0 and a valid button the answer is UI_ERR_PANEL,
// and only with a valid panel can UI_ERR_CONTROL or UI_ERR_KIND appear.
TEST_F(UiLayer, UnknownIdsAreRefusedWithoutEffect) {
    const int button = uiNewControl(panel, UI_COMMAND_BUTTON, "OK", 10, 10);
    ASSERT_GT(button, 0);
    std::string text;
    int i = 0;
    double d = 0;
    // The call is stored as a function so that it runs inside the loop, one row at a time, and a
    // failure can be reported under the row's own name.
    struct Case {
        const char* what;
        std::function<int()> call;
        int expected;
    };
    // The rows capture the local variables by reference, so the table must not outlive them. The
    // ids 999, 4711 and 77 are taken as not handed out, while the rows for UI_ERR_KIND use the
    // real button to get past the id checks.
    const Case cases[] = {
        {"set int, panel", [] { return uiSetInt(999, 1, 1); }, UI_ERR_PANEL},
        {"set int, control", [&] { return uiSetInt(panel, 999, 1); }, UI_ERR_CONTROL},
        {"get double, control", [&] { return uiGetDouble(panel, 999, &d); }, UI_ERR_CONTROL},
        {"get text, panel", [&] { return uiGetText(0, button, &text); }, UI_ERR_PANEL},
        {"visible", [&] { return uiSetVisible(panel, 0, false); }, UI_ERR_CONTROL},
        {"discard panel", [] { return uiDiscardPanel(4711); }, UI_ERR_PANEL},
        {"popup", [] { return uiInstallPopup(4711); }, UI_ERR_PANEL},
        {"remove popup none", [] { return uiRemovePopup(0); }, UI_ERR_PANEL},
        {"new control on missing panel", [] { return uiNewControl(4711, UI_NUMERIC, "", 0, 0); }, UI_ERR_PANEL},
        {"kind mismatch", [&] { return uiTableInsertRows(panel, button, 1, 1); }, UI_ERR_KIND},
        {"ring items on a button", [&] { return uiAddItem(panel, button, "x", 1); }, UI_ERR_KIND},
        {"menu item of missing bar", [] { return uiNewMenuItem(4711, 1, "x", nullptr); }, UI_ERR_MENU},
        {"toolbar missing", [] { return uiToolbarCount(4711); }, UI_ERR_TOOLBAR},
        {"get int of button", [&] { return uiGetInt(panel, button, &i); }, UI_ERR_KIND},
        {"graph on missing control", [&] { return uiGraphSetCursor(panel, 77, 0, 0); }, UI_ERR_CONTROL},
        {"tab page of missing panel", [] { return uiTabGetPage(4711, 1, 0); }, UI_ERR_PANEL},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.what;
    // The existing control is untouched.
    EXPECT_TRUE(uiControlExists(panel, button));
    // The row that tried to add a ring item to this button must not have changed its caption.
    EXPECT_EQ(uiGetCaption(panel, button), "OK");
}

TEST_F(UiLayer, ControlsFromADefinitionKeepTheirConstants) {
    // The ids have gaps and one lies far out at 70000, so a lookup that mistook them for positions
    // would fail. The last number of a row is the control's starting value, and fields left out at
    // the end of a row take their defaults.
    static const UiControlDef controls[] = {
        {5, UI_NUMERIC, 20, 20, 0, 80, "Value", UI_MODE_NORMAL, 7},
        {9, UI_TEXT_MSG, 60, 20, 0, 0, "Hello"},
        {12, UI_LED, 90, 20, 0, 0, "Lamp", UI_MODE_INDICATOR, 1},
        {70000, UI_NUMERIC, 150, 20, 0, 80, "Far", UI_MODE_NORMAL, 3},
    };
    const UiPanelDef def{"Loaded", -1, -1, 200, 300, controls};
    const int p = uiLoadPanel(0, def);
    ASSERT_GT(p, 0);
    int v = 0;
    EXPECT_EQ(uiGetInt(p, 5, &v), UI_OK);
    EXPECT_EQ(v, 7);
    std::string t;
    EXPECT_EQ(uiGetText(p, 9, &t), UI_OK);
    EXPECT_EQ(t, "Hello");
    EXPECT_EQ(uiGetInt(p, 12, &v), UI_OK);
    EXPECT_EQ(v, 1);
    // After 99 is set, the reset has to bring back the 7 of the definition, which shows that the
    // default is kept apart from the current value.
    uiSetInt(p, 5, 99);
    uiResetToDefault(p, 0);
    uiGetInt(p, 5, &v);
    EXPECT_EQ(v, 7);
    // A constant however high is the control's own, and a discarded
    // control's constant names nothing any more.
    EXPECT_EQ(uiGetInt(p, 70000, &v), UI_OK);
    EXPECT_EQ(v, 3);
    EXPECT_EQ(uiGetInt(p, 69999, &v), UI_ERR_CONTROL);
    // Discarding control 12 must leave the other constants where they were: 12 is refused from now
    // on, while 5 still answers.
    EXPECT_EQ(uiDiscardControl(p, 12), UI_OK);
    EXPECT_EQ(uiSetInt(p, 12, 1), UI_ERR_CONTROL);
    EXPECT_FALSE(uiControlExists(p, 12));
    EXPECT_EQ(uiGetInt(p, 5, &v), UI_OK);
    // Controls added at run time get ids above the definition's.
    const int neu = uiNewControl(p, UI_STRING, "", 120, 20);
    // The new id has to exceed the highest constant in the definition, not the number of controls.
    // With four controls the next id is above 70000, so it cannot collide with a constant.
    EXPECT_GT(neu, 70000);
    EXPECT_EQ(uiSetText(p, neu, "x"), UI_OK);
    EXPECT_EQ(uiGetPanelTitle(p), "Loaded");
    EXPECT_EQ(uiDiscardPanel(p), UI_OK);
    EXPECT_FALSE(uiPanelExists(p));
    // Once the panel is gone the error names the panel, even though 5 was a valid control of it.
    EXPECT_EQ(uiSetInt(p, 5, 1), UI_ERR_PANEL);
}

// Drives one control of each sort through its real widget and checks the kind, panel, control and
// data of what arrives. The panel, the menu and the timer have recorders of their own, so an event
// delivered to the wrong callback shows up as missing in one and extra in another.
TEST_F(UiLayer, EachEventKindReachesItsCallbackWithPanelAndControl) {
    Recorder rec, panelRec, menuRec, timerRec;
    const int button = uiNewControl(panel, UI_COMMAND_BUTTON, "Press", 10, 10, 24, 80);
    const int num = uiNewControl(panel, UI_NUMERIC, "Num", 60, 10, 24, 100);
    const int tab = uiNewControl(panel, UI_TAB, "", 100, 10, 120, 200);
    const int strip = uiNewControl(panel, UI_STRIP_CHART, "", 100, 220, 100, 150);
    const int timer = uiNewControl(panel, UI_TIMER, "", 0, 0);
    // The callbacks are in place before pages are inserted and the panel is shown, so this
    // preparation may record events too. The checks on the tab therefore read the last event and
    // not a total.
    for (int c : {button, num, tab, strip}) uiSetCallback(panel, c, rec.cb());
    uiSetCallback(panel, timer, timerRec.cb());
    uiSetPanelCallback(panel, panelRec.cb());
    uiTabInsertPage(panel, tab, -1, "One");
    uiTabInsertPage(panel, tab, -1, "Two");
    uiDisplayPanel(panel);

    QWidget* bw = uiControlWidget(panel, button);
    // One click produces two events for the same control: the mouse event and the commit that
    // follows from pressing the button.
    QTest::mouseClick(bw, Qt::LeftButton);
    ASSERT_NE(rec.last(UI_EVENT_COMMIT), nullptr);
    EXPECT_EQ(rec.last(UI_EVENT_COMMIT)->panel, panel);
    EXPECT_EQ(rec.last(UI_EVENT_COMMIT)->control, button);
    EXPECT_EQ(rec.last(UI_EVENT_LEFT_CLICK)->control, button);

    QTest::mouseClick(bw, Qt::RightButton);
    EXPECT_EQ(rec.count(UI_EVENT_RIGHT_CLICK), 1);
    // A double click is sent as a series of presses and releases, so only a lower bound is checked
    // for its event.
    QTest::mouseDClick(bw, Qt::LeftButton);
    EXPECT_GE(rec.count(UI_EVENT_LEFT_DOUBLE_CLICK), 1);
    QTest::mouseMove(bw, QPoint(5, 5));
    // QTest::mouseMove relies on the platform to turn a cursor movement into an event. This event
    // is built by hand and sent directly, so it reaches the widget before sendEvent returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), bw->mapToGlobal(QPointF(6, 6)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(bw, &move);
    ASSERT_NE(rec.last(UI_EVENT_MOUSE_MOVE), nullptr);
    EXPECT_EQ(rec.last(UI_EVENT_MOUSE_MOVE)->control, button);

    // Typing into the numeric and pressing Enter changes and commits it.
    auto* sb = static_cast<QAbstractSpinBox*>(uiControlWidget(panel, num));
    sb->setFocus();
    // The keys go to the line edit inside the spin box, because that child holds the keyboard
    // focus. The events must nevertheless carry the id of the numeric and not get lost at the
    // inner widget.
    QLineEdit* edit = sb->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // With everything selected the typed digits replace the old text; otherwise 42 would be
    // inserted beside the digits already there.
    edit->selectAll();
    QTest::keyClicks(edit, "42");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_NE(rec.last(UI_EVENT_VALUE_CHANGED), nullptr);
    EXPECT_EQ(rec.last(UI_EVENT_VALUE_CHANGED)->control, num);
    EXPECT_EQ(rec.last(UI_EVENT_COMMIT)->control, num);
    EXPECT_EQ(rec.last(UI_EVENT_KEY)->control, num);
    int v = 0;
    uiGetInt(panel, num, &v);
    EXPECT_EQ(v, 42);

    // Moves from page 0 to page 1. The event reports the page that was left in data1 and the page
    // now shown in data2.
    static_cast<QTabWidget*>(uiControlWidget(panel, tab))->setCurrentIndex(1);
    ASSERT_NE(rec.last(UI_EVENT_TAB_CHANGED), nullptr);
    EXPECT_EQ(rec.last(UI_EVENT_TAB_CHANGED)->control, tab);
    EXPECT_EQ(rec.last(UI_EVENT_TAB_CHANGED)->data1, 0);
    EXPECT_EQ(rec.last(UI_EVENT_TAB_CHANGED)->data2, 1);

    uiStripSetPointsPerScreen(panel, strip, 10);
    // With 50 points and 10 per screen the scroll bar runs from 0 to 40. Placed at 10 it is 30
    // short of its end, and this distance from the newest point is what both the event and
    // uiStripGetScrollOffset report.
    std::vector<double> pts(50, 0.5);
    uiStripPlot(panel, strip, pts);
    uiControlWidget(panel, strip)->findChild<QScrollBar*>()->setValue(10);
    ASSERT_NE(rec.last(UI_EVENT_SCROLL), nullptr);
    EXPECT_EQ(rec.last(UI_EVENT_SCROLL)->data1, 30);
    EXPECT_EQ(uiStripGetScrollOffset(panel, strip), 30);

    // Clicks on the panel itself, close box and resize go to the panel's
    // callback with control 0; a click on a control is the control's.
    QWidget* content = uiPanelContentWidget(panel);
    // The point has x 390 and y 5, which lies on free ground: the strip chart, the control
    // furthest to the right, ends at 220 + 150 = 370. The x position comes back in data2.
    QTest::mouseClick(content, Qt::LeftButton, Qt::NoModifier, QPoint(390, 5));
    ASSERT_NE(panelRec.last(UI_EVENT_LEFT_CLICK), nullptr);
    EXPECT_EQ(panelRec.last(UI_EVENT_LEFT_CLICK)->control, 0);
    EXPECT_EQ(panelRec.last(UI_EVENT_LEFT_CLICK)->data2, 390);
    EXPECT_EQ(panelRec.count(UI_EVENT_LEFT_CLICK), 1) << "the clicks on the button above were not the panel's";
    uiPanelWidget(panel)->close();
    ASSERT_NE(panelRec.last(UI_EVENT_CLOSE), nullptr);
    EXPECT_EQ(panelRec.last(UI_EVENT_CLOSE)->panel, panel);
    EXPECT_EQ(panelRec.last(UI_EVENT_CLOSE)->control, 0);
    EXPECT_TRUE(uiPanelExists(panel)) << "closing only reports; the program discards";
    // Both measures differ from the 300 by 400 the panel was made with, so there is a real change
    // of size to report.
    uiSetPanelGeometry(panel, -1, -1, 350, 450);
    EXPECT_NE(panelRec.last(UI_EVENT_RESIZE), nullptr);

    const int bar = uiNewMenuBar(panel);
    const int menu = uiNewMenu(bar, "__File");
    // The event carries the item as its control and the menu bar in data1, so one callback can
    // serve items of several bars.
    const int item = uiNewMenuItem(bar, menu, "__Open...", menuRec.cb());
    EXPECT_EQ(uiTriggerMenuItem(bar, item), UI_OK);
    ASSERT_EQ(menuRec.events.size(), 1u);
    EXPECT_EQ(menuRec.events[0].kind, UI_EVENT_MENU_ITEM);
    EXPECT_EQ(menuRec.events[0].panel, panel);
    EXPECT_EQ(menuRec.events[0].control, item);
    EXPECT_EQ(menuRec.events[0].data1, bar);
    // The caption is given back with its "__" marker as it was passed in, not in the form Qt needs
    // for its accelerator.
    EXPECT_EQ(uiGetMenuItemCaption(bar, item), "__Open...");

    uiSetTimerInterval(panel, timer, 0.005);
    uiSetTimerEnabled(panel, timer, true);
    // Ticks arrive only while events are processed, which uiDelay does. The loop stops at the
    // first tick and gives up after 100 rounds, so a slow machine gets time and a dead timer does
    // not hang the test.
    for (int i = 0; i < 100 && timerRec.events.empty(); ++i) uiDelay(5);
    ASSERT_FALSE(timerRec.events.empty());
    EXPECT_EQ(timerRec.events[0].kind, UI_EVENT_TIMER_TICK);
    EXPECT_EQ(timerRec.events[0].control, timer);

    // Commits, menu choices and the close box were queued as user events.
    UiEvent ev;
    // The recorders returned 0, so the events are still queued. Commits have a lower bound of two,
    // one from the button and one from the numeric, because the double click may add more; the
    // menu and the close box were each used once.
    int commits = 0, menus = 0, closes = 0;
    while (uiPollEvent(&ev)) {
        commits += ev.kind == UI_EVENT_COMMIT;
        menus += ev.kind == UI_EVENT_MENU_ITEM;
        closes += ev.kind == UI_EVENT_CLOSE;
    }
    EXPECT_GE(commits, 2);
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(closes, 1);
}

// A text message given a box of several lines breaks a long sentence at
// words and shows all of it; one given a single line, or sized to its text,
// stays on one line.
TEST_F(UiLayer, ATextBoxOfSeveralLinesShowsItsWholeSentence) {
    const std::string satz =
        "Do you want to read the parameters from the Kelvarin-Electronic (UPLOAD PARAMETERS) or send the "
        "parameters to the Kelvarin-Electronic (DOWNLOAD PARAMETERS)?";
    // The two boxes have the same width of 360 and differ in height, 80 against 18. Height alone
    // therefore decides whether the text is wrapped.
    const int absatz = uiNewControl(panel, UI_TEXT_MSG, "", 20, 20, 80, 360);
    const int zeile = uiNewControl(panel, UI_TEXT_MSG, "", 110, 20, 18, 360);
    ASSERT_EQ(uiSetText(panel, absatz, satz), UI_OK);
    ASSERT_EQ(uiSetText(panel, zeile, "Kanal 1"), UI_OK);
    auto* l = qobject_cast<QLabel*>(uiControlWidget(panel, absatz));
    ASSERT_NE(l, nullptr);
    const QRect innen = l->contentsRect();
    // The letters as the label lays them out.
    const int art = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
    // The measurement uses the label's own font, alignment and wrapping. The resulting rectangle
    // grows beyond the given one when the text does not fit, so testing that it lies inside shows
    // that no word is cut off.
    const QRect noetig = QFontMetrics(l->font()).boundingRect(innen, art, l->text());
    EXPECT_TRUE(innen.contains(noetig)) << noetig.width() << "x" << noetig.height();
    EXPECT_FALSE(qobject_cast<QLabel*>(uiControlWidget(panel, zeile))->wordWrap());
}

TEST_F(UiLayer, EveryKindIsCreatedAndKeepsItsValue) {
    // Kinds holding an int: what is set is read back (ranges 0..10 where a
    // kind has one); kinds holding a text likewise; the rest exist and
    // refuse values they cannot hold (a tab's int is its active page).
    struct Case {
        UiKind kind;
        int intValue;      // -1: the kind holds no int; -2: not looked at
        const char* text;  // nullptr: the kind holds no text
    };
    const Case cases[] = {
        {UI_NUMERIC, 7, nullptr},        {UI_STRING, -1, "abc"},          {UI_TEXT_MSG, -1, "msg"},
        {UI_TEXT_BOX, -1, "one\ntwo"},  {UI_COMMAND_BUTTON, -1, nullptr}, {UI_PICTURE_BUTTON, -1, nullptr},
        {UI_TOGGLE, 1, nullptr},         {UI_CHECK_BOX, 1, nullptr},      {UI_RADIO_BUTTON, 1, nullptr},
        {UI_RING, 20, nullptr},          {UI_RING_SLIDE, 20, nullptr},    {UI_SLIDE, 6, nullptr},
        {UI_PROGRESS_BAR, 9, nullptr},   {UI_LED, 1, nullptr},            {UI_PICTURE, -1, nullptr},
        {UI_DECORATION, -1, nullptr},    {UI_TAB, -2, nullptr},           {UI_TABLE, -1, nullptr},
        {UI_CHECK_LIST, -1, nullptr},    {UI_GRAPH, -1, nullptr},         {UI_STRIP_CHART, -1, nullptr},
        {UI_CANVAS, -1, nullptr},        {UI_TIMER, -1, nullptr},
    };
    // Moving down by 5 while each control asks for a height of 20 makes them overlap. That does no
    // harm here, as nothing is displayed or clicked.
    int top = 5;
    for (const Case& c : cases) {
        const int ctl = uiNewControl(panel, c.kind, "Label", top, 10, 20, 60);
        top += 5;
        ASSERT_GT(ctl, 0) << "kind " << c.kind;
        EXPECT_EQ(uiGetControlKind(panel, ctl), c.kind);
        // A ring takes only the values of its items, so the items must exist before 20 is set.
        // That 20 is the value of the second item and not its index, which is 1.
        if (c.kind == UI_RING || c.kind == UI_RING_SLIDE) {
            uiAddItem(panel, ctl, "ten", 10);
            uiAddItem(panel, ctl, "twenty", 20);
        }
        // The range has to come before the value, so that 7, 6 and 9 are judged against 0 to 10
        // and not against whatever the control started with.
        if (c.kind == UI_NUMERIC || c.kind == UI_SLIDE || c.kind == UI_PROGRESS_BAR) uiSetRange(panel, ctl, 0, 10);
        // A value that occurs in no row, so a call that reports success without writing v is
        // noticed.
        int v = -99;
        if (c.intValue >= 0) {
            EXPECT_EQ(uiSetInt(panel, ctl, c.intValue), UI_OK) << "kind " << c.kind;
            EXPECT_EQ(uiGetInt(panel, ctl, &v), UI_OK) << "kind " << c.kind;
            EXPECT_EQ(v, c.intValue) << "kind " << c.kind;
        } else if (c.intValue == -1) {
            // Only the sign is checked, as error codes are negative. The row with -2 matches
            // neither branch and is left out on purpose.
            EXPECT_LT(uiGetInt(panel, ctl, &v), 0) << "kind " << c.kind;
        }
        if (c.text) {
            std::string t;
            EXPECT_EQ(uiSetText(panel, ctl, c.text), UI_OK) << "kind " << c.kind;
            EXPECT_EQ(uiGetText(panel, ctl, &t), UI_OK) << "kind " << c.kind;
            EXPECT_EQ(t, c.text) << "kind " << c.kind;
        }
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false passes the event on to the widget. Returning true would swallow it, and the
    // painting that is being counted would not take place.
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// A progress bar of range 0..max on the panel, shown and painted once.
QProgressBar* gezeigterBalken(int panel, int& bar, int max) {
    // The id goes out through the reference, the widget through the return value. The result is
    // null if the control is no QProgressBar or its window is not exposed in time, so callers must
    // assert on it.
    bar = uiNewControl(panel, UI_PROGRESS_BAR, "Bar", 10, 10, 20, 200);
    // A bar keeps the range it was created with when max is 100; any other maximum is set
    // explicitly.
    if (max != 100) uiSetRange(panel, bar, 0, max);
    uiDisplayPanel(panel);
    auto* w = qobject_cast<QProgressBar*>(uiControlWidget(panel, bar));
    // The first painting has to be over before a caller installs its PaintCounter, otherwise it
    // would be counted as a consequence of the first value set.
    if (!w || !QTest::qWaitForWindowExposed(w->window(), orva_test::kHangMs)) return nullptr;
    uiProcessSystemEvents();
    return w;
}

// Two values are compared throughout. uiGetInt gives what was set last, at once, while the value
// of the QProgressBar is what it shows and may lag behind until the next painting.
TEST_F(UiLayer, AProgressBarTakesEveryValueAtOnceAndPaintsAtAPace) {
    int bar = 0;
    QProgressBar* w = gezeigterBalken(panel, bar, 100);
    ASSERT_NE(w, nullptr);
    PaintCounter counter;
    w->installEventFilter(&counter);
    // A transfer moves its bar after every value and looks for Cancel in
    // between: a hundred moves in a row must not cost a hundred paintings.
    for (int v = 1; v <= 100; ++v) {
        ASSERT_EQ(uiSetInt(panel, bar, v), UI_OK);
        UiEvent ev;
        // Polling handles pending events between two moves, so a bar that painted for each value
        // would have the opportunity to do so and be counted.
        uiPollEvent(&ev);
        int back = -1;
        ASSERT_EQ(uiGetInt(panel, bar, &back), UI_OK);
        ASSERT_EQ(back, v) << "the value is taken at once";
    }
    EXPECT_LT(counter.paints, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->value() == 100; }, orva_test::kHangMs)) << "the picture follows the last value";

    // A new range applies to the value last given, also to one not painted yet.
    uiSetInt(panel, bar, 10);
    uiSetInt(panel, bar, 30);
    // The 30 was set right after the 10, so the widget may not have received it yet. Changing the
    // range must carry it over: without that, w->value() would still give an older number.
    ASSERT_EQ(uiSetRange(panel, bar, 0, 50), UI_OK);
    EXPECT_EQ(w->value(), 30);
    int back = -1;
    uiGetInt(panel, bar, &back);
    EXPECT_EQ(back, 30);
    w->removeEventFilter(&counter);
}

// A bar of many steps moved within one percent shows the same picture: it is
// not painted again until the percentage it shows moves.
TEST_F(UiLayer, AProgressBarIsPaintedOnlyWhenItsPercentageMoves) {
    int bar = 0;
    QProgressBar* w = gezeigterBalken(panel, bar, 1000);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->maximum(), 1000);
    PaintCounter counter;
    w->installEventFilter(&counter);
    // In a range of 1000 one percent is 10 steps, so the values 1 to 9 all show 0 percent. Events
    // are processed after each so that any repaint requested would really happen and be counted.
    for (int v = 1; v <= 9; ++v) {
        ASSERT_EQ(uiSetInt(panel, bar, v), UI_OK);
        uiProcessSystemEvents();
        int back = -1;
        uiGetInt(panel, bar, &back);
        EXPECT_EQ(back, v) << "the value is taken at once";
    }
    // Everything marked for painting is painted now.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0) << "values within the shown percentage are not painted";
    // One percent: the bar moves, and only this once.
    uiSetInt(panel, bar, 10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->value() == 10 && counter.paints > 0; }, orva_test::kHangMs));
    // The count includes the nine earlier values, which must not have left a delayed painting
    // behind.
    EXPECT_EQ(counter.paints, 1);
    w->removeEventFilter(&counter);
}

// A number that a panel definition makes an indicator (a live value) shows
// its value as a number field does, and a new value repaints that field
// alone (drawn by the panel's layer of live fields, or by itself where the
// layer does not draw it), never the panel behind it or the controls beside
// it.
TEST_F(UiLayer, AShownNumberRepaintsItselfAlone) {
    // Two indicators lie side by side, at left 20 and 110, with a text below them. This gives the
    // test a field that changes, a neighbour that must stay untouched and ordinary panel ground
    // behind both.
    static const UiControlDef controls[] = {
        {5, UI_NUMERIC, 20, 20, 24, 80, "", UI_MODE_INDICATOR},
        {6, UI_NUMERIC, 20, 110, 24, 80, "", UI_MODE_INDICATOR},
        {9, UI_TEXT_MSG, 60, 20, 0, 0, "Beside"},
    };
    const UiPanelDef def{"Shown", -1, -1, 200, 300, controls};
    const int p = uiLoadPanel(0, def);
    ASSERT_GT(p, 0);
    uiSetNumericDouble(p, 5, true);
    uiSetPrecision(p, 5, 2);
    uiDisplayPanel(p);
    QWidget* feld = uiControlWidget(p, 5);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(feld->window(), orva_test::kHangMs));
    uiProcessSystemEvents();
    // The layer takes the fields once the events of the moment are done.
    ui_detail::LiveLayer* layer = nullptr;
    // The layer does not exist, or holds no fields, right after the panel is shown. The wait ends
    // when it has taken both indicators; filters installed earlier would have no layer to attach
    // to.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            layer = ui_detail::LiveLayer::of(uiPanelContentWidget(p));
            return layer && layer->fields().size() == 2;
        },
        orva_test::kHangMs));
    uiProcessSystemEvents();
    // Collects the union of the painted areas as well as their number. The area matters because a
    // single painting could still cover far more than the one field.
    struct Region : PaintCounter {
        QRegion gemalt;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint) gemalt += static_cast<QPaintEvent*>(e)->region();
            return PaintCounter::eventFilter(o, e);
        }
    };
    // One counter each for the field itself, the panel behind it and the neighbouring field. All
    // three have to stay at zero while the layer alone paints.
    PaintCounter amFeld, dahinter, daneben;
    Region imLayer;
    feld->installEventFilter(&amFeld);
    layer->installEventFilter(&imLayer);
    uiPanelContentWidget(p)->installEventFilter(&dahinter);
    uiControlWidget(p, 6)->installEventFilter(&daneben);
    ASSERT_EQ(uiSetDouble(p, 5, 12.345), UI_OK);
    EXPECT_TRUE(QTest::qWaitFor([&] { return imLayer.paints > 0; }, orva_test::kHangMs));
    // The rectangle of the field in its panel is compared directly with the area painted in the
    // layer, so the test relies on both using the same coordinates. Any larger area would mean
    // that more than the field was redrawn.
    EXPECT_EQ(imLayer.gemalt, QRegion(feld->geometry())) << "the layer draws the field alone";
    EXPECT_EQ(amFeld.paints, 0);
    EXPECT_EQ(dahinter.paints, 0) << "the panel behind the field is not painted";
    EXPECT_EQ(daneben.paints, 0);
    std::string text;
    // The text follows the precision of two places, while the value read as a number just below is
    // still the full 12.345.
    ASSERT_EQ(uiGetText(p, 5, &text), UI_OK);
    EXPECT_EQ(text, "12.35");
    double v = 0;
    uiGetDouble(p, 5, &v);
    EXPECT_DOUBLE_EQ(v, 12.345);
    // The same value again changes nothing on the screen.
    imLayer.paints = 0;
    uiSetDouble(p, 5, 12.345);
    // Field 6 has not been given a value so far and stands at 0, so this too is a repeat of what
    // it already shows.
    uiSetDouble(p, 6, 0);
    // Processing twice gives a repaint posted during the first pass the chance to arrive in the
    // second, so that a count of zero means something.
    uiProcessSystemEvents();
    uiProcessSystemEvents();
    EXPECT_EQ(imLayer.paints, 0);
    EXPECT_EQ(amFeld.paints, 0);
    EXPECT_EQ(daneben.paints, 0);
    layer->removeEventFilter(&imLayer);
    // Made editable, it takes input as any number field does.
    ASSERT_EQ(uiSetMode(p, 5, UI_MODE_NORMAL), UI_OK);
    // The widget is looked up again after the change of mode, as an editable number is a spin box.
    // The pointer feld was taken for the indicator and is not used any more.
    auto* sb = qobject_cast<QAbstractSpinBox*>(uiControlWidget(p, 5));
    ASSERT_NE(sb, nullptr);
    EXPECT_TRUE(sb->isVisible());
    EXPECT_EQ(sb->text().toStdString(), "12.35");
    Recorder rec;
    uiSetCallback(p, 5, rec.cb());
    sb->setFocus();
    QLineEdit* edit = sb->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    // Selects the shown 12.35 so that typing replaces it. After Enter the exact value is 7.5, and
    // nothing of the hidden 12.345 remains.
    edit->selectAll();
    QTest::keyClicks(edit, "7.5");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_NE(rec.last(UI_EVENT_COMMIT), nullptr);
    uiGetDouble(p, 5, &v);
    EXPECT_DOUBLE_EQ(v, 7.5);
    uiDiscardPanel(p);
}

// A shown number stays inside the place of its text, however long it is
// and wherever it is aligned: the field's frame and the panel around it look
// as they do with a number that fits.
TEST_F(UiLayer, AShownNumberStaysInsideItsField) {
    static const UiControlDef controls[] = {{5, UI_NUMERIC, 20, 20, 20, 50, "", UI_MODE_INDICATOR}};
    const UiPanelDef def{"Shown", -1, -1, 100, 200, controls};
    const int p = uiLoadPanel(0, def);
    ASSERT_GT(p, 0);
    uiSetNumericDouble(p, 5, true);
    uiSetPrecision(p, 5, 3);
    uiDisplayPanel(p);
    auto* feld = qobject_cast<UiNumberView*>(uiControlWidget(p, 5));
    ASSERT_NE(feld, nullptr);
    // Only pixels inside this rectangle may depend on the number. Everything outside it, the frame
    // included, is compared with the reference picture.
    const QRect text = feld->textRect();
    for (int justify = 0; justify < 3; ++justify) {
        uiSetJustify(p, 5, justify);
        uiSetDouble(p, 5, 1.0);
        // The reference is taken anew for each alignment with the short number 1.000, which fits,
        // so only the length of the later numbers can cause a difference.
        const QImage kurz = feld->grab().toImage();
        // The first two numbers are much too long for a field 50 wide. The two short ones follow
        // so that remains of a long number outside the text would be noticed as well.
        for (double v : {-2147483.648, 88888888.888, 1.0, -0.5}) {
            uiSetDouble(p, 5, v);
            const QImage bild = feld->grab().toImage();
            ASSERT_EQ(bild.size(), kurz.size());
            int anders = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x)
                    if (!text.contains(x, y) && bild.pixel(x, y) != kurz.pixel(x, y)) ++anders;
            EXPECT_EQ(anders, 0) << "justify " << justify << ", value " << v;
        }
    }
    uiDiscardPanel(p);
}

// A shown number looks the same whatever the field showed before, in any
// language, and after the panel's font has changed as in a field made with
// that font: the characters of numbers are looked up once per font and
// shared by the fields.
TEST_F(UiLayer, AShownNumberLooksAlikeWhateverItShowedBefore) {
    static const UiControlDef controls[] = {
        {5, UI_NUMERIC, 20, 20, 24, 110, "", UI_MODE_INDICATOR},
        {6, UI_NUMERIC, 60, 20, 24, 110, "", UI_MODE_INDICATOR},
    };
    const UiPanelDef def{"Shown", -1, -1, 120, 200, controls};
    // Builds a panel, shows it and only then sets the zoom, so the fields have to take over a font
    // that changes after they were made.
    auto laden = [&](double zoom) {
        const int p = uiLoadPanel(0, def);
        for (int c : {5, 6}) {
            uiSetNumericDouble(p, c, true);
            uiSetPrecision(p, c, 3);
        }
        uiDisplayPanel(p);
        uiSetPanelZoom(p, zoom);
        return p;
    };
    auto bild = [](int p, int c) { return uiControlWidget(p, c)->grab().toImage(); };
    const int p = laden(1.0);
    ASSERT_GT(p, 0);
    struct Fall {
        const char* sprache;
        double wert;
    };
    // The languages bring different decimal separators and signs, and the numbers vary in length.
    // The last row returns to "C" to show that nothing of the other languages is left in the
    // shared characters.
    const Fall faelle[] = {{"C", -1234.567}, {"C", 7.125}, {"de_DE", 0.0}, {"de_DE", -88.8},
                           {"fr_FR", 10.01}, {"sv_SE", -1.5}, {"C", 47.147}};
    const double vorher[] = {-9999.999, 1.111, 77.07, -0.001};
    for (const Fall& f : faelle) {
        for (int c : {5, 6}) uiControlWidget(p, c)->setLocale(QLocale(QString::fromLatin1(f.sprache)));
        // Field 5 passes through four other numbers first, while field 6 goes straight to the
        // final one. Anything left over from the earlier numbers would make the two pictures
        // differ.
        for (double w : vorher) uiSetDouble(p, 5, w);
        uiSetDouble(p, 5, f.wert);
        uiSetDouble(p, 6, f.wert);
        std::string a, b;
        uiGetText(p, 5, &a);
        uiGetText(p, 6, &b);
        // The texts are compared before the pictures, so a failure shows whether the formatting or
        // the drawing went astray.
        EXPECT_EQ(a, b);
        EXPECT_EQ(bild(p, 5), bild(p, 6)) << f.sprache << " " << a;
    }
    // The font changes with the zoom: the field takes its new glyphs.
    for (int c : {5, 6}) uiControlWidget(p, c)->setLocale(QLocale::c());
    uiSetDouble(p, 5, 314.159);
    // Taking a picture here makes the field draw with the font of zoom 1.0. Characters kept from
    // that font would then show up after the change to 0.8.
    ASSERT_FALSE(bild(p, 5).isNull());
    uiSetPanelZoom(p, 0.8);
    uiSetDouble(p, 5, 2718.282);
    // A panel loaded afresh at 0.8 serves as the reference for the panel that changed from 1.0 to
    // 0.8.
    const int q = laden(0.8);
    ASSERT_GT(q, 0);
    uiControlWidget(q, 5)->setLocale(QLocale::c());
    uiSetDouble(q, 5, 2718.282);
    // Equal fonts and equal sizes are conditions for comparing the pictures; if one of them
    // differed, the picture check would say nothing about the characters.
    ASSERT_EQ(uiControlWidget(p, 5)->font(), uiControlWidget(q, 5)->font());
    ASSERT_EQ(uiControlWidget(p, 5)->size(), uiControlWidget(q, 5)->size());
    EXPECT_EQ(bild(p, 5), bild(q, 5));
    uiDiscardPanel(q);
    uiDiscardPanel(p);
}

// A line of a panel that tells the window it covers its whole rectangle
// paints every pixel of it (nothing behind it is painted where it lies);
// boxes, lines without their frame and lines with a colour of their own
// leave that to what lies behind them.
TEST_F(UiLayer, ALineThatCoversItsPlacePaintsEveryPixelOfIt) {
    // Height comes before width, as in uiNewControl. A colour of -1 means that none is set; 0
    // could not serve for that, as it is a valid colour, black.
    struct Fall {
        int h, w;
        bool rahmen = true;
        int farbe = -1;
    };
    std::vector<Fall> faelle;
    // For every length up to 40 there is a horizontal and a vertical line two pixels thick and a
    // horizontal one of one pixel. Many lengths are needed because a zoom gives fractions, such as
    // 2 x 0.75 = 1.5, and rounding may go wrong at a few sizes only.
    for (int n = 1; n <= 40; ++n) faelle.push_back({2, n}), faelle.push_back({n, 2}), faelle.push_back({1, n});
    faelle.push_back({2, 30, false});
    faelle.push_back({2, 30, true, 0x00FF00});
    faelle.push_back({20, 30});
    int deckend = 0;
    for (double zoom : {1.0, 0.9, 0.75}) {
        const int p = uiNewPanel(0, "Lines", 10, 10, 200, 200);
        ASSERT_GT(p, 0);
        uiSetPanelZoom(p, zoom);
        std::vector<int> ids;
        for (const Fall& f : faelle) {
            const int c = uiNewControl(p, UI_DECORATION, "", 10, 10, f.h, f.w);
            ASSERT_GT(c, 0);
            ids.push_back(c);
            if (!f.rahmen) uiSetFrameVisible(p, c, false);
            if (f.farbe >= 0) uiSetBackColor(p, c, f.farbe);
        }
        uiDisplayPanel(p);
        for (std::size_t i = 0; i < faelle.size(); ++i) {
            const Fall& f = faelle[i];
            QWidget* w = uiControlWidget(p, ids[i]);
            ASSERT_NE(w, nullptr);
            // With this attribute Qt does not paint what lies behind the widget. A line that sets
            // it and leaves a pixel untouched would show whatever was in the buffer before.
            const bool sagtDeckend = w->testAttribute(Qt::WA_OpaquePaintEvent);
            if (!f.rahmen || f.farbe >= 0 || (f.h > 2 && f.w > 2)) {
                EXPECT_FALSE(sagtDeckend) << f.h << "x" << f.w;
            }
            // A line need not make the promise, and one that does not has nothing further to prove
            // here. The final check on deckend makes sure that at least one line did.
            if (!sagtDeckend) continue;
            ++deckend;
            // Magenta marks every pixel not yet painted, so what is still magenta after rendering
            // was left out by the line.
            QImage bild(w->size(), QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::magenta);
            // The empty flags matter: by default render also draws the window background, which
            // would cover the magenta and hide a gap.
            w->render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
            int offen = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) offen += bild.pixelColor(x, y) == QColor(Qt::magenta);
            EXPECT_EQ(offen, 0) << f.h << "x" << f.w << " at zoom " << zoom << ", " << w->width() << "x" << w->height();
        }
        uiDiscardPanel(p);
    }
    EXPECT_GT(deckend, 0) << "lines of two pixels cover their place";
}

// A lamp shows the colour of its state as last set, on the panel's
// background as it is now: colours and background set after it was painted
// change what it shows.
TEST_F(UiLayer, ALampShowsTheColoursAndBackgroundAsSetLast) {
    const int lampe = uiNewControl(panel, UI_LED, "", 20, 20, 20, 20);
    ASSERT_GT(lampe, 0);
    uiSetOnColor(panel, lampe, 0x20C020);
    uiSetOffColor(panel, lampe, 0x306030);
    uiDisplayPanel(panel);
    QWidget* w = uiControlWidget(panel, lampe);
    // Each call grabs the lamp anew, so no waiting for a repaint is needed. The centre shows the
    // colour of the state and the corner at (0, 0), outside the lamp's face, the background of the
    // panel.
    auto mitte = [&] { return w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2); };
    auto ecke = [&] { return w->grab().toImage().pixelColor(0, 0); };
    EXPECT_EQ(mitte(), QColor(0x30, 0x60, 0x30));
    uiSetInt(panel, lampe, 1);
    EXPECT_EQ(mitte(), QColor(0x20, 0xC0, 0x20));
    // The colour changes while the lamp is on and already painted, without a new state being set.
    // A picture kept from before would still show the green.
    uiSetOnColor(panel, lampe, 0xE02020);
    EXPECT_EQ(mitte(), QColor(0xE0, 0x20, 0x20));
    uiSetInt(panel, lampe, 0);
    uiSetOffColor(panel, lampe, 0x602020);
    EXPECT_EQ(mitte(), QColor(0x60, 0x20, 0x20));
    uiSetPanelBackground(panel, 0x123456);
    EXPECT_EQ(ecke(), QColor(0x12, 0x34, 0x56));
    // Switching the state after the background has changed must not bring back a corner drawn on
    // the old background.
    uiSetInt(panel, lampe, 1);
    EXPECT_EQ(ecke(), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(mitte(), QColor(0xE0, 0x20, 0x20));
}

TEST_F(UiLayer, ClickedButtonsCommitTheirNewValue) {
    Recorder rec;
    uiDisplayPanel(panel);
    for (UiKind kind : {UI_TOGGLE, UI_CHECK_BOX, UI_RADIO_BUTTON, UI_PICTURE_BUTTON}) {
        const int ctl = uiNewControl(panel, kind, "Click", 10, 10, 24, 80);
        uiSetCallback(panel, ctl, rec.cb());
        // The recorder serves all kinds in turn. Without clearing it, the commit of the previous
        // kind would satisfy the check for this one.
        rec.events.clear();
        QTest::mouseClick(uiControlWidget(panel, ctl), Qt::LeftButton);
        ASSERT_NE(rec.last(UI_EVENT_COMMIT), nullptr) << "kind " << kind;
        EXPECT_EQ(rec.last(UI_EVENT_COMMIT)->control, ctl);
        int v = -1;
        // A picture button commits a click like the others but holds no int, so there is no value
        // to read.
        if (kind != UI_PICTURE_BUTTON) {
            EXPECT_EQ(uiGetInt(panel, ctl, &v), UI_OK);
            EXPECT_EQ(v, 1) << "kind " << kind;
        }
        // Every control takes the same place, so the old one is removed before the next is made
        // there.
        uiDiscardControl(panel, ctl);
    }
    uiFlushUserEvents();
}

TEST_F(UiLayer, ASwallowingCallbackKeepsTheEventOutOfTheQueue) {
    const int button = uiNewControl(panel, UI_COMMAND_BUTTON, "Press", 10, 10);
    // Swallows the commit only and lets the other events through. The poll further down still
    // finds nothing, so the mouse events of the click are not queued as user events.
    uiSetCallback(panel, button, [](const UiEvent& e) { return e.kind == UI_EVENT_COMMIT ? 1 : 0; });
    uiDisplayPanel(panel);
    QTest::mouseClick(uiControlWidget(panel, button), Qt::LeftButton);
    UiEvent ev;
    EXPECT_EQ(uiPollEvent(&ev), 0);
}

TEST_F(UiLayer, BlockingWaitReturnsTheCommittedControl) {
    const int ok = uiNewControl(panel, UI_COMMAND_BUTTON, "__OK", 10, 10);
    uiInstallPopup(panel);
    EXPECT_EQ(uiTopPopup(), panel);
    // The click has to be scheduled before the wait, because uiWaitEvent does not return until an
    // event or the close flag ends it.
    later(5, [&] { QTest::mouseClick(uiControlWidget(panel, ok), Qt::LeftButton); });
    UiEvent ev;
    ASSERT_EQ(uiWaitEvent(&ev), 1);
    EXPECT_EQ(ev.kind, UI_EVENT_COMMIT);
    EXPECT_EQ(ev.panel, panel);
    EXPECT_EQ(ev.control, ok);
    // Here 0 stands for the pop-up on top. With none open the same call answers UI_ERR_PANEL.
    EXPECT_EQ(uiRemovePopup(0), UI_OK);
    EXPECT_EQ(uiTopPopup(), 0);
}

TEST_F(UiLayer, PollReturnsAtOnceOrAfterItsTimeWithoutEvents) {
    UiEvent ev;
    // The counter grows each time a wait wakes up. Comparing it before and after shows whether a
    // call slept at all, without measuring time.
    long woke = uiWaitWakeups();
    EXPECT_EQ(uiPollEvent(&ev), 0);
    EXPECT_EQ(ev.kind, UI_EVENT_NONE);
    EXPECT_EQ(uiWaitWakeups(), woke) << "a poll without time does not sleep";
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(uiPollEvent(&ev, 30), 0);
    // Asks for 25 of the 30 ms, which leaves room for a timer that fires slightly early.
    EXPECT_GE(t.elapsed(), 25) << "the poll slept its time";
    // An event arriving during the wait ends it long before its time.
    const int ok = uiNewControl(panel, UI_COMMAND_BUTTON, "OK", 10, 10);
    uiDisplayPanel(panel);
    later(5, [&] { QTest::mouseClick(uiControlWidget(panel, ok), Qt::LeftButton); });
    t.restart();
    // The time allowed is ten times the limit checked below. A poll that sleeps its full time is
    // thereby clearly told apart from one that the click has ended.
    EXPECT_EQ(uiPollEvent(&ev, 10 * orva_test::kHangMs), 1);
    EXPECT_LT(t.elapsed(), orva_test::kHangMs);
    EXPECT_EQ(ev.control, ok);
}

TEST_F(UiLayer, NestedPopupsEachGetTheirOwnEvents) {
    const int openInner = uiNewControl(panel, UI_COMMAND_BUTTON, "Inner", 10, 10);
    const int outerOk = uiNewControl(panel, UI_COMMAND_BUTTON, "OK", 40, 10);
    // The inner panel is a child of the outer one and exists before either is installed as a
    // pop-up.
    const int inner = uiNewPanel(panel, "Inner", -1, -1, 100, 150);
    const int innerOk = uiNewControl(inner, UI_COMMAND_BUTTON, "OK", 10, 10);
    std::vector<int> innerSeen;
    uiInstallPopup(panel);
    // Pressing "Inner" opens the second pop-up from inside the outer loop.
    later(5, [&] { QTest::mouseClick(uiControlWidget(panel, openInner), Qt::LeftButton); });
    UiEvent ev;
    ASSERT_EQ(uiWaitEvent(&ev), 1);
    // The first wait returns the press of "Inner", and the second pop-up is installed only after
    // that. Both buttons named "OK" are told apart by panel and id.
    ASSERT_EQ(ev.control, openInner);
    uiInstallPopup(inner);
    EXPECT_EQ(uiTopPopup(), inner);
    later(5, [&] { QTest::mouseClick(uiControlWidget(inner, innerOk), Qt::LeftButton); });
    ASSERT_EQ(uiWaitEvent(&ev), 1);
    EXPECT_EQ(ev.panel, inner);
    EXPECT_EQ(ev.control, innerOk);
    // The inner pop-up is taken away and discarded first. The outer one is then on top again and
    // must receive its own events as before.
    uiRemovePopup(inner);
    uiDiscardPanel(inner);
    EXPECT_EQ(uiTopPopup(), panel);
    later(5, [&] { QTest::mouseClick(uiControlWidget(panel, outerOk), Qt::LeftButton); });
    ASSERT_EQ(uiWaitEvent(&ev), 1);
    EXPECT_EQ(ev.panel, panel);
    EXPECT_EQ(ev.control, outerOk);
    uiRemovePopup(panel);
}

TEST_F(UiLayer, CloseFlagEndsEveryWaitIncludingNestedOnes) {
    const int button = uiNewControl(panel, UI_COMMAND_BUTTON, "Go", 10, 10);
    // Start values that no wait returns, so a callback that was not run at all would be noticed.
    int innerResult = -5, innerKind = -5;
    // The button's callback waits itself; the close flag must end both waits.
    uiSetCallback(panel, button, [&](const UiEvent& e) {
        // The click also delivers mouse events to this callback. Only the commit may start the
        // inner wait, otherwise it would be entered more than once.
        if (e.kind != UI_EVENT_COMMIT) return 0;
        UiEvent inner;
        later(5, [] { uiSetCloseFlag(true); });
        innerResult = uiWaitEvent(&inner);
        innerKind = inner.kind;
        // The commit is swallowed, so the outer wait has no event to return. Its result of 0 can
        // come only from the close flag.
        return 1;
    });
    uiInstallPopup(panel);
    later(5, [&] { QTest::mouseClick(uiControlWidget(panel, button), Qt::LeftButton); });
    UiEvent ev;
    EXPECT_EQ(uiWaitEvent(&ev), 0);
    EXPECT_EQ(ev.kind, UI_EVENT_PROGRAM_CLOSE);
    EXPECT_EQ(innerResult, 0);
    EXPECT_EQ(innerKind, UI_EVENT_PROGRAM_CLOSE);
    // The flag is still set, so a later poll reports the end of the program again instead of
    // waiting out its 1000 ms.
    EXPECT_EQ(uiPollEvent(&ev, 1000), 0);
    EXPECT_EQ(ev.kind, UI_EVENT_PROGRAM_CLOSE);
    uiRemovePopup(panel);
}

// A wait that sleeps wakes once for its time or its event; one that spins
// would wake thousands of times meanwhile, however busy the machine is.
TEST_F(UiLayer, IdleWaitsSleepInsteadOfSpinning) {
    UiEvent ev;
    // A difference is taken because the counter runs on through the whole program. Two wake-ups
    // are allowed, one for the end of the wait and one to spare.
    long woke = uiWaitWakeups();
    EXPECT_EQ(uiPollEvent(&ev, 300), 0);
    EXPECT_LE(uiWaitWakeups() - woke, 2) << "poll";
    later(300, [] { uiSetCloseFlag(true); });
    woke = uiWaitWakeups();
    EXPECT_EQ(uiWaitEvent(&ev), 0);
    EXPECT_LE(uiWaitWakeups() - woke, 2) << "blocking wait";
}

TEST_F(UiLayer, TheCoresCloseFlagSetterWakesEveryWaitAtOnce) {
    // Other modules end the program through the core's setter; waits must not
    // sleep on until their own time runs out.
    for (bool blocking : {false, true}) {
        // Cleared at the start of each round, as the flag set in the first one would otherwise end
        // the second wait before it slept.
        vSetGeneralCloseFlag(0);
        later(10, [] { vSetGeneralCloseFlag(1); });
        // Should the flag be missed, an event ends the wait after 3 s.
        QTimer guard;
        guard.setSingleShot(true);
        // Posts an ordinary event as a way out. A blocking wait that misses the flag then returns
        // 1 and fails the check instead of hanging the whole test run.
        QObject::connect(&guard, &QTimer::timeout, [this] { uiPostUserEvent(UiEvent{panel, 0, UI_EVENT_COMMIT, 0, 0}); });
        guard.start(orva_test::kHangMs);
        QElapsedTimer t;
        t.start();
        UiEvent ev;
        // The poll may take twice the time of the guard. The three possible endings, by flag, by
        // guard or by its own time, can thus be told apart by result and duration.
        EXPECT_EQ(blocking ? uiWaitEvent(&ev) : uiPollEvent(&ev, 2 * orva_test::kHangMs), 0) << blocking;
        EXPECT_EQ(ev.kind, UI_EVENT_PROGRAM_CLOSE) << blocking;
        EXPECT_LT(t.elapsed(), orva_test::kHangMs) << blocking << ": woken by the flag, not by the guard";
    }
    vSetGeneralCloseFlag(0);
}

TEST_F(UiLayer, SuspendedTimersDoNotTickUntilResumed) {
    int ticks = 0;
    const int timer = uiNewControl(panel, UI_TIMER, "", 0, 0);
    uiSetCallback(panel, timer, [&](const UiEvent& e) {
        ticks += e.kind == UI_EVENT_TIMER_TICK;
        return 0;
    });
    uiSetTimerInterval(panel, timer, 0.005);
    // The suspension applies to all timers of the program and takes no panel or control. The timer
    // itself stays enabled and must start ticking again without further calls.
    uiSuspendTimerCallbacks();
    EXPECT_TRUE(uiTimerCallbacksSuspended());
    uiDelay(60);
    EXPECT_EQ(ticks, 0);
    uiResumeTimerCallbacks();
    for (int i = 0; i < 100 && ticks == 0; ++i) uiDelay(5);
    EXPECT_GT(ticks, 0);
    uiSetTimerEnabled(panel, timer, false);
    // Read after the timer was switched off, so ticks that came before do not count. Equality then
    // shows that not a single one followed.
    const int before = ticks;
    uiDelay(40);
    EXPECT_EQ(ticks, before);
}

TEST_F(UiLayer, NumericKeepsItsExactValueWhileShowingItsPrecision) {
    const int num = uiNewControl(panel, UI_NUMERIC, "", 10, 10, 24, 100);
    uiSetNumericDouble(panel, num, true);
    uiSetPrecision(panel, num, 1);
    uiSetRange(panel, num, -10, 10);
    uiSetDouble(panel, num, 1.234);
    double d = 0;
    uiGetDouble(panel, num, &d);
    EXPECT_DOUBLE_EQ(d, 1.234);
    std::string shown;
    uiGetText(panel, num, &shown);
    EXPECT_EQ(shown, "1.2");
    // Out of range values are held at the limits, as the box would show them.
    uiSetDouble(panel, num, 25.0);
    // The number reads back as 25.0 although the range ends at 10. The limit takes effect when
    // uiSetRange is called again, which brings it to 10.0.
    uiGetDouble(panel, num, &d);
    EXPECT_DOUBLE_EQ(d, 25.0);
    uiSetRange(panel, num, -10, 10);
    uiGetDouble(panel, num, &d);
    EXPECT_DOUBLE_EQ(d, 10.0);
}

TEST_F(UiLayer, RingsAndCheckListsHoldItemsWithValues) {
    const int ring = uiNewControl(panel, UI_RING, "Ring", 20, 10, 24, 120);
    // uiAddItem returns the position of the new item, counted from 0. Position and value are
    // different things: "on" sits at position 1 and has the value 5.
    EXPECT_EQ(uiAddItem(panel, ring, "off", 0), 0);
    EXPECT_EQ(uiAddItem(panel, ring, "on", 5), 1);
    EXPECT_EQ(uiSetInt(panel, ring, 5), UI_OK);
    EXPECT_EQ(uiGetIndex(panel, ring), 1);
    // No item has the value 3, so the call is refused and the ring keeps its choice, which the
    // text "on" read below confirms.
    EXPECT_EQ(uiSetInt(panel, ring, 3), UI_ERR_ARG);
    std::string t;
    uiGetText(panel, ring, &t);
    EXPECT_EQ(t, "on");
    const int list = uiNewControl(panel, UI_CHECK_LIST, "", 60, 10, 80, 120);
    uiAddItem(panel, list, "a", 1);
    uiAddItem(panel, list, "b", 2);
    // Check lists address an item by its position, not its value. Position 1 is "b", and position
    // 2 lies behind the last item and is refused.
    uiSetItemChecked(panel, list, 1, true);
    EXPECT_EQ(uiGetItemChecked(panel, list, 0), 0);
    EXPECT_EQ(uiGetItemChecked(panel, list, 1), 1);
    EXPECT_EQ(uiGetItemChecked(panel, list, 2), UI_ERR_ARG);
}

TEST_F(UiLayer, TableCellsKeepTypeAndFollowSwappedRows) {
    const int t = uiNewControl(panel, UI_TABLE, "", 10, 10, 150, 300);
    // Position -1 appends. The numeric column therefore becomes column 1 and the text column 2;
    // rows and columns of a table count from 1.
    uiTableInsertColumns(panel, t, -1, 1, UI_CELL_NUMERIC);
    uiTableInsertColumns(panel, t, -1, 1, UI_CELL_TEXT);
    uiTableInsertRows(panel, t, -1, 3);
    EXPECT_EQ(uiTableRowCount(panel, t), 3);
    EXPECT_EQ(uiTableColumnCount(panel, t), 2);
    EXPECT_EQ(uiTableGetCellType(panel, t, 2, 1), UI_CELL_NUMERIC);
    EXPECT_EQ(uiTableSetCellDouble(panel, t, 2, 1, 7), UI_OK);
    EXPECT_EQ(uiTableSetCellText(panel, t, 2, 2, "seven"), UI_OK);
    // The type of the cell decides which setter is accepted, so text in the numeric column is an
    // error of kind. Row 4 of three is an error of argument.
    EXPECT_EQ(uiTableSetCellText(panel, t, 2, 1, "x"), UI_ERR_KIND);
    EXPECT_EQ(uiTableSetCellDouble(panel, t, 4, 1, 1), UI_ERR_ARG);
    EXPECT_EQ(uiTableSwapRows(panel, t, 2, 3), UI_OK);
    double d = 0;
    std::string s;
    // What was written to row 2 is looked for in row 3 after the swap, both the number and the
    // text, since the whole row has to move.
    uiTableGetCellDouble(panel, t, 3, 1, &d);
    uiTableGetCellText(panel, t, 3, 2, &s);
    EXPECT_EQ(d, 7);
    EXPECT_EQ(s, "seven");
    // The four numbers are top, left, height and width: one row high and two columns wide,
    // starting at row 2, column 1.
    uiTableSetSelection(panel, t, 2, 1, 1, 2);
    int top, left, h, w;
    uiTableGetSelection(panel, t, &top, &left, &h, &w);
    EXPECT_EQ(top, 2);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(w, 2);
}

TEST_F(UiLayer, AGrabbedPanelShowsItsTextAsDarkPixels) {
    // Explicit white ground and black letters make the limit of 100 on the grey scale clear,
    // whatever colours a panel has by default.
    uiSetPanelBackground(panel, 0xFFFFFF);
    const int msg = uiNewControl(panel, UI_TEXT_MSG, "Readable text MMMM", 40, 30);
    uiSetTextColor(panel, msg, 0x000000);
    uiDisplayPanel(panel);
    orva_test::TempDir dir;
    const std::string file = dir.file("panel.png");
    ASSERT_EQ(uiSavePanelPicture(panel, file), UI_OK);
    QImage img(QString::fromStdString(file));
    ASSERT_FALSE(img.isNull());
    int top, left, h, w;
    // The position within the panel is used directly to address pixels of the saved picture. The
    // loops also stop at the picture's edge, because the text sizes itself and may reach beyond
    // it.
    uiGetGeometry(panel, msg, &top, &left, &h, &w);
    ASSERT_GT(w, 50) << "the text message sizes itself to its text";
    int dark = 0;
    for (int y = top; y < top + h && y < img.height(); ++y)
        for (int x = left; x < left + w && x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 50) << "glyphs, not empty boxes or nothing";
    // And the area beside the text stays background.
    int darkOutside = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left + w + 20; x < left + w + 60 && x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) ++darkOutside;
    EXPECT_EQ(darkOutside, 0);
}

TEST_F(UiLayer, TextWidthFollowsTheControlsFont) {
    const int a = uiNewControl(panel, UI_TEXT_MSG, "x", 10, 10);
    const int b = uiNewControl(panel, UI_TEXT_MSG, "x", 40, 10);
    // Only the second control gets the larger font, so the widths differ for the same words if
    // each control is measured with its own font.
    uiSetFontSize(panel, b, 24);
    const int wa = uiGetTextWidth(panel, a, "Some words");
    const int wb = uiGetTextWidth(panel, b, "Some words");
    EXPECT_GT(wa, 20);
    EXPECT_GT(wb, wa);
    // A text of several lines measures its widest line.
    EXPECT_EQ(uiGetTextWidth(panel, a, "ab\nSome words\nc"), wa);
    EXPECT_EQ(uiGetTextWidth(panel, 99, "x"), UI_ERR_CONTROL);
}

TEST_F(UiLayer, ToolTipsAndCaptions) {
    const int b = uiNewControl(panel, UI_COMMAND_BUTTON, "__Abbrechen", 10, 10);
    EXPECT_EQ(uiSetToolTip(panel, b, "Tip", 50), UI_OK);
    EXPECT_EQ(uiGetToolTip(panel, b), "Tip");
    uiRemoveToolTip(panel, b);
    EXPECT_EQ(uiGetToolTip(panel, b), "");
    // The widget shows the caption in Qt's form, where a single "&" marks the accelerator.
    EXPECT_EQ(static_cast<QAbstractButton*>(uiControlWidget(panel, b))->text(), "&Abbrechen");
    struct Case {
        const char* in;
        // An "&" in the original text must be doubled, as Qt would otherwise take it for an
        // accelerator marker and not show it.
        const char* out;
    } cases[] = {{"__OK", "&OK"}, {"A__ide", "A&ide"}, {"Save & go", "Save && go"}, {"plain", "plain"}};
    for (auto& c : cases) EXPECT_EQ(uiAcceleratorCaption(c.in), c.out) << c.in;
}

TEST_F(UiLayer, FileSelectionFollowsItsScript) {
    // The answers are used up one per call, in order, and no dialog is opened. An empty answer
    // plays the part of a user who cancels, so the second call returns 0.
    uiScriptFileSelection({"/tmp/a.par", ""});
    std::string path;
    EXPECT_EQ(uiSelectFile("Open", "/tmp", "*.par", false, &path), 1);
    EXPECT_EQ(path, "/tmp/a.par");
    EXPECT_EQ(uiSelectFile("Open", "/tmp", "*.par", false, &path), 0);
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0);
}

TEST_F(UiLayer, FileDialogAndPopupMenuLeaveQueuedEventsAloneAndSleep) {
    // An event of the window is still queued when a callback opens the file
    // dialog or a pop-up menu: it must wait for the window's loop, and the
    // dialog and menu must neither spin nor end because of it.
    uiDisplayPanel(panel);
    // The 7 in data1 marks this event, so that it can be recognised after the dialog and the menu
    // have closed.
    const UiEvent pending{panel, 0, UI_EVENT_COMMIT, 7, 0};
    UiEvent ev;

    uiPostUserEvent(pending);
    // The dialog stays open a while: its wait looks at the dialog about every
    // 50 ms, so it wakes about once per 50 ms it was open (a spinning wait
    // would wake thousands of times), however busy the machine.
    later(500, [] {
        // If no modal window is open the pointer is null and nothing is rejected. The event loop
        // of the dialog runs this function, so the dialog has to process events while it waits.
        if (QWidget* w = QApplication::activeModalWidget()) static_cast<QDialog*>(w)->reject();
    });
    std::string path;
    QElapsedTimer open;
    open.start();
    const long woke = uiWaitWakeups();
    EXPECT_EQ(uiSelectFile("Open", "/tmp", "*.par", false, &path), 0);
    // The limit grows with the time the dialog was really open. For 500 ms it is 10 + 2 x 500 / 50
    // = 30, about three times the expected number, which leaves room for other causes of waking.
    EXPECT_LE(uiWaitWakeups() - woke, 10 + 2 * open.elapsed() / 50) << "the dialog's wait spun";
    ASSERT_EQ(uiPollEvent(&ev), 1);
    EXPECT_EQ(ev.data1, 7);

    // With 0 in place of a panel the bar belongs to no window and serves only as the holder of a
    // pop-up menu. It is therefore discarded explicitly at the end.
    const int bar = uiNewMenuBar(0);
    const int menu = uiNewMenu(bar, "");
    const int item = uiNewMenuItem(bar, menu, "Item", nullptr);
    uiPostUserEvent(pending);
    later(100, [] {
        // Triggers the first entry as a user's choice would. The line after it closes the menu if
        // it is still open, since triggering an action from code does not itself close a menu.
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) m->actions().front()->trigger();
        if (QWidget* w = QApplication::activePopupWidget()) w->close();
    });
    EXPECT_EQ(uiRunPopupMenu(bar, menu, panel, 10, 10), item);
    ASSERT_EQ(uiPollEvent(&ev), 1);
    EXPECT_EQ(ev.data1, 7);
    uiDiscardMenuBar(bar);
}

TEST_F(UiLayer, ACallbackMayDiscardItsOwnPanelOrControl) {
    const int other = uiNewPanel(0, "other", 0, 0, 100, 100);
    const int selfish = uiNewControl(other, UI_COMMAND_BUTTON, "Close me", 10, 10);
    // The function is owned by a control that disappears during the call. It captures the id by
    // value and, after discarding, does nothing but return a constant, so it does not touch its
    // own captures again.
    uiSetCallback(other, selfish, [other](const UiEvent& e) {
        if (e.kind == UI_EVENT_COMMIT) uiDiscardPanel(other);
        return 0;
    });
    const int button = uiNewControl(panel, UI_COMMAND_BUTTON, "Vanish", 10, 10);
    uiSetCallback(panel, button, [this, button](const UiEvent& e) {
        if (e.kind == UI_EVENT_COMMIT) uiDiscardControl(panel, button);
        return 0;
    });
    uiDisplayPanel(other);
    uiDisplayPanel(panel);
    QTest::mouseClick(uiControlWidget(other, selfish), Qt::LeftButton);
    EXPECT_FALSE(uiPanelExists(other));
    QTest::mouseClick(uiControlWidget(panel, button), Qt::LeftButton);
    EXPECT_FALSE(uiControlExists(panel, button));
    // Gives deletions that were put off until after the click time to run, so that a widget used
    // too late would be noticed inside this test.
    uiProcessSystemEvents();
    UiEvent ev;
    // Both callbacks returned 0, so each commit has to reach the queue although its panel or
    // control no longer exists.
    int commits = 0;
    while (uiPollEvent(&ev)) commits += ev.kind == UI_EVENT_COMMIT;
    EXPECT_EQ(commits, 2) << "the events were still queued";
}

TEST_F(UiLayer, MenusToolbarsAndPopupMenus) {
    std::vector<int> ran;
    const int bar = uiNewMenuBar(panel);
    const int file = uiNewMenu(bar, "__Datei");
    const int open = uiNewMenuItem(bar, file, "__Öffnen...", [&](const UiEvent& e) {
        ran.push_back(e.control);
        return 0;
    });
    const int sub = uiNewSubMenu(bar, file, "Recent");
    const int recent = uiNewMenuItem(bar, sub, "one", nullptr);
    EXPECT_TRUE(uiMenuItemExists(bar, recent));
    EXPECT_EQ(uiGetPanelMenuBar(panel), bar);

    const int tb = uiNewToolbar(panel);
    // Toolbar positions count from 1 and -1 appends; the call returns the position taken. "Open"
    // starts at 1 and the separator at 2, then the button inserted at 1 moves them to 2 and 3.
    EXPECT_EQ(uiToolbarInsertButton(tb, -1, "", "Open", bar, open), 1);
    EXPECT_EQ(uiToolbarInsertSeparator(tb, -1), 2);
    EXPECT_EQ(uiToolbarInsertButton(tb, 1, "", "None", 0, 0), 1);
    EXPECT_EQ(uiToolbarCount(tb), 3);
    // Position 9 is beyond the three entries present, so nothing is inserted.
    EXPECT_EQ(uiToolbarInsertButton(tb, 9, "", "x", 0, 0), UI_ERR_TOOLBAR);
    auto* qtb = uiPanelWidget(panel)->findChild<QToolBar*>();
    ASSERT_NE(qtb, nullptr);
    qtb->actions().at(1)->trigger();   // the "Open" button, now at position 2
    uiProcessSystemEvents();           // the command runs once the button is done with the click
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0], open);
    // A dimmed menu item does not run, neither from its toolbar button.
    uiSetMenuItemDimmed(bar, open, true);
    EXPECT_TRUE(uiGetMenuItemDimmed(bar, open));
    qtb->actions().at(1)->trigger();
    uiProcessSystemEvents();
    // The size is still 1 from the first press, so dimming the menu item blocks its toolbar button
    // as well, although the button itself was not changed.
    EXPECT_EQ(ran.size(), 1u);
    uiSetMenuItemDimmed(bar, open, false);

    // Discarding a sub-menu takes its items with it.
    EXPECT_EQ(uiDiscardMenuItem(bar, sub), UI_OK);
    EXPECT_FALSE(uiMenuItemExists(bar, recent));

    const int popup = uiNewMenuBar(0);
    const int menu = uiNewMenu(popup, "");
    const int a = uiNewMenuItem(popup, menu, "A", nullptr);
    // One answer is given for each call: first the item, then 0 for a menu closed without a
    // choice. No menu has to be opened on the screen for this.
    uiScriptPopupMenu({a, 0});
    EXPECT_EQ(uiRunPopupMenu(popup, menu, panel, 10, 10), a);
    EXPECT_EQ(uiRunPopupMenu(popup, menu, panel, 10, 10), 0);
    uiDiscardMenuBar(popup);
    UiEvent ev;
    // Empties the queue, since choices whose callback returned 0 or that had none may still be
    // waiting in it.
    while (uiPollEvent(&ev)) {
    }
}

TEST_F(UiLayer, GraphCursorDragReportsChangeAndCommit) {
    Recorder rec;
    const int g = uiNewControl(panel, UI_GRAPH, "", 10, 10, 200, 300);
    uiSetCallback(panel, g, rec.cb());
    // The x axis runs from 0 to 100 and the y axis from -1 to 1. The cursor thus starts in the
    // middle, where the later press has to hit it.
    uiGraphSetAxisRange(panel, g, 0, 100, -1, 1);
    uiGraphSetCursorEnabled(panel, g, true);
    uiGraphSetCursor(panel, g, 50, 0);
    std::vector<double> y = {0, 0.5, -0.5, 0};
    EXPECT_GT(uiGraphPlotY(panel, g, y, 0xFF0000), 0);
    uiDisplayPanel(panel);
    QWidget* w = uiControlWidget(panel, g);
    auto* plot = static_cast<QCustomPlot*>(w);
    // The positions of the axes in pixels are settled by the layout done while plotting.
    // Converting coordinates before that could give points beside the cursor.
    plot->replot();
    const QPoint at(static_cast<int>(plot->xAxis->coordToPixel(50)), static_cast<int>(plot->yAxis->coordToPixel(0)));
    const QPoint to(static_cast<int>(plot->xAxis->coordToPixel(75)), at.y());
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, at);
    // The movement is built by hand because it must carry the pressed left button; without it the
    // widget would see a plain movement and no drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
    double x = 0, cy = 0;
    uiGraphGetCursor(panel, g, &x, &cy);
    // Mouse positions are whole pixels, and a pixel of this plot is a fraction of a unit, so the
    // cursor cannot be expected exactly at 75.
    EXPECT_NEAR(x, 75, 1.0);
    EXPECT_GE(rec.count(UI_EVENT_VALUE_CHANGED), 1);
    // The drag may report several changes on its way, but the commit belongs to releasing the
    // button and comes once.
    EXPECT_EQ(rec.count(UI_EVENT_COMMIT), 1);
    uiFlushUserEvents();
}

TEST_F(UiLayer, DuplicatedControlsKeepItemsAndSettings) {
    const int ring = uiNewControl(panel, UI_RING, "Signal", 30, 10, 24, 120);
    uiAddItem(panel, ring, "none", 0);
    uiAddItem(panel, ring, "speed", 7);
    uiSetJustify(panel, ring, UI_JUSTIFY_RIGHT);
    const int copy = uiDuplicateControl(panel, ring, panel, 60, 10);
    // The copy on the same panel is a new control with a higher id, not another name for the ring.
    ASSERT_GT(copy, ring);
    EXPECT_EQ(uiGetItemCount(panel, copy), 2);
    int v = 0;
    uiGetItemValue(panel, copy, 1, &v);
    EXPECT_EQ(v, 7);
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(panel, copy, &top, &left, &h, &w);
    EXPECT_EQ(top, 60);
    // Only the position was given to the duplicate call, so the width of 120 must have been taken
    // from the original.
    EXPECT_EQ(w, 120);
}

TEST_F(UiLayer, StripChartKeepsItsHistoryAndScrollPosition) {
    const int s = uiNewControl(panel, UI_STRIP_CHART, "", 10, 10, 150, 300);
    EXPECT_EQ(uiStripSetTraceCount(panel, s, 2), UI_OK);
    uiStripSetPointsPerScreen(panel, s, 10);
    uiStripSetHistory(panel, s, 25);
    std::vector<double> pts;
    // The values are interleaved, one per trace for each point. The 60 numbers are therefore 30
    // points of two traces, of which the history of 25 keeps the last ones.
    for (int i = 0; i < 30; ++i) {
        pts.push_back(i);
        pts.push_back(-i);
    }
    EXPECT_EQ(uiStripPlot(panel, s, pts), UI_OK);
    EXPECT_EQ(uiStripPointCount(panel, s), 25);
    EXPECT_EQ(uiStripGetScrollOffset(panel, s), 0);
    // Three values cannot be divided among two traces, so the call is refused as a whole.
    std::vector<double> odd = {1, 2, 3};
    EXPECT_EQ(uiStripPlot(panel, s, odd), UI_ERR_ARG) << "values come in whole points";
    uiStripSetPaused(panel, s, true);
    std::vector<double> more = {1, 1, 2, 2};
    uiStripPlot(panel, s, more);
    EXPECT_EQ(uiStripPointCount(panel, s), 25);
    uiStripClear(panel, s);
    EXPECT_EQ(uiStripPointCount(panel, s), 0);
}

TEST_F(UiLayer, StripChartAppendsPointByPointAsAFullRedrawWouldShow) {
    const int s = uiNewControl(panel, UI_STRIP_CHART, "", 10, 10, 150, 300);
    uiStripSetTraceCount(panel, s, 2);
    uiStripSetPointsPerScreen(panel, s, 10);
    uiStripSetHistory(panel, s, 15);
    for (int i = 0; i < 40; ++i) {
        const std::vector<double> p = {static_cast<double>(i), -static_cast<double>(i)};
        ASSERT_EQ(uiStripPlot(panel, s, p), UI_OK);
    }
    std::vector<double> shown;
    ASSERT_EQ(uiStripGetVisible(panel, s, 1, &shown), UI_OK);
    // Of the 40 points the history keeps the last 15, numbers 25 to 39. The screen shows the
    // newest 10 of these, 30 to 39, which are negative in the second trace.
    EXPECT_EQ(shown, (std::vector<double>{-30, -31, -32, -33, -34, -35, -36, -37, -38, -39}));
    // A full redraw (a trace switched off and on) shows the same points.
    uiStripSetTraceVisible(panel, s, 1, false);
    uiStripSetTraceVisible(panel, s, 1, true);
    // Adding points one by one and rebuilding the trace from the history are two ways to the same
    // picture, so any difference points to an error in the step-by-step way.
    std::vector<double> again;
    uiStripGetVisible(panel, s, 1, &again);
    EXPECT_EQ(again, shown);
    EXPECT_EQ(uiStripSetCursor(panel, s, true, 0.5), UI_OK);
    EXPECT_EQ(uiStripSetDivisions(panel, s, 10, 6), UI_OK);
    EXPECT_EQ(uiStripSetDivisions(panel, s, 0, 6), UI_ERR_ARG);
}

TEST_F(UiLayer, StripChartDrawsTheNewestPointOfABurstWithoutBeingAskedAgain) {
    // Points that come faster than frames are drawn together; the last one of
    // a burst must still reach the screen when no further point follows.
    const int s = uiNewControl(panel, UI_STRIP_CHART, "", 10, 10, 150, 300);
    uiStripSetPointsPerScreen(panel, s, 50);
    uiDisplayPanel(panel);
    auto* plot = uiControlWidget(panel, s)->findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);
    double drawnLast = -1;
    // Looks at the plot's own data after each drawing, not at what the chart holds, because the
    // chart has the point earlier. The captured variable is only valid while this test runs.
    QObject::connect(plot, &QCustomPlot::afterReplot, plot, [&] {
        const auto data = plot->graph(0)->data();
        // Stepping back from the end is allowed only when there is data, hence the check for an
        // empty graph; -1 then stands for nothing drawn.
        drawnLast = data->isEmpty() ? -1 : (data->constEnd() - 1)->value;
    });
    for (int i = 0; i < 200; ++i) {
        const std::vector<double> p = {static_cast<double>(i) / 200};
        ASSERT_EQ(uiStripPlot(panel, s, p), UI_OK);
        uiProcessSystemEvents();
    }
    // An exact comparison is possible because 199.0 / 200 is computed in the same way as the value
    // that was plotted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawnLast == 199.0 / 200; }, orva_test::kHangMs)) << drawnLast;
}

namespace {
// Whether the picture has a pixel of `farbe` within `rand` pixels of the
// plot coordinates (x, y).
bool gemaltBei(QCustomPlot* plot, const QImage& bild, double x, double y, QColor farbe, int rand = 2) {
    // The plot converts to logical pixels, while the picture may hold several physical ones for
    // each. Without this factor the search would look in the wrong place on a scaled screen.
    const double dpr = bild.devicePixelRatio();
    const int px = static_cast<int>(std::lround(plot->xAxis->coordToPixel(x) * dpr));
    const int py = static_cast<int>(std::lround(plot->yAxis->coordToPixel(y) * dpr));
    // Searches a square around the point, 5 by 5 pixels for the default margin of 2, because
    // rounding and the thickness of the line can shift it. The colour must match exactly, so
    // blended pixels at an edge do not count.
    for (int i = px - rand; i <= px + rand; ++i)
        for (int j = py - rand; j <= py + rand; ++j)
            if (bild.valid(i, j) && bild.pixelColor(i, j).rgb() == farbe.rgb()) return true;
    return false;
}
// A strip chart of two traces on the shown panel, and the plot that draws it.
QCustomPlot* zweiSpurSchreiber(int panel, int punkteJeBild, int verlauf, int* s) {
    *s = uiNewControl(panel, UI_STRIP_CHART, "", 10, 10, 250, 380);
    uiStripSetTraceCount(panel, *s, 2);
    uiStripSetPointsPerScreen(panel, *s, punkteJeBild);
    uiStripSetHistory(panel, *s, verlauf);
    uiDisplayPanel(panel);
    // May be null if the chart contains no plot, so callers assert on it before use.
    return uiControlWidget(panel, *s)->findChild<QCustomPlot*>();
}
}  // namespace

TEST_F(UiLayer, StripChartHoldsEachNewPointAtOnceAndAPictureShowsIt) {
    // Points are drawn at most once a frame, but what the chart holds, and a
    // picture taken before the next frame, follow every point at once.
    int s = 0;
    auto* plot = zweiSpurSchreiber(panel, 100, 150, &s);
    ASSERT_NE(plot, nullptr);
    std::vector<double> shown;
    for (int i = 0; i < 300; ++i) {
        // The first trace jumps between two levels while the second rises by 1/300 per point. Each
        // point thus has a value of its own in the second trace, which tells exactly which points
        // are visible.
        const std::vector<double> p = {i % 2 ? 0.5 : -0.5, static_cast<double>(i) / 300};
        ASSERT_EQ(uiStripPlot(panel, s, p), UI_OK);
        ASSERT_EQ(uiStripPointCount(panel, s), std::min(i + 1, 150));
        ASSERT_EQ(uiStripGetVisible(panel, s, 1, &shown), UI_OK);
        ASSERT_EQ(shown.size(), static_cast<size_t>(std::min(i + 1, 100))) << i;
        ASSERT_EQ(shown.back(), static_cast<double>(i) / 300) << i;
        // The first visible point is the one 99 before the newest: at i = 299 it is number 200,
        // with the value 200 / 300. Below 100 points the screen starts at number 0.
        ASSERT_EQ(shown.front(), static_cast<double>(std::max(0, i - 99)) / 300) << i;
        ASSERT_EQ(uiStripGetScrollOffset(panel, s), 0);
    }
    // A high point last, taken no time to be painted: the picture has it.
    const std::vector<double> hoch = {0.0, 0.9};
    uiStripPlot(panel, s, hoch);
    const QImage bild = plot->grab().toImage();
    EXPECT_TRUE(gemaltBei(plot, bild, 300.0, 0.9, Qt::green)) << "the newest point is missing from the picture";
    // The scroll bar stands at the newest point once it is drawn.
    auto* bar = uiControlWidget(panel, s)->findChild<QScrollBar*>();
    ASSERT_NE(bar, nullptr);
    // A history of 150 with 100 per screen leaves 50 positions to scroll, and the newest point
    // stands at the last of them.
    EXPECT_EQ(bar->maximum(), 50);
    EXPECT_EQ(bar->value(), 50);
}

TEST_F(UiLayer, StripChartDrawsASingleSampleSpikeAmongTwentyThousandPoints) {
    // A full screen of 20,000 points is drawn as the lowest and highest point
    // of each pixel column: one sample far above or below the rest stays visible.
    int s = 0;
    auto* plot = zweiSpurSchreiber(panel, 20001, 20000, &s);
    ASSERT_NE(plot, nullptr);
    struct Spitze {
        int trace;
        int sample;
        double wert;
    };
    const Spitze spitzen[] = {{0, 12345, 0.9}, {1, 7001, -0.8}, {1, 19999, 0.7}, {0, 150, -0.6}};
    std::vector<double> werte;
    for (int i = 0; i < 20001; ++i) {
        // Both traces stay near the middle, the first a slow wave of height 0.1 and the second
        // flat at -0.1. Each spike then replaces a single value of one trace.
        double p[2] = {0.1 * std::sin(i * 0.01), -0.1};
        for (const auto& sp : spitzen)
            if (sp.sample == i) p[sp.trace] = sp.wert;
        werte.insert(werte.end(), p, p + 2);
    }
    ASSERT_EQ(uiStripPlot(panel, s, werte), UI_OK);
    // The chart holds every point (the first was dropped from the history).
    std::vector<double> shown;
    ASSERT_EQ(uiStripGetVisible(panel, s, 0, &shown), UI_OK);
    ASSERT_EQ(shown.size(), 20000u);
    // Of the 20,001 points the history keeps 20,000, so point 0 is gone and every index is one
    // lower than the number of its sample.
    EXPECT_EQ(shown[12345 - 1], 0.9);
    const QImage bild = plot->grab().toImage();
    // Fewer points drawn than held, so the spikes have to survive the picking.
    EXPECT_LT(plot->graph(0)->dataCount(), 2 * plot->width() + 3);
    // The colours are in the order of the traces, so that a spike is looked for in the colour of
    // its own trace. The x position used is the sample number counted from the start, not the
    // index in the history.
    const QColor farben[] = {Qt::red, Qt::green};
    for (const auto& sp : spitzen) {
        EXPECT_TRUE(gemaltBei(plot, bild, sp.sample, sp.wert, farben[sp.trace]))
            << "trace " << sp.trace << ", sample " << sp.sample;
    }
    // The quiet level between the spikes is drawn too.
    EXPECT_TRUE(gemaltBei(plot, bild, 10000, -0.1, Qt::green));
}

TEST_F(UiLayer, CanvasDrawsWhatItIsTold) {
    const int c = uiNewControl(panel, UI_CANVAS, "", 10, 10, 50, 50);
    uiCanvasClear(panel, c);
    uiCanvasSetPen(panel, c, 0x000000, 1);
    uiCanvasSetFill(panel, c, 0x0000FF);
    uiCanvasDrawRect(panel, c, 10, 10, 20, 20);
    uiDisplayPanel(panel);
    QImage img = uiControlWidget(panel, c)->grab().toImage();
    // The rectangle covers 10 to 30 in both directions, so (20, 20) lies inside the fill, while
    // (45, 45) lies outside and shows the white left by clearing.
    EXPECT_EQ(img.pixelColor(20, 20), QColor(0, 0, 255));
    EXPECT_EQ(img.pixelColor(45, 45), QColor(255, 255, 255));
    EXPECT_EQ(uiCanvasDrawPicture(panel, c, "/no/such.png", 0, 0, 0, 0), UI_ERR_FILE);
}

TEST_F(UiLayer, CanvasPolygonIsClosedFramedAndFilled) {
    const int c = uiNewControl(panel, UI_CANVAS, "", 10, 10, 60, 60);
    uiCanvasClear(panel, c);
    uiCanvasSetPen(panel, c, 0xFF0000, 1);
    uiCanvasSetFill(panel, c, 0x00FF00);
    // An L: the notch at the top right stays white.
    const std::vector<std::pair<int, int>> l = {{10, 10}, {20, 10}, {20, 40}, {40, 40}, {40, 50}, {10, 50}, {10, 10}};
    EXPECT_EQ(uiCanvasDrawPolygon(panel, c, l), UI_OK);
    uiDisplayPanel(panel);
    QImage img = uiControlWidget(panel, c)->grab().toImage();
    EXPECT_EQ(img.pixelColor(15, 30), QColor(0, 255, 0)) << "inside";
    // This point also tells x from y: with the two exchanged, (30, 20) would lie on the outline
    // and be red.
    EXPECT_EQ(img.pixelColor(30, 20), QColor(255, 255, 255)) << "the notch";
    EXPECT_EQ(img.pixelColor(10, 30), QColor(255, 0, 0)) << "the frame";
    const std::vector<std::pair<int, int>> punkt = {{5, 5}};
    // A single point encloses nothing and is refused as an argument, whereas a missing control is
    // reported as such.
    EXPECT_EQ(uiCanvasDrawPolygon(panel, c, punkt), UI_ERR_ARG);
    EXPECT_EQ(uiCanvasDrawPolygon(panel, 9999, l), UI_ERR_CONTROL);
}

// A menu without items that acts itself: opening it (or the trigger) runs
// its callback; an ordinary menu cannot be triggered.
TEST_F(UiLayer, AMenuWithACallbackActsWhenOpened) {
    const int bar = uiNewMenuBar(panel);
    const int gewoehnlich = uiNewMenu(bar, "__File");
    const int haupt = uiNewMenu(bar, "Main __Screen");
    int laeufe = 0;
    // Before a callback is set the menu has nothing to run, so the trigger is refused. The same
    // call succeeds once uiSetMenuCallback has been used.
    EXPECT_EQ(uiTriggerMenuItem(bar, haupt), UI_ERR_MENU);
    EXPECT_EQ(uiSetMenuCallback(bar, haupt, [&](const UiEvent& ev) {
                  EXPECT_EQ(ev.control, haupt);
                  // The comma expression counts the run and returns 1, which keeps the event out
                  // of the queue.
                  return ++laeufe, 1;
              }),
              UI_OK);
    EXPECT_EQ(uiTriggerMenuItem(bar, haupt), UI_OK);
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(uiTriggerMenuItem(bar, gewoehnlich), UI_ERR_MENU);
    const int item = uiNewMenuItem(bar, gewoehnlich, "__Open", nullptr);
    EXPECT_EQ(uiSetMenuCallback(bar, item, [](const UiEvent&) { return 1; }), UI_ERR_MENU) << "items have their own";
}

TEST(UiFolders, ProgramAndDataFolders) {
    const std::string prog = uiGetProgramFolder();
    EXPECT_EQ(prog, QCoreApplication::applicationDirPath().toStdString());
    // The test needs XDG_DATA_HOME to be set by its surroundings and stops here if it is not,
    // before anything is changed.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    ASSERT_NE(xdg, nullptr);
    const std::string data = uiGetAppDataFolder();
    EXPECT_EQ(data, std::filesystem::path(xdg).lexically_normal().string() + "/orva");
    EXPECT_TRUE(std::filesystem::is_directory(data));

    // Without XDG_DATA_HOME the desktop default below HOME is used.
    orva_test::TempDir home;
    // The old values are copied into strings, as the pointers from getenv may become invalid once
    // the environment is changed.
    std::string oldXdg = xdg, oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", home.path().c_str(), 1);
    EXPECT_EQ(uiGetAppDataFolder(), home.path().string() + "/.local/share/orva");
    // The environment is shared by the whole process, so it has to be restored for later tests.
    // The check before uses EXPECT and not ASSERT, so these lines are reached even when it fails.
    setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
    setenv("HOME", oldHome.c_str(), 1);
}

TEST(UiViewer, RequestsAreRecordedInTests) {
    // While recording is on, requests are collected instead of starting a program. The switch
    // applies to the whole process and is therefore turned off again at the end.
    uiRecordViewerRequests(true);
    EXPECT_EQ(uiOpenWithSystemViewer("/x/y z.chm"), 1);
    auto got = uiTakeViewerRequests();
    ASSERT_EQ(got.size(), 1u);
    // The blank in the name must survive: the path arrives as one piece and is not split as on a
    // command line.
    EXPECT_EQ(got[0], "/x/y z.chm");
    uiRecordViewerRequests(false);
}

}  // namespace

namespace {

TEST_F(UiLayer, ADimmedTabPageCannotBeChosenAndGivesUpTheActivePlace) {
    const int tab = uiNewControl(panel, UI_TAB, "", 10, 10, 200, 300);
    for (const char* name : {"One", "Two", "Three"}) uiTabInsertPage(panel, tab, -1, name);
    uiDisplayPanel(panel);
    // Page 1 is made active first, so that dimming it forces the tab to move elsewhere. Which page
    // takes over is left open.
    uiTabSetActivePage(panel, tab, 1);
    EXPECT_EQ(uiTabSetPageDimmed(panel, tab, 1, true), UI_OK);
    EXPECT_TRUE(uiTabGetPageDimmed(panel, tab, 1));
    EXPECT_NE(uiTabGetActivePage(panel, tab), 1);
    auto* tw = qobject_cast<QTabWidget*>(uiControlWidget(panel, tab));
    ASSERT_NE(tw, nullptr);
    EXPECT_FALSE(tw->widget(1)->isEnabled());
    EXPECT_EQ(uiTabSetPageDimmed(panel, tab, 1, false), UI_OK);
    EXPECT_FALSE(uiTabGetPageDimmed(panel, tab, 1));
    // Pages count from 0, so 3 is behind the last of three. The setter reports this as an error,
    // whereas the query below simply answers false for a page that does not exist.
    EXPECT_EQ(uiTabSetPageDimmed(panel, tab, 3, true), UI_ERR_ARG);
    EXPECT_EQ(uiTabSetPageDimmed(4711, tab, 0, true), UI_ERR_PANEL);
    EXPECT_FALSE(uiTabGetPageDimmed(panel, tab, 7));
}

}  // namespace

// Runs without the fixture and so makes and discards its own panels. The parent is needed because
// the frame is first set on a child, which has no window of its own until it becomes a pop-up.
TEST(UiPanelFrame, AFrameKindHoldsThroughThePopUpAndGoesBack) {
    const int eltern = uiNewPanel(0, "main", 10, 10, 300, 400);
    const int kind = uiNewPanel(eltern, "choice", 10, 10, 100, 200);
    ASSERT_GT(kind, 0);
    EXPECT_EQ(uiGetPanelFrame(kind), UI_FRAME_NORMAL);
    EXPECT_EQ(uiSetPanelFrame(kind, 3), UI_ERR_ARG);
    // An id 1000 above the child's is taken as unused. Both setting and asking answer with the
    // error of a missing panel; the query returns it in place of a frame kind.
    EXPECT_EQ(uiSetPanelFrame(kind + 1000, UI_FRAME_NONE), UI_ERR_PANEL);
    EXPECT_EQ(uiGetPanelFrame(kind + 1000), UI_ERR_PANEL);
    // Set while still a child: the pop-up's window takes it.
    ASSERT_EQ(uiSetPanelFrame(kind, UI_FRAME_NONE), UI_OK);
    uiInstallPopup(kind);
    EXPECT_TRUE(uiPanelWidget(kind)->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(uiPanelWidget(kind)->isVisible());
    // Changed while shown, it stays shown.
    ASSERT_EQ(uiSetPanelFrame(kind, UI_FRAME_NORMAL), UI_OK);
    EXPECT_FALSE(uiPanelWidget(kind)->windowFlags() & (Qt::FramelessWindowHint | Qt::CustomizeWindowHint));
    // Qt hides a window when its flags are changed. Being visible afterwards means that it was
    // shown again as part of the change.
    EXPECT_TRUE(uiPanelWidget(kind)->isVisible());
    uiRemovePopup(kind);
    uiDiscardPanel(eltern);
}
