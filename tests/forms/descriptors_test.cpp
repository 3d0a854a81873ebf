// Allocation, copy and reset of the form descriptors; the layout metrics.
#include <gtest/gtest.h>

#include "catalogue/form_descriptors.h"
#include "parwin/form_builder.h"

namespace {

// Checks every element, since one call makes all three. Several defaults are -1, 1 or 16, so
// memory that was merely zeroed would fail here.
TEST(FormDescriptors, FreshDescriptorHasItsDefaults) {
    ParArray a = psNewParArray(3);
    ASSERT_EQ(a.size(), 3u);
    for (const sParArray& d : a) {
        EXPECT_EQ(d.iParamTyp, -1);
        EXPECT_EQ(d.iCtrlIndex, -1);
        EXPECT_EQ(d.iCtrlStyle, -1);
        EXPECT_EQ(d.iAnzAuswahl, -1);
        EXPECT_EQ(d.iTextJustify, 16);
        EXPECT_EQ(d.iVisible, 1);
        EXPECT_EQ(d.iCtrlMode, 1);
        EXPECT_DOUBLE_EQ(d.dSchritt, 1.0);
        EXPECT_DOUBLE_EQ(d.dAnzeigeFaktor, 1.0);
        EXPECT_DOUBLE_EQ(d.dFaktor, 1.0);
        // The choice values start as their own index: choice 3 carries the value 3 until a caller
        // sets another.
        for (int k = 0; k < kParChoices; ++k) EXPECT_EQ(d.aiAuswahlWert[static_cast<std::size_t>(k)], k);
        for (void* p : d.apvWert) EXPECT_EQ(p, nullptr);
    }
    // A count of zero or below gives an empty array.
    EXPECT_TRUE(psNewParArray(0).empty());
    EXPECT_TRUE(psNewParArray(-4).empty());
    EXPECT_EQ(psDelParArray(a), 0);
    EXPECT_TRUE(a.empty());
}

TEST(FormDescriptors, FreshPanelDescriptorHasOneTwoColumnGroupPerSheet) {
    PnlArray p = psNewPnlArray(1);
    ASSERT_EQ(p.size(), 1u);
    // The column count is preset for each of the kPnlGroups groups although only one group per
    // sheet is counted, so a caller that raises aiAnzGruppen finds 2 columns already there.
    for (int s = 0; s < kPnlSheets; ++s) {
        EXPECT_EQ(p[0].aiAnzGruppen[static_cast<std::size_t>(s)], 1);
        for (int g = 0; g < kPnlGroups; ++g)
            EXPECT_EQ(p[0].aiGruppeSpalten[static_cast<std::size_t>(s)][static_cast<std::size_t>(g)], 2);
    }
    EXPECT_EQ(p[0].iAnzTabs, 0);
    EXPECT_TRUE(p[0].acOkText.empty() && p[0].acAbbrechenText.empty() && p[0].acHilfeText.empty());
    EXPECT_EQ(psDelPnlArray(p), 0);
    EXPECT_TRUE(p.empty());
}

TEST(FormDescriptors, CopyResults) {
    struct Case {
        int from, to, result;
    };
    // The array has three elements, indices 0 to 2. Equal indices give 1, a negative source 2, a
    // negative target 3, and either index past the end 4, as with 0 to 3 or 5 to 0. Only 0 to 2
    // copies.
    const Case cases[] = {{1, 1, 1}, {-1, 0, 2}, {0, -2, 3}, {0, 3, 4}, {5, 0, 4}, {0, 2, 0}};
    for (const Case& c : cases) {
        ParArray a = psNewParArray(3);
        a[0].iParamNr = 111;
        a[0].iCtrl = 7;
        a[0].cGeaendert = 1;
        a[0].acAuswahlText[3] = "drei";
        a[1].iParamNr = 222;
        a[2].iParamNr = 333;
        EXPECT_EQ(cCopyParArrayElement(a, c.from, c.to), c.result) << c.from << "->" << c.to;
        if (c.result == 0) {
            EXPECT_EQ(a[2].iParamNr, 111);
            EXPECT_EQ(a[2].iCtrl, 7);
            EXPECT_EQ(a[2].cGeaendert, 1);
            EXPECT_EQ(a[2].acAuswahlText[3], "drei");
        } else {
            // A refused copy must leave the three numbers as they were set.
            EXPECT_EQ(a[0].iParamNr, 111);
            EXPECT_EQ(a[1].iParamNr, 222);
            EXPECT_EQ(a[2].iParamNr, 333);
        }
    }
}

TEST(FormDescriptors, ResetKeepsColoursFactorsChangedFlagAndFrameSettings) {
    ParArray a = psNewParArray(2);
    for (sParArray& d : a) {
        d.iParamNr = 5;
        d.iCtrl = 9;
        d.iCtrlStyle = 100;
        d.iColor = 0x00FF00;
        d.iColor2 = -1;
        d.cFaktorArt = 3;
        // Differs from the fresh value 1.0, so a reset that restored the default would show.
        d.dFaktor = 0.5;
        d.cGeaendert = 1;
        d.acName = "x";
    }
    sPnlArray p;
    p.iPanel = 4;
    p.iAnzTabs = 2;
    p.acOkText = "__OK";
    p.iAnwendenBtn = 12;
    p.acAnwendenText = "__Apply for ...";
    p.aiTabResource[1] = 1;
    p.iNichtModal = 1;
    p.aiAnzGruppen[0] = 4;
    vSetDefaultValue(a, 5, p);  // a count above the array's size stops at its end
    for (const sParArray& d : a) {
        EXPECT_EQ(d.iParamNr, 0);
        EXPECT_EQ(d.iCtrl, 0);
        // The style goes back to its fresh value -1, not to 0 like the number and the control.
        EXPECT_EQ(d.iCtrlStyle, -1);
        EXPECT_TRUE(d.acName.empty());
        EXPECT_EQ(d.iColor, 0x00FF00);
        EXPECT_EQ(d.iColor2, -1);
        EXPECT_EQ(d.cFaktorArt, 3);
        EXPECT_DOUBLE_EQ(d.dFaktor, 0.5);
        EXPECT_EQ(d.cGeaendert, 1);
    }
    EXPECT_EQ(p.iPanel, 0);
    EXPECT_EQ(p.iAnzTabs, 0);
    EXPECT_TRUE(p.acOkText.empty());
    EXPECT_EQ(p.aiAnzGruppen[0], 1);
    // These four outlive the reset, so a caller reusing the descriptor for another form must set
    // them itself.
    EXPECT_EQ(p.iAnwendenBtn, 12);
    EXPECT_EQ(p.acAnwendenText, "__Apply for ...");
    EXPECT_EQ(p.aiTabResource[1], 1);
    EXPECT_EQ(p.iNichtModal, 1);
}

TEST(FormMetrics, SetResetAndRefuse) {
    // Selector -1 restores all six metrics. They are shared state, so the test starts from known
    // values whatever ran before it.
    iSetPanelValue(-1, -1);
    const int start[] = {100, 6, 45, 30, 40, 30};
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(iGetPanelValue(s), start[s - 1]);
    struct Case {
        int selector, value, result;
    };
    // Zero is a valid value, a negative one is not. Selectors run from 1 to 6; -1 is missing here
    // because it means reset.
    const Case cases[] = {{1, 300, 0}, {2, 0, 0}, {6, 12, 0}, {1, -1, 1}, {0, 5, 1}, {7, 5, 1}, {-2, 5, 1}};
    for (const Case& c : cases) {
        // Read before the set, because earlier rows leave their values: row {1, -1} must still
        // find the 300 of the first row.
        const int before = iGetPanelValue(c.selector);
        EXPECT_EQ(iSetPanelValue(c.selector, c.value), c.result) << c.selector << "," << c.value;
        EXPECT_EQ(iGetPanelValue(c.selector), c.result == 0 ? c.value : before);
    }
    // With selector -1 the value is ignored, even a negative one.
    EXPECT_EQ(iSetPanelValue(-1, -77), 0);
    for (int s = 1; s <= 6; ++s) EXPECT_EQ(iGetPanelValue(s), start[s - 1]);
}

}  // namespace
