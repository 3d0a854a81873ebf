// The main panel's callbacks: a click on a block opens the block's window (or
// does nothing while its window is not part of the program), resting the
// mouse on a block or a name shows its tip.
#include <QAbstractButton>
#include <QTest>

#include "app/block_windows.h"
#include "app/panel_callbacks.h"
#include "app/program_hooks.h"
#include "catalogue/state_params.h"
#include "core/individual_list.h"
#include "common/window_helpers.h"
#include "mainwin/panel_fixture.h"
#include "parwin/parameter_window.h"
#include "ui/ui_qt.h"

namespace {

panel_test::Geraet geraet(int family, int card) { return panel_test::Geraet(family, card); }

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

// The blocks of the signal chain open their windows, each with its own title.
TEST_F(MainPanelCallbacks, TheSignalChainBlocksOpenTheirWindows) {
    baue(geraet(DEVICE_ZT4, 2));
    // As the version check finds a controller card with the signal-limit option.
    vSetReglerfunktFlag(1);
    vSetSignalLimitFlag(1);
    struct Fall {
        int control;
        const char* titel;
    };
    const Fall faelle[] = {
        {kp::SK, "Parameters signal scaling command value"}, {kp::FS, "Parameters command values fixed"},
        {kp::RF, "Parameters ramp generator"},               {kp::IK, "Parameters signal scaling feedback value"},
        {kp::FF, "Parameters monitoring"},                   {kp::ERR, "Parameters error evaluation"},
        {kp::FUNKT, "Parameters function"},                  {kp::AA, "Parameters analog output"},
        {kp::SG, "Parameters conrol value"},                  {kp::HB, "Parameters manual operation"},
    };
    int gefunden = 0;
    for (const Fall& fall : faelle) {
        // A dimmed block (its function is off) takes no click.
        QWidget* block = uiControlWidget(seite(0), fall.control);
        if (!block || !block->isEnabled()) continue;
        ++gefunden;
        std::string titel;
        vSetParamFensterOffenHook([&titel](ParamFenster& f) {
            const int p = f.panel[0].iPanel;
            titel = uiGetPanelTitle(p);
            const int knopf = f.panel[0].iAbbrechenBtn;
            orva_test::whenOpen([p] { return p; }, [knopf](int pnl) { orva_test::press(pnl, knopf); });
        });
        orva_test::WindowWatchdog wache;
        klicke(seite(0), fall.control);
        std::string boxen;
        for (const auto& b : vTakeMeldungHistory()) boxen += b.text + "; ";
        EXPECT_NE(titel.find(fall.titel), std::string::npos) << fall.control << ": '" << titel << "' " << boxen;
        EXPECT_EQ(cGetParamFensterFlag(), 0);
    }
    EXPECT_GE(gefunden, 5);
    vSetParamFensterOffenHook(nullptr);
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

namespace {

// The right-click pop-up on a live value and what its items add to the
// individual data.
class DataValuePopup : public MainPanelCallbacks {
protected:
    void SetUp() override {
        MainPanelCallbacks::SetUp();
        panel_test::setzeGeraet(geraet(DEVICE_ZT4, 1));
        vSetAnzAktKanaele(3);
        vSetAnzFreiKanaele(2);
        vLeereIndividuelleDaten();
        panel_ = uiNewPanel(0, "", -1, -1, 100, 100);
    }
    void TearDown() override {
        uiScriptPopupMenu({});
        vLeereIndividuelleDaten();
        uiDiscardPanel(panel_);
        MainPanelCallbacks::TearDown();
    }
    // Right-clicks a value that carries `data` and chooses pop-up item `item`
    // (1 the first, 0 none).
    void waehle(int data, int item) {
        // The pop-up's menu is the first entry of its bar, its items follow.
        uiScriptPopupMenu({item > 0 ? item + 1 : 0});
        iSetDataValue_cb(panel_, 1, data, UiEvent{panel_, 1, UI_EVENT_RIGHT_CLICK, 5, 5});
    }
    static std::vector<std::pair<int, int>> liste() {
        std::vector<std::pair<int, int>> v;
        for (const auto& e : indivDatenListe()) v.emplace_back(e.nr, e.kanal);
        return v;
    }
    // A live value of every channel.
    static int kanalWert() {
        for (int p = 10001; p <= 10998; ++p)
            if (p != 10016 && p != 10017 && p != 10107 && iGetParamArray(p) == kArrayChannel) return p;
        return 0;
    }
    int panel_ = 0;
};

using Liste = std::vector<std::pair<int, int>>;

// An input assignment adds the input it names, or the internal signal; an
// unassigned one adds nothing.
TEST_F(DataValuePopup, AnInputAssignmentAddsItsInputOrSignal) {
    struct Fall {
        int wert;
        Liste erwartet;
    };
    const Fall faelle[] = {{2, {{10016, 3}}}, {130, {{10107, 3}}}, {255, {}}, {0, {{10016, 1}}}};
    for (const Fall& f : faelle) {
        vLeereIndividuelleDaten();
        cSetParamValue(402, 0, nullptr, f.wert, 0.0);
        waehle(402, 1);
        EXPECT_EQ(liste(), f.erwartet) << f.wert;
    }
    // The solenoid outputs name theirs through the solenoid's assignment.
    vLeereIndividuelleDaten();
    cSetParamValue(901, 0, nullptr, 1, 0.0);
    cSetParamValue(904, 1, nullptr, 4, 0.0);
    waehle(901, 1);
    EXPECT_EQ(liste(), (Liste{{10016, 5}}));
}

// Outputs and internal signals carry their number in the upper bits.
TEST_F(DataValuePopup, OutputsAndSignalsAddTheirNumber) {
    waehle((2 << 16) | 10017, 1);
    waehle((8 << 16) | 10107, 1);
    EXPECT_EQ(liste(), (Liste{{10017, 2}, {10107, 8}}));
}

// A value of every channel offers the current channel or all free channels.
TEST_F(DataValuePopup, AChannelValueOffersAllFreeChannels) {
    const int p = kanalWert();
    ASSERT_NE(p, 0);
    const auto zwei = vDatenWertEintraege(p);
    ASSERT_EQ(zwei.size(), 2u);
    EXPECT_EQ(zwei[0].text, "Add to individual values (value of current channel)");
    EXPECT_TRUE(zwei[0].aktuellerKanal);
    EXPECT_EQ(zwei[1].text, "Add to individual values (value of all channels)");
    cSetKanalNr(1);
    waehle(p, 1);
    EXPECT_EQ(liste(), (Liste{{p, 1}}));
    vLeereIndividuelleDaten();
    waehle(p, 2);
    EXPECT_EQ(liste(), (Liste{{p, 0}, {p, 1}, {p, 2}}));
    cSetKanalNr(0);

    vSetAnzFreiKanaele(0);
    ASSERT_EQ(vDatenWertEintraege(p).size(), 1u);
    // Other values offer the one item of their own.
    EXPECT_EQ(vDatenWertEintraege(402)[0].text, "Add to individual values");
    EXPECT_EQ(vDatenWertEintraege(10016).size(), 1u);
    iSetSprache(0);
    EXPECT_EQ(vDatenWertEintraege(402)[0].text, "Hinzufügen zu Individuelle Daten");
}

// Under the first protocol generation, and when nothing is chosen, nothing is added.
TEST_F(DataValuePopup, NothingWithoutTheSecondGenerationOrAChoice) {
    waehle(kanalWert(), 0);
    EXPECT_TRUE(liste().empty());
    vSetQVLV2Flag(0);
    waehle(kanalWert(), 1);
    EXPECT_TRUE(liste().empty());
}

}  // namespace

namespace {

// On the main panel a right click on a value that carries a parameter runs the
// pop-up, and its item adds the value.
TEST_F(MainPanelCallbacks, ARightClickOnAValueOfThePanelAddsIt) {
    baue(geraet(DEVICE_ZT4, 1));
    vLeereIndividuelleDaten();
    const int page = seite(0);
    int control = 0, data = 0;
    for (const UiControlDef& c : channelPageDef(iGetMainPanelLayout(), 0).controls) {
        data = iGetDataHandlerData(page, c.id);
        if (data == 0 || (data & 0xFFFF) < 10001 || (data & 0xFFFF) > 10998 || !uiControlWidget(page, c.id)) continue;
        control = c.id;
        break;
    }
    ASSERT_NE(control, 0);
    uiScriptPopupMenu({2});
    QTest::mouseClick(uiControlWidget(page, control), Qt::RightButton);
    ASSERT_EQ(indivDatenListe().size(), 1u);
    EXPECT_EQ(indivDatenListe()[0].nr, data & 0xFFFF);
    vLeereIndividuelleDaten();
}

}  // namespace
