// The recorder against the simulated module in both protocol generations:
// commands and their telegrams, the changed values of the assignment, and
// whole recordings with their faults.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/recorder_fixture.h"
#include "catalogue/recording_signals.h"

namespace {

using orva_sim::RecorderFault;
using orva_sim::RecorderSettings;
using orva_sim::SimRecorder;
using rec_test::RecorderOnline;

// Drives the recorder functions against a simulated module and compares three things: the
// telegrams sent, the run state left behind and the samples stored. A test connects with
// verbinden, issues a request through starte and, for recordings, reads until a condition holds.
// The run state and data mode live in the fixture and are passed by address, so requests and reads
// work on the same pair. Expected samples come from the simulator's own formula, scaled as the
// display settings say. Cases run for generation 1 and 2, whose telegrams are addressed
// differently.
class RecorderWire : public RecorderOnline {
protected:
    // The signal code the module records on channel k (the program has not
    // read the module's recording set here).
    int modulCode(int k) const {
        // Second generation delivers a number, first generation a text that atoi converts. A value
        // the simulator does not hold falls back to a default, so the helper does not fail by
        // itself.
        if (GetParam() == 2) return static_cast<int>(sim_->v2(100, 2, k).value_or(orva_sim::WireValue{}).number);
        return std::atoi(sim_->v1(128, 34, k).value_or("0").c_str());
    }
    // The value the program must have stored for sample i, trace j of channel k.
    double erwartet(int i, int j, int k, int N) {
        // Trace j and channel k differ when channels are left out: with channels 0 and 2 recorded,
        // trace 1 holds channel 2. The signal code follows k, factor and offset follow j. The
        // sample number is taken modulo the memory depth N, so with N = 16 sample 39 is expected
        // to equal sample 7.
        const int code = modulCode(k);
        const auto v = SimRecorder::sampleValue(code, (i % N) * 0.01, i % N, N);
        return anzeige_.faktor[static_cast<std::size_t>(j)] * static_cast<double>(v) +
               anzeige_.offset[static_cast<std::size_t>(j)];
    }
    int starte(int request) { return iSigAufzKommando(&lauf_, &datenModus_, nullptr, request); }
    // This state is reached by complete and by failed recordings alike; the return value of
    // lesenBis tells them apart: 2 for a filled memory, 1 for the module's full status, 3 for a
    // failure.
    bool fertig() const { return lauf_ == AUFZ_LAUF_FERTIG; }
};

TEST_P(RecorderWire, ConfigureSendsTheChannelMask) {
    ASSERT_NO_FATAL_FAILURE(verbinden({}, {0, 2, 5}));
    // A selector set beforehand lets the end of the test see whether configuring, which goes
    // through the channels, puts it back.
    vSetAufzKanalWahl(3);
    ASSERT_EQ(starte(AUFZ_ANF_KONFIG), 0);
    // Channels 0, 2 and 5 give 1 + 4 + 32 = 37.
    EXPECT_EQ(sim_->recorderMask(), 37);
    if (GetParam() == 2) {
        // Second generation packs both values into one number: 37 * 256 + 4 = 9476. First
        // generation sends the 4 and the 37 separately.
        EXPECT_EQ(sim_->v2(100, 0, 0)->number, 9476u);
    } else {
        EXPECT_EQ(*sim_->v1(128, 32, 0), "4");
        EXPECT_EQ(*sim_->v1(128, 33, 0), "37");
    }
    EXPECT_EQ(iAufzKanalWahl(), 3);  // the selector is the program's again
    EXPECT_EQ(lauf_, AUFZ_LAUF_RUHE);
}

TEST_P(RecorderWire, RequestsMoveTheRunStateAndSendTheCommandWord) {
    ASSERT_NO_FATAL_FAILURE(verbinden());
    struct Fall {
        int anfrage, vorher, befehl, nachher;
    };
    // Start and continuous start give their own words from rest (2 and 6), but both give 3 from a
    // pause. The last three rows all expect word 1, so they also show that a word equal to the
    // previous one is still transmitted.
    const Fall faelle[] = {
        {AUFZ_ANF_START, AUFZ_LAUF_RUHE, 2, AUFZ_LAUF_LAEUFT},
        {AUFZ_ANF_STOP, AUFZ_LAUF_WARTET, 1, AUFZ_LAUF_PAUSE},
        {AUFZ_ANF_DAUER, AUFZ_LAUF_PAUSE, 3, AUFZ_LAUF_LAEUFT},  // resume, not 6
        {AUFZ_ANF_ABBRUCH, AUFZ_LAUF_LAEUFT, -1, AUFZ_LAUF_PAUSE},
        {AUFZ_ANF_DAUER, AUFZ_LAUF_RUHE, 6, AUFZ_LAUF_LAEUFT},
        {AUFZ_ANF_DAUER_STOP, AUFZ_LAUF_LAEUFT, 1, AUFZ_LAUF_PAUSE},
        {AUFZ_ANF_START, AUFZ_LAUF_PAUSE, 3, AUFZ_LAUF_LAEUFT},
        {AUFZ_ANF_RESET, AUFZ_LAUF_FERTIG, 1, AUFZ_LAUF_RUHE},
        {AUFZ_ANF_START, AUFZ_LAUF_FERTIG, 1, AUFZ_LAUF_FERTIG},  // not listed: the word again, state kept
        {AUFZ_ANF_RESET, AUFZ_LAUF_GESPERRT, 1, AUFZ_LAUF_RUHE},  // unchanged word sent again
    };
    for (const auto& f : faelle) {
        // The state is forced for each row instead of being reached by a recording, so rows do not
        // depend on the state the previous one left. Clearing the log makes the check for received
        // telegrams count for this row alone.
        lauf_ = f.vorher;
        sim_->clearWireLog();
        ASSERT_EQ(starte(f.anfrage), 0) << f.anfrage << "/" << f.vorher;
        EXPECT_EQ(lauf_, f.nachher) << f.anfrage << "/" << f.vorher;
        EXPECT_EQ(iAufzBefehl(), f.befehl) << f.anfrage << "/" << f.vorher;
        EXPECT_EQ(sim_->recorderCommand(), f.befehl) << f.anfrage << "/" << f.vorher;
        EXPECT_FALSE(sim_->received().empty());
    }
    sim_->clearWireLog();
    lauf_ = AUFZ_LAUF_LAEUFT;
    EXPECT_EQ(starte(AUFZ_ANF_NICHTS), 0);
    EXPECT_TRUE(sim_->received().empty());
}

TEST_P(RecorderWire, ChangedValuesGoInWidenedRuns) {
    if (GetParam() != 2) GTEST_SKIP() << "positions are read from second-generation telegrams";
    ASSERT_NO_FATAL_FAILURE(verbinden());
    std::array<AufzSlot, 4> snap{};
    std::array<int, 4> params{};
    const int g = iAufzGruppe();
    vSetAufzKanalWahl(1);
    // Takes the snapshot that MUTATION_SENDEN compares with; it must precede the change, or there
    // is no difference to send. The return value is the number of parameters, and that many
    // entries of params are filled.
    ASSERT_EQ(INIT_SENDEN(snap, params, g, 3, 3), 3);
    EXPECT_THAT(std::vector<int>(params.begin(), params.begin() + 3), testing::ElementsAre(200103, 200104, 200105));
    // Picks a signal certain to differ from the current one: 5 becomes 6, anything else becomes 5.
    // This single change is expected to write positions 1 to 7.
    vSetAufzSignal(1, iAufzSignal(1) == 5 ? 6 : 5);
    ASSERT_EQ(MUTATION_SENDEN(snap, params, g, 3, 3), 0);
    EXPECT_THAT(rec_test::aufzSchreibPositionen(sim_->received()), testing::ElementsAre(1, 2, 3, 4, 5, 6, 7));
    // Nothing changed since: nothing is sent.
    sim_->clearWireLog();
    // The same snapshot is used without a new INIT_SENDEN, so this passes because the previous
    // send brought it up to date.
    ASSERT_EQ(MUTATION_SENDEN(snap, params, g, 3, 3), 0);
    EXPECT_TRUE(rec_test::aufzSchreibPositionen(sim_->received()).empty());
    // The slope alone.
    vSetAufzKanalWahl(0);
    ASSERT_EQ(INIT_SENDEN(snap, params, g, 6, 4), 4);
    vSetAufzTriggerFlanke(iAufzTriggerFlanke() == 1 ? 0 : 1);
    sim_->clearWireLog();
    ASSERT_EQ(MUTATION_SENDEN(snap, params, g, 6, 4), 0);
    EXPECT_THAT(rec_test::aufzSchreibPositionen(sim_->received()), testing::ElementsAre(8));
    // A scale alone travels with the selector.
    vSetAufzKanalWahl(2);
    ASSERT_EQ(INIT_SENDEN(snap, params, g, 3, 3), 3);
    vSetAufzSkalierung(2, dAufzSkalierung(2) + 1.0);
    sim_->clearWireLog();
    ASSERT_EQ(MUTATION_SENDEN(snap, params, g, 3, 3), 0);
    EXPECT_THAT(rec_test::aufzSchreibPositionen(sim_->received()), testing::ElementsAre(1, 2, 3));
}

TEST_P(RecorderWire, TriggeredSingleRecordingFillsTheMemory) {
    RecorderSettings rs;
    rs.memoryDepth = 30;
    rs.triggerRequests = 3;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0, 2}));
    ASSERT_EQ(starte(AUFZ_ANF_START), 0);
    // Waiting for the trigger is a passing state that is gone when the recording ends, so the
    // condition latches it while reading.
    bool gewartet = false;
    const int r = lesenBis([&] {
        gewartet = gewartet || lauf_ == AUFZ_LAUF_WARTET;
        return fertig();
    });
    EXPECT_EQ(r, 2);
    EXPECT_TRUE(gewartet);
    EXPECT_EQ(lauf_, AUFZ_LAUF_FERTIG);
    const auto& s = rSigAufz();
    ASSERT_EQ(s.uiPCSamples, 30u);
    EXPECT_EQ(sim_->recorderDelivered(), 30);
    // First, an inner and the last sample of the 30, so a shift or a missing end would show.
    for (int i : {0, 7, 29}) {
        EXPECT_DOUBLE_EQ(dAufzWert(i, 0), erwartet(i, 0, 0, 30)) << i;
        EXPECT_DOUBLE_EQ(dAufzWert(i, 1), erwartet(i, 1, 2, 30)) << i;
    }
    EXPECT_FALSE(s.acStartDatum.empty());
    ASSERT_EQ(starte(AUFZ_ANF_RESET), 0);
    EXPECT_EQ(datenModus_, 0);
}

TEST_P(RecorderWire, StopAndResumeContinueTheRecording) {
    RecorderSettings rs;
    rs.memoryDepth = 20;
    rs.triggerRequests = 0;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {1}));
    ASSERT_EQ(starte(AUFZ_ANF_START), 0);
    // Result 0 means the condition ended the reading while the recording was still going on.
    ASSERT_EQ(lesenBis([&] { return rSigAufz().uiPCSamples >= 8; }), 0);
    ASSERT_EQ(starte(AUFZ_ANF_STOP), 0);
    EXPECT_EQ(lauf_, AUFZ_LAUF_PAUSE);
    EXPECT_EQ(datenModus_, 0);
    EXPECT_EQ(sim_->recorderCommand(), 1);
    EXPECT_FALSE(sim_->recorderRunning());
    ASSERT_EQ(starte(AUFZ_ANF_START), 0);
    EXPECT_EQ(sim_->recorderCommand(), 3);
    EXPECT_EQ(lesenBis([&] { return fertig(); }), 2);
    EXPECT_EQ(rSigAufz().uiPCSamples, 20u);
    // Samples 7 and 8 lie around the earliest point at which the stop can come, 19 is the last.
    // Repeated or lost samples at the pause would shift the later values.
    for (int i : {7, 8, 19}) EXPECT_DOUBLE_EQ(dAufzWert(i, 0), erwartet(i, 0, 1, 20)) << i;
}

TEST_P(RecorderWire, ContinuousRecordingRunsPastTheModuleMemory) {
    RecorderSettings rs;
    rs.memoryDepth = 16;
    rs.triggerRequests = 1;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0}));
    auto& s = rSigAufz();
    s.cScroll = 1;
    ASSERT_EQ(starte(AUFZ_ANF_DAUER), 0);
    // The window's wrap: the module's index restarts, the PC counter goes on.
    for (int runde = 0; runde < 1000 && s.uiPCSamples < 40; ++runde) {
        ASSERT_EQ(iAufzLesen(&lauf_, &datenModus_, anzeige_, typen_), 0);
        if (s.iSampleIndex >= 16) {
            s.cUmlauf = 1;
            s.iSampleIndex = 0;
        }
    }
    EXPECT_EQ(s.uiPCSamples, 40u);
    EXPECT_EQ(s.cUmlauf, 1);
    // Samples 15 and 16 straddle the wrap: 16 is expected to carry the module's value for index 0
    // again, yet sits in its own place on the PC.
    for (int i : {0, 15, 16, 39}) EXPECT_DOUBLE_EQ(dAufzWert(i, 0), erwartet(i, 0, 0, 16)) << i;
}

TEST_P(RecorderWire, ModuleMemoryFullEndsTheRecording) {
    RecorderSettings rs;
    rs.memoryDepth = 50;
    rs.fault = RecorderFault::MemoryFull;
    rs.faultAtSample = 5;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0, 1}));
    ASSERT_EQ(starte(AUFZ_ANF_START), 0);
    EXPECT_EQ(lesenBis([&] { return fertig(); }), 1);
    EXPECT_EQ(lauf_, AUFZ_LAUF_FERTIG);
    EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_VOLL);
    // The five samples before the full status, 0 to 4, are kept.
    EXPECT_EQ(rSigAufz().uiPCSamples, 5u);
}

TEST_P(RecorderWire, BadLinesFailAndStoreNothing) {
    for (RecorderFault f :
         {RecorderFault::Garbage, RecorderFault::LongLine, RecorderFault::BadIndex, RecorderFault::ShortReply}) {
        RecorderSettings rs;
        rs.memoryDepth = 50;
        rs.triggerRequests = 0;
        rs.fault = f;
        // The bad index strikes at the very first sample, the others after four good ones. The
        // count must therefore stop at 0 or 4, and the place of the bad sample must still read
        // 0.0.
        rs.faultAtSample = f == RecorderFault::BadIndex ? 0 : 4;
        ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0, 1}));
        ASSERT_EQ(starte(AUFZ_ANF_START), 0);
        EXPECT_EQ(lesenBis([&] { return fertig(); }), 3) << static_cast<int>(f);
        EXPECT_EQ(rSigAufz().uiPCSamples, static_cast<unsigned>(rs.faultAtSample)) << static_cast<int>(f);
        EXPECT_DOUBLE_EQ(dAufzWert(rs.faultAtSample, 0), 0.0);
        qvlClose();
        sim_->stop();
        sim_.reset();
        // Without this the next round would start from the finished state, in which a start
        // request leaves the state unchanged, as the request table above shows.
        lauf_ = AUFZ_LAUF_RUHE;
        datenModus_ = 0;
    }
}

TEST_P(RecorderWire, ALinkDyingMidRecordingFailsAndKeepsTheSamples) {
    RecorderSettings rs;
    rs.memoryDepth = 50;
    rs.triggerRequests = 0;
    rs.fault = RecorderFault::Die;
    rs.faultAtSample = 6;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0}));
    // The answers are queued before the start, because message boxes raised by the dying link
    // appear while lesenBis is still reading.
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
    ASSERT_EQ(starte(AUFZ_ANF_START), 0);
    EXPECT_EQ(lesenBis([&] { return fertig(); }), 3);
    EXPECT_EQ(rSigAufz().uiPCSamples, 6u);
    EXPECT_TRUE(sim_->dead());
}

INSTANTIATE_TEST_SUITE_P(Generations, RecorderWire, testing::Values(1, 2),
                         [](const auto& info) { return "Gen" + std::to_string(info.param); });

}  // namespace
