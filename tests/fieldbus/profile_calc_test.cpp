// Profile motion: the sequence solver, ramp ends, triangle peaks, segment
// times, the travel-time fit, chaining, screen distances and a whole profile.
#include <gtest/gtest.h>

#include "catalogue/profile_store.h"
#include "core/device_state.h"
#include "fieldbus/profile_calc.h"

#include <cmath>

namespace {

// Checks the motion arithmetic from the bottom up: first the solver for one travel and its ramp,
// peak and time helpers on plain numbers, then whole profiles read from the profile store. Arrays
// go in with their end points set and the solver fills the inner ones, while accelerations are
// passed by pointer and may come back changed. Turning a computed profile into times overwrites
// its speed array, so speeds have to be checked before that step.
struct SolverFall {
    const char* name;
    double x0, u0, x3, u3, vZiel, acc, dec;
    int code;
    double x1, x2, v1, v2, accDanach, decDanach;
};

TEST(ProfileCalc, SolverCasesTable)
{
    const double wurzel50 = std::sqrt(50.0);
    // A ramp needs v²/(2a) = 100/20 = 5, which puts the trapezoid's inner points at 5 and 95. Over
    // a distance of 5 both ramps no longer fit and meet at 2.5 with sqrt(2·10·2.5) = sqrt(50).
    // Where one acceleration is 0, the other is refitted to the whole distance: 10 down to 0 over
    // 10 gives -100/20 = -5.
    const SolverFall faelle[] = {
        {"trapezoid", 0, 0, 100, 0, 10, 10, -10, SEQ_RECHNEN_OK, 5, 95, 10, 10, 10, -10},
        {"overlapping ramps give a triangle", 0, 0, 5, 0, 10, 10, -10, SEQ_RECHNEN_SPITZE_FERN, 2.5, 2.5,
         wurzel50, wurzel50, 10, -10},
        {"downward trapezoid", 100, 0, 0, 0, 10, 10, -10, SEQ_RECHNEN_OK, 95, 5, -10, -10, 10, -10},
        {"no deceleration, equal end speeds", 0, 0, 100, 0, 10, 10, 0, SEQ_RECHNEN_BESCHL_KLEINER, 0, 100, 0, 0,
         0, 0},
        {"no deceleration, steeper ramp", 0, 0, 1, 10, 10, 10, 0, SEQ_RECHNEN_BESCHL_GROESSER, 0, 1, 0, 10, 50,
         0},
        {"no acceleration, steeper braking", 0, 10, 1, 0, 10, 0, -10, SEQ_RECHNEN_VERZOEG_GROESSER, 0, 1, 10, 0,
         0, -50},
        {"no acceleration, gentler braking", 0, 10, 10, 0, 20, 0, -100, SEQ_RECHNEN_VERZOEG_KLEINER, 0, 10, 10, 0,
         0, -5},
        {"nothing to travel", 7, 3, 7, 0, 10, 10, -10, SEQ_RECHNEN_KEIN_WEG, 7, 7, 3, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        double X[4] = {f.x0, 0, 0, f.x3};
        double V[4] = {f.u0, 0, 0, f.u3};
        double acc = f.acc, dec = f.dec;
        EXPECT_EQ(iSequenzRechnenVS(X, V, f.vZiel, &acc, &dec), f.code);
        EXPECT_NEAR(X[1], f.x1, 1e-9);
        EXPECT_NEAR(X[2], f.x2, 1e-9);
        EXPECT_NEAR(X[3], f.x3, 1e-9);
        EXPECT_NEAR(V[1], f.v1, 1e-9);
        EXPECT_NEAR(V[2], f.v2, 1e-9);
        EXPECT_NEAR(acc, f.accDanach, 1e-9);
        EXPECT_NEAR(dec, f.decDanach, 1e-9);
    }
}

TEST(ProfileCalc, RampEndFlipsTheCallersAccelerationWhenSlowingDown)
{
    struct Fall { double a, u1, u2; int code; double x, aDanach; };
    // The sign is turned before the ramp end x + (u2² - u1²)/(2a) is taken: from 5 to 1, a value
    // of 3 becomes -3 and gives -24/-6 = +4, while -3 becomes 3 and gives -4.
    const Fall faelle[] = {
        {3, 5, 1, 0, 10 + 4, -3},   // slowing down with a positive value
        {-3, 5, 1, 0, 10 - 4, 3},   // already negative: flipped all the same
        {3, 1, 5, 0, 10 + 4, 3},    // speeding up keeps the sign
        {3, 2, 2, 0, 10, 3},        // equal speeds: no ramp
        {0, 1, 5, 1, 10, 0},        // no acceleration
    };
    for (const auto& f : faelle) {
        double a = f.a, x = -1;
        EXPECT_EQ(CALC_X1_X2(&a, 10, &x, f.u1, f.u2), f.code);
        EXPECT_DOUBLE_EQ(x, f.x);
        EXPECT_DOUBLE_EQ(a, f.aDanach);
    }
}

TEST(ProfileCalc, TrianglePeakCodes)
{
    struct Fall { double u3, a1, a2; int code; };
    // The peak lies where 2·a1·x equals u3² + 2·a2·(x - 5). The first row gives x = 2.5; an end
    // speed of 20 gives 500/40 = 12.5, past the end at 5. With the signs swapped v² would be -50,
    // so no speed exists.
    const Fall faelle[] = {
        {0, 10, -10, SCHNITT_OK},
        {0, 0, -10, SCHNITT_BESCHL_NULL},
        {0, 10, 10, SCHNITT_GLEICHE_BESCHL},
        {0, -10, 10, SCHNITT_KEINE_LOESUNG},
        {20, 10, -10, SCHNITT_AUSSERHALB},  // the peak would lie at 12.5
    };
    for (const auto& f : faelle) {
        double X[4] = {0, 0, 0, 5};
        double V[4] = {0, 0, 0, f.u3};
        EXPECT_EQ(CALC_SCHNITT_PARABOL(X, V, f.a1, f.a2), f.code) << f.u3 << " " << f.a1 << " " << f.a2;
    }
}

TEST(ProfileCalc, SegmentTimesMarkThePoints)
{
    double X[5] = {0, 5, 95, 100, 100};
    double V[5] = {0, 10, 10, 0, 0};
    // Each ramp takes 10/10 = 1 and the 90 between them takes 9. The result 11 leaves out the
    // start time 2, but the marks include it, and with the last argument 1 they replace the speeds
    // in V.
    EXPECT_DOUBLE_EQ(dSequenzRechnenZeit(V, X, 10, -10, 2.0, 1), 11.0);
    EXPECT_DOUBLE_EQ(V[0], 2.0);
    EXPECT_DOUBLE_EQ(V[1], 3.0);
    EXPECT_DOUBLE_EQ(V[2], 12.0);
    EXPECT_DOUBLE_EQ(V[3], 13.0);

    // Constant travel without speed never arrives.
    double X2[5] = {0, 0, 10, 10, 10};
    double V2[5] = {0, 0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(dSequenzRechnenZeit(V2, X2, 10, -10, 0.0, 0), kZeitNieAngekommen);
    EXPECT_DOUBLE_EQ(V2[1], 0.0);  // unmarked
}

TEST(ProfileCalc, TravelTimeFit)
{
    double X[4] = {0, 0, 0, 100};
    {
        SCOPED_TRACE("already fast enough");
        double v = 10, a = 10, d = -10;
        EXPECT_EQ(iZeitSequenz(20, 0, 0, X, &v, &a, &d), 0);
        EXPECT_EQ(v, 10);
    }
    {
        SCOPED_TRACE("a raised speed meets the time");
        double v = 10, a = 10, d = -10;
        EXPECT_EQ(iZeitSequenz(100.0 / 15 + 1.5, 0, 0, X, &v, &a, &d), 0);
        EXPECT_DOUBLE_EQ(v, 15);
        EXPECT_EQ(a, 10);
    }
    {
        SCOPED_TRACE("an overshoot that is no better ends the search");
        double v = 10, a = 10, d = -10;
        // Speed 15 takes 100/15 + 15/10, about 8.17, and misses 8. The code 1 reports that, yet v
        // has been changed all the same.
        EXPECT_EQ(iZeitSequenz(8, 0, 0, X, &v, &a, &d), 1);
        EXPECT_DOUBLE_EQ(v, 15);
    }
    {
        SCOPED_TRACE("past the triangle the ramps steepen instead");
        double v = 10, a = 10, d = -10;
        // With ramps of 10 the travel lasts at least 2·sqrt(100/10), about 6.3, however high the
        // speed. Speed 35 with ramps of 15 takes about 5.2, still more than 5, hence the 1.
        EXPECT_EQ(iZeitSequenz(5, 0, 0, X, &v, &a, &d), 1);
        EXPECT_DOUBLE_EQ(v, 35);
        EXPECT_DOUBLE_EQ(a, 15);
        EXPECT_DOUBLE_EQ(d, -15);
    }
    {
        SCOPED_TRACE("no speed to raise: gives up");
        double v = 0, a = 10, d = -10;
        EXPECT_EQ(iZeitSequenz(5, 0, 0, X, &v, &a, &d), 1);
    }
}

TEST(ProfileCalc, ScreenDistances)
{
    const double skal[5] = {1, 1, 10, 10, 1};
    const double xs[2] = {0, 10};
    const double ys[2] = {0, 0};
    // Results are squared distances. For the line function the last argument 1 measures to the
    // nearer end when the point lies outside the segment, 9 + 16 = 25, and 0 measures to the
    // endless line, 4² = 16.
    EXPECT_DOUBLE_EQ(Q_DISTANZ_XY(0, 0, 3, 4, skal), 25);
    EXPECT_DOUBLE_EQ(Q_DISTANZ_GERADE(xs, ys, 5, 3, skal, 1), 9);
    EXPECT_DOUBLE_EQ(Q_DISTANZ_GERADE(xs, ys, -3, 4, skal, 1), 25);   // before the start
    EXPECT_DOUBLE_EQ(Q_DISTANZ_GERADE(xs, ys, 13, 4, skal, 1), 25);   // beyond the end
    EXPECT_DOUBLE_EQ(Q_DISTANZ_GERADE(xs, ys, -3, 4, skal, 0), 16);   // the line
    // Passed for both axes, this makes start and end the same point, so the line has no direction
    // and a huge distance is returned instead of a division by zero.
    const double punkt[2] = {2, 2};
    EXPECT_DOUBLE_EQ(Q_DISTANZ_GERADE(punkt, punkt, 5, 6, skal, 0), 1e15);
    EXPECT_DOUBLE_EQ(Q_DISTANZ_GERADE(punkt, punkt, 5, 6, skal, 1), 25);
}

TEST(ProfileCalc, EndSpeedByTheChainingRule)
{
    // The sentinel points to itself and closes the chain; a sequence followed by it is the last
    // one and ends at rest.
    tsSequenz sentinel{};
    sentinel.tsNext = &sentinel;
    struct Fall { const char* name; double stop, dec, nextPos, nextSpeed, nextAcc; int richtung; double erwartet; };
    // Each row targets 100 at speed 10. A stop, a reversal or a next speed of 0 forces 0.
    // Otherwise the side with a ramp makes the change: a deceleration here brings the speed to 20,
    // without one it stays 10 for the next sequence to accelerate, unless that has no acceleration
    // either.
    const Fall faelle[] = {
        {"stop time", 1, 5, 200, 20, 5, RICHTUNG_AUF, 0},
        {"next reverses", 0, 5, 50, 20, 5, RICHTUNG_AUF, 0},
        {"next without speed", 0, 5, 200, 0, 5, RICHTUNG_AUF, 0},
        {"next speed when decelerating", 0, 5, 200, 20, 5, RICHTUNG_AUF, 20},
        {"own speed without deceleration", 0, 0, 200, 20, 5, RICHTUNG_AUF, 10},
        {"next speed when next has no acceleration", 0, 0, 200, 20, 0, RICHTUNG_AUF, 20},
        {"equal command value is no reversal", 0, 5, 100, 20, 5, RICHTUNG_AB, 20},
        {"open direction is no reversal", 0, 5, 50, 20, 5, RICHTUNG_OFFEN, 20},
    };
    for (const auto& f : faelle) {
        tsSequenz next{};
        next.dSollPos = f.nextPos;
        next.dGeschw = f.nextSpeed;
        next.dBeschl = f.nextAcc;
        next.tsNext = &sentinel;
        tsSequenz seq{};
        seq.dSollPos = 100;
        seq.dGeschw = 10;
        seq.dVerzoeg = f.dec;
        seq.dStopZeit = f.stop;
        seq.tsNext = &next;
        EXPECT_DOUBLE_EQ(dZielGeschwindigkeit(&seq, 0, f.richtung), f.erwartet) << f.name;
    }
    tsSequenz letzte{};
    letzte.dGeschw = 10;
    letzte.tsNext = &sentinel;
    EXPECT_EQ(dZielGeschwindigkeit(&letzte, 0, RICHTUNG_AUF), 0.0);
}

TEST(ProfileCalc, WarningClassLastMatchWins)
{
    tsSequenz s{};
    s.dGeschw = 10;
    s.dBeschl = 5;
    s.dVerzoeg = 5;
    EXPECT_EQ(iSequenzWarnKlasse(0, 5, 5, s, 100, 50), 0);
    EXPECT_EQ(iSequenzWarnKlasse(2, 5, 5, s, 100, 50), 2);
    EXPECT_EQ(iSequenzWarnKlasse(0, 60, 5, s, 100, 50), 3);
    EXPECT_EQ(iSequenzWarnKlasse(0, 60, -60, s, 100, 50), 5);
    s.dVerzoeg = 51;
    // The sequence's own deceleration of 51 exceeds the limit 50 and outranks the computed ramps,
    // so 5 turns into 1: the order of the checks decides, not the size of the class number.
    EXPECT_EQ(iSequenzWarnKlasse(0, 60, -60, s, 100, 50), 1);
}

class ProfileCalcProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        vResetOrvadefState();
        vInitProfile();
    }
    void TearDown() override { vInitProfile(); }

    void anhaengen(int profile, double pos, double v, double a, double d, double stop)
    {
        tsSequenz& t = tsSequenzTemp();
        t = tsSequenz{};
        t.dSollPos = pos;
        t.dGeschw = v;
        t.dBeschl = a;
        t.dVerzoeg = d;
        t.dStopZeit = stop;
        // The count is also the index behind the last sequence, which makes each call append.
        int n = iAnzSequenzen(profile, 1);
        ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(profile, &n)), nullptr);
    }
};

TEST_F(ProfileCalcProfile, EmptyAndSingleSequenceProfiles)
{
    ProfilRechnung r;
    EXPECT_EQ(iProfilRechnen(3, r), 0);
    EXPECT_TRUE(r.leer);
    anhaengen(3, 40, 10, 10, 10, 0);
    EXPECT_EQ(iProfilRechnen(3, r), 0);
    EXPECT_FALSE(r.leer);
    EXPECT_EQ(r.punkte, 1);
    EXPECT_EQ(r.X[0], 40);
    EXPECT_EQ(r.X[1], 40);
}

TEST_F(ProfileCalcProfile, StopSignsChainsAndTimeAxis)
{
    anhaengen(0, 0, 10, 10, 10, 0.5);
    anhaengen(0, 100, 10, 10, 10, 2);   // stops, then travels down
    anhaengen(0, 0, 10, 10, 10, 0);
    ProfilRechnung r;
    ASSERT_EQ(iProfilRechnen(0, r), 0);
    EXPECT_EQ(r.punkte, 9);
    EXPECT_DOUBLE_EQ(r.stop[0], 0.5);
    // The sign only tells that the next travel goes down. The duration is the magnitude, as the
    // step from 11.5 to 13.5 on the time axis below shows.
    EXPECT_DOUBLE_EQ(r.stop[1], -2.0);
    EXPECT_DOUBLE_EQ(r.X[2], 5);
    EXPECT_DOUBLE_EQ(r.X[3], 95);
    EXPECT_DOUBLE_EQ(r.X[6], 95);
    EXPECT_DOUBLE_EQ(r.X[7], 5);
    EXPECT_DOUBLE_EQ(r.V[7], -10);
    EXPECT_EQ(r.kette[1], 1);
    EXPECT_EQ(r.kette[2], 2);
    // From here on V holds times: 0.5 + 11 + 2 + 11 = 24.5.
    ASSERT_EQ(iProfilRechnenST(r.V.data(), r.X.data(), r.tSeq.data(), r.stop.data(), r.acc.data(),
                               r.dec.data(), r.punkte),
              0);
    EXPECT_DOUBLE_EQ(r.tSeq[1], 11);
    EXPECT_DOUBLE_EQ(r.tSeq[2], 11);
    EXPECT_DOUBLE_EQ(r.V[1], 0.5);
    EXPECT_DOUBLE_EQ(r.V[4], 11.5);
    EXPECT_DOUBLE_EQ(r.V[5], 13.5);
    EXPECT_DOUBLE_EQ(r.V[9], 24.5);
}

TEST_F(ProfileCalcProfile, ChainedSequencesShareTheirChainAndZeroSpeedEndsTheProfile)
{
    anhaengen(1, 0, 10, 10, 10, 0);
    anhaengen(1, 100, 10, 10, 10, 0);
    anhaengen(1, 200, 20, 10, 10, 0);   // joined: the first travel ends at 20
    anhaengen(1, 300, 0, 10, 10, 0);    // no speed: not computed
    anhaengen(1, 400, 10, 10, 10, 0);
    ProfilRechnung r;
    ASSERT_EQ(iProfilRechnen(1, r), 0);
    // Two travels give 2·4 + 1 points. The sequence without speed ends the computation, so the
    // valid one at 400 behind it is left out too.
    EXPECT_EQ(r.punkte, 9);
    EXPECT_DOUBLE_EQ(r.V[8], 0.0);      // ends at rest: the next has no speed
    EXPECT_EQ(r.kette[1], 1);
    EXPECT_EQ(r.kette[2], 1);

    vInitProfile();
    anhaengen(1, 0, 10, 10, 10, 0);
    anhaengen(1, 100, 10, 10, 10, 0);
    anhaengen(1, 200, 20, 10, 10, 0);
    anhaengen(1, 300, 10, 10, 10, 0);
    ASSERT_EQ(iProfilRechnen(1, r), 0);
    EXPECT_EQ(r.punkte, 13);
    EXPECT_DOUBLE_EQ(r.V[4], 20.0);
    EXPECT_EQ(r.kette[2], 1);
    EXPECT_EQ(r.kette[3], 1);
}

TEST_F(ProfileCalcProfile, FiftySequencesAreComputed)
{
    // Alternating targets give each of the 49 travels a real distance.
    for (int i = 0; i < kMaxSequenzen; ++i) anhaengen(6, i % 2 ? 100 : 0, 10, 10, 10, 0.1);
    ProfilRechnung r;
    EXPECT_EQ(iProfilRechnen(6, r), 0);
    EXPECT_EQ(r.punkte, 4 * 49 + 1);
}

} // namespace
