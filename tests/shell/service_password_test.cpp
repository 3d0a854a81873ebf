// The service password: accepted through the stored hashes, refused with a
// growing pause, never kept in clear.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "common/fifo_watch.h"
#include "common/window_helpers.h"
#include "mainwin/service_password.h"
#include "resources/password_panel.h"
#include "catalogue/value_store.h"
#include "ui/message_box.h"
#include "ui/ui_qt.h"
#include "window_texts.h"

namespace {

using orva_test::press;

// The default passwords the program ships as hashes only.
constexpr const char* kService = "Service-ORVA";
constexpr const char* kWerk = "Werk-ORVA";
constexpr int kParamWarnungen = 100106;

class ServicePassword : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove(sPasswortDatei());
        vLadePasswortDatei();
        vPasswortErfolg();
        vSetPasswortUhr([this] { return uhr_; });
        cSetParamValue(kParamWarnungen, 0, nullptr, 1, 0.0);
    }
    void TearDown() override {
        vSetPasswortUhr({});
        vPasswortErfolg();
        uiSetCloseFlag(false);
    }
    // Types `entry` into the open dialog and presses OK (or Cancel with nullptr).
    static void tippe(const char* entry) {
        orva_test::whenOpen(iGetPasswortPanel, [entry](int p) {
            if (!entry) {
                press(p, P_KENNW_ABBR_TASTE);
                return;
            }
            uiSetText(p, P_KENNW_KENNWORT, entry);
            press(p, P_KENNW_OK_TASTE);
        });
    }
    int64_t uhr_ = 1'000'000;
};

TEST_F(ServicePassword, DefaultsMatchThroughTheirHashesInAnyCase) {
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, kService, 0), 1);
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, "SERVICE-orva", 0), 1);
    EXPECT_EQ(iPasswortPasst(PASSWORT_WERK, kWerk, 0), 1);
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, kWerk, 0), 0);
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, "", 0), 0);
    EXPECT_EQ(iPasswortPasst(PASSWORT_ANZAHL, kService, 0), 0);
}

// The close box and Escape (typed in the entry) leave the dialog as Cancel.
TEST_F(ServicePassword, TheCloseBoxAndEscapeCancelTheDialog) {
    for (const bool escape : {false, true}) {
        orva_test::WindowWatchdog wd;
        orva_test::whenOpen(iGetPasswortPanel, [escape](int p) {
            QWidget* w = uiPanelWidget(p);
            QApplication::setActiveWindow(w);
            uiSetText(p, P_KENNW_KENNWORT, kService);
            if (escape) QTest::keyClick(uiControlWidget(p, P_KENNW_KENNWORT), Qt::Key_Escape);
            else w->close();
        });
        EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, 1), 0) << (escape ? "Escape" : "close box");
        EXPECT_FALSE(uiGetCloseFlag()) << (escape ? "Escape" : "close box") << ": the dialog stayed until the watchdog";
        EXPECT_EQ(iGetPasswortPanel(), 0);
        uiSetCloseFlag(false);
    }
}

TEST_F(ServicePassword, DialogReturnsWhichPasswordMatched) {
    orva_test::WindowWatchdog wd;
    // The entry shows nothing of what is typed.
    orva_test::whenOpen(iGetPasswortPanel, [](int p) {
        auto* le = qobject_cast<QLineEdit*>(uiControlWidget(p, P_KENNW_KENNWORT));
        ASSERT_NE(le, nullptr);
        EXPECT_EQ(le->echoMode(), QLineEdit::NoEcho);
        press(p, P_KENNW_ABBR_TASTE);
    });
    EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, 1), 0);
    tippe(kWerk);
    EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, 1), 2);
    tippe("service-orva");
    EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, 1), 1);
    tippe(nullptr);
    EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_WERK, 0, 1), 0);
}

// A wrong entry is told, the entry is not looked at during the pause, which
// grows by a second per failure up to its limit.
TEST_F(ServicePassword, WrongEntriesBackOff) {
    orva_test::WindowWatchdog wd;
    vMeldungScript({MELDUNG_PRESS_1});
    int phase = 0;
    orva_test::whenOpen(iGetPasswortPanel, [&](int p) {
        uiSetText(p, P_KENNW_KENNWORT, "falsch");
        press(p, P_KENNW_OK_TASTE);
        auto* t = new QTimer;
        QObject::connect(t, &QTimer::timeout, [t, p, &phase, this] {
            if (phase == 0 && iPasswortFehlversuche() == 1 && iMeldungScriptPending() == 0 &&
                iGetMeldungNoticePanel() == 0) {
                // During the pause even the right password is not taken.
                EXPECT_TRUE(uiGetDimmed(p, P_KENNW_OK_TASTE));
                uiSetText(p, P_KENNW_KENNWORT, kService);
                press(p, P_KENNW_OK_TASTE);
                phase = 1;
                return;
            }
            if (phase == 1) {
                EXPECT_EQ(iPasswortFehlversuche(), 1);
                uhr_ += 1000;   // the pause is over
                phase = 2;
                return;
            }
            if (phase == 2 && !uiGetDimmed(p, P_KENNW_OK_TASTE)) {
                press(p, P_KENNW_OK_TASTE);
                phase = 3;
                t->stop();
                t->deleteLater();
            }
        });
        t->start(20);
    });
    EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, 1), 1);
    EXPECT_EQ(phase, 3);
    ASSERT_FALSE(vTakeMeldungHistory().empty());

    // The pause grows one second per failure, up to ten.
    for (int i = 1; i <= 12; ++i) {
        vPasswortFehlversuch();
        EXPECT_EQ(iPasswortWarteMs(), 1000LL * std::min(i, kPasswortPauseMaxSekunden)) << i;
    }
    vPasswortErfolg();
    EXPECT_EQ(iPasswortWarteMs(), 0);
}

TEST_F(ServicePassword, SettingsFileHoldsHashesOnly) {
    std::ifstream f(sPasswortDatei());
    ASSERT_TRUE(f.good());
    std::stringstream s;
    s << f.rdbuf();
    const std::string inhalt = s.str();
    EXPECT_NE(inhalt.find("pbkdf2-sha256$"), std::string::npos);
    for (const char* klar : {kService, kWerk, "service-orva", "werk-orva"})
        EXPECT_EQ(inhalt.find(klar), std::string::npos) << klar;

    // Another password set in the file replaces the default.
    std::ofstream(sPasswortDatei()) << "service " << sPasswortHash("Neu-123") << "\nwerk kaputt\n";
    vLadePasswortDatei();
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, "neu-123", 0), 1);
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, kService, 0), 0);
    EXPECT_EQ(iPasswortPasst(PASSWORT_WERK, kWerk, 0), 1);   // a broken line keeps the default
}

// service.kon is written like every other settings file, through a temporary
// file of its own: a stale name in the folder (here a folder called like the
// old fixed temporary name) does not stop it, and nothing is left behind.
TEST_F(ServicePassword, SettingsFileIsWrittenLikeEveryOtherFile) {
    namespace fs = std::filesystem;
    fs::remove(sPasswortDatei());
    fs::create_directories(sPasswortDatei() + ".tmp/x");
    vLadePasswortDatei();
    EXPECT_TRUE(fs::is_regular_file(sPasswortDatei()));
    fs::remove_all(sPasswortDatei() + ".tmp");
    for (const auto& e : fs::directory_iterator(fs::path(sPasswortDatei()).parent_path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
    EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, kService, 0), 1);
}

// The hashes are for the user alone, whatever the umask lets other files be;
// a FIFO in the file's place is neither waited on nor replaced.
TEST_F(ServicePassword, SettingsFileIsForItsOwnerOnlyAndNeverWaitedOn) {
    namespace fs = std::filesystem;
    fs::remove(sPasswortDatei());
    const mode_t maske = ::umask(0);
    vLadePasswortDatei();
    ::umask(maske);
    struct stat st {};
    ASSERT_EQ(::stat(sPasswortDatei().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    fs::remove(sPasswortDatei());
    {
        const orva_test::FifoWatch fifo(sPasswortDatei());
        ASSERT_TRUE(fifo.made());
        vLadePasswortDatei();
        EXPECT_FALSE(fifo.opened());
        EXPECT_TRUE(fs::is_fifo(sPasswortDatei()));
        EXPECT_EQ(iPasswortPasst(PASSWORT_SERVICE, kService, 0), 1);
    }
}

TEST_F(ServicePassword, ServiceKeyUnlocksOnce) {
    orva_test::WindowWatchdog wd;
    const int panel = uiNewPanel(0, "w", -1, -1, 100, 100);
    int frei = 0;
    ASSERT_EQ(iInstallPasswortFreigabe(panel, 0, 0, &frei), 0);
    tippe(kService);
    iEnablePasswort_cb(UiEvent{panel, 0, UI_EVENT_KEY, kServiceTaste, kServiceModifier}, &frei);
    EXPECT_EQ(frei, 1);
    // Unlocked: the key asks nothing more.
    iEnablePasswort_cb(UiEvent{panel, 0, UI_EVENT_KEY, kServiceTaste, kServiceModifier}, &frei);
    EXPECT_EQ(iGetPasswortPanel(), 0);
    uiDiscardPanel(panel);
}

// The entry's label reads in the user's language ("Mot de" over "passe" in
// French), whole and clear of the entry, in the window as it opens; with
// ORVA_SCREENSHOT_DIR a picture of the French dialog (scripts/screenshots.sh).
TEST_F(ServicePassword, ScreenshotTheLabelReadsWholeBesideTheEntry) {
    const char* labels[] = {"Kennwort", "Password", "Mot de\npasse"};
    for (int sprache = 0; sprache < 3; ++sprache) {
        SCOPED_TRACE(sprache);
        orva_test::WindowWatchdog wd;
        bool gesehen = false;
        orva_test::whenOpen(iGetPasswortPanel, [&](int p) {
            gesehen = true;
            QWidget* fenster = uiPanelWidget(p);
            QWidget* eingabe = uiControlWidget(p, P_KENNW_KENNWORT);
            const QLabel* label = nullptr;
            for (const QLabel* l : fenster->findChildren<QLabel*>())
                if (l->isVisibleTo(fenster) && l->text() == QString::fromUtf8(labels[sprache])) label = l;
            EXPECT_NE(label, nullptr) << "no label reads \"" << labels[sprache] << "\"";
            for (const std::string& f : window_texts::abgeschnitteneTexte(fenster)) ADD_FAILURE() << "cut: " << f;
            if (label) {
                EXPECT_FALSE(
                    window_texts::buchstaben(label, fenster).intersects(window_texts::imFenster(eingabe, fenster)))
                    << "the label lies on the entry";
            }
            const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
            if (sprache == 2 && ordner && *ordner) {
                EXPECT_EQ(uiSavePanelPicture(p, (std::filesystem::path(ordner) / "service_password_fr.png").string()),
                          UI_OK);
            }
            press(p, P_KENNW_ABBR_TASTE);
        });
        EXPECT_EQ(iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, sprache), 0);
        EXPECT_TRUE(gesehen);
    }
}

}  // namespace
