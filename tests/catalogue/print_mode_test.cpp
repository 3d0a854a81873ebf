// Print mode, list values, cut digits.
#include "value_fixture.h"
#include "catalogue/print_mode.h"

#include <array>
#include <vector>

using namespace werttest;

namespace {

// Checks which print mode a parameter gets, which input or output number a list shows for an
// assignment, how many digits are cut and which parameters may take several channels. Rows of a
// table carry the state to set and the expected answer; the parameterised tests apply the state,
// then make the query. The list value tests write parameters into the shared catalogue, so their
// fixture clears the numbers it lists afterwards. A list value of -1 means that the assignment is
// not in use.
struct PrintCase {
    int nr;
    std::function<void()> setup;
    unsigned char mode;
};

class PrintMode : public CatalogueValues, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintMode, Mode)
{
    const PrintCase& c = GetParam();
    // Calling an empty std::function throws, so a row with nullptr skips the set-up and tests the
    // state that the fixture provides.
    if (c.setup)
        c.setup();
    EXPECT_EQ(ucGetPrintOK(c.nr), c.mode) << c.nr;
}

// The lambdas are stored when the tests are registered and run in the test body, after SetUp.
// Pairs of rows with the same number show what the state changes: 203 goes from 0 to 1 with bus
// 'B', and 33002 and 33012 swap their modes with vSetHART7Flag(1). The modes are compared as whole
// bytes, so 0x22 and 0x12 are different results.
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
        // The handler is a global function pointer; left in place, it would answer for sequences
        // in later tests.
        vSetSeqAktivAusgangHandler(nullptr);
        for (int nr : {202, 401, 402, 403, 404, 516, 517, 601, 602, 603, 604, 628, 629, 630, 701, 702, 804, 805,
                       807, 901, 902, 903, 904, 1221, 1223, 1701, 1702, 1203, 210030})
            zero(nr);
        // The base class goes last, the reverse of the set-up, so its state is still there while
        // the parameters are zeroed.
        CatalogueValues::TearDown();
    }
};

TEST_F(ListValue, PhysicalAndInternalNumbers)
{
    // 202 and 401 put the enable under external control at channel 2; without that, 402 would not
    // count whatever it holds.
    setInt(202, 1, 2);
    setInt(401, 2, 2);
    setInt(402, 130, 2);
    // The last argument picks the kind of number wanted: 0 asks for physical ones, 1 for internal
    // ones. 130 is internal, so it answers just the second query, and 3 just the first.
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), -1);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 1), 130);
    setInt(402, 3, 2);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), 3);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 1), -1);
    // 255 stands for no assignment, so neither kind of query finds a number.
    setInt(402, 255, 2);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), -1);
    EXPECT_EQ(iGetListenValue(402, 2, 0, 1), -1);
    setInt(402, 3, 2);
    setInt(401, 1, 2);  // enable not external: not in use
    // 402 still holds 3, but a stored number counts only while the function uses its input.
    EXPECT_EQ(iGetListenValue(402, 2, 0, 0), -1);
    EXPECT_EQ(iGetListenValue(12345, 0, 0, 0), -1);
}

TEST_F(ListValue, InUseRules)
{
    setInt(210030, 4);
    EXPECT_EQ(iGetListenValue(210030, 0, 0, 0), 4);  // always in use
    setInt(517, 5);
    // 517 holds 5 but is not listed until 516 is 3.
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
    // 901 at channel 1 holds 2, so 903 and 904 are read at index 2 and not at index 1: the query
    // for channel 1 finds the 7 stored there. With 255 in 901 there is no solenoid to look up and
    // the result is -1.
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
    // The bus goes back first, so that the next check is about the missing controller.
    setBus('A');
    noController();
    EXPECT_EQ(iGetListenValue(1203, 0, 0, 0), -1);
}

// A function switched by its input takes it whether the input acts straight
// or inverted. The main panel shows the fixed values' inputs in use in every
// mode that uses them and the profile control's while the profiles are
// chosen; the lists count the fixed values' inputs in those modes too, and
// the profile control's never. Each case: the values set
// (number, value, index), the assignment asked (number, channel, element), its
// list value and, where the main panel differs from the list, whether the
// main panel shows it in use.
struct InUseCase {
    const char* what;
    std::vector<std::array<int, 3>> values;
    std::array<int, 3> asked;
    int expected;
    int panel = -1;  // -1: in use on the main panel exactly when listed
};

// Inherits the clean-up of ListValue, so a new row that sets another number should see that number
// cleared there too.
class ListValueInUse : public ListValue, public ::testing::WithParamInterface<InUseCase> {};

TEST_P(ListValueInUse, ListedAndShownOnTheMainPanel)
{
    const InUseCase& c = GetParam();
    // The triples in values are ordered number, value, index, as setInt takes them. The triple in
    // asked is ordered number, channel, element.
    for (const auto& [nr, v, idx] : c.values)
        setInt(nr, v, idx);
    EXPECT_EQ(iGetListenValue(c.asked[0], c.asked[1], c.asked[2], 0), c.expected) << c.what;
    // Without a panel entry in the row the list decides: an expected 4 gives 1, and -1 gives 0. An
    // expected 0 would count as in use, since it is a valid number. The profile control in mode 2
    // is the row that differs: -1 in the list, yet 1 on the panel.
    const int panel = c.panel >= 0 ? c.panel : (c.expected >= 0 ? 1 : 0);
    EXPECT_EQ(cGetZuordnungAktiv(c.asked[0], c.asked[1], c.asked[2]), panel) << c.what;
}

// The driver rows differ in the element asked. For element 1, 902 holds 1, so 903 and 904 are read
// at index 1 and give 6; for element 0, 901 holds 0 and 904 at index 0 gives 2. With 804 at 1, or
// 255 in 902, the second driver has no solenoid of its own and gives -1.
INSTANTIATE_TEST_SUITE_P(
    Table, ListValueInUse,
    ::testing::Values(
        InUseCase{"enable by input inverted", {{401, 3, 1}, {402, 4, 1}}, {402, 1, 0}, 4},
        InUseCase{"enable on", {{401, 1, 1}, {402, 4, 1}}, {402, 1, 0}, -1},
        InUseCase{"ramps by input inverted", {{701, 3, 0}, {702, 2, 0}}, {702, 0, 0}, 2},
        InUseCase{"ramps off", {{701, 0, 0}, {702, 2, 0}}, {702, 0, 0}, -1},
        InUseCase{"manual operation by input inverted", {{1701, 3, 0}, {1702, 5, 0}}, {1702, 0, 0}, 5},
        InUseCase{"fixed values, mode 1", {{601, 1, 0}, {603, 6, 0}}, {603, 0, 0}, 6},
        InUseCase{"fixed values, mode 2 (profiles)", {{601, 2, 0}, {603, 6, 0}}, {603, 0, 0}, 6},
        InUseCase{"fixed values, mode 4 (teach-in)", {{601, 4, 0}, {604, 7, 0}}, {604, 0, 0}, 7},
        InUseCase{"fixed values, mode 0", {{601, 0, 0}, {602, 5, 0}}, {602, 0, 0}, -1},
        InUseCase{"fixed values, mode 3", {{601, 3, 0}, {602, 5, 0}}, {602, 0, 0}, -1},
        InUseCase{"profile control, mode 2", {{601, 2, 0}, {630, 3, 0}}, {630, 0, 0}, -1, 1},
        InUseCase{"profile control, mode 1", {{601, 1, 0}, {628, 3, 0}}, {628, 0, 0}, -1},
        InUseCase{"control value 2 chosen only while disabled", {{805, 5, 0}, {807, 4, 0}}, {807, 0, 0}, 4},
        InUseCase{"control value 2 as minimum", {{805, 6, 0}, {807, 4, 0}}, {807, 0, 0}, -1},
        InUseCase{"feedback 2 chosen by input", {{1221, 6, 0}, {1223, 1, 0}}, {1223, 0, 0}, 1},
        InUseCase{"feedback 2 not chosen", {{1221, 0, 0}, {1223, 1, 0}}, {1223, 0, 0}, -1},
        InUseCase{"second driver: the enable of its own solenoid",
                  {{901, 0, 0}, {902, 1, 0}, {903, 2, 0}, {904, 2, 0}, {903, 3, 1}, {904, 6, 1}}, {904, 0, 1}, 6},
        InUseCase{"first driver", {{901, 0, 0}, {902, 1, 0}, {903, 2, 0}, {904, 2, 0}, {903, 3, 1}, {904, 6, 1}},
                  {904, 0, 0}, 2},
        InUseCase{"second driver of a one-solenoid valve",
                  {{901, 0, 0}, {902, 1, 0}, {903, 3, 1}, {904, 6, 1}, {804, 1, 0}}, {904, 0, 1}, -1},
        InUseCase{"second driver without a solenoid", {{902, 255, 0}, {903, 2, 1}, {904, 6, 1}}, {904, 0, 1}, -1}));

TEST_F(ListValue, EnableInBusOperationTakesNoInput)
{
    setBus('C');
    // 401 asks for the enable by input, yet on bus 'C' the input 402 stays out of use while 202 is
    // 0. Setting 202 to 1 brings back the 4.
    setInt(401, 3);
    setInt(402, 4);
    setInt(202, 0);
    EXPECT_EQ(iGetListenValue(402, 0, 0, 0), -1);
    setInt(202, 1);
    EXPECT_EQ(iGetListenValue(402, 0, 0, 0), 4);
}

// Answers for the single pair profile 2, sequence 5. As the two numbers differ, a call with
// swapped arguments would get -1 and fail the test.
int sequenceOutput(int profile, int sequence) { return profile == 2 && sequence == 5 ? 4 : -1; }

TEST_F(ListValue, ProfileSequenceOutput)
{
    vSetSeqAktivAusgangHandler(sequenceOutput);
    // The handler is already set, so this -1 comes from the two flags that are still clear.
    EXPECT_EQ(iGetListenValue(190, 2, 5, 0), -1);  // no profile generator
    vSetProfGenFlag(1);
    vSetProfSeqAktivFlag(1);
    EXPECT_EQ(iGetListenValue(190, 2, 5, 0), 4);
    // Both flags are set now; the -1 is the handler's own answer, passed on as it is.
    EXPECT_EQ(iGetListenValue(190, 2, 4, 0), -1);
}

TEST_F(CatalogueValues, CutDigitsAndMultipleChannels)
{
    EXPECT_EQ(cGetKommaKillParam(508), 4);
    EXPECT_EQ(cGetKommaKillParam(101918), 4);
    EXPECT_EQ(cGetKommaKillParam(1617), 2);
    EXPECT_EQ(cGetKommaKillParam(210033), 6);
    EXPECT_EQ(cGetKommaKillParam(206), 6);
    // The cut for 206 depends on the controller: 6 with it, -1 without. Hence the first query for
    // 206 must come before this call.
    noController();
    EXPECT_EQ(cGetKommaKillParam(206), -1);
    EXPECT_EQ(cGetKommaKillParam(140), -1);
    EXPECT_EQ(cGetParamValMultipleChannelsEnable(900002), 0);
    EXPECT_EQ(cGetParamValMultipleChannelsEnable(900001), 0);
    EXPECT_EQ(cGetParamValMultipleChannelsEnable(508), 1);
}

}  // namespace
