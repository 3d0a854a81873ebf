// Print mode, list values, cut digits.
#include "value_fixture.h"
#include "catalogue/print_mode.h"

using namespace werttest;

namespace {

struct PrintCase {
    int nr;
    std::function<void()> setup;
    unsigned char mode;
};

class PrintMode : public CatalogueValues, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintMode, Mode)
{
    const PrintCase& c = GetParam();
    if (c.setup)
        c.setup();
    EXPECT_EQ(ucGetPrintOK(c.nr), c.mode) << c.nr;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PrintMode,
    ::testing::Values(
        PrintCase{140, nullptr, 1}, PrintCase{12345, nullptr, 1},
        PrintCase{203, nullptr, 0}, PrintCase{203, [] { setBus('B'); }, 1},
        PrintCase{10512, nullptr, 0}, PrintCase{10512, [] { vSetSollwertNeuFlag(1); }, 1},
        PrintCase{1003, nullptr, 0x22},
        PrintCase{1102, nullptr, 0x12}, PrintCase{1102, [] { vSetQVLV2Flag(1); }, 0},
        PrintCase{1101, nullptr, 1}, PrintCase{1101, [] { vSetQVLV2Flag(1); }, 0},
        PrintCase{1214, nullptr, 0}, PrintCase{925, nullptr, 0},
        PrintCase{1901, [] { setBus('C'); }, 0}, PrintCase{200102, nullptr, 0},
        PrintCase{30003, nullptr, 0}, PrintCase{30003, [] { setBus('C'); }, 0x32},
        PrintCase{30021, [] { setBus('C'); }, 0x42}, PrintCase{30021, [] { setBus('D'); }, 0},
        PrintCase{30014, [] { setBus('C'); }, 1},
        PrintCase{32003, [] { setBus('D'); }, 0x42}, PrintCase{32005, [] { setBus('D'); }, 1},
        PrintCase{31002, [] { setBus('B'); }, 1},
        PrintCase{33002, [] { setBus('E'); }, 1}, PrintCase{33002, [] { setBus('E'); vSetHART7Flag(1); }, 0},
        PrintCase{33012, [] { setBus('E'); }, 0}, PrintCase{33012, [] { setBus('E'); vSetHART7Flag(1); }, 1},
        PrintCase{33004, [] { setBus('E'); }, 0x32},
        PrintCase{30023, [] { vSetCAN_NMTStartUpFlag(1); }, 0x22},
        PrintCase{1505, [] { vSetTempSensorFlag(1); }, 1}, PrintCase{1520, nullptr, 0},
        PrintCase{1705, [] { vSetHandbetriebFlag(1); }, 1}));

class ListValue : public CatalogueValues {
protected:
    void TearDown() override
    {
        vSetSeqAktivAusgangHandler(nullptr);
        for (int nr : {202, 401, 402, 403, 404, 516, 517, 903, 904, 1701, 1702, 1203, 210030})
            zero(nr);
        CatalogueValues::TearDown();
    }
};

TEST_F(ListValue, PhysicalAndInternalNumbers)
{
    setInt(202, 1, 2);
    setInt(401, 2, 2);
    setInt(402, 130, 2);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), -1);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 1), 130);
    setInt(402, 3, 2);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), 3);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 1), -1);
    setInt(402, 255, 2);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), -1);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 1), -1);
    setInt(402, 3, 2);
    setInt(401, 1, 2);  // enable not external: not in use
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), -1);
    EXPECT_EQ(iGetListenValue(12345, 0, 0, 0), -1);
}

TEST_F(ListValue, InUseRules)
{
    setInt(210030, 4);
    EXPECT_EQ(iGetListenValue(210030, 0, 0, 0), 4);  // always in use
    setInt(517, 5);
    EXPECT_EQ(iGetListenValue(517, 0, 0, 0), -1);
    setInt(516, 3);
    EXPECT_EQ(iGetListenValue(517, 0, 0, 0), 5);
    setInt(1702, 6);
    setInt(1701, 1);
    EXPECT_EQ(iGetListenValue(1702, 0, 0, 0), -1);
    setInt(1701, 2);
    EXPECT_EQ(iGetListenValue(1702, 0, 0, 0), 6);
    // 904 is read at the channel's solenoid.
    setInt(901, 2, 1);
    setInt(903, 2, 2);
    setInt(904, 7, 2);
    EXPECT_EQ(iGetListenValue(904, 1, 0, 0), 7);
    setInt(901, 255, 1);
    EXPECT_EQ(iGetListenValue(904, 1, 0, 0), -1);
    // Feedback inputs count only on controller channels with a local signal.
    setInt(1201, 3, 0);
    setInt(1203, 2, 0);
    EXPECT_EQ(iGetListenValue(1203, 0, 0, 0), 2);
    setBus('C');
    setInt(204, 1, 0);
    EXPECT_EQ(iGetListenValue(1203, 0, 0, 0), -1);
    setBus('A');
    noController();
    EXPECT_EQ(iGetListenValue(1203, 0, 0, 0), -1);
}

int sequenceOutput(int profile, int sequence) { return profile == 2 && sequence == 5 ? 4 : -1; }

TEST_F(ListValue, ProfileSequenceOutput)
{
    vSetSeqAktivAusgangHandler(sequenceOutput);
    EXPECT_EQ(iGetListenValue(190, 2, 5, 0), -1);  // no profile generator
    vSetProfGenFlag(1);
    vSetProfSeqAktivFlag(1);
    EXPECT_EQ(iGetListenValue(190, 2, 5, 0), 4);
    EXPECT_EQ(iGetListenValue(190, 2, 4, 0), -1);
}

TEST_F(CatalogueValues, CutDigitsAndMultipleChannels)
{
    EXPECT_EQ(cGetKommaKillParam(508), 4);
    EXPECT_EQ(cGetKommaKillParam(101918), 4);
    EXPECT_EQ(cGetKommaKillParam(1617), 2);
    EXPECT_EQ(cGetKommaKillParam(210033), 6);
    EXPECT_EQ(cGetKommaKillParam(206), 6);
    noController();
    EXPECT_EQ(cGetKommaKillParam(206), -1);
    EXPECT_EQ(cGetKommaKillParam(140), -1);
    EXPECT_EQ(cGetParamValMultipleChannelsEnable(900002), 0);
    EXPECT_EQ(cGetParamValMultipleChannelsEnable(900001), 0);
    EXPECT_EQ(cGetParamValMultipleChannelsEnable(508), 1);
}

}  // namespace
