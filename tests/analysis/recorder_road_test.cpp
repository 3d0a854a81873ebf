// The recording window as a user meets it: the program reads a fresh
// simulated module at start-up, the Analysis menu opens the window, and
// the time axis and the cursor show the module's sample time.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <fstream>
#include <sstream>

#include "analysis/recorder_signals.h"
#include "analysis/recorder_state.h"
#include "analysis/recorder_window.h"
#include "app/menu_commands.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "resources/recorder_panels.h"
#include "roads/roads_fixture.h"
#include "ui/ui_qt.h"

namespace roads_test {
namespace {

using orva_test::whenOpen;

int aufzPanel() { return iGetSigAufzPanel(); }
int auswahlPanel() {
    const int top = uiTopPopup();
    return top != 0 && top != iGetSigAufzPanel() ? top : 0;
}
bool ruhig() { return uiPendingUserEvents() == 0; }

std::string lies(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class RecorderRoad : public Strassen {
protected:
    orva_test::WindowWatchdog watchdog_;
    orva_test::TempDir dir_;
};

TEST_P(RecorderRoad, AFreshModulesSampleTimeShowsOnTheTimeAxisAndTheCursor) {
    modul();
    vORVAInit(1, 0, 0);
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

INSTANTIATE_TEST_SUITE_P(Module, RecorderRoad,
                         testing::Values(Modul{Family::ZT4, 2, 3}, Modul{Family::HX5, 1, 1}), modulName);

}  // namespace
}  // namespace roads_test
