// The send-or-read choice, the hidden-parameter selection and the choice
// about the valve-specific parameters.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/state_fixture.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "mainwin/transfer_choice.h"
#include "resources/selection_panels.h"
#include "common/window_helpers.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "catalogue/state_params.h"

namespace {

using orva_test::press;
using orva_test::whenOpen;

class SendChoice : public ::testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        vTakeMeldungHistory();
    }
    void TearDown() override {
        vSetParamSendChoice(1);
        vSetLVDTFlag(0);
        iSetSprache(0);
    }
    orva_test::WindowWatchdog watchdog_;  // a window a test fails to end is ended
};

TEST_F(SendChoice, SendOrReadReturnsTheButton) {
    struct Case {
        int control, result;
    };
    const Case cases[] = {{P_ON_OFF_DOWN, 1}, {P_ON_OFF_UP, 2}, {P_ON_OFF_ABBR, 0}};
    for (const Case& c : cases) {
        bool shown = false;
        int focus = 0;
        whenOpen(iGetSendOrReadPanel, [&](int p) {
            shown = uiGetVisible(p, P_ON_OFF_DOWN) && uiGetVisible(p, P_ON_OFF_UP);
            focus = uiGetActiveControl(p);
            press(p, P_ON_OFF_HELP);  // Help leaves the window open
            press(p, c.control);
        });
        int service = 0;
        EXPECT_EQ(iParamSendOrRead(&service, 0), c.result);
        EXPECT_TRUE(shown);
        EXPECT_EQ(focus, P_ON_OFF_UP);
        EXPECT_EQ(iGetSendOrReadPanel(), 0);
    }
}

// The window's question in German reads as the program writes it.
TEST_F(SendChoice, TheQuestionReadsAsTheProgramWritesIt) {
    iSetSprache(0);
    std::string frage;
    whenOpen(iGetSendOrReadPanel, [&frage](int p) {
        uiGetText(p, P_ON_OFF_TEXTMSG, &frage);
        press(p, P_ON_OFF_ABBR);
    });
    int service = 0;
    EXPECT_EQ(iParamSendOrRead(&service, 0), 0);
    EXPECT_EQ(frage, "Möchten Sie die Parameter von der Kelvarin-Elektronik übernehmen (UPLOAD PARAMETERS) oder die "
                     "Parameter zur Kelvarin-Elektronik senden (DOWNLAOD PARAMETERS)?");
}

TEST_F(SendChoice, HiddenParametersOfThePresentFeatures) {
    // Neither LVDT nor HART nor J1939: no window, result 1.
    zustandtest::applyDevice(DEVICE_ZT4, 2, 'A');
    vSetLVDTFlag(0);
    EXPECT_EQ(iSelectHiddenParamSend(), 1);
    EXPECT_EQ(iGetHiddenSendPanel(), 0);

    struct Case {
        char bus;
        int lvdt;
        std::vector<int> tick;
        bool ok;
        int result;
    };
    const Case cases[] = {
        {'E', 1, {SEND_HID_P_WAHL_LVDT, SEND_HID_P_WAHL_HART}, true, 3},
        {'D', 0, {SEND_HID_P_WAHL_J1939, SEND_HID_P_WAHL_HART}, true, 4},  // HART is dimmed: not counted
        {'E', 0, {}, true, 0},
        {'E', 1, {SEND_HID_P_WAHL_LVDT}, false, 0},
    };
    for (const Case& c : cases) {
        zustandtest::applyDevice(DEVICE_ZT4, 2, c.bus);
        vSetLVDTFlag(c.lvdt);
        std::vector<bool> dimmed;
        whenOpen(iGetHiddenSendPanel, [&](int p) {
            for (int b : {SEND_HID_P_WAHL_LVDT, SEND_HID_P_WAHL_HART, SEND_HID_P_WAHL_J1939})
                dimmed.push_back(uiGetDimmed(p, b));
            for (int b : c.tick) uiSetInt(p, b, 1);
            press(p, c.ok ? SEND_HID_P_OK_TASTE : SEND_HID_P_ABBR_TASTE);
        });
        EXPECT_EQ(iSelectHiddenParamSend(), c.result) << c.bus << c.lvdt;
        EXPECT_EQ(dimmed, (std::vector<bool>{c.lvdt == 0, c.bus != 'E', c.bus != 'D'}));
    }
}

// The kept choice: "without the valve specific parameters" at the first call;
// sending all (confirmed) is remembered; Cancel keeps the previous choice; a
// "No" to the question returns to the window.
TEST_F(SendChoice, ValveSpecificChoiceIsKept) {
    vSetParamSendChoice(1);
    auto chosen = [](int p) {
        int all = 0, notAll = 0;
        uiGetInt(p, PARAM_SEND_SEND_ALL, &all);
        uiGetInt(p, PARAM_SEND_SEND_NOT_ALL, &notAll);
        return all ? (notAll ? -2 : 0) : (notAll ? 1 : -1);
    };
    int shown = -9;
    vMeldungScript({MELDUNG_PRESS_1});  // Yes
    whenOpen(iGetParamSendPanel, [&](int p) {
        shown = chosen(p);
        press(p, PARAM_SEND_SEND_ALL);
        press(p, PARAM_SEND_OK_TASTE);
    });
    EXPECT_EQ(cShowParamSendSelection(), 0);
    EXPECT_EQ(shown, 1);
    const auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "The valve specific parameters will be overwritten!\n\nWould you like to continue?");

    whenOpen(iGetParamSendPanel, [&](int p) {
        shown = chosen(p);
        press(p, PARAM_SEND_SEND_NOT_ALL);
        press(p, PARAM_SEND_ABBR_TASTE);
    });
    EXPECT_EQ(cShowParamSendSelection(), -1);
    EXPECT_EQ(shown, 0) << "send all is remembered";
    EXPECT_EQ(iGetParamSendChoice(), 0) << "Cancel keeps the previous choice";

    vMeldungScript({MELDUNG_PRESS_2});  // No: back to the window
    int again = -9;
    whenOpen(iGetParamSendPanel, [&](int p) {
        shown = chosen(p);
        press(p, PARAM_SEND_SEND_ALL);  // the one already chosen stays on
        press(p, PARAM_SEND_OK_TASTE);
        // After the "No", the window goes on.
        whenOpen(iGetParamSendPanel, [&](int q) {
            again = chosen(q);
            press(q, PARAM_SEND_SEND_NOT_ALL);
            press(q, PARAM_SEND_OK_TASTE);
        }, [] { return iMeldungScriptPending() == 0; });
    });
    EXPECT_EQ(cShowParamSendSelection(), 1);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(again, 0) << "still send all after the No";
    EXPECT_EQ(vTakeMeldungHistory().size(), 1u);
    EXPECT_EQ(iGetParamSendChoice(), 1);
}

// Return presses OK: after a choice made with the mouse (the focus on the
// choice), and at once (the focus on OK); a button that holds the focus takes
// Return itself.
TEST_F(SendChoice, TheReturnKeyPressesOkOrTheButtonHoldingTheFocus) {
    const struct {
        int auswahl;   // clicked with the mouse first, 0 none
        int fokus;     // the button given the focus, 0 none
        int ergebnis;
    } faelle[] = {
        {PARAM_SEND_SEND_NOT_ALL, 0, 1},
        {0, 0, 1},
        {0, PARAM_SEND_ABBR_TASTE, -1},
    };
    for (const auto& f : faelle) {
        vSetParamSendChoice(1);
        whenOpen(iGetParamSendPanel, [&](int p) {
            QWidget* fenster = uiPanelWidget(p);
            QApplication::setActiveWindow(fenster);
            if (f.auswahl) {
                QWidget* r = uiControlWidget(p, f.auswahl);
                QTest::mouseClick(r, Qt::LeftButton, Qt::NoModifier, QPoint(6, r->height() / 2));
            }
            if (f.fokus) uiControlWidget(p, f.fokus)->setFocus();
            QWidget* ziel = fenster->focusWidget() ? fenster->focusWidget() : fenster;
            QTest::keyClick(ziel, Qt::Key_Return);
        });
        EXPECT_EQ(cShowParamSendSelection(), f.ergebnis) << f.auswahl << " " << f.fokus;
        EXPECT_FALSE(uiGetCloseFlag()) << "Return did nothing: the watchdog ended the window";
        uiSetCloseFlag(false);
    }
}

}  // namespace
