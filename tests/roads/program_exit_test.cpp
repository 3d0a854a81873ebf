// Program exit: the quit and save questions with every answer, off-line and
// on-line against the simulated module (whose control bits must be given back).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/program_exit.h"
#include "app/startup_read.h"
#include "app/status_tick.h"
#include "app/roads_common.h"
#include "roads/roads_fixture.h"

namespace roads_test {
namespace {

// Runs the program's exit routine with scripted answers and checks whether it leaves or stays.
// Off-line, a table of cases sets the unsaved flag, the presses and the save result; hooks count
// the saves, the settings writes and the event loop's end. A separate test sends close events to
// the main panel. On-line, the same exit runs against a simulated module and must also end the
// connection and clear its control bytes. The hooks, exit flag, timer suspension and message
// script are global, so they are reset around each run.
struct Ausgang {
    const char* name;
    bool ungespeichert;
    std::vector<int> antworten;  // scripted presses: quit question, then save question
    int speichernErgebnis;       // what the save reports (1 saved)
    bool verlaesst;
    int speicherAufrufe;
};

// For example, UnsavedSaveFailedStays presses 1 to quit and 1 to save; the save hook returns 0, so
// one save is counted but the program must stay.
const Ausgang kAusgaenge[] = {
    {"YesLeaves", false, {MELDUNG_PRESS_1}, 1, true, 0},
    {"NoStays", false, {MELDUNG_PRESS_2}, 1, false, 0},
    {"ClosingTheQuestionStays", false, {MELDUNG_CLOSE}, 1, false, 0},
    {"UnsavedSavedLeaves", true, {MELDUNG_PRESS_1, MELDUNG_PRESS_1}, 1, true, 1},
    {"UnsavedSaveFailedStays", true, {MELDUNG_PRESS_1, MELDUNG_PRESS_1}, 0, false, 1},
    {"UnsavedNoLeavesWithoutSaving", true, {MELDUNG_PRESS_1, MELDUNG_PRESS_2}, 1, true, 0},
    {"UnsavedCancelStays", true, {MELDUNG_PRESS_1, MELDUNG_PRESS_3}, 1, false, 0},
    {"UnsavedClosedStays", true, {MELDUNG_PRESS_1, MELDUNG_CLOSE}, 1, false, 0},
};

class ExitOffline : public testing::TestWithParam<Ausgang> {
protected:
    void SetUp() override {
        vResetOrvadefState();
        rProgramHooks() = {};
        vSetExitFlag(0);
        uiResumeTimerCallbacks();
        vTakeMeldungHistory();
    }
    void TearDown() override {
        rProgramHooks() = {};
        vMeldungScriptClear();
        uiSetCloseFlag(false);
        uiResumeTimerCallbacks();
        vSetExitFlag(0);
    }
};

TEST_P(ExitOffline, AnswersDecideWhetherTheProgramLeaves) {
    const Ausgang& a = GetParam();
    vSetSpeichernFlag(a.ungespeichert ? 1 : 0);
    int speichern = 0, einstellungen = 0, ende = 0;
    auto& h = rProgramHooks();
    // The hooks capture this test's locals by reference, so TearDown must empty them before
    // anything can call them again.
    h.werteSpeichern = [&](int, const std::string&) {
        ++speichern;
        return a.speichernErgebnis;
    };
    h.saveKonfigFile = [&] { return ++einstellungen; };
    h.quitEventLoop = [&] { ++ende; };
    vMeldungScript(a.antworten);

    vORVABeenden();

    // Nothing pending means every scripted answer was used: a skipped save question would leave
    // its press behind.
    EXPECT_EQ(iMeldungScriptPending(), 0);
    EXPECT_EQ(speichern, a.speicherAufrufe);
    EXPECT_EQ(ende, a.verlaesst ? 1 : 0);
    EXPECT_EQ(einstellungen, a.verlaesst ? 1 : 0);
    EXPECT_EQ(iGetExitFlag(), a.verlaesst ? 1 : 0);
    // Staying resumes the timer; leaving keeps it suspended.
    EXPECT_EQ(uiTimerCallbacksSuspended(), a.verlaesst);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitOffline, testing::ValuesIn(kAusgaenge),
                         [](const testing::TestParamInfo<Ausgang>& i) { return std::string(i.param.name); });

TEST(ExitPanel, ACloseRequestDuringAConfirmedExitIsIgnored) {
    vResetOrvadefState();
    rProgramHooks() = {};
    int ende = 0;
    rProgramHooks().quitEventLoop = [&] { ++ende; };
    vMeldungScript({MELDUNG_PRESS_1});
    PanelCallback(UiEvent{0, 0, UI_EVENT_CLOSE, 0, 0});
    EXPECT_EQ(ende, 1);
    // The exit flag is still set from the first close and the script is empty, so this second
    // request must not end the loop again.
    PanelCallback(UiEvent{0, 0, UI_EVENT_CLOSE, 0, 0});
    EXPECT_EQ(ende, 1);
    EXPECT_EQ(iMeldungScriptPending(), 0);
    // This test has no fixture, so it puts the global state back itself.
    vSetExitFlag(0);
    rProgramHooks() = {};
    uiResumeTimerCallbacks();
    vTakeMeldungHistory();
}

using ExitOnline = Strassen;

TEST_P(ExitOnline, EndsTheConnectionInOrderWithTheControlBitsGivenBack) {
    for (bool ungespeichert : {false, true}) {
        SCOPED_TRACE(ungespeichert);
        SimModule& sim = modul();
        vORVAInit(1, 0, 0);
        ASSERT_EQ(cGetKomFlag(), 1) << texte();
        // The program holds the module under remote control and enable.
        ASSERT_EQ(iSchreibeSteuerwort(STEUER_REMOTE | STEUER_FREIGABE, 0), 0);
        // Proves both bits are set beforehand; otherwise the zero check after the exit could pass
        // without anything being given back.
        ASSERT_EQ(orva_sim::controlBytes(sim, 0) & 0x03, 0x03);
        vSetSpeichernFlag(ungespeichert ? 1 : 0);
        int ende = 0, speichern = 0;
        rProgramHooks().quitEventLoop = [&] { ++ende; };
        // The first call returns 1, which counts as saved, so the exit goes on.
        rProgramHooks().werteSpeichern = [&](int, const std::string&) { return ++speichern; };
        vMeldungScript(ungespeichert ? std::vector<int>{MELDUNG_PRESS_1, MELDUNG_PRESS_1}
                                     : std::vector<int>{MELDUNG_PRESS_1});
        vORVABeenden();
        EXPECT_EQ(ende, 1);
        EXPECT_EQ(speichern, ungespeichert ? 1 : 0);
        EXPECT_EQ(qvlGetConnection(), 0);
        EXPECT_EQ(cGetKomFlag(), 0);
        for (int k = 0; k < sim.profile().channels; ++k) EXPECT_EQ(orva_sim::controlBytes(sim, k), 0) << k;
        vSetExitFlag(0);
        uiResumeTimerCallbacks();
        // The listing was built on the module, so it goes first; the next pass creates both anew.
        listed_.reset();
        sim_->stop();
        sim_.reset();
        rProgramHooks() = {};
    }
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, ExitOnline, testing::ValuesIn(kBeideGenerationen), modulName);

}  // namespace
}  // namespace roads_test
