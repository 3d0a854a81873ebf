// The main panel's callbacks: a click on a block opens the block's window (or
// does nothing while its window is not part of the program), resting the
// mouse on a block or a name shows its tip.
#include <QAbstractButton>

#include "app/block_windows.h"
#include "app/panel_callbacks.h"
#include "app/program_hooks.h"
#include "catalogue/state_params.h"
#include "common/window_helpers.h"
#include "mainwin/panel_fixture.h"
#include "parwin/parameter_window.h"
#include "ui/ui_qt.h"

namespace {

panel_test::Geraet geraet(int family, int card) {
    panel_test::Geraet g;
    g.family = family;
    g.card = card;
    return g;
}

class MainPanelCallbacks : public panel_test::PanelTest {
protected:
    void SetUp() override {
        iSetSprache(1);
        vProgrammStrassenAnmelden();
    }
    void TearDown() override {
        vSetParamFensterOffenHook(nullptr);
        iSetSprache(0);
        panel_test::PanelTest::TearDown();
    }
    // Clicks a control of a page as the user does.
    static void klicke(int page, int control) {
        auto* knopf = qobject_cast<QAbstractButton*>(uiControlWidget(page, control));
        ASSERT_NE(knopf, nullptr) << control;
        knopf->click();
    }
};

// The channel block opens window "A"; closing it with Cancel returns to the panel.
TEST_F(MainPanelCallbacks, TheChannelBlockOpensTheChannelWindow) {
    baue(geraet(DEVICE_ZT4, 1));
    int geoeffnet = 0;
    vSetParamFensterOffenHook([&geoeffnet](ParamFenster& f) {
        ++geoeffnet;
        const int p = f.panel[0].iPanel;
        const int knopf = f.panel[0].iAbbrechenBtn;
        orva_test::whenOpen([p] { return p; }, [knopf](int pnl) { orva_test::press(pnl, knopf); });
    });
    orva_test::WindowWatchdog wache;
    klicke(seite(0), kp::KF);
    EXPECT_EQ(geoeffnet, 1);
    EXPECT_EQ(cGetParamFensterFlag(), 0);
}

// Every block of the table is a button on the pages of the layouts that draw
// it; one without a window does nothing on a click.
TEST_F(MainPanelCallbacks, ABlockWithoutItsWindowDoesNothing) {
    for (const panel_test::Geraet& g : {geraet(DEVICE_ZT4, 1), geraet(DEVICE_ZT4, 2)}) {
        baue(g);
        int geoeffnet = 0;
        vSetParamFensterOffenHook([&geoeffnet](ParamFenster&) { ++geoeffnet; });
        for (int c = kp::KF; c <= kp::MR; ++c) {
            if (!bIstFunktionsBlock(c) || pGetBlockFenster(c) || !uiControlWidget(seite(0), c)) continue;
            klicke(seite(0), c);
            EXPECT_EQ(uiTopPopup(), 0) << c;
        }
        EXPECT_EQ(geoeffnet, 0);
        vSetParamFensterOffenHook(nullptr);
    }
}

// Blocks and names show their tips on mouse-over; other controls show none.
TEST_F(MainPanelCallbacks, BlocksAndNamesShowTheirTips) {
    baue(geraet(DEVICE_ZT4, 2));
    const int page = seite(0);
    struct Fall {
        int control;
        const char* tip;
    };
    const Fall faelle[] = {
        {kp::KF, "Adjustments of enable channel"},
        {kp::SK, "Adjustments of the command value signal"},
        {kp::RP, "Adjustments of the controller"},
        {kp::EING_SK, "Selected command input"},
        {kp::AUS_VT1, "Selected solenoid output 1"},
        {kp::ERR_VT1_KB, "Error: Cablebreak solenoid driver 1"},
        {kp::AUS4_FF, "Switching threshold 1 active"},
    };
    for (const Fall& f : faelle) {
        iKanalSeite_cb(UiEvent{page, f.control, UI_EVENT_MOUSE_MOVE, 0, 0}, 0);
        EXPECT_EQ(uiGetToolTip(page, f.control), f.tip) << f.control;
    }
    EXPECT_EQ(iKanalSeite_cb(UiEvent{page, kp::SOLLWERT, UI_EVENT_MOUSE_MOVE, 0, 0}, 0), 0);
    EXPECT_EQ(uiGetToolTip(page, kp::SOLLWERT), "");
}

}  // namespace
