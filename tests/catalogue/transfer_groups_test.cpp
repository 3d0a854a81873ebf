/*
 * Checks where a parameter number sits in the transfer groups, in the map used towards the device
 * and in the read map, for both device generations. `setze` puts a complete device state in place,
 * `mc` and `pc` look a number up and return group and position as one `Ort`, and the tests compare
 * that with expected places. The lookups depend on the state current at the call, so `setze` has
 * to come first. The first generation has separate write and read entries, whereas in the second
 * both maps agree for the numbers compared here.
 */
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_group_tables.h"
#include "core/device_state.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

namespace {

using orva::pargruppen::mcTabelleGen1;
using orva::pargruppen::mcTabelleGen2;
using orva::pargruppen::pcTabelleGen1;

// Device state the maps read; every test starts from all deciding flags clear.
struct Geraet {
    bool qvlv2 = false;
    int kartentyp = 0;
    char feldbus = 'A';
    bool notGeso = false;
    bool sollwertNeu = false;
    bool stellgroesse2 = false;
    bool reglerfunkt = false;
    bool dataRegNeu = false;
};

// Writes the value of each field, so a later call with `{}` also clears flags that an earlier one
// set. Tests can therefore switch states without a reset between.
void setze(const Geraet& g)
{
    std::string konfig(64, 'X');
    // The card type becomes a digit, 2 giving '2', at index 20, with the bus letter right behind
    // it; the other positions hold 'X'.
    konfig[20] = static_cast<char>('0' + g.kartentyp);
    konfig[21] = g.feldbus;
    vSetKartentyp(konfig.c_str());
    vSetFeldbus(konfig.c_str());
    vSetQVLV2Flag(g.qvlv2);
    vSetNotGesoFlag(g.notGeso);
    vSetSollwertNeuFlag(g.sollwertNeu);
    vSetStellgroesse2Flag(g.stellgroesse2);
    vSetReglerfunktFlag(g.reglerfunkt);
    vSetDataRegNeuFlag(g.dataRegNeu);
}

struct Ort {
    int gruppe;
    int pos;
    bool operator==(const Ort&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Ort& o) { return os << "(" << o.gruppe << ", " << o.pos << ")"; }

Ort mc(int nr)
{
    // The start value cannot be mistaken for an expected group. A lookup that leaves the group
    // unwritten shows up as 12345, whereas a missing entry must write 0 and return -1.
    int g = 12345;
    const int p = iGetParamGruppeMC(&g, nr);
    return {g, p};
}

Ort pc(int nr)
{
    int g = 12345;
    const int p = iGetParamGruppePC(&g, nr);
    return {g, p};
}

class TransferGroups : public ::testing::Test {
protected:
    void SetUp() override { setze({}); }
    void TearDown() override { setze({}); }
};

TEST_F(TransferGroups, TablesHoldTheStatedCountsInAscendingOrder)
{
    EXPECT_EQ(mcTabelleGen1().size(), 386u);
    EXPECT_EQ(mcTabelleGen2().size(), 615u);
    EXPECT_EQ(pcTabelleGen1().size(), 443u);
    // The two device tables hold 386 + 615 = 1001 entries but 624 different numbers, so 377
    // entries repeat a number already collected.
    std::set<int> alle;
    for (auto t : {mcTabelleGen1(), mcTabelleGen2()})
        for (const auto& e : t)
            alle.insert(e.nr);
    EXPECT_EQ(alle.size(), 624u);
}

// Base state, all flags clear, no fieldbus.
TEST_F(TransferGroups, BaseStateEntriesOfBothGenerations)
{
    struct Fall {
        int nr;
        Ort gen1;
        Ort gen2;
    };
    const Fall faelle[] = {
        {101, {192, 32}, {0, -1}},      {103, {192, 34}, {0, -1}},
        {182, {207, 33}, {0, -1}},      {1085, {207, 43}, {0, -1}},
        {10581, {184, 32}, {0, -1}},    {10585, {184, 36}, {0, -1}},
        {200101, {128, 32}, {100, 0}},  {10549, {0, -1}, {51, 255}},
        {10800, {0, -1}, {13, 255}},    {10541, {185, 32}, {51, 0}},
        {1223, {198, 112}, {6, 81}},    {709, {198, 106}, {6, 75}},
        {100001, {130, 32}, {52, 2}},   {10914, {139, 35}, {61, 3}},
        {301, {194, 32}, {4, 77}},      {302, {195, 32}, {6, 53}},
        {10110, {194, 34}, {1, 22}},    {1801, {0, -1}, {60, 0}},
        {1815, {0, -1}, {60, 14}},      {10001, {0, -1}, {4, 200}},
        {11521, {0, -1}, {1, 220}},     {11556, {0, -1}, {4, 223}},
        {937, {197, 66}, {5, 34}},      {10904, {197, 70}, {5, 38}},
        {210107, {0, -1}, {8, 217}},    {33013, {0, -1}, {101, 11}},
        {20008, {176, 39}, {5, 200}},   {20010, {176, 40}, {5, 200}},
        {20016, {176, 46}, {5, 200}},   {0, {0, -1}, {0, -1}},
        {999, {0, -1}, {0, -1}},        {10101, {0, -1}, {0, -1}},
        {INT_MIN, {0, -1}, {0, -1}},    {INT_MAX, {0, -1}, {0, -1}},
    };
    for (const auto& f : faelle) {
        setze({.qvlv2 = false});
        EXPECT_EQ(mc(f.nr), f.gen1) << f.nr;
        setze({.qvlv2 = true});
        EXPECT_EQ(mc(f.nr), f.gen2) << f.nr;
        EXPECT_EQ(pc(f.nr), f.gen2) << "read map follows the device map in QVLv2: " << f.nr;
    }
}

TEST_F(TransferGroups, ReadMapOfTheFirstGeneration)
{
    struct Fall {
        int nr;
        Ort ort;
    };
    // 10914 has group 140 but position -1, so a position of -1 alone does not mean that the number
    // is missing; with no entry the group is 0 too.
    const Fall faelle[] = {
        {10541, {178, 32}}, {11521, {177, 32}}, {10001, {224, 32}}, {10905, {177, 68}},
        {11552, {177, 58}}, {10914, {140, -1}}, {1223, {214, 112}}, {200109, {129, 40}},
        {101, {208, 32}},   {10110, {210, 34}}, {10583, {183, 34}}, {30023, {187, 54}},
        {10107, {224, 71}}, {10035, {224, 73}}, {20001, {0, -1}},   {100001, {0, -1}},
        {1801, {0, -1}},    {0, {0, -1}},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(pc(f.nr), f.ort) << f.nr;
}

// Every write entry that has a read command reads under the same item with the
// paired read code; 130 and 176 are write-only.
TEST_F(TransferGroups, EveryWriteEntryReadsUnderItsPairedReadCode)
{
    // Maps a write code to its read code. Codes 192 to 207 shift by 16, so 193 reads under 209;
    // the others are listed singly. An unlisted code gives 0, which makes the comparison fail and
    // shows that its pair has to be added.
    auto lesecode = [](int w) {
        switch (w) {
        case 128: return 129;
        case 139: return 140;
        case 182: return 181;
        case 184: return 183;
        case 185: return 178;
        case 188: return 187;
        default: return (w >= 192 && w <= 207) ? w + 16 : 0;
        }
    };
    // The flags and card types form 2 * 2 * 4 = 16 states. They move 120, 121, 514 and 515, and
    // the write and read places have to move together.
    for (const bool notGeso : {false, true})
        for (const bool sollNeu : {false, true})
            for (int karte = 0; karte < 4; ++karte) {
                setze({.kartentyp = karte, .notGeso = notGeso, .sollwertNeu = sollNeu});
                for (const auto& e : mcTabelleGen1()) {
                    const Ort w = mc(e.nr);
                    const Ort r = pc(e.nr);
                    if (w.gruppe == 130 || w.gruppe == 176) {
                        EXPECT_EQ(r, (Ort{0, -1})) << e.nr;
                    } else if (e.nr == 10914) {
                        EXPECT_EQ(r, (Ort{140, -1}));
                    } else {
                        EXPECT_EQ(r, (Ort{lesecode(w.gruppe), w.pos})) << e.nr;
                    }
                }
            }
}

TEST_F(TransferGroups, MinusOneHasAnEntryOnlyInTheFirstGenerationReadMap)
{
    // -1 is an ordinary key of this one map, so it cannot serve as a sign for "no number" there;
    // -2 has no entry.
    EXPECT_EQ(pc(-1), (Ort{224, 70}));
    EXPECT_EQ(mc(-1), (Ort{0, -1}));
    EXPECT_EQ(pc(-2), (Ort{0, -1}));
    setze({.qvlv2 = true});
    EXPECT_EQ(pc(-1), (Ort{0, -1}));
    EXPECT_EQ(mc(-1), (Ort{0, -1}));
}

TEST_F(TransferGroups, FirstGenerationVariantsOfTheDigitalOutputsAndReferences)
{
    struct Fall {
        Geraet g;
        int nr;
        Ort schreib;
        Ort lese;
    };
    // With `notGeso` set, even card types move 120 from 37 to 35 and 121 from 45 to 36; on odd
    // ones 120 stays at 37 and 121 goes to 38. The read group is the write group plus 16, as in
    // 193 and 209.
    const Fall faelle[] = {
        {{.kartentyp = 0}, 120, {193, 37}, {209, 37}},
        {{.kartentyp = 0, .notGeso = true}, 120, {193, 35}, {209, 35}},
        {{.kartentyp = 2, .notGeso = true}, 120, {193, 35}, {209, 35}},
        {{.kartentyp = 1, .notGeso = true}, 120, {193, 37}, {209, 37}},
        {{.kartentyp = 3, .notGeso = true}, 120, {193, 37}, {209, 37}},
        {{.kartentyp = 0}, 121, {193, 45}, {209, 45}},
        {{.kartentyp = 3}, 121, {193, 45}, {209, 45}},
        {{.kartentyp = 0, .notGeso = true}, 121, {193, 36}, {209, 36}},
        {{.kartentyp = 2, .notGeso = true}, 121, {193, 36}, {209, 36}},
        {{.kartentyp = 1, .notGeso = true}, 121, {193, 38}, {209, 38}},
        {{.kartentyp = 3, .notGeso = true}, 121, {193, 38}, {209, 38}},
        {{}, 514, {198, 33}, {214, 33}},
        {{}, 515, {198, 34}, {214, 34}},
        {{.sollwertNeu = true}, 514, {196, 107}, {212, 107}},
        {{.sollwertNeu = true}, 515, {196, 108}, {212, 108}},
        // the second generation keeps them in place whatever the flags
        {{.qvlv2 = true, .notGeso = true}, 120, {1, 5}, {1, 5}},
        {{.qvlv2 = true, .kartentyp = 2, .notGeso = true}, 121, {1, 13}, {1, 13}},
        {{.qvlv2 = true, .sollwertNeu = true}, 514, {4, 75}, {4, 75}},
        {{.qvlv2 = true, .sollwertNeu = true}, 515, {4, 76}, {4, 76}},
    };
    for (const auto& f : faelle) {
        setze(f.g);
        EXPECT_EQ(mc(f.nr), f.schreib) << f.nr << " card " << f.g.kartentyp;
        EXPECT_EQ(pc(f.nr), f.lese) << f.nr << " card " << f.g.kartentyp;
    }
}

TEST_F(TransferGroups, SecondGenerationVariantsOfLiveValuesAndBusAddress)
{
    struct Fall {
        Geraet g;
        int nr;
        Ort ort;
    };
    // 10009 moves from 205 to 206 only while `stellgroesse2` is set and `reglerfunkt` is clear.
    // For 10583 bus 'D' keeps group 102 but gives position -1.
    const Fall faelle[] = {
        {{.qvlv2 = true}, 10009, {4, 205}},
        {{.qvlv2 = true, .stellgroesse2 = true}, 10009, {4, 206}},
        {{.qvlv2 = true, .stellgroesse2 = true, .reglerfunkt = true}, 10009, {4, 205}},
        {{.qvlv2 = true, .reglerfunkt = true}, 10009, {4, 205}},
        {{.qvlv2 = true}, 10023, {6, 202}},
        {{.qvlv2 = true}, 10024, {6, 203}},
        {{.qvlv2 = true, .dataRegNeu = true}, 10023, {4, 219}},
        {{.qvlv2 = true, .dataRegNeu = true}, 10024, {4, 206}},
        {{.qvlv2 = true, .feldbus = 'A'}, 10583, {102, 0}},
        {{.qvlv2 = true, .feldbus = 'B'}, 10583, {102, 0}},
        {{.qvlv2 = true, .feldbus = 'C'}, 10583, {102, 0}},
        {{.qvlv2 = true, .feldbus = 'E'}, 10583, {102, 0}},
        {{.qvlv2 = true, .feldbus = 'D'}, 10583, {102, -1}},
        // first generation: the live values have no write entry, 10583 is fixed
        {{.stellgroesse2 = true, .dataRegNeu = true}, 10009, {0, -1}},
        {{.dataRegNeu = true}, 10024, {0, -1}},
        {{.feldbus = 'D'}, 10583, {184, 34}},
    };
    for (const auto& f : faelle) {
        setze(f.g);
        EXPECT_EQ(mc(f.nr), f.ort) << f.nr;
        // The read map is compared in the second generation alone, because in the first it has
        // entries of its own: 10583 is written under 184 and read under 183.
        if (f.g.qvlv2) {
            EXPECT_EQ(pc(f.nr), f.ort) << f.nr;
        }
    }
    // Under the flags 10009 and 10024 share one position.
    setze({.qvlv2 = true, .stellgroesse2 = true, .dataRegNeu = true});
    EXPECT_EQ(mc(10009), mc(10024));
}

TEST_F(TransferGroups, SharedPositions)
{
    // A place does not identify a number in the second generation: the sixteen numbers from 20001
    // share {5, 200}, though the first keeps 20008, 20010 and 20016 apart at 39, 40 and 46.
    setze({.qvlv2 = true});
    for (int nr = 20001; nr <= 20016; ++nr)
        EXPECT_EQ(mc(nr), (Ort{5, 200})) << nr;
    EXPECT_EQ(mc(20101), (Ort{4, 100}));
    EXPECT_EQ(mc(20102), (Ort{4, 100}));
    EXPECT_EQ(mc(10001), (Ort{4, 200}));
    EXPECT_EQ(mc(100101), (Ort{4, 200}));
    // the four fieldbus sets overlay one another
    for (int nr : {30001, 31001, 32001, 33001})
        EXPECT_EQ(mc(nr), (Ort{101, 0})) << nr;
    for (int nr : {30024, 31003, 32006, 33010})
        EXPECT_EQ(mc(nr), (Ort{101, 255})) << nr;
    EXPECT_EQ(mc(30002), mc(31002));
    EXPECT_EQ(mc(30005), mc(32005));
    setze({});
    for (int nr : {30001, 31001, 32001, 33001})
        EXPECT_EQ(mc(nr), (Ort{188, 32})) << nr;
    // In these sets the position counts up from 32 at the first number: 30023 is 22 further on and
    // sits at 54, 33009 is 8 further on and sits at 40.
    EXPECT_EQ(mc(30023), (Ort{188, 54}));
    EXPECT_EQ(mc(33009), (Ort{188, 40}));
    EXPECT_EQ(mc(30024), (Ort{0, -1}));
}

TEST_F(TransferGroups, MissingGroupOutputIsTolerated)
{
    EXPECT_EQ(iGetParamGruppeMC(nullptr, 101), 32);
    EXPECT_EQ(iGetParamGruppePC(nullptr, 101), 32);
}

TEST_F(TransferGroups, GroupNumberOfACommandCode)
{
    struct Fall {
        int code;
        int gen2;
    };
    // The first generation returns the code unchanged. In the second, codes such as 207 lose 192
    // and give 15, while others have fixed groups. Nothing is clamped: 100 gives -92 and 0 gives
    // -192, yet 60 stays 60.
    const Fall faelle[] = {
        {192, 0},   {196, 4},   {207, 15},  {128, 100}, {176, 103}, {178, 51}, {181, 51},
        {182, 51},  {185, 51},  {183, 102}, {184, 102}, {186, 105}, {187, 101}, {188, 101},
        {60, 60},   {215, 23},  {100, -92}, {0, -192},
    };
    for (const auto& f : faelle) {
        setze({});
        EXPECT_EQ(iGetGruppenNr(f.code), f.code);
        setze({.qvlv2 = true});
        EXPECT_EQ(iGetGruppenNr(f.code), f.gen2) << f.code;
    }
}

} // namespace
