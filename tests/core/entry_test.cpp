// Number entry from controls, the cross check of two controls and the checks
// of stored values against their limits.
#include <gtest/gtest.h>

#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "core/format.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/ui.h"
#include "catalogue/state_params.h"
#include "catalogue/limit_checks.h"

namespace {

using Clock = std::chrono::steady_clock;

// Information boxes are shown only while the user setting 100105 is on.
void vShowInfoMessages() { cSetParamValue(100105, 0, nullptr, 1, 0.0); }

// Gives every Entry test a new panel with two double-valued numeric controls and a precision of 1.
// Their own range is set as wide as ±1e9, so that the limits which act are those the test passes
// to the entry function, unless a test narrows the range itself.
class Entry : public ::testing::Test {
protected:
    void SetUp() override {
        // The message texts compared in these tests are those of language 1; TearDown sets 0
        // again.
        iSetSprache(1);
        vShowInfoMessages();
        // Boxes left in the history by an earlier test would spoil the counts below, so the
        // history is emptied before the test and after it.
        vTakeMeldungHistory();
        panel = uiNewPanel(0, "entry", 10, 10, 200, 300);
        // A fatal failure here keeps the test body from running, so no test works on a panel
        // handle that is zero or negative. TearDown still runs.
        ASSERT_GT(panel, 0);
        num = uiNewControl(panel, UI_NUMERIC, "value", 10, 10, 0, 100);
        other = uiNewControl(panel, UI_NUMERIC, "other", 50, 10, 0, 100);
        for (int c : {num, other}) {
            uiSetNumericDouble(panel, c, true);
            uiSetRange(panel, c, -1e9, 1e9);
            uiSetPrecision(panel, c, 1);
        }
        uiDisplayPanel(panel);
    }
    void TearDown() override {
        // The lookup installed by one of the tests captures the fixture by reference, so it must
        // be gone before the fixture object is.
        vSetTempStoreDoubleLookup(nullptr);
        uiDiscardPanel(panel);
        vTakeMeldungHistory();
        iSetSprache(0);
    }
    int panel = 0, num = 0, other = 0;
};

// Fractional milliseconds from the steady clock, which a change of the system time does not move.
double elapsedMs(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

TEST_F(Entry, DoubleOutOfRangeIsHeldAndTold) {
    uiSetDouble(panel, num, 600);
    // Starts at -1, so a flag the function never wrote differs from both of its results, 0 (in
    // range) and 1 (out of range).
    int out = -1;
    auto t0 = Clock::now();
    EXPECT_DOUBLE_EQ(dDoubleEinlesen(panel, num, &out, 4, 500, 0, 0, -1), 500);
    EXPECT_GE(elapsedMs(t0), 95.0);  // a value unchanged from the start still settles 0.1 s
    EXPECT_EQ(out, 1);
    double shown = 0;
    uiGetDouble(panel, num, &shown);
    EXPECT_DOUBLE_EQ(shown, 500);
    auto boxes = vTakeMeldungHistory();
    ASSERT_EQ(boxes.size(), 1u);
    // The one decimal in the limits comes from the precision of 1 that SetUp gave the control.
    EXPECT_EQ(boxes[0].text, "Setting range: 4.0 ... 500.0");
    EXPECT_EQ(boxes[0].kind, 3);
    EXPECT_TRUE(boxes[0].escapeEnabled);

    // Precision outside 1..6 writes the limits without decimals.
    uiSetPrecision(panel, num, 8);
    uiSetDouble(panel, num, -3);
    EXPECT_DOUBLE_EQ(dDoubleEinlesen(panel, num, &out, 4, 500, 0, 0, -1), 4);
    boxes = vTakeMeldungHistory();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Setting range: 4 ... 500");
}

TEST_F(Entry, DoubleInRangeIsRoundedWithoutMessage) {
    struct Case { double v; int mode; double step; double mn, mx; double out; };
    // Mode 1 rounds to the step, mode 2 rounds as a dither frequency, and mode 0 leaves the value
    // alone even if a step is given, as with 7.77 and step 5. The 180 Hz of the dither case is a
    // period of about 5.56 ms and becomes 250 Hz, a period of 4 ms.
    const Case cases[] = {
        {12.7, 1, 0.5, 12.6, 13, 13.0},  // 12.5 lies below the minimum: one step up
        {1.234, 1, 0.01, 0, 10, 1.23},
        {0.3, 1, 0.1, 0, 0.3, 0.3},     // the maximum itself stays
        {7.3, 1, 0, 0, 10, 7.3},        // step 0: no rounding
        {180, 2, 0, 4, 500, 250},       // dither frequency
        {7.77, 0, 5, 0, 10, 7.77},
    };
    for (const Case& c : cases) {
        uiSetDouble(panel, num, c.v);
        int out = -1;
        EXPECT_NEAR(dDoubleEinlesen(panel, num, &out, c.mn, c.mx, c.mode, c.step, -1), c.out, 1e-9) << c.v;
        // Being moved by rounding does not count as out of range: 12.7 becomes 13.0 and the flag
        // is still 0.
        EXPECT_EQ(out, 0);
    }
    double inc = 0;
    ASSERT_EQ(uiGetIncrement(panel, num, &inc), UI_OK);
    // The mode 0 case runs after the dither case and leaves the increment as it is, so 85 is still
    // there after the loop.
    EXPECT_EQ(inc, 85);  // set by the dither rounding for a period of 4 ms
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

TEST_F(Entry, DoubleWaitsUntilTheValueSettles) {
    uiSetDouble(panel, num, 1);
    // The user changes the value 60 ms after the start: reading goes on
    // until 0.1 s after that change.
    QTimer::singleShot(60, [&] { uiSetDouble(panel, num, 7); });
    int out = -1;
    auto t0 = Clock::now();
    // The reading has to process events while it waits, otherwise the timer would not fire and the
    // result would still be 1.
    EXPECT_DOUBLE_EQ(dDoubleEinlesen(panel, num, &out, 0, 10, 0, 0, -1), 7);
    // The change at 60 ms plus 100 ms of settling makes 160 ms; 5 ms are allowed for timer
    // tolerance.
    EXPECT_GE(elapsedMs(t0), 155.0);
}

TEST_F(Entry, DoubleRestoresTheKeptValueOfTheControlLeft) {
    // Holds 3.5 for the pair of slot 0 and the control 'other', and 0.0 for any other pair. A
    // wrong slot or control in the query would therefore show up in the restored value.
    vSetTempStoreDoubleLookup([&](int slot, int control) { return (slot == 0 && control == other) ? 3.5 : 0.0; });
    uiSetActivePanel(panel);
    uiSetActiveControl(panel, other);
    // The restore depends on which control is active, so without focus the test could not tell
    // anything and is skipped.
    if (uiGetActivePanel() != panel || uiGetActiveControl(panel) != other)
        GTEST_SKIP() << "the window system gives no focus here";
    uiSetDouble(panel, other, 99);
    uiSetDouble(panel, num, 2);
    int out = -1;
    // The last argument is the slot handed to the lookup; the other tests pass -1 there. While num
    // is read, 'other' is the active control: its 99 is replaced by the kept 3.5, num still
    // returns its own 2, and the focus stays where it was.
    EXPECT_DOUBLE_EQ(dDoubleEinlesen(panel, num, &out, 0, 10, 0, 0, 0), 2);
    double kept = 0;
    uiGetDouble(panel, other, &kept);
    EXPECT_DOUBLE_EQ(kept, 3.5);
    EXPECT_EQ(uiGetActiveControl(panel), other);
}

// While an entry settles the user may already have clicked elsewhere: that
// click (a commit of another control, a menu item) comes after the entry, in
// its order; the entry's own commits are the spinning's and go. After an entry
// out of range the click does not act: the user is shown the range first.
TEST_F(Entry, AClickWhileTheEntrySettlesComesAfterItUnlessTheEntryWasRefused) {
    // Four kinds of event: a commit of the control being read, a commit of another control, a menu
    // item and a close request. They differ in whether they outlive the entry.
    const UiEvent eigenes{panel, num, UI_EVENT_COMMIT, 0, 0};
    const UiEvent klick{panel, other, UI_EVENT_COMMIT, 0, 0};
    const UiEvent menue{panel, 7, UI_EVENT_MENU_ITEM, 1, 0};
    const UiEvent zu{panel, 0, UI_EVENT_CLOSE, 0, 0};
    struct Fall {
        const char* name;
        bool ganz;
        double wert;
        std::vector<int> bleiben;  // the kinds left in the queue, in order
    };
    // The limits are 0 to 10 in every case, so 5 is accepted and 50 refused. After a refusal the
    // foreign commit and the menu item are dropped as well, but the close request stays in the
    // queue.
    const Fall faelle[] = {
        {"double in range", false, 5, {UI_EVENT_COMMIT, UI_EVENT_MENU_ITEM, UI_EVENT_CLOSE}},
        {"double out of range", false, 50, {UI_EVENT_CLOSE}},
        {"int in range", true, 5, {UI_EVENT_COMMIT, UI_EVENT_MENU_ITEM, UI_EVENT_CLOSE}},
        {"int out of range", true, 50, {UI_EVENT_CLOSE}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Events left over from the previous case would be counted in this one.
        uiFlushUserEvents();
        // The control's type must match the entry function called further down, integer for
        // iIntEinlesen and double for dDoubleEinlesen.
        uiSetNumericDouble(panel, num, !f.ganz);
        uiSetDouble(panel, num, f.wert);
        // The entry's own commit is posted before and after the foreign one, so the filter has to
        // remove it from the middle of the queue too and keep the order of the rest.
        for (const UiEvent& ev : {eigenes, klick, eigenes, menue, zu}) uiPostUserEvent(ev);
        int out = -1;
        if (f.ganz) iIntEinlesen(panel, num, &out, 0, 10, 1, 0, 0);
        else dDoubleEinlesen(panel, num, &out, 0, 10, 0, 0, -1);
        std::vector<int> arten;
        UiEvent ev;
        while (uiPendingUserEvents() > 0 && uiPollEvent(&ev, 0) == 1) {
            EXPECT_FALSE(ev.control == num && ev.kind == UI_EVENT_COMMIT) << "the entry's own commit came back";
            if (ev.kind == UI_EVENT_COMMIT) {
                EXPECT_EQ(ev.control, other);
            }
            arten.push_back(ev.kind);
        }
        EXPECT_EQ(arten, f.bleiben);
    }
    vTakeMeldungHistory();
}

TEST_F(Entry, IntRangeSignedAndUnsigned) {
    uiSetNumericDouble(panel, num, false);
    struct Case { int v; int mn, mx; int msg; int uns; int out; int range; };
    // The columns are value, minimum, maximum, message on, read as unsigned, expected value and
    // expected range flag. With the unsigned switch the bits of -1 read as 4294967295, far above
    // 100, so the value is held at the maximum; read signed, the same -1 lies inside -10 to 100
    // and stays.
    const Case cases[] = {
        {50, 0, 100, 1, 0, 50, 0},  {150, 0, 100, 1, 0, 100, 1}, {-5, 0, 100, 1, 0, 0, 1},
        {-1, 0, 100, 1, 1, 100, 1},  // -1 read unsigned is the largest value
        {-1, -10, 100, 0, 0, -1, 0}, {-20, -10, 100, 0, 0, -10, 1},
    };
    for (const Case& c : cases) {
        uiSetInt(panel, num, c.v);
        int out = -1;
        EXPECT_EQ(iIntEinlesen(panel, num, &out, c.mn, c.mx, c.msg, 0, c.uns), c.out) << c.v;
        EXPECT_EQ(out, c.range) << c.v;
        int shown = 0;
        uiGetInt(panel, num, &shown);
        EXPECT_EQ(shown, c.out);
    }
    auto boxes = vTakeMeldungHistory();
    // The boxes come from 150, -5 and the unsigned -1. The -20 is corrected too, but its message
    // is off, and 50 needs no message.
    ASSERT_EQ(boxes.size(), 3u);  // only the cases with the message switched on
    EXPECT_EQ(boxes[0].text, "Setting range: 0 - 100");
}

TEST_F(Entry, IntStepsGrowWhileTheArrowIsHeld) {
    uiSetNumericDouble(panel, num, false);
    uiSetIncrement(panel, num, 1);
    uiSetInt(panel, num, 0);
    // A held arrow: the value changes every 12 ms, 110 times.
    int changes = 0;
    double biggest = 0;
    QTimer timer;
    // The gaps of 12 ms are too short for the value to settle, so one single call reads through
    // all the changes, about 1.3 s.
    timer.setInterval(12);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        double inc = 0;
        uiGetIncrement(panel, num, &inc);
        // The increment is put back before the call returns, so the largest one has to be caught
        // while the entry is still running.
        biggest = std::max(biggest, inc);
        // The 111th tick stops the timer without writing, so 110 is the last value set and the one
        // the call must return.
        if (++changes > 110) {
            timer.stop();
            return;
        }
        uiSetInt(panel, num, changes);
    });
    timer.start();
    int out = -1;
    int v = iIntEinlesen(panel, num, &out, 0, 1000, 0, 0, 0);
    // Stops the timer even if the call returned early, since its handler writes to the control and
    // would disturb the checks below.
    timer.stop();
    EXPECT_EQ(v, 110);
    EXPECT_GE(biggest, 10.0);
    double inc = 0;
    uiGetIncrement(panel, num, &inc);
    EXPECT_EQ(inc, 1.0);  // the initial increment again
}

TEST_F(Entry, CrossCheckOfTwoControls) {
    struct Case { double v; double limit; int smaller; int equal; int result; double out; const char* text; };
    // With smaller = 1 the value must lie below the limit, with 0 above it; equal = 1 also lets
    // the limit itself pass. A violation moves the value one step of 0.5 to the right side of the
    // limit: 5 against 5 becomes 4.5 with result 1, and 4 against 5 becomes 5.5 with result 2.
    const Case cases[] = {
        {5, 5, 1, 0, 1, 4.5, "'Min' had to be smaller than 'Max'"},
        {5, 5, 1, 1, 0, 5, nullptr},
        {6, 5, 1, 1, 1, 4.5, "'Min' had to be smaller than 'Max'"},
        {4, 5, 0, 0, 2, 5.5, "'Min' had to be bigger than 'Max'"},
        {5, 5, 0, 1, 0, 5, nullptr},
        {6, 5, 0, 0, 0, 6, nullptr},
        // The correction stays within the field's own limits (0 to 10 here).
        {0, 0, 1, 0, 1, 0, "'Min' had to be smaller than 'Max'"},
        {10, 10, 0, 0, 2, 10, "'Min' had to be bigger than 'Max'"},
    };
    // Replaces the wide range from SetUp so that the last two cases reach an end of it: 0 - 0.5 is
    // held at 0 and 10 + 0.5 at 10. The violation is still reported, although the value does not
    // change.
    uiSetRange(panel, num, 0, 10);
    for (const Case& c : cases) {
        uiSetDouble(panel, num, c.v);
        int result = -1;
        EXPECT_DOUBLE_EQ(dCheckMinMax(panel, num, &result, c.limit, c.smaller, 0.5, "Min", "Max", c.equal), c.out);
        EXPECT_EQ(result, c.result);
        double shown = 0;
        uiGetDouble(panel, num, &shown);
        EXPECT_DOUBLE_EQ(shown, c.out);
        auto boxes = vTakeMeldungHistory();
        if (c.text) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.text);
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
}

TEST(ParameterEntry, CommitNotesPanelAndControl) {
    // The callback sets the first element to 1 on a commit and puts the panel and the control into
    // the next two. Other events, such as a value change, leave the array alone.
    int data[3] = {0, 0, 0};
    EXPECT_EQ(iParamEingabe_cb(UiEvent{4, 7, UI_EVENT_VALUE_CHANGED, 0, 0}, data), 0);
    EXPECT_EQ(data[0], 0);
    EXPECT_EQ(iParamEingabe_cb(UiEvent{4, 7, UI_EVENT_COMMIT, 0, 0}, data), 0);
    EXPECT_EQ(data[0], 1);
    EXPECT_EQ(data[1], 4);
    EXPECT_EQ(data[2], 7);
    // Without an array to fill, the commit is accepted and nothing is noted.
    EXPECT_EQ(iParamEingabe_cb(UiEvent{4, 7, UI_EVENT_COMMIT, 0, 0}, nullptr), 0);
}

// ------------------------------------------------------ stored-value checks

class StoredChecks : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored values are shared by all tests of the process, so they are reset before and after
        // each one. The reset comes first, so that the language and the message setting are
        // applied on top of it.
        vResetOrvadefState();
        iSetSprache(1);
        vShowInfoMessages();
        vTakeMeldungHistory();
    }
    void TearDown() override {
        vTakeMeldungHistory();
        iSetSprache(0);
        vResetOrvadefState();
    }
};

// The dither frequency 909 of channel 0: its limits come from the catalogue.
double limit909(bool max) {
    double d = 0;
    int i = 0;
    int type = -1;
    pvGetParamInfo(&type, 909, 0);
    // The catalogue writes through an untyped pointer, so the target must have the parameter's own
    // type: int for type class 1, double otherwise.
    void* out = iGetParamTypeClass(type) == 1 ? static_cast<void*>(&i) : static_cast<void*>(&d);
    EXPECT_EQ(max ? cGetParamMaxVal(out, 909, 0) : cGetParamMinVal(out, 909, 0), 1);
    return iGetParamTypeClass(type) == 1 ? i : d;
}

// Hands the value over both as int and as double, so it arrives whichever type class 909 has; the
// int is cut toward zero. A failed ASSERT leaves just this helper, and the calling test goes on.
void store909(double v) {
    ASSERT_EQ(cSetParamValue(909, 0, nullptr, static_cast<int>(v), v), 0);
}

// Reads into all the outputs and returns the one that belongs to the parameter's type class.
double stored909() {
    int i = 0;
    double d = 0;
    std::string t;
    EXPECT_EQ(cGetParamValue(909, 0, &t, &i, &d), 0);
    int type = -1;
    pvGetParamInfo(&type, 909, 0);
    return iGetParamTypeClass(type) == 1 ? i : d;
}

TEST_F(StoredChecks, MinimumAndMaximum) {
    const double mn = limit909(false);
    const double mx = limit909(true);
    ASSERT_LT(mn, mx);
    double v = -1;
    store909(mn);
    EXPECT_EQ(cCheckMinValue(909, 0, 0, &v), 0);
    EXPECT_DOUBLE_EQ(v, mn);
    // Storing does not check the limits, so a value below the minimum can be put there for
    // cCheckMinValue to find. The check then replaces the stored value and returns the new one
    // through v.
    store909(mn - 1);
    EXPECT_EQ(cCheckMinValue(909, 0, 0, &v), 1);
    // The minimum rounded to the step, never below the minimum.
    double step = 0;
    cGetParamSchritt(&step, 909);
    const double adapted = stored909();
    EXPECT_DOUBLE_EQ(v, adapted);
    EXPECT_GE(adapted, mn);
    if (step > 0) {
        // Together with the line before, this pins the first multiple of the step at or above the
        // minimum. For a minimum of 4 and a step of 5 that would be 5; 10 would fail, because 10 -
        // 5 is not below 4.
        EXPECT_LT(adapted - step, mn);
        // remainder measures the distance to the nearest multiple, so a value a hair below one
        // gives almost 0, where fmod would give almost the whole step.
        EXPECT_NEAR(std::remainder(adapted, step), 0.0, 1e-9);
    }
    auto boxes = vTakeMeldungHistory();
    ASSERT_EQ(boxes.size(), 1u);
    std::string name;
    cGetParamName(name, 909, 0, 0);
    EXPECT_EQ(boxes[0].text, "The parameter '" + name + "' will be adapted!");
    EXPECT_FALSE(boxes[0].escapeEnabled);

    store909(mx + 1);
    // Each check looks at its own side: a value above the maximum passes the minimum check without
    // being changed.
    EXPECT_EQ(cCheckMinValue(909, 0, 0, &v), 0);
    EXPECT_EQ(cCheckMaxValue(909, 0, 0, &v), 1);
    EXPECT_LE(stored909(), mx);
    // The adapted value is the last one within the maximum, as one more step would exceed it. This
    // can hold together with the line before just when 909 has a step greater than 0.
    EXPECT_GT(stored909() + step, mx);
    store909(mx);
    EXPECT_EQ(cCheckMaxValue(909, 0, 0, &v), 0);
    vTakeMeldungHistory();
}

TEST_F(StoredChecks, DefaultAdaptsAnyOtherValue) {
    double def = -12345;
    cGetParamDefVal(&def, 909, 0);
    int type = -1;
    pvGetParamInfo(&type, 909, 0);
    // For type class 1 the default is read again into an int, and that result replaces whatever
    // the first call left in def.
    if (iGetParamTypeClass(type) == 1) {
        int i = -12345;
        cGetParamDefVal(&i, 909, 0);
        def = i;
    }
    double v = -1;
    store909(def);
    EXPECT_EQ(cCheckDefValue(909, 0, 0, &v), 0);
    store909(def + 2);  // inside the range, still adapted
    EXPECT_EQ(cCheckDefValue(909, 0, 0, &v), 1);
    EXPECT_DOUBLE_EQ(stored909(), def);
    auto boxes = vTakeMeldungHistory();
    // The single box belongs to the second check, so a value equal to the default is passed
    // without a message. Unlike the box of the minimum check, this one can be left with Escape.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].escapeEnabled);
}

TEST_F(StoredChecks, UnreadableLimitOrValue) {
    // A check that cannot read its limit or its value returns -1, leaves the caller's variable at
    // 77 and shows no box.
    double v = 77;
    EXPECT_EQ(cCheckMinValue(999999, 0, 0, &v), -1);
    EXPECT_EQ(cCheckDefValue(999999, 0, 0, &v), -1);
    EXPECT_EQ(cCheckMaxValue(909, 0, 99, &v), -1);  // no storage at that index
    EXPECT_DOUBLE_EQ(v, 77);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

}  // namespace
