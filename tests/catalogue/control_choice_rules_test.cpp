// The entries of selection lists: which the device offers, the values they
// store and their texts.
#include "catalogue/control_choice.h"
#include "state_fixture.h"

#include <functional>
#include <string>
#include <vector>
#include "catalogue/state_params.h"

using namespace zustandtest;

namespace {

// The lists depend on a shared device state that applyDevice(), the flag setters and setInt()
// change, so a test has to establish that state before it asks for entries.
class ListEntries : public Cat3Test {};

// One list entry as the lookup returns it. An empty text marks an entry that is not offered; the
// value cannot show this, because 0 is also a regular stored value.
struct Choice {
    std::string text;
    int value = 0;
};
// Reads entry k of list nr. Text and value are both output arguments of the lookup and start out
// empty and 0, so an entry the lookup leaves alone reads as not offered.
Choice entry(int nr, int k, int channel = 0) {
    Choice c;
    vSelectParAuswahlText(c.text, c.value, nr, channel, 0, k);
    return c;
}
// The stored values of all entries, with -1 for an entry the device cannot offer.
std::vector<int> offeredValues(int nr, int channel = 0) {
    std::vector<int> v;
    // A parameter without a list reports -1 entries. The loop then does not run and the result is
    // an empty vector.
    const int n = cSelectParAnzAuswahl(nr);
    for (int k = 0; k < n; ++k) {
        const Choice c = entry(nr, k, channel);
        // The decision rests on the text alone: an entry with an empty text becomes -1 even if it
        // stores a value. Such lists have to be read through entry() instead, as the test of
        // parameter 806 does.
        v.push_back(c.text.empty() ? -1 : c.value);
    }
    return v;
}

TEST_F(ListEntries, StoredValuesOfLists) {
    struct Case {
        const char* what;
        // Kept as a function so that building the table changes nothing; the state is set only
        // when the loop reaches the case.
        std::function<void()> state;
        int nr;
        // Other negative numbers, such as the -5 to -8 of list 201 or the -2 of list 1404, are
        // real stored values.
        std::vector<int> values;  // -1: entry not offered
    };
    // In the first case entries 0 to 7 are digital inputs, of which only 0 and 1 are offered;
    // entries 8 to 15 are the internal signals, stored as 128 to 135, and entry 16 is "not used",
    // stored as 255. A stored value need not equal the entry number: entry 4 of list 190 stores 2
    // on the basic amplifier and 4 on the enhanced one.
    const std::vector<Case> cases = {
        {"input list with internal signals, input 3 absent",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{6, 'X'}}); vSetIntSigFlag(1); }, 402,
         {0, 1, -1, -1, -1, -1, -1, -1, 128, 129, 130, 131, 132, 133, 134, 135, 255}},
        {"output list on a basic ZT4 amplifier",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{16, 'D'}, {17, 'D'}, {8, 'D'}}); }, 190,
         {0, 1, -1, -1, 2, -1, -1, -1, -1, -1, -1, -1, 255}},
        {"output list on an enhanced ZT4 amplifier",
         [] { applyDevice(DEVICE_ZT4, 1, 'A', {{16, 'D'}, {17, 'D'}, {8, 'D'}, {34, 'X'}, {35, 'X'}}); }, 190,
         {0, 1, -1, -1, 4, -1, -1, -1, -1, -1, -1, -1, 255}},
        {"controller modes on an amplifier", [] { applyDevice(DEVICE_ZT4, 0); }, 201, {1, 3}},
        {"controller modes with one solenoid",
         [] { applyDevice(DEVICE_GN6, 2); }, 201, {1, 3, 4, -1, 6, -1, -1, -6, -1, -1, -1, -1}},
        {"controller modes with two solenoids",
         [] { applyDevice(DEVICE_ZT4, 2); }, 201, {1, 3, 4, -5, 6, 9, 7, -6, -7, -8, -1, -1}},
        {"controller modes on LPH", [] { applyDevice(DEVICE_HX5, 2); vSetLPHFlag(1); }, 201,
         {1, -1, -1, -5, 6, 9, 7, -1, -1, -1, -1, -1}},
        {"profile selections", [] { applyDevice(DEVICE_ZT4, 0); }, 621, {255, 0, 1, 2, 3, 4, 5, 6}},
        {"teach-in buffers", [] { applyDevice(DEVICE_ZT4, 0); }, 640, {255, 0, 1}},
        {"J1939 command source", [] { applyDevice(DEVICE_ZT4, 0, 'D'); }, 32004, {50176, 57344}},
        {"CANopen start-up", [] { applyDevice(DEVICE_ZT4, 0, 'C'); }, 30023, {12, 8, 2}},
        {"fluid viscosity", [] { applyDevice(DEVICE_HX5, 3); }, 210034, {158, 144, 130, 110, 100, 88}},
        {"window types", [] { applyDevice(DEVICE_ZT4, 2); }, 1401, {0, 2}},
        {"window types with error", [] { applyDevice(DEVICE_ZT4, 2); }, 1404, {0, -2, 2}},
        {"smoothing factors", [] { applyDevice(DEVICE_ZT4, 0); }, 10201, {-1, -1, -1, 3, 4, 5, 6}},
        {"logic operation", [] { applyDevice(DEVICE_ZT4, 0); }, 10356, {0, 1, 2, 3, 31}},
        {"switching threshold, enhanced signal types without command value 2",
         [] { applyDevice(DEVICE_ZT4, 2); vSetSignalLimitFlag(1); vSetSignalLimitEnhSigTypFlag(1); }, 1411,
         {2, -1, 0, 3, 4, 5}},
        {"switching threshold, plain", [] { applyDevice(DEVICE_ZT4, 2); vSetSignalLimitFlag(1); }, 1411, {0, 1}},
        {"fixed command value enables", [] { applyDevice(DEVICE_ZT4, 0); vSetProfGenFlag(1); }, 601,
         {0, 1, 2, -1, -1, -1}},
        {"solenoid outputs with two solenoids", [] { applyDevice(DEVICE_ZT4, 0); }, 901, {0, 1, 255}},
        {"solenoid outputs with solenoid B absent", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{9, 'X'}}); }, 902,
         {0, 255}},
        {"sensor input 2 only", [] { applyDevice(DEVICE_ZT4, 3, 'A', {{18, 'X'}, {19, 'S'}}); }, 1214, {-1, 1, 255}},
        {"analog inputs of a voltage signal, input 2 absent",
         [] { applyDevice(DEVICE_ZT4, 1, 'A', {{1, 'X'}}); }, 502, {0, -1, 2, 3, 255}},
        {"analog inputs of a frequency signal",
         [] { applyDevice(DEVICE_ZT4, 1); setInt(501, 0, 3); }, 502, {0, 1, 2, 3, -1, -1, -1, -1, 255}},
        {"analog inputs of an encoder", [] { applyDevice(DEVICE_ZT4, 3); setInt(1201, 0, 5); }, 1202, {0, 1, 255}},
        {"feedback signal types with an SSI sensor",
         [] { applyDevice(DEVICE_ZT4, 2, 'A', {{18, 'S'}}); }, 1201, {0, 1, -1, -1, -1, 5, 6, -1}},
        {"feedback 2 signal types off LPH", [] { applyDevice(DEVICE_ZT4, 2, 'A', {{18, 'U'}}); }, 101201,
         {0, 1, -1, -1, -1, -1, -1, -1}},
        {"command signal types in operating mode 2",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'F'}}); setInt(801, 0, 2); }, 501,
         {0, -1, -1, -1, -1, -1, -1, -1}},
        {"command signal types with a frequency input",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'F'}}); }, 501, {0, 1, 2, 3, 4, -1, -1, -1}},
        {"digital inputs of a frequency command value",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'F'}, {5, 'D'}}); setInt(501, 0, 3); }, 503,
         {0, -1, -1, -1, -1, -1, -1, -1, 255}},
        {"digital inputs of a voltage command value",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'F'}}); }, 503, {0, -1, -1, -1, 255, 255, 255, 255, 255}},
        {"digital inputs of an encoder feedback",
         [] { applyDevice(DEVICE_ZT4, 3, 'A', {{4, 'F'}, {6, 'F'}}); setInt(1201, 0, 5); }, 1203,
         {0, -1, 255, 255, 255, 255, 255, 255, 255}},
        {"analog output absent", [] { applyDevice(DEVICE_GN6, 0, 'A', {{36, 'X'}}); }, 2006, {255, 255}},
        {"analog output signal type of a current output",
         [] { applyDevice(DEVICE_RLQ, 0, 'A', {{36, 'I'}}); }, 2007, {-1, 1}},
        {"solenoid type on a 4/3-way valve with one solenoid",
         [] { applyDevice(DEVICE_GN6, 0); vSet43Wege1MagFlag(1); setInt(804, 0, 1); }, 803, {0, 1, -1}},
        {"error action with one solenoid", [] { applyDevice(DEVICE_GN6, 0); }, 1002, {0, -1, -1, 3}},
    };
    for (const auto& c : cases) {
        // Flags and parameters set by one case must not reach the next. The plain switching
        // threshold case expects just {0, 1} directly after a case that raised the enhanced signal
        // type flag and got six entries.
        reset();
        c.state();
        EXPECT_EQ(offeredValues(c.nr), c.values) << c.what;
    }
}

TEST_F(ListEntries, EntryTexts) {
    applyDevice(DEVICE_ZT4, 0, 'A', {{16, 'D'}, {17, 'D'}, {8, 'D'}});
    // Without this flag list 402 has 9 entries and entry 8 would be the last one. With it the
    // eight internal signals come in between and "not used" moves to entry 16.
    vSetIntSigFlag(1);
    EXPECT_EQ(entry(402, 8).text, "IntSig1");
    EXPECT_EQ(entry(402, 16).text, "nicht benutzt");
    EXPECT_EQ(entry(190, 4).text, "DigAus3");
    EXPECT_EQ(entry(621, 0).text, "kein Profil");
    // Entry 0 means no profile, so the profile number equals the entry number while the stored
    // value is one less: entry 7 reads "Profil 7" and stores 6.
    EXPECT_EQ(entry(621, 1).text, "Profil 1");
    EXPECT_EQ(entry(627, 7).text, "Profil 7");  // one beyond the profile value texts
    EXPECT_EQ(entry(627, 7).value, 6);
    EXPECT_EQ(entry(201, 0).text, "Wegeventil Steuerung");
    EXPECT_EQ(entry(201, 1).text, "Druck/Mengenventil Steuerung");
    // The text is not the stored value: this entry shows 8, while the table above has 3 stored for
    // the same list and device.
    EXPECT_EQ(entry(10201, 3).text, "8");
    EXPECT_EQ(entry(901, 0).text, "MagAusA");
    EXPECT_EQ(entry(1301, 0).text, "Eigene Einheit");
    // The other displayed units are named by their unit texts.
    EXPECT_EQ(entry(1301, 1).text, "mm");
    EXPECT_EQ(entry(1301, 3).text, "Zoll");
    EXPECT_EQ(entry(1301, 12).text, "Grad/s");
    EXPECT_EQ(entry(1301, 12).value, 12);
    // An entry the device cannot offer is empty and stores 0.
    const Choice absent = entry(402, 2 + 4);
    EXPECT_EQ(absent.text, "");
    EXPECT_EQ(absent.value, 0);

    reset();
    applyDevice(DEVICE_ZT4, 1, 'A', {{16, 'D'}, {17, 'D'}, {8, 'D'}, {34, 'X'}, {35, 'X'}});
    // The same entry number as DigAus3 above. The enhanced card names and stores a different
    // output there, so the entry number alone does not identify an output.
    EXPECT_EQ(entry(190, 4).text, "DigAus5");
    EXPECT_EQ(entry(190, 4).value, 4);
}

// Entry numbers below 0 belong to no list: they come back empty instead of
// indexing the output table.
TEST_F(ListEntries, NegativeEntryIsEmpty) {
    applyDevice(DEVICE_HX5, 0, 'A', {{16, 'D'}});
    // The numbers stand for different kinds of list: outputs, digital inputs, analog inputs,
    // controller modes and CANopen start-up. offeredValues() counts from 0 and would not reach
    // entry -1, so it is requested directly.
    for (int nr : {190, 402, 503, 502, 201, 30023}) {
        const Choice c = entry(nr, -1);
        EXPECT_EQ(c.text, "") << nr;
        EXPECT_EQ(c.value, 0) << nr;
    }
}

TEST_F(ListEntries, ProfileAndUnitTextsInEnglish) {
    applyDevice(DEVICE_ZT4, 2);
    // The language is switched after the device is set and affects the next lookup at once: entry
    // 0 of list 1301 reads "Free unit" here and "Eigene Einheit" in the test above.
    iSetSprache(1);
    EXPECT_EQ(entry(621, 7).text, "profile 7");
    EXPECT_EQ(entry(1301, 2).text, "Deg");
    EXPECT_EQ(entry(1301, 0).text, "Free unit");
}

// The source of the second manipulated variable offers the free channels
// (with the empty text of its value table) and "not used" otherwise.
TEST_F(ListEntries, SecondManipulatedVariableSource) {
    applyDevice(DEVICE_ZT4, 0, 'A', {}, 2);
    // Only the values are compared, because a free channel has an empty text here and would look
    // like an entry that is not offered. Entry 0 stores 255 for "not used", entry 1 stores its
    // channel number 1, and entry 2 falls back to 0.
    EXPECT_EQ(entry(806, 0).value, 255);
    EXPECT_EQ(entry(806, 1).value, 1);
    EXPECT_EQ(entry(806, 2).value, 0);  // channel 2 does not exist
}

}  // namespace

namespace {

// The telegram types come from the fieldbus configuration.
TEST_F(ListEntries, ProfibusTelegramTypes) {
    applyDevice(DEVICE_ZT4, 0, 'B');
    // An empty function removes the source of the telegram types. The list then has 0 entries, not
    // the -1 of a parameter without a list.
    vSetProfibusTelegramTypes({});
    EXPECT_EQ(cSelectParAnzAuswahl(31002), 0);
    // The source is a callback, and the length of the list follows the vector it returns, here
    // four entries.
    vSetProfibusTelegramTypes([] { return std::vector<int>{1, 3, 101, 102}; });
    EXPECT_EQ(cSelectParAnzAuswahl(31002), 4);
    EXPECT_EQ(iSelectParCtrlStyle(31002), 301);
    std::string text;
    // Starts at a value the list cannot store, so the 2 checked below must come from the lookup.
    int value = -1;
    vSelectParAuswahlText(text, value, 31002, 0, 0, 2);
    // The text is the telegram type, but the stored value is its position in the vector: entry 2
    // shows 101 and stores 2.
    EXPECT_EQ(text, "101");
    EXPECT_EQ(value, 2);
    // The callback is shared state and would otherwise stay installed for later tests. A failed
    // EXPECT does not end the test, so this line is reached in that case too.
    vSetProfibusTelegramTypes({});
}

}  // namespace
