// Selection lists (entry counts, offered entries and the values they store)
// and the small control lookups.
#include "catalogue/control_choice.h"
#include "state_fixture.h"

#include <functional>
#include <string>
#include <vector>

using namespace zustandtest;

namespace {

// The lookups for entry counts, style and mode take no channel argument. They work on the channel
// chosen with cSetKanalNr(), which is therefore part of the state a test sets up.
class ControlSelection : public Cat3Test {};

TEST_F(ControlSelection, EntryCounts) {
    struct Case {
        const char* what;
        std::function<void()> state;
        int nr;
        // -1 means that the parameter has no selection list at all.
        int count;
    };
    // Many cases come in pairs that differ in one condition. The internal signals add 8 entries:
    // list 402 grows from 9 to 17. Parameter 503 gets them only for a digital command value (501
    // set to 2) and stays at 9 for a voltage one, although the flag is up in both cases. Where a
    // case selects channel 1 and also needs a parameter, as with 804, it writes that parameter for
    // channel 1.
    const std::vector<Case> cases = {
        {"no list", [] { applyDevice(DEVICE_ZT4, 0); }, 506, -1},
        {"ring slide", [] { applyDevice(DEVICE_ZT4, 0); }, 115, 3},
        {"fixed two", [] { applyDevice(DEVICE_ZT4, 0); }, 32004, 2},
        {"fixed three", [] { applyDevice(DEVICE_ZT4, 0); }, 30023, 3},
        {"teach-in buffers", [] { applyDevice(DEVICE_ZT4, 0); }, 641, 3},
        {"smoothing factors", [] { applyDevice(DEVICE_ZT4, 0); }, 10203, 7},
        {"profile selections", [] { applyDevice(DEVICE_ZT4, 0); }, 625, 8},
        {"inputs without internal signals", [] { applyDevice(DEVICE_ZT4, 0); }, 402, 9},
        {"inputs with internal signals", [] { applyDevice(DEVICE_ZT4, 0); vSetIntSigFlag(1); }, 402, 17},
        {"outputs with internal signals", [] { applyDevice(DEVICE_ZT4, 0); vSetIntSigFlag(1); }, 1108, 21},
        {"outputs without", [] { applyDevice(DEVICE_ZT4, 0); }, 190, 13},
        {"inverted inputs", [] { applyDevice(DEVICE_ZT4, 0); vSetInvDigEinFlag(1); }, 701, 4},
        {"503 for a digital command value with internal signals",
         [] { applyDevice(DEVICE_ZT4, 0); vSetIntSigFlag(1); setInt(501, 0, 2); }, 503, 17},
        {"503 for a voltage command value", [] { applyDevice(DEVICE_ZT4, 0); vSetIntSigFlag(1); }, 503, 9},
        {"analog inputs of a voltage signal", [] { applyDevice(DEVICE_ZT4, 0); }, 502, 5},
        {"analog inputs of a frequency signal", [] { applyDevice(DEVICE_ZT4, 0); setInt(501, 0, 3); }, 502, 9},
        {"analog inputs of an encoder", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 5); }, 1202, 3},
        {"101202 follows 1201", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 5); }, 101202, 3},
        {"controller mode on an amplifier", [] { applyDevice(DEVICE_ZT4, 0); }, 201, 2},
        {"controller mode on a controller", [] { applyDevice(DEVICE_ZT4, 2); }, 201, 12},
        {"controller mode beyond the controllers",
         [] { applyDevice(DEVICE_ZT4, 2, 'A', {}, 4); cSetKanalNr(3); }, 201, 5},
        {"516 with external velocity", [] { applyDevice(DEVICE_ZT4, 0); vSetExtGeschwFlag(1); }, 516, 5},
        {"516 with external manipulated variable",
         [] { applyDevice(DEVICE_ZT4, 0); vSetExtGeschwFlag(1); vSetExtStellFlag(1); }, 516, 6},
        {"801 on the last channel", [] { applyDevice(DEVICE_ZT4, 0); cSetKanalNr(1); }, 801, 1},
        {"801 below the last channel", [] { applyDevice(DEVICE_ZT4, 0); }, 801, 4},
        {"801 with all channels free", [] { applyDevice(DEVICE_ZT4, 0); vSetAlleKanaeleFreiFlag(1); cSetKanalNr(1); }, 801, 4},
        {"801 for a 4/3-way valve with one solenoid",
         [] { applyDevice(DEVICE_GN6, 0); vSet43Wege1MagFlag(1); setInt(804, 1, 1); cSetKanalNr(1); }, 801, 4},
        {"806 by free channels", [] { applyDevice(DEVICE_ZT4, 0, 'A', {}, 4); }, 806, 5},
        {"solenoid outputs", [] { applyDevice(DEVICE_ZT4, 0); }, 901, 3},
        {"1003 with signal limit", [] { applyDevice(DEVICE_ZT4, 0); vSetSignalLimitFlag(1); }, 1003, 12},
        {"1102 with limit and second variable",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSignalLimitFlag(1); vSetStellgroesse2Flag(1); }, 1102, 13},
        {"1201 on channel 0 of LPH", [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); }, 1201, 5},
        {"1201 on channel 1 of LPH", [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); cSetKanalNr(1); }, 1201, 8},
        {"1221 on LPH", [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); }, 1221, 8},
        {"1221 enhanced", [] { applyDevice(DEVICE_ZT4, 3); vSetIstwertNeuFlag(1); vSetIstwertEnhAuswahlFlag(1); }, 1221, 7},
        {"1301 on LPH", [] { applyDevice(DEVICE_HX5, 3); vSetLPHFlag(1); }, 1301, 17},
        {"2005 with LVDT", [] { applyDevice(DEVICE_RLQ, 0); vSetLVDTFlag(1); }, 2005, 6},
        {"200109 enhanced recording", [] { applyDevice(DEVICE_ZT4, 0); vSetSigAufzEnhFlag(1); }, 200109, 4},
        {"switching solenoid lists", [] { applyDevice(DEVICE_ZT4, 0); }, 1805, 23},
    };
    for (const auto& c : cases) {
        // Puts back the selected channel as well as the flags: "801 below the last channel"
        // expects 4 entries directly after a case that selected channel 1 and got 1.
        reset();
        c.state();
        EXPECT_EQ(cSelectParAnzAuswahl(c.nr), c.count) << c.what;
    }
}

TEST_F(ControlSelection, StyleArrowsColourModeJustifyLength) {
    applyDevice(DEVICE_ZT4, 0);
    // Mode 1 lets the user enter a value and mode 0 makes the control an indicator, as the checks
    // of 10541 and 10584 at the end show. A colour or length of -1 means that the lookup has none
    // for this number.
    struct Case {
        int nr, style, arrow, colour, mode, len;
    };
    // The columns are independent of each other, so one cannot be derived from another: 10087 has
    // a text length of 255 although its mode is 0, and 10645 shares style 100 with 1505 but
    // differs in arrow, mode and length.
    const Case cases[] = {
        {115, 304, 1, -1, 1, -1},      {301, 170, 0, -1, 1, 9},     {302, 170, 0, -1, 1, 5},
        {1003, 225, 1, -1, 1, -1},     {1318, 226, 1, -1, 1, -1},   {10016, 262, 1, 65280, 0, 1},
        {10107, 262, 1, 65280, 0, 1},  {402, 301, 1, -1, 1, -1},    {30004, 301, 1, -1, 1, -1},
        {1505, 100, 0, -1, 0, -1},     {10544, 170, 0, -1, 1, 64},  {10645, 100, 1, -1, 1, 30},
        {100103, 100, 1, -1, 1, 99},   {210103, 100, 0, -1, 0, -1}, {10087, 170, 0, -1, 0, 255},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(iSelectParCtrlStyle(c.nr), c.style) << c.nr;
        EXPECT_EQ(cSelectParCtrlArrow(c.nr), c.arrow) << c.nr;
        EXPECT_EQ(iSelectParColor(c.nr, 1), c.colour) << c.nr;
        // The colour belongs to the second argument 1. With 0 there is none, even for 10016 and
        // 10107, which give 65280 above.
        EXPECT_EQ(iSelectParColor(c.nr, 0), -1) << c.nr;
        EXPECT_EQ(iSelectParCtrlMode(c.nr), c.mode) << c.nr;
        EXPECT_EQ(iSelectParTextEntryLen(c.nr), c.len) << c.nr;
    }
    // Justification: fixed for a few numbers, else by the value type.
    EXPECT_EQ(iSelectParTextJustify(301), 0);
    EXPECT_EQ(iSelectParTextJustify(10646), 0);
    EXPECT_EQ(iSelectParTextJustify(302), 32);
    EXPECT_EQ(iSelectParTextJustify(100003), 32);
    // These record that the loop met both kinds of value type. Without them, a change in the
    // parameter table could leave one of the two justifications untested while the loop still
    // passed.
    bool sawInteger = false, sawOther = false;
    for (int nr : {402, 506, 601, 1201, 1206, 1402, 2001, 10006, 10010}) {
        // The type is read from the parameter table instead of being listed here, so the
        // expectation follows the table. If the call left it at -1, the parameter would count as
        // not integer and 16 would be expected.
        int type = -1;
        pvGetParamInfo(&type, nr, 0);
        // These five type codes count as integers and expect 32; any other code expects 16.
        const bool integer = type == 2 || type == 4 || type == 9 || type == 15 || type == 16;
        (integer ? sawInteger : sawOther) = true;
        EXPECT_EQ(iSelectParTextJustify(nr), integer ? 32 : 16) << nr;
    }
    EXPECT_TRUE(sawInteger && sawOther);
    // The device identity can be typed only off-line.
    EXPECT_EQ(iSelectParCtrlMode(10541), 1);
    vSetKomFlag(1);
    // The same number answered 1 just before, so only the communication flag can have turned the
    // control into an indicator.
    EXPECT_EQ(iSelectParCtrlMode(10541), 0);
    // 10584 is an indicator on a HART module.
    EXPECT_EQ(iSelectParCtrlMode(10584), 1);
    // The flag is still up when 10584 answers 1 above, so being on-line does not make it an
    // indicator; changing the module letter to 'E' does.
    applyDevice(DEVICE_ZT4, 0, 'E');
    EXPECT_EQ(iSelectParCtrlMode(10584), 0);
}

}  // namespace
