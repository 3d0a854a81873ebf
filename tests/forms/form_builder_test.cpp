// Windows built at run time from descriptor arrays: control kinds, the cell
// geometry, groups, tab pages, buttons, limits.
#include <QImage>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <string>

#include "form_fixture.h"
#include "common/window_helpers.h"
#include "resources/form_pages.h"
#include "ui/ui_qt.h"

using namespace forms_test;

namespace {

int labelWidth(std::initializer_list<std::string> names) {
    int w = 0;
    for (const auto& n : names) w = std::max(w, uiGetDialogTextWidth(n));
    return w + 30;
}

// A two-column group of three numerics: two rows, cells one cell width apart,
// the box and the window sized from the metrics.
TEST_F(FormBuilder, TwoColumnGroupOfThreeNumerics) {
    int v[3] = {1, 2, 3};
    arr_ = {desc(100, "Alpha", 0, 2, &v[0]), desc(100, "Beta long label", 1, 2, &v[1]),
            desc(100, "Gamma", 2, 2, &v[2])};
    pnl_ = frame("Three");
    pnl_.aiGruppeAnzCtrl[0][0] = 3;
    ASSERT_EQ(iCreatePanel(arr_, 3, pnl_, -1), FORM_OK);
    const int L = labelWidth({"Alpha", "Beta long label", "Gamma"});
    const int cell = 100 + L + 6 + 45 + 40;
    const Geo a = geo(arr_[0].iPanel, arr_[0].iCtrl);
    const Geo b = geo(arr_[1].iPanel, arr_[1].iCtrl);
    const Geo c = geo(arr_[2].iPanel, arr_[2].iCtrl);
    EXPECT_EQ(a.top, 40);
    EXPECT_EQ(a.left, L + 30);
    EXPECT_EQ(a.width, 100);
    EXPECT_EQ(b.top, 40);
    EXPECT_EQ(b.left, L + 30 + cell);
    EXPECT_EQ(c.top, 70);
    EXPECT_EQ(c.left, L + 30);
    const Geo w = panelGeo(pnl_.iPanel);
    EXPECT_EQ(w.width, 2 * cell + 20);
    EXPECT_EQ(w.height, (2 * 30 + 50) + 74);
    for (const auto& d : arr_) {
        EXPECT_EQ(uiGetControlKind(d.iPanel, d.iCtrl), UI_NUMERIC);
        EXPECT_EQ(d.iPanel, pnl_.iPanel);
    }
    EXPECT_EQ(pnl_.aiAnzCtrl[0], 3);
    EXPECT_EQ(uiTopPopup(), pnl_.iPanel);  // modal by default
}

// The box of a group: framed decoration at (20, 10), height rows x pitch + 30,
// the caption 7 above it; the next box 20 below.
TEST_F(FormBuilder, GroupFramesAndCaptions) {
    arr_ = {desc(100, "a", 0), desc(100, "b", 1), desc(100, "c", 2), desc(100, "d", 3)};
    pnl_ = frame("Groups", 2);
    pnl_.aiGruppeAnzCtrl[0][0] = 3;
    pnl_.aiGruppeAnzCtrl[0][1] = 1;
    pnl_.aiGruppeSpalten[0][0] = 1;
    pnl_.acGruppeName[0][0] = "First";
    pnl_.acGruppeName[0][1] = "Second";
    ASSERT_EQ(iCreatePanel(arr_, 4, pnl_, 0), FORM_OK);
    const Geo cap1 = geo(pnl_.iPanel, pnl_.aiGruppeNameCtrl[0][0]);
    const Geo cap2 = geo(pnl_.iPanel, pnl_.aiGruppeNameCtrl[0][1]);
    EXPECT_EQ(cap1.top, 20 - 7);
    EXPECT_EQ(cap1.left, 20);
    const int box1 = 3 * 30 + 30;
    EXPECT_EQ(cap2.top, 20 + box1 + 20 - 7);
    std::string text;
    uiGetText(pnl_.iPanel, pnl_.aiGruppeNameCtrl[0][1], &text);
    EXPECT_EQ(text, "Second");
    // One column: rows one pitch apart; the second group's row below its box top.
    EXPECT_EQ(geo(pnl_.iPanel, arr_[1].iCtrl).top, 70);
    EXPECT_EQ(geo(pnl_.iPanel, arr_[2].iCtrl).top, 100);
    EXPECT_EQ(geo(pnl_.iPanel, arr_[3].iCtrl).top, 20 + box1 + 20 + 20);
    // Frames: decorations of the common width at left 10.
    QWidget* content = uiPanelContentWidget(pnl_.iPanel);
    ASSERT_NE(content, nullptr);
    int frames = 0;
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (QString(w->metaObject()->className()) != "QFrame") continue;
        ++frames;
        EXPECT_EQ(w->x(), 10);
        EXPECT_EQ(w->width(), panelGeo(pnl_.iPanel).width - 20);
    }
    EXPECT_EQ(frames, 2);
    // The window's height adds both groups.
    EXPECT_EQ(panelGeo(pnl_.iPanel).height, (3 * 30 + 50) + (1 * 30 + 50) + 74);
}

// Every style gives its control kind at its place relative to the cell.
TEST_F(FormBuilder, ControlPerStyle) {
    iSetPanelValue(PANEL_VALUE_UNIT_GAP, 8);
    struct Case {
        int style;
        int kind;           // 0: nothing built
        bool labelShift;    // left edge at L + x (else x)
        int height, width;  // 0: not checked
    };
    const Case cases[] = {
        {100, UI_NUMERIC, true, 0, 100},     {170, UI_STRING, true, 19, 100},
        {200, UI_COMMAND_BUTTON, false, 24, 100}, {225, UI_CHECK_BOX, false, 15, 15},
        {226, UI_RADIO_BUTTON, false, 15, 15},    {231, UI_TOGGLE, true, 24, 76},
        {262, UI_LED, false, 15, 15},         {301, UI_RING, true, 0, 100},
        {999, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        ParArray a = {desc(c.style, "Label", 0, 2)};
        a[0].iAnzAuswahl = 2;
        a[0].acAuswahlText[0] = "off";
        a[0].acAuswahlText[1] = "on";
        a[0].acOnText = "AN";
        a[0].acOffText = "AUS";
        sPnlArray p = frame("Style");
        p.aiGruppeAnzCtrl[0][0] = 1;
        ASSERT_EQ(iCreatePanel(a, 1, p, -1), FORM_OK) << c.style;
        const int L = c.style == 226 ? 0 : labelWidth({"Label"});
        if (c.kind == 0) {
            EXPECT_EQ(a[0].iCtrl, 0) << c.style;
            EXPECT_EQ(p.aiAnzCtrl[0], 1) << "an unknown style still takes its cell";
        } else {
            EXPECT_EQ(uiGetControlKind(p.iPanel, a[0].iCtrl), c.kind) << c.style;
            const Geo g = geo(p.iPanel, a[0].iCtrl);
            EXPECT_EQ(g.top, 40) << c.style;
            EXPECT_EQ(g.left, c.labelShift ? L + 30 : 30) << c.style;
            if (c.height) {
                EXPECT_EQ(g.height, c.height) << c.style;
            }
            if (c.width) {
                EXPECT_EQ(g.width, c.width) << c.style;
            }
        }
        vDestroyPanel(a, 1, p);
    }
}

// The label of a numeric stands at the cell's x, vertically centred on it; the
// unit text at top + 2 right of the control (or of the box for check boxes).
TEST_F(FormBuilder, LabelsAndUnitTexts) {
    double x = 1.5;
    int y = 1;
    arr_ = {desc(100, "Pressure", 0, 3, &x), desc(225, "Enable", 1, 2, &y), desc(301, "Mode", 2, 2, &y),
            desc(100, "Hidden unit", 3, 3, &x)};
    arr_[0].acEinheit = "bar";
    arr_[1].acEinheit = "-";
    arr_[2].acEinheit = "n.a.";
    arr_[2].iAnzAuswahl = 1;
    arr_[2].acAuswahlText[0] = "one";
    pnl_ = frame("Units");
    pnl_.aiGruppeAnzCtrl[0][0] = 4;
    pnl_.aiGruppeSpalten[0][0] = 1;
    ASSERT_EQ(iCreatePanel(arr_, 4, pnl_, -1), FORM_OK);
    const int L = labelWidth({"Pressure", "Enable", "Mode", "Hidden unit"});
    const Geo unit0 = geo(pnl_.iPanel, arr_[0].iTextCtrl);
    EXPECT_EQ(unit0.top, 42);
    EXPECT_EQ(unit0.left, L + 30 + 100 + 6);
    const Geo unit1 = geo(pnl_.iPanel, arr_[1].iTextCtrl);
    EXPECT_EQ(unit1.top, 72);
    EXPECT_EQ(unit1.left, L + 30 + 6);
    EXPECT_EQ(arr_[2].iTextCtrl, 0) << "\"n.a.\" shows no unit";
    EXPECT_EQ(arr_[3].iTextCtrl, 0) << "an empty unit shows none";
    std::string unit;
    uiGetText(pnl_.iPanel, arr_[0].iTextCtrl, &unit);
    EXPECT_EQ(unit, "bar");
    // The numeric's label: left at the cell, centred on the control.
    QWidget* field = uiControlWidget(pnl_.iPanel, arr_[0].iCtrl);
    ASSERT_NE(field, nullptr);
    bool found = false;
    for (QWidget* w : field->parentWidget()->findChildren<QWidget*>()) {
        if (QString(w->metaObject()->className()) != "QLabel") continue;
        if (w->property("text").toString() != "Pressure") continue;
        found = true;
        EXPECT_EQ(w->x(), 30);
        const int labelMid = w->y() + w->height() / 2;
        const int fieldMid = field->y() + field->height() / 2;
        EXPECT_LE(std::abs(labelMid - fieldMid), 1);
    }
    EXPECT_TRUE(found);
    // Double numerics take the decimals and the step.
    EXPECT_TRUE(uiGetNumericDouble(pnl_.iPanel, arr_[0].iCtrl));
    EXPECT_FALSE(uiGetNumericDouble(pnl_.iPanel, arr_[1].iCtrl));
}

// A unit in brackets as the catalogue gives it is shown as it stands; one
// that holds only blanks (a counter without unit) or "n.a." shows nothing,
// also when the window writes its values again.
TEST_F(FormBuilder, AUnitOfBlanksShowsNone) {
    struct Fall {
        const char* einheit;
        const char* gezeigt;  // nullptr: no unit text
    };
    const Fall faelle[] = {{"[°C]", "[°C]"}, {"[%]", "[%]"},       {"[ ]", nullptr},
                           {" ", nullptr},    {"[  ]", nullptr},    {"[n.a.]", nullptr},
                           {"n.a.", nullptr}, {"[ mm]", "[ mm]"}};
    double x = 1.0;
    arr_.clear();
    for (const Fall& f : faelle) {
        arr_.push_back(desc(100, "Value", static_cast<int>(arr_.size()), 3, &x));
        arr_.back().acEinheit = f.einheit;
    }
    const int n = static_cast<int>(arr_.size());
    pnl_ = frame("Units");
    pnl_.aiGruppeAnzCtrl[0][0] = n;
    pnl_.aiGruppeSpalten[0][0] = 1;
    ASSERT_EQ(iCreatePanel(arr_, n, pnl_, -1), FORM_OK);
    for (int refill : {0, 1}) {
        if (refill) vWritePanel(arr_, n, "", 1, 0, 0);
        for (int i = 0; i < n; ++i) {
            const Fall& f = faelle[i];
            const sParArray& d = arr_[static_cast<std::size_t>(i)];
            if (!f.gezeigt) {
                EXPECT_EQ(d.iTextCtrl, 0) << "\"" << f.einheit << "\"";
                continue;
            }
            ASSERT_NE(d.iTextCtrl, 0) << f.einheit;
            std::string text;
            uiGetText(pnl_.iPanel, d.iTextCtrl, &text);
            EXPECT_EQ(text, f.gezeigt) << "refill " << refill;
        }
    }
}

// The label width is the widest line of a two-line label plus the margin.
TEST_F(FormBuilder, LabelWidthOfTwoLineLabel) {
    const int w1 = uiGetDialogTextWidth("Kanal");
    const int w2 = uiGetDialogTextWidth("Freigabe");
    EXPECT_EQ(iGetCtrlNameLen("Kanal\nFreigabe", 0, 0), std::max(w1, w2) + 30);
    EXPECT_EQ(iGetCtrlNameLen("", 0, 0), 30);
    EXPECT_EQ(iGetCtrlNameLen("x", 0, 500), 500);
    iSetPanelValue(PANEL_VALUE_LABEL_MARGIN, 0);
    EXPECT_EQ(iGetCtrlNameLen("Kanal\nFreigabe", 0, 0), std::max(w1, w2));
}

// A hidden value holder ("j") takes its cell but shows nothing; an invisible
// descriptor takes no cell.
TEST_F(FormBuilder, HiddenHolderTakesCellInvisibleTakesNone) {
    arr_ = {desc(100, "First", 0), desc(100, "Holder", 1), desc(100, "Gone", 2), desc(100, "Last", 3)};
    arr_[1].acVersion = "pj";
    arr_[2].iVisible = 0;
    pnl_ = frame("Hidden");
    pnl_.aiGruppeAnzCtrl[0][0] = 4;
    pnl_.aiGruppeSpalten[0][0] = 1;
    ASSERT_EQ(iCreatePanel(arr_, 4, pnl_, -1), FORM_OK);
    EXPECT_GT(arr_[1].iCtrl, 0);
    EXPECT_FALSE(uiGetVisible(pnl_.iPanel, arr_[1].iCtrl));
    EXPECT_EQ(arr_[2].iCtrl, 0);
    EXPECT_EQ(geo(pnl_.iPanel, arr_[3].iCtrl).top, 40 + 2 * 30);
    EXPECT_EQ(pnl_.aiAnzCtrl[0], 3);
}

// Help, Cancel and OK from the right edge, 100 apart, 39 above the bottom,
// with F1 and Esc; no captions, no buttons and a 4-pixel minimum box.
TEST_F(FormBuilder, ButtonsFromTheRight) {
    arr_ = {desc(100, "x", 0)};
    pnl_ = frame("Buttons");
    pnl_.aiGruppeAnzCtrl[0][0] = 1;
    pnl_.acOkText = "__OK";
    pnl_.acAbbrechenText = "__Cancel";
    pnl_.acHilfeText = "__Help";
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, 10);
    iSetPanelValue(PANEL_VALUE_SPACING, 0);
    ASSERT_EQ(iCreatePanel(arr_, 1, pnl_, 4711), FORM_OK);
    const Geo w = panelGeo(pnl_.iPanel);
    EXPECT_EQ(w.width, 24 + 300 - 20 + 20) << "the buttons' width sets the box";
    const Geo help = geo(pnl_.iPanel, pnl_.iHilfeBtn);
    const Geo cancel = geo(pnl_.iPanel, pnl_.iAbbrechenBtn);
    const Geo ok = geo(pnl_.iPanel, pnl_.iOkBtn);
    EXPECT_EQ(help.left, w.width - 100);
    EXPECT_EQ(cancel.left, w.width - 200);
    EXPECT_EQ(ok.left, w.width - 300);
    for (const Geo& b : {help, cancel, ok}) {
        EXPECT_EQ(b.top, w.height - 39);
        EXPECT_EQ(b.height, 24);
        EXPECT_EQ(b.width, 76);
    }
    EXPECT_EQ(pnl_.aiAnzCtrl[0], 4);
    EXPECT_EQ(iGetFormHelpContext(), 4711);
    // Esc presses Cancel: its commit reaches the window loop.
    uiFlushUserEvents();
    QWidget* win = uiPanelWidget(pnl_.iPanel);
    ASSERT_NE(win, nullptr);
    win->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(win, orva_test::kHangMs));
    QTest::keyClick(win, Qt::Key_Escape);
    UiEvent ev;
    bool cancelled = false;
    while (uiPollEvent(&ev, 20))
        if (ev.kind == UI_EVENT_COMMIT && ev.control == pnl_.iAbbrechenBtn) cancelled = true;
    EXPECT_TRUE(cancelled);

    ParArray b = {desc(100, "x", 0)};
    sPnlArray bare = frame("Bare");
    bare.aiGruppeAnzCtrl[0][0] = 1;
    ASSERT_EQ(iCreatePanel(b, 1, bare, -1), FORM_OK);
    EXPECT_EQ(bare.iOkBtn, 0);
    EXPECT_EQ(bare.iAbbrechenBtn, 0);
    EXPECT_EQ(bare.iHilfeBtn, 0);
    // The metrics set above are still in force: control width 10, no spacing.
    EXPECT_EQ(panelGeo(bare.iPanel).width, std::max(4, (10 + labelWidth({"x"}) + 6 + 45) * 2) + 20);
    vDestroyPanel(b, 1, bare);
}

// Tab pages: built pages labelled from the descriptor, controls of sheet s on
// page s, the window 134 higher than the tallest sheet; a ready-made page.
TEST_F(FormBuilder, TabPagesBuiltAndReadyMade) {
    arr_ = {desc(100, "on one", 0, 2, nullptr, 1), desc(100, "on two", 1, 2, nullptr, 2),
            desc(100, "on two b", 2, 2, nullptr, 2)};
    pnl_ = frame("Tabs");
    pnl_.iAnzTabs = 3;
    pnl_.acTabName = {"One", "Two", "Curve", "", ""};
    pnl_.aiAnzGruppen = {1, 1, 1, 1, 1, 1};
    pnl_.aiGruppeAnzCtrl[1][0] = 1;
    pnl_.aiGruppeAnzCtrl[2][0] = 2;
    pnl_.aiTabResource[2] = KLK_MAGA;
    pnl_.acOkText = "__OK";
    ASSERT_EQ(iCreatePanel(arr_, 3, pnl_, -1), FORM_OK);
    ASSERT_GT(pnl_.iTabCtrl, 0);
    EXPECT_EQ(uiTabPageCount(pnl_.iPanel, pnl_.iTabCtrl), 3);
    EXPECT_EQ(arr_[0].iPanel, pnl_.aiTabPanel[0]);
    EXPECT_EQ(arr_[1].iPanel, pnl_.aiTabPanel[1]);
    EXPECT_EQ(arr_[2].iPanel, pnl_.aiTabPanel[1]);
    EXPECT_TRUE(uiControlExists(pnl_.aiTabPanel[2], KLK_MAGA_GRAPH)) << "the curve page is the resource's panel";
    // The ready-made page is the tallest sheet and the widest.
    const UiPanelDef* def = pGetPanelFormatDef(KLK_MAGA);
    ASSERT_NE(def, nullptr);
    const Geo w = panelGeo(pnl_.iPanel);
    EXPECT_EQ(w.height, def->height + 134);
    EXPECT_EQ(w.width, def->width + 20);
    const Geo tab = geo(pnl_.iPanel, pnl_.iTabCtrl);
    EXPECT_EQ(tab.top, 10);
    EXPECT_EQ(tab.left, 10);
    EXPECT_EQ(tab.height, def->height + 40);
    EXPECT_EQ(tab.width, def->width);
    EXPECT_EQ(pnl_.aiAnzCtrl[1], 1);
    EXPECT_EQ(pnl_.aiAnzCtrl[2], 2);
    EXPECT_EQ(uiGetActivePanel(), pnl_.iPanel) << "the pop-up is on top";
    EXPECT_EQ(uiGetActiveControl(pnl_.aiTabPanel[0]), arr_[0].iCtrl);
    // The text line under a form with tab pages stands 55 above the bottom.
    const int line = iCreateNoEditTextCtrl(pnl_, "note");
    EXPECT_EQ(geo(pnl_.iPanel, line).top, w.height - 55);
    EXPECT_EQ(geo(pnl_.iPanel, line).left, 20);
}

// A ring slide: 22 x items - 17 high, item texts 22 apart from 25 below the
// row; its group's metrics stay changed until they are reset.
TEST_F(FormBuilder, RingSlideGroup) {
    int v = 2;
    arr_ = {desc(304, "Mode", 0, 2, &v)};
    arr_[0].iAnzAuswahl = 4;
    for (int k = 0; k < 4; ++k) {
        arr_[0].acAuswahlText[static_cast<std::size_t>(k)] = "i" + std::to_string(k);
        arr_[0].acAuswahlLabel[static_cast<std::size_t>(k)] = "item " + std::to_string(k);
    }
    pnl_ = frame("Slide");
    pnl_.aiGruppeAnzCtrl[0][0] = 1;
    ASSERT_EQ(iCreatePanel(arr_, 1, pnl_, -1), FORM_OK);
    const Geo s = geo(pnl_.iPanel, arr_[0].iCtrl);
    EXPECT_EQ(uiGetControlKind(pnl_.iPanel, arr_[0].iCtrl), UI_RING_SLIDE);
    EXPECT_EQ(s.height, 71);
    EXPECT_EQ(s.width, 10);
    EXPECT_EQ(s.top, 40 + 30);
    EXPECT_EQ(s.left, 30 + 20);
    EXPECT_EQ(uiGetItemCount(pnl_.iPanel, arr_[0].iCtrl), 4);
    for (int k = 0; k < 4; ++k) {
        const Geo t = geo(pnl_.iPanel, arr_[0].aiAuswahlLabelCtrl[static_cast<std::size_t>(k)]);
        EXPECT_EQ(t.top, 40 + 25 + 22 * k);
        EXPECT_EQ(t.left, 30 + 40);
    }
    EXPECT_EQ(iGetPanelValue(PANEL_VALUE_ROW_PITCH), 22 * 4 + 63);
    EXPECT_EQ(iGetPanelValue(PANEL_VALUE_CTRL_WIDTH), 10);
    iSetPanelValue(-1, -1);
    EXPECT_EQ(iGetPanelValue(PANEL_VALUE_ROW_PITCH), 30);
    EXPECT_EQ(iGetPanelValue(PANEL_VALUE_CTRL_WIDTH), 100);
}

// Descriptor sets beyond the records' limits are refused whole.
TEST_F(FormBuilder, LimitsAreRefused) {
    struct Case {
        const char* what;
        int expect;
    };
    const Case cases[] = {{"tabs", FORM_ERR_TABS}, {"groups", FORM_ERR_GROUPS}, {"sheet", FORM_ERR_SHEET},
                          {"choices", FORM_ERR_CHOICES}, {"count", FORM_ERR_COUNT}};
    for (const Case& c : cases) {
        ParArray a;
        sPnlArray p = frame(c.what);
        int n = 1;
        const std::string w = c.what;
        if (w == "sheet") {
            for (int i = 0; i < kFormSheetMax + 1; ++i) a.push_back(desc(100, "n", i));
            n = kFormSheetMax + 1;
        } else {
            a.push_back(desc(301, "ring", 0));
        }
        if (w == "tabs") p.iAnzTabs = kPnlTabs + 1;
        if (w == "groups") p.aiAnzGruppen[0] = kPnlGroups + 1;
        if (w == "choices") a[0].iAnzAuswahl = kParChoices + 1;
        if (w == "count") n = 2;
        EXPECT_EQ(iCreatePanel(a, n, p, -1), c.expect) << w;
        EXPECT_EQ(p.iPanel, 0) << w;
        EXPECT_EQ(a[0].iCtrl, 0) << w;
    }
    // Exactly at the limits builds.
    ParArray a;
    for (int i = 0; i < kFormSheetMax; ++i) a.push_back(desc(100, "n", i));
    a[0].iCtrlStyle = 301;
    a[0].iAnzAuswahl = kParChoices;
    for (auto& t : a[0].acAuswahlText) t = "t";
    sPnlArray p = frame("full");
    p.aiAnzGruppen[0] = kPnlGroups;
    for (int g = 0; g < kPnlGroups; ++g) p.aiGruppeAnzCtrl[0][static_cast<std::size_t>(g)] = 5;
    ASSERT_EQ(iCreatePanel(a, kFormSheetMax, p, -1), FORM_OK);
    EXPECT_EQ(p.aiAnzCtrl[0], kFormSheetMax);
    EXPECT_EQ(uiGetItemCount(p.iPanel, a[0].iCtrl), kParChoices);
    vDestroyPanel(a, kFormSheetMax, p);
}

// Order keys outside 0 .. n-1 leave their descriptor unplaced and reported;
// the others keep their order.
TEST_F(FormBuilder, OrderKeyOutsideIsNotPlaced) {
    arr_ = {desc(100, "b", 1), desc(100, "far", 7), desc(100, "a", 0), desc(100, "neg", -1)};
    pnl_ = frame("Keys");
    pnl_.aiGruppeAnzCtrl[0][0] = 4;
    pnl_.aiGruppeSpalten[0][0] = 1;
    ASSERT_EQ(iCreatePanel(arr_, 4, pnl_, -1), FORM_OK);
    EXPECT_EQ(viGetUnplacedDescriptors(), (std::vector<int>{1, 3}));
    EXPECT_EQ(arr_[1].iCtrl, 0);
    EXPECT_EQ(arr_[3].iCtrl, 0);
    EXPECT_EQ(geo(pnl_.iPanel, arr_[2].iCtrl).top, 40);
    EXPECT_EQ(geo(pnl_.iPanel, arr_[0].iCtrl).top, 70);
    EXPECT_EQ(pnl_.aiAnzCtrl[0], 2);
}

// An ordinary window is displayed, not installed as pop-up; the form is
// removed and its descriptors reset by vDestroyPanel.
TEST_F(FormBuilder, ModelessAndDestroy) {
    arr_ = {desc(100, "x", 0)};
    pnl_ = frame("Modeless");
    pnl_.aiGruppeAnzCtrl[0][0] = 1;
    pnl_.iNichtModal = 1;
    ASSERT_EQ(iCreatePanel(arr_, 1, pnl_, -1), FORM_OK);
    const int panel = pnl_.iPanel;
    EXPECT_NE(uiTopPopup(), panel);
    EXPECT_TRUE(uiPanelVisible(panel));
    vDestroyPanel(arr_, 1, pnl_);
    EXPECT_FALSE(uiPanelExists(panel));
    EXPECT_EQ(pnl_.iPanel, 0);
    EXPECT_EQ(arr_[0].iCtrl, 0);
    EXPECT_EQ(arr_[0].iCtrlStyle, -1);
    EXPECT_EQ(pnl_.iNichtModal, 1) << "modality survives the reset";
}

// The parent setting: a form is built inside the panel set as parent.
TEST_F(FormBuilder, ParentPanel) {
    const int main = uiNewPanel(0, "main", 0, 0, 400, 600);
    vSetMainPanelHandle(main);
    SetParentPanel(-1);
    EXPECT_EQ(iGetParentPanelSetting(), main);
    arr_ = {desc(100, "x", 0)};
    pnl_ = frame("Child");
    pnl_.aiGruppeAnzCtrl[0][0] = 1;
    ASSERT_EQ(iCreatePanel(arr_, 1, pnl_, -1), FORM_OK);
    EXPECT_EQ(uiGetParentPanel(pnl_.iPanel), main);
    vDestroyPanel(arr_, 1, pnl_);
    uiDiscardPanel(main);
    vSetMainPanelHandle(0);
    SetParentPanel(0);
}

// The callbacks: kvrSetActivePanel remembers the clicked panel, the pair is
// handed out and replaced, a tab change activates the new page.
TEST_F(FormBuilder, ActivePanelCallbacks) {
    const int p = uiNewPanel(0, "p", 0, 0, 100, 100);
    uiDisplayPanel(p);
    const int c = uiNewControl(p, UI_NUMERIC, "", 10, 10);
    uiSetActiveControl(p, c);
    EXPECT_EQ(kvrSetActivePanel(UiEvent{p, 0, UI_EVENT_RIGHT_CLICK, 0, 0}), 0);
    int gp = -1, gc = -1;
    vKvrGetActivePanelControl(&gp, &gc, 0, 0);
    EXPECT_EQ(gp, 0);
    EXPECT_EQ(kvrSetActivePanel(UiEvent{p, 0, UI_EVENT_LEFT_CLICK, 0, 0}), 0);
    vKvrGetActivePanelControl(&gp, &gc, 77, 78);
    EXPECT_EQ(gp, p);
    EXPECT_EQ(gc, c);
    vKvrGetActivePanelControl(&gp, &gc, 0, 0);
    EXPECT_EQ(gp, 77);
    EXPECT_EQ(gc, 78);
    const int tab = uiNewControl(p, UI_TAB, "", 0, 0, 80, 80);
    uiTabInsertPage(p, tab, 0, "a");
    const int page2 = uiTabInsertPage(p, tab, 1, "b");
    EXPECT_EQ(RunActivTab(UiEvent{p, tab, UI_EVENT_TAB_CHANGED, 0, 1}), 0);
    EXPECT_EQ(uiGetActivePanel(), page2);
    EXPECT_EQ(TempCallback(UiEvent{p, c, UI_EVENT_COMMIT, 0, 0}), 0);
    uiDiscardPanel(p);
}

}  // namespace
