// The configuration string: default strings byte for byte, the decoders into
// the device state, the presence queries and the bit-coded features.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/device_state.h"

namespace {

// The decoders write into global state. Resetting it on both sides of a test keeps the results
// independent of the order in which tests run.
class ConfigString : public ::testing::Test {
protected:
    void SetUp() override { vResetOrvadefState(); }
    void TearDown() override { vResetOrvadefState(); }
};

// Builds a string from the form of the default table: the text of positions
// 0-21, the feature sets of 22-27, the text of 28-37, the sets of 38-41 and
// '0' up to position 63.
std::string build(const char* p0, std::array<int, 6> f22, const char* p28, std::array<int, 4> f38) {
    // The parts must add up to 64 characters: 22 + 6 + 10 + 4 + 22. A text of the wrong length
    // would shift the positions behind it.
    std::string s = p0;
    // A feature set is stored as '0' plus its bits. 3 gives '3', 23 gives 'G' (71), and 123 gives
    // 171 or 0xAB, which no longer fits into seven bits.
    for (int v : f22) s += static_cast<char>('0' + v);
    s += p28;
    for (int v : f38) s += static_cast<char>('0' + v);
    s += std::string(22, '0');
    return s;
}

struct DefRow {
    int family;
    int karte;
    std::string expected;
};

// Besides the regular pairs the rows fix the fallbacks: card 7 of family 0 gives the string of
// card 0, and the families 9 and -1 give that of family 0, card 0, whatever card is asked for.
TEST_F(ConfigString, DefaultStringsByteForByte) {
    const std::vector<DefRow> rows = {
        {0, 0, build("MIXXDDXXUUXXXXXXDDXX0A", {3, 23, 44, 0, 99, 34}, "XXXXXXXXXX", {101, 0, 0, 7})},
        {0, 1, build("MIMIDDDDUUXXXXXXDDXX1A", {3, 23, 44, 0, 99, 42}, "XXUUUDDDMX", {101, 0, 0, 7})},
        {0, 2, build("MMXXDDXXUUXXXXXXDDXX2A", {123, 31, 108, 0, 111, 98}, "XXXXXXXXXX", {125, 0, 0, 7})},
        {0, 3, build("MIMIDDDDUUXXXXXXDDSX3A", {123, 95, 124, 0, 111, 122}, "XXUUUDDDMX", {125, 0, 0, 7})},
        {0, 7, build("MIXXDDXXUUXXXXXXDDXX0A", {3, 23, 44, 0, 99, 34}, "XXXXXXXXXX", {101, 0, 0, 7})},
        {1, 0, build("MIXXUXXXUUXXXXXXDXXX0A", {3, 55, 36, 0, 99, 32}, "XXXXXXXXXX", {101, 0, 0, 5})},
        {1, 1, build("MIXXUXXXUUXXXXXXDXXX1A", {3, 55, 36, 0, 99, 32}, "XXXXXXXXXX", {101, 0, 0, 5})},
        {1, 2, build("MIIXUXXXUUXXXXXXDXXX2A", {123, 63, 36, 0, 111, 32}, "XXXXXXXXXX", {109, 0, 0, 5})},
        {1, 3, build("MIIXUXXXUUXXXXXXDXXX3A", {123, 63, 36, 0, 111, 32}, "XXXXXXXXXX", {109, 0, 0, 5})},
        {2, 0, build("MMXXUUXXUUUUXXXXDDXX0A", {3, 7, 44, 0, 99, 32}, "XXXXXXXXXX", {96, 0, 0, 5})},
        {2, 1, build("MMMMUUUUUUUUUUUUDDXX1A", {3, 7, 44, 0, 99, 32}, "XXXXXXXXXX", {96, 0, 0, 5})},
        {2, 2, build("MMXXUUXXUUUUXXXXDDXX2A", {123, 31, 108, 0, 15, 32}, "XXXXXXXXXX", {112, 0, 0, 5})},
        {2, 3, build("MMMMUUUUUUUUUUUUDDXX3A", {123, 31, 124, 0, 111, 32}, "XXXXXXXXXX", {112, 0, 0, 5})},
        {3, 0, build("BXXXUXXXUXXXXXXXXXXX0A", {3, 55, 4, 0, 33, 2}, "XXXXXXXXXX", {0, 0, 0, 5})},
        {3, 1, build("BXXXUXXXUXXXXXXXXXXX0A", {3, 55, 4, 0, 33, 2}, "XXXXXXXXXX", {0, 0, 0, 5})},
        {4, 1, build("BXXXUXXXUXXXXXXXXXXX0A", {3, 55, 4, 0, 33, 2}, "XXXXXXXXXX", {0, 0, 0, 5})},
        {3, 2, build("BXXXUXXXUXXXXXXXXXXX0A", {0, 0, 0, 0, 0, 0}, "XXXXXXXXXX", {0, 0, 0, 5})},
        {4, 3, build("BXXXUXXXUXXXXXXXXXXX0A", {0, 0, 0, 0, 0, 0}, "XXXXXXXXXX", {0, 0, 0, 5})},
        {5, 0, build("BBBBUUUUUUUUUUUUDDXX3C", {123, 31, 96, 0, 79, 36}, "XXXXXXXXXX", {60, 0, 1, 5})},
        {5, 2, build("BBBBUUUUUUUUUUUUDDXX3C", {123, 31, 96, 0, 79, 36}, "XXXXXXXXXX", {60, 0, 1, 5})},
        {9, 2, build("MIXXDDXXUUXXXXXXDDXX0A", {3, 23, 44, 0, 99, 34}, "XXXXXXXXXX", {101, 0, 0, 7})},
        {-1, 1, build("MIXXDDXXUUXXXXXXDDXX0A", {3, 23, 44, 0, 99, 34}, "XXXXXXXXXX", {101, 0, 0, 7})},
    };
    for (const DefRow& r : rows) {
        SCOPED_TRACE(std::to_string(r.family) + "/" + std::to_string(r.karte));
        // Checks the row itself. A part typed too short would otherwise let the comparison below
        // read past the end of the expected text.
        ASSERT_EQ(r.expected.size(), 64u);
        const char* got = pucGetDefKonfigByte(r.family, r.karte);
        // Proves that no zero byte stands inside the string and that 64 bytes may be read from it.
        ASSERT_EQ(std::strlen(got), 64u);
        EXPECT_EQ(0, std::memcmp(got, r.expected.data(), 64));
        // memcmp says only that something differs; this loop names the position. The casts make
        // bytes above 0x7F compare and print as positive numbers.
        for (int i = 0; i < 64; ++i)
            EXPECT_EQ(static_cast<unsigned char>(got[i]), static_cast<unsigned char>(r.expected[i]))
                << "position " << i;
    }
}

// Position 27 of the RLQ string goes from 32 to 36 with the flag, which adds bit 2 (value 4). The
// string is fetched again after the flag was set, because the flag takes effect when the string is
// requested.
TEST_F(ConfigString, RLQDefaultFollowsLVDTFlag) {
    EXPECT_EQ(static_cast<unsigned char>(pucGetDefKonfigByte(1, 2)[27]), '0' + 32);
    vSetLVDTFlag(1);
    EXPECT_EQ(static_cast<unsigned char>(pucGetDefKonfigByte(1, 2)[27]), '0' + 36);
    // The LVDT flag touches nothing but the RLQ strings.
    EXPECT_EQ(static_cast<unsigned char>(pucGetDefKonfigByte(0, 0)[27]), '0' + 34);
}

TEST_F(ConfigString, CardTypeFieldbusAndBytesAbove0x7F) {
    const char* k = pucGetDefKonfigByte(0, 3);
    // The card type is the digit at position 20 and the fieldbus the letter at position 21; here
    // the string carries "3A" there.
    vSetKartentyp(k);
    vSetFeldbus(k);
    EXPECT_EQ(iGetKartentyp(), 3);
    EXPECT_EQ(cGetFeldbus(), 'A');
    // 0xAB is 171, that is 48 + 123. Where char is signed, the plain byte would be negative, so
    // the decoder must not let the sign into the feature set.
    EXPECT_EQ(static_cast<unsigned char>(k[22]), 0xAB);
    EXPECT_EQ(iGetKonfigFeatures(k, 22), 123);
    EXPECT_EQ(iGetKonfigFeatures(k, 23), 95);
    EXPECT_EQ(iGetKonfigFeatures(k, 27), 122);
    EXPECT_EQ(iGetKonfigFeatures(k, 38), 125);
    // Asking for card 3 does not mean getting a 3 back: the string of this family carries '0' at
    // position 20.
    vSetKartentyp(pucGetDefKonfigByte(3, 3));
    EXPECT_EQ(iGetKartentyp(), 0);
}

TEST_F(ConfigString, FeatureBits) {
    std::string k(64, '0');
    struct Case { unsigned char c; int set; };
    // The set is the character less '0', masked to seven bits: 'O' is 79 - 48 = 31, and 0xAF is
    // 175 - 48 = 127. 'X' and 'x' are exceptions that mean no feature, although the subtraction
    // would give 40 and 72.
    const Case cases[] = {
        {'0', 0}, {'1', 1}, {'?', 15}, {'O', 31}, {0x7F, 79}, {0xAF, 127},
        {'X', 0}, {'x', 0}, {'/', 127},  // '/' is one below '0': 255 masked to seven bits
    };
    for (const Case& c : cases) {
        k[23] = static_cast<char>(c.c);
        EXPECT_EQ(iGetKonfigFeatures(k.c_str(), 23), c.set) << int(c.c);
        for (int b = 0; b < 7; ++b)
            EXPECT_EQ(cGetKonfigFeatureBit(k.c_str(), 23, b), (c.set >> b) & 1) << int(c.c) << " bit " << b;
    }
    // Position 23 still holds '/', for which all seven bits are set. The zeros therefore come from
    // the check of the bit number and not from an empty set.
    EXPECT_EQ(cGetKonfigFeatureBit(k.c_str(), 23, 7), 0);
    EXPECT_EQ(cGetKonfigFeatureBit(k.c_str(), 23, -1), 0);
    // Behind the end of a shorter string a zero byte is read: bits 4 and 6.
    EXPECT_EQ(iGetKonfigFeatures("MIXXDDXXUUXXXXXXDDXX0A3G", 28), 0x50);
    // A null string and a position outside it are treated like a zero byte: 0 - 48 is 0xD0 as a
    // byte, and 0x50 after the mask. The result is thus not 0, and bits 4 and 6 read as set.
    EXPECT_EQ(iGetKonfigFeatures(nullptr, 22), 0x50);
    EXPECT_EQ(iGetKonfigFeatures(k.c_str(), 64), 0x50);
    EXPECT_EQ(iGetKonfigFeatures(k.c_str(), -1), 0x50);
}

TEST_F(ConfigString, AnalogInputsAndBipolarCurrent) {
    // 'K' is a current input that also raises the bipolar flag. The next string has 'I' in its
    // place and must clear the flag again, so the flag follows the string decoded last.
    vSetAnaEinAktiv("MKXX");
    EXPECT_EQ(cGetBipolarStromEingFlag(), 1);
    EXPECT_EQ(cGetAnaEinAktiv(-1), 2);
    EXPECT_EQ(cGetAnaEinIAktiv(1), 1);
    EXPECT_EQ(cGetAnaEinUAktiv(1), 0);
    EXPECT_EQ(cGetSigBereichVonEingang(1), 1);
    vSetAnaEinAktiv("MIXX");
    EXPECT_EQ(cGetBipolarStromEingFlag(), 0);

    // 'B' counts as voltage and as current. The index -1 asks for totals: three inputs are active,
    // two of them (B, U) for voltage and two (B, I) for current.
    vSetAnaEinAktiv("BUIX");
    // The last column is the signal range by letter: 0 for U, 1 for I, 2 for B. An unused or
    // unknown input also reads 0, so 0 alone does not prove a voltage input.
    struct Case { int n; int aktiv, u, i, bereich; };
    const Case cases[] = {
        {-1, 3, 2, 2, 0}, {0, 1, 1, 1, 2}, {1, 1, 1, 0, 0}, {2, 1, 0, 1, 1},
        {3, 0, 0, 0, 0},  {4, 0, 0, 0, 0}, {255, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cGetAnaEinAktiv(c.n), c.aktiv) << c.n;
        EXPECT_EQ(cGetAnaEinUAktiv(c.n), c.u) << c.n;
        EXPECT_EQ(cGetAnaEinIAktiv(c.n), c.i) << c.n;
        // The range has no total, so the 0 in the row for -1 is never compared.
        if (c.n >= 0) {
            EXPECT_EQ(cGetSigBereichVonEingang(c.n), c.bereich) << c.n;
        }
    }
}

TEST_F(ConfigString, AnalogOutput) {
    std::string k(64, 'X');
    struct Case { char c; int aktiv, u, i, sigTypRlq; };
    const Case cases[] = {{'I', 1, 0, 1, 0}, {'M', 1, 1, 0, 0}, {'U', 1, 1, 0, 0}, {'B', 1, 1, 1, 1}, {'X', 0, 0, 0, 0}};
    for (const Case& c : cases) {
        // The analog output is described by position 36 alone, so index 1 reads 0 for every
        // letter.
        k[36] = c.c;
        vSetAnaAusAktiv(k.c_str());
        // Set in each round because the round before ended with RLQ.
        vSetDevice(DEVICE_ZT4);
        EXPECT_EQ(cGetAnaAusAktiv(-1), c.aktiv) << c.c;
        EXPECT_EQ(cGetAnaAusAktiv(0), c.aktiv) << c.c;
        EXPECT_EQ(cGetAnaAusAktiv(1), 0) << c.c;
        EXPECT_EQ(cGetAnaAusUAktiv(0), c.u) << c.c;
        EXPECT_EQ(cGetAnaAusIAktiv(0), c.i) << c.c;
        EXPECT_EQ(cGetAnaAusSigTypAktiv(), 0);
        // The family is changed without decoding again, so the signal type is judged by the family
        // at the time of the query. Only RLQ with 'B' gives 1.
        vSetDevice(DEVICE_RLQ);
        EXPECT_EQ(cGetAnaAusSigTypAktiv(), c.sigTypRlq) << c.c;
    }
}

TEST_F(ConfigString, DigitalInputsBothTables) {
    std::string k(64, 'X');
    // Positions 4 to 7 are the inputs 0 to 3, and positions 30 to 33 are the inputs 4 to 7. Six
    // letters other than X make six inputs. The signal count is 4, which is the six without the
    // two marked 'D'.
    k.replace(4, 4, "DFPU");
    k.replace(30, 4, "XDXU");
    vSetDigEinAktiv(k.c_str());
    EXPECT_EQ(cGetDigEinAktiv(-1), 6);
    EXPECT_EQ(cGetDigSigEinAktiv(-1), 4);
    EXPECT_EQ(cGetDigEinAktiv(0), 1);
    EXPECT_EQ(cGetDigSigEinAktiv(0), 0);
    // Input 4 is position 30, an X, and input 5 is position 31, a D. This pins the place where the
    // second table joins the first.
    EXPECT_EQ(cGetDigEinAktiv(4), 0);
    EXPECT_EQ(cGetDigEinAktiv(5), 1);
    EXPECT_EQ(cGetDigSigEinAktiv(7), 1);
    EXPECT_EQ(cGetDigEinAktiv(8), 0);
    EXPECT_EQ(ucGetAnzDigEinAus(0), 6);
    EXPECT_EQ(ucGetAnzDigEinAus(-1), 6);
}

// The decoder picks its positions by family, so the string has to be decoded again after each
// change of device. Only 'D' counts as an output; the 'U' at position 9 shows that other letters
// do not.
TEST_F(ConfigString, DigitalOutputsByFamily) {
    std::string k(64, 'X');
    k[16] = 'D';
    k[17] = 'D';
    k[8] = 'D';
    k[9] = 'U';
    k[34] = 'D';
    k[15] = 'D';
    // RLQ: positions 16, 8, 9.
    vSetDevice(DEVICE_RLQ);
    vSetDigAusAktiv(k.c_str());
    // Position 16 is output 0, position 8 output 1 and position 9 output 2. With D, D and U that
    // makes two.
    EXPECT_EQ(ucGetDigAusAktiv(-1), 2);
    EXPECT_EQ(ucGetDigAusAktiv(1), 1);
    EXPECT_EQ(ucGetDigAusAktiv(2), 0);
    EXPECT_EQ(ucGetDigAusAktiv(3), 0);
    // QRN: positions 16, 17, 34, 35.
    vSetDevice(DEVICE_QRN);
    vSetDigAusAktiv(k.c_str());
    EXPECT_EQ(ucGetDigAusAktiv(-1), 3);
    EXPECT_EQ(ucGetDigAusAktiv(4), 0);
    // Others: 16, 17, 34, 35 then 8 to 15.
    vSetDevice(DEVICE_HX5);
    vSetDigAusAktiv(k.c_str());
    // The five are positions 16, 17, 34, 8 and 15. Output 4 is position 8 and output 11 is
    // position 15, the last of twelve; index 12 lies behind the list.
    EXPECT_EQ(ucGetDigAusAktiv(-1), 5);
    EXPECT_EQ(ucGetDigAusAktiv(4), 1);
    EXPECT_EQ(ucGetDigAusAktiv(5), 0);
    EXPECT_EQ(ucGetDigAusAktiv(11), 1);
    EXPECT_EQ(ucGetDigAusAktiv(12), 0);
    EXPECT_EQ(ucGetAnzDigEinAus(1), 5);
}

TEST_F(ConfigString, SolenoidsAndSensors) {
    std::string k(64, 'X');
    vSetAnzahlMagnete(k.c_str());
    // A string without any output still gives 1, while a null string gives 2. The two cases must
    // not be merged.
    EXPECT_EQ(cGetAnzahlMagnete(), 1);
    vSetAnzahlMagnete(nullptr);
    EXPECT_EQ(cGetAnzahlMagnete(), 2);
    // Positions 8 to 15 are the outputs 0 to 7. P, S, U and the second P count, D and X do not,
    // which makes four.
    k.replace(8, 8, "PSUDXPXX");
    vSetAnzahlMagnete(k.c_str());
    EXPECT_EQ(cGetAnzahlMagnete(), 4);
    vSetMagAusAktiv(k.c_str());
    EXPECT_EQ(cGetMagAusAktiv(-1), 4);
    EXPECT_EQ(cGetMagAusAktiv(3), 0);
    EXPECT_EQ(cGetMagAusAktiv(5), 1);
    EXPECT_EQ(cGetMagAusAktiv(8), 0);
    // The steering controller: every output present, the count is the wheel count.
    vSetDevice(DEVICE_QRN);
    // The argument is not the number of wheels: 2 stands for six of them, as the total below
    // shows. Output 3, refused above for its 'D', now reads as present.
    vSetQRNAnzRaeder(2);
    EXPECT_EQ(cGetMagAusAktiv(5), 1);
    EXPECT_EQ(cGetMagAusAktiv(3), 1);
    EXPECT_EQ(cGetMagAusAktiv(-1), 6);

    struct Case { const char* s; int sens, ssi, ss, ssiFlag, ssFlag; };
    // 'S' counts for SSI, 'T' for start/stop, and 'U' for both while it stays one sensor. The
    // flags tell whether the count of their kind is above zero: "ST" has two sensors and sets
    // both.
    const Case cases[] = {
        {"SX", 1, 1, 0, 1, 0}, {"TX", 1, 0, 1, 0, 1}, {"XU", 1, 1, 1, 1, 1}, {"XX", 0, 0, 0, 0, 0}, {"ST", 2, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        k[18] = c.s[0];
        k[19] = c.s[1];
        vSetSensEinAktiv(k.c_str());
        EXPECT_EQ(cGetSensEinAktiv(-1), c.sens) << c.s;
        EXPECT_EQ(cGetSSIEinAktiv(-1), c.ssi) << c.s;
        EXPECT_EQ(cGetStartStopEinAktiv(-1), c.ss) << c.s;
        EXPECT_EQ(cGetSSIFlag(), c.ssiFlag) << c.s;
        EXPECT_EQ(cGetStartStopFlag(), c.ssFlag) << c.s;
        EXPECT_EQ(cGetSensEinAktiv(2), 0);
    }
}

TEST_F(ConfigString, ShortStringsReadZeroBehindTheirEnd) {
    // Decoders handed a short string never read past its end.
    const char kurz[] = "MI";
    // Two letters are enough for two analog inputs. The other decoders look behind the end, find a
    // zero byte there and count nothing.
    vSetAnaEinAktiv(kurz);
    vSetDigEinAktiv(kurz);
    vSetMagAusAktiv(kurz);
    vSetAnaAusAktiv(kurz);
    vSetKartentyp(kurz);
    vSetFeldbus(kurz);
    EXPECT_EQ(cGetAnaEinAktiv(-1), 2);
    EXPECT_EQ(cGetDigEinAktiv(-1), 0);
    EXPECT_EQ(cGetMagAusAktiv(-1), 0);
    EXPECT_EQ(cGetAnaAusAktiv(-1), 0);
    // The card type is the character less '0', so a zero byte gives -48. The fieldbus is kept as
    // the character itself and gives 0.
    EXPECT_EQ(iGetKartentyp(), -'0');
    EXPECT_EQ(cGetFeldbus(), 0);
}

TEST_F(ConfigString, SupplyVoltageFlags) {
    std::string k(64, '0');
    k[25] = static_cast<char>('0' + 5);  // bits 0 and 2
    struct Case { int family; int first, second; };
    // Only the families 0 and 1 take the bits over; the others read 0 from the same string. The
    // second value is bit 2 left in its place, hence 4 and not 1, and the index -1 answers like
    // index 1.
    for (Case c : {Case{0, 1, 4}, Case{1, 1, 4}, Case{2, 0, 0}, Case{3, 0, 0}, Case{5, 0, 0}}) {
        vSetDevice(c.family);
        vSetVCC(k.c_str());
        EXPECT_EQ(cGetVCC(0), c.first) << c.family;
        EXPECT_EQ(cGetVCC(1), c.second) << c.family;
        EXPECT_EQ(cGetVCC(-1), c.second) << c.family;
    }
}

}  // namespace
