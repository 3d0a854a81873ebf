// The main panel on-line to the simulated module: live values of the current
// channel, "---" off-line, the disabled-channel reset on the wire, and the
// pictures of the three layouts.
#include "panel_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "catalogue/live_values.h"
#include "catalogue/transfer_groups.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "transfers/transfer_fixture.h"

namespace panel_test {
namespace {

using namespace kp;
using orva_sim::Family;
using orva_sim::SimModule;

// The text is left out and the floating-point argument is zero, since the parameters set here are
// integers.
void setzeInt(int nr, int index, int v) { cSetParamValue(nr, index, nullptr, v, 0.0); }

// Runs the main panel against a simulated module. verbinde must come before iInitMainPanel,
// because the panel is built from the device data that it sets.
class OnLine : public PanelTest {
protected:
    void verbinde(Family family, int generation, int card, int kanaele = 0) {
        auto profile = orva_sim::makeProfile(family, generation, card);
        // 0 keeps the channels of the profile and tells the program of 2. Any other number is
        // given to both sides, with two solenoids per channel, so 4 channels have 8 solenoids.
        if (kanaele > 0) {
            profile.channels = kanaele;
            profile.solenoids = 2 * kanaele;
        }
        sim_ = std::make_unique<SimModule>(profile);
        ASSERT_TRUE(sim_->start());
        const auto p = sim_->profile();
        xfer_test::verbinde(*sim_, generation, kanaele > 0 ? kanaele : 2);
        // The configuration comes from the simulator that was just started, so the panel is built
        // for the same module that answers on the link.
        setzeFaehigkeiten({static_cast<int>(family), card, generation, p.configuration, kanaele > 0 ? kanaele : 2});
        // Every channel and solenoid valid for the display reads.
        for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch) {
            // The solenoids are counted through all channels: channel index 0 gets 0 and 1,
            // channel index 1 gets 2 and 3.
            setzeInt(901, ch, 2 * ch);
            setzeInt(902, ch, 2 * ch + 1);
        }
    }
    void TearDown() override {
        // The panel goes first, while the link is still open, then the connection is closed, and
        // the simulator is stopped last.
        PanelTest::TearDown();
        qvlClose();
        vSetKomFlag(0);
        // A skipped test has not created a simulator, so the pointer may be null.
        if (sim_) sim_->stop();
    }
    // The number a live value's control shows and the value the program stored.
    static void vergleiche(int page, const AnzWertKanal& rec, int i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const int num = rec.control1[k];
        double shown = 0.0;
        ASSERT_EQ(uiGetDouble(page, num, &shown), UI_OK) << rec.param[k];
        double stored = 0.0;
        // The address has no type of its own. Type class 2 means that it points to a double,
        // anything else is read as an int, and a mix-up here would read the wrong bytes.
        if (iGetParamTypeClass(rec.type[k]) == 2) stored = *static_cast<double*>(rec.address[k]);
        else stored = *static_cast<int*>(rec.address[k]);
        // The tolerance has a fixed and a relative part: for a stored 1000 it is 0.000001 +
        // 0.000001 = 0.000002, so large values are not failed for rounding.
        EXPECT_NEAR(shown, stored, 1e-6 + std::abs(stored) * 1e-9) << "parameter " << rec.param[k];
    }
    std::unique_ptr<SimModule> sim_;
};

class LiveValues : public OnLine, public ::testing::WithParamInterface<int> {};

TEST_P(LiveValues, TheCurrentChannelShowsTheModulesValuesAndOffLineDashes) {
    const int generation = GetParam();
    verbinde(Family::ZT4, generation, 1);
    const int p = iInitMainPanel(iGetTabHandle(), 0);
    ASSERT_GT(p, 0);
    vShowOnLineDaten(1, 0);
    const int page = seite(0);
    // Emptied here so that the traffic found below comes from the refresh and not from connecting
    // or building the panel.
    sim_->clearWireLog();
    vRefreshOnLineDaten();
    ASSERT_EQ(cGetKomFlag(), 1);
    EXPECT_FALSE(sim_->received().empty());
    const auto table = psGetAnzWertArray();
    ASSERT_FALSE(table.empty());
    int plain = 0;
    for (int i = 0; i < table[0].count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Leaves out entries with no control, those not shown for this module and those with no
        // stored value to compare with.
        if (table[0].control1[k] <= 0 || table[0].visible[k] != 1 || !table[0].address[k]) continue;
        if (table[0].param[k] == 10006) continue;  // may show a digital input's state
        EXPECT_TRUE(uiGetVisible(page, table[0].control1[k])) << table[0].param[k];
        // Each value has two controls in the same place of the table, the number and a text for
        // "---". While on-line the text must be hidden.
        EXPECT_FALSE(uiGetVisible(page, table[0].control2[k])) << table[0].param[k];
        vergleiche(page, table[0], i);
        ++plain;
    }
    // Guards against a loop that skips every entry and so passes without comparing anything.
    EXPECT_GE(plain, 5);
    // The values move: a later read brings other numbers.
    auto shown = [&] {
        std::vector<double> v;
        for (int i = 0; i < table[0].count; ++i) {
            double d = 0.0;
            uiGetDouble(page, table[0].control1[static_cast<std::size_t>(i)], &d);
            v.push_back(d);
        }
        return v;
    };
    const auto first = shown();
    bool moved = false;
    // Reads up to 40 times with 50 ms between, so it allows at least two seconds, and stops at the
    // first number that differs.
    for (int n = 0; n < 40 && !moved; ++n) {
        uiDelay(50);
        vRefreshOnLineDaten();
        moved = shown() != first;
    }
    EXPECT_TRUE(moved);
    // Off-line every value shows "---".
    vSetKomFlag(0);
    vShowOnLineDaten(0, 0);
    const auto off = psGetAnzWertArray();
    for (int i = 0; i < off[0].count; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (off[0].control1[k] <= 0) continue;
        EXPECT_FALSE(uiGetVisible(page, off[0].control1[k])) << off[0].param[k];
        EXPECT_TRUE(uiGetVisible(page, off[0].control2[k])) << off[0].param[k];
        EXPECT_EQ(text(page, off[0].control2[k]), "---");
    }
    // Starts at 1, so a read that fails and leaves the variable alone cannot pass for a lamp that
    // is off.
    int lampe = 1;
    uiGetInt(page, ZUST(5), &lampe);
    EXPECT_EQ(lampe, 0);
}

INSTANTIATE_TEST_SUITE_P(Generations, LiveValues, ::testing::Values(1, 2),
                         [](const auto& info) { return "Generation" + std::to_string(info.param); });

TEST_F(OnLine, TheDisabledChannelResetSendsItsValuesAndTheStoreCommand) {
    verbinde(Family::ZT4, 2, 1, 4);
    vSetMagEinzelFreigabeFlag(1);
    setzeInt(801, 0, 1);  // channel 1 drives a valve with two solenoids
    for (int ch = 1; ch < 4; ++ch) setzeInt(801, ch, 0);
    const int p = iInitMainPanel(iGetTabHandle(), 0);
    ASSERT_GT(p, 0);
    sim_->clearWireLog();
    // The flag asks for the reset, the next refresh carries it out and takes the flag back. Each
    // further run below therefore has to set it again.
    vSetFreieKanaeleInitFlag(1);
    vRefreshMainPanel(0);
    EXPECT_EQ(cGetFreieKanaeleInitFlag(), 0);
    EXPECT_EQ(cGetAnzFreiKanaele(), 2);
    EXPECT_FALSE(sim_->received().empty());
    EXPECT_EQ(cGetKomFlag(), 1);
    // Any message raised during the reset counts as a failure, and its text goes into the test
    // report.
    for (const auto& m : vTakeMeldungHistory()) ADD_FAILURE() << m.text;
    const auto done = sim_->commandsDone();
    ASSERT_FALSE(done.empty());
    EXPECT_EQ(done.back(), 164);
    // Channel 4 is given up but stays visible, its label red.
    EXPECT_TRUE(uiTabGetPageVisible(p, MAIN_TAB_KANAL, 3));
    EXPECT_EQ(uiTabGetLabelColor(p, MAIN_TAB_KANAL, 3), 0xFF0000);
    EXPECT_EQ(uiTabGetLabelColor(p, MAIN_TAB_KANAL, 2), 0x000000);
    // Without the store command, and with the open/close function nothing at all.
    sim_->clearWireLog();
    // Commands already done may remain in the simulator's list, so the check compares its length
    // instead of expecting it to be empty.
    const std::size_t before = sim_->commandsDone().size();
    vSetSaveToEepromFlag(0);
    vSetFreieKanaeleInitFlag(1);
    vRefreshMainPanel(0);
    EXPECT_FALSE(sim_->received().empty());
    EXPECT_EQ(sim_->commandsDone().size(), before);
    // Switched on again so that the silence in the next part is due to the open/close flag alone.
    vSetSaveToEepromFlag(1);
    sim_->clearWireLog();
    vSetOpenCloseFlag(1);
    vSetFreieKanaeleInitFlag(1);
    vRefreshMainPanel(0);
    EXPECT_TRUE(sim_->received().empty());
    // Nothing is sent, yet the number of free channels is still worked out, and differs from the 2
    // found without the open/close function.
    EXPECT_EQ(cGetAnzFreiKanaele(), 3);
    vSetOpenCloseFlag(0);
}

// Pictures of the three layouts on-line, when ORVA_SCREENSHOT_DIR names a
// folder (scripts/screenshots.sh).
TEST_F(OnLine, ScreenshotsOfTheThreeLayouts) {
    const char* dir = std::getenv("ORVA_SCREENSHOT_DIR");
    // An empty value counts as not set, otherwise the pictures would land in the current folder.
    if (!dir || !*dir) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    struct Bild {
        int card;
        bool lph;
        const char* name;
    };
    // Card type 3 appears twice: the LPH flag alone decides whether it gets the controller layout
    // or the LPH layout.
    for (const Bild& b : {Bild{1, false, "main_panel_amplifier.png"}, Bild{3, false, "main_panel_controller.png"},
                          Bild{3, true, "main_panel_lph.png"}}) {
        verbinde(Family::ZT4, 2, b.card);
        iSetSprache(1);
        vSetLPHFlag(b.lph ? 1 : 0);
        vSetIntSigFlag(1);
        vSetSignalLimitFlag(1);
        for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch) {
            setzeInt(202, ch, 1);
            setzeInt(401, ch, 2);
            setzeInt(402, ch, ch);
            setzeInt(701, ch, 2);
            setzeInt(702, ch, 2);
            setzeInt(601, ch, 1);
            setzeInt(602, ch, 4);
            setzeInt(603, ch, 5);
            setzeInt(604, ch, 255);
            setzeInt(1202, ch, 1);
            // 903 is indexed by solenoid and not by channel, so each channel sets two entries:
            // channel index 1 sets 2 and 3.
            setzeInt(903, 2 * ch, 1);
            setzeInt(903, 2 * ch + 1, 1);
            setzeInt(201, ch, b.card >= 2 ? 4 : 0);
        }
        const int p = iInitMainPanel(iGetTabHandle(), 0);
        ASSERT_GT(p, 0);
        vShowOnLineDaten(1, 0);
        vRefreshOnLineDaten();
        // Without scroll bars and at full size the picture holds the whole panel, even where the
        // screen would make the program shrink it.
        uiSetPanelScrollBars(p, 0);
        uiSetPanelGeometry(p, -1, -1, kMainPanelHeight, kMainPanelWidth);
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(p, (std::filesystem::path(dir) / b.name).string()), UI_OK);
        // The same order as in TearDown, done by hand because each pass connects to a new
        // simulator.
        PanelTest::TearDown();
        qvlClose();
        vSetKomFlag(0);
        sim_->stop();
        // The language is a setting of the whole program and would carry over into later tests.
        iSetSprache(0);
    }
}

}  // namespace
}  // namespace panel_test
