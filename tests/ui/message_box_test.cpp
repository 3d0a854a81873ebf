// The message box: results, layout, refusal, muting, the notice slot.
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include "common/test_env.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"

namespace {

// Exercises iShowMeldung through its return value and the records that vTakeMeldungHistory hands
// back. Button answers come from one of two sources: a list queued with vMeldungScript before the
// call, or, once vMeldungSetUnscriptedWait(true) lets the box really wait, a whenOpen callback or
// timer that acts while the call blocks. Language, mute settings, close flag, history and the
// notice slot are shared between tests, so SetUp brings them to a known start and TearDown clears
// what a test may leave. Taking the history also empties it, which is why h[0] means the first box
// since the last take.
class MessageBox : public ::testing::Test {
protected:
    // Both settings start at 1, which lets information and warnings appear; a test that left one
    // at 0 would otherwise mute boxes in the next test. The history is emptied last so that sizes
    // and indices count only the test's own boxes.
    void SetUp() override {
        iSetSprache(1);
        cSetParamValue(100105, 0, nullptr, 1, 0);
        cSetParamValue(100106, 0, nullptr, 1, 0);
        uiSetCloseFlag(false);
        vTakeMeldungHistory();
    }
    // The notice is removed with kind 0, which neither mute setting affects, so this works even
    // when a test ended with both at 0. The pending count has to be read before the script is
    // cleared, or a leftover answer would go unnoticed. Expectations are used instead of
    // assertions so that a failed check does not skip the remaining cleanup.
    void TearDown() override {
        vMeldungSetUnscriptedWait(false);
        uiSetCloseFlag(false);
        iShowMeldung(-2, 0, 0, "", "", 0);
        EXPECT_EQ(iMeldungScriptPending(), 0) << "every scripted answer was used";
        vMeldungScript({});
        EXPECT_EQ(uiTopPopup(), 0) << "no box left on screen";
    }
    orva_test::WindowWatchdog watchdog_;  // a box a test fails to end is ended
};

TEST_F(MessageBox, EveryButtonSetReturnsWhatItsButtonsMean) {
    struct Case {
        int set;
        std::vector<int> actions;
        int expected;
    };
    // Press numbers name places from the left, and results fall from 2: set 3 gives 2 for Yes, 1
    // for No and 0 for Cancel. Escape is allowed throughout the table, yet set 5 still answers it
    // with 0, while set 2 answers with 1.
    const Case cases[] = {
        {0, {MELDUNG_PRESS_2}, 2},  // OK stands in the middle place
        {0, {MELDUNG_ESCAPE}, 2},  // the only answer, however the box is closed
        {0, {MELDUNG_CLOSE}, 2},
        {1, {MELDUNG_PRESS_1}, 2},
        {1, {MELDUNG_PRESS_2}, 0},  // Cancel
        {1, {MELDUNG_ESCAPE}, 0},
        {2, {MELDUNG_PRESS_1}, 2},
        {2, {MELDUNG_PRESS_2}, 1},
        {2, {MELDUNG_ESCAPE}, 1},  // Escape on Yes/No means No
        {2, {MELDUNG_CLOSE}, 1},
        {3, {MELDUNG_PRESS_1}, 2},
        {3, {MELDUNG_PRESS_2}, 1},
        {3, {MELDUNG_PRESS_3}, 0},
        {3, {MELDUNG_ESCAPE}, 0},
        {3, {MELDUNG_CLOSE}, 0},
        {4, {MELDUNG_PRESS_1}, 2},
        {4, {MELDUNG_HELP, MELDUNG_PRESS_1}, 2},  // Help keeps the box open
        {4, {MELDUNG_ESCAPE}, 2},
        {4, {MELDUNG_CLOSE}, 2},
        {5, {MELDUNG_PRESS_1}, 2},
        {5, {MELDUNG_PRESS_2}, 1},
        {5, {MELDUNG_HELP, MELDUNG_ESCAPE}, 0},
        {6, {MELDUNG_HELP, MELDUNG_PRESS_2}, 1},
    };
    for (const Case& c : cases) {
        vMeldungScript(c.actions);
        EXPECT_EQ(iShowMeldung(c.set, 1, 1, "", "Question?", -1), c.expected)
            << "set " << c.set << " first action " << c.actions[0];
        // Checked for each case, so an unused answer is reported with its own box. For {HELP,
        // PRESS_1} a zero shows that one box took both entries and did not end on Help.
        EXPECT_EQ(iMeldungScriptPending(), 0);
    }
}

// The third argument is the escape permission. With 0, sets 2, 5 and 6 give 0 for Escape and close
// box alike, so the caller can tell leaving the question from a No, which is 1.
TEST_F(MessageBox, WithoutEscapePermissionAQuestionWithoutCancelEndsWithNeitherAnswer) {
    for (int set : {2, 5, 6}) {
        for (int action : {MELDUNG_ESCAPE, MELDUNG_CLOSE}) {
            vMeldungScript({action});
            EXPECT_EQ(iShowMeldung(set, 1, 0, "", "Sure?", 0), 0) << "set " << set << " action " << action;
        }
    }
    auto h = vTakeMeldungHistory();
    // Three sets times two actions make six boxes, each with its own record.
    ASSERT_EQ(h.size(), 6u);
    EXPECT_FALSE(h[0].escapeEnabled);
}

// Nobody answers in a batch run: a box ends at once as its close box would,
// its text goes to the error output; a pop-up with a loop of its own ends as
// the close flag ends it and names itself there. Both end without anybody
// pressing anything (the boxes really wait for the user here).
TEST_F(MessageBox, InABatchRunEveryWindowAnswersItselfAndReportsToTheErrorOutput) {
    vMeldungSetUnscriptedWait(true);
    vSetBatchFlag(1);
    testing::internal::CaptureStderr();
    // The line break in the text comes out as a space in the error output, and the empty title is
    // replaced by "ORVA Message"; the search strings below rely on both.
    const int frage = iShowMeldung(2, 1, 1, "", "Do you want to repeat\nthe process?", 0);
    const int ok = iShowMeldung(0, 4, 0, "Careful", "Nothing was sent.", 0);
    // The title begins with a space, but the expected report has only one space after "ORVA:", so
    // the leading one is dropped.
    const int panel = uiNewPanel(0, " A window of its own", 10, 10, 100, 200);
    ASSERT_GT(panel, 0);
    uiInstallPopup(panel);
    UiEvent ev;
    const int gewartet = uiWaitEvent(&ev);
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    const std::string fehlerAusgabe = testing::internal::GetCapturedStderr();
    // The batch flag outlives the call that set it, so it is cleared before the last box, which
    // has to take its scripted answer.
    vSetBatchFlag(0);
    EXPECT_EQ(frage, 1) << "No, as Escape and the close box give";
    // An OK box that nobody answered gives 0, distinct from the 2 of a pressed OK.
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(gewartet, 0);
    EXPECT_EQ(ev.kind, UI_EVENT_PROGRAM_CLOSE);
    EXPECT_FALSE(uiGetCloseFlag()) << "only the window ended, not the program";
    EXPECT_NE(fehlerAusgabe.find("ORVA: ORVA Message: Do you want to repeat the process?\n"), std::string::npos)
        << fehlerAusgabe;
    EXPECT_NE(fehlerAusgabe.find("ORVA: Careful: Nothing was sent.\n"), std::string::npos) << fehlerAusgabe;
    EXPECT_NE(fehlerAusgabe.find("ORVA: A window of its own: closed"), std::string::npos) << fehlerAusgabe;
    // Outside a batch run the boxes wait for the user again.
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(iShowMeldung(2, 1, 1, "", "Again?", 0), 2);
}

TEST_F(MessageBox, TheEscapeKeyOfTheKeyboardEndsTheBox) {
    vMeldungSetUnscriptedWait(true);
    // The callback has to be arranged first, because iShowMeldung does not return until the box
    // has ended.
    orva_test::whenOpen(uiTopPopup, [](int box) {
        // A window shortcut reaches only the active window.
        QWidget* w = uiPanelWidget(box);
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(iShowMeldung(2, 1, 1, "", "Escape me", 0), 1);
    // The result 1 is no proof by itself: the close flag also ends a Yes/No box with 1.
    EXPECT_FALSE(uiGetCloseFlag()) << "the key ended the box, not the watchdog";
}

// The Escape key and the close box of the keyboard and the window end every
// box with buttons: as its Cancel, as its only answer (OK), as No on Yes/No
// when the escape is allowed, and with neither Yes nor No (0) on a question
// without Cancel when it is not.
TEST_F(MessageBox, TheEscapeKeyAndTheCloseBoxActAsCancelTheOnlyButtonOrNeitherAnswer) {
    vMeldungSetUnscriptedWait(true);
    struct Case {
        int set;
        int escape;
        bool closeBox;
        int expected;
    };
    const Case cases[] = {
        {0, 1, false, 2}, {0, 1, true, 2},   // OK only: a typed value is kept
        {0, 0, false, 2}, {0, 0, true, 2},
        {1, 0, false, 0}, {1, 0, true, 0},   // OK/Cancel: Cancel
        {2, 1, false, 1}, {2, 1, true, 1},   // Yes/No: No
        {2, 0, false, 0}, {2, 0, true, 0},   // neither
        {3, 0, false, 0}, {3, 0, true, 0},   // Yes/No/Cancel: Cancel
        {4, 1, false, 2}, {4, 0, true, 2},   // OK beside Help
        {5, 0, false, 0}, {5, 0, true, 0},   // Yes/No/Help: neither
    };
    for (const Case& c : cases) {
        orva_test::whenOpen(uiTopPopup, [c](int box) {
            QWidget* w = uiPanelWidget(box);
            QApplication::setActiveWindow(w);
            if (c.closeBox) w->close();
            else QTest::keyClick(w, Qt::Key_Escape);
        });
        // Kind 4 depends on setting 100106 being 1. A muted warning would return 2 at once and
        // never open a box for the callback.
        EXPECT_EQ(iShowMeldung(c.set, 4, c.escape, "", "Leave", -1), c.expected)
            << "set " << c.set << " escape " << c.escape << (c.closeBox ? " close box" : " Escape");
        EXPECT_FALSE(uiGetCloseFlag()) << "set " << c.set << ": the box stayed until the watchdog";
        // A flag left set by a failed case would end the next box too and blur which case failed.
        uiSetCloseFlag(false);
    }
}

TEST_F(MessageBox, TheReturnKeyPressesTheButtonHoldingTheFocus) {
    vMeldungSetUnscriptedWait(true);
    struct Case {
        int buttons;
        int expected;
    };
    // The low bits choose the button set, the high bits the button that starts with the focus:
    // 0x40000000 the second, 0x20000000 the third. So 0x40000002 is Yes/No on No and gives 1, and
    // 0x20000003 is Yes/No/Cancel on Cancel and gives 0.
    const Case cases[] = {{0, 2}, {2, 2}, {0x40000002, 1}, {0x20000003, 0}, {0x40000001, 0}};
    for (const Case& c : cases) {
        orva_test::whenOpen(uiTopPopup, [](int box) {
            QWidget* w = uiPanelWidget(box);
            QApplication::setActiveWindow(w);
            // The key goes to the focused child, not to the window, so the result depends on where
            // the box put the focus.
            QWidget* f = w->focusWidget();
            if (f) QTest::keyClick(f, Qt::Key_Return);
            else uiSetCloseFlag(true);   // nothing has the focus
        });
        EXPECT_EQ(iShowMeldung(c.buttons, 1, 0, "", "Return", -1), c.expected) << std::hex << c.buttons;
        EXPECT_FALSE(uiGetCloseFlag()) << std::hex << c.buttons << ": Return did not end the box";
        uiSetCloseFlag(false);
    }
}

TEST_F(MessageBox, TheSpaceKeyPressesTheButtonHoldingTheFocus) {
    vMeldungSetUnscriptedWait(true);
    struct Case {
        int buttons;
        int expected;
    };
    // 0x20000002 asks for a third button that Yes/No does not have; the focus falls back to the
    // first, giving 2. 0x80000003 also starts on the first button. The cast is needed because that
    // constant does not fit a signed int and braces forbid the narrowing.
    const Case cases[] = {
        {2, 2}, {0x40000002, 1}, {0x20000002, 2}, {3, 2}, {0x40000003, 1}, {0x20000003, 0},
        {static_cast<int>(0x80000003u), 2}, {0, 2}, {0x40000001, 0},
    };
    for (const Case& c : cases) {
        orva_test::whenOpen(uiTopPopup, [](int box) {
            QWidget* f = uiPanelWidget(box)->focusWidget();
            if (f) QTest::keyClick(f, Qt::Key_Space);
            else uiSetCloseFlag(true);   // nothing has the focus
        });
        EXPECT_EQ(iShowMeldung(c.buttons, 1, 1, "", "Focus", -1), c.expected) << std::hex << c.buttons;
        uiSetCloseFlag(false);
    }
}

TEST_F(MessageBox, TheCloseFlagEndsTheBoxAsEscapeWould) {
    vMeldungSetUnscriptedWait(true);
    for (int set : {4, 5, 2}) {
        // The previous round ended with the flag set; without this reset the next box would end
        // before the timer fires.
        uiSetCloseFlag(false);
        QTimer::singleShot(10, qApp, [] { uiSetCloseFlag(true); });
        // Escape is not permitted here, and the results differ from those of the key: set 2 gives
        // 1 instead of 0, and set 4 gives 0 instead of 2.
        EXPECT_EQ(iShowMeldung(set, 1, 0, "", "Waiting", 100), set == 2 ? 1 : 0) << "set " << set;
    }
}

TEST_F(MessageBox, TextsOfMoreThanTenLinesAreRefused) {
    const std::string ten = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    // One answer serves four calls, because the three refused ones open no box and take nothing
    // from the script.
    vMeldungScript({MELDUNG_PRESS_2});
    EXPECT_EQ(iShowMeldung(0, 1, 1, "", ten, 0), 2);
    EXPECT_EQ(iShowMeldung(0, 1, 1, "", ten + "\n11", 0), -1);
    // A trailing line break counts as the start of an eleventh line, even though nothing follows
    // it.
    EXPECT_EQ(iShowMeldung(0, 1, 1, "", ten + "\n", 0), -1);
    // The limit holds for the notice as well, and the refused one leaves the slot empty.
    EXPECT_EQ(iShowMeldung(-1, 1, 1, "", ten + "\n", 0), -1);
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u) << "refused texts show nothing";
    // Ten lines add seven steps of 15 to the base values: height 120 + 105 = 225 and button top 80
    // + 105 = 185, so the distance of 40 below the button top stays.
    EXPECT_EQ(h[0].height, 120 + 15 * 7);
    EXPECT_EQ(h[0].buttonTop, 80 + 15 * 7);
    EXPECT_EQ(iGetMeldungNoticePanel(), 0);
}

TEST_F(MessageBox, InformationAndWarningsAreMutedByTheSettings) {
    struct Case {
        int param, kind, set;
    };
    // Setting 100105 governs kind 3 and 100106 kind 4, both for boxes with buttons and for the
    // notice (set -1). A muted call returns 2, the value of OK or Yes, so callers go on as if it
    // had been confirmed.
    const Case cases[] = {{100105, 3, 0}, {100106, 4, 3}, {100105, 3, -1}, {100106, 4, -1}};
    for (const Case& c : cases) {
        cSetParamValue(c.param, 0, nullptr, 0, 0);
        EXPECT_EQ(iShowMeldung(c.set, c.kind, 1, "", "muted", 0), 2) << c.param << " set " << c.set;
        EXPECT_EQ(iGetMeldungNoticePanel(), 0);
        // Switched on again so that the next case is muted by its own setting alone.
        cSetParamValue(c.param, 0, nullptr, 1, 0);
    }
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    // Errors and questions are never muted.
    cSetParamValue(100105, 0, nullptr, 0, 0);
    cSetParamValue(100106, 0, nullptr, 0, 0);
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
    EXPECT_EQ(iShowMeldung(1, 5, 1, "", "error", 0), 2);
    EXPECT_EQ(iShowMeldung(2, 1, 1, "", "question", 0), 1);
}

TEST_F(MessageBox, TheNoticeStaysUntilRemovedAndMutingAppliesToRemovalToo) {
    // Set -1 shows the notice and returns 0 without waiting; set -2 removes it later.
    EXPECT_EQ(iShowMeldung(-1, 3, 0, "", "Please wait ...", 0), 0);
    const int notice = iGetMeldungNoticePanel();
    ASSERT_GT(notice, 0);
    EXPECT_TRUE(uiPanelVisible(notice));
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_TRUE(h[0].captions.empty());
    EXPECT_EQ(h[0].height, 90);

    // Removing with a muted kind leaves it, as its showing would have been muted.
    cSetParamValue(100105, 0, nullptr, 0, 0);
    // The 2 reports that the call was muted, and the panel number checked next shows that the
    // notice is still there. A caller has to remove it with a kind that is not muted.
    EXPECT_EQ(iShowMeldung(-2, 3, 0, "", "", 0), 2);
    EXPECT_EQ(iGetMeldungNoticePanel(), notice);
    cSetParamValue(100105, 0, nullptr, 1, 0);
    EXPECT_EQ(iShowMeldung(-2, 3, 0, "", "", 0), 0);
    EXPECT_EQ(iGetMeldungNoticePanel(), 0);
    EXPECT_FALSE(uiPanelExists(notice));

    // A second notice replaces the first one: one slot, nothing left behind.
    iShowMeldung(-1, 0, 0, "", "one", 0);
    const int first = iGetMeldungNoticePanel();
    iShowMeldung(-1, 0, 0, "", "two", 0);
    EXPECT_FALSE(uiPanelExists(first));
    EXPECT_GT(iGetMeldungNoticePanel(), 0);
    EXPECT_EQ(iShowMeldung(-2, 0, 0, "", "", 0), 0);
    // Removing without a notice touches no other pop-up.
    const int other = uiNewPanel(0, "other", -1, -1, 50, 50);
    // The foreign pop-up is on top while the slot is empty, so a removal that simply took the
    // topmost pop-up would be caught here.
    uiInstallPopup(other);
    EXPECT_EQ(iShowMeldung(-2, 0, 0, "", "", 0), 0);
    EXPECT_EQ(uiTopPopup(), other);
    uiRemovePopup(other);
    uiDiscardPanel(other);
}

TEST_F(MessageBox, LayoutFollowsSetKindAndText) {
    const std::string longLine(300, 'W');
    struct Case {
        int buttons, kind;
        std::string title, text;
        int width;
        std::vector<std::string> captions;
        std::vector<int> lefts;
        int focus;
        std::string shownTitle;
    };
    // Buttons are 106 apart, and one, two or three of them need widths of 160, 266 and 372. The
    // 300 letters widen the box to 720, with or without an icon, and the single button stays
    // centred: 35 + (720 - 160) / 2 = 315. The focus column counts places, so a lone OK has focus
    // 2.
    const Case cases[] = {
        {0, 0, "", "Hi", 160, {"__OK"}, {35}, 2, " ORVA Message"},
        {3, 1, "", "Hi", 372, {"__Yes", "__No", "__Cancel"}, {35, 141, 247}, 1, " ORVA Message"},
        {2, 4, "", "Hi", 266, {"__Yes", "__No"}, {35, 141}, 1, " ORVA Message"},
        {1, 3, "Own title", "Hi", 266, {"__OK", "__Cancel"}, {35, 141}, 1, "Own title"},
        {4, 5, "", "Hi", 266, {"__OK", "__Help"}, {35, 141}, 1, " Error"},
        {5, 3, "", "Hi", 372, {"__Yes", "__No", "__Help"}, {35, 141, 247}, 1, " ORVA Confirm"},
        {0, 0, "", longLine, 720, {"__OK"}, {315}, 2, " ORVA Message"},
        {0, 1, "", longLine, 720, {"__OK"}, {315}, 2, " ORVA Message"},
        {0x40000002, 1, "", "Hi", 266, {"__Yes", "__No"}, {35, 141}, 2, " ORVA Message"},
        {0x20000003, 1, "", "Hi", 372, {"__Yes", "__No", "__Cancel"}, {35, 141, 247}, 3, " ORVA Message"},
        {0x20000002, 1, "", "Hi", 266, {"__Yes", "__No"}, {35, 141}, 1, " ORVA Message"},
        {static_cast<int>(0x80000003u), 1, "", "Hi", 372, {"__Yes", "__No", "__Cancel"}, {35, 141, 247}, 1,
         " ORVA Message"},
    };
    for (const Case& c : cases) {
        // A lone OK answers to the second place, so buttons 0 needs PRESS_2 and the other rows
        // PRESS_1. The sum relies on the press constants being consecutive.
        vMeldungScript({MELDUNG_PRESS_1 + (c.buttons == 0 ? 1 : 0)});
        iShowMeldung(c.buttons, c.kind, 1, c.title, c.text, -1);
        auto h = vTakeMeldungHistory();
        ASSERT_EQ(h.size(), 1u);
        const MeldungInfo& m = h[0];
        const std::string what = "buttons " + std::to_string(c.buttons) + " kind " + std::to_string(c.kind);
        EXPECT_EQ(m.width, c.width) << what;
        EXPECT_EQ(m.captions, c.captions) << what;
        EXPECT_EQ(m.lefts, c.lefts) << what;
        EXPECT_EQ(m.focus, c.focus) << what;
        EXPECT_EQ(m.title, c.shownTitle) << what;
        EXPECT_EQ(m.icon, c.kind != 0 && c.kind != 2) << what;
    }
}

TEST_F(MessageBox, TextPlacementByLineCountAndIcon) {
    struct Case {
        int kind;
        std::string text;
        int top, left;
    };
    // More lines start higher, so the block stays roughly centred. An icon moves the text 40 to
    // the right, from 20 to 60, and makes the second line raise the start by 9 instead of 12.
    const Case cases[] = {
        {0, "one", 34, 20}, {0, "one\ntwo", 22, 20}, {0, "1\n2\n3", 13, 20},
        {3, "one", 34, 60}, {3, "one\ntwo", 25, 60}, {3, "1\n2\n3", 16, 60},
    };
    for (const Case& c : cases) {
        vMeldungScript({MELDUNG_PRESS_2});
        iShowMeldung(0, c.kind, 1, "", c.text, 0);
        auto h = vTakeMeldungHistory();
        ASSERT_EQ(h.size(), 1u);
        EXPECT_EQ(h[0].textTop, c.top) << c.kind << " " << c.text;
        EXPECT_EQ(h[0].textLeft, c.left) << c.kind << " " << c.text;
        if (c.kind == 0) {
            // Without an icon the text keeps a margin of 20 on both sides, hence 40 less than the
            // box.
            EXPECT_EQ(h[0].textWidth, h[0].width - 40);
        }
    }
}

TEST_F(MessageBox, TitlesAreCutAt49Characters) {
    vMeldungScript({MELDUNG_PRESS_2});
    iShowMeldung(0, 1, 1, std::string(60, 'T'), "x", 0);
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].title, std::string(49, 'T'));
}

TEST_F(MessageBox, TheWaitCursorIsBackAfterTheBox) {
    uiSetWaitCursor(true);
    vMeldungScript({MELDUNG_PRESS_2});
    iShowMeldung(0, 1, 1, "", "x", 0);
    EXPECT_TRUE(uiGetWaitCursor());
    uiSetWaitCursor(false);
}

// With neither a script nor permission to wait, a box ends by itself, and with the values the
// close flag gives: Yes/No returns 1 although escape is not permitted.
TEST_F(MessageBox, UnscriptedBoxesInTestsEndAtOnce) {
    EXPECT_EQ(iShowMeldung(2, 1, 0, "", "nobody answers", 0), 1);
    EXPECT_EQ(iShowMeldung(3, 1, 0, "", "nobody answers", 0), 0);
}

TEST_F(MessageBox, AShownBoxCarriesReadableText) {
    vMeldungSetUnscriptedWait(true);
    orva_test::TempDir dir;
    const std::string file = dir.file("box.png");
    int textTop = 0, textLeft = 0, textH = 0, textW = 0;
    // Picture and geometry are taken while the box still exists; the close flag comes last because
    // it ends the box and lets iShowMeldung return.
    orva_test::whenOpen(uiTopPopup, [&](int box) {
        uiSavePanelPicture(box, file);
        uiGetGeometry(box, 7, &textTop, &textLeft, &textH, &textW);
        uiSetCloseFlag(true);
    });
    iShowMeldung(0, 1, 1, "", "Dark letters HHHH", 0);
    QImage img(QString::fromStdString(file));
    ASSERT_FALSE(img.isNull());
    // Guards the count below: an empty text rectangle would find no dark pixels and hide the real
    // cause.
    ASSERT_GT(textW, 40);
    int dark = 0;
    for (int y = textTop; y < textTop + textH && y < img.height(); ++y)
        for (int x = textLeft; x < textLeft + textW && x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 110) ++dark;
    // Gray runs from 0 for black to 255 for white, and values under 110 count as dark. Text drawn
    // in a pale colour, or not at all, stays below the limit.
    EXPECT_GT(dark, 40);
}

}  // namespace

namespace {

TEST(MessageBoxIcons, TheKindsIconsLieInTheProgramFolder) {
    for (const char* name : {"frage.ico", "info.ico", "achtung.ico", "error.ico"}) {
        QImage img(QString::fromStdString(uiGetProgramFolder() + "/icons/" + name));
        // An icon that cannot be loaded has width 0, so it fails both checks, and the loop still
        // goes on to the remaining names.
        EXPECT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.width(), 32) << name;
    }
}

}  // namespace
