// Linked channels, default COB-IDs and the HX5 release flag.
#include "catalogue/catalogue.h"
#include "core/device_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DerivedValues : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear()
    {
        vResetOrvadefState();
        for (int ch = 0; ch < 8; ++ch) {
            cSetParamValue(805, ch, nullptr, 0, 0.0);
            cSetParamValue(806, ch, nullptr, 0, 0.0);
        }
        cSetParamValue(10583, 0, nullptr, 0, 0.0);
    }
};

TEST_F(DerivedValues, ChannelsFedByAChannel)
{
    vSetAnzFreiKanaele(7);
    cSetParamValue(805, 2, nullptr, 1, 0.0);
    cSetParamValue(805, 3, nullptr, 3, 0.0);
    cSetParamValue(806, 5, nullptr, 0, 0.0);  // source 0 but function off: not linked
    std::vector<int> linked;
    EXPECT_EQ(iGetLinkedStellgroesse(0, &linked), 1);
    EXPECT_EQ(linked, (std::vector<int>{2, 3}));
    EXPECT_EQ(iGetLinkedStellgroesse(0, nullptr), 1);

    // A channel never feeds itself, and channels above the highest free one are not looked at.
    cSetParamValue(805, 0, nullptr, 1, 0.0);
    linked.clear();
    EXPECT_EQ(iGetLinkedStellgroesse(0, &linked), 1);
    EXPECT_EQ(linked, (std::vector<int>{2, 3}));
    vSetAnzFreiKanaele(2);
    linked.clear();
    iGetLinkedStellgroesse(0, &linked);
    EXPECT_EQ(linked, (std::vector<int>{2}));
    vSetAnzFreiKanaele(-1);
    EXPECT_EQ(iGetLinkedStellgroesse(0, nullptr), 0);
    vSetAnzFreiKanaele(7);
    EXPECT_EQ(iGetLinkedStellgroesse(4, nullptr), 0);
}

TEST_F(DerivedValues, DefaultCobIds)
{
    cSetParamValue(10583, 0, nullptr, 5, 0.0);
    const int invalid = static_cast<int>(0x80000000u);
    struct Case {
        int nr;
        int pdo;
        int cobId;
    };
    for (const Case& c : std::vector<Case>{{30015, 1, 0x185}, {30015, 4, 0x485}, {30012, 1, 0x205},
                                           {30012, 4, 0x505}, {30012, 5, invalid}, {30012, 0, invalid},
                                           {30013, 1, invalid}, {12345, 2, invalid}})
        EXPECT_EQ(iGetDefaultCobId(c.nr, c.pdo), c.cobId) << c.nr << " pdo " << c.pdo;

    // A node address far outside its range (a loaded set is checked only afterwards)
    // gives the 32-bit sum, not an overflow.
    cSetParamValue(10583, 0, nullptr, 0x7FFFFFFF, 0.0);
    EXPECT_EQ(iGetDefaultCobId(30012, 4), static_cast<int>(0x800004FFu));
    cSetParamValue(10583, 0, nullptr, -1, 0.0);
    EXPECT_EQ(iGetDefaultCobId(30015, 1), 0x17F);
}

TEST_F(DerivedValues, Hx5ReleaseFlagHoldsOneByte)
{
    EXPECT_EQ(cGetHX5AAParamFrei(), 0);
    vSetHX5AAParamFrei(1);
    EXPECT_EQ(cGetHX5AAParamFrei(), 1);
    vSetHX5AAParamFrei(200);  // stored without a range check, read back as a signed byte
    EXPECT_EQ(cGetHX5AAParamFrei(), static_cast<signed char>(200));
    vSetHX5AAParamFrei(0);
}

} // namespace
