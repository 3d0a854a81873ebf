// The sheet and row of every control of every window, compared between the
// catalogue lookups and the per-window place tables, in device states that
// switch every condition the tables name.
#include "catalogue/control_choice.h"
#include "state_fixture.h"
#include "window_places.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace zustandtest;

namespace {

// Rows and sheets depend on the device state and on the selected channel, so these tests set both
// before they look up a place.
class WindowPlaces : public Cat3Test {};

// A named device state. apply() changes the shared state and is meant to run directly after
// reset(); the name appears in failure messages, because the same control is checked in many
// states.
struct State {
    const char* what;
    std::function<void()> apply;
};

const std::vector<State>& states() {
    // Built on the first call and then shared by the tests that loop over it. The entries hold
    // functions, not results, so they can be applied again in any order.
    static const std::vector<State> s = {
        {"ZT4 basic amplifier", [] { applyDevice(DEVICE_ZT4, 0); }},
        {"ZT4 enhanced controller, Profibus, restricted firmware",
         [] { applyDevice(DEVICE_ZT4, 3, 'B'); vSetNotGesoFlag(1); }},
        {"ZT4 controller, new command value layout, teach-in, second variable",
         [] { applyDevice(DEVICE_ZT4, 2); vSetSollwertNeuFlag(1); vSetTeachInFlag(1); vSetStellgroesse2Flag(1); }},
        {"ZT4 controller, CANopen, new layout, restricted firmware",
         [] { applyDevice(DEVICE_ZT4, 2, 'C'); vSetSollwertNeuFlag(1); vSetNotGesoFlag(1); }},
        {"RLQ amplifier, J1939, 4/3-way valve, curve correction",
         [] { applyDevice(DEVICE_RLQ, 0, 'D'); vSet43Wege1MagFlag(1); vSetKlinieKorr(1); }},
        {"RLQ controller, new layouts, no sensors",
         [] { applyDevice(DEVICE_RLQ, 2, 'A', {{18, 'X'}, {19, 'X'}}); vSetSollwertNeuFlag(1); vSetIstwertNeuFlag(1); vSetNotGesoFlag(1); }},
        {"HX5 controller with LPH and the new feedback layout",
         [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); vSetIstwertNeuFlag(1); vSetSignalLimitFlag(1); }},
        {"HX5 amplifier, signal limitation, temperature sensor",
         [] { applyDevice(DEVICE_HX5, 1); vSetSignalLimitFlag(1); vSetTempSensorFlag(1); }},
        {"GN6 amplifier, curve correction, 4/3-way valve",
         [] { applyDevice(DEVICE_GN6, 0); vSetKlinieKorr(1); vSet43Wege1MagFlag(1); }},
        {"BZF controller, HART 7, signal limitation, one sensor",
         [] { applyDevice(DEVICE_BZF, 2, 'E', {{18, 'X'}, {19, 'S'}}); vSetHART7Flag(1); vSetSignalLimitFlag(1); }},
        {"ZT4 with one digital input, fieldbus, sensor 1 only",
         [] { applyDevice(DEVICE_ZT4, 3, 'C', {{5, 'X'}, {6, 'X'}, {7, 'X'}, {30, 'X'}, {31, 'X'}, {32, 'X'}, {33, 'X'}, {19, 'X'}}); }},
        {"ZT4 with two digital inputs and no sensors, teach-in",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{18, 'X'}, {19, 'X'}}); vSetTeachInFlag(1); vSetNotGesoFlag(1); }},
        {"GN6 without digital inputs",
         [] { applyDevice(DEVICE_GN6, 0, 'B', {{4, 'X'}}); vSetTempSensorFlag(1); }},
    };
    return s;
}

TEST_F(WindowPlaces, TablesDescribeFiftyTwoWindows) {
    // The comparison below walks through this same table, so a window dropped from it would go
    // unnoticed there. The fixed count catches that, and it has to be raised when a window is
    // added.
    EXPECT_EQ(window_places::kWindows.size(), 52u);
}

TEST_F(WindowPlaces, SheetAndRowAgreeWithTheTables) {
    for (const auto& state : states()) {
        reset();
        state.apply();
        // The tables are compared for channel 0 only, since some conditions, such as the one for
        // LPH, hold just there. ASSERT ends the test at once, because with another channel the
        // comparisons that follow would mean nothing.
        ASSERT_EQ(iGetKanalNr(), 0);
        for (const auto& w : window_places::kWindows) {
            for (int i = 0; i < w.count; ++i) {
                const auto& place = w.places[i];
                // sheet() and row() take no arguments and evaluate their conditions against the
                // current device state, so they may be called only after apply() and their results
                // must not be kept for the next state.
                EXPECT_EQ(cSelectParPnlIndex(place.nr, 0, w.key), place.sheet())
                    << "sheet of " << place.nr << " in window " << w.key << ", " << state.what;
                EXPECT_EQ(cSelectParCtrlIndex(place.nr, 0, w.key), place.row())
                    << "row of " << place.nr << " in window " << w.key << ", " << state.what;
            }
        }
    }
}

// The conditions the tables name all change some place across the states
// above (a state list that missed one would leave that branch untested).
TEST_F(WindowPlaces, StatesReachDifferentPlaces) {
    // A control and the key of the window it is looked up in. The key is needed because the same
    // number can have a different row in another window.
    struct Probe {
        int nr;
        const char* key;
    };
    const Probe probes[] = {{504, "B"}, {510, "B"}, {511, "B"}, {516, "B"}, {605, "C"}, {640, "C"},
                            {621, "C"}, {201, "E"}, {908, "F"}, {1001, "G"}, {1101, "H"}, {1210, "I"},
                            {1212, "I"}, {1205, "I"}, {1305, "J"}, {10016, "V"}, {10544, "X"}, {33009, "i"}};
    for (const auto& p : probes) {
        // Collects the distinct rows over all states. No row, -1, counts as a value of its own, so
        // a control that appears in only some states qualifies: 504 has row -1 in the first state,
        // and one state with a real row is enough for it.
        std::vector<int> seen;
        for (const auto& state : states()) {
            reset();
            state.apply();
            const int r = cSelectParCtrlIndex(p.nr, 0, p.key);
            if (std::find(seen.begin(), seen.end(), r) == seen.end()) seen.push_back(r);
        }
        // Fewer than two different rows means that no state switches the condition behind this
        // control. The remedy is a further state in states(), not a smaller number here.
        EXPECT_GE(seen.size(), 2u) << p.nr << " in " << p.key;
    }
}

TEST_F(WindowPlaces, KnownPlaces) {
    applyDevice(DEVICE_ZT4, 0);
    // Without the restricted-firmware flag 504 has no row; with it the rows below move down.
    EXPECT_EQ(cSelectParCtrlIndex(504, 0, "B"), -1);
    EXPECT_EQ(cSelectParCtrlIndex(502, 0, "B"), 2);
    // The device is not set again, so the flag is the only difference between these rows and those
    // above: 504 takes row 2 and pushes 502 from 2 to 3.
    vSetNotGesoFlag(1);
    EXPECT_EQ(cSelectParCtrlIndex(504, 0, "B"), 2);
    EXPECT_EQ(cSelectParCtrlIndex(502, 0, "B"), 3);
    EXPECT_EQ(cSelectParCtrlIndex(513, 0, "B"), 11);
    // The same parameter in the small dead-band window.
    EXPECT_EQ(cSelectParCtrlIndex(505, 0, "n"), 6);
    EXPECT_EQ(cSelectParPnlIndex(505, 0, "n"), 0);
    // Unknown numbers have no row and stand on sheet 0.
    EXPECT_EQ(cSelectParCtrlIndex(101, 0, "B"), -1);
    // Sheet 0 is also a real sheet, on which 505 has row 6 in window "n". An unknown number can
    // therefore be told only by its row of -1.
    EXPECT_EQ(cSelectParPnlIndex(101, 0, "B"), 0);
    // RLQ identity window.
    applyDevice(DEVICE_RLQ, 0);
    // On RLQ 10548 takes row 6 and 10544 follows in row 7; 10544 stands in row 5 on ZT4 and in row
    // 6 on GN6.
    EXPECT_EQ(cSelectParCtrlIndex(10548, 0, "X"), 6);
    EXPECT_EQ(cSelectParCtrlIndex(10544, 0, "X"), 7);
    EXPECT_EQ(cSelectParCtrlIndex(10541, 0, "Z"), 0);
    // On channel 0 of an LPH module the two feedback inputs swap pages.
    applyDevice(DEVICE_HX5, 3);
    vSetIstwertNeuFlag(1);
    EXPECT_EQ(cSelectParPnlIndex(1201, 0, "I"), 1);
    EXPECT_EQ(cSelectParPnlIndex(101201, 0, "I"), 2);
    // Only this flag changes between the two groups of checks: 1201 moves from sheet 1 to 2 and
    // 101201 from 2 to 1.
    vSetLPHFlag(1);
    EXPECT_EQ(cSelectParPnlIndex(1201, 0, "I"), 2);
    EXPECT_EQ(cSelectParPnlIndex(101201, 0, "I"), 1);
    EXPECT_EQ(cSelectParPnlIndex(111201, 0, "I"), 3);
    // Off channel 0 the conditions without the LPH flag hold.
    cSetKanalNr(1);
    // The LPH flag is still up and the second argument is still 0, so it is the channel chosen
    // with cSetKanalNr() that brings 1201 back to sheet 1.
    EXPECT_EQ(cSelectParPnlIndex(1201, 0, "I"), 1);
}

}  // namespace

namespace {

// Rows worked out by hand for nested rules, one line per branch taken.
TEST_F(WindowPlaces, NestedRulesByHand) {
    // The expected rows are plain numbers, not taken from the window_places tables, so a mistake
    // shared by the tables and the lookups would still show here.
    struct Case {
        const char* what;
        std::function<void()> state;
        int nr;
        const char* key;
        int row;
    };
    // Neighbouring cases change one condition at a time, so the effect of a rule can be read off.
    // 908 stands in row 9 on a plain ZT4, in row 11 with the 4/3-way flag and in row 12 with curve
    // correction as well, while GN6 with both stays at 11. For 640 the digital inputs decide: row
    // 11 without any, 3 with one and 6 with two. 1212 has no row without a fieldbus; with one it
    // stands in row 9 without sensors, and either sensor 2 or the restricted firmware moves it to
    // 10.
    const std::vector<Case> cases = {
        {"908, curve correction, 4/3-way, GN6", [] { applyDevice(DEVICE_GN6, 0); vSetKlinieKorr(1); vSet43Wege1MagFlag(1); }, 908, "F", 11},
        {"908, curve correction, 4/3-way, ZT4", [] { applyDevice(DEVICE_ZT4, 0); vSetKlinieKorr(1); vSet43Wege1MagFlag(1); }, 908, "F", 12},
        {"908, curve correction, GN6", [] { applyDevice(DEVICE_GN6, 0); vSetKlinieKorr(1); }, 908, "F", 9},
        {"908, 4/3-way, ZT4", [] { applyDevice(DEVICE_ZT4, 0); vSet43Wege1MagFlag(1); }, 908, "F", 11},
        {"908, plain ZT4", [] { applyDevice(DEVICE_ZT4, 0); }, 908, "F", 9},
        {"1205, no sensors, restricted", [] { applyDevice(DEVICE_ZT4, 2, 'A', {{18, 'X'}, {19, 'X'}}); vSetNotGesoFlag(1); }, 1205, "I", 5},
        {"1205, no sensors", [] { applyDevice(DEVICE_ZT4, 2, 'A', {{18, 'X'}, {19, 'X'}}); }, 1205, "I", 4},
        {"1205, sensor 1", [] { applyDevice(DEVICE_ZT4, 2, 'A', {{18, 'S'}}); }, 1205, "I", 5},
        {"1212 without a fieldbus", [] { applyDevice(DEVICE_ZT4, 2); }, 1212, "I", -1},
        {"1212, fieldbus, no sensors, restricted", [] { applyDevice(DEVICE_ZT4, 2, 'C', {{18, 'X'}, {19, 'X'}}); vSetNotGesoFlag(1); }, 1212, "I", 10},
        {"1212, fieldbus, no sensors", [] { applyDevice(DEVICE_ZT4, 2, 'C', {{18, 'X'}, {19, 'X'}}); }, 1212, "I", 9},
        {"1212, fieldbus, sensor 2", [] { applyDevice(DEVICE_ZT4, 2, 'C', {{18, 'X'}, {19, 'T'}}); }, 1212, "I", 10},
        {"1001 on GN6", [] { applyDevice(DEVICE_GN6, 0); vSetSignalLimitFlag(1); }, 1001, "G", 0},
        {"1001 on HX5 with signal limitation", [] { applyDevice(DEVICE_HX5, 0); vSetSignalLimitFlag(1); }, 1001, "G", 12},
        {"1001 on HX5", [] { applyDevice(DEVICE_HX5, 0); }, 1001, "G", 10},
        {"1001 on ZT4", [] { applyDevice(DEVICE_ZT4, 0); }, 1001, "G", 11},
        {"510, controller, new layout, restricted", [] { applyDevice(DEVICE_ZT4, 2); vSetSollwertNeuFlag(1); vSetNotGesoFlag(1); }, 510, "B", 12},
        {"510, controller, new layout", [] { applyDevice(DEVICE_ZT4, 2); vSetSollwertNeuFlag(1); }, 510, "B", 0},
        {"510, controller", [] { applyDevice(DEVICE_ZT4, 2); }, 510, "B", 11},
        {"510, amplifier", [] { applyDevice(DEVICE_ZT4, 0); }, 510, "B", 9},
        {"510, amplifier, fieldbus, restricted", [] { applyDevice(DEVICE_ZT4, 0, 'C'); vSetNotGesoFlag(1); }, 510, "B", 12},
        {"510, controller card without the function, fieldbus",
         [] { applyDevice(DEVICE_ZT4, 2, 'C'); vSetReglerfunktFlag(0); }, 510, "B", 11},
        {"516, controller card without the function, new layout",
         [] { applyDevice(DEVICE_ZT4, 2); vSetReglerfunktFlag(0); vSetSollwertNeuFlag(1); }, 516, "B", 11},
        {"640 without inputs", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'X'}, {5, 'X'}}); }, 640, "C", 11},
        {"640 with one input", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{5, 'X'}}); }, 640, "C", 3},
        {"640 with two inputs", [] { applyDevice(DEVICE_ZT4, 0); }, 640, "C", 6},
        {"605 with three inputs", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{6, 'D'}}); }, 605, "C", 4},
        {"10544 on GN6", [] { applyDevice(DEVICE_GN6, 0); }, 10544, "X", 6},
        {"10544 on ZT4", [] { applyDevice(DEVICE_ZT4, 0); }, 10544, "X", 5},
        {"201 in the valve window, 4/3-way", [] { applyDevice(DEVICE_ZT4, 0); vSet43Wege1MagFlag(1); }, 201, "E", 4},
        {"201 in the bus window", [] { applyDevice(DEVICE_ZT4, 0); vSet43Wege1MagFlag(1); }, 201, "1", 0},
        {"204 in the bus window", [] { applyDevice(DEVICE_ZT4, 0); }, 204, "1", 4},
        {"10087 in the device name window", [] { applyDevice(DEVICE_ZT4, 0); }, 10087, "r", 1},
    };
    for (const auto& c : cases) {
        // The plain ZT4 case for 908 expects row 9 directly after a case that raised the 4/3-way
        // flag and got 11, so flags must not survive from one case to the next.
        reset();
        c.state();
        EXPECT_EQ(cSelectParCtrlIndex(c.nr, 0, c.key), c.row) << c.what;
    }
}

}  // namespace
