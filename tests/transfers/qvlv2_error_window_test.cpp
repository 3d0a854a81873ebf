// The second-generation error window and the telegram detail, offscreen:
// the buttons' results, the fields shown and saving the detail.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "comm/qvlv2_error_window.h"
#include "comm/qvlv2_telegram.h"
#include "common/test_env.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "resources/qvlv2_error_panels.h"
#include "common/window_helpers.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "transfers/transfer_fixture.h"
#include "catalogue/state_params.h"

namespace {

using orva_test::press;
using orva_test::whenOpen;

std::string text(int panel, int control) {
    std::string s;
    uiGetText(panel, control, &s);
    return s;
}

// A read request for PNU 7 of group 3 and a reply with two data bytes.
QvlV2Telegram leseAnfrage() {
    QvlV2Telegram t;
    t.aucByte = {};
    const std::uint8_t b[] = {0x02, 5, 0x01, 7, 0x10, 3, 0};
    for (std::size_t i = 0; i < sizeof b; ++i) t.aucByte[i] = b[i];
    t.aucByte[6] = static_cast<std::uint8_t>(5 ^ 0x01 ^ 7 ^ 0x10 ^ 3);
    t.iLaenge = 7;
    return t;
}
QvlV2Telegram antwortZweiBytes() {
    QvlV2Telegram t;
    const std::uint8_t b[] = {0x02, 7, 0x01, 7, 0x10, 3, 12, 34};
    for (std::size_t i = 0; i < sizeof b; ++i) t.aucByte[i] = b[i];
    t.aucByte[8] = 0x5A;
    t.iLaenge = 9;
    return t;
}

class QvlV2ErrorWindow : public testing::Test {
protected:
    void SetUp() override {
        iSetSprache(1);
        cSetParamValue(100105, 0, nullptr, 1, 0.0);  // information boxes are shown
        vTakeMeldungHistory();
    }
    void TearDown() override {
        vMeldungScript({});
        iSetSprache(0);
    }
    int zeige(int error = 1002) {
        return iShowQVLV2ErrorWindow(error, 201, 1, 7, 3, 0, leseAnfrage(), antwortZweiBytes());
    }
    orva_test::WindowWatchdog watchdog_;  // a window a test fails to end is ended
};

TEST_F(QvlV2ErrorWindow, CancelAndRepeatGiveTheirResults) {
    whenOpen(iGetQVLV2ErrorPanel, [](int p) {
        EXPECT_EQ(text(p, QVLV2_ERR_TEXTMSG), "Error number: 1002\n\nData exceeds limit");
        EXPECT_EQ(uiGetActiveControl(p), QVLV2_ERR_ABBR_TASTE);
        EXPECT_EQ(uiGetPanelTitle(p), " Communication error");
        press(p, QVLV2_ERR_ABBR_TASTE);
    });
    EXPECT_EQ(zeige(), 0);
    EXPECT_EQ(iGetQVLV2ErrorPanel(), 0);
    whenOpen(iGetQVLV2ErrorPanel, [](int p) { press(p, QVLV2_ERR_REPEAT_TASTE); });
    EXPECT_EQ(zeige(), 1);
    EXPECT_FALSE(uiGetCloseFlag());
}

// The Escape key and the close box end the error window and its detail as
// their Cancel and OK do.
TEST_F(QvlV2ErrorWindow, EscapeAndTheCloseBoxActAsCancel) {
    for (const bool schliessfeld : {false, true}) {
        SCOPED_TRACE(schliessfeld ? "close box" : "Escape");
        bool detailZu = false;
        whenOpen(iGetQVLV2ErrorPanel, [&](int p) {
            whenOpen(iGetQVLV2DetailPanel, [&](int d) {
                QWidget* w = uiPanelWidget(d);
                QApplication::setActiveWindow(w);
                if (schliessfeld) w->close();
                else QTest::keyClick(w->focusWidget() ? w->focusWidget() : w, Qt::Key_Escape);
                whenOpen([] { return iGetQVLV2DetailPanel() == 0 ? iGetQVLV2ErrorPanel() : 0; }, [&](int q) {
                    detailZu = true;
                    QWidget* f = uiPanelWidget(q);
                    QApplication::setActiveWindow(f);
                    if (schliessfeld) f->close();
                    else QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_Escape);
                });
            });
            press(p, QVLV2_ERR_DETAIL_TASTE);
        });
        EXPECT_EQ(zeige(), 0);
        EXPECT_TRUE(detailZu);
        EXPECT_EQ(iGetQVLV2ErrorPanel(), 0);
        EXPECT_FALSE(uiGetCloseFlag()) << "the window stayed until the watchdog ended it";
        uiSetCloseFlag(false);
    }
}

// A batch run has nobody to choose: the error goes to the error output and
// counts as Cancel, without a window.
TEST_F(QvlV2ErrorWindow, InABatchRunTheErrorIsReportedAndCancelled) {
    vSetBatchFlag(1);
    testing::internal::CaptureStderr();
    const int r = zeige(1203);
    const std::string fehlerAusgabe = testing::internal::GetCapturedStderr();
    vSetBatchFlag(0);
    EXPECT_EQ(r, 0);
    EXPECT_FALSE(uiGetCloseFlag()) << "a window waited until the watchdog ended it";
    EXPECT_NE(fehlerAusgabe.find("ORVA: Communication error: Error number: 1203"), std::string::npos) << fehlerAusgabe;
    EXPECT_NE(fehlerAusgabe.find("Instance number too high"), std::string::npos) << fehlerAusgabe;
    EXPECT_NE(fehlerAusgabe.find("parameter 201"), std::string::npos) << fehlerAusgabe;
    // Outside a batch run the window asks again.
    whenOpen(iGetQVLV2ErrorPanel, [](int p) { press(p, QVLV2_ERR_ABBR_TASTE); });
    EXPECT_EQ(zeige(1203), 0);
}

TEST_F(QvlV2ErrorWindow, LibraryErrorShowsItsTextWithoutNumber) {
    whenOpen(iGetQVLV2ErrorPanel, [](int p) {
        const std::string t = text(p, QVLV2_ERR_TEXTMSG);
        EXPECT_EQ(t.find("Error number"), std::string::npos);
        EXPECT_FALSE(t.empty());
        press(p, QVLV2_ERR_ABBR_TASTE);
    });
    EXPECT_EQ(zeige(-2013), 0);
}

TEST_F(QvlV2ErrorWindow, DetailShowsBothTelegramsFieldByField) {
    whenOpen(iGetQVLV2ErrorPanel, [](int p) {
        whenOpen(iGetQVLV2DetailPanel, [p](int d) {
            EXPECT_EQ(text(d, ERR_DETAIL_WERT_1), "1002");
            EXPECT_EQ(text(d, ERR_DETAIL_WERT_3), "201");
            EXPECT_EQ(text(d, ERR_DETAIL_WERT_7), "Read (=> ORVA)");
            // The request: no data, its check byte in byte 6.
            EXPECT_EQ(text(d, ERR_DETAIL_WERT_8), "no data bytes");
            EXPECT_EQ(text(d, ERR_DETAIL_BYTE1_5), "0x10");
            EXPECT_EQ(text(d, ERR_DETAIL_BYTE1_7), std::to_string(5 ^ 0x01 ^ 7 ^ 0x10 ^ 3));
            // The reply: two data bytes, its check byte from byte 8.
            EXPECT_EQ(text(d, ERR_DETAIL_WERT_9), "12 34");
            EXPECT_EQ(text(d, ERR_DETAIL_BYTE2_7), std::to_string(0x5A));
            press(d, ERR_DETAIL_OK_TASTE);
            // Back in the error window, which waits again.
            whenOpen([] { return iGetQVLV2DetailPanel() == 0 ? iGetQVLV2ErrorPanel() : 0; },
                     [](int q) { press(q, QVLV2_ERR_ABBR_TASTE); });
        });
        press(p, QVLV2_ERR_DETAIL_TASTE);
    });
    EXPECT_EQ(zeige(), 0);
    EXPECT_FALSE(uiGetCloseFlag());
}

// Saving: a cancelled choice fails with the message, a new file gets the
// detail, an existing file is appended to only after Yes.
TEST_F(QvlV2ErrorWindow, SavingAppendsToTheChosenFileAfterAsking) {
    orva_test::TempDir dir;
    const std::string datei = dir.file("fehler.err");
    struct Schritt {
        std::string wahl;          // file chosen ("" cancel)
        std::vector<int> antwort;  // buttons pressed in the boxes
        int kopien;                // copies of the detail in the file after it
        bool fehlschlag;           // "Saving failed" shown
    };
    const std::vector<Schritt> schritte = {
        {"", {MELDUNG_PRESS_1}, 0, true},
        {datei, {}, 1, false},
        {datei, {MELDUNG_PRESS_2}, 1, false},  // No: the file stays as it was
        {datei, {MELDUNG_PRESS_1}, 2, false},  // Yes: appended
    };
    for (const auto& s : schritte) {
        vTakeMeldungHistory();
        uiScriptFileSelection({s.wahl});
        vMeldungScript(s.antwort);
        whenOpen(iGetQVLV2ErrorPanel, [](int p) {
            whenOpen(iGetQVLV2DetailPanel, [](int d) {
                press(d, ERR_DETAIL_SAVE_TASTE);
                // OK only once the save has taken its answers.
                whenOpen([d] { return uiPendingFileSelectionAnswers() == 0 && iMeldungScriptPending() == 0 ? d : 0; },
                         [](int d2) {
                             press(d2, ERR_DETAIL_OK_TASTE);
                             whenOpen([] { return iGetQVLV2DetailPanel() == 0 ? iGetQVLV2ErrorPanel() : 0; },
                                      [](int q) { press(q, QVLV2_ERR_ABBR_TASTE); });
                         });
            });
            press(p, QVLV2_ERR_DETAIL_TASTE);
        });
        ASSERT_EQ(zeige(), 0) << s.wahl;
        ASSERT_FALSE(uiGetCloseFlag());
        bool fehlschlag = false;
        for (const auto& m : vTakeMeldungHistory()) fehlschlag |= m.text == "Saving failed";
        EXPECT_EQ(fehlschlag, s.fehlschlag) << s.wahl;
        std::ifstream in(datei);
        std::stringstream inhalt;
        inhalt << in.rdbuf();
        const std::string t = inhalt.str();
        int kopien = 0;
        for (std::size_t p = 0; (p = t.find("QVLV2 send\n STX \t\t2\n", p)) != std::string::npos; ++p) ++kopien;
        EXPECT_EQ(kopien, s.kopien) << s.wahl;
    }
}

// A value the module refuses: the window names the module's error; Repeat
// sends the value again, Cancel gives up on it.
TEST_F(QvlV2ErrorWindow, AValueTheModuleRefusesOpensTheWindow) {
    orva_sim::SimModule sim(orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1));
    ASSERT_TRUE(sim.start());
    xfer_test::verbinde(sim, 2, 2);
    iSetSprache(1);
    vQVLV2FehlerFensterAnmelden();
    int gruppe = 0;
    const int pnu = iGetParamGruppeMC(&gruppe, 201);
    for (int taste : {QVLV2_ERR_REPEAT_TASTE, QVLV2_ERR_ABBR_TASTE}) {
        SCOPED_TRACE(taste);
        sim.clearWireLog();
        sim.injectFault(orva_sim::Fault{orva_sim::FaultKind::ErrorReply, 0, 1, 0, 2});
        std::string gezeigt;
        whenOpen(iGetQVLV2ErrorPanel, [&gezeigt, taste](int p) {
            gezeigt = text(p, QVLV2_ERR_TEXTMSG);
            press(p, taste);
        });
        int wert = 3;
        EXPECT_EQ(cSendAutoSingleValue(201, 1, &wert), taste == QVLV2_ERR_REPEAT_TASTE ? 0 : 1);
        EXPECT_FALSE(uiGetCloseFlag());
        EXPECT_EQ(gezeigt, "Error number: 1002\n\nData exceeds limit");
        // The same write once more after Repeat, not again after Cancel.
        const xfer_test::Bytes rx = sim.received();
        const xfer_test::Bytes schreiben{0x02, 6, 0x01, static_cast<std::uint8_t>(pnu)};
        int anzahl = 0;
        for (auto it = rx.begin(); (it = std::search(it, rx.end(), schreiben.begin(), schreiben.end())) != rx.end(); ++it)
            ++anzahl;
        EXPECT_EQ(anzahl, taste == QVLV2_ERR_REPEAT_TASTE ? 2 : 1);
    }
    vSetQVLV2FehlerFenster(nullptr);
    qvlClose();
    vSetKomFlag(0);
    sim.stop();
}

}  // namespace
