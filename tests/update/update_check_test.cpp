// The update check against a small HTTP server on 127.0.0.1: the file's
// results, the failures, Cancel, and the update window per result.
#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "mainwin/update_check.h"
#include "mainwin/update_window.h"
#include "ui/language.h"
#include "catalogue/state_params.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// Answers every request with one status and body, or not at all.
class TestServer {
public:
    TestServer() {
        // Port 0 lets the system pick a free port, so test runs side by side do not collide; url()
        // reads the chosen port back.
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                // Counted when the connection is accepted, before a byte of the request is read. A
                // test can therefore wait for this count to know that a check has reached the
                // server, even a silent one.
                ++anfragen_;
                // One buffer per connection, held by the lambda below: the request may arrive in
                // several pieces, and its header must be put together before it is answered.
                auto puffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, puffer] {
                    *puffer += s->readAll();
                    // The blank line ends the request header; until it is there, nothing is
                    // answered. A silent server returns here as well and leaves the connection
                    // open, so the client sees neither an answer nor a hang-up.
                    if (!puffer->contains("\r\n\r\n") || stumm_) return;
                    if (tropfen_) {
                        // A long answer announced, then one byte at a time.
                        s->write("HTTP/1.1 200 X\r\nContent-Length: 60000\r\nConnection: close\r\n\r\n");
                        // The socket owns the timer, so the trickling ends with the connection. At
                        // one byte every 50 ms the announced 60000 bytes would take 50 minutes, so
                        // the answer never completes within a test.
                        auto* t = new QTimer(s);
                        QObject::connect(t, &QTimer::timeout, s, [this, s] {
                            s->write("#");
                            ++getropft_;
                        });
                        t->start(50);
                        return;
                    }
                    // The 12 skips the length of "User-Agent: "; the value runs up to the carriage
                    // return that ends its header line.
                    agent_ = puffer->mid(puffer->indexOf("User-Agent: ") + 12).split('\r').value(0).toStdString();
                    QByteArray antwort = "HTTP/1.1 " + QByteArray::number(status_) + " X\r\nContent-Length: " +
                                         QByteArray::number(static_cast<int>(body_.size())) +
                                         "\r\nConnection: close\r\n\r\n" + QByteArray::fromStdString(body_);
                    s->write(antwort);
                    // Qt closes the connection only after the bytes still waiting have been
                    // written, so the answer is not cut short.
                    s->disconnectFromHost();
                });
            }
        });
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/orvaupdate.ini"; }
    // Takes effect for requests whose header is completed afterwards. It ends the silence but not
    // the trickling, which stays on for the life of the server once tropfe() was called.
    void antworte(int status, std::string body) {
        status_ = status;
        body_ = std::move(body);
        stumm_ = false;
    }
    void schweige() { stumm_ = true; }
    void tropfe() { tropfen_ = true; }
    int getropft() const { return getropft_; }
    int anfragen() const { return anfragen_; }
    std::string agent() const { return agent_; }

private:
    QTcpServer server_;
    int status_ = 200;
    std::string body_;
    bool stumm_ = false;
    bool tropfen_ = false;
    int getropft_ = 0;
    int anfragen_ = 0;
    std::string agent_;
};

// Builds the text of an update file. With mitSetup false the Setup_URL line is left out altogether
// rather than left empty, which gives the case of a missing key.
std::string datei(const std::string& newest, const std::string& minimal, bool mitSetup = true,
                  const std::string& setup = "https://www.kelvarin.example/setup.exe") {
    std::string t = "[ORVA]\nNewest_Version=" + newest + "\nMinimal_Recommended=" + minimal +
                    "\nHistory_URL=https://www.kelvarin.example/history.html\n";
    if (mitSetup) t += "Setup_URL=" + setup + "\n";
    return t;
}

// Runs the event loop (the test server answers in it) until the check has
// ended; only a hang reaches the watchdog.
void warteBisFertig() {
    // A failed ASSERT leaves only this function, not the calling test: after a hang
    // vThreadComplete() is skipped here and the test goes on to its own checks.
    ASSERT_TRUE(QTest::qWaitFor([] { return !bUpdateLaeuft(); }, orva_test::kHangMs)) << "the check never ended";
    vThreadComplete();
}

class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override {
        vResetUpdateCheck();
        vSetUpdateAdresse(server_.url());
        vSetUpdateHandling(0, "4.0.2.2");
        vSetUpdateCheckFlag(1);
        vSetUpdateAvailableFlag(0);
    }
    void TearDown() override {
        // A test that failed half way may leave a check running. It is stopped and completed
        // before the state is reset, and while server_ still exists, since members are destroyed
        // only after TearDown.
        vSetThreadStop();
        vThreadComplete();
        vResetUpdateCheck();
        vSetUpdateAdresse("");
        // Puts both time limits back to 0, so the short ones of the time-out tests do not cut off
        // the checks of later tests.
        vSetUpdateTimeout(0);
        vSetUpdateGesamtzeit(0);
        vSetUpdateCheckFlag(0);
        vSetUpdateAvailableFlag(0);
        uiRecordViewerRequests(false);
        iSetSprache(0);
    }
    TestServer server_;
};

TEST_F(UpdateCheck, ResultsOfTheServersAnswer) {
    struct Fall {
        const char* was;
        int http;
        std::string body;
        int status;
        std::string fehler;  // part of the error text
    };
    const std::vector<Fall> faelle = {
        {"current", 200, datei("4.0.2.2", "4.0.0.0"), UPDATE_STATUS_AKTUELL, ""},
        {"newer, compared as numbers", 200, datei("4.0.10.0", "4.0.0.0"), UPDATE_STATUS_NEUER, ""},
        {"below the minimum", 200, datei("4.0.3.0", "4.0.3.0"), UPDATE_STATUS_VERALTET, ""},
        {"a missing key", 200, datei("4.0.3.0", "4.0.0.0", false), UPDATE_STATUS_FEHLER, ""},
        {"404", 404, "nothing", UPDATE_STATUS_FEHLER, "HTTP-Error: Code 404 returned"},
        {"a body over the bound", 200, datei("4.0.3.0", "4.0.0.0") + std::string(kUpdateAntwortMax, '#'),
         UPDATE_STATUS_FEHLER, ""},
        {"a file: address", 200, datei("4.0.3.0", "4.0.0.0", true, "file:///etc/passwd"), UPDATE_STATUS_FEHLER, ""},
        {"a version over 9 characters", 200, datei("4.0.3.0.10", "4.0.0.0"), UPDATE_STATUS_FEHLER, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // The check is not reset between the cases, so each result has to replace the one before
        // it.
        server_.antworte(f.http, f.body);
        vCheckForUpdates();
        warteBisFertig();
        EXPECT_EQ(iGetUpdateStatus(), f.status);
        std::string fehler;
        vGetErrorMessage(&fehler);
        // The text is compared in full; an empty entry in the table means that it is not compared.
        if (!f.fehler.empty()) {
            EXPECT_EQ(fehler, f.fehler);
        }
        if (f.status == UPDATE_STATUS_NEUER) {
            std::string neu, setup;
            // Index 2 yields the newest version and index 1 the setup address.
            vGetUpdateValues(2, &neu);
            vGetUpdateValues(1, &setup);
            EXPECT_EQ(neu, "4.0.10.0");
            EXPECT_EQ(setup, "https://www.kelvarin.example/setup.exe");
        }
    }
    EXPECT_EQ(server_.agent(), "ORVA/4.0.2.2");
}

TEST_F(UpdateCheck, NoAnswerThenStopEndsPromptlyAndAStartDuringACheckDoesNothing) {
    server_.schweige();
    vCheckForUpdates();
    // Waits until the request has reached the server, so that the second start and the stop below
    // meet a check that is really under way.
    ASSERT_TRUE(QTest::qWaitFor([this] { return server_.anfragen() > 0; }, orva_test::kHangMs));
    ASSERT_EQ(server_.anfragen(), 1);
    EXPECT_TRUE(bUpdateLaeuft());
    vCheckForUpdates();  // nothing: one is running
    EXPECT_EQ(iGetUpdateStatus(), UPDATE_STATUS_LAEUFT);
    vSetThreadStop();
    vThreadComplete();
    EXPECT_FALSE(bUpdateLaeuft());
    // A stopped check counts as failed; the status does not stay at running.
    EXPECT_EQ(iGetUpdateStatus(), UPDATE_STATUS_FEHLER);
    // Still one connection: the second start was dropped, not queued until the first check had
    // ended.
    EXPECT_EQ(server_.anfragen(), 1);
}

TEST(UpdateFile, AddressesAndBounds) {
    for (const char* gut : {"https://a.example/x", "http://a.example/setup.exe"}) EXPECT_TRUE(bUpdateAdresseErlaubt(gut));
    for (const char* schlecht : {"file:///etc/passwd", "ftp://a.example/", "javascript:alert(1)", "https://a b/",
                                 "/usr/bin/x", "", "HTTPS//x"})
        EXPECT_FALSE(bUpdateAdresseErlaubt(schlecht)) << schlecht;
    UpdateInfo info;
    // The length is given because a string built from the literal alone would end at the zero
    // byte: 23 characters stand before it, and with the zero and the x there are 25.
    EXPECT_FALSE(bUpdateDateiLesen(std::string("[ORVA]\nNewest_Version=1\0x", 25), info)) << "a zero byte";
    EXPECT_FALSE(bUpdateDateiLesen("[OTHER]\nNewest_Version=1\n", info));
    EXPECT_FALSE(bUpdateDateiLesen(datei("1.0", "1.0", true, "https://x.example/" + std::string(250, 'a')), info));
    EXPECT_TRUE(bUpdateDateiLesen(datei("1.0", "1.0", true, "https://x.example/" + std::string(241, 'a')), info))
        << "an address of 259 characters";
    EXPECT_EQ(info.setup.size(), 259u);
    EXPECT_TRUE(bUpdateDateiLesen(datei("1.0", "1.0"), info));
}

// The window per result: texts, colours and dimming, the wait window's
// Cancel, and only http(s) addresses reach the browser.
class UpdateWindow : public UpdateCheck {
protected:
    // What the window showed, copied while it was open, because its controls can no longer be
    // asked once zeige() has returned.
    struct Blick {
        std::string update, aktuell;
        bool historyDimmed = false, setupDimmed = false, errorVisible = false, contactVisible = false;
        int back = 0;
    };
    // Opens the update window, notes its state and closes it again. In knoepfe a 1 presses the
    // setup button and any other value the history button, in the order given.
    Blick zeige(const char* bild = nullptr, std::vector<int> knoepfe = {}) {
        Blick b;
        // Must be registered before vShowUpdates(), which returns only after the window has been
        // closed; that also keeps the captured locals alive. The last condition holds the handler
        // back until the wait window is gone and the check has ended, so it reads the result and
        // not an intermediate state.
        orva_test::whenOpen(
            [] { return rGetUpdateFenster().panel; },
            [&](int p) {
                const auto& f = rGetUpdateFenster();
                uiGetText(p, f.updateTxt, &b.update);
                uiGetText(p, f.aktuelSw, &b.aktuell);
                b.historyDimmed = uiGetDimmed(p, f.history);
                b.setupDimmed = uiGetDimmed(p, f.setup);
                b.errorVisible = uiGetVisible(p, f.error);
                b.contactVisible = uiGetVisible(p, f.contactTxt);
                b.back = uiGetBackColor(p, f.updateTxt);
                const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
                // Pictures are written only when ORVA_SCREENSHOT_DIR names a folder; an ordinary
                // run leaves no files behind.
                if (bild && ziel && *ziel) uiSavePanelPicture(p, std::string(ziel) + "/" + bild);
                for (int k : knoepfe) orva_test::press(p, k == 1 ? f.setup : f.history);
                // Pressed last: it ends the window, and with it the call of vShowUpdates() below.
                orva_test::press(p, f.exit);
            },
            [] { return iGetUpdateWartePanel() == 0 && !bUpdateLaeuft(); });
        vShowUpdates("4.0.2.2");
        return b;
    }
};

TEST_F(UpdateWindow, ScreenshotsOfEachResult) {
    orva_test::WindowWatchdog watchdog;
    iSetSprache(1);
    // The requested addresses are recorded, so the test can compare them after pressing the
    // buttons.
    uiRecordViewerRequests(true);
    vSetUpdateCheckFlag(-1);
    server_.antworte(200, datei("4.0.2.2", "4.0.0.0"));
    Blick b = zeige("update_current.png");
    EXPECT_EQ(b.update, "The installed ORVA version is up to date");
    EXPECT_EQ(b.aktuell, "4.0.2.2");
    EXPECT_TRUE(b.historyDimmed && b.setupDimmed);
    EXPECT_FALSE(b.errorVisible);

    vResetUpdateCheck();
    vSetUpdateCheckFlag(-1);
    server_.antworte(200, datei("4.0.3.0", "4.0.0.0"));
    b = zeige("update_newer.png", {1, 0});
    EXPECT_EQ(b.update, "A newer ORVA version is available.\nThe update must not be carried out mandatory.");
    EXPECT_EQ(b.aktuell, "4.0.3.0");
    EXPECT_FALSE(b.historyDimmed || b.setupDimmed);
    EXPECT_FALSE(b.contactVisible);
    // The order follows the presses {1, 0}: setup first, then history. Taking the list also has to
    // empty it, since the last step of this test expects no entries.
    EXPECT_EQ(uiTakeViewerRequests(), (std::vector<std::string>{"https://www.kelvarin.example/setup.exe",
                                                                "https://www.kelvarin.example/history.html"}));

    vResetUpdateCheck();
    vSetUpdateCheckFlag(-1);
    server_.antworte(200, datei("4.0.3.0", "4.0.3.0"));
    b = zeige("update_below_minimum.png");
    EXPECT_EQ(b.update, "A newer ORVA version is available.\nIt is recommended to perform the update!");
    EXPECT_EQ(b.back, 0xFFFF00);

    vResetUpdateCheck();
    vSetUpdateCheckFlag(-1);
    // One bad address spoils the whole file: the history address is a valid https one here, yet
    // its button is dimmed too and the version shows as "----".
    server_.antworte(200, datei("4.0.3.0", "4.0.0.0", true, "file:///bin/sh"));
    b = zeige("update_error.png", {1, 0});
    EXPECT_EQ(b.aktuell, "----");
    EXPECT_TRUE(b.errorVisible && b.historyDimmed && b.setupDimmed);
    EXPECT_EQ(cGetUpdateCheckFlag(), -1);
    EXPECT_TRUE(uiTakeViewerRequests().empty()) << "nothing reaches the browser from an invalid file";
}

TEST_F(UpdateWindow, CancelInTheWaitWindowEndsTheCheckAsFailed) {
    orva_test::WindowWatchdog watchdog;
    server_.schweige();
    vSetUpdateCheckFlag(-1);
    // Two handlers take turns. This one presses Cancel in the wait window, but only once the
    // request has reached the server; the next one waits for the wait window to close and then
    // reads and leaves the update window.
    orva_test::whenOpen(iGetUpdateWartePanel, [](int w) { orva_test::press(w, iGetUpdateWarteAbbruch()); },
                        [this] { return server_.anfragen() > 0; });
    bool fehlerSichtbar = false;
    orva_test::whenOpen([] { return rGetUpdateFenster().panel; },
                        [&](int p) {
                            fehlerSichtbar = uiGetVisible(p, rGetUpdateFenster().error);
                            orva_test::press(p, rGetUpdateFenster().exit);
                        },
                        [] { return iGetUpdateWartePanel() == 0; });
    vShowUpdates("4.0.2.2");
    EXPECT_TRUE(fehlerSichtbar);
    EXPECT_EQ(cGetUpdateCheckFlag(), -1);
    EXPECT_FALSE(bUpdateLaeuft());
}

TEST_F(UpdateWindow, TheSteeringControllerBuildShowsTheContactTextInsteadOfTheAddresses) {
    orva_test::WindowWatchdog watchdog;
    vSetQRNFlagFuerTest(1);
    iSetSprache(1);
    vSetUpdateCheckFlag(-1);
    server_.antworte(200, datei("4.0.3.0", "4.0.0.0"));
    // True when the button is hidden altogether, unlike the error case, where the buttons are
    // dimmed.
    bool historyZu = false, setupZu = false;
    std::string kontakt;
    orva_test::whenOpen(
        [] { return rGetUpdateFenster().panel; },
        [&](int p) {
            const auto& f = rGetUpdateFenster();
            historyZu = !uiGetVisible(p, f.history);
            setupZu = !uiGetVisible(p, f.setup);
            // Read only when visible, so a hidden text leaves kontakt empty and fails the
            // comparison below.
            if (uiGetVisible(p, f.contactTxt)) uiGetText(p, f.contactTxt, &kontakt);
            orva_test::press(p, f.exit);
        },
        [] { return iGetUpdateWartePanel() == 0 && !bUpdateLaeuft(); });
    vShowUpdates("4.0.2.2");
    // TearDown does not reset this flag, so it has to be cleared here, or later tests would see
    // this variant of the window.
    vSetQRNFlagFuerTest(0);
    EXPECT_TRUE(historyZu && setupZu);
    EXPECT_EQ(kontakt, "Please contact your service center");
}

TEST_F(UpdateCheck, ARequestWithoutAnswerEndsAtItsTimeOut) {
    server_.schweige();
    // Nobody cancels here: the short time-out alone has to end the check.
    vSetUpdateTimeout(200);
    vCheckForUpdates();
    warteBisFertig();
    EXPECT_EQ(iGetUpdateStatus(), UPDATE_STATUS_FEHLER);
    std::string fehler;
    vGetErrorMessage(&fehler);
    EXPECT_FALSE(fehler.empty());
}

// A server that sends its answer a byte at a time, each long before the wait
// for the next one runs out, does not hold the check: it ends as failed once
// the whole request has taken its limit.
TEST_F(UpdateCheck, AServerThatTricklesItsAnswerIsGivenUpAtTheLimitOfTheWholeCheck) {
    server_.tropfe();
    vSetUpdateTimeout(orva_test::kHangMs);  // the wait for each byte never runs out
    // Well above the 50 ms between two bytes, so some of the answer arrives before the limit
    // strikes.
    vSetUpdateGesamtzeit(300);
    vCheckForUpdates();
    warteBisFertig();
    EXPECT_EQ(iGetUpdateStatus(), UPDATE_STATUS_FEHLER);
    std::string fehler;
    vGetErrorMessage(&fehler);
    // The error text has to speak of the time limit, which tells this end apart from other
    // failures with the same status.
    EXPECT_NE(fehler.find("rechtzeitig"), std::string::npos) << fehler;
    // Without a byte sent, the test would only repeat the case of the silent server.
    EXPECT_GT(server_.getropft(), 0) << "the answer had begun";
}

}  // namespace
