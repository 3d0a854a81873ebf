// The fieldbus settings window opened off-line: behind the service password
// it connects to the simulated module, shows its values, sends an edit at
// once, and leaves the program off-line with the data set as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "common/window_helpers.h"
#include "fieldbus/bus_settings_window.h"
#include "mainwin/service_password.h"
#include "parwin/window_driver.h"
#include "resources/password_panel.h"
#include "recovery/recovery_fixture.h"

namespace {

// passwort() hands this on as a bare pointer that its lambda keeps until the panel opens, so the
// text must live that long; a constant does.
constexpr const char* kService = "Service-ORVA";

// The parameter picks the simulated module: 1 gives the RLQ profile, any other value the ZT4 one.
class BusSettings : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // A first-generation module of a family this program speaks to that way.
        auto p = GetParam() == 1 ? orva_sim::makeProfile(orva_sim::Family::RLQ, 1, 3)
                                 : orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1);
        // Set before starten() and vSetFeldbus(), so that the module and the program work from the
        // same configuration string.
        p.configuration[21] = 'C';
        // A skip here leaves SetUp at once; gtest then passes over the test body but still runs
        // TearDown.
        if (!modul_.starten(p, false)) GTEST_SKIP() << "no pseudo-terminal";
        vSetFeldbus(p.configuration.c_str());
        vSetStatusByte(1, 0, 1);  // the channel is in the state 'Disable'
        // Starts at 0, so that the 1 the edit test looks for was set after this point.
        vSetSpeichernFlag(0);
    }
    // gtest calls this after a failed assertion too, so no hook is carried over into the next
    // test.
    void TearDown() override { vSetParamFensterOffenHook(nullptr); }
    static void passwort(const char* eingabe) {
        // Only registers the answer, so it has to be called before the window is opened. A null
        // text leaves the panel by P_KENNW_ABBR_TASTE without typing.
        orva_test::whenOpen(iGetPasswortPanel, [eingabe](int p) {
            if (!eingabe) {
                orva_test::press(p, P_KENNW_ABBR_TASTE);
                return;
            }
            uiSetText(p, P_KENNW_KENNWORT, eingabe);
            orva_test::press(p, P_KENNW_OK_TASTE);
        });
    }
    recovery_test::GefundenesModul modul_;
};

TEST_P(BusSettings, OkWithoutAChangeSendsNothingAndLeavesTheProgramOffLine) {
    const auto vorher = recovery_test::parameterSatz();
    int gezeigt = 0;
    passwort(kService);
    orva_test::vParamFensterBedienen([&gezeigt](ParamFenster& f) { gezeigt = f.n; }, [] { return true; }, {}, true);
    {
        // The block ends the watchdog as soon as the window call returns; the checks below run
        // without it.
        orva_test::WindowWatchdog wache;
        vInitBusEinstellungen();
    }
    // Stays 0 if the window never came up, in which case the checks for "nothing happened" would
    // prove nothing.
    EXPECT_GT(gezeigt, 0);
    EXPECT_EQ(cGetKomFlag(), 0);
    EXPECT_TRUE(modul_.sim->commandsDone().empty());
    for (const auto& m : vTakeMeldungHistory()) ADD_FAILURE() << m.title << ": " << m.text;
    const auto nachher = recovery_test::parameterSatz();
    // Every value is as it was (the connection test's flags may list more
    // elements, at their start values).
    const std::set<std::string> danach(nachher.begin(), nachher.end());
    for (const auto& wert : vorher) EXPECT_TRUE(danach.count(wert)) << wert;
}

TEST_P(BusSettings, AnEditReachesTheModuleAndOkStoresItThenTheDataSetIsBack) {
    const auto vorher = recovery_test::parameterSatz();
    int nr = 0, neu = 0;
    passwort(kService);
    orva_test::vParamFensterBedienen(
        [&](ParamFenster& f) {
            for (int i = 0; i < f.n && !nr; ++i) {
                const sParArray& d = f.array[static_cast<std::size_t>(i)];
                // The limits must leave room for a second value, otherwise there is nothing to
                // change to.
                if ((d.iParamTyp == 2 || d.iParamTyp == 15) && d.iCtrl && !d.iDimmed && d.dMaxVal > d.dMinVal) {
                    nr = d.iParamNr;
                    int alt = 0;
                    cGetParamValue(nr, 0, nullptr, &alt, nullptr);
                    // Always differs from the old value: with limits 0 to 5, an old 0 becomes 1
                    // and an old 3 becomes 0.
                    neu = alt == static_cast<int>(d.dMinVal) ? alt + 1 : static_cast<int>(d.dMinVal);
                    uiSetInt(d.iPanel, d.iCtrl, neu);
                    orva_test::press(d.iPanel, d.iCtrl);
                }
            }
        },
        [] { return cGetSpeichernFlag() == 1; }, [] { vMeldungScript({MELDUNG_PRESS_1}); }, true);
    {
        orva_test::WindowWatchdog wache;
        vInitBusEinstellungen();
    }
    // Still 0 if no descriptor qualified, so that a window without an editable value fails here.
    ASSERT_NE(nr, 0);
    EXPECT_EQ(modul_.sim->commandsDone(), std::vector<int>{164});
    const auto boxen = vTakeMeldungHistory();
    // Fatal, because the next line reads the first box.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("Baudrate"), std::string::npos);
    EXPECT_EQ(cGetKomFlag(), 0);
    const auto nachher = recovery_test::parameterSatz();
    const std::set<std::string> danach(nachher.begin(), nachher.end());
    for (const auto& wert : vorher) EXPECT_TRUE(danach.count(wert)) << wert;
}

TEST_P(BusSettings, AWrongPasswordOpensNothing) {
    passwort(nullptr);
    orva_test::WindowWatchdog wache;
    vInitBusEinstellungen();
    EXPECT_EQ(cGetKomFlag(), 0);
    // Looks at everything received, not just at finished commands, so a mere attempt to connect
    // would show as well.
    EXPECT_TRUE(modul_.sim->received().empty());
}

TEST_P(BusSettings, ScreenshotOfTheFieldbusSettings) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    // Limited to one parameter, as both instances would write the same file.
    if (!ordner || GetParam() != 2) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    iSetSprache(1);
    const std::string pfad = std::string(ordner) + "/fieldbus_settings.png";
    passwort(kService);
    orva_test::vParamFensterBedienen(
        [&pfad](ParamFenster& f) {
            uiProcessSystemEvents();
            EXPECT_EQ(uiSavePanelPicture(f.panel[0].iPanel, pfad), UI_OK);
        },
        [] { return true; }, {}, false);
    orva_test::WindowWatchdog wache;
    vInitBusEinstellungen();
    // The language is a setting of the whole program, so it is put back for the tests that follow.
    iSetSprache(0);
}

INSTANTIATE_TEST_SUITE_P(Generations, BusSettings, testing::Values(1, 2));

}  // namespace
