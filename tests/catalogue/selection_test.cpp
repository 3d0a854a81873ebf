// Index kinds and the selection state.
#include "catalogue/catalogue.h"
#include "core/device_state.h"
#include "catalogue_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks which index kind a parameter number has and how the current channel, controller, PDO and
// solenoid selection is set, limited and read back. The selection lives in the global parameter
// store, next to global device state such as card, family and fieldbus. A test therefore sets the
// device first, then calls a setter, then compares the getter with the raw parameter. Because both
// stores outlive a test, the fixture resets them before and after each one.
class Selection : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        vResetOrvadefState();
        // Selection parameters go back to 0 with index 0; 901 and 902 are kept per channel, so a
        // leftover on one of the eight channels could answer a later solenoid search.
        for (int nr : {101, 103, 182, 183, 30001, 30024, 31001, 31003, 32001, 32006, 33001})
            cSetParamValue(nr, 0, nullptr, 0, 0.0);
        for (int ch = 0; ch < 8; ++ch) {
            cSetParamValue(901, ch, nullptr, 0, 0.0);
            cSetParamValue(902, ch, nullptr, 0, 0.0);
        }
        vSetMagnetIndex(0);
    }
};

TEST_F(Selection, IndexKinds)
{
    const std::vector<std::pair<int, int>> cases = {
        {101, 0},    {201, 1},    {204, 4},    {206, 1},    {209, 4},   {302, 4},    {514, 4},
        {517, 1},    {903, 2},    {937, 2},    {10901, 2},  {30002, 3}, {30017, 3},  {30018, 0},
        {31002, 5},  {32001, 6},  {32005, 6},  {33002, 7},  {33010, 0}, {33013, 7},  {185, 8},
        {1090, 8},   {1088, 0},   {10023, 4},  {10026, 0},  {10030, 0}, {11535, 1},  {11552, 1},
        {11547, 4},  {100101, 1}, {100103, 0}, {101921, 4}, {111212, 4}, {12345, 0}, {-5, 0},
    };
    for (auto [nr, kind] : cases) EXPECT_EQ(iGetParamArray(nr), kind) << nr;

    // The flags stay set as the test goes on, and each moves numbers to another kind: 514 goes
    // from 4 to 1 here, and 11535 from 1 to 4 once the second generation is set.
    vSetSollwertNeuFlag(1);
    EXPECT_EQ(iGetParamArray(514), 1);
    EXPECT_EQ(iGetParamArray(515), 1);
    vSetDataRegNeuFlag(1);
    EXPECT_EQ(iGetParamArray(10024), 1);
    vSetQVLV2Flag(1);
    EXPECT_EQ(iGetParamArray(11535), 4);
    EXPECT_EQ(iGetParamArray(11552), 4);
}

TEST_F(Selection, ChannelAndControllerAreCoupled)
{
    // With eight controllers free, channel and controller move together: channel 5 also writes 103
    // = 5, and controller 2 brings the channel back to 2.
    catalogue_test::setCard(3);
    vSetAlleReglerFreiFlag(1);
    ASSERT_EQ(cGetAnzahlRegler(), 8);
    EXPECT_EQ(cSetKanalNr(5), 0);
    EXPECT_EQ(iGetKanalNr(), 5);
    EXPECT_EQ(iGetIntParamValue(103, 0, 0), 5);
    EXPECT_EQ(cSetReglerNr(2), 0);
    EXPECT_EQ(iGetKanalNr(), 2);

    // 103 keeps the 2 from the step before while the channel goes on to 6; even controller 0 is
    // refused here.
    catalogue_test::setCard(0);  // amplifier card: the controller never moves
    EXPECT_EQ(cSetKanalNr(6), 0);
    EXPECT_EQ(iGetKanalNr(), 6);
    EXPECT_EQ(iGetIntParamValue(103, 0, 0), 2);
    EXPECT_EQ(cSetReglerNr(0), 1);

    EXPECT_EQ(cSetKanalNr(9), 1);
    EXPECT_EQ(cSetKanalNr(-1), 1);
    EXPECT_EQ(iGetKanalNr(), 6);
    // One past the last channel is accepted as a selection, but a channel parameter read at index
    // 8 fails, so a 0 from the setter does not prove that the index can be read.
    EXPECT_EQ(cSetKanalNr(8), 0);
    int i = 0;
    EXPECT_EQ(cGetParamValue(202, iGetKanalNr(), nullptr, &i, nullptr), 1);
}

TEST_F(Selection, RangesOfTheIndexSetters)
{
    // Two channels make 1 the highest Tg and J1939 index. The profile, sequence and HART limits
    // are tried at their edges in the same table, and PDO 0 is refused because PDO numbers start
    // at 1.
    vSetAnzAktKanaele(2);
    struct Case {
        unsigned char (*set)(int);
        int value;
        unsigned char result;
    };
    const std::vector<Case> cases = {
        {cSetProfilNr, 6, 0},   {cSetProfilNr, 7, 1},   {cSetProfilNr, -1, 1}, {cSetSequenzNr, 49, 0},
        {cSetSequenzNr, 50, 1}, {cSetHARTIndex, 0, 0},  {cSetHARTIndex, 1, 1}, {cSetTgIndex, 1, 0},
        {cSetTgIndex, 2, 1},    {cSetJ1939Index, 1, 0}, {cSetJ1939Index, 2, 1}, {cSetPdoNr, 0, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.set(c.value), c.result) << c.value;
    // The indices 3 and 6 at the end of this test would be refused with two channels.
    vSetAnzAktKanaele(8);

    // PDO numbers follow the family's PDO count; the save parameter follows the PDO.
    vSetDevice(0);
    EXPECT_EQ(cSetPdoNr(4), 0);
    EXPECT_EQ(iGetIntParamValue(30024, 0, 0), 4);
    // A refused number changes nothing: 30001 still holds the 4 accepted before.
    EXPECT_EQ(cSetPdoNr(5), 1);
    EXPECT_EQ(iGetIntParamValue(30001, 0, 0), 4);
    vSetDevice(3);
    EXPECT_EQ(cSetPdoNr(1), 0);
    EXPECT_EQ(cSetPdoNr(2), 1);
    vSetDevice(2);
    EXPECT_EQ(cSetPdoNr(8), 0);
    vSetDevice(0);

    EXPECT_EQ(cSetTgIndex(3), 0);
    EXPECT_EQ(iGetIntParamValue(31003, 0, 0), 3);
    EXPECT_EQ(cSetJ1939Index(6), 0);
    EXPECT_EQ(iGetIntParamValue(32006, 0, 0), 6);
}

TEST_F(Selection, LimitCheckOfIntegerReads)
{
    vSetDevice(DEVICE_ZT4);  // PDO numbers 1 to 4
    // {number, stored value, value read with the check}
    struct Case {
        int nr;
        int value;
        int checked;
    };
    const std::vector<Case> cases = {
        {30001, 1, 1}, {30001, 4, 4}, {30001, 5, 0}, {30001, 0, 0}, {30001, -1, 0},
        {182, 6, 6},   {182, 7, 0},   {183, 49, 49}, {183, 50, 0},
        {10583, 0, 0}, {10583, 5, 0},  // no limits: only 0 passes
        {30012, static_cast<int>(0x80000181u), static_cast<int>(0x80000181u)},  // limits span the unsigned range
    };
    // The store takes values outside the limits, so the raw read returns them unchanged; only the
    // read with a third argument of 1 turns them into 0. For 182, 6 passes and 7 reads as 0.
    for (const auto& c : cases) {
        cSetParamValue(c.nr, 0, nullptr, c.value, 0.0);
        EXPECT_EQ(iGetIntParamValue(c.nr, 0, 0), c.value) << c.nr;
        EXPECT_EQ(iGetIntParamValue(c.nr, 0, 1), c.checked) << c.nr << " = " << c.value;
        cSetParamValue(c.nr, 0, nullptr, 0, 0.0);
    }
    // The index getters read with the check.
    cSetParamValue(182, 0, nullptr, 9, 0.0);
    // The stored 9 is above the profile limit of 6, so the getter answers 0, while 5 comes
    // through.
    EXPECT_EQ(iGetProfilNr(), 0);
    cSetParamValue(182, 0, nullptr, 5, 0.0);
    EXPECT_EQ(iGetProfilNr(), 5);
    cSetParamValue(182, 0, nullptr, 0, 0.0);
    cSetParamValue(33001, 0, nullptr, 1, 0.0);
    EXPECT_EQ(iGetHARTIndex(), 0);
}

TEST_F(Selection, SolenoidAssignment)
{
    // The solenoid index has no range check, so even a negative number is kept.
    vSetMagnetIndex(-3);
    EXPECT_EQ(iGetMagnetIndex(), -3);
    vSetAnzFreiKanaele(7);
    cSetParamValue(902, 1, nullptr, 4, 0.0);
    EXPECT_EQ(iGetKanalNrVonMagnetNr(4), 1);
    // Solenoid 4 is now on channel 0 through 901 and on channel 1 through 902; the search returns
    // channel 0.
    cSetParamValue(901, 0, nullptr, 4, 0.0);
    EXPECT_EQ(iGetKanalNrVonMagnetNr(4), 0);
    EXPECT_EQ(iGetKanalNrVonMagnetNr(5), -1);
    // With -1 no channel takes part, so solenoid 4 is not found although two channels still hold
    // it.
    vSetAnzFreiKanaele(-1);
    EXPECT_EQ(iGetKanalNrVonMagnetNr(4), -1);
    vSetAnzFreiKanaele(7);

    // The solenoids of the current channel: side 1 is 902, any other side 901.
    cSetParamValue(901, 1, nullptr, 6, 0.0);
    cSetParamValue(902, 1, nullptr, 7, 0.0);
    cSetKanalNr(1);
    EXPECT_EQ(iGetMagnetNr(1), 7);
    EXPECT_EQ(iGetMagnetNr(0), 6);
    EXPECT_EQ(iGetMagnetNr(2), 6);
    cSetParamValue(902, 1, nullptr, 300, 0.0);  // outside 0..255: reads as 0
    EXPECT_EQ(iGetMagnetNr(1), 0);
    // The 0 expected next is what 902 holds on channel 0 after the reset, not a value cut off by
    // the limits.
    cSetKanalNr(0);
    EXPECT_EQ(iGetMagnetNr(1), 0);

    EXPECT_EQ(cGetParamMagnetIdx(10010), 1);
    EXPECT_EQ(cGetParamMagnetIdx(10012), 1);
    EXPECT_EQ(cGetParamMagnetIdx(10013), 2);
    EXPECT_EQ(cGetParamMagnetIdx(10015), 2);
    EXPECT_EQ(cGetParamMagnetIdx(10016), 0);
}

TEST_F(Selection, PdoMappingCountsOfTheCurrentPdo)
{
    vSetDevice(DEVICE_ZT4);
    // 30002 and 30007 are written with index 0, yet land in the PDO that is current. PDO 2 keeps 3
    // and 4 while PDO 1 holds 9, which reads as 0.
    ASSERT_EQ(cSetPdoNr(2), 0);
    cSetParamValue(30002, 0, nullptr, 3, 0.0);
    cSetParamValue(30007, 0, nullptr, 4, 0.0);
    ASSERT_EQ(cSetPdoNr(1), 0);
    cSetParamValue(30002, 0, nullptr, 9, 0.0);  // above the limit of 4
    EXPECT_EQ(iGetRPdoMapAnz(), 0);
    EXPECT_EQ(iGetTPdoMapAnz(), 0);
    cSetPdoNr(2);
    EXPECT_EQ(iGetRPdoMapAnz(), 3);
    EXPECT_EQ(iGetTPdoMapAnz(), 4);
    // The fixture does not clear these counts, and each PDO has its own, so both must be selected
    // in turn.
    for (int pdo : {1, 2}) {
        cSetPdoNr(pdo);
        cSetParamValue(30002, 0, nullptr, 0, 0.0);
        cSetParamValue(30007, 0, nullptr, 0, 0.0);
    }
}

TEST_F(Selection, DeviceModeByFieldbus)
{
    // With fieldbus A, 208 = 1 makes the mode 2 and the device local. With C the same values give
    // mode 1 for selectors 3 and 9 and 0 for selector 1, matching 203 = 1 and 202 = 0.
    cSetParamValue(208, 3, nullptr, 1, 0.0);
    cSetParamValue(203, 3, nullptr, 1, 0.0);
    cSetParamValue(202, 3, nullptr, 0, 0.0);
    catalogue_test::setFeldbus('A');
    EXPECT_EQ(iGetDeviceMode(3, 3), 2);
    EXPECT_EQ(iGetDeviceLocal(3), 1);
    catalogue_test::setFeldbus('C');
    EXPECT_EQ(iGetDeviceMode(3, 3), 1);
    EXPECT_EQ(iGetDeviceMode(9, 3), 1);
    EXPECT_EQ(iGetDeviceMode(1, 3), 0);
    EXPECT_EQ(iGetDeviceLocal(3), 0);
    catalogue_test::setFeldbus('A');
    cSetParamValue(208, 3, nullptr, 0, 0.0);
}

} // namespace
