// Choosing a window's parameters and filling their control attributes.
#include "catalogue/window_selection.h"
#include "catalogue/control_choice.h"
#include "catalogue/visibility.h"
#include "catalogue/state_access.h"
#include "state_fixture.h"

#include <string>
#include <vector>

using namespace zustandtest;

namespace {

// Checks the two steps that prepare a window's controls. iInitPanelCtrlAttribute walks the master
// list, writes one descriptor per matching parameter or element into a ParArray and returns the
// index behind the last one; cSelectPanelCtrlAttribute then fills the range from first to that end
// and reports parameter numbers and types. The second step relies on the parameter numbers in the
// descriptors, so it comes after the first, and the device state must be set before both. Expected
// values come mostly from the single lookup functions, called in the same state.
class WindowSelection : public Cat3Test {};

// The master-list position of a parameter, -1 when it is not in the list.
int masterPosition(int nr) {
    const auto list = MasterParamList();
    // The first hit counts, so a number that stood in the list twice would report its earlier
    // position.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == nr) return static_cast<int>(i);
    return -1;
}

TEST_F(WindowSelection, FirstAboveTheListReturnsFirst) {
    applyDevice(DEVICE_ZT4, 0);
    ParArray d;
    // Getting first back means an empty range, which a caller can pass on as the end index. The
    // array is not even enlarged, as the check on d shows.
    EXPECT_EQ(iInitPanelCtrlAttribute("B", "0", "p", d, 647, 0), 647);
    EXPECT_EQ(iInitPanelCtrlAttribute("B", "0", "p", d, 900, 0), 900);
    EXPECT_TRUE(d.empty());
}

// Every descriptor made belongs to the window, the card type and the category,
// in master-list order, with the value address of its element.
TEST_F(WindowSelection, SelectsByKeyAndTags) {
    applyDevice(DEVICE_ZT4, 2);
    ParArray d;
    // The arguments are window key, card type, category, target array, start and element. With a
    // start of 0 the returned end index is also the number of descriptors.
    const int n = iInitPanelCtrlAttribute("B", "2", "p", d, 0, 0);
    ASSERT_GT(n, 0);
    // The array may be longer than the result. Only the entries below n belong to the window.
    ASSERT_GE(static_cast<int>(d.size()), n);
    int lastPos = -1;
    for (int i = 0; i < n; ++i) {
        const auto& x = d[static_cast<std::size_t>(i)];
        EXPECT_NE(sGetParamPanel(x.iParamNr).find('B'), std::string::npos) << x.iParamNr;
        EXPECT_NE(x.acVersion.find('2'), std::string::npos) << x.iParamNr;
        // A parameter tagged 'j' is also accepted when category "p" is asked for.
        EXPECT_TRUE(x.acVersion.find('p') != std::string::npos || x.acVersion.find('j') != std::string::npos);
        const int pos = masterPosition(x.iParamNr);
        // Equal positions are allowed, since one parameter may fill several neighbouring
        // descriptors.
        EXPECT_GE(pos, lastPos);
        lastPos = pos;
        int type = -1;
        // This compares addresses, not values: the descriptor must point at the live parameter.
        EXPECT_EQ(x.apvWert[0], pvGetParamInfo(&type, x.iParamNr, 0));
        EXPECT_EQ(x.iParamTyp, type);
    }
    // Nothing of the window is left out.
    int expected = 0;
    // Applies the same three conditions to the whole master list, so a matching parameter that was
    // passed over makes n too small.
    for (int nr : MasterParamList()) {
        const std::string v = sGetParamVersion(nr);
        if (sGetParamPanel(nr).find('B') != std::string::npos && v.find('2') != std::string::npos &&
            (v.find('p') != std::string::npos || v.find('j') != std::string::npos))
            ++expected;
    }
    EXPECT_EQ(n, expected);
}

// `first` is both the descriptor index written first and the first list position looked at.
TEST_F(WindowSelection, FirstIsDescriptorIndexAndListStart) {
    applyDevice(DEVICE_ZT4, 2);
    ParArray all;
    const int n = iInitPanelCtrlAttribute("B", "2", "p", all, 0, 0);
    ASSERT_GT(n, 1);
    const int secondNr = all[1].iParamNr;
    // If the second parameter of B stands at list position 5, the next call starts looking there
    // and also writes its first descriptor to part[5]. The end is then 5 + n - 1, because only the
    // first parameter is missed.
    const int start = masterPosition(secondNr);
    ASSERT_GT(start, 0);
    ParArray part;
    const int end = iInitPanelCtrlAttribute("B", "2", "p", part, start, 0);
    EXPECT_EQ(part[static_cast<std::size_t>(start)].iParamNr, secondNr);
    EXPECT_EQ(end - start, n - 1);  // the first parameter lies before the start position
    // A second call appends behind the first call's result.
    ParArray twice;
    const int a = iInitPanelCtrlAttribute("A", "2", "p", twice, 0, 0);
    // Here a is again both write index and list start, so parameters of D that stand before
    // position a are not found. That is why only b >= a can be demanded.
    const int b = iInitPanelCtrlAttribute("D", "2", "p", twice, a, 0);
    EXPECT_GE(b, a);
}

TEST_F(WindowSelection, DigitalInputLampsOnePerInput) {
    for (int inputs : {0, 3}) {
        reset();
        // The plain device has two digital inputs. Two 'X' entries remove both, and the 'D' in the
        // other branch adds a third, which the ASSERT below confirms before lamps are counted.
        if (inputs == 0) applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'X'}, {5, 'X'}});
        else applyDevice(DEVICE_ZT4, 0, 'A', {{6, 'D'}});
        ASSERT_EQ(ucGetAnzDigEinAus(0), inputs);
        ParArray d;
        // Although element 0 is asked for, parameter 10016 gets one descriptor per digital input,
        // and none without inputs.
        const int n = iInitPanelCtrlAttribute("V", "0", "v", d, 0, 0);
        std::vector<int> lamps;
        for (int i = 0; i < n; ++i)
            if (d[static_cast<std::size_t>(i)].iParamNr == 10016) lamps.push_back(i);
        EXPECT_EQ(static_cast<int>(lamps.size()), inputs);
        std::vector<int> numbers, types;
        EXPECT_EQ(cSelectPanelCtrlAttribute("V", d, 0, n, numbers, types, 0), 0);
        for (std::size_t k = 0; k < lamps.size(); ++k) {
            const auto& x = d[static_cast<std::size_t>(lamps[k])];
            EXPECT_EQ(x.iColor, 65280);
            EXPECT_EQ(x.iColor2, -1);
            int type = -1;
            // Lamp k must point at element k, so the lamps follow the order of the inputs.
            EXPECT_EQ(x.apvWert[0], pvGetParamInfo(&type, 10016, static_cast<int>(k)));
        }
    }
}

TEST_F(WindowSelection, AttributesComeFromTheLookups) {
    applyDevice(DEVICE_ZT4, 2, 'C');
    vSetSollwertNeuFlag(1);
    // With the fieldbus card 'C' this setting belongs to the bus-fed state that the last loop of
    // the test expects. It must be made before the descriptors are filled.
    setInt(203, 0, 1);
    ParArray d;
    const int n = iInitPanelCtrlAttribute("B", "2", "p", d, 0, 0);
    ASSERT_GT(n, 0);
    std::vector<int> numbers, types;
    ASSERT_EQ(cSelectPanelCtrlAttribute("B", d, 0, n, numbers, types, 0), 0);
    ASSERT_GE(static_cast<int>(numbers.size()), n);
    for (int i = 0; i < n; ++i) {
        const auto& x = d[static_cast<std::size_t>(i)];
        const int nr = x.iParamNr;
        SCOPED_TRACE(nr);
        // Both output vectors are indexed like the descriptors, so entry i describes d[i].
        EXPECT_EQ(numbers[static_cast<std::size_t>(i)], nr);
        EXPECT_EQ(types[static_cast<std::size_t>(i)], x.iParamTyp);
        EXPECT_EQ(x.iDimmed, cSelectDimmedCtrl(nr, 0));
        EXPECT_EQ(x.iVisible, cSelectVisibleCtrl(nr, 0, "B"));
        EXPECT_EQ(x.iPnlIndex, cSelectParPnlIndex(nr, 0, "B"));
        EXPECT_EQ(x.iCtrlIndex, cSelectParCtrlIndex(nr, 0, "B"));
        EXPECT_EQ(x.iCtrlStyle, iSelectParCtrlStyle(nr));
        EXPECT_EQ(x.iAnzAuswahl, cSelectParAnzAuswahl(nr));
        EXPECT_EQ(x.iColor2, -1);
        int group = 0;
        EXPECT_EQ(x.iPosMC, iGetParamGruppeMC(&group, nr));
        EXPECT_EQ(x.iGruppeMC, group);
        double factor = 0;
        EXPECT_EQ(x.cFaktorArt, cGetParamFaktor(&factor, nr));
        EXPECT_EQ(x.dFaktor, factor);
        // -1 means that the parameter has no selection list. A count of 0 or more takes the other
        // branch, where the unit must be empty.
        if (x.iAnzAuswahl == -1) {
            // A value without a list shows its unit in brackets.
            ASSERT_GE(x.acEinheit.size(), 2u);
            EXPECT_EQ(x.acEinheit.front(), '[');
            EXPECT_EQ(x.acEinheit.back(), ']');
        } else {
            EXPECT_EQ(x.acEinheit, "");
            for (int j = 0; j < x.iAnzAuswahl; ++j) {
                std::string text;
                int value = 0;
                // Only the value is compared; the text is fetched because the function returns
                // both.
                vSelectParAuswahlText(text, value, nr, 0, 0, j);
                EXPECT_EQ(x.aiAuswahlWert[static_cast<std::size_t>(j)], value);
            }
        }
    }
    // The bus-fed command value: the input rows are dimmed, the bus scaling is not.
    for (int i = 0; i < n; ++i) {
        const auto& x = d[static_cast<std::size_t>(i)];
        if (x.iParamNr == 501) {
            EXPECT_EQ(x.iDimmed, 1);
        }
        if (x.iParamNr == 512) {
            EXPECT_EQ(x.iDimmed, 0);
        }
    }
}

TEST_F(WindowSelection, FirstEqualToEndFillsNothing) {
    applyDevice(DEVICE_ZT4, 0);
    ParArray d(3);
    std::vector<int> numbers, types;
    EXPECT_EQ(cSelectPanelCtrlAttribute("B", d, 2, 2, numbers, types, 0), 0);
    // The style of d[2] still has its initial -1, so the entry at first was not touched when first
    // equals end.
    EXPECT_EQ(d[2].iCtrlStyle, -1);
    EXPECT_TRUE(numbers.empty());
}

// Array parameters: one descriptor per element with a negative index; one
// descriptor for the given element, typed as a single element, otherwise.
TEST_F(WindowSelection, ArrayParameters) {
    applyDevice(DEVICE_ZT4, 3);
    vSetQVLV2Flag(1);
    // Find an array parameter that some window selects.
    int found = 0;
    char key = 0;
    int arrayType = 0;
    for (int nr : MasterParamList()) {
        int type = -1;
        pvGetParamInfo(&type, nr, 0);
        // These four type codes are the arrays. The test takes the first one that a window on card
        // '3' selects in category p or j, so it does not depend on a fixed parameter number.
        if (type != 4 && type != 16 && type != 5 && type != 13) continue;
        const std::string panel = sGetParamPanel(nr);
        const std::string version = sGetParamVersion(nr);
        if (panel.empty() || panel == "?" || version.find('3') == std::string::npos) continue;
        if (version.find('p') == std::string::npos && version.find('j') == std::string::npos) continue;
        if (iGetParamSize(type, nr) < 8) continue;
        found = nr;
        key = panel[0];
        arrayType = type;
        break;
    }
    if (found == 0) GTEST_SKIP() << "no array parameter is selected by a window";
    const std::string k(1, key);
    // Types 4 and 16 have elements of 4 bytes, the other two of 8. A size of 24 bytes is therefore
    // 6 or 3 elements.
    const int width = (arrayType == 4 || arrayType == 16) ? 4 : 8;
    const int elements = iGetParamSize(arrayType, found) / width;

    ParArray d;
    const int n = iInitPanelCtrlAttribute(k, "3", "p", d, 0, -1);
    std::vector<int> numbers, types;
    cSelectPanelCtrlAttribute(k, d, 0, n, numbers, types, -1);
    std::vector<int> idx;
    for (int i = 0; i < n; ++i)
        if (d[static_cast<std::size_t>(i)].iParamNr == found) idx.push_back(i);
    // Must hold before the loop below, which indexes idx once per element.
    ASSERT_EQ(static_cast<int>(idx.size()), elements);
    for (int e = 0; e < elements; ++e) {
        const auto& x = d[static_cast<std::size_t>(idx[static_cast<std::size_t>(e)])];
        EXPECT_EQ(x.iParamTyp, arrayType);  // the catalogue's type for every element
        int type = -1;
        EXPECT_EQ(x.apvWert[0], pvGetParamInfo(&type, found, e));
    }

    ParArray one;
    const int m = iInitPanelCtrlAttribute(k, "3", "p", one, 0, 1);
    cSelectPanelCtrlAttribute(k, one, 0, m, numbers, types, 1);
    int count = 0;
    for (int i = 0; i < m; ++i) {
        const auto& x = one[static_cast<std::size_t>(i)];
        if (x.iParamNr != found) continue;
        ++count;
        // A single element is reported with its scalar type: 4 becomes 2, 16 becomes 15, 5 becomes
        // 3 and 13 becomes 12. With index -1 above, the array type stays.
        const int single = arrayType == 4 ? 2 : arrayType == 16 ? 15 : arrayType == 5 ? 3 : 12;
        EXPECT_EQ(x.iParamTyp, single);
        EXPECT_EQ(types[static_cast<std::size_t>(i)], single);
    }
    EXPECT_EQ(count, 1);
}

// The recording time base scales the entry factor of 200112 at the moment
// the window fills its attributes.
TEST_F(WindowSelection, EntryFactorFollowsRecordingSettings) {
    applyDevice(DEVICE_ZT4, 0);
    // The descriptor is made by hand with nothing but its number, which is enough for the factor
    // to be looked up.
    ParArray d(1);
    d[0].iParamNr = 200112;
    std::vector<int> numbers, types;
    auto setDouble = [](int nr, double v) {
        int type = -1;
        pvGetParamInfo(&type, nr, 0);
        // Class 2 parameters take the value through the double argument, the others through the
        // int, where a fraction would be cut off.
        if (iGetParamTypeClass(type) == 2) cSetParamValue(nr, 0, nullptr, 0, v);
        else cSetParamValue(nr, 0, nullptr, static_cast<int>(v), 0.0);
    };
    setDouble(11543, 500);
    setDouble(11544, 4);
    cSelectPanelCtrlAttribute("2", d, 0, 1, numbers, types, 0);
    // The expected values fit 500 * 4 / 1000 = 2 and, after the change to 10, 500 * 10 / 1000 = 5.
    // The same descriptor is filled again, so an old factor must be overwritten.
    EXPECT_DOUBLE_EQ(d[0].dAnzeigeFaktor, 2.0);
    EXPECT_EQ(d[0].iAnzeigeFaktorArt, 1);
    setDouble(11544, 10);
    cSelectPanelCtrlAttribute("2", d, 0, 1, numbers, types, 0);
    EXPECT_DOUBLE_EQ(d[0].dAnzeigeFaktor, 5.0);

    struct Fixed {
        int nr;
        double factor;
        int code;
    };
    // Four other parameters with their factor and its code: 1 goes with a scaling such as 10.0 or
    // 0.001, 0 with a plain 1.0, and 2 with a factor of 0.0.
    for (const Fixed f : {Fixed{909, 0.0, 2}, Fixed{913, 10.0, 1}, Fixed{1217, 0.001, 1}, Fixed{200105, 1.0, 0}}) {
        ParArray x(1);
        x[0].iParamNr = f.nr;
        cSelectPanelCtrlAttribute("B", x, 0, 1, numbers, types, 0);
        EXPECT_DOUBLE_EQ(x[0].dAnzeigeFaktor, f.factor) << f.nr;
        EXPECT_EQ(x[0].iAnzeigeFaktorArt, f.code) << f.nr;
    }
}

}  // namespace
