// Windows built from the catalogue's own descriptors and frames: parameter
// windows of a controller card and the USB identity and name windows.
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogue/state_fixture.h"
#include "catalogue/window_frames.h"
#include "catalogue/window_selection.h"
#include "form_fixture.h"

using namespace forms_test;

namespace {

int kindOfStyle(const sParArray& d) {
    switch (d.iCtrlStyle) {
    case 100: return (d.iParamTyp == 0 || d.iParamTyp == 11) ? UI_STRING : UI_NUMERIC;
    case 170: return UI_STRING;
    case 200: return UI_COMMAND_BUTTON;
    case 225: return UI_CHECK_BOX;
    case 226: return UI_RADIO_BUTTON;
    case 231: return UI_TOGGLE;
    case 262: return UI_LED;
    case 301: return UI_RING;
    case 304: return UI_RING_SLIDE;
    default: return 0;
    }
}

class CatalogueForms : public FormBuilder {
protected:
    // Fills and builds the window of the key; returns the descriptor count.
    int build(const std::string& key, const std::string& category) {
        const int n = iInitPanelCtrlAttribute(key, vGetOKByte(), category, arr_, 0, 0);
        std::vector<int> numbers, types;
        cSelectPanelCtrlAttribute(key, arr_, 0, n, numbers, types, 0);
        EXPECT_EQ(cSelectPanelAttribute(key, pnl_, n), 0) << key;
        EXPECT_EQ(iCreatePanel(arr_, n, pnl_, -1), FORM_OK) << key;
        return n;
    }

    // Every descriptor the window shows has a control of its style's kind on
    // its sheet, inside the sheet, and the frame's counts add up.
    void checkForm(const std::string& key, int n) {
        SCOPED_TRACE("window " + key);
        ASSERT_GT(n, 0);
        int pTop = 0, pLeft = 0, pH = 0, pW = 0;
        uiGetPanelGeometry(pnl_.iPanel, &pTop, &pLeft, &pH, &pW);
        int placed = 0;
        const auto unplaced = viGetUnplacedDescriptors();
        for (int i = 0; i < n; ++i) {
            const sParArray& d = arr_[static_cast<std::size_t>(i)];
            if (d.iCtrl == 0) continue;
            ++placed;
            EXPECT_EQ(uiGetControlKind(d.iPanel, d.iCtrl), kindOfStyle(d)) << d.iParamNr;
            const int sheet = d.iPnlIndex >= 1 && d.iPnlIndex <= 5 ? d.iPnlIndex : 0;
            EXPECT_EQ(d.iPanel, sheet == 0 ? pnl_.iPanel : pnl_.aiTabPanel[static_cast<std::size_t>(sheet - 1)])
                << d.iParamNr;
            const Geo g = geo(d.iPanel, d.iCtrl);
            EXPECT_GE(g.top, 40) << d.iParamNr;
            EXPECT_GE(g.left, 30) << d.iParamNr;
            EXPECT_LT(g.left + g.width, pW) << d.iParamNr << " stays inside the window";
            EXPECT_LT(g.top, pH) << d.iParamNr;
            EXPECT_EQ(std::count(unplaced.begin(), unplaced.end(), i), 0);
        }
        int counted = 0;
        for (int s = 0; s < kPnlSheets; ++s) counted += pnl_.aiAnzCtrl[static_cast<std::size_t>(s)];
        const int buttons = (pnl_.iOkBtn > 0) + (pnl_.iAbbrechenBtn > 0) + (pnl_.iHilfeBtn > 0);
        EXPECT_LE(placed, counted - buttons);
        EXPECT_GT(placed, 0);
        if (pnl_.iAnzTabs > 0) {
            EXPECT_EQ(uiTabPageCount(pnl_.iPanel, pnl_.iTabCtrl), pnl_.iAnzTabs);
        }
        if (pnl_.iOkBtn > 0) {
            EXPECT_EQ(geo(pnl_.iPanel, pnl_.iOkBtn).top, pH - 39);
        }
        // The values of the storage reach the controls.
        vWritePanel(arr_, n, "p", 1, 0, 0);
        for (int i = 0; i < n; ++i) {
            const sParArray& d = arr_[static_cast<std::size_t>(i)];
            if (d.iCtrl == 0 || !d.apvWert[0] || d.acVersion.find('p') == std::string::npos) continue;
            if (d.iCtrlStyle == 100 && d.iParamTyp == 2) {
                int v = 0;
                uiGetInt(d.iPanel, d.iCtrl, &v);
                EXPECT_EQ(v, *static_cast<int*>(d.apvWert[0])) << d.iParamNr;
            } else if (d.iCtrlStyle == 100 && (d.iParamTyp == 3 || d.iParamTyp == 12)) {
                double v = 0;
                uiGetDouble(d.iPanel, d.iCtrl, &v);
                EXPECT_NEAR(v, *static_cast<double*>(d.apvWert[0]), 1e-9) << d.iParamNr;
            }
        }
    }
};

// Three parameter windows of a ZT4 controller card: with and without tab pages.
TEST_F(CatalogueForms, ParameterWindowsOfAControllerCard) {
    zustandtest::applyDevice(DEVICE_ZT4, 2);
    bool tabs = false;
    for (const std::string key : {"A", "B", "J"}) {
        arr_.clear();
        pnl_ = sPnlArray{};
        const int n = build(key, "p");
        checkForm(key, n);
        tabs = tabs || pnl_.iAnzTabs > 0;
        vDestroyPanel(arr_, n, pnl_);
        iSetPanelValue(-1, -1);
    }
    EXPECT_TRUE(tabs) << "one of the windows has tab pages";
}

// Every window the program builds from the catalogue's descriptors places
// each shown descriptor the catalogue gives a row, and leaves out, without a report,
// only those it gives none (the analysis data's status bytes).
TEST_F(CatalogueForms, EveryDescriptorWithARowIsPlaced) {
    const struct {
        const char* key;
        const char* category;
        int device, card;
        std::vector<int> ohneZeile;  // parameters the window reads but does not show
    } fenster[] = {
        {"A", "p", DEVICE_ZT4, 2, {}},
        {"B", "p", DEVICE_ZT4, 2, {}},
        {"J", "p", DEVICE_ZT4, 2, {}},
        {"V", "v", DEVICE_ZT4, 2, {10001, 10002}},
        {"V", "v", DEVICE_GN6, 3, {10001, 10002}},
        {"R", "t", DEVICE_RLQ, 0, {}},
        {"r", "t", DEVICE_RLQ, 0, {}},
    };
    for (const auto& f : fenster) {
        SCOPED_TRACE(std::string("window ") + f.key + " of family " + std::to_string(f.device));
        zustandtest::applyDevice(f.device, f.card);
        arr_.clear();
        pnl_ = sPnlArray{};
        testing::internal::CaptureStderr();
        const int n = build(f.key, f.category);
        const std::string gemeldet = testing::internal::GetCapturedStderr();
        EXPECT_EQ(gemeldet.find("not placed"), std::string::npos) << gemeldet;
        ASSERT_GT(n, 0);
        std::vector<int> ohne;
        for (int i = 0; i < n; ++i) {
            const sParArray& d = arr_[static_cast<std::size_t>(i)];
            if (d.iCtrlIndex >= 0) {
                // A descriptor the device state hides takes no cell.
                if (d.iVisible == 1) {
                    EXPECT_NE(d.iCtrl, 0) << "parameter " << d.iParamNr << " with row " << d.iCtrlIndex;
                }
            } else {
                EXPECT_EQ(d.iCtrl, 0) << d.iParamNr;
                ohne.push_back(d.iParamNr);
            }
        }
        EXPECT_EQ(ohne, f.ohneZeile);
        vDestroyPanel(arr_, n, pnl_);
        iSetPanelValue(-1, -1);
    }
}

// The identity window 'R' (seven texts) and the name window 'r'.
TEST_F(CatalogueForms, UsbIdentityAndNameWindows) {
    zustandtest::applyDevice(DEVICE_RLQ, 0);
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, 300);
    iSetPanelValue(PANEL_VALUE_UNIT_GAP, 0);
    iSetPanelValue(PANEL_VALUE_UNIT_WIDTH, 0);
    int n = build("R", "t");
    EXPECT_EQ(n, 7);
    for (int i = 0; i < n; ++i) {
        const sParArray& d = arr_[static_cast<std::size_t>(i)];
        EXPECT_EQ(uiGetControlKind(d.iPanel, d.iCtrl), UI_STRING) << d.iParamNr;
        EXPECT_EQ(geo(d.iPanel, d.iCtrl).width, 300);
        EXPECT_EQ(geo(d.iPanel, d.iCtrl).top, 40 + 30 * d.iCtrlIndex) << "one column in key order";
    }
    vDestroyPanel(arr_, n, pnl_);
    iSetPanelValue(-1, -1);
    iSetPanelValue(PANEL_VALUE_CTRL_WIDTH, 400);
    arr_.clear();
    pnl_ = sPnlArray{};
    n = build("r", "t");
    EXPECT_EQ(n, 2);
    for (int i = 0; i < n; ++i) EXPECT_EQ(geo(arr_[static_cast<std::size_t>(i)].iPanel, arr_[static_cast<std::size_t>(i)].iCtrl).width, 400);
}

}  // namespace
