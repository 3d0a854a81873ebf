// Limits, defaults (with every variant the catalogue's notes list), step and
// rounding increment.
#include "value_fixture.h"
#include "catalogue/limits.h"
#include "catalogue/scaling.h"

using namespace werttest;

namespace {

// Equals 2^24 - 1. The expected factors are built as value / kLmaxZT4 and the expected physical
// defaults as value * factor * kLmaxZT4, so both sides of a check share one constant.
constexpr double kLmaxZT4 = 16777215.0;

// ---------------------------------------------------------------- defaults

struct DefCase {
    int nr;
    const char* change;  // the one selection changed from the reference state
    // A null setup converts to an empty std::function and leaves the fixture's reference state as
    // it is. The test body calls it, not the table builder.
    std::function<void()> setup;
    // Held as double for integer parameters too; a double represents any 32-bit integer exactly,
    // signed or unsigned.
    double expected;
};

// Binds one table row to one test. A row must not rely on what another row's setup did, because
// rows can be filtered or run on their own.
class DefaultNotes : public CatalogueValues, public ::testing::WithParamInterface<DefCase> {};

TEST_P(DefaultNotes, ValueUnderOneChangedSelection)
{
    const DefCase& c = GetParam();
    // The setup has to run before the type query and the default lookup, since the default is
    // computed from the state at the time of the call.
    if (c.setup)
        c.setup();
    // The returned pointer of pvGetParamInfo is not needed here. Only the type it writes decides
    // whether the default is read as integer or as double.
    int type = -1;
    pvGetParamInfo(&type, c.nr, 0);
    if (iGetParamTypeClass(type) == 1)
        EXPECT_EQ(defI(c.nr), static_cast<std::int32_t>(static_cast<std::int64_t>(c.expected)))
            << c.nr << " " << c.change;
    else
        EXPECT_DOUBLE_EQ(defD(c.nr), cut9(c.expected)) << c.nr << " " << c.change;
}

void sig(int p, int v) { setInt(p, v); }

// Builds the rows in two passes: single notes as a literal list, then loops for notes that share a
// pattern. The lambdas run long after this function has returned, so they capture by value; a
// reference to a loop variable would dangle.
std::vector<DefCase> defaultNotes()
{
    // A "reference" row next to the changed rows of the same number shows that the selection
    // causes the difference. For 1301, the values -3, 7 and 9 of 201 give 14, 8 and 1 in place of
    // 4.
    std::vector<DefCase> v = {
        {201, "reference", nullptr, 3},
        {201, "all channels free", [] { vSetAlleKanaeleFreiFlag(1); }, 6},
        {201, "LPH", [] { vSetLPHFlag(1); }, 9},
        {801, "reference", nullptr, 0},
        {906, "reference", nullptr, 10},
        {906, "P803=1", [] { setInt(803, 1); }, 150},
        {907, "reference", nullptr, 90},
        {907, "P803=1", [] { setInt(803, 1); }, 700},
        {917, "reference", nullptr, 10},
        {917, "P803=1", [] { setInt(803, 1); }, 150},
        {918, "reference", nullptr, 40},
        {918, "P803=1", [] { setInt(803, 1); }, 400},
        {910, "reference", nullptr, 5},
        {910, "P803=1", [] { setInt(803, 1); }, 100},
        {910, "GN6", [] { vSetDevice(3); }, 8},
        {210027, "reference", nullptr, 22.5},
        {210027, "P803=1", [] { setInt(803, 1); }, 175},
        {1301, "reference", nullptr, 4},
        {1301, "P201=-3", [] { setInt(201, -3); }, 14},
        {1301, "P201=7", [] { setInt(201, 7); }, 8},
        {1301, "P201=9", [] { setInt(201, 9); }, 1},
        {2004, "reference", nullptr, 100},
        {2004, "P2005=5", [] { setInt(2005, 5); }, 0},
        {1221, "reference", nullptr, 0},
        {1221, "LPH", [] { vSetLPHFlag(1); }, 7},
        {101219, "reference", nullptr, 0},
        {101219, "LPH", [] { vSetLPHFlag(1); }, 7},
        {11521, "reference", nullptr, 0.00011190886228547169},
        {11521, "VCC", [] { vSetVCC(konfig(0, 'A', '1').c_str()); }, 0.00013988602692513327},
        {11523, "reference", nullptr, 1.1943323700250095e-06},
        {11523, "Q620", [] { vSetQ620Flag(1); }, 2.1877432512846477e-06},
        {11530, "reference", nullptr, 0.00022381772457094338},
        {11530, "VCC", [] { vSetVCC(konfig(0, 'A', '1').c_str()); }, 0.00027977205385026655},
        {11528, "reference", nullptr, 1.5259021893143654e-05},
        {11528, "no controller flag", [] { vSetReglerfunktFlag(0); }, 0.0015259021893143654},
        {11528, "new set-point", [] { vSetSollwertNeuFlag(1); }, 0.01},
        {11528, "P1301=16", [] { setInt(1301, 16); }, 0.0015259021893143654},
        {11528, "card 2", [] { setCard(2); }, 0.01},
        {11551, "reference", nullptr, 0.01},
        {11551, "no controller flag", [] { vSetReglerfunktFlag(0); }, 0.1},
        {11551, "P1301=16", [] { setInt(1301, 16); }, 1},
        {11551, "P516=4", [] { setInt(516, 4); }, 0.1},
        {11551, "P516=5", [] { setInt(516, 5); }, 0.1},
        {30012, "reference", nullptr, -2147483648.0},
        {30015, "reference", nullptr, -2147483648.0},
        {30003, "reference", nullptr, 0},
        {30003, "P30001=1", [] { setInt(30001, 1); }, 6307840},
        {30004, "reference", nullptr, 0},
        {30004, "P30001=1", [] { setInt(30001, 1); }, 6520833},
        {32002, "reference", nullptr, 4169334928.0},
        {32002, "card 1", [] { setCard(1); }, 4169269392.0},
        {32002, "speed display", [] { vSetIstGeschwAnzFlag(1); }, 4169466000.0},
        {32002, "RLQ", [] { vSetDevice(1); }, 0},
        {200106, "reference", nullptr, 0},
        {200106, "P11543=1000", [] { setInt(11543, 1000); }, 10},
    };
    for (int mode : {-8, -7, -5, -4, -3, 7, 9})
        v.push_back({201, "two-solenoid closed-loop mode", [mode] { setInt(201, mode); }, 6});
    for (int n : {2, 4, 8})
        v.push_back({801, "channel count", [n] { vSetAnzAktKanaele(n); }, 1});
    // The count 1 is part of the list on purpose: setting it also moves the default from the
    // reference value 4169334928 to 8585360.
    for (int n : {1, 2, 4, 8})
        v.push_back({32002, "channel count", [n] { vSetAnzAktKanaele(n); }, 8585360});
    // Signal-type notes of the input minima and maxima.
    struct Sig { int typeParam; int minNr; int xMin; int xMax; bool encoder; };
    // The five inputs share their minimum and maximum defaults for types 1, 3 and 4. Only the two
    // marked as encoder get the rows for types 5 to 7.
    for (const Sig s : {Sig{501, 506, 508, 509, false}, Sig{10501, 10505, 10507, 10508, false},
                        Sig{1201, 1206, 1208, 1209, true}, Sig{101201, 101205, 101207, 101208, true},
                        Sig{111201, 111205, 111207, 111208, false}}) {
        // A plain int copy, so that the lambdas capture just the parameter number and not the
        // whole Sig.
        const int t = s.typeParam;
        v.push_back({s.minNr, "reference", nullptr, 0.5});
        v.push_back({s.minNr, "type 1", [t] { sig(t, 1); }, 3.5});
        v.push_back({s.minNr, "type 3", [t] { sig(t, 3); }, 5});
        v.push_back({s.minNr, "type 4", [t] { sig(t, 4); }, 3});
        v.push_back({s.xMax, "reference", nullptr, 10});
        v.push_back({s.xMax, "type 1", [t] { sig(t, 1); }, 20});
        v.push_back({s.xMax, "type 3", [t] { sig(t, 3); }, 5000});
        v.push_back({s.xMax, "type 4", [t] { sig(t, 4); }, 95});
        if (s.encoder)
            for (int e : {5, 6, 7})
                v.push_back({s.xMax, "encoder type", [t, e] { sig(t, e); }, 100});
    }
    // Type 2 is checked only for these two maxima. The conditional finds the type parameter
    // belonging to the maximum: 509 goes with 501, 10508 with 10501.
    for (int p : {509, 10508})
        v.push_back({p, "type 2", [p] { sig(p == 509 ? 501 : 10501, 2); }, 1});
    for (int p : {509, 10508})
        v.push_back({p, "GN6", [] { vSetDevice(3); }, 5});
    for (auto [xMin, t] : {std::pair{508, 501}, std::pair{10507, 10501}}) {
        // Before C++20 a lambda cannot capture a structured binding, so t is copied into an
        // ordinary variable first. The loops below do the same.
        const int tp = t;
        v.push_back({xMin, "reference", nullptr, 0});
        v.push_back({xMin, "type 3", [tp] { sig(tp, 3); }, 10});
        v.push_back({xMin, "type 4", [tp] { sig(tp, 4); }, 10});
        // The value is -2^24, one count further from zero than kLmaxZT4.
        v.push_back({xMin, "P801=2", [] { setInt(801, 2); }, -16777216.0});
    }
    // These three differ from the pair above in type 4, where the minimum is 5 and not 10.
    for (auto [xMin, t] : {std::pair{1208, 1201}, std::pair{101207, 101201}, std::pair{111207, 111201}}) {
        const int tp = t;
        v.push_back({xMin, "reference", nullptr, 0});
        v.push_back({xMin, "type 3", [tp] { sig(tp, 3); }, 10});
        v.push_back({xMin, "type 4", [tp] { sig(tp, 4); }, 5});
    }
    for (auto [p, t] : {std::pair{507, 501}, std::pair{10506, 10501}}) {
        const int tp = t;
        // The setup stores the uncut factor, because 16777215 * (10 / 16777215) is 10, whereas the
        // nine-decimal default 0.000000596 would give only about 9.9992.
        v.push_back({p, "reference", [] { setDbl(11522, 10.0 / kLmaxZT4); }, 10});
        v.push_back({p, "type 2", [tp] { sig(tp, 2); }, 1});
    }
    // Ramps and speeds that follow the device range while the controller runs.
    for (auto [p, withRf, without] : {std::tuple{707, 10.0, 10.0}, std::tuple{712, 10.0, 10.0},
                                      std::tuple{1706, 10.0, 10.0}, std::tuple{1707, 40.0, 100.0},
                                      std::tuple{1904, 10.0, 10.0}}) {
        // The 0.01 here must equal the value the setup writes to 11528. For 10 the result is
        // 1677721.5, for 40 it is 6710886.
        const double ref = withRf * kLmaxZT4 * 0.01;
        v.push_back({p, "reference", [] { setDbl(11528, 0.01); }, ref});
        // 11528 is stored here as well, so the row shows that the factor no longer enters the
        // default once the controller flag is off.
        v.push_back({p, "no controller flag", [] { setDbl(11528, 0.01); vSetReglerfunktFlag(0); }, without});
        // These modes must give the same default as a missing controller flag, although the flag
        // itself stays set.
        for (int mode : {-2, -1, 0, 1, 2, 3, 5, 6, 8})
            v.push_back({p, "open-loop mode", [mode] { setDbl(11528, 0.01); setInt(201, mode); }, without});
    }
    // This one follows 11531 and not 11528: 10 * 16777215 * 0.001 = 167772.15.
    v.push_back({101918, "reference", [] { setDbl(11531, 0.001); }, 10 * kLmaxZT4 * 0.001});
    v.push_back({101918, "no controller flag", [] { vSetReglerfunktFlag(0); }, 10});
    for (int mode : {-2, -1, 0, 1, 2, 3, 5, 6, 8})
        v.push_back({101918, "open-loop mode", [mode] { setInt(201, mode); }, 10});
    // The defaults of 11528 are decades of 1/65535: 1/65535 in the reference state, 10/65535 for
    // these units and 100/65535 for unit 16. Units 8 and 16 are left out of the list because they
    // do not belong to this group.
    for (int u : {4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}) {
        v.push_back({11528, "P1301 unit", [u] { setInt(1301, u); }, 0.00015259021893143654});
        v.push_back({11551, "P1301 unit", [u] { setInt(1301, u); }, 0.1});
        for (int p : {11535, 11547, 11552})
            v.push_back({p, "P1301 unit", [u] { setInt(1301, u); }, 0.1});
    }
    for (int p : {11535, 11547, 11552}) {
        v.push_back({p, "reference", nullptr, 0.01});
        v.push_back({p, "P1301=16", [] { setInt(1301, 16); }, 1});
    }
    // Mode -2 leads to the same two defaults as switching off the controller flag, 100/65535 and
    // 0.1.
    v.push_back({11528, "P201=-2", [] { setInt(201, -2); }, 0.0015259021893143654});
    v.push_back({11551, "P201=-2", [] { setInt(201, -2); }, 0.1});
    for (int pdo = 1; pdo <= 4; ++pdo) {
        // Steps of 256 from a base of 256: 1 gives 512 and 4 gives 1280. The reference rows above
        // cover the state without a selection, where only bit 31 is set.
        v.push_back({30012, "PDO", [pdo] { setInt(30001, pdo); }, 256.0 + 256.0 * pdo});
        // Same step of 256 but a base of 128, so 1 gives 384 and 4 gives 1152.
        v.push_back({30015, "PDO", [pdo] { setInt(30001, pdo); }, 128.0 + 256.0 * pdo});
        for (int p : {30005, 30006})
            v.push_back({p, "PDO", [pdo] { setInt(30001, pdo); }, 1536});
        for (int p : {30008, 30009, 30010, 30011})
            v.push_back({p, "PDO", [pdo] { setInt(30001, pdo); }, 6308096});
        // The value 1 has its own rows in the list above, with 6307840 for 30003 and 6520833 for
        // 30004. Only 2 to 4 share 1536.
        if (pdo > 1) {
            v.push_back({30003, "PDO", [pdo] { setInt(30001, pdo); }, 1536});
            v.push_back({30004, "PDO", [pdo] { setInt(30001, pdo); }, 1536});
        }
        // The default is 11543 / 100, which agrees with the single row above where 1000 gives 10.
        v.push_back({200106, "P11543", [pdo] { setInt(11543, pdo); }, 0.01 * pdo});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Notes, DefaultNotes, ::testing::ValuesIn(defaultNotes()));

// The return value alone does not say that a number is unknown: 140 also returns 0 here, yet the
// step lookup further down accepts it. Callers have to preset the output, since 12345 leaves it at
// 42.
TEST_F(CatalogueValues, DefaultLookupReturnsZeroAndLeavesUnknownOutputAlone)
{
    double d = 42.0;
    EXPECT_EQ(cGetParamDefVal(&d, 12345, 0), 0);
    EXPECT_EQ(d, 42.0);
    EXPECT_EQ(cGetParamDefVal(&d, 140, 0), 0);
}

TEST_F(CatalogueValues, TextDefaults)
{
    char buf[64] = "unchanged";
    setInt(100003, 1);
    // The index is zero-based and the text counts from one, so index 8 gives "Channel 9". The
    // language follows 100003, which is why the same parameter yields "Kanal 1" after it is set to
    // 0.
    cGetParamDefVal(buf, 301, 8);
    EXPECT_STREQ(buf, "Channel 9");
    setInt(100003, 0);
    cGetParamDefVal(buf, 301, 0);
    EXPECT_STREQ(buf, "Kanal 1");
    vSetDevice(2);
    setCard(2);
    cGetParamDefVal(buf, 33013, 0);
    EXPECT_STREQ(buf, "Kelvarin AG - ZT433");
    // Only the card changes between the two reads, so the different text must come from the card.
    setCard(1);
    cGetParamDefVal(buf, 33013, 0);
    EXPECT_STREQ(buf, "Kelvarin AG - HX535");
    // The buffer still holds the previous text. It is refilled so that the next check can tell an
    // untouched buffer from one that was written.
    std::strcpy(buf, "unchanged");
    cGetParamDefVal(buf, 10641, 0);
    EXPECT_STREQ(buf, "unchanged");
    cGetParamDefVal(buf, 10643, 0);
    EXPECT_STREQ(buf, "noname");
}

TEST_F(CatalogueValues, DefaultFromStoredReferenceMinimum)
{
    setDbl(514, -2.5);
    EXPECT_DOUBLE_EQ(defD(605), 0.0);
    setDbl(11528, 0.01);
    setDbl(514, 7.25);
    EXPECT_DOUBLE_EQ(defD(605), 7.25);
    // 514 still holds 7.25 at this point. The 0 shows that the stored value stops counting when
    // there is no controller.
    noController();
    EXPECT_DOUBLE_EQ(defD(605), 0.0);
}

// 1411 selects which parameter supplies the default of 1413. With 2 it is 508 of the same channel,
// so storing 4.5 there makes the default 4.5; with 6 it is 0.
TEST_F(CatalogueValues, ThresholdDefaultCopiesTheSelectedValue)
{
    setInt(1411, 2, 3);
    setDbl(508, 4.5, 3);
    EXPECT_DOUBLE_EQ(defD(1413, 3), 4.5);
    setInt(1411, 6, 3);
    EXPECT_DOUBLE_EQ(defD(1413, 3), 0.0);
    // Index 8 lies past the channels used so far and gives the fixed value -12345, independent of
    // the selection made for channel 3.
    EXPECT_DOUBLE_EQ(defD(1413, 8), -12345.0);
}

// Reading the default of 801 is not a pure query: it also overwrites three stored minima of the
// channel passed in. Code that only wants to display the default has to expect this.
TEST_F(CatalogueValues, OperatingModeDefaultResetsTheChannelsMinima)
{
    setInt(501, 3);
    // 77 is none of the defaults involved, so a value that was not reset would be noticed.
    for (int p : {508, 10507, 514})
        setDbl(p, 77.0, 3);
    // The result is dropped; the call is made for its side effect on channel 3.
    defI(801, 3);
    double v = 0;
    cGetParamValue(508, 3, nullptr, nullptr, &v);
    EXPECT_DOUBLE_EQ(v, 10.0);  // signal type 3 on the current channel
    // 10501 was not touched, so 10507 falls back to its reference default 0, while 508 followed
    // type 3 to 10.
    cGetParamValue(10507, 3, nullptr, nullptr, &v);
    EXPECT_DOUBLE_EQ(v, 0.0);
    cGetParamValue(514, 3, nullptr, nullptr, &v);
    EXPECT_DOUBLE_EQ(v, 0.0);
    setDbl(508, 77.0, 0);
    // Index 8 must not write into a real channel, so the 77 stored for channel 0 has to survive
    // the call.
    defI(801, 8);
    cGetParamValue(508, 0, nullptr, nullptr, &v);
    EXPECT_DOUBLE_EQ(v, 77.0);
}

TEST_F(CatalogueValues, DoubleDefaultsAreCutInTheFirstGenerationOnly)
{
    // The exact quotient has eight decimals, so cutting after the ninth does not change it. The
    // next check uses a value that does lose digits.
    EXPECT_DOUBLE_EQ(defD(10905), 0.003906250);  // 15.75/4032 = 0.00390625
    EXPECT_DOUBLE_EQ(defD(11522), 0.000000596);
    vSetQVLV2Flag(1);
    // With the flag set the same parameter returns the full quotient, about 5.9604648e-07, in
    // place of 0.000000596.
    EXPECT_DOUBLE_EQ(defD(11522), 10.0 / kLmaxZT4);
}

// ------------------------------------------------------------------ limits

TEST_F(CatalogueValues, ChainedLimitsAtTheIndex)
{
    setDbl(920, 12, 3);
    setDbl(922, 140, 3);
    EXPECT_DOUBLE_EQ(minD(921, 3), 12.0);
    EXPECT_DOUBLE_EQ(maxD(921, 3), 100.0);
    setDbl(922, 55, 3);
    EXPECT_DOUBLE_EQ(maxD(921, 3), 55.0);
}

// The maximum depends on both the device and the factor in 11535. Device 3 with factor 1 ends at
// 4095, while device 0 with factor 0.5 reaches 15000.
TEST_F(CatalogueValues, RangeKindThreePullsIntoTheDeviceRange)
{
    vSetDevice(3);
    setDbl(11535, 1.0);
    EXPECT_DOUBLE_EQ(maxD(1309), 4095.0);
    vSetDevice(0);
    setDbl(11535, 0.5);
    EXPECT_DOUBLE_EQ(maxD(1309), 15000.0);
    setDbl(11535, 0.0);
    EXPECT_DOUBLE_EQ(maxD(1309), 0.0);  // a factor of 0 closes the range
}

struct RangeCase {
    const char* what;
    int nr;
    // Chooses between minD and maxD in the test body, so one table can hold both ends of a range.
    bool isMin;
    std::function<void()> setup;
    double expected;
};

class RangeKinds : public CatalogueValues, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(RangeKinds, Limit)
{
    const RangeCase& c = GetParam();
    if (c.setup)
        c.setup();
    EXPECT_DOUBLE_EQ(c.isMin ? minD(c.nr) : maxD(c.nr), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, RangeKinds,
    ::testing::Values(
        RangeCase{"kind 0 keeps", 1216, false, nullptr, 15000},
        RangeCase{"kind 1 on RLQ", 911, false, [] { vSetDevice(1); setDbl(11531, 0.01); }, 327.67},
        RangeCase{"kind 1 default-free max without RF", 206, false,
                  [] { vSetDevice(1); setDbl(11531, 0.001); setInt(201, 0); }, 32.767},
        RangeCase{"kind 4", 1085, false, [] { vSetDevice(1); setDbl(11551, 0.1); }, 3276.7},
        RangeCase{"kind 3 negative", 1319, true, [] { vSetDevice(1); setDbl(11535, 0.1); }, -3276.8},
        RangeCase{"kind 3 channel above 7", 1319, true, [] { vSetDevice(1); setDbl(11535, 0.1); cSetKanalNr(8); },
                  -15000},
        RangeCase{"kind 7 positive S", 206, false, [] { vSetDevice(1); setDbl(11528, 0.1); setDbl(11522, 0.001); }, 3276.7},
        RangeCase{"kind 7 with offset", 206, false,
                  [] { vSetDevice(1); setDbl(11528, 0.1); setDbl(11522, 0.001); setDbl(514, 10.0); },
                  (32767 - (-100.0)) * 0.1},
        RangeCase{"kind 7 reads the current channel", 206, false,
                  [] { vSetDevice(1); vSetReglerfunktFlag(1); vSetAnzAktKanaele(4); vSetAlleReglerFreiFlag(1);
                       // 201, 11528 and 514 are written for channel 2, the one made current just
                       // before. A lookup that read channel 0 would miss the offset and return
                       // 3276.7 in place of 3286.7.
                       cSetKanalNr(2); setInt(201, 4, 2); setDbl(11528, 0.1, 2);
                       setDbl(11522, 0.001); setDbl(514, 10.0, 2); }, (32767 - (-100.0)) * 0.1},
        // The reference of a channel whose controller the module does not run
        // is none the module keeps: its default counts.
        RangeCase{"kind 7 beyond the active controllers", 206, false,
                  [] { vSetDevice(1); vSetReglerfunktFlag(1); vSetAnzAktKanaele(4); vSetAlleReglerFreiFlag(0);
                       // The stored values match the row before; only vSetAlleReglerFreiFlag
                       // differs. The 10.0 in 514 is then ignored and the plain 32767 * 0.1
                       // remains.
                       cSetKanalNr(2); setInt(201, 4, 2); setDbl(11528, 0.1, 2);
                       setDbl(11522, 0.001); setDbl(514, 10.0, 2); }, 3276.7},
        RangeCase{"kind 7 minimum", 206, true, [] { vSetDevice(1); setDbl(11528, 0.1); setDbl(11522, 0.001); }, -3276.7},
        RangeCase{"kind 8 negative factor", 101901, false, [] { vSetDevice(1); setDbl(11535, -0.1); }, 15000},
        RangeCase{"707 on RLQ", 707, false, [] { vSetDevice(1); setDbl(11528, 0.01); }, 32767},
        RangeCase{"1502 maximum", 1502, false, nullptr, 7.79769e+307},
        RangeCase{"1502 minimum", 1502, true, nullptr, -1.79769e+308},
        RangeCase{"1501 reset guard", 1501, false, nullptr, 4294967295.0}));

// The limit functions write in the width of the parameter, so the caller's buffer must fit its
// type. For these two a single byte is enough, and the limits are 0 and 255.
TEST_F(CatalogueValues, OneByteAndTextLimits)
{
    unsigned char b[2] = {7, 7};
    EXPECT_EQ(cGetParamMinVal(b, 1003, 0), 1);
    EXPECT_EQ(cGetParamMaxVal(b + 1, 1102, 0), 1);
    EXPECT_EQ(b[0], 0);
    EXPECT_EQ(b[1], 255);
    double d = 3.0;
    // Text parameters report 1 without writing a limit. A result of 1 therefore does not prove
    // that the output was filled, as the unchanged 3.0 shows.
    EXPECT_EQ(cGetParamMinVal(&d, 10641, 0), 1);
    EXPECT_EQ(cGetParamMaxVal(&d, 10643, 0), 1);
    EXPECT_EQ(d, 3.0);
    EXPECT_EQ(cGetParamMinVal(&d, 12345, 0), 0);
    EXPECT_EQ(cGetParamMinVal(&d, 302, 0), 0);
}

TEST_F(CatalogueValues, FullUnsignedRangeLimits)
{
    for (int nr : {30012, 30015, 30018, 30021}) {
        EXPECT_EQ(maxI(nr), -1) << nr;  // all 32 bits set
        // The flag tells the caller to compare unsigned. Read as signed, the maximum would be -1
        // and an ordinary value such as 512 would count as too large.
        EXPECT_EQ(cGetParamUnsignedLimits(nr), 1);
        // A valid COB-ID such as 0x80000181 lies inside when compared unsigned.
        const auto hi = static_cast<std::uint32_t>(maxI(nr));
        EXPECT_LE(0x80000181u, hi);
    }
    EXPECT_DOUBLE_EQ(maxD(32002), 4294967295.0);  // held as a double
    EXPECT_EQ(cGetParamUnsignedLimits(30013), 0);
}

// ------------------------------------------------------------ step, rounding

struct StepCase {
    const char* what;
    int nr;
    std::function<void()> setup;
    // The expected return code, checked together with the step. The cases expect 0, 1 or 5, so it
    // is more than a yes or no.
    int result;
    double step;
};

class Steps : public CatalogueValues, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Steps, Step)
{
    const StepCase& c = GetParam();
    if (c.setup)
        c.setup();
    // No case expects -1, so a match proves that the output was written. That includes the unknown
    // number, which returns 0 but still sets the step to 1.0.
    double s = -1;
    EXPECT_EQ(cGetParamSchritt(&s, c.nr), c.result) << c.what;
    EXPECT_DOUBLE_EQ(s, c.step) << c.what;
}

// The step is the magnitude of the factor, multiplied by ten until the displayed decimals can show
// it. With no decimals 0.25 becomes 2.5, with one decimal 0.001 becomes 0.1, and with three
// decimals 0.25 stays. A factor of 0 stays 0, since no multiplication can raise it.
INSTANTIATE_TEST_SUITE_P(
    Table, Steps,
    ::testing::Values(
        StepCase{"fixed 909", 909, nullptr, 1, 10.0},
        StepCase{"fixed 920", 925, nullptr, 1, 1.0},
        StepCase{"GN6 910", 910, [] { vSetDevice(3); }, 1, 2.0},
        StepCase{"ZT4 910: 0 decimals raise 0.25 to 2.5", 910, [] { setDbl(11533, 0.25); }, 1, 2.5},
        StepCase{"recording offset", 200105, nullptr, 0, 1.0},
        StepCase{"200112", 200112, [] { setInt(11543, 4); setInt(11544, 250); }, 1, 1.0},
        StepCase{"factor 0.001 with 1 decimal", 911, [] { setDbl(11531, 0.001); }, 1, 0.1},
        StepCase{"factor 0.25 with 3 decimals", 1307, [] { setDbl(11540, 0.25); }, 1, 0.25},
        StepCase{"factor equal to the decimals", 10805, nullptr, 1, 0.0001},
        StepCase{"factor 0", 911, [] { setDbl(11531, 0.0); }, 1, 0.0},
        StepCase{"negative factor by magnitude", 1319, [] { setDbl(11535, -0.5); setInt(201, 0); }, 1, 0.5},
        StepCase{"no decimals held", 140, [] { setDbl(11532, 0.25); }, 1, 0.25},
        StepCase{"second-generation factor parameter", 11526, [] { vSetQVLV2Flag(1); }, 5, 1.0},
        StepCase{"unknown number", 12345, nullptr, 0, 1.0}));

TEST_F(CatalogueValues, TinyFactorIsRaisedByDecadesToTheShownDecimals)
{
    setDbl(11540, 1e-7);
    double s = 0;
    // 189 shows 3 decimals: 1e-7 is raised to 0.001.
    cGetParamSchritt(&s, 189);
    // Four decades lie between 1e-7 and 0.001. Powers of ten are not exact in binary, so the
    // comparison allows a small tolerance.
    EXPECT_NEAR(s, 0.001, 1e-15);
}

// The return code tells three cases apart, each with its own output: 2 with 0.0, 1 with an
// increment to use, and 0 with the neutral 1.0.
TEST_F(CatalogueValues, RoundingIncrement)
{
    double r = -1;
    EXPECT_EQ(cGetParamRunden(&r, 909), 2);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(cGetParamRunden(&r, 913), 1);
    EXPECT_EQ(r, 10.0);
    EXPECT_EQ(cGetParamRunden(&r, 200108), 0);
    EXPECT_EQ(r, 1.0);
    setDbl(11535, -0.5);
    setInt(201, 0);
    EXPECT_EQ(cGetParamRunden(&r, 1319), 1);
    // With the same two settings cGetParamSchritt returns 0.5. Code using the rounding increment
    // has to cope with a negative number.
    EXPECT_EQ(r, -0.5);  // the factor with its sign
}

}  // namespace
