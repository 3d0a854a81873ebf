// Visibility and dimming of controls, and the menu rules, in a range of
// device states.
#include "catalogue/visibility.h"
#include "state_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace zustandtest;

namespace {

// Three suites on one fixture, split by the question asked: whether a control is shown, whether it
// is dimmed, and whether a menu item is shown.
class Visibility : public Cat3Test {};
class Dimming : public Cat3Test {};
class MenuRules : public Cat3Test {};

// One question to cSelectVisibleCtrl, where 1 means shown. The index picks an element of a
// parameter that has several, such as 1003. The key names the window asking and matters for 201:
// "J" is the controller window and "E" the valve window in the cases below.
struct VisCase {
    const char* what;
    std::function<void()> state;
    int nr;
    int index;
    const char* key;
    int expected;
};

// Each state starts with applyDevice: family, card type, bus letter, changes to single positions
// of the configuration, and the number of active channels. Card type 2 is a controller, 'C' is
// CANopen, 'D' is J1939, and cases without a bus use 'A' or leave the letter out. A pair such as
// {4, 'D'} puts a digital input at position 4, and 'X' leaves a position without a function.
TEST_F(Visibility, FollowsHardwareAndFunctions) {
    // Neighbouring cases mostly differ in one setting, so a failure points at the rule. For 201
    // asked with key "E", bus 'C' and card 0 give 1, the same bus with card 2 gives 0, and no bus
    // gives 0. For 10018 element 2 there are two active channels, 0 and 1: it is hidden on channel
    // 1, the last one, and shown on channel 0.
    const std::vector<VisCase> cases = {
        {"analog input 1 present", [] { applyDevice(DEVICE_ZT4, 1, 'A', {{0, 'M'}}); }, 10200, 0, "", 1},
        {"analog input 3 absent", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{2, 'X'}}); }, 10205, 0, "", 0},
        {"command value 2 needs the new layout", [] { applyDevice(DEVICE_ZT4, 0); }, 516, 0, "", 0},
        {"command value 2 with the new layout",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSollwertNeuFlag(1); }, 517, 0, "", 1},
        {"SSI rows with an SSI sensor", [] { applyDevice(DEVICE_ZT4, 3, 'A', {{18, 'S'}}); }, 1217, 0, "", 1},
        {"SSI rows without", [] { applyDevice(DEVICE_ZT4, 3, 'A', {{18, 'X'}, {19, 'X'}}); }, 1217, 0, "", 0},
        {"start/stop row with a start/stop sensor",
         [] { applyDevice(DEVICE_ZT4, 3, 'A', {{18, 'T'}}); }, 1220, 0, "", 1},
        {"sensor input row with a start/stop sensor",
         [] { applyDevice(DEVICE_ZT4, 3, 'A', {{18, 'T'}}); }, 1214, 0, "", 1},
        {"LPH channel 0 always has the start/stop row",
         [] { applyDevice(DEVICE_HX5, 3, 'A', {{18, 'X'}, {19, 'X'}}); vSetLPHFlag(1); }, 1220, 0, "", 1},
        {"LPH channel 0 hides the new feedback function",
         [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); vSetIstwertNeuFlag(1); }, 1221, 0, "", 0},
        {"LPH channel 1 follows the flag",
         [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); vSetIstwertNeuFlag(1); cSetKanalNr(1); }, 1221, 0, "", 1},
        {"101219 always shown off channel 0 of LPH", [] { applyDevice(DEVICE_GN6, 0); }, 101219, 0, "", 1},
        {"end reference rows", [] { applyDevice(DEVICE_ZT4, 2); vSetEndReferenceFlag(1); }, 1222, 0, "", 1},
        {"two digital inputs show 603", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'D'}, {5, 'D'}}); }, 603, 0, "", 1},
        {"two digital inputs hide 604", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'D'}, {5, 'D'}}); }, 604, 0, "", 0},
        {"no digital input hides 605",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'X'}, {5, 'X'}, {6, 'X'}, {7, 'X'}}); }, 605, 0, "", 0},
        {"open loop ramps", [] { applyDevice(DEVICE_ZT4, 0); }, 701, 0, "", 1},
        {"closed loop hides open loop ramps",
         [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, -3); }, 706, 0, "", 0},
        {"closed loop shows speed ramps", [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, 7); }, 707, 0, "", 1},
        {"201 in the controller window always", [] { applyDevice(DEVICE_ZT4, 0); }, 201, 0, "J", 1},
        {"201 in the valve window with bus, no controller", [] { applyDevice(DEVICE_ZT4, 0, 'C'); }, 201, 0, "E", 1},
        {"201 in the valve window with bus and controller", [] { applyDevice(DEVICE_ZT4, 2, 'C'); }, 201, 0, "E", 0},
        {"201 in the valve window without bus", [] { applyDevice(DEVICE_ZT4, 0); }, 201, 0, "E", 0},
        {"201 elsewhere follows the bus", [] { applyDevice(DEVICE_ZT4, 2, 'B'); }, 201, 0, "1", 1},
        {"bus modes without a bus", [] { applyDevice(DEVICE_RLQ, 0); }, 203, 0, "", 0},
        {"bus modes with a bus", [] { applyDevice(DEVICE_RLQ, 0, 'D'); }, 101212, 0, "", 1},
        {"1003 element 3 with one solenoid", [] { applyDevice(DEVICE_GN6, 0); }, 1003, 3, "", 0},
        {"1003 element 3 on LPH", [] { applyDevice(DEVICE_GN6, 0); vSetLPHFlag(1); }, 1003, 3, "", 1},
        {"1003 element 7 needs J1939", [] { applyDevice(DEVICE_ZT4, 0, 'D'); }, 1003, 7, "", 1},
        {"1003 element 7 on CANopen", [] { applyDevice(DEVICE_ZT4, 0, 'C'); }, 1003, 7, "", 0},
        {"1003 element 9 with digital output 5", [] { applyDevice(DEVICE_HX5, 0, 'A', {{8, 'D'}}); }, 1003, 9, "", 1},
        {"1003 element 9 without outputs 5-12", [] { applyDevice(DEVICE_RLQ, 0); }, 1003, 9, "", 0},
        {"1003 elements past 11 always", [] { applyDevice(DEVICE_RLQ, 0); }, 1003, 12, "", 1},
        {"1103 always", [] { applyDevice(DEVICE_GN6, 0); }, 1103, 0, "", 1},
        {"1104 with one solenoid", [] { applyDevice(DEVICE_GN6, 0); }, 1104, 0, "", 0},
        {"1104 with two solenoids", [] { applyDevice(DEVICE_ZT4, 0); }, 1104, 0, "", 1},
        {"1102 element 12 needs the second manipulated variable", [] { applyDevice(DEVICE_ZT4, 2); }, 1102, 12, "", 0},
        // A module moves a byte per function it has, the row's first ones: a
        // function past its row (here the second manipulated variable's, 1115,
        // on a module without signal limitation: 11 functions) is not offered.
        {"1115 within a row of 12 functions",
         [] {
             applyDevice(DEVICE_ZT4, 2);
             // The only setting that differs from the next case. It lengthens the row from 11
             // functions to 12, which is enough to reach 1115.
             vSetSignalLimitFlag(1);
             vSetStellgroesse2Flag(1);
             // Held at 0 in both cases, so that the row length changes through the signal
             // limitation alone.
             vSetIstwertEnhAuswahlFlag(0);
         },
         1115, 0, "", 1},
        {"1115 past a row of 11 functions",
         [] {
             applyDevice(DEVICE_ZT4, 2);
             vSetSignalLimitFlag(0);
             // Still switched on, so the expected 0 comes from the length of the row and not from
             // a missing function.
             vSetStellgroesse2Flag(1);
             vSetIstwertEnhAuswahlFlag(0);
         },
         1115, 0, "", 0},
        {"10018 element 2 on the last active channel",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {}, 2); cSetKanalNr(1); }, 10018, 2, "", 0},
        {"10018 element 2 below the last active channel",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {}, 2); }, 10018, 2, "", 1},
        {"10003 needs the temperature sensor", [] { applyDevice(DEVICE_ZT4, 0); }, 10003, 0, "", 0},
        {"10005 on HX5", [] { applyDevice(DEVICE_HX5, 0); }, 10005, 0, "", 1},
        {"10005 on BZF", [] { applyDevice(DEVICE_BZF, 0); }, 10005, 0, "", 0},
        {"10012 with solenoid type 1", [] { applyDevice(DEVICE_ZT4, 0); setInt(803, 0, 1); }, 10012, 0, "", 1},
        {"10015 with solenoid type 2", [] { applyDevice(DEVICE_ZT4, 0); setInt(803, 0, 2); }, 10015, 0, "", 0},
        {"30023 needs the NMT start-up", [] { applyDevice(DEVICE_ZT4, 0, 'C'); }, 30023, 0, "", 0},
        {"1609 hidden with the LVDT dead band", [] { applyDevice(DEVICE_RLQ, 2); vSetLVDTTotbandFlag(1); }, 1609, 0, "", 0},
        {"never shown", [] { applyDevice(DEVICE_ZT4, 3); }, 10803, 0, "", 0},
        {"unnamed number", [] { applyDevice(DEVICE_ZT4, 3); }, 4711, 0, "", 1},
    };
    // The cases change state shared by the whole program, so reset() has to come before each one;
    // otherwise a flag such as the LPH one would carry over into the next case. EXPECT_EQ lets the
    // loop go on after a failure, and c.what says which case it was.
    for (const auto& c : cases) {
        reset();
        c.state();
        EXPECT_EQ(cSelectVisibleCtrl(c.nr, c.index, c.key), c.expected) << c.what;
    }
}

// Rules that name a device family, asked for every family.
TEST_F(Visibility, PerFamily) {
    // The expected answers for one family: parameter 10005, then menu items 61 and 62.
    struct Row {
        int family;
        int live10005;
        int menu61;
        int menu62;
    };
    // The zeros count as much as the ones. Item 61 belongs to ZT4 alone, item 62 to HX5 alone, and
    // 10005 to HX5 and QRN, so a rule widened to a further family fails here. A new family needs
    // its own row.
    const Row rows[] = {{DEVICE_ZT4, 0, 1, 0}, {DEVICE_RLQ, 0, 0, 0}, {DEVICE_HX5, 1, 0, 1},
                        {DEVICE_GN6, 0, 0, 0}, {DEVICE_BZF, 0, 0, 0}, {DEVICE_QRN, 1, 0, 0}};
    for (const auto& r : rows) {
        reset();
        applyDevice(r.family, 0);
        EXPECT_EQ(cSelectVisibleCtrl(10005, 0), r.live10005) << r.family;
        EXPECT_EQ(cSelectVisibleMenu(61), r.menu61) << r.family;
        EXPECT_EQ(cSelectVisibleMenu(62), r.menu62) << r.family;
    }
}

// One question to cSelectDimmedCtrl. Here 1 means dimmed and 0 means free for input, so the sense
// is the reverse of VisCase. There is no key, as dimming is asked by number and index alone. In
// the states, setInt takes number, index and value in that order, unlike in the value text tests,
// where the value comes second.
struct DimCase {
    const char* what;
    std::function<void()> state;
    int nr;
    int index;
    int expected;
};

// Puts the device on-line with the current channel released or locked. The status byte is written
// for the channel selected at the time of the call, so a case that changes the channel must do so
// first. Calling it again with the other argument only switches the release.
void online(bool released) {
    vSetKomFlag(1);
    vSetStatusByte(1, iGetKanalNr(), released ? 1 : 0);
}

// Two groups of rules meet here. The signal type in 501 decides which inputs and which cable-break
// settings apply, and 203 decides whether the command value comes from the bus (1) or locally (2).
// Bus-fed dims 501 and 509 and frees 512; local frees 501 and dims 513. Without a bus, 203 = 1 has
// no effect and 501 stays free.
TEST_F(Dimming, CommandValueInput) {
    // The voltage cases leave 501 untouched. For voltage, 505 is free only with the cable-break
    // flag, and 507 also needs 505 = 1: flag on and 505 not set gives 1, flag on and 505 = 1 gives
    // 0. Current (501 = 1) frees 505 without the flag, while a digital input (501 = 2) keeps it
    // dimmed in spite of the flag.
    const std::vector<DimCase> cases = {
        {"voltage without voltage cable break: 505", [] { applyDevice(DEVICE_ZT4, 0); }, 505, 0, 1},
        {"voltage without voltage cable break: 506",
         [] { applyDevice(DEVICE_ZT4, 0); setInt(505, 0, 1); }, 506, 0, 1},
        {"voltage with cable break flag: 505",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSpgKabelbruchFlag(1); setInt(505, 0, 1); }, 505, 0, 0},
        {"voltage with cable break flag: 507",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSpgKabelbruchFlag(1); setInt(505, 0, 1); }, 507, 0, 0},
        {"cable break enabled off dims 507",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSpgKabelbruchFlag(1); }, 507, 0, 1},
        {"current input allows cable break", [] { applyDevice(DEVICE_ZT4, 0); setInt(501, 0, 1); }, 505, 0, 0},
        {"digital input never has cable break",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSpgKabelbruchFlag(1); setInt(501, 0, 2); }, 505, 0, 1},
        {"bus-fed dims the input", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(203, 0, 1); }, 501, 0, 1},
        {"bus-fed dims 509", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(203, 0, 1); }, 509, 0, 1},
        {"bus-fed frees 512", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(203, 0, 1); }, 512, 0, 0},
        {"local dims 513", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(203, 0, 2); }, 513, 0, 1},
        {"local frees 501", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(203, 0, 2); }, 501, 0, 0},
        {"without a bus mode 1 does nothing", [] { applyDevice(DEVICE_ZT4, 0); setInt(203, 0, 1); }, 501, 0, 0},
        {"locked on-line", [] { applyDevice(DEVICE_ZT4, 0); online(false); }, 501, 0, 1},
        {"released on-line", [] { applyDevice(DEVICE_ZT4, 0); online(true); }, 501, 0, 0},
        {"analog input choice for digital signal", [] { applyDevice(DEVICE_ZT4, 0); setInt(501, 0, 2); }, 502, 0, 1},
        {"digital input choice for current", [] { applyDevice(DEVICE_ZT4, 0); setInt(501, 0, 1); }, 503, 0, 1},
        {"digital input choice for frequency", [] { applyDevice(DEVICE_ZT4, 0); setInt(501, 0, 3); }, 503, 0, 0},
        {"510 in closed loop", [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, -3); }, 510, 0, 1},
        {"511 with 510 off", [] { applyDevice(DEVICE_ZT4, 0); }, 511, 0, 1},
        {"511 with 510 on", [] { applyDevice(DEVICE_ZT4, 0); setInt(510, 0, 1); }, 511, 0, 0},
        {"514 open loop without the new layout", [] { applyDevice(DEVICE_ZT4, 0); }, 514, 0, 1},
        {"514 with the new layout", [] { applyDevice(DEVICE_ZT4, 0); vSetSollwertNeuFlag(1); }, 514, 0, 0},
        {"517 needs 516 = 3", [] { applyDevice(DEVICE_ZT4, 0); setInt(516, 0, 3); }, 517, 0, 0},
        {"command value 2 reads 207 at the index",
         [] { applyDevice(DEVICE_ZT4, 0, 'B'); setInt(207, 1, 1); }, 10501, 1, 1},
        {"command value 2 index 0 local", [] { applyDevice(DEVICE_ZT4, 0, 'B'); setInt(207, 1, 1); }, 10501, 0, 0},
    };
    // The index is passed on because some rules read their condition at the index asked for. The
    // last two cases share one state, with 207 set to 1 at index 1 only: 10501 is dimmed at index
    // 1 and free at index 0.
    for (const auto& c : cases) {
        reset();
        c.state();
        EXPECT_EQ(cSelectDimmedCtrl(c.nr, c.index), c.expected) << c.what;
    }
}

// The sensor type in 1201 drives most of these: 1 is current, 4 PWM, 5 SSI-Gray, 6 an encoder and
// 7 start/stop, while the voltage cases leave it untouched. 1217 and 1220 are opposites: type 7
// dims the first and frees the second, type 5 does the reverse.
TEST_F(Dimming, FeedbackInputs) {
    // Cable break in 1205 follows the same idea as 505 for the command value: voltage needs the
    // flag, PWM does not. Feedback 2 and 3 have number ranges of their own, so 101201 is governed
    // by 208 and 111203 by 111201, not by 1201.
    const std::vector<DimCase> cases = {
        {"SSI rows for start/stop", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 7); }, 1217, 0, 1},
        {"SSI rows for SSI-Gray", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 5); }, 1217, 0, 0},
        {"start/stop row for start/stop", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 7); }, 1220, 0, 0},
        {"start/stop row for SSI-Gray", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 5); }, 1220, 0, 1},
        {"feedback cable break on voltage without flag", [] { applyDevice(DEVICE_ZT4, 3); }, 1205, 0, 1},
        {"feedback cable break on voltage with flag",
         [] { applyDevice(DEVICE_ZT4, 3); vSetSpgKabelbruchFlag(1); }, 1205, 0, 0},
        {"feedback cable break on PWM", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 4); }, 1205, 0, 0},
        {"1208 for an encoder", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 6); }, 1208, 0, 1},
        {"1210 for an encoder", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 6); }, 1210, 0, 1},
        {"1210 for current", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 1); }, 1210, 0, 0},
        {"feedback 2 reads 208 at the index",
         [] { applyDevice(DEVICE_ZT4, 3, 'C'); setInt(208, 1, 1); }, 101201, 1, 1},
        {"feedback 3 digital row below 2", [] { applyDevice(DEVICE_ZT4, 3); setInt(111201, 0, 1); }, 111203, 0, 1},
        {"1223 needs 1221 = 5 or 6", [] { applyDevice(DEVICE_ZT4, 3); setInt(1221, 0, 6); }, 1223, 0, 0},
        {"1216 needs 1222 = 1", [] { applyDevice(DEVICE_ZT4, 3); }, 1216, 0, 1},
    };
    // Resetting matters here because many cases rely on values they do not set, such as 1201 for a
    // voltage sensor or 1222 for 1216.
    for (const auto& c : cases) {
        reset();
        c.state();
        EXPECT_EQ(cSelectDimmedCtrl(c.nr, c.index), c.expected) << c.what;
    }
}

// The value 255 marks an assignment that is not used. It dims 603 through 602 when 601 is 1, but
// not when 601 is 4, and it dims 1102 element 0 through 901 and 1104 through 902.
TEST_F(Dimming, OtherParameters) {
    // Several rules need two conditions, and the cases take one of them away. 911 is free for 803
    // = 2 until 201 holds a pressure mode such as -7. 10801 is dimmed by bit 0 of 10890 only while
    // on-line. 30003 and 30004 count the objects in 30002: with one object the first is free and
    // the second dimmed, and in fieldbus state 3 even five objects leave 30003 dimmed.
    const std::vector<DimCase> cases = {
        {"603 with 601 = 4 whatever 602",
         [] { applyDevice(DEVICE_ZT4, 0); setInt(601, 0, 4); setInt(602, 0, 255); }, 603, 0, 0},
        {"603 with 601 = 1 and 602 unused",
         [] { applyDevice(DEVICE_ZT4, 0); setInt(601, 0, 1); setInt(602, 0, 255); }, 603, 0, 1},
        {"603 with 601 = 0", [] { applyDevice(DEVICE_ZT4, 0); }, 603, 0, 1},
        {"628 needs 631 at least 2",
         [] { applyDevice(DEVICE_ZT4, 0); setInt(601, 0, 2); setInt(631, 0, 2); }, 628, 0, 0},
        {"640 teach-in with input", [] { applyDevice(DEVICE_ZT4, 0); setInt(601, 0, 4); }, 640, 0, 0},
        {"401 with bus and 202 = 0 at the index", [] { applyDevice(DEVICE_ZT4, 0, 'B'); }, 401, 0, 1},
        {"401 with bus and 202 = 1", [] { applyDevice(DEVICE_ZT4, 0, 'B'); setInt(202, 0, 1); }, 401, 0, 0},
        {"802 needs mode 3", [] { applyDevice(DEVICE_ZT4, 0); setInt(801, 0, 3); }, 802, 0, 0},
        {"803 with LVDT", [] { applyDevice(DEVICE_RLQ, 0); vSetLVDTFlag(1); }, 803, 0, 1},
        {"904 reads 903 at the index", [] { applyDevice(DEVICE_ZT4, 0); setInt(903, 1, 2); }, 904, 1, 0},
        {"904 at index 0", [] { applyDevice(DEVICE_ZT4, 0); setInt(903, 1, 2); }, 904, 0, 1},
        {"911 for a switching solenoid", [] { applyDevice(DEVICE_ZT4, 0); setInt(803, 0, 2); }, 911, 0, 0},
        {"911 in a pressure mode", [] { applyDevice(DEVICE_ZT4, 2); setInt(803, 0, 2); setInt(201, 0, -7); }, 911, 0, 1},
        {"917 with the 4/3-way flag, one solenoid, no LVDT",
         [] { applyDevice(DEVICE_ZT4, 0); vSet43Wege1MagFlag(1); setInt(804, 0, 1); }, 917, 0, 0},
        {"917 otherwise", [] { applyDevice(DEVICE_ZT4, 0); }, 917, 0, 1},
        {"1102 element 0 with 901 unassigned", [] { applyDevice(DEVICE_ZT4, 0); setInt(901, 0, 255); }, 1102, 0, 1},
        {"1104 follows 902", [] { applyDevice(DEVICE_ZT4, 0); setInt(902, 0, 255); }, 1104, 0, 1},
        {"1105 open loop", [] { applyDevice(DEVICE_ZT4, 0); }, 1105, 0, 1},
        {"1313 needs mode 9", [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, 9); }, 1313, 0, 0},
        {"1304 with mode 9 and 1313 = 0", [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, 9); }, 1304, 0, 1},
        {"1402 with 1401 = 0", [] { applyDevice(DEVICE_ZT4, 2); }, 1402, 0, 1},
        {"1601 without the LVDT window", [] { applyDevice(DEVICE_RLQ, 2); }, 1601, 0, 1},
        {"1703 without ZT4AC, with bus, 202 = 0", [] { applyDevice(DEVICE_ZT4, 0, 'B'); }, 1703, 0, 1},
        {"10036 reads 805 at the index", [] { applyDevice(DEVICE_ZT4, 0); setInt(805, 1, 1); }, 10036, 1, 1},
        {"10201 follows 10200", [] { applyDevice(DEVICE_ZT4, 0); setInt(10200, 0, 1); }, 10201, 0, 0},
        {"10203 follows 10202", [] { applyDevice(DEVICE_ZT4, 0); }, 10203, 0, 1},
        {"10801 on-line with bit 0 of 10890", [] { applyDevice(DEVICE_ZT4, 0); vSetKomFlag(1); setInt(10890, 0, 1); }, 10801, 0, 1},
        {"10801 off-line", [] { applyDevice(DEVICE_ZT4, 0); setInt(10890, 0, 1); }, 10801, 0, 0},
        {"30003 in fieldbus state 3",
         [] { applyDevice(DEVICE_ZT4, 0, 'C'); vSetStatusByte(2, 0, 12); setInt(30002, 0, 5); }, 30003, 0, 1},
        {"30003 with no RPDO object", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(30002, 0, 0); }, 30003, 0, 1},
        {"30003 with one RPDO object", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(30002, 0, 1); }, 30003, 0, 0},
        {"30004 with one RPDO object", [] { applyDevice(DEVICE_ZT4, 0, 'C'); setInt(30002, 0, 1); }, 30004, 0, 1},
        {"101910 off-line", [] { applyDevice(DEVICE_ZT4, 2); }, 101910, 0, 1},
        {"101910 on-line", [] { applyDevice(DEVICE_ZT4, 2); vSetKomFlag(1); }, 101910, 0, 0},
        {"201 locked", [] { applyDevice(DEVICE_ZT4, 2); online(false); }, 201, 0, 1},
        {"unnamed number", [] { applyDevice(DEVICE_ZT4, 2); online(false); }, 4711, 0, 0},
    };
    // The last case is the fallback: a number without a rule stays free even when the channel is
    // locked, just as the visibility test expects it to be shown. A new parameter is therefore
    // shown and free until it gets a rule.
    for (const auto& c : cases) {
        reset();
        c.state();
        EXPECT_EQ(cSelectDimmedCtrl(c.nr, c.index), c.expected) << c.what;
    }
}

// The index is the element of 1003, and an element is mostly dimmed while the function it
// evaluates is off. Unlike 201, these elements ignore the lock: element 11 stays free on a locked
// channel. Element 7 is expected free even without J1939, since its dependence on the bus is a
// matter of visibility.
TEST_F(Dimming, ErrorAnalysisElements) {
    // Element 2 is looked up in two steps: 901 holds a solenoid number, and that number is the
    // index into 905. With 901 = 3 the element is free once 905 at index 3 is 1 and dimmed while
    // it is off; setting 905 at index 0 would not do. With 901 = 255 there is no solenoid to look
    // up, so it is dimmed.
    const std::vector<DimCase> cases = {
        {"element 0 without cable-break detection", [] { applyDevice(DEVICE_ZT4, 0); }, 1003, 0, 1},
        {"element 0 with current input and detection on",
         [] { applyDevice(DEVICE_ZT4, 0); setInt(501, 0, 1); setInt(505, 0, 1); }, 1003, 0, 0},
        {"element 0 through command value 2",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSollwertNeuFlag(1); setInt(516, 0, 1); setInt(10501, 0, 1);
              // 501 and 505 are left alone in this case, so the element can only be freed through
              // command value 2.
              setInt(10504, 0, 1); }, 1003, 0, 0},
        {"element 2 with 901 unassigned", [] { applyDevice(DEVICE_ZT4, 0); setInt(901, 0, 255); }, 1003, 2, 1},
        {"element 2 follows 905 of solenoid 3 (off)", [] { applyDevice(DEVICE_ZT4, 0); setInt(901, 0, 3); }, 1003, 2, 1},
        {"element 2 follows 905 of solenoid 3 (on)",
         [] { applyDevice(DEVICE_ZT4, 0); setInt(901, 0, 3); setInt(905, 3, 1); }, 1003, 2, 0},
        {"element 3 with one solenoid", [] { applyDevice(DEVICE_GN6, 0); }, 1003, 3, 1},
        {"element 5 open loop", [] { applyDevice(DEVICE_ZT4, 2); }, 1003, 5, 1},
        {"element 5 closed loop, current feedback, detection on",
         [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, -3); setInt(1201, 0, 1); setInt(1205, 0, 1); }, 1003, 5, 0},
        {"element 6 with window type error",
         [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, -3); setInt(1404, 0, -2); }, 1003, 6, 0},
        {"element 11 with a threshold on", [] { applyDevice(DEVICE_ZT4, 2); setInt(1415, 0, 1); }, 1003, 11, 0},
        {"element 11 with thresholds off", [] { applyDevice(DEVICE_ZT4, 2); }, 1003, 11, 1},
        {"element 7 never", [] { applyDevice(DEVICE_ZT4, 2); }, 1003, 7, 0},
        {"not locked by the connection",
         [] { applyDevice(DEVICE_ZT4, 2); setInt(1415, 0, 1); online(false); }, 1003, 11, 0},
    };
    // Only the index tells most of these cases apart, since the number is 1003 throughout; c.what
    // is what identifies a failure.
    for (const auto& c : cases) {
        reset();
        c.state();
        EXPECT_EQ(cSelectDimmedCtrl(c.nr, c.index), c.expected) << c.what;
    }
}

// The same rules on every family's controller card with CANopen; what differs
// is the solenoid count of the family's configuration.
TEST_F(Dimming, PerFamily) {
    for (int family : {DEVICE_ZT4, DEVICE_RLQ, DEVICE_HX5, DEVICE_GN6, DEVICE_BZF, DEVICE_QRN}) {
        reset();
        applyDevice(family, 2, 'C');
        // Adds the family to each failure message in this pass, as the expectations below do not
        // print it themselves.
        SCOPED_TRACE(family);
        // With a bus present, 203 swaps 501 and 512: at 1 the first is dimmed and the second free,
        // at 2 the other way round.
        setInt(203, 0, 1);
        EXPECT_EQ(cSelectDimmedCtrl(501, 0), 1);
        EXPECT_EQ(cSelectDimmedCtrl(512, 0), 0);
        setInt(203, 0, 2);
        EXPECT_EQ(cSelectDimmedCtrl(501, 0), 0);
        EXPECT_EQ(cSelectDimmedCtrl(512, 0), 1);
        // Assigns the second solenoid output, so that 1003 element 3 cannot be dimmed for want of
        // an assignment and the solenoid count alone decides.
        setInt(902, 0, 1);
        const bool oneSolenoid = cGetAnzahlMagnete() < 2;
        // Ties the count to the families by name. The two expectations after it are derived from
        // oneSolenoid, so without this line a wrong count would go unnoticed.
        EXPECT_EQ(oneSolenoid, family == DEVICE_GN6 || family == DEVICE_BZF);
        EXPECT_EQ(cSelectDimmedCtrl(1003, 3), oneSolenoid ? 1 : 0);
        EXPECT_EQ(cSelectVisibleCtrl(1104, 0), oneSolenoid ? 0 : 1);
        // 203 is still 2, which dims 512 with or without the lock. The lock shows in 201, which is
        // dimmed now and free again after the release below.
        online(false);
        EXPECT_EQ(cSelectDimmedCtrl(201, 0), 1);
        EXPECT_EQ(cSelectDimmedCtrl(512, 0), 1);
        online(true);
        EXPECT_EQ(cSelectDimmedCtrl(201, 0), 0);
    }
}

// Rules are asked again after each change: nothing is remembered.
TEST_F(Dimming, AnswersFollowEachChange) {
    // No reset() between the steps, on purpose: each answer has to follow from the values stored
    // at that moment. 605 goes from free to dimmed and back as 602 changes to 255 and then to 0,
    // with 601 staying at 1.
    applyDevice(DEVICE_ZT4, 0);
    setInt(601, 0, 1);
    EXPECT_EQ(cSelectDimmedCtrl(605, 0), 0);
    setInt(602, 0, 255);
    EXPECT_EQ(cSelectDimmedCtrl(605, 0), 1);
    setInt(602, 0, 0);
    EXPECT_EQ(cSelectDimmedCtrl(605, 0), 0);
}

// Menu items are asked by number alone, with 1 for shown. Items that the rules do not cover, such
// as 71 or -1, count as shown, so a number outside the range must be accepted and not used as a
// position unchecked.
TEST_F(MenuRules, ShownByNumber) {
    struct Case {
        const char* what;
        std::function<void()> state;
        int item;
        int expected;
    };
    // Item 25 needs its flag and something to work on: digital inputs and outputs, or internal
    // signals, which suffice on a GN6 with positions 4 and 16 emptied. Item 38 needs both its flag
    // and a controller, so the same flag gives 0 on card 0 and 1 on card 2. With CANopen, the
    // general fieldbus help (59) is shown but the Profibus help (60) is not.
    const std::vector<Case> cases = {
        {"ordinary file item", [] { applyDevice(DEVICE_ZT4, 0); }, 3, 1},
        {"binary operations need a digital in and out",
         [] { applyDevice(DEVICE_ZT4, 0); vSetBinOperationenFlag(1); }, 25, 1},
        {"binary operations with internal signals and no I/O",
         [] { applyDevice(DEVICE_GN6, 0, 'A', {{4, 'X'}, {16, 'X'}}); vSetBinOperationenFlag(1); vSetIntSigFlag(1); }, 25, 1},
        {"binary operations without flag", [] { applyDevice(DEVICE_ZT4, 0); }, 25, 0},
        {"analog filter", [] { applyDevice(DEVICE_ZT4, 0); vSetAnaEinFilterFlag(1); }, 26, 1},
        {"manual operation needs controller", [] { applyDevice(DEVICE_ZT4, 0); vSetHandbetriebFlag(1); }, 38, 0},
        {"manual operation on a controller", [] { applyDevice(DEVICE_ZT4, 2); vSetHandbetriebFlag(1); }, 38, 1},
        {"show data never", [] { applyDevice(DEVICE_ZT4, 0); }, 43, 0},
        {"device configurator", [] { applyDevice(DEVICE_ZT4, 0); }, 4, 1},
        {"individual data on QVLv2", [] { applyDevice(DEVICE_ZT4, 0); vSetQVLV2Flag(1); }, 46, 1},
        {"individual data on QVLv1", [] { applyDevice(DEVICE_ZT4, 0); }, 46, 0},
        {"commands menu", [] { applyDevice(DEVICE_ZT4, 0); }, 34, 1},
        {"steering controller help never", [] { applyDevice(DEVICE_QRN, 0); }, 63, 0},
        {"fieldbus help with a bus", [] { applyDevice(DEVICE_ZT4, 0, 'C'); }, 59, 1},
        {"Profibus help on CANopen", [] { applyDevice(DEVICE_ZT4, 0, 'C'); }, 60, 0},
        {"beyond the rules", [] { applyDevice(DEVICE_ZT4, 0); }, 71, 1},
        {"negative", [] { applyDevice(DEVICE_ZT4, 0); }, -1, 1},
    };
    // Flags such as the one for manual operation would otherwise stay on for later cases that
    // expect an item to be hidden.
    for (const auto& c : cases) {
        reset();
        c.state();
        EXPECT_EQ(cSelectVisibleMenu(c.item), c.expected) << c.what;
    }
}

}  // namespace
