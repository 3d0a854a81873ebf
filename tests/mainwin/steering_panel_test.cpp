// The steering controller's main window offscreen: its rows per axle, the
// turned wheels, lamps, mode text, front picture, the blinking button, the
// off-line look, the wheel menu, and its place in the main-panel build.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "catalogue/state_access.h"
#include "catalogue/state_params.h"
#include "catalogue/transfer_lists.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/steering_panel.h"
#include "panel_fixture.h"
#include "resources/steering_panels.h"

namespace {

using Punkt = std::pair<int, int>;

// Checks the wheel outlines as pure geometry, with no window open. The quarter turn of the left
// wheel fits a rotation about (96, 70): at angle 0 corner 0 is (40, 35), an offset of (-56, -35),
// which turns into (35, -56) and lands on (131, 14).
TEST(SteeringPanelRules, WheelsTurnAboutTheirPivots) {
    const double rechterWinkel = std::numbers::pi / 2;
    EXPECT_EQ(sQRNRadGedreht(true, rechterWinkel)[0], (Punkt{131, 14}));
    EXPECT_EQ(sQRNRadGedreht(true, 0.0)[0], (Punkt{40, 35}));
    EXPECT_EQ(sQRNRadGedreht(true, 0.0)[3], (Punkt{96, 60}));
    // The pivots stay where they are, and the last point closes the drawing.
    for (double a : {0.3, -1.2, rechterWinkel}) {
        const auto l = sQRNRadGedreht(true, a), r = sQRNRadGedreht(false, a);
        // The comparison is exact on whole-number points, so the first and last corner must round
        // alike even at angles such as 0.3 and -1.2.
        EXPECT_EQ(l.front(), l.back());
        EXPECT_EQ(r.front(), r.back());
    }
    EXPECT_EQ(sQRNRadGedreht(false, rechterWinkel)[0], (Punkt{139, 96}));
    EXPECT_EQ(sQRNRadGedreht(false, -rechterWinkel)[5], (Punkt{114, 70}));
}

TEST(SteeringPanelRules, SteeringModeTexts) {
    // 4 and -1 lie just outside the range 0 to 3 on either side, so both ends of the lookup must
    // end in the fallback text.
    const std::vector<std::pair<int, std::string>> faelle = {
        {0, "Ackerman steering mode"}, {1, "Front/Rear steering mode"}, {2, "Crab steering mode"},
        {3, "Maintenance mode"},       {4, "No modus selected"},        {-1, "No modus selected"}};
    for (const auto& [modus, text] : faelle) EXPECT_EQ(sQRNLenkModusText(modus), text) << modus;
}

// Drives the window without a module: the tests write parameter values straight into the program's
// store and call the refresh themselves. Window, flags and services are global, so whatever a test
// changes has to be undone in TearDown.
class SteeringPanel : public panel_test::PanelTest {
protected:
    void SetUp() override {
        // Card type 3, generation 2. The channel count set here comes from the default
        // configuration; zeige overrides it with the number of wheels a test wants.
        panel_test::setzeGeraet({DEVICE_QRN, 3, 2});
        vSetProgrammPfad(uiGetProgramFolder().c_str());
    }
    void TearDown() override {
        // The services go first: a test's callbacks hold references to its local variables, which
        // are gone by now, so nothing later in the tear-down may reach them.
        vSetQRNPanelDienste({});
        vQRNSetDigEinDirektFreigabe(0);
        vDeleteMainQRNPanel();
        vSetQRNFlagFuerTest(0);
        vSetKomFlag(0);
        panel_test::PanelTest::TearDown();
    }
    // Channel count and link state are set before the window is shown, because the build takes its
    // number of rows from the count: two wheels share a row, so 6 gives three rows.
    int zeige(int raeder, int online) {
        vSetAnzAktKanaele(raeder);
        vSetKomFlag(online);
        vShowMainQRNPanel();
        return iQRNPanelHandle();
    }
    // Writes one value in the form its parameter type needs. For class 2 it travels in the last
    // argument with 0 as the integer; for the other classes the integer argument carries it too,
    // cut to a whole number.
    static void setze(int param, double v) {
        if (iGetParamTypeClass(iGetParamTypeOf(param)) == 2) cSetParamValue(param, 0, nullptr, 0, v);
        else cSetParamValue(param, 0, nullptr, static_cast<int>(v), v);
    }
    static int wert(int p, int c) {
        // -1 is neither of the two lamp values the tests expect, so a value that was not written
        // cannot pass for a lamp state.
        int v = -1;
        uiGetInt(p, c, &v);
        return v;
    }
    static int hoehe(int p) {
        int h = 0;
        uiGetPanelGeometry(p, nullptr, nullptr, &h, nullptr);
        return h;
    }
};

TEST_F(SteeringPanel, EightWheelsGiveFourRowsAndAHigherWindow) {
    const int p6 = zeige(6, 0);
    ASSERT_GT(p6, 0);
    const int h6 = hoehe(p6);
    // Six wheels fill rows 0 to 2. Slot 12 of row 2 exists, while a row beyond the last one yields
    // control 0.
    EXPECT_NE(iQRNZeilenCtrl(2, 12), 0);
    EXPECT_EQ(iQRNZeilenCtrl(3, 0), 0);
    // The window is deleted before each new wheel count, so each height belongs to a fresh build.
    vDeleteMainQRNPanel();
    vSetAnzAktKanaele(2);
    vShowMainQRNPanel();
    const int h2 = hoehe(iQRNPanelHandle());
    vDeleteMainQRNPanel();
    const int p8 = zeige(8, 0);
    ASSERT_GT(p8, 0);
    // Two wheels need one row and eight need four, so the difference is 3 * 130 = 390.
    EXPECT_EQ(hoehe(p8), h2 + 390) << "three further rows of 130 pixels";
    EXPECT_EQ(hoehe(p8), h6 + 130);
    for (int a = 0; a < 4; ++a) {
        int top0 = 0, topA = 0;
        uiGetGeometry(p8, iQRNZeilenCtrl(0, 1), &top0, nullptr, nullptr, nullptr);
        uiGetGeometry(p8, iQRNZeilenCtrl(a, 1), &topA, nullptr, nullptr, nullptr);
        // Row spacing is measured on the same slot in each row; row 3 must start 390 pixels below
        // row 0.
        EXPECT_EQ(topA - top0, 130 * a);
    }
    std::string titel = uiGetPanelTitle(p8);
    EXPECT_EQ(titel, " QRN Hauptfenster");
}

TEST_F(SteeringPanel, RefreshShowsLampsModeFrontAndTurnsTheWheels) {
    vSetQRNFlagFuerTest(1);
    const int p = zeige(8, 1);
    ASSERT_GT(p, 0);
    vShowOnLineDatenMainQRNPanel(1);
    // Mode 4 is outside the four known modes, so the window has to show the fallback text.
    setze(10888, 4);
    setze(10889, 1);
    setze(10850, 8);        // wheel 0: error bit set, not enabled
    setze(10851, 0x06);     // wheel 1: no error, enabled
    setze(10870, 90.0);     // wheel 0's actual angle
    setze(10873, -90.0);    // wheel 3's actual angle
    ASSERT_EQ(iRefreshDatenMainQRNPanel(), 0);
    std::string modus;
    uiGetText(p, QRN_MODE, &modus);
    EXPECT_EQ(modus, "No modus selected");
    EXPECT_EQ(wert(p, iQRNZeilenCtrl(0, 10)), 0) << "error lamp of value 8: red";
    // A row holds 13 controls for its left wheel, followed by the same 13 for its right one. Wheel
    // r is therefore in row r / 2, and odd wheels add 13 to the slot: the error lamp of wheel 1 is
    // slot 23 of row 0.
    EXPECT_EQ(wert(p, iQRNZeilenCtrl(0, 13 + 10)), 1) << "error lamp of value 0: green";
    EXPECT_EQ(wert(p, iQRNZeilenCtrl(0, 11)), 0);
    // The value 6 has bits 1 and 2 set and lights the status lamp; the value 8 of wheel 0 has only
    // bit 3 and leaves it at 0.
    EXPECT_EQ(wert(p, iQRNZeilenCtrl(0, 13 + 11)), 1) << "status lamp: bits 1 and 2";
    // 90 degrees must arrive as pi / 2, which gives the same corner as in the geometry test. Even
    // wheels use the left outline and odd ones the right.
    EXPECT_EQ(sQRNRadGezeigt(0)[0], (Punkt{131, 14}));
    EXPECT_EQ(sQRNRadGezeigt(3), sQRNRadGedreht(false, -std::numbers::pi / 2));
    EXPECT_EQ(sQRNRadGezeigt(2), sQRNRadGedreht(true, 0.0)) << "a wheel without angle stays straight";
    int top = 0, left = 0, lt = 0, ll = 0;
    uiGetGeometry(p, QRN_FRONT, &top, &left, nullptr, nullptr);
    EXPECT_EQ(sQRNFrontBild(), "QRNFrontUnten.svg");
    uiGetLabelPosition(p, QRN_FRONT, &lt, &ll);
    // The label moves with the picture: 70 below the top edge of the control while 10889 is 1, and
    // 20 above it once the value is 0.
    EXPECT_EQ(lt, top + 70);
    setze(10889, 0);
    iRefreshDatenMainQRNPanel();
    EXPECT_EQ(sQRNFrontBild(), "QRNFrontOben.svg");
    uiGetLabelPosition(p, QRN_FRONT, &lt, &ll);
    EXPECT_EQ(lt, top - 20);
    // Bit 0 of 10890 locks the setting buttons.
    EXPECT_FALSE(uiGetDimmed(p, QRN_EINST));
    // The settings button was seen enabled just before, so the dimming can only come from this
    // value and the refresh after it.
    setze(10890, 1);
    iRefreshDatenMainQRNPanel();
    for (int c : {QRN_PICTURE_3, QRN_COMMANDBUTTON, QRN_EINST}) EXPECT_TRUE(uiGetDimmed(p, c)) << c;
}

TEST_F(SteeringPanel, TheDirectOperationButtonBlinksOnEverySecondRefresh) {
    ASSERT_GT(zeige(6, 1), 0);
    iRefreshDatenMainQRNPanel();
    EXPECT_EQ(sQRNBedienungBild(), "QRNBedienung.svg");
    vQRNSetDigEinDirektFreigabe(1);
    std::vector<std::string> bilder;
    for (int i = 0; i < 6; ++i) {
        iRefreshDatenMainQRNPanel();
        bilder.push_back(sQRNBedienungBild());
    }
    const std::string an = "QRNBedienungAkt.svg", aus = "QRNBedienung.svg";
    // The picture changes after every two refreshes, a full cycle of four, and the first refresh
    // after enabling already shows the active picture.
    EXPECT_EQ(bilder, (std::vector<std::string>{an, an, aus, aus, an, an}));
    vQRNSetDigEinDirektFreigabe(0);
    // The sixth refresh left the active picture showing. Three more go past a half cycle of two,
    // so a blink still running would have had time to change.
    iRefreshDatenMainQRNPanel();
    iRefreshDatenMainQRNPanel();
    iRefreshDatenMainQRNPanel();
    EXPECT_EQ(sQRNBedienungBild(), aus) << "no blinking while the setting is 0";
}

TEST_F(SteeringPanel, OffLineLookShowsPlaceholdersAndStraightWheels) {
    const int p = zeige(6, 1);
    ASSERT_GT(p, 0);
    setze(10870, 45.0);
    setze(10850, 0x06);
    iRefreshDatenMainQRNPanel();
    // The wheel must really be turned first, otherwise the check for a straight wheel further down
    // would prove nothing.
    ASSERT_NE(sQRNRadGezeigt(0), sQRNRadGedreht(true, 0.0));
    vShowOnLineDatenMainQRNPanel(0);
    // Each of these slots holds a live value whose off-line placeholder is the next slot; exactly
    // one of the pair is visible.
    for (int slot : {1, 4, 7}) {
        EXPECT_FALSE(uiGetVisible(p, iQRNZeilenCtrl(1, slot))) << slot;
        EXPECT_TRUE(uiGetVisible(p, iQRNZeilenCtrl(1, slot + 1))) << slot;
    }
    EXPECT_FALSE(uiGetVisible(p, QRN_SOLL));
    EXPECT_TRUE(uiGetVisible(p, QRN_oSOLL));
    EXPECT_FALSE(uiGetVisible(p, QRN_MODE));
    EXPECT_FALSE(uiGetVisible(p, QRN_FRONT));
    // The lamp drops to 0 although 10850 still holds 6: the off-line look does not depend on the
    // stored values.
    EXPECT_EQ(wert(p, iQRNZeilenCtrl(0, 11)), 0);
    EXPECT_TRUE(uiGetDimmed(p, iQRNZeilenCtrl(0, 11)));
    std::string modus;
    uiGetText(p, QRN_ORVA_MODE, &modus);
    EXPECT_EQ(modus, "OFF-Line");
    EXPECT_EQ(uiGetBackColor(p, QRN_ORVA_MODE), 0xFF0000);
    EXPECT_TRUE(uiGetDimmed(p, QRN_BEDIENUNG));
    EXPECT_FALSE(uiGetDimmed(p, QRN_EINST));
    EXPECT_EQ(sQRNRadGezeigt(0), sQRNRadGedreht(true, 0.0));
    // On-line again, the first refresh shows every value.
    vShowOnLineDatenMainQRNPanel(1);
    EXPECT_TRUE(uiGetVisible(p, iQRNZeilenCtrl(0, 4)));
    uiGetText(p, QRN_ORVA_MODE, &modus);
    EXPECT_EQ(modus, "ON-Line");
    iRefreshDatenMainQRNPanel();
    // Going off-line straightened only the drawing. The stored 45 degrees are still there, so one
    // refresh turns the wheel back to 45 * pi / 180, about 0.785.
    EXPECT_EQ(sQRNRadGezeigt(0), sQRNRadGedreht(true, 45.0 * std::numbers::pi / 180.0));
}

TEST_F(SteeringPanel, TheWheelMenuOpensOnlyOnLineForActiveWheels) {
    struct Aufruf {
        int panel, rad, modus;
    };
    std::vector<int> gewaehlt;
    std::vector<Aufruf> ventil, soll;
    QRNPanelDienste d;
    // The services are replaced by recorders, so the test sees which action was requested, for
    // which wheel and in which mode, without opening further windows.
    d.kanalWaehlen = [&](int r) { gewaehlt.push_back(r); };
    d.ventilDirekt = [&](int p, int r, int m) { ventil.push_back({p, r, m}); };
    d.sollwertDirekt = [&](int p, int r, int m) { soll.push_back({p, r, m}); };
    vSetQRNPanelDienste(d);
    const int p = zeige(6, 0);
    ASSERT_GT(p, 0);
    // The steering mode stored here has to come back as the third argument of the valve service.
    setze(10888, 3);
    const int canvas = iQRNZeilenCtrl(1, 13 + 12);   // wheel 3
    UiEvent rechts{p, canvas, UI_EVENT_RIGHT_CLICK, 40, 500};
    // One choice is scripted for the next three attempts. The first two must not open the menu;
    // had they done so, the choice would already show up in ventil.
    uiScriptPopupMenu({2});
    iActivateAxle_cb(rechts, 3);
    EXPECT_TRUE(ventil.empty()) << "off-line: no menu";
    EXPECT_TRUE(gewaehlt.empty());
    vSetKomFlag(1);
    // With three active channels the wheels 0 to 2 are valid, so wheel 3 is the first one beyond
    // the limit.
    vSetAnzAktKanaele(3);
    iActivateAxle_cb(rechts, 3);
    EXPECT_TRUE(ventil.empty()) << "a wheel beyond the active channels";
    vSetAnzAktKanaele(6);
    iActivateAxle_cb(rechts, 3);
    ASSERT_EQ(ventil.size(), 1u);
    EXPECT_EQ(ventil[0].panel, p);
    EXPECT_EQ(ventil[0].rad, 3);
    EXPECT_EQ(ventil[0].modus, 3);
    uiScriptPopupMenu({3});
    // The event still names the canvas of wheel 3, yet wheel 2 is reported: the second argument
    // decides which wheel is meant.
    iActivateAxle_cb(rechts, 2);
    ASSERT_EQ(soll.size(), 1u);
    EXPECT_EQ(soll[0].rad, 2);
    EXPECT_EQ(gewaehlt, (std::vector<int>{3, 2})) << "the wheel's channel is selected first";
    // A left click selects the wheel's channel without a menu, so no choice is scripted for it.
    iActivateAxle_cb(UiEvent{p, iQRNZeilenCtrl(2, 0), UI_EVENT_LEFT_CLICK, 0, 0}, 4);
    EXPECT_EQ(gewaehlt.back(), 4);
}

// Under the steering-controller flag the main-panel build shows the window;
// without it the build removes it.
TEST_F(SteeringPanel, TheMainPanelBuildShowsItOnlyUnderTheFlag) {
    // The flag has to be set before the build, which is where the window is shown or removed.
    // Clearing it later is therefore followed by another build.
    vSetQRNFlagFuerTest(1);
    baue({DEVICE_QRN, 3, 2, {}, 6});
    EXPECT_GT(iQRNPanelHandle(), 0);
    EXPECT_GT(iGetQRNMainDatenAnzahl(), 0);
    vSetQRNFlagFuerTest(0);
    iInitMainPanel(iGetTabHandle(), 0);
    EXPECT_EQ(iQRNPanelHandle(), 0);
}

TEST_F(SteeringPanel, ScreenshotOfTheEightWheelPanel) {
    const int p = zeige(8, 1);
    ASSERT_GT(p, 0);
    const char* namen[] = {"Vorne L", "Vorne R", "Achse 2 L", "Achse 2 R", "Achse 3 L", "Achse 3 R", "Hinten L", "Hinten R"};
    for (int r = 0; r < 8; ++r) {
        cSetParamValue(301, r, namen[r], 0, 0.0);
        setze(10860 + r, r < 4 ? 12.5 - 5 * r : -12.5 + 5 * (r - 4));
        setze(10870 + r, r < 4 ? 12.0 - 5 * r : -12.0 + 5 * (r - 4));
        setze(10878 + r, 80.0 + r);
        // Wheel 5 gets 0x0E, which is 0x06 plus the error bit 8, so the picture contains one wheel
        // that is enabled and in error.
        setze(10850 + r, r == 5 ? 0x0E : 0x06);
    }
    setze(10886, 35.0);
    setze(10887, 35.0);
    setze(10888, 0);
    setze(10889, 0);
    vRefreshMainQRNPanel();
    iRefreshDatenMainQRNPanel();
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    orva_test::TempDir dir;
    // Without the variable the picture goes to a temporary folder, so saving is tested in every
    // run instead of being skipped.
    const std::string bild = ziel && *ziel ? std::string(ziel) + "/steering_panel_8_wheels.png"
                                           : dir.file("steering_panel_8_wheels.png");
    EXPECT_EQ(uiSavePanelPicture(p, bild), UI_OK);
}

}  // namespace

#include "catalogue/transfer_groups.h"
#include "sim/sim_module.h"
#include "transfers/transfer_fixture.h"

namespace {

// On-line, the live-value refresh reads the steering controller's main data
// from the module and the window shows what the module holds.
class SteeringPanelOnLine : public xfer_test::Online<> {
protected:
    // The steering window and its data list are released while the connection fixture still
    // stands; the base tear-down comes last.
    void TearDown() override {
        vDeleteMainQRNPanel();
        vSetQRNFlagFuerTest(0);
        vDeleteQRNMainDatenStruct();
        vDeleteOnLineDaten();
        xfer_test::Online<>::TearDown();
    }
    // Writes into the simulated module and not into the program's store, so the value can reach
    // the window only through a real read.
    void setzeImModul(int nr, std::uint32_t v) {
        int g = 0;
        const int pos = iGetParamGruppeMC(&g, nr);
        sim_->setV2(g, pos, 0, orva_sim::WireValue::u32(v));
    }
};

TEST_F(SteeringPanelOnLine, TheLiveRefreshReadsTheMainDataAndShowsThem) {
    online(orva_sim::makeProfile(orva_sim::Family::QRN, 2, 3), 2, 6);
    vSetProgrammPfad(uiGetProgramFolder().c_str());
    vSetQRNFlagFuerTest(1);
    vSetAnzAktKanaele(6);
    // This test does not run the main-panel build, so it sets up the list of main data itself
    // before the refresh.
    vInitQRNMainDatenStruct();
    vShowMainQRNPanel();
    const int p = iQRNPanelHandle();
    ASSERT_GT(p, 0);
    vShowOnLineDaten(1, 1);
    setzeImModul(10888, 2);   // crab steering
    setzeImModul(10851, 8);   // wheel 1: error
    vRefreshOnLineDaten();
    ASSERT_EQ(cGetKomFlag(), 1) << "the module answered every read";
    std::string modus;
    uiGetText(p, QRN_MODE, &modus);
    EXPECT_EQ(modus, "Crab steering mode");
    int lampe = -1;
    uiGetInt(p, iQRNZeilenCtrl(0, 13 + 10), &lampe);
    EXPECT_EQ(lampe, 0) << "wheel 1's error lamp is red";
}

// A language chosen while the steering window is open relabels its title and
// buttons at once.
TEST_F(SteeringPanel, ALanguageChoiceRelabelsTheWindow) {
    iSetSprache(0);
    const int p = zeige(2, 0);
    ASSERT_GT(p, 0);
    EXPECT_EQ(uiGetPanelTitle(p), " QRN Hauptfenster");
    orva_test::WindowWatchdog wache;
    std::string titel, knopf;
    // The steps are scheduled before the dialog opens, because vInitSprachWahl returns only after
    // it has been closed.
    orva_test::whenOpen(iGetEinstellungenPanel, [&](int e) {
        const int ring = iGetEinstellungenControl(100003);
        ASSERT_GT(ring, 0);
        uiSetInt(e, ring, 1);
        orva_test::press(e, ring);
        orva_test::whenOpen(iGetEinstellungenPanel, [&](int e2) {
            titel = uiGetPanelTitle(p);
            knopf = uiGetCaption(p, QRN_TASTE_ENDE);
            // The inner step waits for the language to be 1 as well as for the window, so it acts
            // after the change. The texts are read before OK is pressed, which shows that the
            // relabelling does not wait for the dialog to close.
            orva_test::press(e2, iGetEinstellungenOk());
        }, [] { return iGetSprache() == 1; });
    });
    vInitSprachWahl();
    EXPECT_EQ(titel, " QRN Main Panel");
    EXPECT_EQ(knopf, "__Close");
    // The language is global and other tests expect the German title, so it is set back.
    iSetSprache(0);
}

}  // namespace
