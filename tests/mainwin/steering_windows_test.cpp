// The steering controller's setting windows and the direct operation of its
// digital inputs, against the simulated module.
#include "mainwin/config_fixture.h"

#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "mainwin/config_services.h"
#include "mainwin/steering_panel.h"
#include "mainwin/steering_windows.h"
#include "resources/steering_panels.h"

#include <cstdlib>

namespace {

using konfig_test::KonfigModul;

// Runs the setting windows against the simulated module. A hook receives the panel handle while a
// window is open and plays the user, since the call that shows the window does not return before
// it closes.
class Steering : public KonfigModul {
protected:
    void TearDown() override
    {
        // Hook and password service refer to the test's variables and to this fixture, so they are
        // removed before the windows and the base are torn down.
        vSetQRNBedienungHook(nullptr);
        // An accepted password is remembered for the rest of the run; without this a later test
        // would not be asked.
        vQRNBedienungPasswortVergessen();
        vQRNSetDigEinDirektFreigabe(0);
        sKonfigDienste() = KonfigDienste{};
        vDeleteMainQRNPanel();
        KonfigModul::TearDown();
    }
    // Sets a common start: main window open, password answered by the fixture, and the inputs 110
    // to 117 at 2 in both the program and the module. A later 0 or 1 in the module thus proves
    // that something was sent.
    void bereit()
    {
        modul();
        vShowMainQRNPanel();
        // The comma counts the question first and then answers with the current passwortGut_, so a
        // test can change the answer at any time.
        sKonfigDienste().passwort = [this] { return ++gefragt_, passwortGut_ ? 1 : 0; };
        for (int nr = 110; nr <= 117; ++nr) {
            cSetParamValue(nr, 0, nullptr, 2, 0.0);
            sim_->setV2(gruppe(nr), pos(nr), 0, orva_sim::WireValue::u16(2));
        }
        // Cleared last, so that the log holds only the traffic the test itself causes.
        sim_->clearWireLog();
    }
    static int gruppe(int nr)
    {
        int g = 0;
        iGetParamGruppeMC(&g, nr);
        return g;
    }
    static int pos(int nr) { return iGetParamGruppeMC(nullptr, nr); }
    // Reads what the module holds, not the program's copy. 999 stands for a missing value and
    // matches none of the expected 0, 1 or 2.
    std::uint32_t modul(int nr)
    {
        const auto v = sim_->v2(gruppe(nr), pos(nr), 0);
        return v ? v->number : 999u;
    }
    using KonfigModul::modul;
    int gefragt_ = 0;
    bool passwortGut_ = true;
};

TEST_F(Steering, ParityCountsTheSetInputsOfEnableSeatModeAndRemote)
{
    struct Fall {
        int e110, e111, e112, e113, e115, paritaet;
    };
    // An odd number of set inputs gives 1. The fourth row shows that 2 counts as one set input and
    // is not added as a number: 2 and 1 are two set inputs, so the parity is 0, whereas their sum
    // of 3 would be odd.
    const Fall faelle[] = {{1, 0, 1, 1, 0, 1}, {0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {2, 0, 0, 0, 1, 0}, {0, 0, 0, 0, 1, 1}};
    for (const auto& f : faelle) {
        cSetParamValue(110, 0, nullptr, f.e110, 0.0);
        cSetParamValue(111, 0, nullptr, f.e111, 0.0);
        cSetParamValue(112, 0, nullptr, f.e112, 0.0);
        cSetParamValue(113, 0, nullptr, f.e113, 0.0);
        cSetParamValue(115, 0, nullptr, f.e115, 0.0);
        EXPECT_EQ(iGetDigEinParity(), f.paritaet);
    }
}

TEST_F(Steering, SettingAllInputsStopsAtTheFirstFailedSend)
{
    bereit();
    EXPECT_EQ(iSetAllDigEin(1), 0);
    for (int nr = 110; nr <= 117; ++nr) EXPECT_EQ(modul(nr), 0u) << nr;
    // The module refuses the second input; the later ones are not sent.
    sim_->injectFault({orva_sim::FaultKind::ErrorReply, 1, 1, 0, 2});
    // The answers to the error messages are queued before the send, because the message boxes open
    // inside the call.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    EXPECT_NE(iSetAllDigEin(0), 0);
    vMeldungScriptClear();
    // Argument 0 writes 2 and argument 1 writes 0. The first input keeps its new 2 after the
    // failure, so nothing already sent is taken back.
    EXPECT_EQ(modul(110), 2u);
    for (int nr = 112; nr <= 117; ++nr) EXPECT_EQ(modul(nr), 0u) << nr;
    vSetKomFlag(0);
    EXPECT_EQ(iSetAllDigEin(1), 0) << "off-line counts as done";
}

TEST_F(Steering, CrabModeStoresItsTwoModeInputsAndTheParityAndCloseStores)
{
    bereit();
    // Enabled before the window opens; otherwise its input controls would be dimmed.
    vQRNSetDigEinDirektFreigabe(1);
    int schritt = 0;
    vSetQRNBedienungHook([&](int p) {
        if (schritt == 0) {
            EXPECT_FALSE(uiGetDimmed(p, BED_B_MODE));
            uiSetInt(p, BED_B_MODE, 2);
            orva_test::press(p, BED_B_MODE);
            ++schritt;
        } else if (schritt == 1 && modul(114) != 2u) {
            // Pressed only once the module's parity input has left its starting value 2, that is,
            // after the mode change has been sent.
            orva_test::press(p, BED_OK_TASTE);
            ++schritt;
        }
    });
    orva_test::WindowWatchdog wache;
    vShowQRNBedienung();
    EXPECT_EQ(schritt, 2);
    EXPECT_EQ(iGetIntParamValue(113, 0, 0), 0);
    EXPECT_EQ(iGetIntParamValue(112, 0, 0), 1);
    EXPECT_EQ(modul(113), 0u);
    EXPECT_EQ(modul(112), 1u);
    EXPECT_EQ(modul(114), static_cast<std::uint32_t>(iGetDigEinParity()));
    // Exactly one store command: it comes from closing with OK, not from the mode change.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(iQRNGetDigEinDirektFreigabe(), 1);
}

TEST_F(Steering, DecliningTheDirectEnableQuestionLeavesInputsAndToggleAlone)
{
    bereit();
    int schritt = 0;
    int toggle = -1;
    vSetQRNBedienungHook([&](int p) {
        if (schritt == 0) {
            EXPECT_TRUE(uiGetDimmed(p, BED_B_ENABLE));
            uiSetInt(p, BED_SET_AKTIV, 1);
            orva_test::press(p, BED_SET_AKTIV);
            ++schritt;
        } else if (schritt == 1 && iMeldungScriptPending() == 0) {
            // The toggle is read only after the scripted answer has been used up, so it shows the
            // state after the question was declined.
            uiGetInt(p, BED_SET_AKTIV, &toggle);
            uiSetCloseFlag(true);
            ++schritt;
        }
    });
    vMeldungScript({MELDUNG_PRESS_2});
    orva_test::WindowWatchdog wache;
    vShowQRNBedienung();
    EXPECT_EQ(toggle, 0);
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_EQ(iQRNGetDigEinDirektFreigabe(), 0);
    EXPECT_TRUE(sim_->commandsDone().empty()) << "the close request closes without storing";
}

TEST_F(Steering, ARefusedPasswordClosesTheWindowAndTheNextAttemptAsksAgain)
{
    bereit();
    passwortGut_ = false;
    int geoeffnet = 0;
    vSetQRNBedienungHook([&](int) { ++geoeffnet; });
    vShowQRNBedienung();
    vShowQRNBedienung();
    // A refusal is not remembered: two attempts, two questions. The hook never ran, so no window
    // was open long enough to be used.
    EXPECT_EQ(gefragt_, 2);
    EXPECT_EQ(geoeffnet, 0);
    passwortGut_ = true;
    vSetQRNBedienungHook([&](int p) {
        ++geoeffnet;
        orva_test::press(p, BED_OK_TASTE);
    });
    orva_test::WindowWatchdog wache;
    vShowQRNBedienung();
    vShowQRNBedienung();
    // Two refused questions plus one accepted make 3; the fourth call opens the window without
    // asking.
    EXPECT_EQ(gefragt_, 3) << "once accepted, not asked again in the run";
    EXPECT_GE(geoeffnet, 2);
}

TEST_F(Steering, ASteeringModeOutsideTheFourSelectsNoItem)
{
    bereit();
    cSetParamValue(10888, 0, nullptr, 7, 0.0);
    // Starts at a valid item, so the test fails if the hook never reads the control.
    int index = 0;
    vSetQRNBedienungHook([&](int p) {
        index = uiGetIndex(p, BED_B_MODE);
        uiSetCloseFlag(true);
    });
    orva_test::WindowWatchdog wache;
    vShowQRNBedienung();
    EXPECT_LT(index, 0);
}

TEST_F(Steering, TheSettingsWindowsOfferOkOnlyWhileEditingIsPossible)
{
    bereit();
    struct Fall {
        bool online;
        int sperre;
        bool okGedimmt;
    };
    // OK is available only on-line with 10890 at 0. The lock and the missing link are tried
    // separately, as each alone must dim it.
    for (const Fall f : {Fall{true, 0, false}, Fall{true, 1, true}, Fall{false, 0, true}}) {
        vSetKomFlag(f.online ? 1 : 0);
        cSetParamValue(10890, 0, nullptr, f.sperre, 0.0);
        for (void (*fenster)() : {vShowQRNSteeringUnit, vShowQRNEinst}) {
            // Starts as the opposite of the expected result, so a window that never opened cannot
            // pass.
            bool gedimmt = !f.okGedimmt;
            int eltern = -1;
            vSetParamFensterOffenHook([&](ParamFenster& w) {
                eltern = uiGetParentPanel(w.panel[0].iPanel);
                orva_test::whenOpen([&w] { return w.panel[0].iPanel; }, [&w, &gedimmt](int p) {
                    gedimmt = uiGetDimmed(p, w.panel[0].iOkBtn);
                    // Cancel ends the window without writing, which keeps the cases independent of
                    // each other.
                    orva_test::press(p, w.panel[0].iAbbrechenBtn);
                });
            });
            orva_test::WindowWatchdog wache;
            fenster();
            EXPECT_EQ(gedimmt, f.okGedimmt) << f.online << f.sperre;
            EXPECT_EQ(eltern, iQRNPanelHandle());
        }
    }
    // The last case leaves the link off, so it is switched on again before the tear-down.
    vSetKomFlag(1);
}

TEST_F(Steering, ScreenshotOfTheDirectOperationWindow)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    bereit();
    iSetSprache(1);
    vQRNSetDigEinDirektFreigabe(1);
    cSetParamValue(10016, 0, nullptr, 0x25, 0.0);
    cSetParamValue(10017, 0, nullptr, 0x93, 0.0);
    int schritt = 0;
    vSetQRNBedienungHook([&](int p) {
        // The picture is taken on the third call of the hook, after the window has been through
        // two rounds; the equality keeps later calls from saving again.
        if (++schritt == 3) {
            uiProcessSystemEvents();
            EXPECT_EQ(uiSavePanelPicture(p, std::string(ordner) + "/steering_direct_operation.png"), UI_OK);
            uiSetCloseFlag(true);
        }
    });
    orva_test::WindowWatchdog wache;
    vShowQRNBedienung();
    iSetSprache(0);
}

} // namespace
