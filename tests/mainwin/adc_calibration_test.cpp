// The arithmetic of the ADC calibration: the Part's cases as tables.
#include <gtest/gtest.h>

#include "mainwin/adc_calibration.h"

#include <cmath>
#include <limits>

namespace {

// Offset from -1e6 to 1e6, then gain from -1e6 to 1e6: wide enough that the cases using it are
// decided by the arithmetic and not by a limit.
const AdcGrenzen kWeit{-1e6, 1e6, -1e6, 1e6};

TEST(AdcPoint, TheExternalValueMustLieWithinTheToleranceAroundTheInternalOne)
{
    struct Fall {
        double intern, extern_, tol;
        bool gut;
    };
    // 30 - 100 would be -70, yet 0 passes and -1 fails, so the lower bound stops at 0. Both bounds
    // belong to the range (130 and 3 pass), and a NaN reading is refused.
    const Fall faelle[] = {{30.0, 0.0, 100.0, true},   {30.0, 130.0, 100.0, true}, {30.0, -1.0, 100.0, false},
                           {30.0, 130.01, 100.0, false}, {5.0, 3.0, 2.0, true},     {5.0, 2.9, 2.0, false},
                           {5.0, std::nan(""), 2.0, false}};
    for (const auto& f : faelle) EXPECT_EQ(bADCPunktGueltig(f.intern, f.extern_, f.tol), f.gut) << f.extern_;
    const AdcBereich b = sADCPunktBereich(30.0, 100.0);
    EXPECT_EQ(b.unten, 0.0);
    EXPECT_EQ(b.oben, 130.0);
}

TEST(AdcCalculation, TwoPointsRecoverTheOffsetAndGainTheModuleMeasuresWith)
{
    // The module measures i = o + e / g (outputs and inputs) and drives
    // e = o + i / g on its analog output.
    const double o = 12.5, g = 0.8;
    const double e1 = 100.0, e2 = 900.0;
    // i1 = 12.5 + 100 / 0.8 = 137.5 and i2 = 1137.5, so the gain is 800 / 1000 = 0.8 and the
    // offset 137.5 - 125 = 12.5.
    const AdcErgebnis r = sADCBerechnen(ADC_MAGNET, o + e1 / g, e1, o + e2 / g, e2, kWeit);
    ASSERT_TRUE(r.gueltig);
    EXPECT_NEAR(r.offset, o, 1e-9);
    EXPECT_NEAR(r.gain, g, 1e-12);
    const double i1 = 1000.0, i2 = 5000.0;
    // Here the roles of i and e are swapped: e is 1262.5 and 6262.5, the gain 4000 / 5000 = 0.8
    // and the offset 1262.5 - 1250.
    const AdcErgebnis a = sADCBerechnen(ADC_ANAAUS, i1, o + i1 / g, i2, o + i2 / g, kWeit);
    ASSERT_TRUE(a.gueltig);
    EXPECT_NEAR(a.offset, o, 1e-9);
    EXPECT_NEAR(a.gain, g, 1e-12);
}

TEST(AdcCalculation, DegenerateOrOutOfLimitResultsAreInvalid)
{
    struct Fall {
        const char* name;
        int art;
        double i1, e1, i2, e2;
        AdcGrenzen g;
    };
    // kWeit would admit a gain of 0, so the second case needs a check of its own. The last two
    // points give offset 10 with gain 1, and gain 0.1 with offset 0, so each breaks one limit.
    const Fall faelle[] = {
        {"equal internal values", ADC_MAGNET, 50.0, 40.0, 50.0, 60.0, kWeit},
        {"equal external values give a zero gain", ADC_MAGNET, 10.0, 40.0, 50.0, 40.0, kWeit},
        {"equal external values on the analog output", ADC_ANAAUS, 10.0, 40.0, 50.0, 40.0, kWeit},
        {"offset above its limit", ADC_MAGNET, 10.0, 0.0, 20.0, 10.0, {-1.0, 1.0, 0.5, 2.0}},
        {"gain below its limit", ADC_MAGNET, 0.0, 0.0, 100.0, 10.0, {-1.0, 1.0, 0.5, 2.0}},
    };
    for (const auto& f : faelle) EXPECT_FALSE(sADCBerechnen(f.art, f.i1, f.e1, f.i2, f.e2, f.g).gueltig) << f.name;
    // Bounds are included.
    EXPECT_TRUE(sADCBerechnen(ADC_MAGNET, 1.0, 0.0, 3.0, 4.0, {1.0, 1.0, 2.0, 2.0}).gueltig);
}

TEST(AdcLevels, StartAndSlideDriveTheLevelsOfPlainAndCentredValves)
{
    constexpr int F = 32767;
    EXPECT_EQ(iADCPegelStart(0, F, true), 16384);
    // A centred valve gets half the scale plus 32767 / 200 = 163 whole steps per percent; at 0
    // percent the level is 16384, not 16383.
    EXPECT_EQ(iADCPegelSchieber(50, F, true), 16383 + 50 * 163);
    EXPECT_EQ(iADCPegelSchieber(0, F, true), 16384);
    // The division by 100 comes first and drops the remainder: 32767 / 100 = 327, times 10 is
    // 3270, not 3276.
    EXPECT_EQ(iADCPegelSchieber(10, F, false), 3270);
    EXPECT_EQ(iADCPegelStart(10, F, false), 3270);
    EXPECT_EQ(iADCPegelStart(0, F, false), 1) << "START on drives at least 1";
    EXPECT_EQ(iADCPegelSchieber(0, F, false), 0);
    EXPECT_EQ(iADCPegelSchieber(100, 16777215, false), 100 * 167772);
}

TEST(AdcStatus, RingValuesAndControlBytes)
{
    struct Fall {
        int status, betrieb, operation;
    };
    // Betrieb 2 needs both 0x02 and 0x04. Operation is 2 for 0x40 alone and 1 for 0x20 alone; with
    // both set it falls back to 0.
    const Fall faelle[] = {{0x06, 2, 0}, {0x04, 0, 0}, {0x46, 2, 2}, {0x20, 0, 1}, {0x60, 0, 0}, {0x02, 0, 0}};
    for (const auto& f : faelle) {
        EXPECT_EQ(iADCBetriebAusStatus(f.status), f.betrieb) << f.status;
        EXPECT_EQ(iADCOperationAusStatus(f.status), f.operation) << f.status;
    }
    EXPECT_EQ(iADCOperationSteuerbyte(0xFF, 2), 0xCF);
    // Operation 1 clears 0x01 and 0x08 as well as 0x30, while operation 2 leaves those two set.
    EXPECT_EQ(iADCOperationSteuerbyte(0xFF, 1), 0xC6);
    EXPECT_EQ(iADCOperationSteuerbyte(0x09, 0), 0x00);
    EXPECT_EQ(iADCBetriebSteuerbyte(0x09, 2), 0x0B);
    EXPECT_EQ(iADCBetriebSteuerbyte(0x0B, 0), 0x09);
}

TEST(AdcSignals, GN6AndBZFAnalogInputsAreShiftedByTheirInputRange)
{
    struct Fall {
        int record, familie, bereich, nummer;
    };
    // Only record 17 moves, to 18, and only for families 3 and 4 with range 1; the loop also
    // checks the way back.
    const Fall faelle[] = {{17, 3, 1, 18}, {17, 4, 1, 18}, {17, 3, 0, 17}, {17, 0, 1, 17}, {2, 3, 1, 2}, {32, 4, 1, 32}};
    for (const auto& f : faelle) {
        EXPECT_EQ(iADCSignalNummer(f.record, f.familie, f.bereich), f.nummer);
        EXPECT_EQ(iADCRecordVonNummer(f.nummer, f.familie, f.bereich), f.record);
    }
}

TEST(AdcSignals, RingLabelsPastTheNamedOnesAreBuiltFromKindAndNumber)
{
    auto s = [](int art, int nummer) {
        AdcSignal x;
        x.art = art;
        x.nummer = nummer;
        x.zuordnung = 1;
        return x;
    };
    // Numbers count from 0: solenoid outputs 0 and 7 get the letters A and H, while 9 is shown as
    // the number 10. The last argument picks German (0), English (1) or French (2).
    EXPECT_EQ(sADCSignalName(s(ADC_MAGNET, 0), 1), "Solenoid output A");
    EXPECT_EQ(sADCSignalName(s(ADC_MAGNET, 7), 0), "Magnetausgang H");
    EXPECT_EQ(sADCSignalName(s(ADC_MAGNET, 1), 2), "Sortie bobine B");
    EXPECT_EQ(sADCSignalName(s(ADC_MAGNET, 9), 1), "Solenoid output 10");
    EXPECT_EQ(sADCSignalName(s(ADC_ANAEIN, 3), 1), "Analog input 4");
    EXPECT_EQ(sADCSignalName(s(ADC_ANAEIN, 5), 0), "Analogeingang 6");
    EXPECT_EQ(sADCSignalName(s(ADC_ANAAUS, 0), 2), "Sorite analogique");
    EXPECT_EQ(sADCSignalName(s(ADC_ANAAUS, 1), 1), "Analog output 2");
}

} // namespace
