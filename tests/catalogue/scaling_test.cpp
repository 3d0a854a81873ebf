// Program value <-> device value, two-point scaling, the scaling factors and
// the factor list.
#include "value_fixture.h"
#include "catalogue/factors.h"
#include "catalogue/scaling.h"

using namespace werttest;

namespace {

class Scale : public CatalogueValues {
protected:
    void TearDown() override
    {
        vSetFaktReadyHandler(nullptr);
        vDeleteFaktStruct();
        CatalogueValues::TearDown();
    }
    static double stored(int nr, int idx = 0)
    {
        double d = -1;
        cGetParamValue(nr, idx, nullptr, nullptr, &d);
        return d;
    }
    static double toDevice(int nr, int idx, signed char expectResult = 0)
    {
        int i = 0;
        double d = -1;
        std::string t;
        EXPECT_EQ(cGetSkalParamValue(nr, idx, &t, &i, &d), expectResult) << nr;
        return d;
    }
};

TEST_F(Scale, LinearBothWays)
{
    setDbl(11531, 0.1);
    setDbl(911, 12.5);
    EXPECT_DOUBLE_EQ(toDevice(911, 0), 125.0);
    EXPECT_EQ(cSetSkalParamValue(911, 1, nullptr, 0, 125.0), 0);
    EXPECT_DOUBLE_EQ(stored(911, 1), 12.5);
}

TEST_F(Scale, ValueOutsideItsLimitsIsSentAsTheLimit)
{
    setDbl(11531, 1.0);
    setDbl(921, 10.0, 2);
    setDbl(920, 12.0, 2);  // maximum of 920 at index 2 is 921's value, 10
    EXPECT_DOUBLE_EQ(toDevice(920, 2), 10.0);
    setDbl(920, -3.0, 2);
    EXPECT_DOUBLE_EQ(toDevice(920, 2), 0.0);
    setDbl(920, 4.4, 2);
    EXPECT_DOUBLE_EQ(toDevice(920, 2), 4.0);  // rounded to the factor
}

TEST_F(Scale, FactorZeroIsNotAvailable)
{
    setDbl(11531, 0.0);
    setDbl(911, 12.5);
    int i = 0;
    double d = 7.0;
    EXPECT_EQ(cGetSkalParamValue(911, 0, nullptr, &i, &d), kFaktorNichtVerfuegbar);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_EQ(cSetSkalParamValue(911, 0, nullptr, 0, 125.0), kFaktorNichtVerfuegbar);
    EXPECT_DOUBLE_EQ(stored(911), 12.5);
}

TEST_F(Scale, SecondGenerationNeedsTheModulesFactor)
{
    vSetQVLV2Flag(1);
    vInitFaktStruct("0");
    setDbl(11531, 0.1);
    setDbl(911, 12.5);
    // Off-line the factor cannot be read: nothing is converted or stored.
    EXPECT_DOUBLE_EQ(toDevice(911, 0, kFaktorNichtVerfuegbar), 12.5);
    EXPECT_EQ(cSetSkalParamValue(911, 0, nullptr, 0, 300.0), kFaktorNichtVerfuegbar);
    EXPECT_DOUBLE_EQ(stored(911), 12.5);
    // Once the factor has been read it is used.
    ASSERT_EQ(ucSetFaktorReady(11531, 0, 1), 0);
    EXPECT_DOUBLE_EQ(toDevice(911, 0), 125.0);
    EXPECT_EQ(cSetSkalParamValue(911, 0, nullptr, 0, 300.0), 0);
    EXPECT_DOUBLE_EQ(stored(911), 30.0);
    // The first generation does not ask.
    vSetQVLV2Flag(0);
    vDeleteFaktStruct();
    EXPECT_EQ(cSetSkalParamValue(911, 0, nullptr, 0, 200.0), 0);
    EXPECT_DOUBLE_EQ(stored(911), 20.0);
}

int factorKnown(int, int, int) { return 1; }

TEST_F(Scale, SpecialConversionCodesInTheSecondGeneration)
{
    vSetQVLV2Flag(1);
    vSetFaktReadyHandler(factorKnown);
    // Dither frequency held as a period: factor 4 halves to 2.
    setDbl(11529, 4.0);
    setDbl(909, 100.0);
    EXPECT_DOUBLE_EQ(toDevice(909, 0), 4.0);
    ASSERT_EQ(cSetSkalParamValue(909, 0, nullptr, 0, 10.0), 0);
    EXPECT_DOUBLE_EQ(stored(909), 50.0);
    // A factor parameter read from the module is cut to nine decimals.
    ASSERT_EQ(cSetSkalParamValue(11531, 0, nullptr, 0, 100.0 / 16777215.0), 0);
    EXPECT_DOUBLE_EQ(stored(11531), 0.000005960);
}

// The factors a conversion asked the module for, as (factor, element).
std::vector<std::pair<int, int>>& gefragt()
{
    static std::vector<std::pair<int, int>> f;
    return f;
}
int factorAsked(int nr, int index, int)
{
    gefragt().emplace_back(nr, index);
    return 1;
}

// A switching threshold's level follows its own channel's signal choice (1411)
// in both directions, whatever channel is current: on channel 1, watching the
// feedback (1411 = 1) while channel 0 watches the command value, it converts
// with the feedback factor 11535 of channel 1. The module is asked for that
// factor only where its card has it (controller cards, per controller); an
// amplifier card has none, and the program's own value stands for it.
TEST_F(Scale, ThresholdFactorJudgedAtItsChannelAndAskedOnlyWhereTheCardHasIt)
{
    struct Fall {
        int card;
        bool gefragt;
    };
    for (const Fall f : {Fall{1, false}, Fall{3, true}}) {
        SCOPED_TRACE(f.card);
        vSetQVLV2Flag(1);
        setCard(f.card);
        vSetAnzAktKanaele(4);
        vInitFaktStruct(f.card == 1 ? "1" : "3");
        vSetFaktReadyHandler(factorAsked);
        gefragt().clear();
        setInt(1411, 0, 0);
        setInt(1411, 1, 1);
        // The feedback factor is kept per controller; an amplifier has
        // controller 0 only, whose value every channel's conversion takes.
        setDbl(11528, 0.5, 1);
        setDbl(11535, 0.25, 0);
        setDbl(11535, 0.25, 1);
        setDbl(1413, 2.0, 1);
        cSetKanalNr(0);
        EXPECT_DOUBLE_EQ(toDevice(1413, 1), 8.0);
        ASSERT_EQ(cSetSkalParamValue(1413, 1, nullptr, 0, 12.0), 0);
        EXPECT_DOUBLE_EQ(stored(1413, 1), 3.0);
        const std::vector<std::pair<int, int>> erwartet =
            f.gefragt ? std::vector<std::pair<int, int>>{{11535, 1}, {11535, 1}} : std::vector<std::pair<int, int>>{};
        EXPECT_EQ(gefragt(), erwartet);
        EXPECT_EQ(iGetKanalNr(), 0);
        vDeleteFaktStruct();
    }
}

TEST_F(Scale, SelectionIsLeftAsFound)
{
    setCard(3);
    for (int c = 0; c < 8; ++c)
        setDbl(11535, 0.5, c);
    cSetKanalNr(2);
    setInt(103, 1);
    setInt(30001, 3);
    vSetMagnetIndex(5);
    setDbl(1402, 8.0, 6);
    toDevice(1402, 6);
    cSetSkalParamValue(1402, 6, nullptr, 0, 4.0);
    EXPECT_EQ(iGetIntParamValue(101, 0, 0), 2);
    EXPECT_EQ(iGetIntParamValue(103, 0, 0), 1);
    EXPECT_EQ(iGetIntParamValue(30001, 0, 0), 3);
    EXPECT_EQ(iGetMagnetIndex(), 5);
}

TEST_F(Scale, IntegerSpecialCases)
{
    int i = 0;
    double d = 0;
    std::string t;
    // The year travels as an offset from 1900.
    setInt(33009, 2023);
    ASSERT_EQ(cGetSkalParamValue(33009, 0, &t, &i, &d), 0);
    EXPECT_EQ(i, 123);
    ASSERT_EQ(cSetSkalParamValue(33009, 0, nullptr, 124, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(33009, 0, 0), 2024);
    // A recording signal travels as the module's signal code.
    setInt(200103, 27, 1);
    ASSERT_EQ(cGetSkalParamValue(200103, 1, &t, &i, &d), 0);
    EXPECT_EQ(i, 6);  // group 6, channel 0
    ASSERT_EQ(cSetSkalParamValue(200103, 2, nullptr, 6 + 256 * 3, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(200103, 2, 0), 30);
}

TEST_F(Scale, InternalSignalsAsCharacters)
{
    for (int k = 0; k < 8; ++k)
        setInt(10110 + k, k % 3);
    int i = 0;
    double d = 0;
    std::string t;
    ASSERT_EQ(cGetSkalParamValue(10113, 0, &t, &i, &d), 0);
    EXPECT_EQ(t, "01201201");
    ASSERT_EQ(cSetSkalParamValue(10110, 0, "22110000", 0, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(10110, 0, 0), 2);
    EXPECT_EQ(iGetIntParamValue(10113, 0, 0), 1);
}

// A first-generation answer holds one digit per internal signal; one that
// ends early is not read past its end and stores nothing.
TEST_F(Scale, ShortInternalSignalTextStoresNothing)
{
    for (int k = 0; k < 8; ++k)
        setInt(10110 + k, 0);
    const char shortAnswer[8] = {'1', '2', '\0', '1', '1', '1', '1', '1'};
    EXPECT_EQ(cSetSkalParamValue(10110, 0, shortAnswer, 0, 0.0), 2);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(iGetIntParamValue(10110 + k, 0, 0), 0) << 10110 + k;
}

TEST_F(Scale, SolenoidActiveListStoresMissingOutputsAsUnused)
{
    std::string bytes(14, '\0');
    bytes[0] = 3;                          // no digital output 3 on this module
    bytes[1] = static_cast<char>(130);     // an internal signal: kept
    bytes[2] = static_cast<char>(0xFF);    // "not used": kept, within the limits
    ASSERT_EQ(cSetSkalParamValue(1103, 0, bytes.data(), 0, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(1103, 0, 0), 255);
    EXPECT_EQ(iGetIntParamValue(1104, 0, 0), 130);
    EXPECT_EQ(iGetIntParamValue(1105, 0, 0), 255);
    // What the program writes for these rows comes back as it was.
    std::string text;
    ASSERT_EQ(cGetSkalParamValue(1103, 0, &text, nullptr, nullptr), 0);
    EXPECT_EQ(static_cast<unsigned char>(text[1]), 130);
    EXPECT_EQ(static_cast<unsigned char>(text[2]), 255);
}

TEST_F(Scale, TwoPointGainInSinglePrecision)
{
    setDbl(11522, 0.001);
    setDbl(509, 10.0);
    setDbl(515, 100.0);
    setInt(1301, 5);  // reference limits in steps of 0.1
    EXPECT_EQ(fFaktorBerechnung(0, 0), static_cast<double>(0.1f));
    // Equal interface limits: gain 1.
    setDbl(508, 10.0);
    EXPECT_EQ(fFaktorBerechnung(0, 0), 1.0);
    // Bus mode takes the bus limits as stored.
    setInt(203, 1);
    cSetParamValue(513, 0, nullptr, 16384, 16384.0);
    EXPECT_EQ(fFaktorBerechnung(0, 0), 1000.0 / 16384.0);
    EXPECT_EQ(fFaktorBerechnung(7, 0), 1.0);
}

TEST_F(Scale, ScalingFactorOfTheCommandValue)
{
    const double fixed = static_cast<float>(100.0 / 65535.0);
    setInt(1301, 5);  // factor of 11528 with RF: 0.1
    EXPECT_DOUBLE_EQ(dFaktorRechnen(11528, 0), fixed * 0.1);
    EXPECT_DOUBLE_EQ(dFaktorRechnen(11528, 1), fixed * 0.1);
    EXPECT_DOUBLE_EQ(stored(11528), fixed * 0.1);
    // Controller card with the controller function: the two-point gain.
    setCard(2);
    setDbl(11522, 0.001);
    setDbl(509, 10.0);
    setDbl(515, 100.0);
    EXPECT_DOUBLE_EQ(dFaktorRechnen(11528, 0), static_cast<double>(0.1f) * 0.1);
    // SSI feedback takes the encoder resolution.
    setInt(1201, 5);
    setDbl(1217, 0.005);
    EXPECT_DOUBLE_EQ(dFaktorRechnen(11535, 0), 0.005 * 0.1);
    setDbl(1217, 0.0);
    EXPECT_DOUBLE_EQ(dFaktorRechnen(11535, 0), 0.1);
    EXPECT_DOUBLE_EQ(dFaktorRechnen(10905, 1), 1.0);
}

TEST_F(Scale, FactorListOfTheConnectedModule)
{
    vInitFaktStruct("0");
    EXPECT_EQ(iGetFaktorenAnzahl(), 0);  // first generation: the map knows none
    EXPECT_EQ(ucGetFaktorReady(11521, 0), 0);
    EXPECT_EQ(ucSetFaktorReady(11521, 0, 1), 1);
    vSetQVLV2Flag(1);
    vInitFaktStruct("0");
    ASSERT_GT(iGetFaktorenAnzahl(), 0);
    EXPECT_EQ(ucGetFaktorReady(11521, 0), 0);
    EXPECT_EQ(ucSetFaktorReady(11521, 0, 1), 0);
    EXPECT_EQ(ucGetFaktorReady(11521, 0), 1);
    EXPECT_EQ(ucSetFaktorReady(11536, 0, 1), 1);  // a controller factor: not on card 0
    vInitFaktStruct("0");
    EXPECT_EQ(ucGetFaktorReady(11521, 0), 0);  // rebuilt: nothing read yet
    // A channel-indexed factor gets one entry per parameter channel.
    const int before = iGetFaktorenAnzahl();
    vSetAnzAktKanaele(4);
    vInitFaktStruct("0");
    EXPECT_EQ(iGetFaktorenAnzahl(), before + 4);
    EXPECT_EQ(ucSetFaktorReady(11528, 3, 1), 0);
    EXPECT_EQ(ucSetFaktorReady(11528, 4, 1), 1);
    vDeleteFaktStruct();
    EXPECT_EQ(iGetFaktorenAnzahl(), 0);
}

TEST_F(Scale, MembershipTests)
{
    EXPECT_EQ(cGetSkalierteParam(514, 1), 1);
    EXPECT_EQ(cGetSkalierteParam(707, 1), 0);
    EXPECT_EQ(cGetSkalierteParam(707, 2), 1);
    EXPECT_EQ(cGetSkalierteParam(206, 0), 1);  // controller function active
    noController();
    EXPECT_EQ(cGetSkalierteParam(206, 0), 0);
    EXPECT_EQ(cGetSkalierteParam(707, 3), 0);
    EXPECT_EQ(cGetStromregParam(1617), 1);
    EXPECT_EQ(cGetStromregParam(908), 0);
    EXPECT_EQ(cSelectVentSpezParam(908), 1);
    EXPECT_EQ(cSelectVentSpezParam(911), 0);
    EXPECT_EQ(cGetIOParam(1110), 1);
    setCard(3);
    cSetKanalNr(1);
    setInt(103, 1);
    EXPECT_EQ(cGetIOParam(1202), 1);
    setInt(103, 0);
    EXPECT_EQ(cGetIOParam(1202), 0);
    int d = -1;
    EXPECT_EQ(iSelectStepPrec(0, &d, 187), 1);
    EXPECT_EQ(d, 6);
    EXPECT_EQ(iSelectStepPrec(0, &d, 1085), 1);
    EXPECT_EQ(d, 5);
    d = -1;
    EXPECT_EQ(iSelectStepPrec(0, &d, 190), 0);
    EXPECT_EQ(d, -1);
}

}  // namespace

TEST_F(Scale, ByteRowsAnswerWithTheTextAloneAsked)
{
    // The rows 10110..10117 and 1103..1116 are wanted as text only; the
    // number outputs the caller leaves out must not make the call fail.
    vSetQVLV2Flag(0);
    for (int i = 0; i < 8; ++i)
        cSetParamValue(10110 + i, 0, nullptr, i % 2, 0.0);
    std::string t;
    EXPECT_EQ(cGetSkalParamValue(10110, 0, &t, nullptr, nullptr), 0);
    EXPECT_EQ(t, "01010101");
    for (int i = 0; i < 14; ++i)
        cSetParamValue(1103 + i, 0, nullptr, i + 1, 0.0);
    t.clear();
    EXPECT_EQ(cGetSkalParamValue(1103, 0, &t, nullptr, nullptr), 0);
    ASSERT_EQ(t.size(), 14u);
    EXPECT_EQ(t[13], 14);
}
