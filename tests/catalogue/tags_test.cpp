// Card-type tags (ParamVersion) and window keys (ParamPanel).
#include "catalogue/catalogue.h"
#include "core/device_state.h"
#include "catalogue_state.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using catalogue_test::setCard;
using catalogue_test::setFeldbus;

// The setters change state that outlives a single test, so both hooks reset it; a flag left over
// from one test could otherwise alter the tags read in the next. `tags` and `keys` evaluate the
// rules at the moment of the call, which lets a test change one flag and ask again.
class Tags : public ::testing::Test {
protected:
    void SetUp() override { vResetOrvadefState(); }
    void TearDown() override { vResetOrvadefState(); }
    static std::string tags(int nr)
    {
        std::string s;
        vGetParamVersion(s, nr);
        return s;
    }
    static std::string keys(int nr)
    {
        std::string s;
        vGetParamPanel(s, nr);
        return s;
    }
    // The present inputs and outputs: every position of the string carries `letter`.
    static void setIo(char letter)
    {
        // Giving 64 positions the same letter means a caller need not know which position belongs
        // to which input or output.
        const std::string k(64, letter);
        vSetDigEinAktiv(k.c_str());
        vSetDigAusAktiv(k.c_str());
        vSetMagAusAktiv(k.c_str());
        vSetAnaEinAktiv(k.c_str());
        vSetAnaAusAktiv(k.c_str());
    }
    // Walks the catalogue by id and collects the numbers whose string contains the letter. The
    // result depends on the device state at the time of the call, since some strings change with
    // it; 10583, for example, has an empty tag string under bus 'A' and "pb0123" under bus 'D'.
    static std::set<int> numbersWith(bool keyString, char letter)
    {
        std::set<int> out;
        for (int id = 0; id < kParamCount; ++id) {
            const int nr = iParamNrOfId(id);
            const std::string s = keyString ? keys(nr) : tags(nr);
            if (s.find(letter) != std::string::npos) out.insert(nr);
        }
        return out;
    }
    // Builds the expected set from ranges with both ends included. Numbers that have no catalogue
    // id are dropped, so a range may span gaps: {10541, 10549} stands only for those of its nine
    // numbers that exist.
    static std::set<int> range(std::initializer_list<std::pair<int, int>> ranges)
    {
        std::set<int> out;
        for (auto [a, b] : ranges)
            for (int n = a; n <= b; ++n)
                if (iParamId(n) >= 0) out.insert(n);
        return out;
    }
};

TEST_F(Tags, UnlistedNumbers)
{
    // Zero, a negative number and the other numbers here get "?", which differs from the empty
    // string that 10583 can return.
    for (int nr : {12345, 0, -1, 104, 900004}) {
        EXPECT_EQ(tags(nr), "?") << nr;
        EXPECT_EQ(keys(nr), "?") << nr;
    }
    // Tags and keys are listed separately: 182 has no key string here, yet it is expected among
    // the 'r' tags further down.
    EXPECT_EQ(tags(101), "?");
    EXPECT_EQ(keys(182), "?");
    EXPECT_EQ(tags(100001), "01213");
}

TEST_F(Tags, FieldbusLetterDecidesTheBusParameters)
{
    // {number, letter whose bus it is, tags with it, tags without it}
    struct Case {
        int nr;
        char bus;
        const char* with;
        const char* without;
    };
    const std::vector<Case> cases = {
        {30002, 'C', "c0123", "c"}, {30024, 'C', "c0123", "c"}, {31002, 'B', "h0123", "h"},
        {32005, 'D', "k0123", "k"}, {33010, 'E', "q0123", "q"},
    };
    for (const auto& c : cases) {
        for (char bus : {'A', 'B', 'C', 'D', 'E'}) {
            setFeldbus(bus);
            EXPECT_EQ(tags(c.nr), bus == c.bus ? c.with : c.without) << c.nr << " bus " << bus;
        }
    }
    setFeldbus('A');
    EXPECT_EQ(tags(205), "p");
    EXPECT_EQ(tags(10583), "");
    setFeldbus('D');
    EXPECT_EQ(tags(205), "p0123");
    EXPECT_EQ(tags(10583), "pb0123");
    EXPECT_EQ(tags(10586), "");
    // Bus 'D' is still set here, so the digits of 10586 come from adding the error flag; the bus
    // letter alone gave an empty string.
    vSetBusStatusErrorFlag(1);
    EXPECT_EQ(tags(10586), "p0123");
    // Without any letter yet the module counts as having no fieldbus.
    vResetOrvadefState();
    EXPECT_EQ(tags(205), "p");
    EXPECT_EQ(tags(30002), "c");
}

TEST_F(Tags, CapabilityAndPresenceRules)
{
    // 'X' marks an input or output as absent, the 'D' further down as present. So 110 goes from
    // "p" to "p0123", the category letter staying in place.
    setIo('X');
    EXPECT_EQ(tags(110), "p");
    EXPECT_EQ(tags(602), "p");
    EXPECT_EQ(tags(120), "p");
    setIo('D');
    EXPECT_EQ(tags(110), "p0123");
    EXPECT_EQ(tags(117), "p0123");
    EXPECT_EQ(tags(602), "p0123");
    EXPECT_EQ(tags(129), "p0123");

    EXPECT_EQ(tags(140), "pe");
    vSetTempSensorFlag(1);
    vSetTempDeratingFlag(1);
    EXPECT_EQ(tags(140), "pe0123");

    EXPECT_EQ(tags(190), "r");
    // The first flag alone changes nothing for 190. Once the second is set too, the digit 3 joins.
    vSetProfSeqAktivFlag(1);
    EXPECT_EQ(tags(190), "r");
    vSetProfGenFlag(1);
    EXPECT_EQ(tags(190), "r3");
    EXPECT_EQ(tags(621), "p3");

    EXPECT_EQ(tags(514), "p23");
    vSetSollwertNeuFlag(1);
    EXPECT_EQ(tags(514), "p0123");
    EXPECT_EQ(tags(207), "gp0123");
}

TEST_F(Tags, FamilyRulesOfSolenoidOutputOne)
{
    // State builds up through the steps, since nothing resets it between them. The outputs stay
    // present until the last step, where the flag that helped RLQ is still set and the absent
    // outputs alone take the digits away.
    setIo('P');  // solenoid outputs present
    vSetDevice(DEVICE_GN6);
    EXPECT_EQ(tags(1103), "p");
    vSetDevice(DEVICE_ZT4);
    EXPECT_EQ(tags(1103), "p0123");
    vSetDevice(DEVICE_RLQ);
    EXPECT_EQ(tags(1103), "p");
    vSetQVLV2Flag(1);
    EXPECT_EQ(tags(1103), "p0123");
    setIo('X');
    EXPECT_EQ(tags(1103), "p");
}

// Rules that combine the family with flags, the fieldbus letter or the analog
// output, evaluated through the device state as a module read sets it.
TEST_F(Tags, CombinedRulesInSeveralDeviceStates)
{
    // The fields are the inputs a case may vary. The loop below hands them to the setters one by
    // one, so a field added here also needs its setter call there.
    struct State {
        int family;
        char bus;
        int reglerfunkt;
        int qvlv2;
        int hart7;
        char anaAus;  // letter of the analog output in the configuration string
    };
    struct Case {
        State st;
        int nr;
        const char* tags;
    };
    const State zt4{DEVICE_ZT4, 'A', 0, 0, 0, 'X'};
    // The state is taken by value, so the change lands in a copy and the `zt4` base stays the same
    // for the following cases.
    auto with = [](State st, auto change) {
        change(st);
        return st;
    };
    const std::vector<Case> cases = {
        // Controller-function bits: by family, and on RLQ/HX5 only with the second generation.
        {zt4, 1105, "p"},
        {with(zt4, [](State& s) { s.reglerfunkt = 1; }), 1105, "p23"},
        {with(zt4, [](State& s) { s.family = DEVICE_QRN; s.reglerfunkt = 1; }), 1107, "p23"},
        {with(zt4, [](State& s) { s.family = DEVICE_RLQ; s.reglerfunkt = 1; }), 1105, "p"},
        {with(zt4, [](State& s) { s.family = DEVICE_RLQ; s.reglerfunkt = 1; s.qvlv2 = 1; }), 1105, "p23"},
        {with(zt4, [](State& s) { s.family = DEVICE_HX5; s.qvlv2 = 1; }), 1107, "p"},
        {with(zt4, [](State& s) { s.family = DEVICE_GN6; s.reglerfunkt = 1; s.qvlv2 = 1; }), 1105, "p"},
        // HART values: the HART 7 flag adds some and removes others.
        {with(zt4, [](State& s) { s.bus = 'E'; }), 33002, "q0123"},
        {with(zt4, [](State& s) { s.bus = 'E'; s.hart7 = 1; }), 33002, "q"},
        {with(zt4, [](State& s) { s.bus = 'E'; }), 33007, "q"},
        {with(zt4, [](State& s) { s.bus = 'E'; s.hart7 = 1; }), 33007, "q0123"},
        {with(zt4, [](State& s) { s.bus = 'D'; s.hart7 = 1; }), 33007, "q"},
        {with(zt4, [](State& s) { s.bus = 'E'; }), 33010, "q0123"},
        // Family lists.
        {zt4, 1820, "p"},
        {with(zt4, [](State& s) { s.family = DEVICE_GN6; }), 1820, "p0"},
        {with(zt4, [](State& s) { s.family = DEVICE_BZF; }), 1820, "p"},
        {zt4, 10547, "i"},
        {with(zt4, [](State& s) { s.family = DEVICE_BZF; }), 10547, "i0123"},
        {with(zt4, [](State& s) { s.family = DEVICE_BZF; }), 10548, "i"},
        {with(zt4, [](State& s) { s.family = DEVICE_RLQ; }), 10548, "i0123"},
        {with(zt4, [](State& s) { s.family = DEVICE_QRN; }), 10005, "v0123"},
        {with(zt4, [](State& s) { s.family = DEVICE_RLQ; }), 10005, "v"},
        // Scale factors of the analog output: a current output ('I') and a voltage
        // output ('U') take opposite factors.
        {zt4, 11550, "f"},
        {zt4, 11556, "f"},
        {with(zt4, [](State& s) { s.anaAus = 'I'; }), 11550, "f"},
        {with(zt4, [](State& s) { s.anaAus = 'I'; }), 11556, "f0123"},
        {with(zt4, [](State& s) { s.anaAus = 'U'; }), 11550, "f0123"},
        {with(zt4, [](State& s) { s.anaAus = 'U'; }), 11556, "f"},
    };
    for (const auto& c : cases) {
        // The reset has to precede the setters; after them it would wipe the state of the case.
        vResetOrvadefState();
        vSetDevice(c.st.family);
        setFeldbus(c.st.bus);
        vSetReglerfunktFlag(c.st.reglerfunkt);
        vSetQVLV2Flag(c.st.qvlv2);
        vSetHART7Flag(c.st.hart7);
        std::string k(64, 'X');
        // Only this position departs from 'X'. With 'I' there 11556 gets its digits, with 'U'
        // 11550 does, and with 'X' neither.
        k[KONFIG_POS_ANAAUS] = c.st.anaAus;
        vSetAnaAusAktiv(k.c_str());
        EXPECT_EQ(tags(c.nr), c.tags) << c.nr << " family " << c.st.family << " bus " << c.st.bus << " rf "
                                      << c.st.reglerfunkt << " qvlv2 " << c.st.qvlv2 << " hart7 " << c.st.hart7
                                      << " analog output " << c.st.anaAus;
    }
}

TEST_F(Tags, KeyStringOf201FollowsTheControllerFunction)
{
    EXPECT_EQ(keys(201), "1E");
    vSetReglerfunktFlag(1);
    EXPECT_EQ(keys(201), "1J");
    vSetReglerfunktFlag(2);  // stored as 1
    EXPECT_EQ(keys(201), "1J");
    EXPECT_EQ(keys(202), "1A");
    EXPECT_EQ(keys(505), "Bn");
}

TEST_F(Tags, ModuleMembershipByCardTypeDigit)
{
    // 204 exists on controller cards only; 301 on every card.
    for (int kt = 0; kt <= 3; ++kt) {
        setCard(kt);
        // The digit is asked for after `setCard`, so it belongs to the card just set. For kt 1 the
        // tags of 204 must lack it, for kt 2 they must hold it.
        const std::string digit = vGetOKByte();
        EXPECT_EQ(tags(204).find(digit) != std::string::npos, kt >= 2) << kt;
        EXPECT_NE(tags(301).find(digit), std::string::npos) << kt;
        EXPECT_EQ(tags(302).find(digit) != std::string::npos, kt >= 2) << kt;
    }
}

TEST_F(Tags, CategoryLettersMatchTheirMemberLists)
{
    // The scans below see the catalogue under this one state. Under bus 'A' 10583 would have no
    // letters and fall out of the 'b' list, so the bus letter must be set first.
    setFeldbus('B');
    vSetBusStatusErrorFlag(1);
    // Checked by count alone, so a parameter gaining or losing the 'p' tag changes this number.
    EXPECT_EQ(numbersWith(false, 'p').size(), 427u);
    EXPECT_EQ(numbersWith(false, 'c'), range({{30001, 30024}}));
    EXPECT_EQ(numbersWith(false, 'h'), range({{31001, 31003}}));
    EXPECT_EQ(numbersWith(false, 'k'), range({{32001, 32006}}));
    EXPECT_EQ(numbersWith(false, 'q'), range({{33001, 33013}}));
    EXPECT_EQ(numbersWith(false, 'f'), range({{10905, 10905}, {11521, 11556}}));
    EXPECT_EQ(numbersWith(false, 'i'), range({{10541, 10549}}));
    EXPECT_EQ(numbersWith(false, 'm'), range({{10541, 10541}, {10561, 10563}}));
    EXPECT_EQ(numbersWith(false, 'r'), range({{182, 183}, {185, 190}, {1085, 1092}}));
    EXPECT_EQ(numbersWith(false, 'd'), range({{10641, 10648}}));
    EXPECT_EQ(numbersWith(false, 'e'), range({{140, 142}, {1501, 1509}, {1520, 1520}}));
    EXPECT_EQ(numbersWith(false, 'g'), range({{201, 204}, {207, 209}}));
    EXPECT_EQ(numbersWith(false, 'l'), range({{100003, 100003}, {100105, 100106}}));
    EXPECT_EQ(numbersWith(false, 't'), range({{10081, 10087}, {900003, 900003}}));
    EXPECT_EQ(numbersWith(false, 'b'), range({{10581, 10585}}));
    EXPECT_EQ(numbersWith(false, 'j'), range({{900001, 900002}}));
    // These numbers carry both 'n' and 'v'; each of the two lists below adds its own ranges to a
    // copy of them.
    const std::set<int> online = range({{10006, 10025}, {10027, 10029}, {10031, 10040}, {10104, 10107},
                                        {10109, 10109}, {210100, 210107}});
    std::set<int> n = online;
    for (int nr : range({{10850, 10857}, {10860, 10867}, {10870, 10890}})) n.insert(nr);
    EXPECT_EQ(numbersWith(false, 'n'), n);
    std::set<int> v = online;
    for (int nr : range({{10001, 10005}})) v.insert(nr);
    EXPECT_EQ(numbersWith(false, 'v'), v);
}

TEST_F(Tags, ListLettersOfTheKeyStrings)
{
    EXPECT_EQ(numbersWith(true, 'T'), range({{10006, 10025}, {10027, 10029}, {10031, 10040}, {10104, 10107},
                                             {10109, 10109}, {210100, 210107}}));
    EXPECT_EQ(numbersWith(true, '2'), range({{200101, 200109}, {200112, 200112}}));
    EXPECT_EQ(numbersWith(true, 'U'), range({{30001, 30024}}));
    EXPECT_EQ(numbersWith(true, '3'), range({{31001, 31003}}));
    EXPECT_EQ(numbersWith(true, '8'), range({{32001, 32006}}));
    EXPECT_EQ(numbersWith(true, '0'), range({{10581, 10585}}));
    EXPECT_EQ(numbersWith(true, 'p'), range({{10300, 10307}}));
    EXPECT_EQ(numbersWith(true, 'a'), range({{1901, 1904}}));
    // Written as a plain set and not through `range`, so these numbers are not filtered by id and
    // each of them has to exist in the catalogue.
    EXPECT_EQ(numbersWith(true, 'b'), std::set<int>({906, 907, 917, 918}));
    EXPECT_EQ(numbersWith(true, 'd'), range({{1706, 1707}}));
    EXPECT_EQ(numbersWith(true, 'k'), range({{2001, 2002}}));
    EXPECT_EQ(numbersWith(true, 'n'), std::set<int>({505, 506, 507, 508, 509, 514, 515}));
}

} // namespace
