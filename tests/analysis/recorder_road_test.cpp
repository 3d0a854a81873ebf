// The recording window as a user meets it: the program reads a fresh
// simulated module at start-up, the Analysis menu opens the window, and
// the time axis and the cursor show the module's sample time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>
#include <fstream>
#include <sstream>

#include "analysis/recorder_signals.h"
#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "app/menu_commands.h"
#include "app/program_hooks.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "recorder_waits.h"
#include "resources/recorder_panels.h"
#include "roads/roads_fixture.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

using orva_test::whenOpen;

using rec_test::auswahlPanel;
using rec_test::aufzPanel;
using rec_test::lies;
using rec_test::ruhig;

class RecorderRoad : public Strassen {
protected:
    // The program as it starts: its hooks in place, the module read.
    void anmelden() {
        modul();
        vProgrammStrassenAnmelden();
        vORVAInit(1, 0, 0);
    }
    orva_test::WindowWatchdog watchdog_;
    orva_test::TempDir dir_;
};

TEST_P(RecorderRoad, AFreshModulesSampleTimeShowsOnTheTimeAxisAndTheCursor) {
    anmelden();
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const double T = dAufzSampleZeit();
    const int N = iAufzSpeicherTiefe();
    // A module records at a sample time of its own, never at none.
    ASSERT_GT(T, 0.0);
    ASSERT_GT(N, 1);
    std::vector<std::string> achse;
    double cursorMin = -1.0, cursorMax = -1.0;
    whenOpen(aufzPanel, [&](int q) {
        uiStripGetXLabels(q, SIGAUFZ_STRIPCHART, &achse);
        uiGetRange(q, SIGAUFZ_NUMERIC, &cursorMin, &cursorMax);
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SCHL_TASTE), Qt::LeftButton);
    }, ruhig);
    vAnaSigAufz_cb(0, 0, nullptr, 0);
    EXPECT_EQ(iGetSigAufzPanel(), 0);
    // The time axis runs from 0 to N x T in ten divisions.
    ASSERT_EQ(achse.size(), 11u);
    EXPECT_EQ(achse.front(), "0");
    EXPECT_NEAR(std::stod(achse.back()), N * T, 1e-9);
    // The cursor slide spans the same time.
    EXPECT_NEAR(cursorMax, N * T, 1e-9);
}

// The cursor slide moves under the keys and a click as the user works it,
// and snaps to a sample of the module's sample time.
TEST_P(RecorderRoad, TheCursorSlideMovesUnderKeysAndTheMouse) {
    anmelden();
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const double T = dAufzSampleZeit();
    const int N = iAufzSpeicherTiefe();
    ASSERT_GT(T, 0.0);
    ASSERT_GT(N, 2);
    double nachEnde = -1.0, nachRechts = -1.0, nachKlick = -1.0;
    whenOpen(aufzPanel, [&](int q) {
        auto* slide = uiControlWidget(q, SIGAUFZ_NUMERIC);
        slide->setFocus();
        QTest::keyClick(slide, Qt::Key_End);
        uiGetDouble(q, SIGAUFZ_NUMERIC, &nachEnde);
        QTest::keyClick(slide, Qt::Key_Home);
        QTest::keyClick(slide, Qt::Key_Right);
        uiGetDouble(q, SIGAUFZ_NUMERIC, &nachRechts);
        QTest::keyClick(slide, Qt::Key_Home);
        // A click on the groove right of the handle moves it one page on.
        QTest::mouseClick(slide, Qt::LeftButton, {}, QPoint(slide->width() - 3, slide->height() / 2));
        uiGetDouble(q, SIGAUFZ_NUMERIC, &nachKlick);
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_SCHL_TASTE), Qt::LeftButton);
    }, ruhig);
    vAnaSigAufz_cb(0, 0, nullptr, 0);
    // The cursor stops one sample time before the end of the memory.
    EXPECT_NEAR(nachEnde, (N - 1) * T, 1e-9);
    EXPECT_NEAR(nachRechts, T, 1e-9);
    EXPECT_GT(nachKlick, 0.0);
    EXPECT_NEAR(std::remainder(nachKlick, T), 0.0, 1e-9);
}

// Start on a module on-line records its memory once; the export's time
// column counts the module's sample time.
TEST_P(RecorderRoad, ARecordingOnLineFillsAndExportsItsSampleTimes) {
    anmelden();
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    iSetSprache(1);
    const double T = dAufzSampleZeit();
    const int N = iAufzSpeicherTiefe();
    ASSERT_GT(T, 0.0);
    ASSERT_GT(N, 2);
    const std::string datei = dir_.file("aufnahme.txt");
    uiScriptFileSelection({datei});
    whenOpen(aufzPanel, [&](int q) {
        QTest::mouseClick(uiControlWidget(q, SIGAUFZ_START_TASTE), Qt::LeftButton);
        whenOpen(aufzPanel, [&](int r) {
            if (rec_test::fehlschlagMelden(r, texte())) return;
            rec_test::exportierenUndSchliessen(r);
        }, rec_test::aufnahmeVorbei);
    }, ruhig);
    vAnaSigAufz_cb(0, 0, nullptr, 0);
    EXPECT_EQ(iGetSigAufzPanel(), 0);
    EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_VOLL) << texte();
    const unsigned proben = rSigAufz().uiPCSamples;
    EXPECT_EQ(proben, static_cast<unsigned>(N));
    const std::string text = lies(datei);
    ASSERT_FALSE(text.empty()) << texte();
    // Six header lines and the column titles, then one line per sample whose
    // first column is k x T.
    std::vector<std::string> zeilen;
    std::size_t a = 0;
    while (a <= text.size()) {
        const std::size_t e = text.find("\r\n", a);
        zeilen.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        if (e == std::string::npos) break;
        a = e + 2;
    }
    ASSERT_EQ(zeilen.size(), 6u + proben);
    for (int k : {1, 2, N - 1}) {
        const std::string& z = zeilen[6u + static_cast<std::size_t>(k)];
        EXPECT_NEAR(std::stod(z.substr(0, z.find('\t'))), k * T, 0.0005) << z;
    }
}

// On-line the assignment dialog offers every recording channel's signal
// choice, and the window's channel boxes are usable.
TEST_P(RecorderRoad, TheSignalChoicesAreUsableOnLine) {
    anmelden();
    ASSERT_EQ(cGetKomFlag(), 1) << texte();
    const int kanaele = iAufzAnzKanaele();
    ASSERT_GT(kanaele, 0);
    std::vector<std::string> gedimmt;
    whenOpen(aufzPanel, [&](int q) { rec_test::gedimmtInZuordnung(q, gedimmt); }, ruhig);
    vAnaSigAufz_cb(0, 0, nullptr, 0);
    EXPECT_EQ(iGetSigAufzPanel(), 0);
    EXPECT_TRUE(gedimmt.empty()) << testing::PrintToString(gedimmt);
}

INSTANTIATE_TEST_SUITE_P(Module, RecorderRoad,
                         testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::HX5, 1, 1}), modulName);

}  // namespace
}  // namespace roads_test
