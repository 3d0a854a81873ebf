// Value storage and typed access.
#include "catalogue/catalogue.h"
#include "catalogue/usb_identity.h"
#include "comm/connection.h"
#include "core/device_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Every test leaves the generation flag and the index parameters as it found them.
class Storage : public ::testing::Test {
protected:
    // Parameters 30001, 31001 and 32001 select the slot that bus values are read from, so a
    // leftover number would send the next test to a different slot. Other values are not cleared
    // here; a test that needs them clean has to write them back itself.
    void SetUp() override
    {
        vResetOrvadefState();
        cSetParamValue(30001, 0, nullptr, 0, 0.0);
        cSetParamValue(31001, 0, nullptr, 0, 0.0);
        cSetParamValue(32001, 0, nullptr, 0, 0.0);
        cSetParamValue(33001, 0, nullptr, 0, 0.0);
    }
    void TearDown() override { SetUp(); }
};

TEST_F(Storage, DenseIdsCoverTheKnownNumbersOnly)
{
    // Ids run without gaps from 0 to kParamCount - 1, with 101 first and 900003 last.
    EXPECT_EQ(iParamId(101), 0);
    EXPECT_EQ(iParamId(900003), kParamCount - 1);
    for (int nr : {0, 100, 104, 12345, 900004, -1, 1 << 30, 10350 - 1, 200113}) EXPECT_EQ(iParamId(nr), -1) << nr;
    // Having an id does not mean having storage: several of these numbers, such as 900000, are
    // refused by the access functions in a later test.
    for (int nr : {10101, 10350, 10356, 200112, 900000, 900002}) EXPECT_GE(iParamId(nr), 0) << nr;
    int known = 0;
    // The sweep runs a little past the last known number. Converting each id back to its number
    // also proves that no two numbers share an id.
    for (int nr = 0; nr <= 900010; ++nr) {
        const int id = iParamId(nr);
        if (id < 0) continue;
        ++known;
        ASSERT_EQ(iParamNrOfId(id), nr);
    }
    EXPECT_EQ(known, 701);
    EXPECT_EQ(iParamNrOfId(-1), -1);
    EXPECT_EQ(iParamNrOfId(kParamCount), -1);
}

// One row per storage class and form: a write at an index comes back from that
// index only, with the type the storage map reports.
struct TypedCase {
    int nr;
    int index;
    int type;
};

TEST_F(Storage, TypedAccessPerValueType)
{
    const std::vector<TypedCase> cases = {
        {1003, 4, 1},   {110, 0, 2},    {201, 6, 4},     {101, 0, 15},     {402, 7, 16},
        {185, 0, 3},    {206, 5, 5},    {140, 0, 12},    {703, 3, 13},     {1601, 7, 12},
        {1087, 2, 2},   {1602, 1, 2},   {200103, 5, 15}, {200105, 6, 3},   {10110, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nr);
        int type = -1;
        // The address is taken before the write, so the later comparison through p shows that the
        // pointer and the access functions reach the same slot.
        void* p = pvGetParamInfo(&type, c.nr, c.index);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(type, c.type);
        // Many type codes fall into two numeric classes here: 1 is stored as an int, 2 as a
        // double.
        const int cls = iGetParamTypeClass(type);
        if (cls == 1) {
            // The value differs per number, is negative and needs more than 16 bits: 201 gets
            // -123657. A slot mixed up with another or stored too narrow would show.
            ASSERT_EQ(cSetParamValue(c.nr, c.index, nullptr, -123456 - c.nr, 0.0), 0);
            int v = 0;
            ASSERT_EQ(cGetParamValue(c.nr, c.index, nullptr, &v, nullptr), 0);
            EXPECT_EQ(v, -123456 - c.nr);
            EXPECT_EQ(*static_cast<int*>(p), v);
            EXPECT_EQ(iGetIntParamValue(c.nr, c.index, 0), v);
            double d = 7.5;
            // Asking an integer parameter for a double alone returns 2 and leaves the output
            // untouched, hence the 7.5.
            EXPECT_EQ(cGetParamValue(c.nr, c.index, nullptr, nullptr, &d), 2);
            EXPECT_EQ(d, 7.5);
        } else {
            ASSERT_EQ(cls, 2);
            // A quarter is exact in binary, so the value can be compared without a tolerance.
            ASSERT_EQ(cSetParamValue(c.nr, c.index, nullptr, 0, c.nr + 0.25), 0);
            double d = 0;
            ASSERT_EQ(cGetParamValue(c.nr, c.index, nullptr, nullptr, &d), 0);
            EXPECT_EQ(d, c.nr + 0.25);
            EXPECT_EQ(*static_cast<double*>(p), d);
            // The integer shortcut does not convert: for a double parameter it gives 0, not the
            // truncated value.
            EXPECT_EQ(iGetIntParamValue(c.nr, c.index, 0), 0);
            int i = 9;
            EXPECT_EQ(cGetParamValue(c.nr, c.index, nullptr, &i, nullptr), 2);
            EXPECT_EQ(i, 9);
        }
        if (c.index > 0) {
            // The neighbouring slot is untouched by the write.
            int ti = 0;
            double td = 0;
            std::string ts;
            // All three outputs are passed, so one call serves both classes; the output that does
            // not apply keeps its 0. The check counts on the neighbour slot still holding 0 at
            // this point.
            cGetParamValue(c.nr, c.index - 1, &ts, &ti, &td);
            EXPECT_EQ(ti, 0);
            EXPECT_EQ(td, 0.0);
        }
    }
}

TEST_F(Storage, IndexOutsideTheSlotsIsRefused)
{
    // {number, first refused index}; the type is still reported.
    const std::vector<std::pair<int, int>> cases = {
        {202, 8}, {301, 8}, {703, 8}, {200103, 6}, {200104, 6}, {200105, 7}, {10093, 8}, {10585, 2}};
    // The last accepted index is tried next to the first refused one. The recording arrays are
    // shorter than the eight channels: 200103 ends at index 5 and 200105 at index 6.
    for (auto [nr, bad] : cases) {
        SCOPED_TRACE(nr);
        int type = -7;
        EXPECT_NE(pvGetParamInfo(&type, nr, bad - 1), nullptr);
        // Set back so that the type found by the successful call cannot pass for one reported by
        // the refused call.
        type = -7;
        EXPECT_EQ(pvGetParamInfo(&type, nr, bad), nullptr);
        EXPECT_NE(type, -7);
        EXPECT_EQ(pvGetParamInfo(&type, nr, -1), nullptr);
        // Text, integer and double are all supplied, so the refusal can come from the index alone.
        // The code is 1; a missing value of the right kind gives 2 instead.
        EXPECT_EQ(cSetParamValue(nr, bad, "x", 1, 1.0), 1);
        int i = 0;
        double d = 0;
        std::string s;
        EXPECT_EQ(cGetParamValue(nr, bad, &s, &i, &d), 1);
    }
    // Storing 1 into 202 at index 9 is refused, at index 7 it lands in channel 7.
    EXPECT_EQ(cSetParamValue(202, 9, nullptr, 1, 0.0), 1);
    EXPECT_EQ(cSetParamValue(202, 7, nullptr, 1, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(202, 7, 0), 1);
    cSetParamValue(202, 7, nullptr, 0, 0.0);
}

TEST_F(Storage, BitCodedValuesKeepTheirLowByteFirst)
{
    // Readers of the bit-coded status values may take the one byte at the value's address.
    int type = 0;
    // The type is 1, yet the value sits in a full int, as the typed access test shows. One byte at
    // its address therefore equals the value's low byte only where that byte is stored first.
    void* p = pvGetParamInfo(&type, 1003, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(type, 1);
    cSetParamValue(1003, 2, nullptr, 0xA5, 0.0);
    EXPECT_EQ(*static_cast<unsigned char*>(p), 0xA5);
    *static_cast<unsigned char*>(p) = 0x3C;
    // The single byte written through the pointer becomes the whole value because the earlier
    // write of 0xA5 left the upper bytes at 0.
    EXPECT_EQ(iGetIntParamValue(1003, 2, 0), 0x3C);
    cSetParamValue(1003, 2, nullptr, 0, 0.0);
}

TEST_F(Storage, SingleValuesIgnoreTheIndexAndSharedIndicesReachOneSlot)
{
    // 10018 takes whatever index is given. 10093 and 10585 also keep one slot, but they still
    // check the index: 8 and 2 are refused in the index test.
    cSetParamValue(10018, 0, nullptr, 5, 0.0);
    EXPECT_EQ(iGetIntParamValue(10018, 6, 0), 5);
    cSetParamValue(10093, 7, nullptr, 11, 0.0);
    EXPECT_EQ(iGetIntParamValue(10093, 0, 0), 11);
    cSetParamValue(10585, 1, nullptr, 3, 0.0);
    EXPECT_EQ(iGetIntParamValue(10585, 0, 0), 3);
}

TEST_F(Storage, UnknownAndStoragelessNumbers)
{
    // 12345 has no id at all, while numbers such as 900000 have one but no storage. Callers see
    // the same result for both.
    for (int nr : {12345, 900000, 900002, 10101, 10350, 200112}) {
        SCOPED_TRACE(nr);
        int type = -7;
        EXPECT_EQ(pvGetParamInfo(&type, nr, 0), nullptr);
        // Unlike a bad index, which still reports the type, a number without storage leaves it
        // untouched. The value outputs are left alone too, so callers must look at the return
        // code.
        EXPECT_EQ(type, -7);
        int i = 3;
        std::string s = "keep";
        double d = 2;
        EXPECT_EQ(cGetParamValue(nr, 0, &s, &i, &d), 1);
        EXPECT_EQ(s, "keep");
        EXPECT_EQ(i, 3);
        EXPECT_EQ(cSetParamValue(nr, 0, "x", 1, 1.0), 1);
        // This shortcut has no error code, so its 0 for a refused number looks the same as a
        // stored 0.
        EXPECT_EQ(iGetIntParamValue(nr, 0, 0), 0);
    }
}

TEST_F(Storage, TextsAreCutAtTheirLengthAndMissingTextsRefused)
{
    // {number, index, buffer length}
    const std::vector<std::tuple<int, int, int>> cases = {
        {301, 3, 10}, {302, 7, 6}, {10542, 0, 10}, {10081, 0, 64}, {10643, 0, 256}, {33013, 0, 33}, {100001, 0, 7}};
    for (auto [nr, idx, len] : cases) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(iGetCharTypeLen(nr), len);
        // The buffer length counts the terminator, so the longest text is one shorter. For 302
        // with length 6, "aaaaa" fits exactly and "aaaaabcd" must come back as "aaaaa".
        const std::string exact(static_cast<std::size_t>(len - 1), 'a');
        const std::string longer = exact + "bcd";
        std::string out;
        ASSERT_EQ(cSetParamValue(nr, idx, exact.c_str(), 0, 0.0), 0);
        ASSERT_EQ(cGetParamValue(nr, idx, &out, nullptr, nullptr), 0);
        EXPECT_EQ(out, exact);
        ASSERT_EQ(cSetParamValue(nr, idx, longer.c_str(), 0, 0.0), 0);
        ASSERT_EQ(cGetParamValue(nr, idx, &out, nullptr, nullptr), 0);
        EXPECT_EQ(out, exact);
        // An empty text is a valid value and clears the slot; a null text is refused with 2.
        ASSERT_EQ(cSetParamValue(nr, idx, "", 0, 0.0), 0);
        ASSERT_EQ(cGetParamValue(nr, idx, &out, nullptr, nullptr), 0);
        EXPECT_EQ(out, "");
        EXPECT_EQ(cSetParamValue(nr, idx, nullptr, 0, 0.0), 2);
        int i = 0;
        // The same code on reading: a text parameter needs the text output, an int output does not
        // replace it.
        EXPECT_EQ(cGetParamValue(nr, idx, nullptr, &i, nullptr), 2);
    }
    // A 12-character text in 10542 keeps 9; texts without a listed length keep one.
    cSetParamValue(10542, 0, "123456789012", 0, 0.0);
    std::string s;
    cGetParamValue(10542, 0, &s, nullptr, nullptr);
    EXPECT_EQ(s, "123456789");
    for (int nr : {900003, 200110, 200111, 20597}) {
        vSetQVLV2Flag(1);
        cSetParamValue(nr, 0, "xyz", 0, 0.0);
        cGetParamValue(nr, 0, &s, nullptr, nullptr);
        EXPECT_EQ(s, "x") << nr;
        // A reported length of 0 does not mean that nothing is kept; the write above stored one
        // character.
        EXPECT_EQ(iGetCharTypeLen(nr), 0) << nr;
    }
    // A text of single-byte characters is cut by bytes; a UTF-8 text never in the middle of a character.
    cSetParamValue(10542, 0, "Ger\xe4tename12", 0, 0.0);
    cGetParamValue(10542, 0, &s, nullptr, nullptr);
    EXPECT_EQ(s, "Ger\xe4tenam");
    // The two-byte character makes this text 11 bytes long. Nine bytes hold "Ger", the two bytes
    // of the character and "tena", so the cut falls between characters and nothing more is
    // dropped.
    cSetParamValue(10542, 0, "Ger\xc3\xa4tename", 0, 0.0);
    cGetParamValue(10542, 0, &s, nullptr, nullptr);
    EXPECT_EQ(s, "Ger\xc3\xa4tena");
    cSetParamValue(10542, 0, "Temperat\xc3\xbcr", 0, 0.0);  // the 9-byte cut would split the character
    cGetParamValue(10542, 0, &s, nullptr, nullptr);
    EXPECT_EQ(s, "Temperat");
    // Channel names are per channel.
    cSetParamValue(301, 2, "two", 0, 0.0);
    cSetParamValue(301, 3, "three", 0, 0.0);
    cGetParamValue(301, 3, &s, nullptr, nullptr);
    EXPECT_EQ(s, "three");
    cGetParamValue(301, 2, &s, nullptr, nullptr);
    EXPECT_EQ(s, "two");
}

TEST_F(Storage, LengthTableForBitCodedIntegers)
{
    // Integers can have a length as well: 10110 is type 2 in the typed access table and gives 8
    // here. A 0 covers both a number without a listed length, such as 201, and an unknown one,
    // such as 12345.
    for (auto [nr, len] : std::vector<std::pair<int, int>>{
             {1103, 14}, {10016, 2}, {10107, 2}, {10110, 8}, {10111, 0}, {201, 0}, {12345, 0}, {20592, 100}})
        EXPECT_EQ(iGetCharTypeLen(nr), len) << nr;
}

TEST_F(Storage, ConfigurationStringIsPaddedOrCutTo64)
{
    vSetKonfigByte("AB");
    const std::string k = pucGetKonfigByte();
    ASSERT_EQ(k.size(), 64u);
    // Two given characters, 36 of 'X' and 26 of '0' make 64, so the fill character changes at
    // position 38.
    EXPECT_EQ(k, "AB" + std::string(36, 'X') + std::string(26, '0'));
    const std::string seventy(70, 'Q');
    vSetKonfigByte(seventy);
    EXPECT_EQ(pucGetKonfigByte(), std::string(64, 'Q'));
    // Bytes above 0x7F are kept as they are.
    std::string bytes(64, '\xA5');
    vSetKonfigByte(bytes);
    EXPECT_EQ(pucGetKonfigByte(), bytes);
}

TEST_F(Storage, SharedStorage)
{
    // Numbers that share storage are aliases: writing one changes what the other returns.
    cSetParamValue(10541, 0, "RLQ-Type", 0, 0.0);
    std::string s;
    cGetParamValue(10644, 0, &s, nullptr, nullptr);
    EXPECT_EQ(s, "RLQ-Type");
    // This sharing is per channel. Channel 2 of 20001, 20005 and 20016 is one slot, while channel
    // 3 keeps its 0.
    cSetParamValue(20001, 2, nullptr, 42, 0.0);
    EXPECT_EQ(iGetIntParamValue(20005, 2, 0), 42);
    EXPECT_EQ(iGetIntParamValue(20016, 2, 0), 42);
    EXPECT_EQ(iGetIntParamValue(20005, 3, 0), 0);
    cSetParamValue(20102, 1, nullptr, 8, 0.0);
    EXPECT_EQ(iGetIntParamValue(20101, 1, 0), 8);
    cSetParamValue(10915, 0, nullptr, 77, 0.0);
    EXPECT_EQ(iGetIntParamValue(10911, 0, 0), 77);

    // The second-generation commands share one value with the marker 900001.
    vSetQVLV2Flag(1);
    int t1 = 0, t2 = 0;
    // Same address, different types: the type follows the number asked for, 10 for the command and
    // 3 for the marker, not the storage behind it.
    EXPECT_EQ(pvGetParamInfo(&t1, 100004, 0), pvGetParamInfo(&t2, 900001, 0));
    EXPECT_EQ(t1, 10);
    EXPECT_EQ(t2, 3);
    cSetParamValue(100006, 0, nullptr, 165, 0.0);
    EXPECT_EQ(iGetIntParamValue(100004, 0, 0), 165);
    EXPECT_EQ(iGetIntParamValue(100007, 0, 0), 165);
}

TEST_F(Storage, SecondGenerationOnlyValues)
{
    for (int nr : {10549, 20586, 20598, 100004, 100101, 100103, 100104}) {
        SCOPED_TRACE(nr);
        int type = -7;
        vSetQVLV2Flag(0);
        // In the first generation these numbers behave as if they had no storage, down to the
        // untouched type.
        EXPECT_EQ(pvGetParamInfo(&type, nr, 0), nullptr);
        EXPECT_EQ(type, -7);
        vSetQVLV2Flag(1);
        EXPECT_NE(pvGetParamInfo(&type, nr, 0), nullptr);
    }
    // 10549 keeps the low 16 bits, and its content survives a generation switch.
    EXPECT_EQ(cSetParamValue(10549, 0, nullptr, 70000, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(10549, 0, 0), 4464);
    vSetQVLV2Flag(0);
    // The refused write must not reach the slot, and the 0 read next is the answer for a refused
    // number, not the content. The 4464 is back once the flag is set.
    EXPECT_EQ(cSetParamValue(10549, 0, nullptr, 1, 0.0), 1);
    EXPECT_EQ(iGetIntParamValue(10549, 0, 0), 0);
    vSetQVLV2Flag(1);
    EXPECT_EQ(iGetIntParamValue(10549, 0, 0), 4464);
}

TEST_F(Storage, BusValuesFollowTheirIndexParameter)
{
    // PDO values: the slot is the current PDO number, whatever the caller's index.
    vSetDevice(DEVICE_ZT4);  // PDO numbers 1 to 4
    cSetParamValue(30001, 0, nullptr, 3, 0.0);
    // Index 7 would be outside the four PDOs if it counted; the value goes to the slot of PDO 3
    // and is read back through index 0.
    ASSERT_EQ(cSetParamValue(30012, 7, nullptr, 0x203, 0.0), 0);
    EXPECT_EQ(iGetIntParamValue(30012, 0, 0), 0x203);
    cSetParamValue(30001, 0, nullptr, 4, 0.0);
    // PDO 4 has a slot of its own, which the write for PDO 3 did not reach.
    EXPECT_EQ(iGetIntParamValue(30012, 3, 0), 0);
    // A PDO number outside its limits selects slot 0.
    cSetParamValue(30001, 0, nullptr, 9, 0.0);
    ASSERT_EQ(cSetParamValue(30012, 0, nullptr, 0x7F, 0.0), 0);
    // 0 is below the limits and 9 above them, so both lead to slot 0 and the 0x7F written under 9
    // is found here.
    cSetParamValue(30001, 0, nullptr, 0, 0.0);
    EXPECT_EQ(iGetIntParamValue(30012, 5, 0), 0x7F);
    cSetParamValue(30001, 0, nullptr, 3, 0.0);
    EXPECT_EQ(iGetIntParamValue(30012, 1, 0), 0x203);
    // HX5 modules have eight PDOs: the ninth slot is reached.
    vSetDevice(DEVICE_HX5);
    // PDO numbers serve directly as slot numbers from 1 up, with slot 0 kept for numbers outside
    // the limits. Eight PDOs therefore need nine slots.
    cSetParamValue(30001, 0, nullptr, 8, 0.0);
    ASSERT_EQ(cSetParamValue(30012, 0, nullptr, 0x208, 0.0), 0);
    vSetDevice(DEVICE_ZT4);  // 8 is outside the ZT4 limits again: slot 0
    EXPECT_EQ(iGetIntParamValue(30012, 0, 0), 0x7F);
    // The same stored PDO number 8 now selects slot 8 again, so changing the device changes which
    // value is read without any write.
    vSetDevice(DEVICE_HX5);
    EXPECT_EQ(iGetIntParamValue(30012, 0, 0), 0x208);

    // Telegram and J1939 values: one slot per active channel.
    vSetAnzAktKanaele(4);
    cSetParamValue(31001, 0, nullptr, 3, 0.0);
    EXPECT_EQ(cSetParamValue(31002, 6, nullptr, 13, 0.0), 0);
    // Entries count from 0, so with four active channels 8 is out of range. It must not lead to
    // the slot of entry 3, where the 13 was stored.
    cSetParamValue(31001, 0, nullptr, 8, 0.0);
    EXPECT_EQ(iGetIntParamValue(31002, 3, 0), 0);
    cSetParamValue(31001, 0, nullptr, 3, 0.0);
    EXPECT_EQ(iGetIntParamValue(31002, 0, 0), 13);
    // With eight active channels the entries from the fifth on have slots of
    // their own, never entry 0's.
    vSetAnzAktKanaele(8);
    for (int bus : {31001, 32001}) {
        const int wert = bus == 31001 ? 31002 : 32005;
        // All eight entries are written before any is read. If entry 4 fell back to slot 0, entry
        // 0 would return 104 instead of 100.
        for (int e = 0; e < 8; ++e) {
            cSetParamValue(bus, 0, nullptr, e, 0.0);
            ASSERT_EQ(cSetParamValue(wert, 0, nullptr, 100 + e, 0.0), 0);
        }
        for (int e = 0; e < 8; ++e) {
            cSetParamValue(bus, 0, nullptr, e, 0.0);
            EXPECT_EQ(iGetIntParamValue(wert, 0, 0), 100 + e) << wert << " entry " << e;
        }
        cSetParamValue(bus, 0, nullptr, 0, 0.0);
        cSetParamValue(wert, 0, nullptr, 0, 0.0);
    }
    vSetAnzAktKanaele(4);
    cSetParamValue(32001, 0, nullptr, 2, 0.0);
    // Doubles follow the index parameter in the same way: 2.5 lands in entry 2 and entry 1 stays
    // at 0.0.
    EXPECT_EQ(cSetParamValue(32002, 5, nullptr, 0, 2.5), 0);
    double d = 0;
    cGetParamValue(32002, 0, nullptr, nullptr, &d);
    EXPECT_EQ(d, 2.5);
    cSetParamValue(32001, 0, nullptr, 1, 0.0);
    cGetParamValue(32002, 2, nullptr, nullptr, &d);
    EXPECT_EQ(d, 0.0);
    // HART values have one slot, reached through HART entry 0 whatever 33001 holds.
    EXPECT_EQ(cSetParamValue(33005, 4, "HART", 0, 0.0), 0);
    cSetParamValue(33001, 0, nullptr, 1, 0.0);
    std::string s;
    EXPECT_EQ(cGetParamValue(33005, 0, &s, nullptr, nullptr), 0);
    EXPECT_EQ(s, "HART");
    // Clean up the slots written here.
    for (int pdo : {0, 3, 8}) {
        cSetParamValue(30001, 0, nullptr, pdo, 0.0);
        cSetParamValue(30012, 0, nullptr, 0, 0.0);
    }
    cSetParamValue(31001, 0, nullptr, 3, 0.0);
    cSetParamValue(31002, 0, nullptr, 0, 0.0);
    cSetParamValue(32001, 0, nullptr, 2, 0.0);
    cSetParamValue(32002, 0, nullptr, 0, 0.0);
    cSetParamValue(33005, 0, "", 0, 0.0);
}

TEST_F(Storage, InitialValues)
{
    double d = 0;
    // These doubles start at 1.0 instead of 0. They are read without being written first, so a
    // test that changes one must put it back, as StoreSnapshot does.
    for (int nr : {10905, 11521, 11527, 11529, 11534, 11536, 11542, 11546, 11550, 11556}) {
        ASSERT_EQ(cGetParamValue(nr, 0, nullptr, nullptr, &d), 0);
        EXPECT_EQ(d, 1.0) << nr;
    }
    for (int nr : {11549, 11553, 11554, 10912}) {
        ASSERT_EQ(cGetParamValue(nr, 0, nullptr, nullptr, &d), 0);
        EXPECT_EQ(d, 0.0) << nr;
    }
}

TEST_F(Storage, MasterListAndTypes)
{
    const auto list = MasterParamList();
    // The types are stored in a second list with the same positions, so a position stands for one
    // number: 16 is 10549 and 17 is 401. Inserting an entry shifts the positions used below.
    ASSERT_EQ(list.size(), 647u);
    EXPECT_EQ(list[0], 10641);
    EXPECT_EQ(list[646], 10890);
    for (int nr : list) EXPECT_GE(iParamId(nr), 0) << nr;

    // 10549 has no first-generation storage: the fill leaves its entry as it was.
    const int before10549 = MasterParamTypes()[16];
    vSetQVLV2Flag(0);
    vFillMasterParamTypes();
    const auto types = MasterParamTypes();
    EXPECT_EQ(types[0], 0);    // 10641 text
    EXPECT_EQ(types[16], before10549);
    EXPECT_EQ(types[17], 4);   // 401
    EXPECT_EQ(types[260], 3);  // 900001
    vSetQVLV2Flag(1);
    vFillMasterParamTypes();
    EXPECT_EQ(MasterParamTypes()[16], 2);
    vSetQVLV2Flag(0);
    // A refill in the first generation does not clear the 2 found in the second, so an entry can
    // outlast the flag it was read under.
    vFillMasterParamTypes();
    EXPECT_EQ(MasterParamTypes()[16], 2);
}

TEST_F(Storage, CanopenFileValues)
{
    // The last two arguments are the file's type and the parameter's type: 7 takes the integer
    // argument, 8 the double. 10584 is multiplied by 1000 on the way in, so 250 becomes 250000.
    EXPECT_EQ(cSetDCFParamValue(10584, 0, nullptr, 250, 0.0, 7, 4), 0);
    EXPECT_EQ(iGetIntParamValue(10584, 0, 0), 250000);
    // 508 is scaled the other way, 5000.0 / 1000 = 5.0.
    EXPECT_EQ(cSetDCFParamValue(508, 2, nullptr, 0, 5000.0, 8, 5), 0);
    double d = 0;
    cGetParamValue(508, 2, nullptr, nullptr, &d);
    EXPECT_DOUBLE_EQ(d, 5.0);
    cSetParamValue(110, 0, nullptr, 6, 0.0);
    // File type 9 is refused for an integer parameter although both a text and an integer are
    // passed, and the 6 stays.
    EXPECT_EQ(cSetDCFParamValue(110, 0, "3", 3, 0.0, 9, 2), 1);
    EXPECT_EQ(iGetIntParamValue(110, 0, 0), 6);
    // A double is cut towards zero for an integer parameter: -2.9 gives -2, not -3.
    EXPECT_EQ(cSetDCFParamValue(110, 0, nullptr, 0, -2.9, 8, 2), 0);
    EXPECT_EQ(iGetIntParamValue(110, 0, 0), -2);
    EXPECT_EQ(cSetDCFParamValue(1003, 0, nullptr, 0, 1.0, 8, 1), 1);
    // An integer from the file is accepted for a double parameter; parameter type 0 in place of 12
    // is refused with the same value.
    EXPECT_EQ(cSetDCFParamValue(140, 0, nullptr, 4, 0.0, 7, 12), 0);
    cGetParamValue(140, 0, nullptr, nullptr, &d);
    EXPECT_EQ(d, 4.0);
    EXPECT_EQ(cSetDCFParamValue(140, 0, nullptr, 4, 0.0, 7, 0), 1);

    // Values no 32-bit integer parameter can hold are refused and leave the store alone.
    cSetParamValue(110, 0, nullptr, 6, 0.0);
    cSetParamValue(10584, 0, nullptr, 125000, 0.0);
    struct Unfit {
        int nr;
        int iValue;
        double dValue;
        int fileType;
        int paramType;
    };
    // The range is checked after scaling: 3000000 fits an int, but times 1000 it is 3000000000,
    // above 2147483647. NaN needs a refusal of its own because it compares false with both limits.
    for (const Unfit& u : std::vector<Unfit>{{110, 0, 1e12, 8, 2},
                                             {110, 0, -3e9, 8, 2},
                                             {110, 0, std::nan(""), 8, 2},
                                             {10584, 3000000, 0.0, 7, 4},
                                             {10584, -3000000, 0.0, 7, 4},
                                             {10584, 0, 5e6, 8, 4}}) {
        SCOPED_TRACE(::testing::Message() << u.nr << " " << u.iValue << " " << u.dValue);
        EXPECT_EQ(cSetDCFParamValue(u.nr, 0, nullptr, u.iValue, u.dValue, u.fileType, u.paramType), 1);
    }
    EXPECT_EQ(iGetIntParamValue(110, 0, 0), 6);
    EXPECT_EQ(iGetIntParamValue(10584, 0, 0), 125000);
    // The largest values that fit are still taken.
    EXPECT_EQ(cSetDCFParamValue(110, 0, nullptr, 0, 2147483647.9, 8, 2), 0);
    EXPECT_EQ(iGetIntParamValue(110, 0, 0), 2147483647);
    // 2147483 * 1000 = 2147483000 still fits; 2147484 would give 2147484000 and exceed the limit.
    EXPECT_EQ(cSetDCFParamValue(10584, 0, nullptr, 2147483, 0.0, 7, 4), 0);
    EXPECT_EQ(iGetIntParamValue(10584, 0, 0), 2147483000);
    cSetParamValue(110, 0, nullptr, 0, 0.0);
    cSetParamValue(10584, 0, nullptr, 0, 0.0);
    cSetParamValue(140, 0, nullptr, 0, 0.0);
}

} // namespace

namespace {

// Runs without the Storage fixture, so it has to remove its handler and clear its texts itself.
TEST(StorageUsb, IdentityTextsFromAUsbRecord)
{
    UsbDeviceInfo rec;
    rec.vendorId = 0x0403;
    rec.productId = 0x833F;
    rec.description = "Kelvarin RLQ";
    rec.serialNumber = "SN-0042";
    rec.deviceName = std::string(300, 'n');  // longer than its 255 characters
    rec.version1 = 0x00010002;
    rec.version2 = 0x00030004;
    std::vector<std::string> taskBar;
    // The handler holds a reference to the local vector and stays registered beyond this call, so
    // it must be removed before the test ends.
    vSetTaskBarTextHandler([&taskBar](const std::string& text) { taskBar.push_back(text); });
    vSetUSBParamValues(rec);
    // Only the device name reaches the task-bar button, as it was stored.
    EXPECT_EQ(taskBar, std::vector<std::string>{"ORVA - " + std::string(255, 'n')});

    auto text = [](int nr) {
        std::string s;
        EXPECT_EQ(cGetParamValue(nr, 0, &s, nullptr, nullptr), 0) << nr;
        return s;
    };
    EXPECT_EQ(text(10081), "SN-0042");
    EXPECT_EQ(text(10082), "Kelvarin RLQ");
    // The ids are stored as upper-case hexadecimal without prefix or leading zeros: 0x0403 becomes
    // "403".
    EXPECT_EQ(text(10083), "403");
    EXPECT_EQ(text(10084), "833F");
    // The expected text comes from the conversion function itself, so this checks that both
    // version words arrive in the right order, not how the text is formatted.
    EXPECT_EQ(text(10085), vTransformVersionToString(0x00010002, 0x00030004));
    std::string library;
    vGetUSBDLLVersion(library);
    EXPECT_EQ(text(10086), library);
    EXPECT_EQ(text(10087), std::string(255, 'n'));
    // A plain write to 10087 also notifies the task bar; the call is tied to storing the value,
    // not to reading a USB record.
    cSetParamValue(10087, 0, "Press 2", 0, 0.0);
    EXPECT_EQ(taskBar.back(), "ORVA - Press 2");
    // Removed before the clearing loop, which writes 10087 once more, and before the captured
    // vector goes out of scope.
    vSetTaskBarTextHandler(nullptr);
    for (int nr = 10081; nr <= 10087; ++nr) cSetParamValue(nr, 0, "", 0, 0.0);
}

} // namespace
