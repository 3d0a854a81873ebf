// The profile graph, offscreen: backgrounds, the start symbol, axis margins,
// stop crosses, picking and the highlight move that redraws only what changes.
#include <gtest/gtest.h>

#include "catalogue/profile_store.h"
#include "catalogue/selection.h"
#include "core/device_state.h"
#include "fieldbus/profile_graph.h"
#include "ui/ui.h"

#include <vector>

namespace {

// Draws small profiles from the global profile store into an offscreen graph and reads the result
// back through plot handles, colours and points. Drawing takes the current profile and sequence
// from the global selection, so that is set before each draw. The handles stay in the graph record
// between calls, which lets a later call move the highlight without drawing everything again; a
// handle of 0 means nothing is drawn there.
class ProfileGraph : public ::testing::Test {
protected:
    void SetUp() override
    {
        vResetOrvadefState();
        vInitProfile();
        cSetProfilNr(0);
        cSetSequenzNr(0);
        panel = uiNewPanel(0, "graph", 0, 0, 400, 600);
        g.panel = panel;
        g.graph = uiNewControl(panel, UI_GRAPH, "", 0, 0, 400, 600);
    }
    void TearDown() override
    {
        uiDiscardPanel(panel);
        vInitProfile();
    }
    void anhaengen(double pos, double v, double stop)
    {
        tsSequenz& t = tsSequenzTemp();
        t = tsSequenz{};
        t.dSollPos = pos;
        t.dGeschw = v;
        t.dBeschl = 10;
        t.dVerzoeg = 10;
        t.dStopZeit = stop;
        int n = iAnzSequenzen(0, 1);
        ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(0, &n)), nullptr);
    }
    int farbe(int plot)
    {
        int rgb = -1;
        uiGraphGetPlotStyle(panel, g.graph, plot, &rgb, nullptr, nullptr);
        return rgb;
    }
    int panel = 0;
    ProfilGrafik g;
};

TEST_F(ProfileGraph, EmptyProfileShowsTheEmptyBackgroundOfEachView)
{
    EXPECT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 0), 0);
    EXPECT_EQ(uiGraphGetBackground(panel, g.graph), kHintergrundGWLeer);
    EXPECT_EQ(iGraphProfil(g, kAnsichtWegZeit, 0), 0);
    EXPECT_EQ(uiGraphGetBackground(panel, g.graph), kHintergrundWZLeer);
    EXPECT_EQ(g.start[0], 0);
    // A view number that is neither of the two views is refused with 1.
    EXPECT_EQ(iGraphProfil(g, 1, 0), 1);
}

TEST_F(ProfileGraph, OneSequenceShowsOnlyTheStartSymbol)
{
    anhaengen(30, 10, 0);
    ASSERT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 0), 0);
    EXPECT_EQ(uiGraphGetBackground(panel, g.graph), kHintergrundGW);
    for (int h : g.start) EXPECT_NE(h, 0);
    EXPECT_EQ(farbe(g.start[1]), kFarbeHervorGW);   // sequence 0 is current
    // One sequence is only a position; with no travel leading to it, no segment is drawn.
    EXPECT_EQ(g.seq[1][0], 0);
}

TEST_F(ProfileGraph, AxisMarginsAndAZeroRange)
{
    double lo = 0, hi = 0;
    // Equal limits would give an axis of no width, so the range is opened to 0.3 around the value.
    vProfilAchse(1.23, 1.23, &lo, &hi);
    EXPECT_NEAR(lo, 1.1, 1e-12);
    EXPECT_NEAR(hi, 1.4, 1e-12);
    vProfilAchse(3, 303, &lo, &hi);   // margin 30: from -32 and 338 to whole tens
    EXPECT_NEAR(lo, -30, 1e-9);
    EXPECT_NEAR(hi, 340, 1e-9);
}

TEST_F(ProfileGraph, StopCrossSitsBelowTheLineBeforeADownwardTravel)
{
    anhaengen(0, 10, 0);
    anhaengen(100, 10, 1);
    anhaengen(0, 10, 0);
    ASSERT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 0), 0);
    ASSERT_NE(g.stop[1][0], 0);
    std::vector<double> x, y;
    ASSERT_EQ(uiGraphGetPlotPoints(panel, g.graph, g.stop[1][0], &x, &y), UI_OK);
    ASSERT_EQ(y.size(), 2u);
    // The travel after this stop goes down, where speeds are negative, so the cross moves below
    // the zero line to that side. Its stroke is centred on 100 but neither end lies there, so it
    // is no vertical line.
    EXPECT_LT((y[0] + y[1]) / 2, 0.0);
    EXPECT_NEAR((x[0] + x[1]) / 2, 100.0, 1e-9);
    for (double v : {x[0], x[1]}) EXPECT_NE(v, 100.0);
    EXPECT_EQ(farbe(g.stop[1][0]), kFarbeStop);
}

TEST_F(ProfileGraph, PickingPrefersTheEarlierSegmentAndThePointZero)
{
    anhaengen(0, 10, 0);
    anhaengen(100, 10, 1);
    anhaengen(200, 10, 0);
    ASSERT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 0), 0);
    // The number returned is one higher than the sequence's index: the travel to index 1 gives 2
    // and the start point gives 1. At (100, 0) the travel and its stop are equally near, and the
    // earlier segment wins.
    EXPECT_EQ(iClickSequenzBei(g, 100, 0), 2);   // the joint of travel 1 and its stop
    EXPECT_EQ(iClickSequenzBei(g, 0, 0), 1);
    EXPECT_EQ(iClickSequenzBei(g, 150, 10), 3);
    ProfilGrafik leer;
    EXPECT_EQ(iClickSequenzBei(leer, 0, 0), -1);
}

TEST_F(ProfileGraph, HighlightMoveRedrawsOnlyTheAffectedSequences)
{
    for (double pos : {0.0, 100.0, 200.0, 300.0, 400.0}) anhaengen(pos, 10, 0.5);
    cSetSequenzNr(1);
    ASSERT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 0), 0);
    // The copied handles show what is redrawn: a new handle means a new plot. Moving from 1 to 2
    // replaces just those two, and the unchanged counter shows that the profile was not computed
    // again.
    const auto vorher = g.seq;
    const int rechnungen = g.rechnungen;
    EXPECT_EQ(farbe(g.seq[1][0]), kFarbeHervorGW);
    cSetSequenzNr(2);
    ASSERT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 1), 0);
    EXPECT_EQ(g.rechnungen, rechnungen);
    EXPECT_NE(g.seq[1][0], vorher[1][0]);
    EXPECT_NE(g.seq[2][0], vorher[2][0]);
    EXPECT_EQ(g.seq[3][0], vorher[3][0]);
    EXPECT_EQ(g.seq[4][0], vorher[4][0]);
    EXPECT_EQ(farbe(g.seq[1][0]), kFarbeNormal);
    EXPECT_EQ(farbe(g.seq[2][0]), kFarbeHervorGW);
    // Moving onto the sentinel draws its point; moving away removes it.
    cSetSequenzNr(5);
    // Five sequences have the indices 0 to 4, so 5 is the sentinel, which has no travel of its
    // own.
    ASSERT_EQ(iGraphProfil(g, kAnsichtGeschwWeg, 1), 0);
    EXPECT_NE(g.seq[5][0], 0);
    EXPECT_EQ(farbe(g.seq[5][0]), kFarbeHervorGW);
}

} // namespace
