// The temperature statistics and operating hours windows against the
// simulated module: access levels and the reset of the module's counters.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/analysis_window_driver.h"
#include "analysis/temperature_statistics.h"
#include "catalogue/catalogue.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/limits.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "mainwin/service_password.h"
#include "resources/password_panel.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;
using orva_test::press;

// Opens the temperature statistics and operating hours windows on a simulated module and checks
// who may reset its counters and what a reset does. A test sets the service flag, then queues the
// password, the message box answers and the button presses, and calls the window function last,
// since the queued steps run while that call is in progress. What the window showed comes back in
// a Sicht; the simulator's reset count and log tell what reached the module. Flags such as the
// service entries are program state outside the simulator, so tests set them explicitly.
struct Sicht {
    // Set by the first step run on the panel, so it stays false if the window does not open.
    bool offen = false;
    bool resetSichtbar = false;
    bool resetGedimmt = false;
    std::string schliessText;
};

class CounterWindows : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        // The file is removed before loading, so passwords left by an earlier run cannot decide
        // these tests.
        std::filesystem::remove(sPasswortDatei());
        vLadePasswortDatei();
        auto p = orva_sim::makeProfile(GetParam() == 2 ? Family::ZT4 : Family::RLQ, GetParam(), 1);
        ASSERT_NO_FATAL_FAILURE(online(p, GetParam(), 2));
        iSetSprache(1);
        vSetTempSensorFlag(1);
        // The module has counted.
        for (int nr = 1502; nr <= 1509; ++nr) {
            int gruppe = 0;
            const int pos = iGetParamGruppeMC(&gruppe, nr);
            // Parameters 1502 to 1509 get 40 to 47, so 1503 holds 41. No value is zero, which
            // makes a reset to zero visible.
            if (GetParam() == 2) sim_->setV2(gruppe, pos, 0, orva_sim::WireValue::u32(40 + nr - 1502));
            else sim_->setV1(199, 33 + nr - 1502, 0, std::to_string(40 + nr - 1502));
        }
    }
    // The service flag would otherwise carry over into the next test, and the one without service
    // entries relies on it being off.
    void TearDown() override {
        vSetTempMessStatMenuFlag(0);
        Online::TearDown();
    }
    // Answers the password dialog (nullptr: Cancel).
    static void passwort(const char* eingabe) {
        // The lambda runs after this function has returned and keeps just the pointer, so the text
        // must outlive the call; the string literals passed here do.
        orva_test::whenOpen(iGetPasswortPanel, [eingabe](int p) {
            if (!eingabe) return press(p, P_KENNW_ABBR_TASTE);
            uiSetText(p, P_KENNW_KENNWORT, eingabe);
            press(p, P_KENNW_OK_TASTE);
        });
    }
    // Opens the window, notes what it shows, presses Reset `resets` times,
    // then the second button.
    Sicht lauf(void (*fenster)(), int resets = 0) {
        Sicht s;
        std::vector<std::function<void(int)>> schritte;
        // The step writes into the local s by reference, which holds because fenster() runs the
        // steps before lauf returns. With resets = 2 the queue is look, Reset, Reset, close.
        schritte.push_back([&s](int p) {
            s.offen = true;
            s.resetSichtbar = uiGetVisible(p, iGetZaehlerResetTaste());
            s.resetGedimmt = uiGetDimmed(p, iGetZaehlerResetTaste());
            s.schliessText = uiGetCaption(p, iGetZaehlerSchliessTaste());
        });
        for (int i = 0; i < resets; ++i) schritte.push_back([](int p) { press(p, iGetZaehlerResetTaste()); });
        schritte.push_back([](int p) { press(p, iGetZaehlerSchliessTaste()); });
        ana_test::schritte(iGetZaehlerPanel, schritte);
        orva_test::WindowWatchdog wache;
        fenster();
        return s;
    }
};

TEST_P(CounterWindows, WithoutServiceEntriesNoPasswordAndNoReset) {
    for (auto* f : {&vInitTempMessungStat, &vInitBetriebsStunden}) {
        // Empties the message history, so the check below sees just the boxes of this window.
        vTakeMeldungHistory();
        const Sicht s = lauf(f);
        EXPECT_TRUE(s.offen);
        EXPECT_FALSE(s.resetSichtbar);
        EXPECT_EQ(s.schliessText, "__Close");
        EXPECT_EQ(iGetZaehlerPanel(), 0);
        EXPECT_TRUE(vTakeMeldungHistory().empty());
    }
    EXPECT_EQ(sim_->statisticsResets(), 0);
}

TEST_P(CounterWindows, ServiceLevelResetsTheCountersOnYesOnly) {
    vSetTempMessStatMenuFlag(1);
    passwort("Service-ORVA");
    // The answers are used in order: the first Reset press gets No, the second Yes. Two presses
    // must therefore give two questions but one reset.
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});  // No, then Yes
    sim_->clearWireLog();
    const Sicht s = lauf(&vInitTempMessungStat, 2);
    EXPECT_TRUE(s.offen);
    EXPECT_TRUE(s.resetSichtbar);
    EXPECT_FALSE(s.resetGedimmt);
    EXPECT_EQ(s.schliessText, "__OK");
    EXPECT_EQ(sim_->statisticsResets(), 1);
    // The values were read again after the reset.
    int gruppe = 0;
    const int pos = iGetParamGruppeMC(&gruppe, 1503);
    if (GetParam() == 2) {
        EXPECT_EQ(sim_->v2(gruppe, pos, 0)->number, 0u);
    }
    // Both start at -1, so a call that fills neither fails the check. Either may carry the value,
    // hence the "or" below.
    int i = -1;
    double d = -1.0;
    cGetParamValue(1503, 0, nullptr, &i, &d);
    EXPECT_TRUE(i == 0 || d == 0.0);
    // The question named all values.
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[0].text, "Attention: All values will be deleted irrevocable! Would you like to continue?");
}

TEST_P(CounterWindows, SecondPasswordOpensWithoutResetAndCancelOpensNothing) {
    vSetTempMessStatMenuFlag(1);
    passwort("Werk-ORVA");
    const Sicht s = lauf(&vInitTempMessungStat);
    EXPECT_TRUE(s.offen);
    EXPECT_FALSE(s.resetSichtbar);
    EXPECT_EQ(s.schliessText, "__Close");
    // Cancel: nothing opens; the operating hours still remove the service entries.
    vSetTempMessStatMenuFlag(1);
    passwort(nullptr);
    orva_test::WindowWatchdog wache;
    // Called directly and not through lauf, which would queue steps for a panel that is not going
    // to open.
    vInitBetriebsStunden();
    EXPECT_EQ(cGetTempMessStatMenuFlag(), 0);
}

TEST_P(CounterWindows, OffLineResetIsDimmedAndSendsNothing) {
    vSetTempMessStatMenuFlag(1);
    vSetKomFlag(0);
    passwort("Service-ORVA");
    // A Yes stands ready and Reset is pressed although dimmed, so a press that got through would
    // show up in the log and the reset count. The answer can remain unused and is cleared at the
    // end, or a later test would receive it.
    vMeldungScript({MELDUNG_PRESS_1});
    sim_->clearWireLog();
    const Sicht s = lauf(&vInitTempMessungStat, 1);
    EXPECT_TRUE(s.resetSichtbar);
    EXPECT_TRUE(s.resetGedimmt);
    EXPECT_TRUE(sim_->received().empty());
    EXPECT_EQ(sim_->statisticsResets(), 0);
    vMeldungScriptClear();
}

TEST_P(CounterWindows, AFailedResetEndsTheLinkAndReadsNothingBack) {
    vSetTempMessStatMenuFlag(1);
    vSetErrorDetailOffOn(0);
    passwort("Service-ORVA");
    vMeldungScript({MELDUNG_PRESS_1});  // Yes
    bool resetFrei = false;
    std::vector<double> vorher;
    // Reads the stored counters, not the module. A value may arrive in i or in d, so both start at
    // 0 and their sum represents it.
    const auto gespeichert = [] {
        std::vector<double> v;
        for (int nr = 1502; nr <= 1509; ++nr) {
            int i = 0;
            double d = 0.0;
            cGetParamValue(nr, 0, nullptr, &i, &d);
            v.push_back(i + d);
        }
        return v;
    };
    // Own steps instead of lauf, because the fault must be injected between two moments: after the
    // window has read its counters, or opening would already fail, and before Reset is pressed.
    ana_test::schritte(iGetZaehlerPanel,
                       {[&](int p) {
                            resetFrei = uiGetVisible(p, iGetZaehlerResetTaste()) &&
                                        !uiGetDimmed(p, iGetZaehlerResetTaste());
                            // Taken while the window is open, so it holds the counters from the 40
                            // to 47 of SetUp as they were read for display.
                            vorher = gespeichert();
                            // The counters are shown; now the module refuses the
                            // write (second generation) or garbles its answer (first).
                            sim_->clearWireLog();
                            orva_sim::Fault f;
                            f.kind = GetParam() == 2 ? orva_sim::FaultKind::ErrorReply : orva_sim::FaultKind::Garbage;
                            f.errorNumber = 2;
                            f.count = -1;
                            sim_->injectFault(f);
                            press(p, iGetZaehlerResetTaste());
                        },
                        [](int p) { press(p, iGetZaehlerSchliessTaste()); }});
    {
        orva_test::WindowWatchdog wache;
        vInitTempMessungStat();
    }
    EXPECT_TRUE(resetFrei);
    EXPECT_FALSE(sim_->received().empty()) << "the reset was not tried";
    EXPECT_EQ(cGetKomFlag(), 0) << "the failed reset did not end the communication";
    // No re-read made the counters look reset: the stored ones are those shown before.
    EXPECT_EQ(gespeichert(), vorher);
    vMeldungScriptClear();
    // Puts back the setting switched off at the start, which would otherwise stay off for later
    // tests.
    vSetErrorDetailOffOn(1);
}

TEST_P(CounterWindows, TheOperatingHoursQuestionNamesTheStatisticsOnlyWithASensor) {
    for (int sensor : {0, 1}) {
        vSetTempSensorFlag(sensor);
        // Set in both rounds, since opening the operating hours removes the service entries and
        // the second round would have no Reset button.
        vSetTempMessStatMenuFlag(1);
        passwort("Service-ORVA");
        // Answers No: the wording of the question is tested, and the reset count must still be 0
        // after both rounds.
        vMeldungScript({MELDUNG_PRESS_2});
        vTakeMeldungHistory();
        lauf(&vInitBetriebsStunden, 1);
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_EQ(boxen[0].text.find("temperature statistics") != std::string::npos, sensor == 1);
    }
    EXPECT_EQ(sim_->statisticsResets(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, CounterWindows, testing::Values(1, 2));

}  // namespace
