// The common loop of the parameter windows on the channel window "A", against
// the simulated module: an edit goes to the module at once, OK makes it store
// its set, Cancel puts the program's values back and makes it reload.
#include "catalogue/state_params.h"
#include "transfers/transfer_fixture.h"

#include "common/window_helpers.h"
#include "parwin/parameter_window.h"
#include "parwin/temp_store.h"
#include "parwin/window_driver.h"
#include "ui/ui.h"

#include <cstdlib>

namespace {

using xfer_test::modulSpeicher;
using xfer_test::Speicher;
using xfer_test::unterschiede;

enum : int { kBedienungsmodus = 202 };

class ParameterWindow : public xfer_test::Online<> {
protected:
    void SetUp() override
    {
        online(orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1), 2, 2);
        vTempStoreAnmelden();
        cSetKanalNr(0);
        vSetSpeichernFlag(0);
        // The program holds what the module holds, as after a read.
        ASSERT_EQ(cReadAutoSingleValue(kBedienungsmodus, 0, nullptr), 0);
        vor_ = modulSpeicher(*sim_);
        cGetParamValue(kBedienungsmodus, 0, nullptr, &alt_, nullptr);
    }
    void TearDown() override
    {
        vSetParamFensterOffenHook(nullptr);
        xfer_test::Online<>::TearDown();
    }

    // Chooses the other operating mode in the open window and commits it.
    void bearbeite(ParamFenster& f)
    {
        const int i = f.iDeskriptor(kBedienungsmodus);
        ASSERT_GE(i, 0);
        const sParArray& d = f.array[static_cast<std::size_t>(i)];
        ASSERT_GE(d.iAnzAuswahl, 2);
        for (int k = 0; k < d.iAnzAuswahl; ++k)
            if (d.aiAuswahlWert[static_cast<std::size_t>(k)] != alt_) neu_ = d.aiAuswahlWert[static_cast<std::size_t>(k)];
        uiSetInt(d.iPanel, d.iCtrl, neu_);
        orva_test::press(d.iPanel, d.iCtrl);
    }

    // Runs window "A": `imFenster` acts once it is open; `ende` chooses the
    // button once the edit reached the module (or at once without an edit).
    void fenster(bool editieren, bool ok)
    {
        orva_test::vParamFensterBedienen(
            [this, editieren](ParamFenster& f) {
                if (editieren) bearbeite(f);
            },
            [this, editieren] { return !editieren || !unterschiede(vor_, modulSpeicher(*sim_)).empty(); },
            [this] { nachEdit_ = modulSpeicher(*sim_); }, ok);
        orva_test::WindowWatchdog wache;
        vShowKanalFunktion();
    }

    int wert()
    {
        int v = 0;
        cGetParamValue(kBedienungsmodus, 0, nullptr, &v, nullptr);
        return v;
    }

    Speicher vor_;
    Speicher nachEdit_;
    int alt_ = 0;
    int neu_ = 0;
};

TEST_F(ParameterWindow, AnEditReachesTheModuleAtOnceAndOkStoresIt)
{
    fenster(true, true);
    EXPECT_FALSE(unterschiede(vor_, nachEdit_).empty()) << "the edit was not on the module before OK";
    EXPECT_EQ(wert(), neu_);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
    EXPECT_EQ(cGetParamFensterFlag(), 0);
}

TEST_F(ParameterWindow, CancelPutsTheValuesBackAndTheModuleReloadsItsStoredSet)
{
    fenster(true, false);
    EXPECT_FALSE(unterschiede(vor_, nachEdit_).empty());
    EXPECT_EQ(wert(), alt_);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    EXPECT_TRUE(unterschiede(vor_, modulSpeicher(*sim_)).empty());
}

TEST_F(ParameterWindow, WithoutChangesNeitherOkNorCancelSendsACommand)
{
    fenster(false, true);
    fenster(false, false);
    EXPECT_TRUE(sim_->commandsDone().empty());
}

TEST_F(ParameterWindow, TheProgramsCloseRequestRestoresWithoutReloading)
{
    vSetParamFensterOffenHook([this](ParamFenster& f) {
        orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [this, &f](int) {
            bearbeite(f);
            orva_test::whenOpen([&f] { return f.panel[0].iPanel; }, [](int) { vSetGeneralCloseFlag(1); },
                                [this] { return !unterschiede(vor_, modulSpeicher(*sim_)).empty(); });
        });
    });
    orva_test::WindowWatchdog wache;
    vShowKanalFunktion();
    EXPECT_EQ(cGetGeneralCloseAktiv(), 1);
    EXPECT_EQ(wert(), alt_);
    EXPECT_TRUE(sim_->commandsDone().empty());
    EXPECT_EQ(cGetGeneralCloseFlag(), 0);
}

TEST_F(ParameterWindow, AWindowKeyTheCatalogueLacksShowsTheInternalError)
{
    ParamFensterArt art = sKanalFunktionArt();
    art.key = "#";
    art.name = "Probe";
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(iParamFensterZeigen(art), PARAMFENSTER_NICHT_GEFUNDEN);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Fenster 'Probe' nicht gefunden!");
    EXPECT_EQ(cGetParamFensterFlag(), 0);
}

TEST_F(ParameterWindow, ScreenshotOfTheChannelWindow)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    vSetParamFensterOffenHook([ordner](ParamFenster& f) {
        const int p = f.panel[0].iPanel;
        const int knopf = f.panel[0].iAbbrechenBtn;
        uiProcessSystemEvents();
        EXPECT_EQ(uiSavePanelPicture(p, std::string(ordner) + "/parameter_window_A.png"), UI_OK);
        orva_test::press(p, knopf);
    });
    orva_test::WindowWatchdog wache;
    vShowKanalFunktion();
    iSetSprache(0);
}

} // namespace

namespace {

// Off-line (the port may still be open) OK stores nothing in the module and
// the edit stays unsaved, so the exit still asks for the file.
TEST_F(ParameterWindow, OffLineOkKeepsTheEditUnsaved)
{
    vSetKomFlag(0);
    orva_test::vParamFensterBedienen([this](ParamFenster& f) { bearbeite(f); }, [this] { return wert() == neu_; },
                                     [] {}, true);
    {
        orva_test::WindowWatchdog wache;
        vShowKanalFunktion();
    }
    EXPECT_EQ(wert(), neu_);
    EXPECT_TRUE(sim_->commandsDone().empty());
    EXPECT_EQ(cGetSpeichernFlag(), 1);
}

}  // namespace
