// The main panel on-line to the simulated module, driven as the user does:
// a click on the channel block opens window "A", whose edit reaches the module
// at once, OK makes the module store it (164), Cancel restores it (165); a
// click on a channel tab makes that channel the current one in the module.
#include <QAbstractButton>
#include <QTabWidget>

#include <memory>

#include "app/online_switch.h"
#include "app/program_hooks.h"
#include "comm/error_routine.h"
#include "mainwin/live_values_display.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "mainwin/panel_fixture.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "parwin/window_driver.h"
#include "transfers/transfer_fixture.h"
#include "ui/ui_qt.h"

namespace {

using orva_sim::Family;
using xfer_test::modulSpeicher;
using xfer_test::Speicher;
using xfer_test::unterschiede;

// The channel's enable (off, on, by input): shown in window "A" on every module.
enum : int { kFreigabe = 401 };

class MainPanelOnline : public panel_test::PanelTest {
protected:
    void verbinde(int card, int generation = 2) {
        vProgrammStrassenAnmelden();
        sim_ = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(Family::ZT4, generation, card));
        ASSERT_TRUE(sim_->start());
        xfer_test::verbinde(*sim_, generation, 2);
        panel_test::Geraet g;
        g.family = DEVICE_ZT4;
        g.card = card;
        g.generation = generation;
        g.konfig = sim_->profile().configuration;
        g.kanaele = 2;
        panel_test::setzeFaehigkeiten(g);
        for (int ch = 0; ch < 2; ++ch) {
            cSetParamValue(901, ch, nullptr, 2 * ch, 0.0);
            cSetParamValue(902, ch, nullptr, 2 * ch + 1, 0.0);
        }
        vTempStoreAnmelden();
        vSetSpeichernFlag(0);
        ASSERT_GT(iInitMainPanel(iGetTabHandle(), 0), 0);
        // The program holds what the module holds, as after a read.
        ASSERT_EQ(cReadAutoSingleValue(kFreigabe, 0, nullptr), 0);
        cGetParamValue(kFreigabe, 0, nullptr, &alt_, nullptr);
        vor_ = modulSpeicher(*sim_);
        sim_->clearWireLog();
    }
    void TearDown() override {
        vSetParamFensterOffenHook(nullptr);
        panel_test::PanelTest::TearDown();
        qvlClose();
        vSetKomFlag(0);
        vMeldungScript({});
        if (sim_) sim_->stop();
    }

    // Clicks the channel block; in window "A" the channel's enable is changed
    // (or not), and once the change is on the module OK or Cancel is pressed.
    void klickeKanalBlock(bool editieren, bool ok) {
        orva_test::vParamFensterBedienen(
            [this, editieren](ParamFenster& f) {
                ++geoeffnet_;
                if (editieren) waehleAnderenWert(f);
            },
            [this, editieren] { return !editieren || !unterschiede(vor_, modulSpeicher(*sim_)).empty(); },
            [this] { nachEdit_ = modulSpeicher(*sim_); }, ok);
        orva_test::WindowWatchdog wache;
        auto* block = qobject_cast<QAbstractButton*>(uiControlWidget(iGetKanalPage(0), kp::KF));
        ASSERT_NE(block, nullptr);
        block->click();
    }

    void waehleAnderenWert(ParamFenster& f) {
        const int i = f.iDeskriptor(kFreigabe);
        ASSERT_GE(i, 0);
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        ASSERT_NE(d.iPanel, 0);
        for (int k = d.iAnzAuswahl - 1; k >= 0; --k)
            if (d.aiAuswahlWert[static_cast<std::size_t>(k)] != alt_) neu_ = d.aiAuswahlWert[static_cast<std::size_t>(k)];
        uiSetInt(d.iPanel, d.iCtrl, neu_);
        orva_test::press(d.iPanel, d.iCtrl);
    }

    // Clicks a channel tab (the tab control tells its change as for the user).
    static void klickeTab(int page) {
        auto* tabs = qobject_cast<QTabWidget*>(uiControlWidget(iGetTabHandle(), MAIN_TAB_KANAL));
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(page);
    }

    int programmWert() const {
        int v = 0;
        cGetParamValue(kFreigabe, 0, nullptr, &v, nullptr);
        return v;
    }

    std::unique_ptr<orva_sim::SimModule> sim_;
    Speicher vor_, nachEdit_;
    int alt_ = 0, neu_ = 0, geoeffnet_ = 0;
};

TEST_F(MainPanelOnline, TheChannelBlocksWindowSendsTheEditAndOkStoresIt) {
    verbinde(1);
    klickeKanalBlock(true, true);
    EXPECT_EQ(geoeffnet_, 1);
    EXPECT_FALSE(unterschiede(vor_, nachEdit_).empty()) << "the edit was not on the module before OK";
    EXPECT_EQ(programmWert(), neu_);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(cGetKomFlag(), 1);
}

TEST_F(MainPanelOnline, CancelInTheChannelBlocksWindowRestoresTheModule) {
    verbinde(1);
    klickeKanalBlock(true, false);
    EXPECT_FALSE(unterschiede(vor_, nachEdit_).empty());
    EXPECT_EQ(programmWert(), alt_);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    EXPECT_TRUE(unterschiede(vor_, modulSpeicher(*sim_)).empty());
}

TEST_F(MainPanelOnline, WithoutAnEditOkSendsNoCommand) {
    verbinde(1);
    klickeKanalBlock(false, true);
    EXPECT_EQ(geoeffnet_, 1);
    EXPECT_TRUE(sim_->commandsDone().empty());
}

// A click on the second channel's tab makes channel 1 the current one; the
// first generation tells the module (the second sends the channel with every
// value). A tab beyond the highest free channel snaps back and sends nothing.
TEST_F(MainPanelOnline, AChannelTabSelectsTheChannel) {
    for (int generation : {1, 2}) {
        SCOPED_TRACE(generation);
        verbinde(2, generation);
        ASSERT_EQ(iGetKanalNr(), 0);
        klickeTab(1);
        EXPECT_EQ(iGetKanalNr(), 1);
        if (generation == 1) {
            EXPECT_FALSE(sim_->received().empty());
        }
        klickeTab(0);
        EXPECT_EQ(iGetKanalNr(), 0);

        vSetAnzFreiKanaele(0);
        sim_->clearWireLog();
        klickeTab(1);
        EXPECT_EQ(iGetKanalNr(), 0);
        EXPECT_EQ(uiTabGetActivePage(iGetTabHandle(), MAIN_TAB_KANAL), 0);
        EXPECT_TRUE(sim_->received().empty());
        TearDown();
    }
}

// Going off-line from the menu, and a link that dies, put "---" in place of
// every live value at once: a frozen number would look live.
TEST_F(MainPanelOnline, OffLineEveryLiveValueShowsDashes) {
    for (bool vomMenue : {true, false}) {
        SCOPED_TRACE(vomMenue ? "menu" : "link lost");
        verbinde(3);
        vShowOnLineDaten(1, 0);
        vRefreshOnLineDaten();
        const int page = iGetKanalPage(0);
        std::vector<int> werte;
        for (int anz : {kp::ANZ(1), kp::ANZ(2), kp::ANZ(3), kp::ANZ(5), kp::ANZ(6), kp::ANZ(13), kp::ANZ(14)})
            if (uiGetVisible(page, anz)) werte.push_back(anz);
        ASSERT_FALSE(werte.empty());
        for (int anz : werte) EXPECT_FALSE(uiGetVisible(page, kp::offlinePartner(anz))) << anz;
        if (vomMenue) {
            vMeldungScript({MELDUNG_PRESS_1});   // Yes: break the connection
            EXPECT_EQ(iChangeOnOffLine(ONOFF_MENU, 0), ONOFF_OFFLINE);
        } else {
            sim_->stop();
            vKomAbbruch();
        }
        ASSERT_EQ(cGetKomFlag(), 0);
        for (int anz : werte) {
            EXPECT_FALSE(uiGetVisible(page, anz)) << anz;
            EXPECT_TRUE(uiGetVisible(page, kp::offlinePartner(anz))) << anz;
        }
        TearDown();
    }
}

}  // namespace
