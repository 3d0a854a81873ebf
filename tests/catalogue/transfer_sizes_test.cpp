/*
 * Checks catalogue answers that depend on global device state: the size of a transfer group,
 * whether a group or a single parameter may be transferred, and the byte size of one value. A test
 * sets card type, fieldbus letter or flags through setters, then calls query functions that take
 * no state argument. Because that state is shared, the fixture restores the base state around a
 * test. The second-generation flag matters most: size queries answer for codes such as 196 while
 * it is clear and give nothing while it is set.
 */
#include "catalogue/transfer_sizes.h"
#include "catalogue/catalogue.h"
#include "device_fixture.h"

#include <gtest/gtest.h>

namespace {

using geraettest::grundzustand;
using geraettest::setzeKarte;

// The reset before a test guards against state left by other tests in the program; the one after
// it keeps flags set here from reaching them.
class GroupSizes : public ::testing::Test {
protected:
    void SetUp() override { grundzustand(); }
    void TearDown() override { grundzustand(); }
};

// Return code and size travel together, so one comparison covers both and a failure prints both.
struct Groesse {
    int ok;
    int n;
    bool operator==(const Groesse&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Groesse& g) { return os << "(ok " << g.ok << ", n " << g.n << ")"; }

Groesse groesse(int code)
{
    // 77 is none of the sizes expected here, so a query that leaves the output alone is noticed:
    // an unknown code must give {0, 0}, not {0, 77}.
    unsigned char n = 77;
    const int ok = cGetParamGruppeSize(&n, code);
    return {ok, n};
}

TEST_F(GroupSizes, CommandSizesPerCardType)
{
    struct Fall {
        int code;
        // Expected size, indexed by card type 0 to 3.
        int proKarte[4];
    };
    // Code 192 gives 2 on cards 0 and 1 but 3 on cards 2 and 3. A size of 0, as for 187, still
    // comes with return code 1: the code is known and merely carries nothing.
    const Fall faelle[] = {
        {128, {9, 9, 9, 9}},     {129, {9, 9, 9, 9}},     {130, {1, 1, 1, 1}},
        {139, {4, 4, 4, 4}},     {140, {3, 3, 3, 3}},     {176, {4, 8, 4, 8}},
        {177, {37, 37, 37, 37}}, {181, {3, 3, 3, 3}},     {182, {3, 3, 3, 3}},
        {183, {5, 5, 5, 5}},     {184, {5, 5, 5, 5}},     {178, {8, 8, 8, 8}},
        {185, {8, 8, 8, 8}},     {186, {0, 1, 0, 1}},     {187, {0, 0, 0, 0}},
        {188, {0, 0, 0, 0}},     {192, {2, 2, 3, 3}},     {208, {2, 2, 3, 3}},
        {193, {32, 32, 32, 32}}, {209, {32, 32, 32, 32}}, {194, {3, 3, 3, 3}},
        {210, {3, 3, 3, 3}},     {195, {0, 0, 1, 1}},     {211, {0, 0, 1, 1}},
        {196, {110, 110, 110, 110}}, {212, {110, 110, 110, 110}},
        {197, {39, 39, 39, 39}}, {213, {39, 39, 39, 39}}, {198, {0, 0, 98, 98}},
        {214, {0, 0, 98, 98}},   {199, {9, 9, 9, 9}},     {215, {9, 9, 9, 9}},
        {200, {0, 0, 39, 39}},   {216, {0, 0, 39, 39}},   {201, {17, 17, 17, 17}},
        {217, {17, 17, 17, 17}}, {202, {0, 0, 0, 0}},     {218, {0, 0, 0, 0}},
        {204, {0, 0, 0, 0}},     {220, {0, 0, 0, 0}},     {224, {7, 7, 7, 7}},
    };
    for (int karte = 0; karte < 4; ++karte) {
        setzeKarte(karte);
        for (const auto& f : faelle)
            EXPECT_EQ(groesse(f.code), (Groesse{1, f.proKarte[karte]})) << f.code << " card " << karte;
    }
}

TEST_F(GroupSizes, UnknownCodesAndTheSecondGenerationGiveNothing)
{
    // The list takes gaps between known codes, such as 203 between 202 and 204, and both ends of
    // the range. The size must be overwritten with 0, not left as it was.
    for (int code : {0, 127, 131, 203, 205, 206, 207, 219, 221, 223, 225, -1})
        EXPECT_EQ(groesse(code), (Groesse{0, 0})) << code;
    // These four codes have sizes in the first generation, so the flag alone makes them unknown.
    vSetQVLV2Flag(1);
    for (int code : {128, 193, 196, 224})
        EXPECT_EQ(groesse(code), (Groesse{0, 0})) << code;
    // A null size pointer is accepted, and the return code still follows the generation flag: 0
    // while it is set, 1 once it is cleared.
    EXPECT_EQ(cGetParamGruppeSize(nullptr, 128), 0);
    vSetQVLV2Flag(0);
    EXPECT_EQ(cGetParamGruppeSize(nullptr, 128), 1);
}

TEST_F(GroupSizes, SizesThatFollowFlagsAndFieldbus)
{
    // The flag adds 8 to the 110 of codes 196 and 212; the next one adds 4 to the 39 of codes 197
    // and 213.
    vSetSignalLimitFlag(1);
    EXPECT_EQ(groesse(196).n, 118);
    EXPECT_EQ(groesse(212).n, 118);
    vSetEnhMagStromRegFlag(1);
    EXPECT_EQ(groesse(197).n, 43);
    EXPECT_EQ(groesse(213).n, 43);

    struct Fall {
        char bus;
        bool nmt;
        // Size shared by codes 187 and 188; the field after it is the size of code 224.
        int fb;
        int live;
    };
    // J1939 carries five items and HART nine, as the fieldbus command layout has them.
    const Fall faelle[] = {
        {'A', false, 0, 7},  {'B', false, 2, 9}, {'C', false, 23, 9}, {'C', true, 24, 9},
        {'D', false, 5, 9},  {'E', false, 9, 9}, {'E', true, 9, 9},   {'Z', false, 0, 9},
    };
    for (const auto& f : faelle) {
        setzeKarte(1, f.bus);
        // Written for each row, so the true of the second 'C' row does not carry over to 'D'. The
        // flag lifts 'C' from 23 to 24 but leaves 'E' at 9.
        vSetCAN_NMTStartUpFlag(f.nmt);
        EXPECT_EQ(groesse(188), (Groesse{1, f.fb})) << f.bus;
        EXPECT_EQ(groesse(187), (Groesse{1, f.fb})) << f.bus;
        EXPECT_EQ(groesse(224), (Groesse{1, f.live})) << f.bus;
    }
}

TEST_F(GroupSizes, SecondGenerationGroupTest)
{
    vSetQVLV2Flag(1);
    for (int g : {0, 2, 3, 10, 12, 14})
        EXPECT_EQ(cGetParamGruppeOK(g), 0) << g;
    for (int g : {1, 4, 5, 51, 52, 60, 61, 104, 200})
        EXPECT_EQ(cGetParamGruppeOK(g), 1) << g;

    struct Fall {
        int gruppe;
        // Setter of the one flag that the group depends on.
        void (*setzen)(int);
    };
    const Fall einzeln[] = {
        {6, vSetReglerfunktFlag},    {8, vSetLPHFlag},           {11, vSetZT4ACTyp},
        {15, vSetEnableProfilKom},   {31, vSetEnableProfilKom},  {100, vSetEnableSigAufzKom},
        {101, vSetEnableBusParamKom}, {103, vSetOrvaSollwertFlag},
    };
    for (const auto& f : einzeln) {
        EXPECT_EQ(cGetParamGruppeOK(f.gruppe), 0) << f.gruppe;
        f.setzen(1);
        EXPECT_EQ(cGetParamGruppeOK(f.gruppe), 1) << f.gruppe;
        // Clearing the flag matters for the rows after it: groups 15 and 31 share a setter, so 31
        // would fail its first check if 15 left the flag set.
        f.setzen(0);
    }
    EXPECT_EQ(cGetParamGruppeOK(13), 0) << "the steering-controller group never goes";

    // temperature statistics: a sensor or the hours counter, and the transfer switch
    vSetTempSensorFlag(1);
    EXPECT_EQ(cGetParamGruppeOK(7), 0);
    vSetEnableTempStatKom(1);
    EXPECT_EQ(cGetParamGruppeOK(7), 1);
    vSetTempSensorFlag(0);
    EXPECT_EQ(cGetParamGruppeOK(7), 0);
    vSetBetriebsStundenFlag(1);
    EXPECT_EQ(cGetParamGruppeOK(7), 1);

    // Group 9 needs both LVDT flags; the first one alone still gives 0.
    vSetLVDTFlag(1);
    EXPECT_EQ(cGetParamGruppeOK(9), 0);
    vSetEnableLVDTKom(1);
    EXPECT_EQ(cGetParamGruppeOK(9), 1);

    EXPECT_EQ(cGetParamGruppeOK(102), 0);
    for (char bus : {'B', 'C', 'D', 'E'}) {
        setzeKarte(0, bus);
        EXPECT_EQ(cGetParamGruppeOK(102), 1) << bus;
    }
}

TEST_F(GroupSizes, FirstGenerationGroupTest)
{
    // controller command only for channels that carry a controller
    setzeKarte(2);
    vSetReglerfunktFlag(1);
    // With four active channels on card type 2, channels 0 and 1 are accepted and channel 2 is
    // refused, although the controller flag is set throughout.
    vSetAnzAktKanaele(4);
    for (int ch = 0; ch < 3; ++ch) {
        ASSERT_EQ(cSetKanalNr(ch), 0);
        const int erwartet = ch < 2 ? 1 : 0;
        EXPECT_EQ(cGetParamGruppeOK(198), erwartet) << ch;
        EXPECT_EQ(cGetParamGruppeOK(214), erwartet) << ch;
    }
    // Back on channel 0, which was accepted above, so the refusal that follows comes from the card
    // type and not from the channel.
    cSetKanalNr(0);
    setzeKarte(0);
    EXPECT_EQ(cGetParamGruppeOK(198), 0) << "amplifiers have no controller";

    EXPECT_EQ(cGetParamGruppeOK(215), 0);
    vSetTempSensorFlag(1);
    vSetEnableTempStatKom(1);
    EXPECT_EQ(cGetParamGruppeOK(199), 1);

    // The LPH flag is not enough by itself; the motor controller switch must be set as well.
    vSetLPHFlag(1);
    EXPECT_EQ(cGetParamGruppeOK(216), 0);
    vSetEnableMotorReglerKom(1);
    EXPECT_EQ(cGetParamGruppeOK(200), 1);

    vSetLVDTFlag(1);
    EXPECT_EQ(cGetParamGruppeOK(217), 0);
    vSetEnableLVDTKom(1);
    EXPECT_EQ(cGetParamGruppeOK(201), 1);

    // Refused even with all the flags above set, although the size query knows both codes and
    // reports size 0.
    EXPECT_EQ(cGetParamGruppeOK(202), 0);
    EXPECT_EQ(cGetParamGruppeOK(218), 0);
    for (int code : {128, 193, 196, 224, 6, 102})
        EXPECT_EQ(cGetParamGruppeOK(code), 1) << code;
}

TEST_F(GroupSizes, SendTestAndItsCompanion)
{
    for (int nr : {1088, 10541, 10544, 10545, 10546, 10547, 10548, 10549, 10800})
        EXPECT_EQ(cGetParamSendGrpOK(nr), 0) << nr;
    for (int nr : {10542, 10543, 101, 1601, 0})
        EXPECT_EQ(cGetParamSendGrpOK(nr), 1) << nr;

    // 10583 follows the fieldbus: sendable in the base state, refused on 'D', with the companion
    // giving the opposite answer both times.
    EXPECT_EQ(cGetParamSendGrpOK(10583), 1);
    EXPECT_EQ(cGetLVDTParameter(10583), 0);
    setzeKarte(0, 'D');
    EXPECT_EQ(cGetParamSendGrpOK(10583), 0);
    EXPECT_EQ(cGetLVDTParameter(10583), 1);

    const int lvdt[] = {906, 907, 915, 916, 917, 918, 10901, 10902, 10903, 10904};
    struct Zustand {
        bool flag;
        bool kom;
        int gesendet;
    };
    // Sending is refused in one state of four, with the LVDT flag set and its transfer switch
    // clear. With the flag clear the switch has no effect.
    for (const Zustand z : {Zustand{false, false, 1}, Zustand{true, false, 0}, Zustand{true, true, 1},
                            Zustand{false, true, 1}}) {
        vSetLVDTFlag(z.flag);
        vSetEnableLVDTKom(z.kom);
        for (int nr : lvdt) {
            EXPECT_EQ(cGetParamSendGrpOK(nr), z.gesendet) << nr;
            EXPECT_EQ(cGetLVDTParameter(nr), 1 - z.gesendet) << nr;
        }
        // Direct neighbours of the listed numbers; they stay sendable in all four states.
        EXPECT_EQ(cGetParamSendGrpOK(908), 1);
        EXPECT_EQ(cGetParamSendGrpOK(914), 1);
    }

    // The companion is not a plain inverse of the send test: 1601 is sendable above and still
    // gives 1 here.
    for (int nr : {1088, 1601, 1613, 1617, 10541, 10544, 10549, 10800})
        EXPECT_EQ(cGetLVDTParameter(nr), 1) << nr;
    for (int nr : {1614, 1616, 10542, 10543, 10550})
        EXPECT_EQ(cGetLVDTParameter(nr), 0) << nr;
}

TEST_F(GroupSizes, ValueSizes)
{
    struct Fall {
        int typ;
        int nr;
        int bytes;
    };
    // The number can override the type: type 4 normally gives 4, as for 201, but 1 for 1003, 8 for
    // 206 and 0 for 1318.
    const Fall faelle[] = {
        {0, 10541, 1},   {0, 0, 1},       {2, 201, 4},      {15, 1, 4},       {3, 206, 8},
        {12, 1, 8},      {4, 1003, 1},    {4, 1102, 1},     {4, 201, 4},      {16, 1116, 4},
        {5, 10584, 4},   {4, 210034, 4},  {13, 1302, 8},    {5, 920, 8},      {5, 937, 8},
        {13, 101921, 8}, {5, 210033, 8},  {4, 1318, 0},     {4, 10006, 0},    {5, 10040, 0},
        {4, 10104, 0},   {10, 100004, 0}, {10, 100007, 0},  {4, 206, 8},      {5, 201, 4},
        {4, 0, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(iGetParamSize(f.typ, f.nr), f.bytes) << "type " << f.typ << " nr " << f.nr;
}

TEST_F(GroupSizes, RecordingArraysScaleWithTheRecordingChannels)
{
    vSetAnzAufzKanaele(6);
    // Six channels of 4 bytes make 24. The array size applies to matching pairs of type and
    // number: 200104 with type 3 gives 6 * 8 = 48, but with type 15 a single 4.
    EXPECT_EQ(iGetParamSize(15, 200103), 24);
    EXPECT_EQ(iGetParamSize(2, 200103), 24);
    EXPECT_EQ(iGetParamSize(3, 200103), 8);
    EXPECT_EQ(iGetParamSize(3, 200104), 48);
    EXPECT_EQ(iGetParamSize(12, 200105), 48);
    EXPECT_EQ(iGetParamSize(15, 200104), 4);
    // With no recording channels the size falls back to one element, not to 0.
    vSetAnzAufzKanaele(0);
    EXPECT_EQ(iGetParamSize(15, 200103), 4);
    EXPECT_EQ(iGetParamSize(3, 200104), 8);
}

} // namespace
