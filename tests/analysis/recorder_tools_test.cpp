// The graph tools: demo waveforms, auto-scale, the cursor and the rescale.
#include <gtest/gtest.h>

#include <cmath>

#include "analysis/recorder_graph_tools.h"
#include "analysis/recorder_samples.h"
#include "analysis/recorder_state.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

// Checks the graph tools on the recorder's shared state without a window: the demo generator,
// auto-scale, cursor, value read-out, rescale and reset. The fixture allocates a buffer for six
// active channels of 1000 samples in demo mode, all at scale 1 and offset 0, so a test sets only
// what it changes. Tests put samples in with bAufzWertSetzen and read them back with dAufzWert.
// Where a tool depends on how much is drawn or held, they set iLetzterPlot or uiPCSamples by hand.
class RecorderTools : public testing::Test {
protected:
    void SetUp() override {
        vResetParamStore();
        vSetDemoFlag(1);
        vSetAnzAufzKanaele(6);
        cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, 1000, 0.0);
        ASSERT_TRUE(bSigAufzPufferAnlegen());
        auto& s = rSigAufz();
        s.aiKanalAktiv = {1, 1, 1, 1, 1, 1};
        for (int k = 0; k < 6; ++k) {
            vSetAufzSkalierung(k, 1.0);
            vSetAufzOffset(k, 0.0);
        }
    }
    void TearDown() override { vSigAufzPufferFreigeben(); }
};

TEST_F(RecorderTools, DemoWaveformsFillTheMemoryAndStopAtN) {
    auto& s = rSigAufz();
    // Each call adds one sample; call 1001 finds the memory full, reports AUFZ_LESEN_VOLL and
    // leaves the count at 1000.
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(vAufzSimulierWerte(), AUFZ_LESEN_PROBE) << i;
    EXPECT_EQ(vAufzSimulierWerte(), AUFZ_LESEN_VOLL);
    EXPECT_EQ(s.uiPCSamples, 1000u);
    // Channel 2: one sine period over the memory, channel 3 ten (stored as 2/6 of the value).
    EXPECT_NEAR(dAufzWert(250, 2) * 3.0, 1.0, 1e-6);
    // Ten periods over 1000 samples make 100 per period, so the crest is at sample 25; the factor
    // 3 undoes the stored 2/6.
    EXPECT_NEAR(dAufzWert(25, 3) * 3.0, 1.0, 1e-6);
    EXPECT_NEAR(dAufzWert(0, 0) * 3.0, -0.01, 1e-12);
    EXPECT_NEAR(dAufzWert(200, 0) * 3.0, 0.01, 1e-12);
}

TEST_F(RecorderTools, DemoWithATinyMemoryDividesByAtLeastOne) {
    // Lowered after SetUp allocated for 1000 samples, so the buffer is larger than needed. A tenth
    // of 5 in whole numbers is 0, and dividing by that could give values that isfinite rejects.
    cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, 5, 0.0);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(vAufzSimulierWerte(), AUFZ_LESEN_PROBE);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j) EXPECT_TRUE(std::isfinite(dAufzWert(i, j)));
}

TEST_F(RecorderTools, AutoScaleCases) {
    auto& s = rSigAufz();
    // Trace 0 spans -0.2 .. 0.6 with scale 2.0: x = 0.8 -> 0.9, offset -1.2.
    vSetAufzSkalierung(0, 2.0);
    bAufzWertSetzen(0, 0, -0.2);
    bAufzWertSetzen(1, 0, 0.6);
    // Trace 1 is flat: the scale stays, the trace is centred.
    bAufzWertSetzen(0, 1, 0.5);
    bAufzWertSetzen(1, 1, 0.5);
    // Trace 2: x = 0.734 * ... -> range 0.734 with scale 2.0 gives 0.734 -> 0.8.
    vSetAufzSkalierung(2, 2.0);
    bAufzWertSetzen(0, 2, 0.0);
    bAufzWertSetzen(1, 2, 0.734);
    // Trace 3 (hidden) keeps everything.
    bAufzWertSetzen(1, 3, 5.0);
    // The range is taken from the two drawn samples. A further sample at 0 would give trace 1 a
    // range, and it would no longer count as flat.
    s.iLetzterPlot = 2;
    vAufzAutoSkalierung({1, 1, 1, 0, 1, 1}, 6);
    EXPECT_NEAR(dAufzSkalierung(0), 0.9, 1e-12);
    // The middle of -0.2 and 0.6 is 0.2; times 3 and the old scale 2.0 that is 1.2, and the offset
    // cancels it. The old scale counts here, not the new 0.9.
    EXPECT_NEAR(dAufzOffset(0), -1.2, 1e-12);
    EXPECT_DOUBLE_EQ(dAufzSkalierung(1), 1.0);
    // The same rule for the flat trace: 0.5 x 3 x 1.0 = 1.5, so -1.5 centres it.
    EXPECT_NEAR(dAufzOffset(1), -1.5, 1e-12);
    EXPECT_NEAR(dAufzSkalierung(2), 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(dAufzSkalierung(3), 1.0);
    EXPECT_DOUBLE_EQ(dAufzOffset(3), 0.0);
}

TEST_F(RecorderTools, AutoScaleHoldsItsLimitsAndAZeroScale) {
    auto& s = rSigAufz();
    vSetAufzSkalierung(0, 1e9);
    bAufzWertSetzen(0, 0, -1.0);
    bAufzWertSetzen(1, 0, 1.0);
    vSetAufzSkalierung(1, 0.0);  // a module's scale of 0 counts as the minimum
    bAufzWertSetzen(0, 1, 0.0);
    bAufzWertSetzen(1, 1, 1.0);
    s.iLetzterPlot = 2;
    vAufzAutoSkalierung({1, 1, 0, 0, 0, 0}, 6);
    // A range of 2 at scale 1e9 asks for about 1e9, which is cut to the upper limit.
    EXPECT_DOUBLE_EQ(dAufzSkalierung(0), 21474836.47);
    EXPECT_GE(dAufzSkalierung(1), 0.01);
    EXPECT_TRUE(std::isfinite(dAufzOffset(1)));
}

TEST_F(RecorderTools, CursorSnapsToASampleAndStaysInRange) {
    const AufzZeitBasis b = aufzZeitBasis(10.0, 1000);  // T = 0.01
    AufzCursor c = aufzCursor(0.0123, 0.0, 10.0, 0.01, b);
    EXPECT_EQ(c.index, 1);
    EXPECT_NEAR(c.t, 0.01, 1e-12);
    // 12.0 is held to 10.0 - 0.01 = 9.99, which is sample 999, the last index of 1000.
    c = aufzCursor(12.0, 0.0, 10.0, 0.01, b);  // beyond the end: one sample time before it
    EXPECT_EQ(c.index, 999);
    EXPECT_NEAR(c.x, 999.0, 1e-9);
    c = aufzCursor(-3.0, 0.0, 10.0, 0.01, b);
    EXPECT_EQ(c.index, 0);
    // A zero time span keeps the cursor at 0.
    c = aufzCursor(1.0, 0.0, 0.0, 0.0, aufzZeitBasis(0.0, 1000));
    EXPECT_EQ(c.index, 0);
    EXPECT_DOUBLE_EQ(c.x, 0.0);
}

TEST_F(RecorderTools, ValuesAtTheCursorAreZeroBeforeTheSampleIsDrawn) {
    auto& s = rSigAufz();
    s.aiKanalAktiv = {1, 0, 1, 0, 0, 0};
    vSetAufzSkalierung(2, 0.5);
    bAufzWertSetzen(3, 1, 0.4);  // trace 1 is channel 2
    vAufzMesswerteSetzen({0.0, 0.1, 0, 0, 0, 0});
    double v = -1.0;
    s.iLetzterPlot = 2;
    // Sample 3 is not among the two drawn, so the call succeeds but yields 0 instead of the stored
    // 0.4.
    ASSERT_TRUE(bAufzMesswert(2, 3, &v));
    EXPECT_DOUBLE_EQ(v, 0.0);
    s.iLetzterPlot = 10;
    ASSERT_TRUE(bAufzMesswert(2, 3, &v));
    // The 0.1 is taken from slot 1, the trace, while the scale 0.5 belongs to channel 2; 3 x 0.5
    // gives the factor 1.5.
    EXPECT_NEAR(v, (0.4 - 0.1) * 1.5, 1e-12);
    EXPECT_FALSE(bAufzMesswert(1, 3, &v));  // inactive
    s.cUmlauf = 1;
    // An index past the memory is refused even with cUmlauf set.
    EXPECT_FALSE(bAufzMesswert(2, 20001, &v));
}

TEST_F(RecorderTools, RescaleTouchesOnlyChangedTracesAndHeldSamples) {
    auto& s = rSigAufz();
    for (int i = 0; i < 4; ++i) {
        bAufzWertSetzen(i, 0, 1.0);
        bAufzWertSetzen(i, 1, 1.0);
    }
    s.iSampleIndex = 3;
    s.uiPCSamples = 3;
    AufzAnzeige alt, neu;
    alt.faktor = {1, 1, 1, 1, 1, 1};
    neu = alt;
    neu.faktor[0] = 2.0;
    neu.offset[0] = 0.5;
    EXPECT_EQ(iAufzSpeicherAktualisieren(alt, neu, 2), 1);
    // Sample 2 is the last of three held: 1.0 x 2.0 + 0.5 = 2.5.
    EXPECT_DOUBLE_EQ(dAufzWert(2, 0), 2.5);
    EXPECT_DOUBLE_EQ(dAufzWert(3, 0), 1.0);  // not held
    EXPECT_DOUBLE_EQ(dAufzWert(2, 1), 1.0);
    EXPECT_EQ(iAufzSpeicherAktualisieren(alt, alt, 2), 0);
}

TEST_F(RecorderTools, ResetClearsHeldSamplesAndTheStart) {
    auto& s = rSigAufz();
    for (int i = 0; i < 3; ++i) vAufzSimulierWerte();
    // Set to another status first, so that the change to AUFZ_STATUS_BEREIT is the reset's own
    // work.
    s.iStatus = AUFZ_STATUS_DATEN;
    vSetKomFlag(0);
    vAufzeichnungsInit();
    EXPECT_EQ(s.uiPCSamples, 0u);
    EXPECT_EQ(s.iStatus, AUFZ_STATUS_BEREIT);  // demo mode
    EXPECT_TRUE(s.acStartDatum.empty());
    EXPECT_DOUBLE_EQ(dAufzWert(1, 2), 0.0);
}

}  // namespace
