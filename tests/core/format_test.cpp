// String, date and number routines; rounding and conversion of values.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "core/format.h"
#include "core/device_state.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so results that should be NaN are tested with isnan instead
// of EXPECT_EQ.
const double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(Format, MemoryBlocksAreZeroFilled) {
    char* s = pcMakeString(16);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(s[i], 0);
    vDeleteString(s);
    // A size of 0 still yields a block that has to be released, while a negative size yields
    // nullptr. Releasing nullptr is allowed.
    void* p = myMalloc(0);
    EXPECT_NE(p, nullptr);
    vDeleteString(p);
    EXPECT_EQ(myMalloc(-1), nullptr);
    vDeleteString(nullptr);
}

// The third argument chooses the element type: 0 fills bytes, 1 fills 32-bit integers, 2 fills
// doubles, and the unlisted 7 is treated like bytes. The count is in elements, and a count of 0 or
// less writes nothing.
TEST(Format, InitArray) {
    std::array<unsigned char, 4> bytes{1, 2, 3, 4};
    vInitArray(bytes.data(), 0, 0, 9.0);
    vInitArray(bytes.data(), -3, 0, 9.0);
    EXPECT_EQ(bytes, (std::array<unsigned char, 4>{1, 2, 3, 4}));
    vInitArray(bytes.data(), 3, 0, 255.0);
    EXPECT_EQ(bytes, (std::array<unsigned char, 4>{0xFF, 0xFF, 0xFF, 4}));
    // 258.9 is cut to 258, which is 0x102, and the byte keeps 0x02.
    vInitArray(bytes.data(), 4, 7, 258.9);  // low byte of 258
    EXPECT_EQ(bytes[0], 2);
    vInitArray(bytes.data(), 4, 0, -1.0);
    EXPECT_EQ(bytes[3], 0xFF);

    std::array<std::int32_t, 3> ints{};
    // The conversion to integer cuts toward zero, so -1.5 becomes -1 and not -2.
    vInitArray(ints.data(), 3, 1, -1.5);
    EXPECT_EQ(ints, (std::array<std::int32_t, 3>{-1, -1, -1}));
    // NaN has no integer value and is stored as 0. The count of 2 leaves the third element at the
    // -1 from before.
    vInitArray(ints.data(), 2, 1, NaN);
    EXPECT_EQ(ints[0], 0);
    EXPECT_EQ(ints[2], -1);

    std::array<double, 2> d{};
    vInitArray(d.data(), 2, 2, 2.25);
    EXPECT_EQ(d[1], 2.25);
}

TEST(Format, Dates) {
    // Month first becomes day first, and either separator turns into a dot. A text without
    // two-digit fields, such as 1-2-3, comes back unchanged.
    EXPECT_EQ(vMakeDate("12-31-2026"), "31.12.2026");
    EXPECT_EQ(vMakeDate("01/02/1999"), "02.01.1999");
    EXPECT_EQ(vMakeDate("1-2-3"), "1-2-3");
    std::string date, time;
    // The current time differs with every run, so just the lengths and the places of the
    // separators can be checked.
    vDateTime(date, time);
    ASSERT_EQ(date.size(), 10u);
    EXPECT_EQ(date[2], '.');
    EXPECT_EQ(date[5], '.');
    ASSERT_EQ(time.size(), 8u);
    EXPECT_EQ(time[2], ':');
    EXPECT_EQ(time[5], ':');
}

TEST(Format, DelTrailingSpace) {
    struct Case { const char* in; int limit; const char* out; };
    // The text is cut to the limit first and stripped afterwards: "abc d" cut to 4 is "abc ",
    // which then loses its space. In the other order that space would remain. A limit of 0 or less
    // leaves an empty text.
    const Case cases[] = {
        {"ab   ", 3, "ab"}, {"abc d", 4, "abc"}, {"   ", 10, ""}, {"a b ", 10, "a b"}, {"abc", 0, ""}, {"abc", -2, ""},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        vDelTrailingSpace(s, c.limit);
        EXPECT_EQ(s, c.out) << "'" << c.in << "' " << c.limit;
    }
}

TEST(Format, DelTrailingZero) {
    struct Case { const char* in; int limit; const char* out; int result; };
    // The result is 1 if decimals remain, 0 for a whole number and -1 for an empty text. Zeros go
    // just behind a decimal point, so 1200 keeps its own. The limit cuts first: "1.2345" with
    // limit 4 becomes "1.23", and "100.0" with limit 3 has lost its point and stays "100".
    const Case cases[] = {
        {"12.500", 29, "12.5", 1}, {"12.000", 29, "12", 0}, {".000", 29, "0", 0}, {"1200", 29, "1200", 0},
        {"1.2300", 10, "1.23", 1}, {"", 10, "", -1},        {"5.", 10, "5", 0},   {"1.2345", 4, "1.23", 1},
        {"-0.50", 29, "-0.5", 1},  {"100.0", 3, "100", 0},
    };
    for (const Case& c : cases) {
        std::string s = c.in;
        EXPECT_EQ(iDelTrailingZero(s, c.limit), c.result) << c.in;
        EXPECT_EQ(s, c.out) << c.in;
    }
}

TEST(Format, DecimalsOfValues) {
    struct Case { double x; int komma; int dez; };
    // The first function gives the decimal place of the leading digit for values below 1 in
    // magnitude, the second the number of decimals needed. For 0.05 both are 2, but 1.25 gives 0
    // and 2, and zero gives 1 and 0.
    const Case cases[] = {
        {0.05, 2, 2}, {0.1, 1, 1}, {0.00001, 5, 5}, {0.0, 1, 0}, {-0.05, 2, 2}, {7.0, 0, 0},
        {1.25, 0, 2}, {3.0, 0, 0}, {-2.5, 0, 1},     {1e-7, 7, 7}, {INF, 0, 0},  {NaN, 1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(iSelectKommaFromDouble(c.x), c.komma) << c.x;
        EXPECT_EQ(iAnzDezStellen(c.x), c.dez) << c.x;
    }
}

TEST(Format, MostSignificantDigit) {
    struct Case { double x; double digit; double power; };
    // The leading digit keeps its weight and sign: 345 is 300 with power 100. An exact 10 is not
    // scaled down any further and stays 10 with power 1. A value as small as 1e-16 counts as zero,
    // with power 0.
    const Case cases[] = {
        {345, 300, 100}, {0.0456, 0.04, 0.01}, {-7.9, -7, 1}, {10, 10, 1}, {9.99, 9, 1}, {1e-16, 0, 0}, {-0.5, -0.5, 0.1},
    };
    for (const Case& c : cases) {
        double power = -1;
        EXPECT_NEAR(dMSDigit(c.x, &power), c.digit, 1e-12) << c.x;
        EXPECT_NEAR(power, c.power, 1e-12) << c.x;
    }
    // Non-finite values end at once instead of scaling forever.
    double power = -1;
    EXPECT_EQ(dMSDigit(INF, &power), INF);
    EXPECT_EQ(power, 1.0);
    EXPECT_EQ(dMSDigit(-INF, &power), -INF);
    EXPECT_TRUE(std::isnan(dMSDigit(NaN, &power)));
    // The tolerance of 1e286 is 1e-14 relative to the value, room for the error of many scaling
    // steps. The power pointer may be null.
    EXPECT_NEAR(dMSDigit(1e300, nullptr), 1e300, 1e286);
    // The smallest double must merely come back with a number; a NaN would fail this comparison.
    EXPECT_GT(dMSDigit(std::numeric_limits<double>::denorm_min(), &power), -1.0);
}

TEST(Format, BinaryDigits) {
    EXPECT_EQ(vConvertDezToBin(5, 8), "00000101");
    // A width smaller than the number needs keeps the low digits: 255 in 4 digits is 1111.
    EXPECT_EQ(vConvertDezToBin(255, 4), "1111");
    // The width is capped at 20: asked for 25, the text has ten zeros and the ten ones of 1023.
    EXPECT_EQ(vConvertDezToBin(1023, 25), std::string(10, '0') + std::string(10, '1'));
    EXPECT_EQ(vConvertDezToBin(5, 0), "");
    EXPECT_EQ(vConvertDezToBin(5, -4), "");
}

TEST(Format, CompressedNumbers) {
    struct Case { std::string text; int value; };
    // The first character is the sign place and adds no value, so "0A" is just 'A' - '0' = 17. The
    // digits after it are characters counted from '0', in base 128 with the lowest first: "+12" is
    // 1 + 2 * 128 = 257, and the pair 127, 1 is 127 + 128 = 255. In the last case 16 * 128^5 is
    // 2^39, whose low 32 bits are all 0.
    const Case cases[] = {
        {"-12", -257}, {"+12", 257}, {"0A", 17}, {"-", 0}, {"", 0}, {"x0", 0},
        {std::string("+") + static_cast<char>(48 + 127) + static_cast<char>(48 + 1), 255},
        // Five digits run past 32 bits and wrap instead of overflowing.
        {std::string("+00000") + static_cast<char>(48 + 16), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(iZahlDekomprimieren(c.text), c.value) << c.text;
}

TEST(Format, ModuleCharacterSet) {
    struct Case { unsigned c; unsigned ansi; };
    // Several codes share the result 0x23, so the conversion cannot be reversed. Codes such as 65
    // and 123 come out unchanged.
    const Case cases[] = {
        {20, 0xB6},  {21, 0xA7},  {0, 0},      {65, 65},    {123, 123},  {124, 0xA6}, {129, 0xFC},
        {139, 0xEF}, {140, 0xEE}, {155, 0xA2}, {159, 0x83}, {162, 0x23}, {166, 0x23}, {167, 0x23},
        {175, 0xBB}, {196, 0x96}, {225, 0x23}, {230, 0xB5}, {237, 0xF8}, {241, 0xB1}, {246, 0xF7},
        {248, 0xBA}, {249, 0xB7}, {250, 0x23}, {253, 0x94}, {255, 0x23},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ucASCIItoANSI(static_cast<unsigned char>(c.c)), c.ansi) << c.c;
}

TEST(Format, ParamRunden) {
    struct Case { double v, step; int keep; double mn, mx, out; };
    // The limits count just with keep = 1: 12.3 rounds to 12.5 and is raised to 13.0 for a minimum
    // of 12.6, but stays 12.5 with keep = 0. A step of 0 returns the value before the limits are
    // looked at, so 7.3 remains although the minimum is 8. The sign of the step is ignored.
    // 5000000.123 is about 5e9 steps of 0.001, but 5e8 of the enlarged 0.01.
    const Case cases[] = {
        {1.234, 0.01, 0, 0, 0, 1.23},
        {12.6, 5, 0, 0, 0, 15},
        {-7.4, 5, 0, 0, 0, -5},
        {12.3, 0.5, 1, 12.6, 13, 13.0},  // 12.5 is raised by one step
        {13.9, 0.5, 1, 12.6, 13.7, 13.5},  // 14.0 is lowered by one step
        {12.3, 0.5, 0, 12.6, 13, 12.5},
        {-2.25, 0.5, 0, 0, 0, -2.5},       // exact half: away from zero
        {2.25, 0.5, 0, 0, 0, 2.5},
        {0.0049, 0.001, 0, 0, 0, 0.005},
        {3e9, 1, 0, 0, 0, 3e9},            // not rounded
        {5000000.123, 0.001, 0, 0, 0, 5000000.12},  // step enlarged to 0.01
        {-5000000.126, 0.001, 0, 0, 0, -5000000.13},
        {7.3, 0, 0, 0, 0, 7.3},            // step 0: unrounded
        {7.3, 0, 1, 8, 9, 7.3},
        {7.3, -0.5, 0, 0, 0, 7.5},
        // A limit that is a multiple of the step is kept, not moved one step in.
        {0.3, 0.1, 1, 0.0, 0.3, 0.3},
        {1.2, 0.1, 1, 0.0, 1.2, 1.2},
        {-0.3, 0.1, 1, -0.3, 0.0, -0.3},
        {0.58, 0.01, 1, 0.58, 1.0, 0.58},
        {0.9, 0.3, 1, 0.9, 2.0, 0.9},
        {0.25, 0.1, 0, 0, 0, 0.3},         // exact half of a decimal step
        {-0.25, 0.1, 0, 0, 0, -0.3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(dParamRunden(c.v, c.step, c.keep, c.mn, c.mx), c.out, 1e-9) << c.v << " step " << c.step;
    // Decimal steps land on the double nearest the decimal value, so that a
    // rounded value compares equal with a limit written the same way.
    EXPECT_EQ(dParamRunden(0.3, 0.1, 0, 0, 0), 0.3);
    // 1.17 is 11.7 steps, rounded to 12, and 12 * 0.1 computed in doubles is 1.2000000000000002. A
    // plain multiplication would therefore fail this exact comparison.
    EXPECT_EQ(dParamRunden(1.17, 0.1, 0, 0, 0), 1.2);
    EXPECT_EQ(dParamRunden(0.6049, 0.01, 0, 0, 0), 0.6);
    // Values that are not finite pass through unchanged, and a step that is not finite leaves the
    // value unrounded.
    EXPECT_TRUE(std::isnan(dParamRunden(NaN, 0.1, 0, 0, 0)));
    EXPECT_EQ(dParamRunden(INF, 0.1, 0, 0, 0), INF);
    EXPECT_EQ(dParamRunden(-INF, 0.1, 0, 0, 0), -INF);
    EXPECT_EQ(dParamRunden(2.0, NaN, 0, 0, 0), 2.0);
    EXPECT_EQ(dParamRunden(2.0, INF, 0, 0, 0), 2.0);
}

TEST(Format, FreqRunden) {
    struct Case { double f; double out; double inc; };
    // The result is a frequency whose period is an even number of milliseconds, rounded to a handy
    // number: 300 Hz is 3.33 ms, becomes 2 ms and so 500 Hz, while 166 Hz is about 6 ms and reads
    // 165. The increment grows with the frequency. Zero, negative and non-finite inputs give the
    // highest frequency, but a tiny positive one gives the lowest, 4.
    const Case cases[] = {
        {4, 4, 2},     {19, 18, 2},   {21, 20, 5},   {47, 50, 5},    {75, 80, 10}, {120, 125, 25},
        {166, 165, 45}, {180, 250, 85}, {300, 500, 250}, {2, 4, 2},   {333, 500, 250}, {250, 250, 85},
        {0, 500, 250}, {-3, 500, 250}, {NaN, 500, 250}, {INF, 500, 250}, {1e-300, 4, 2},
    };
    for (const Case& c : cases) {
        double inc = 0;
        EXPECT_EQ(dFreqRundenWert(c.f, &inc), c.out) << c.f;
        EXPECT_EQ(inc, c.inc) << c.f;
    }
}

TEST(Format, DezRunden) {
    struct Case { double v; int dec; int limit; const char* text; int result; };
    // More than 10 decimals or a negative number of them falls back to 6. The limit cuts the
    // finished text and not the number, so 123456.75 with limit 4 reads "1234". The exact tie
    // -3.25 goes to the even digit, -3.2, where dParamRunden would round away from zero. The
    // result is 1 if decimals remain and 0 if not.
    const Case cases[] = {
        {1.5, 4, 22, "1.5", 1},        {2.0, 4, 22, "2", 0},          {0.12345, 4, 22, "0.1235", 1},
        {-3.25, 1, 22, "-3.2", 1},     {1.0 / 3, 10, 22, "0.3333333333", 1}, {1.0 / 3, 11, 22, "0.333333", 1},
        {1.0 / 3, -1, 22, "0.333333", 1}, {123456.75, 2, 4, "1234", 0},
    };
    for (const Case& c : cases) {
        std::string s;
        EXPECT_EQ(iDezRunden(s, c.v, c.dec, c.limit), c.result) << c.v;
        EXPECT_EQ(s, c.text) << c.v;
    }
}

TEST(Format, RoundDouble) {
    struct Case { double x; double out; };
    // Below 1 in magnitude one significant digit is kept, so 0.0456 becomes 0.05; from 1 upwards
    // the value is rounded to a whole number, so 1234.4 becomes 1234. Halves go away from zero on
    // both sides.
    const Case cases[] = {
        {0.0456, 0.05}, {0.5, 0.5}, {0.00987, 0.01}, {1.0, 1.0}, {2.5, 3.0}, {1234.4, 1234.0},
        {0.0, 0.0},     {-0.0456, -0.05}, {-2.5, -3.0},
    };
    for (const Case& c : cases) EXPECT_NEAR(dRoundDouble(c.x), c.out, 1e-15) << c.x;
    EXPECT_EQ(dRoundDouble(INF), INF);
    EXPECT_TRUE(std::isnan(dRoundDouble(NaN)));
    // Even the smallest positive double must not be rounded down to zero.
    EXPECT_GT(dRoundDouble(std::numeric_limits<double>::denorm_min()), 0.0);
}

TEST(Format, KillKomma) {
    std::array<double, 4> v{1.23456, -2.999, 0.1234567890129, 5.0};
    // Decimals are cut off and not rounded, toward zero for both signs: -2.999 becomes -2.99. A
    // count of 0 leaves the array untouched.
    vKillKommaFromDouble(v.data(), 4, 2);
    EXPECT_DOUBLE_EQ(v[0], 1.23);
    EXPECT_DOUBLE_EQ(v[1], -2.99);
    EXPECT_DOUBLE_EQ(v[2], 0.12);
    EXPECT_DOUBLE_EQ(v[3], 5.0);
    std::array<double, 1> w{7.77};
    vKillKommaFromDouble(w.data(), 0, 0);
    EXPECT_DOUBLE_EQ(w[0], 7.77);
    vKillKommaFromDouble(w.data(), 1, 0);
    EXPECT_DOUBLE_EQ(w[0], 7.0);
    // Rounded to 11 decimals first.
    std::array<double, 1> r{0.299999999999999};
    // Without that first rounding the cut to one decimal would give 0.2.
    vKillKommaFromDouble(r.data(), 1, 1);
    EXPECT_DOUBLE_EQ(r[0], 0.3);
}

// The flag set by vSetQVLV2Flag is shared state and decides whether vFaktorRechnen works on the
// text or on the double. It is reset around each test, so the first-generation tests can rely on
// it being off.
class FactorArithmetic : public ::testing::Test {
protected:
    void SetUp() override { vResetOrvadefState(); }
    void TearDown() override { vResetOrvadefState(); }
};

TEST_F(FactorArithmetic, DitherSecondGeneration) {
    vSetQVLV2Flag(1);
    std::string text = "unchanged";
    struct Case { double in; int k; int dir; double out; };
    // Direction 1 reads from the module, 0 writes to it. Both compute 1000 / (value * m), with m =
    // 2 for k = 4 and m = 1 for k = 1: a period of 10 gives 1000 / 20 = 50 Hz. To the module the
    // period is made even and at least 2, so 500 Hz with k = 4 gives 1 and is raised to 2.
    const Case cases[] = {
        {10, 4, 1, 50},   // 10 ms from the module: 50 Hz
        {100, 4, 0, 4},   // 100 Hz to the module: period 5, odd, minus 1
        {0, 4, 1, 500},   // period 0 reads as the highest frequency
        {50, 1, 0, 20},   // m = 1
        {500, 4, 0, 2},   // period below 3
        {4, 1, 1, 250},
    };
    for (const Case& c : cases) {
        double v = c.in;
        vFaktorRechnen(text, &v, 2, c.k, c.dir);
        EXPECT_DOUBLE_EQ(v, c.out) << c.in << " k " << c.k << " dir " << c.dir;
    }
    // In the second generation the value travels in the double alone, and the text is left as it
    // was.
    EXPECT_EQ(text, "unchanged");
}

TEST_F(FactorArithmetic, DitherFirstGeneration) {
    std::string text;
    double v = 100;
    // The same arithmetic as in the second generation, but the period goes out as text and comes
    // in as text: 100 Hz gives 5, made even as "4", and "10" gives 50 Hz.
    vFaktorRechnen(text, &v, 2, 4, 0);
    EXPECT_EQ(text, "4");
    text = "10";
    vFaktorRechnen(text, &v, 2, 4, 1);
    EXPECT_DOUBLE_EQ(v, 50);
}

TEST_F(FactorArithmetic, Offset) {
    std::string text;
    double v = 10.5;
    vFaktorRechnen(text, &v, 3, 100, 0);
    EXPECT_EQ(text, "-90");
    text = "25.9";
    // The offset of 100 is subtracted on the way to the module and added on the way back.
    // First-generation texts hold whole numbers, so "25.9" counts as 25 and gives 125.
    vFaktorRechnen(text, &v, 3, 100, 1);
    EXPECT_DOUBLE_EQ(v, 125);
    vSetQVLV2Flag(1);
    v = 10.5;
    // The second generation keeps the fraction, so 10.5 goes out as -89.5 and comes back
    // unchanged.
    vFaktorRechnen(text, &v, 3, 100, 0);
    EXPECT_DOUBLE_EQ(v, -89.5);
    vFaktorRechnen(text, &v, 3, 100, 1);
    EXPECT_DOUBLE_EQ(v, 10.5);
}

TEST_F(FactorArithmetic, ScaleFactorCodes) {
    vSetQVLV2Flag(1);
    std::string text;
    struct Case { int code; int dir; double in; double out; };
    // Codes 5 and 6 act just on values read from the module (direction 1): 5 rounds the way
    // dRoundDouble does, 6 drops the digits after 0.123456789. Code 1 changes nothing in either
    // direction.
    const Case cases[] = {
        {5, 1, 0.0456, 0.05}, {5, 1, 12.4, 12}, {5, 0, 0.0456, 0.0456},
        {6, 1, 0.1234567891234, 0.123456789}, {6, 0, 0.1234567891234, 0.1234567891234},
        {1, 1, 3.25, 3.25}, {1, 0, 3.25, 3.25},
    };
    for (const Case& c : cases) {
        double v = c.in;
        vFaktorRechnen(text, &v, c.code, 0, c.dir);
        EXPECT_NEAR(v, c.out, 1e-15) << c.code << "/" << c.dir << " " << c.in;
    }
}

TEST_F(FactorArithmetic, PlainFirstGenerationText) {
    std::string text;
    double v = 2.50;
    vFaktorRechnen(text, &v, 0, 0, 0);
    EXPECT_EQ(text, "2.5");
    text = " 17.125";
    vFaktorRechnen(text, &v, 0, 0, 1);
    EXPECT_DOUBLE_EQ(v, 17.125);
    // A text without a number reads as 0 and does not keep the 17.125 from before.
    text = "garbage";
    vFaktorRechnen(text, &v, 0, 0, 1);
    EXPECT_DOUBLE_EQ(v, 0.0);
    // A null value pointer must be tolerated; the call passes by returning.
    vFaktorRechnen(text, nullptr, 0, 0, 1);
}

}  // namespace
