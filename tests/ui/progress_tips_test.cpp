// Progress windows, control tips and the two software notices.
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/message_panels.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <optional>
#include "catalogue/state_params.h"
#include "mainwin/control_value_tip.h"
#include "common/test_env.h"

namespace {

// Runs the one-bar and the two-bar transfer window through their modes (opening, moving the bars,
// relabelling, closing) and reads the result back from the controls. After that it checks the
// control tips and two notices that wait for OK. Language, closing pause, unattended flag,
// parameter values and the kept windows are program-wide state that outlives a test, so the
// fixtures set what they depend on and a test that changes more puts it back. A transfer window
// has a panel number from its getter only while it is open; closed, the getter gives 0.
class Progress : public ::testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        // With a pause of 0 a close does not hold up the tests that are not about the pause.
        vSetTransmitStatusPause(0);
        uiFlushUserEvents();
    }
    // Closes both windows whether or not the test left one open, as a failed ASSERT or the last
    // opening in the module name test does. A 1 as last argument closes without the pause. A
    // pop-up still on top after that would block the windows of later tests, hence the check.
    void TearDown() override {
        iShowTransmitStatus(3, nullptr, 0, 1);
        iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
        vSetTransmitStatusPause(500);
        EXPECT_EQ(uiTopPopup(), 0);
    }
    static int bar(int panel, int ctl) {
        // Starts from -1, a value the tests never set a bar to, so a read that delivers nothing
        // shows up in the comparison.
        int v = -1;
        uiGetInt(panel, ctl, &v);
        return v;
    }
    static std::string text(int panel, int ctl) {
        std::string t;
        uiGetText(panel, ctl, &t);
        return t;
    }
};

TEST_F(Progress, OneBarReportsCancelAndKeepsItsBar) {
    EXPECT_EQ(iShowTransmitStatus(2, nullptr, 50, 0), 0) << "no window: no effect";
    EXPECT_EQ(iShowTransmitStatus(1, "Sending parameters", 0, 0), 0);
    const int p = iGetTransmitStatusPanel();
    ASSERT_GT(p, 0);
    EXPECT_EQ(uiGetPanelTitle(p), " ORVA Message");
    EXPECT_EQ(uiGetCaption(p, P_STATUS_ABBR), "__Cancel");
    EXPECT_EQ(uiGetCaption(p, P_STATUS_PROZENT), "Sending parameters");
    EXPECT_EQ(iShowTransmitStatus(2, nullptr, 40, 0), 0);
    EXPECT_EQ(bar(p, P_STATUS_PROZENT), 40);
    QTest::mouseClick(uiControlWidget(p, P_STATUS_ABBR), Qt::LeftButton);
    // Cancel is looked for every few steps of a transfer, not at each one.
    EXPECT_TRUE(QTest::qWaitFor([] { return iShowTransmitStatus(2, nullptr, 40, 0) == 1; }, orva_test::kHangMs));
    // The polling above sent 40 each time, so the bar has to stand where it was before the click.
    EXPECT_EQ(bar(p, P_STATUS_PROZENT), 40);
    EXPECT_EQ(iShowTransmitStatus(2, nullptr, 60, 0), 0) << "Cancel is reported once";
    EXPECT_EQ(bar(p, P_STATUS_PROZENT), 60);
    EXPECT_TRUE(uiPanelExists(p)) << "Cancel is only reported; the caller closes";
    EXPECT_EQ(iShowTransmitStatus(3, nullptr, 0, 1), 0);
    // A closed window may be hidden or gone; the null check covers the second case.
    EXPECT_FALSE(uiPanelWidget(p) && uiPanelWidget(p)->isVisible());
    EXPECT_EQ(iGetTransmitStatusPanel(), 0);
}

// A transfer of many passes opens and closes its windows again and again: the
// window is loaded once and comes back as new, in the language of the moment.
TEST_F(Progress, AWindowOpenedAgainIsTheOneLoadedBeforeAsNew) {
    iShowTransmitStatus(1, "Reading", 0, 0);
    const int eins = iGetTransmitStatusPanel();
    iShowTransmitStatus(2, nullptr, 70, 0);
    iShowTransmitStatus(3, nullptr, 0, 1);
    // The language changes between closing and opening again, so the caption of the Cancel button
    // has to be set at each opening and not just when the window is loaded.
    iSetSprache(0);
    iShowTransmitStatus(1, "Lesen", 0, 0);
    const int zwei = iGetTransmitStatusPanel();
    EXPECT_EQ(zwei, eins);
    EXPECT_EQ(uiTopPopup(), zwei);
    // The bar stood at 70 when the window was closed; the opening has to set it back.
    EXPECT_EQ(bar(zwei, P_STATUS_PROZENT), 0);
    EXPECT_EQ(uiGetCaption(zwei, P_STATUS_PROZENT), "Lesen");
    EXPECT_EQ(uiGetCaption(zwei, P_STATUS_ABBR), "__Abbrechen");
    iShowTransmitStatus(3, nullptr, 0, 1);

    iShowKanalTransmitStatus(1, "Allgemein", "Lesen", 0, 3, 0);
    const int kanal = iGetKanalTransmitStatusPanel();
    // Moves the outer bar to its maximum of 3, so that the 0 expected after the next opening can
    // only come from a reset.
    iShowKanalTransmitStatus(2, nullptr, nullptr, 0, 3, 0);
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    EXPECT_EQ(iGetKanalTransmitStatusPanel(), 0);
    iShowKanalTransmitStatus(1, "Allgemein", "Senden", 0, 2, 0);
    EXPECT_EQ(iGetKanalTransmitStatusPanel(), kanal);
    EXPECT_EQ(bar(kanal, P_STAT_KAN_KANAL), 0);
    EXPECT_EQ(text(kanal, P_STAT_KAN_TEXTMSG_2), "Senden");
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    iSetSprache(1);
}

TEST_F(Progress, TwoBarsDoNothingBeforeOpening) {
    // These modes work on an open window. Mode 1 is left out because it opens one, and mode 4 is
    // tried on its own below.
    for (int mode : {2, 3, 5, 6}) {
        EXPECT_EQ(iShowKanalTransmitStatus(mode, "Channel", "x", 50, 1, 0), 0) << mode;
        EXPECT_EQ(iGetKanalTransmitStatusPanel(), 0);
    }
    EXPECT_EQ(iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 0), 0) << "closing when closed is harmless";
}

TEST_F(Progress, TwoBarsFollowTheTransfersCallingOrder) {
    // Parameter 10087 supplies the second line of the heading, so it has to be set before the
    // window opens.
    cSetParamValue(10087, 0, "ZT4 test module", 0, 0);
    ASSERT_EQ(iShowKanalTransmitStatus(1, "General", "Loading parameters", 0, -3, 0), 0);
    const int p = iGetKanalTransmitStatusPanel();
    ASSERT_GT(p, 0);
    std::string head, sub;
    uiGetText(p, P_STAT_KAN_TEXTMSG_1, &head);
    uiGetText(p, P_STAT_KAN_TEXTMSG_2, &sub);
    EXPECT_EQ(head, "Connect to:\nZT4 test module");
    EXPECT_EQ(sub, "Loading parameters");
    double mn = 0, mx = 0;
    uiGetRange(p, P_STAT_KAN_KANAL, &mn, &mx);
    EXPECT_EQ(mx, 3) << "a negative step opens with its magnitude as maximum";

    // Mode 5 gives the outer bar a new label and a new maximum, here 4 in place of 3, while the
    // window stays open.
    iShowKanalTransmitStatus(5, "Channel", nullptr, 0, 4, 0);
    uiGetRange(p, P_STAT_KAN_KANAL, &mn, &mx);
    EXPECT_EQ(mx, 4);
    EXPECT_EQ(uiGetCaption(p, P_STAT_KAN_KANAL), "Channel");
    uiGetText(p, P_STAT_KAN_TEXTMSG_2, &sub);
    EXPECT_EQ(sub, "Loading parameters") << "a null sub-text keeps the old one";
    // The step of the outer bar is the fifth argument (mode 2), the percentage of the inner bar
    // the fourth (mode 3). The calls pass 0 for the one that their mode is not about.
    EXPECT_EQ(iShowKanalTransmitStatus(2, nullptr, nullptr, 0, 2, 0), 0);
    EXPECT_EQ(bar(p, P_STAT_KAN_KANAL), 2);
    EXPECT_EQ(iShowKanalTransmitStatus(3, nullptr, nullptr, 60, 0, 0), 0);
    EXPECT_EQ(bar(p, P_STAT_KAN_PROZENT), 60);
    QTest::mouseClick(uiControlWidget(p, P_STAT_KAN_ABBR), Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([] { return iShowKanalTransmitStatus(3, nullptr, nullptr, 60, 0, 0) == 1; },
                                orva_test::kHangMs));
    EXPECT_EQ(bar(p, P_STAT_KAN_PROZENT), 60);
    iShowKanalTransmitStatus(6, "Solenoid", "Writing", 0, 0, 0);
    EXPECT_EQ(uiGetCaption(p, P_STAT_KAN_KANAL), "Solenoid");
    // A last argument of -1 closes the window as well, not just 1.
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, -1);
    EXPECT_EQ(iGetKanalTransmitStatusPanel(), 0);
    EXPECT_FALSE(uiPanelWidget(p) && uiPanelWidget(p)->isVisible());
}

TEST_F(Progress, LongModuleNamesAreCutToFiftyCharacters) {
    struct Case {
        size_t length;
        std::string shown;
    };
    // Fifty characters still fit and stay whole. With 51 the name is cut to 47 and three dots are
    // added, which makes 50 again.
    const Case cases[] = {{50, std::string(50, 'N')}, {51, std::string(47, 'N') + "..."}};
    for (const Case& c : cases) {
        // The name is set before each opening and the window closed after each round, so the
        // heading read belongs to this round's name.
        cSetParamValue(10087, 0, std::string(c.length, 'N').c_str(), 0, 0);
        iShowKanalTransmitStatus(1, "General", "", 0, 1, 0);
        std::string head;
        uiGetText(iGetKanalTransmitStatusPanel(), P_STAT_KAN_TEXTMSG_1, &head);
        EXPECT_EQ(head, "Connect to:\n" + c.shown) << c.length;
        iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    }
    // Module texts are Windows-1252: shown as the characters they are.
    cSetParamValue(10087, 0, "M\xFCller \x80", 0, 0);
    iShowKanalTransmitStatus(1, "General", "", 0, 1, 0);
    std::string head;
    uiGetText(iGetKanalTransmitStatusPanel(), P_STAT_KAN_TEXTMSG_1, &head);
    // Byte FC is ü in Latin-1 too, but 80 is the euro sign only in Windows-1252, so the second
    // character tells the two apart. The window is still open here; TearDown closes it.
    EXPECT_EQ(head, "Connect to:\nMüller €");
}

TEST_F(Progress, AFinishedTransferShowsFullBarsBeforeClosing) {
    vSetTransmitStatusPause(20);
    iShowKanalTransmitStatus(1, "General", "", 0, 5, 0);
    const int p = iGetKanalTransmitStatusPanel();
    int outerAtClose = -1, innerAtClose = -1;
    // Fires after 5 ms, inside the closing pause of 20 ms. It can do so only because the closing
    // call serves events while it waits; otherwise both values would still be -1 afterwards.
    QTimer::singleShot(5, qApp, [&] {
        outerAtClose = bar(p, P_STAT_KAN_KANAL);
        innerAtClose = bar(p, P_STAT_KAN_PROZENT);
    });
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 0);
    // Full means the maximum given at opening for the outer bar, here 5, and 100 percent for the
    // inner one. Neither bar was moved by the test, so the close itself filled them.
    EXPECT_EQ(outerAtClose, 5);
    EXPECT_EQ(innerAtClose, 100);
}

// A read closes its connection window with the closing pause and opens the
// two-bar window right after, between two exchanges on the line: the two-bar
// window is loaded while the other one shows its full bar, hidden until it
// opens, and is the window that opens then.
TEST_F(Progress, TheOtherWindowIsLoadedDuringTheClosingPause) {
    // No two-bar window kept from before.
    iShowKanalTransmitStatus(1, "General", "", 0, 1, 1);
    // The window is opened just to learn its number, since the getter gives 0 while it is closed.
    // The closing call follows the discard, so the opening further down needs a newly made panel.
    uiDiscardPanel(iGetKanalTransmitStatusPanel());
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);

    vSetTransmitStatusPause(20);
    iShowTransmitStatus(1, "Connecting", 0, 0);
    const int eins = iGetTransmitStatusPanel();
    // The last argument is 0, so this close makes the pause, in which the other window is to be
    // loaded.
    iShowTransmitStatus(3, nullptr, 0, 0);
    EXPECT_EQ(uiTopPopup(), 0) << "the window loaded during the pause stays hidden";
    // Panels are numbered as they are made.
    const int danach = uiNewPanel(0, "probe", 0, 0, 100, 100);
    iShowKanalTransmitStatus(1, "General", "Reading", 0, 3, 0);
    const int kanal = iGetKanalTransmitStatusPanel();
    ASSERT_GT(kanal, 0);
    EXPECT_GT(kanal, eins);
    // Worked example: if the two-bar window is made during the pause as panel 6, the probe becomes
    // 7 and the comparison holds. Made only at its opening, it would come after the probe, as 8,
    // and the check would fail.
    EXPECT_LT(kanal, danach) << "the two-bar window was made after the pause";
    EXPECT_EQ(uiTopPopup(), kanal);
    EXPECT_EQ(bar(kanal, P_STAT_KAN_KANAL), 0);
    EXPECT_EQ(text(kanal, P_STAT_KAN_TEXTMSG_2), "Reading");
    iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 1);
    uiDiscardPanel(danach);
}

// Counts the paint events of every widget of the program.
class Anstriche : public QObject {
public:
    // Installed on the application object, the filter sees the events of the widgets without being
    // attached to each of them.
    Anstriche() { qApp->installEventFilter(this); }
    ~Anstriche() override { qApp->removeEventFilter(this); }
    int zahl = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++zahl;
        // False lets the event go on to its widget; true would swallow it and stop the painting
        // that is being counted.
        return false;
    }
};

// A batch run without a display (the tests run on the offscreen platform)
// moves its bars for nobody: its window takes its values but is neither put
// on a screen nor painted, nor held open with full bars at its end. The
// window kept for the next transfer is shown and painted again once somebody
// can see it.
TEST_F(Progress, InABatchRunWithoutADisplayTheBarsMoveUnpainted) {
    // Resets the flag in its destructor, so that it is also cleared when an ASSERT leaves the test
    // early; otherwise later tests would run unattended.
    struct Unbeaufsichtigt {
        Unbeaufsichtigt() { uiSetUnattended(true); }
        ~Unbeaufsichtigt() { uiSetUnattended(false); }
    };
    // The batch round comes first, so that the second round takes over a window that was last used
    // unpainted and has to bring it back to the screen.
    for (const bool stapel : {true, false}) {
        SCOPED_TRACE(stapel ? "batch run" : "user at the screen");
        // Filled in the batch round only, and destroyed at the end of each round, which ends the
        // unattended state before the next one begins.
        std::optional<Unbeaufsichtigt> lauf;
        if (stapel) lauf.emplace();
        EXPECT_EQ(uiWindowsUnseen(), stapel);
        Anstriche balken;
        iShowKanalTransmitStatus(1, "General", "Reading", 0, 10, 0);
        const int p = iGetKanalTransmitStatusPanel();
        ASSERT_GT(p, 0);
        for (int prozent = 0; prozent <= 100; prozent += 10) {
            iShowKanalTransmitStatus(3, nullptr, nullptr, prozent, 0, 0);
            // Serves events between the steps. A paint that had been requested would arrive here,
            // so a count of 0 really means that none was asked for.
            QTest::qWait(15);
        }
        EXPECT_EQ(bar(p, P_STAT_KAN_PROZENT), 100);
        if (stapel)
            EXPECT_EQ(balken.zahl, 0);
        else
            EXPECT_TRUE(QTest::qWaitFor([&] { return balken.zahl > 0; }, orva_test::kHangMs));
        // The full bars of a finished transfer are shown for a moment, for
        // eyes that see them (the program serves its events meanwhile); a
        // batch run goes on at once.
        vSetTransmitStatusPause(50);
        bool inDerPause = false;
        // A timer of 0 ms fires as soon as events are served. If the flag is set when the closing
        // call returns, that call has waited in an event loop.
        QTimer::singleShot(0, qApp, [&] { inDerPause = true; });
        iShowKanalTransmitStatus(4, nullptr, nullptr, 0, 0, 0);
        EXPECT_EQ(inDerPause, !stapel) << "a closing pause was made";
        // In the batch round the timer has not fired yet. It holds a reference to inDerPause, so
        // it has to run before the round ends and the variable is gone.
        QCoreApplication::processEvents();
    }
}

// One panel with one button, which is not displayed: tips are read back with uiGetToolTip, so no
// window is needed.
class Tips : public ::testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        panel = uiNewPanel(0, "tips", 0, 0, 100, 200);
        block = uiNewControl(panel, UI_COMMAND_BUTTON, "SK", 10, 10);
    }
    void TearDown() override { uiDiscardPanel(panel); }
    int panel = 0, block = 0;
};

TEST_F(Tips, TableTextsGivenTextsRemovalAndDimmedControls) {
    vShowControlTip(panel, block, 0, nullptr);
    EXPECT_EQ(uiGetToolTip(panel, block), "Adjustments of the command value signal");
    struct Case {
        int tip;
        const char* text;
        std::string expected;
    };
    // The rows run in order and build on each other. 57 is the first number past the table and -2
    // lies below it, so without a text both leave the tip as it is. 99 is past the table too but
    // brings its own text, and -1 removes the tip even when a text comes with it.
    const Case cases[] = {
        {57, nullptr, "Adjustments of the command value signal"},  // unchanged
        {-2, nullptr, "Adjustments of the command value signal"},
        {56, nullptr, "Straddle carrier operation"},
        {99, "own text", "own text"},
        {-1, "ignored", ""},
        {3, nullptr, "Adjustments of the controller"},
        {-1, nullptr, ""},
    };
    for (const Case& c : cases) {
        vShowControlTip(panel, block, c.tip, c.text);
        EXPECT_EQ(uiGetToolTip(panel, block), c.expected) << c.tip;
    }
    vShowControlTip(panel, block, 1, nullptr);
    // A dimmed control keeps the tip it has: neither the new number 2 nor the removal with -1
    // changes the text of number 1.
    uiSetDimmed(panel, block, true);
    vShowControlTip(panel, block, 2, nullptr);
    EXPECT_EQ(uiGetToolTip(panel, block), "Adjustments of the command value fixed");
    vShowControlTip(panel, block, -1, nullptr);
    EXPECT_EQ(uiGetToolTip(panel, block), "Adjustments of the command value fixed");
    // Every entry exists in all three languages.
    for (int n = 0; n < 57; ++n)
        for (int l = 0; l < 3; ++l) EXPECT_NE(pcGetControlTipText(n, l), nullptr) << n << " " << l;
    // The table ends at number 56; the next one gives null, which a caller has to expect.
    EXPECT_EQ(pcGetControlTipText(57, 0), nullptr);
    iSetSprache(0);
    vShowControlTip(panel, block, 33, nullptr);
    uiSetDimmed(panel, block, false);
    // The call is repeated once the control is no longer dimmed, because the one before it met a
    // dimmed control. The text expected is the German one, for language 0.
    vShowControlTip(panel, block, 33, nullptr);
    EXPECT_EQ(uiGetToolTip(panel, block), "Regeldifferenz ausserhalb Ziel-Fenster");
}

TEST_F(Tips, ControlValueTipListsTheLinkedChannels) {
    vSetAnzFreiKanaele(7);
    cSetKanalNr(0);
    // Clears all eight channels, 0 to 7, so that links left by another test cannot add lines to
    // the tip. With nothing linked the tip is empty, without even its heading.
    for (int ch = 0; ch < 8; ++ch) {
        cSetParamValue(805, ch, nullptr, 0, 0);
        cSetParamValue(806, ch, nullptr, 0, 0);
    }
    vShowStellgroesseInfo(panel, block);
    EXPECT_EQ(uiGetToolTip(panel, block), "");
    for (int ch : {2, 5}) {
        cSetParamValue(805, ch, nullptr, 1, 0);
        cSetParamValue(806, ch, nullptr, 0, 0);
        cSetParamValue(301, ch, ("Axis " + std::to_string(ch)).c_str(), 0, 0);
    }
    vShowStellgroesseInfo(panel, block);
    // Channels are listed in ascending order by the name in parameter 301, one to a line below the
    // heading.
    EXPECT_EQ(uiGetToolTip(panel, block), " Control value is used in: \n\n Axis 2\n Axis 5");
    // Takes the links out again, as parameter values outlive the test.
    for (int ch : {2, 5}) cSetParamValue(805, ch, nullptr, 0, 0);
}

TEST(Notices, SoftwareAndHX5WindowsWaitForOk) {
    iSetSprache(1);
    // Empties the history, so that the two entries counted below are those of this test.
    vTakeMeldungHistory();
    // The press has to be scripted before the call, because the call waits for its OK button.
    vMeldungScript({MELDUNG_PRESS_1});
    vShowSWMeldung("Module software:", "1.2.0.0", "Lowest supported:", "1.3.0.0", "Please update.");
    vMeldungScript({MELDUNG_PRESS_1});
    vShowHX5Meldung();
    auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].title, "Software Incompatibility");
    EXPECT_NE(h[0].text.find("1.3.0.0"), std::string::npos);
    EXPECT_NE(h[1].text.find("QVLv2"), std::string::npos);
    // Both scripted presses are used up, one by each notice.
    EXPECT_EQ(iMeldungScriptPending(), 0);
    EXPECT_EQ(uiTopPopup(), 0);
}

}  // namespace
