// The device configurator as a new user meets it: with the simulated module
// at the port, File > Device configurator, a card type, the pages with their
// presets, Complete; and once more to Cancel. The configurator works on the
// program's data set only: nothing it does reaches the module, and while the
// program is on-line (the set is the module's) it is not offered.
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "app/file_services_wiring.h"
#include "app/program_hooks.h"
#include "catalogue/value_store.h"
#include "common/user_steps.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "core/help_files.h"
#include "fieldbus/wizard.h"
#include "fieldbus/wizard_flow.h"
#include "mainwin/config_services.h"
#include "resources/wizard_panels.h"
#include "shell/shell_fixture.h"
#include "transfers/transfer_fixture.h"
#include "ui/message_box.h"

namespace {

using orva_sim::Family;

class WizardRoad : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        vProgrammStrassenAnmelden();
        vParamDateiDiensteAnmelden();
        sim_ = std::make_unique<orva_sim::SimModule>(orva_sim::makeProfile(Family::ZT4, 2, 0));
        if (!sim_->start()) GTEST_SKIP() << "no pseudo-terminal";
        xfer_test::verbinde(*sim_, 2, 2);
        vSetKomFlag(0);   // the port stays open, the program off-line
        vSetSpeichernFlag(0);
        vRefreshMenu(MENU_REBUILD);
        sim_->clearWireLog();
    }
    void TearDown() override {
        qvlClose();
        vSetKomFlag(0);
        vMeldungScriptClear();
        sKonfigDienste() = KonfigDienste{};
        if (sim_) sim_->stop();
        ShellFixture::TearDown();
    }
    // Chooses the menu item and presses through the pages; `letzte` is the
    // frame's button pressed on the finish page.
    void durch(int letzte) {
        using orva_test::Schritt;
        auto frame = [] { return iGetWizardPanel(); };
        auto weiter = [frame](int seite) {
            return Schritt{[frame] { orva_test::press(frame(), WIZARD_NEXT_TASTE); },
                           [seite] { return iGetWizardSeite() == seite; }};
        };
        std::vector<Schritt> s = {
            weiter(WIZ_GERAET),
            {[] {
                 uiSetText(iGetWizardSeitenPanel(), DEV_SEL_TYPCODE, "ZT4-1A");
                 orva_test::press(iGetWizardSeitenPanel(), DEV_SEL_TYPCODE);
             },
             [frame] { return !uiGetDimmed(frame(), WIZARD_NEXT_TASTE); }},
            weiter(WIZ_VENTIL), weiter(WIZ_MAGNETE), weiter(WIZ_STROM), weiter(WIZ_SIGNAL), weiter(WIZ_BEREICH),
            weiter(WIZ_FERTIG),
            {[frame, letzte] { orva_test::press(frame(), letzte); }, nullptr},
        };
        orva_test::Schritte folge(std::move(s), [frame] { return orva_test::takesEvents(frame()); });
        {
            orva_test::WindowWatchdog wache;
            ASSERT_TRUE(bMenuItemPresent(4) && !bMenuItemDimmed(4));
            uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(4));
        }
        EXPECT_TRUE(folge.alle()) << "stopped before step " << folge.getan();
        EXPECT_EQ(iGetWizardPanel(), 0);
    }
    void nichtsGesendet() {
        EXPECT_TRUE(sim_->received().empty());
        EXPECT_TRUE(sim_->writes().empty());
        EXPECT_TRUE(sim_->commandsDone().empty());
    }
    std::unique_ptr<orva_sim::SimModule> sim_;
};

TEST_F(WizardRoad, FromTheFileMenuToComplete) {
    durch(WIZARD_NEXT_TASTE);
    EXPECT_EQ(iGetKartentyp(), 1);
    int p801 = -1;
    cGetParamValue(801, 0, nullptr, &p801, nullptr);
    EXPECT_EQ(p801, 1);   // the preset of the command-mode page
    nichtsGesendet();
}

TEST_F(WizardRoad, FromTheFileMenuToCancel) {
    vInitHelpFile();   // what the menu command does after the configurator
    vRefreshMenu(MENU_REBUILD);
    ParamSpeicherSicherung werte;
    OrvadefSicherung zustand;
    durch(WIZARD_ABBR_TASTE);
    EXPECT_TRUE(werte.bGleich());
    EXPECT_TRUE(zustand.bGleich());
    EXPECT_EQ(iGetKartentyp(), 0);
    nichtsGesendet();
}

// On-line a new set would no longer be the module's, and the new set's
// disabled-channel reset would be written to the module and stored there.
TEST_F(WizardRoad, OnLineTheItemIsNotOffered) {
    vSetKomFlag(1);
    vRefreshMenu(MENU_REBUILD);
    EXPECT_TRUE(bMenuItemDimmed(4));
    {
        orva_test::WindowWatchdog wache;
        uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(4));
    }
    nichtsGesendet();
}

}  // namespace
