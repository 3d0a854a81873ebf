// The main panel for a table of modules: which layout, blocks, names and
// enable pictures show, and how the refresh follows the parameter set.
#include "catalogue/state_params.h"
#include "panel_fixture.h"

#include <QRect>

#include <cctype>
#include <string>
#include <vector>

#include "catalogue/value_texts.h"
#include "mainwin/block_states.h"

namespace panel_test {
namespace {

using namespace kp;

// Sets the value in the program's parameters. The tests call vRefreshMainPanel afterwards, as the
// panel is brought up to date there.
void setzeInt(int nr, int index, int v) { cSetParamValue(nr, index, nullptr, v, 0.0); }

// One kind of module with the layout it must get. The two lists ask whether a control exists at
// all, not whether it is visible, since each layout creates its own controls.
struct LayoutFall {
    const char* name;
    int family, card;
    bool lph;
    int layout;
    std::vector<int> vorhanden;  // controls the page of channel 1 has
    std::vector<int> fehlen;     // controls it has not
};

class MainPanelLayouts : public PanelTest, public ::testing::WithParamInterface<LayoutFall> {};

TEST_P(MainPanelLayouts, EachKindOfModuleGetsItsLayoutAndBlocks) {
    const LayoutFall& f = GetParam();
    // Device and LPH flag have to be set before the panel is built, because the layout is chosen
    // then.
    setzeGeraet({f.family, f.card});
    vSetLPHFlag(f.lph ? 1 : 0);
    const int p = iInitMainPanel(iGetTabHandle(), 0);
    ASSERT_GT(p, 0);
    EXPECT_EQ(iGetMainPanelLayout(), f.layout);
    const int page = seite(0);
    ASSERT_GT(page, 0);
    for (int c : f.vorhanden) EXPECT_TRUE(uiControlExists(page, c)) << f.name << " control " << c;
    for (int c : f.fehlen) EXPECT_FALSE(uiControlExists(page, c)) << f.name << " control " << c;
    // These blocks are common to the layouts tested and must be visible as well, not merely exist.
    for (int c : {KF, SK, FS, RF, BA, VT1, VT2, ERR}) EXPECT_TRUE(uiGetVisible(page, c)) << f.name << " block " << c;
}

INSTANTIATE_TEST_SUITE_P(
    Modules, MainPanelLayouts,
    ::testing::Values(LayoutFall{"ZT4 basic amplifier", DEVICE_ZT4, 0, false, LAYOUT_VERSTAERKER, {AA, SG, HS}, {RP, IK, HB, MR}},
                      LayoutFall{"RLQ amplifier", DEVICE_RLQ, 0, false, LAYOUT_VERSTAERKER, {AA}, {RP, IK}},
                      LayoutFall{"HX5 enhanced controller", DEVICE_HX5, 3, false, LAYOUT_REGLER, {RP, IK, HB, EIN1_IK}, {MR}},
                      LayoutFall{"GN6", DEVICE_GN6, 0, false, LAYOUT_VERSTAERKER, {ERR}, {RP}},
                      LayoutFall{"ZT4 LPH", DEVICE_ZT4, 3, true, LAYOUT_LPH, {RP, IK, MR, EIN1_LPH, ANZ13_1}, {SG, AA, EIN1_IK}}),
    [](const auto& info) {
        // GoogleTest accepts just letters, digits and underscores in the name of a case, so "ZT4
        // basic amplifier" becomes "ZT4_basic_amplifier".
        std::string n = info.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// What a channel page shows of its drawing: no line piece left leading to a
// block, name or output the page hides for the module, no picture lying on
// another (the channel enable and the HOLD enable of a fieldbus module).
struct ZeichnungFall {
    // Used unchanged as the name of the test case, so it may hold letters, digits and underscores
    // but no spaces.
    const char* name;
    int family, card;
    char bus;   // the fieldbus letter, 0 none
};

class PageDrawing : public PanelTest, public ::testing::WithParamInterface<ZeichnungFall> {};

TEST_P(PageDrawing, NoLineLeadsToAHiddenBlockAndNoPictureLiesOnAnother) {
    const ZeichnungFall& f = GetParam();
    std::string k = pucGetDefKonfigByte(f.family, f.card);
    // Just the fieldbus letter of the module's default configuration is replaced. With 0 the
    // default stays as it is.
    if (f.bus) k[KONFIG_POS_FELDBUS] = f.bus;
    baue({f.family, f.card, 2, k});
    const int page = seite(0);
    struct Teil {
        int id, kind;
        QRect r;
        bool sichtbar;
    };
    std::vector<Teil> teile;
    // Finds the controls by trying the numbers 1 to 1999, where a negative kind means that there
    // is none. A control numbered 2000 or higher would escape the test, so the limit has to grow
    // with the numbers.
    for (int c = 1; c < 2000; ++c) {
        const int kind = uiGetControlKind(page, c);
        if (kind < 0 || c == ERR_RAHMEN) continue;
        int t = 0, l = 0, h = 0, w = 0;
        uiGetGeometry(page, c, &t, &l, &h, &w);
        // Hidden controls are collected too, since a line is judged by what is hidden at its ends.
        // uiGetGeometry gives top before left and height before width, while QRect wants left,
        // top, width and height.
        teile.push_back({c, kind, QRect(l, t, w, h), uiGetVisible(page, c)});
    }
    // An end of a line meets what lies within a few pixels of it.
    auto trifft = [&](const Teil& linie, QPoint ende, bool sichtbar) {
        // A square of 21 pixels with the line's end in the middle: an end at (100, 50) covers 90
        // to 110 across and 40 to 60 down.
        const QRect nahe(ende - QPoint(10, 10), QSize(21, 21));
        for (const Teil& t : teile)
            if (t.id != linie.id && t.sichtbar == sichtbar && t.r.intersects(nahe)) return true;
        return false;
    };
    for (const Teil& t : teile) {
        // A line is a visible decoration at most 2 pixels thick in one direction. Frames and areas
        // are thicker in both and are passed over.
        if (!t.sichtbar || t.kind != UI_DECORATION || (t.r.height() > 2 && t.r.width() > 2)) continue;
        const bool waagrecht = t.r.height() <= 2;
        const QPoint a = t.r.topLeft();
        // right() and bottom() of a QRect give the last pixel inside it, so a line from 100 with a
        // width of 50 ends at 149.
        const QPoint b = waagrecht ? QPoint(t.r.right(), t.r.top()) : QPoint(t.r.left(), t.r.bottom());
        // An end passes if it meets something visible, or if nothing hidden is near it. It fails
        // when hidden controls are all it meets, so a line that ends in empty space is not
        // reported.
        for (const QPoint& ende : {a, b})
            EXPECT_TRUE(trifft(t, ende, true) || !trifft(t, ende, false))
                << f.name << ": line " << t.id << " at (" << t.r.left() << ", " << t.r.top()
                << ") leads to what the page hides";
    }
    for (std::size_t i = 0; i < teile.size(); ++i)
        for (std::size_t j = i + 1; j < teile.size(); ++j) {
            if (!teile[i].sichtbar || !teile[j].sichtbar || teile[i].kind != UI_PICTURE || teile[j].kind != UI_PICTURE)
                continue;
            EXPECT_FALSE(teile[i].r.intersects(teile[j].r))
                << f.name << ": pictures " << teile[i].id << " and " << teile[j].id << " lie on each other";
        }
}

INSTANTIATE_TEST_SUITE_P(Modules, PageDrawing,
                         ::testing::Values(ZeichnungFall{"GN6", DEVICE_GN6, 0, 0}, ZeichnungFall{"BZF", DEVICE_BZF, 0, 0},
                                           ZeichnungFall{"ZT4_Profibus", DEVICE_ZT4, 1, 'B'},
                                           ZeichnungFall{"ZT4_controller_CANopen", DEVICE_ZT4, 3, 'C'},
                                           ZeichnungFall{"RLQ_CANopen", DEVICE_RLQ, 0, 'C'},
                                           ZeichnungFall{"HX5_controller", DEVICE_HX5, 3, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, TheSameModuleKeepsItsPanelAnotherCardTypeReloadsIt) {
    const int p1 = baue({DEVICE_ZT4, 1});
    // Called again with the old panel and an unchanged device, the function must hand back the
    // same panel instead of building a second one.
    const int p2 = iInitMainPanel(p1, 0);
    EXPECT_EQ(p2, p1);
    EXPECT_EQ(uiTabGetActivePage(p2, MAIN_TAB_KANAL), 0);
    // This merely changes the device data. The panel is replaced by the following iInitMainPanel,
    // which must also discard the old one, or it would stay behind.
    setzeGeraet({DEVICE_ZT4, 0});
    const int p3 = iInitMainPanel(p2, 0);
    EXPECT_NE(p3, p2);
    EXPECT_FALSE(uiPanelExists(p2));
}

TEST_F(PanelTest, PagesFollowTheActiveChannelsAndTheIndividualSolenoidEnable) {
    setzeGeraet({DEVICE_ZT4, 1, 2, "", 4});
    // Without the individual enable a single page is expected although the device has four
    // channels. The flag takes effect at the next iInitMainPanel, which is why that is called
    // again below.
    vSetMagEinzelFreigabeFlag(0);
    int p = iInitMainPanel(iGetTabHandle(), 0);
    EXPECT_TRUE(uiTabGetPageVisible(p, MAIN_TAB_KANAL, 0));
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(uiTabGetPageVisible(p, MAIN_TAB_KANAL, i)) << i;
    vSetMagEinzelFreigabeFlag(1);
    p = iInitMainPanel(p, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(uiTabGetPageVisible(p, MAIN_TAB_KANAL, i)) << i;
    for (int i = 4; i < 8; ++i) EXPECT_FALSE(uiTabGetPageVisible(p, MAIN_TAB_KANAL, i)) << i;
}

TEST_F(PanelTest, GN6HidesTheFunctionBlockAndNamesItsOwnErrorCodes) {
    baue({DEVICE_GN6, 0});
    // The last channel's page is looked at, to show that the hiding is not limited to the first
    // page.
    const int last = seite(cGetAnzAktKanaele() - 1);
    EXPECT_FALSE(uiGetVisible(last, FUNKT));
    EXPECT_FALSE(uiGetVisible(last, FUNKTION));
    EXPECT_EQ(text(seite(0), ERR_SK), "E-23");
    EXPECT_EQ(text(seite(0), ERR_VT1_KS), "E-24");
    EXPECT_EQ(text(seite(0), ERR_VT1_KB), "E-26");
    EXPECT_FALSE(uiGetVisible(seite(0), AUS_ERR));
    // Going back to another module shows that the hidden block and the special error codes do not
    // stick.
    setzeGeraet({DEVICE_ZT4, 1});
    iInitMainPanel(iGetTabHandle(), 0);
    EXPECT_TRUE(uiGetVisible(seite(cGetAnzAktKanaele() - 1), FUNKT));
    EXPECT_EQ(text(seite(0), ERR_SK), "E-1");
}

TEST_F(PanelTest, InputNamesAndEnablePicturesFollowTheParameters) {
    baue({DEVICE_ZT4, 1});
    const int page = seite(0);
    // Ramp enabled by a digital input: the input's name, clickable for the individual data.
    setzeInt(701, 0, 2);
    setzeInt(702, 0, 1);
    vRefreshMainPanel(0);
    EXPECT_EQ(iGetAktivPicture(page, AKTIV_RF), AKTIV_EXT);
    // The expected name is fetched from the program's own texts, so the test holds for any wording
    // of the input names.
    EXPECT_EQ(text(page, EIN1_RF), sGetParamText(702, 0, 0, 1));
    EXPECT_FALSE(uiGetDimmed(page, EIN1_RF));
    // The number stored with the control tells a click which parameter it concerns. It must be 702
    // while an input is chosen and 0 once the name is dimmed, so that a stale number does not open
    // the wrong data.
    EXPECT_EQ(iGetDataHandlerData(page, EIN1_RF), 702);
    setzeInt(701, 0, 1);
    vRefreshMainPanel(0);
    EXPECT_EQ(iGetAktivPicture(page, AKTIV_RF), AKTIV_YES);
    EXPECT_TRUE(uiGetDimmed(page, EIN1_RF));
    EXPECT_EQ(iGetDataHandlerData(page, EIN1_RF), 0);
    // Fixed values: only 1, 2 and 4 switch the block on.
    for (const auto& [v, bild] : {std::pair{3, AKTIV_NO}, std::pair{4, AKTIV_YES}, std::pair{0, AKTIV_NO}}) {
        // The sequence 3, 4, 0 takes the block from off to on and back to off, so the last step
        // also proves that the picture is withdrawn again.
        setzeInt(601, 0, v);
        vRefreshMainPanel(0);
        EXPECT_EQ(iGetAktivPicture(page, AKTIV_FS), bild) << "601 = " << v;
        EXPECT_EQ(uiGetDimmed(page, EIN1_FS), bild == AKTIV_NO) << "601 = " << v;
    }
}

TEST_F(PanelTest, BusOperationMovesTheEnableInputAndHidesItsName) {
    std::string k = pucGetDefKonfigByte(DEVICE_ZT4, 1);
    // Just the fieldbus letter is changed, so that what differs from the other tests comes from
    // the bus.
    k[KONFIG_POS_FELDBUS] = 'C';
    baue({DEVICE_ZT4, 1, 2, k});
    const int page = seite(0);
    setzeInt(202, 0, 0);  // bus operation
    vRefreshMainPanel(0);
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(page, TEXT_KF, &top, &left, &h, &w);
    // In bus operation the text sits at 213, without it at 161, so it moves 52 pixels to the
    // right. The end of the test checks that it comes back.
    EXPECT_EQ(left, 213);
    uiGetGeometry(page, L1_EIN1_KF, &top, &left, &h, &w);
    EXPECT_EQ(left, 207);
    EXPECT_FALSE(uiGetVisible(page, EIN1_KF));
    EXPECT_FALSE(uiGetVisible(page, ZUST(16)));
    EXPECT_EQ(iGetAktivPicture(page, AKTIV_KF), AKTIV_EXT);
    EXPECT_TRUE(uiGetVisible(page, HS));  // HOLD comes with a fieldbus
    // Leaving bus operation must undo the move and show the name again without the panel being
    // built anew.
    setzeInt(202, 0, 1);
    vRefreshMainPanel(0);
    uiGetGeometry(page, TEXT_KF, &top, &left, &h, &w);
    EXPECT_EQ(left, 161);
    EXPECT_TRUE(uiGetVisible(page, EIN1_KF));
}

TEST_F(PanelTest, ASecondCommandValueMovesTheFirstPathUp) {
    baue({DEVICE_ZT4, 1});
    const int page = seite(0);
    int top = 0, left = 0, h = 0, w = 0;
    uiGetGeometry(page, SOLLWERT, &top, &left, &h, &w);
    // The place for a single command value. With the second one the path has to go from 185 up to
    // 160, that is 25 pixels, to make room.
    EXPECT_EQ(top, 185);
    EXPECT_FALSE(uiGetVisible(page, SOLLWERT_2));
    vSetSollwertNeuFlag(1);
    // Mode 2 is used when a flag changes which parts the drawing has, while changed parameter
    // values are followed with mode 0.
    vRefreshMainPanel(2);
    uiGetGeometry(page, SOLLWERT, &top, &left, &h, &w);
    EXPECT_EQ(top, 160);
    uiGetGeometry(page, SK, &top, &left, &h, &w);
    // The block moves and has a set height with two paths, so both are checked: its lower edge
    // ends at 155 + 80 = 235.
    EXPECT_EQ(top, 155);
    EXPECT_EQ(h, 80);
    EXPECT_TRUE(uiGetVisible(page, SOLLWERT_2));
    // Each value has a number control and a text control. Off-line just the text is shown, and the
    // new path has to keep to that as well.
    EXPECT_TRUE(uiGetVisible(page, oANZ1_2));  // off-line: "---"
    EXPECT_FALSE(uiGetVisible(page, ANZ1_2));
}

TEST_F(PanelTest, ControlValue2ClosesAndReopensThePathOnce) {
    baue({DEVICE_ZT4, 1});
    const int page = seite(0);
    int top = 0, ohne = 0, mit = 0, h = 0, w = 0;
    uiGetGeometry(page, BA, &top, &ohne, &h, &w);
    // The blocks are moved relative to where they stand, so removing a gap that was not there
    // would push them too far left.
    vRefreshMainPanel(2);  // removing it again finds no gap
    int wieder = 0;
    uiGetGeometry(page, BA, &top, &wieder, &h, &w);
    EXPECT_EQ(wieder, ohne);
    vSetStellgroesse2Flag(1);
    vRefreshMainPanel(2);
    uiGetGeometry(page, BA, &top, &mit, &h, &w);
    EXPECT_GT(mit, ohne);
    EXPECT_TRUE(uiGetVisible(page, SG));
    // A second refresh with the flag still set must not open the gap again, or the blocks would
    // wander to the right with every refresh.
    vRefreshMainPanel(2);
    uiGetGeometry(page, BA, &top, &wieder, &h, &w);
    EXPECT_EQ(wieder, mit);
    vSetStellgroesse2Flag(0);
    vRefreshMainPanel(2);
    uiGetGeometry(page, BA, &top, &wieder, &h, &w);
    // Comparing with the very first position shows that opening and closing cancel each other
    // exactly.
    EXPECT_EQ(wieder, ohne);
}

TEST_F(PanelTest, ControlValue2ByItsFunction) {
    setzeGeraet({DEVICE_ZT4, 1});
    // Set before the panel is built here, while the test above sets it on a finished panel, so
    // both ways of getting the path are covered.
    vSetStellgroesse2Flag(1);
    iInitMainPanel(iGetTabHandle(), 0);
    const int page = seite(0);
    setzeInt(805, 0, 10);
    vRefreshMainPanel(0);
    EXPECT_FALSE(uiGetDimmed(page, ANZ(35)));
    // With 805 at 10 everything around the input is dimmed and both enable pictures are off, but
    // the value ANZ(35) checked above stays in use.
    for (int c : std::initializer_list<int>{EIN1_STELL2, TEXT1_STELL2, TEXT3_STELL2, ZUST(40), ANZ(36)}) EXPECT_TRUE(uiGetDimmed(page, c)) << c;
    EXPECT_EQ(iGetAktivPicture(page, AKTIV_STELL_1), AKTIV_NO);
    EXPECT_EQ(iGetAktivPicture(page, AKTIV_STELL_2), AKTIV_NO);
    setzeInt(805, 0, 3);
    vRefreshMainPanel(0);
    // With 3 the same controls come back, which shows that the dimming follows the parameter in
    // both directions. The input's name then leads to 807.
    for (int c : std::initializer_list<int>{EIN1_STELL2, TEXT1_STELL2, TEXT3_STELL2, ZUST(40), ANZ(36), ANZ(35)}) EXPECT_FALSE(uiGetDimmed(page, c)) << c;
    EXPECT_EQ(iGetDataHandlerData(page, EIN1_STELL2), 807);
}

TEST_F(PanelTest, AOneSolenoidValveDimsTheSecondDriver) {
    baue({DEVICE_ZT4, 1});
    const int page = seite(0);
    setzeInt(804, 0, 1);
    vRefreshMainPanel(0);
    // The second driver is dimmed and not hidden, and that includes its input, solenoid, output
    // and error code, so no part of the path still looks active.
    for (int c : {VT2, EIN1_VT2, MAGNET2, AUS_VT2, ERR_VT2_KB}) EXPECT_TRUE(uiGetDimmed(page, c)) << c;
    setzeInt(804, 0, 0);
    vRefreshMainPanel(0);
    EXPECT_FALSE(uiGetDimmed(page, VT2));
}

TEST_F(PanelTest, CaptionsFollowTheLanguageOnlyFromMode1) {
    baue({DEVICE_ZT4, 1});
    const int page = seite(0);
    EXPECT_EQ(uiGetCaption(page, RF), "Rampen-\ngenerator");
    iSetSprache(1);
    vRefreshMainPanel(0);
    // Mode 0 leaves the captions alone even though the language has changed. Whoever switches the
    // language has to refresh with mode 1 or the old words stay.
    EXPECT_EQ(uiGetCaption(page, RF), "Rampen-\ngenerator");
    vRefreshMainPanel(1);
    EXPECT_EQ(uiGetCaption(page, RF), "Ramp\ngenerator");
    iSetSprache(0);
}

TEST_F(PanelTest, TheEnableInputPlaces) {
    // The places are worked out without a panel. 213 is the same left edge that the bus operation
    // test reads from the drawn page.
    EXPECT_EQ(enableInputPlace(LAYOUT_VERSTAERKER, false, true).text, 213);
    EXPECT_EQ(enableInputPlace(LAYOUT_REGLER, false, false).width, 35);
    EXPECT_EQ(enableInputPlace(LAYOUT_LPH, true, true).line, 527);
    EXPECT_EQ(enableInputPlace(LAYOUT_LPH, false, false).text, 156);
}

TEST_F(PanelTest, APanelLargerThanTheScreenGetsScrollBarsAndFitsIt) {
    const int p = baue({DEVICE_ZT4, 1});
    int screenH = 0, screenW = 0;
    uiGetScreenSize(&screenH, &screenW);
    int top = 0, left = 0, h = 0, w = 0;
    uiGetPanelGeometry(p, &top, &left, &h, &w);
    // The outcome depends on the screen of the machine, so the test works it out itself. The panel
    // needs 1425 by 800 pixels, and 19 are taken off the height: a screen 800 high leaves 781 and
    // so needs scroll bars.
    if (screenW >= 1425 && screenH - 19 >= 800) {
        EXPECT_EQ(cCheckPanelSize(1), 0);
    } else {
        EXPECT_EQ(cCheckPanelSize(1), 1);
        // Read again because the check has resized the panel. The place of the small window below
        // is worked out from these new numbers.
        uiGetPanelGeometry(p, &top, &left, &h, &w);
        EXPECT_LE(w, screenW);
        EXPECT_LE(h, screenH - 19);
    }
    // A window placed at the lower left of the main window.
    const int pop = uiNewPanel(0, "x", 0, 0, 100, 200);
    vSetPanelPosition(pop);
    int pt = 0, pl = 0, ph = 0, pw = 0;
    uiGetPanelGeometry(pop, &pt, &pl, &ph, &pw);
    EXPECT_EQ(pl, left + 20);
    // The lower edge of the window lies 40 pixels above that of the main panel. With the panel at
    // 0 and 800 high, a window 100 high starts at 800 - 40 - 100 = 660.
    EXPECT_EQ(pt, top + h - 40 - ph);
    uiDiscardPanel(pop);
}

TEST_F(PanelTest, GeometryStoreAndFlags) {
    // Clears the stored geometry first, so that a value left by an earlier test cannot be taken
    // for the 30 stored below. A first argument of 2 stores, 3 reads.
    for (int i = 0; i < 5; ++i) iORVAFensterAttribute(2, i, -1);
    baue({DEVICE_ZT4, 1});
    iORVAFensterAttribute(2, 0, 30);
    EXPECT_EQ(iORVAFensterAttribute(3, 0, 0), 30);
    // An index outside the store reads as 0 and must not reach into other memory.
    EXPECT_EQ(iORVAFensterAttribute(3, 7, 0), 0);
    iORVAFensterAttribute(2, 9, 5);  // ignored
    // Values other than 0 and 1 are not taken over, so the flag still reads 0 after a 2.
    vSetFreieKanaeleInitFlag(2);
    EXPECT_EQ(cGetFreieKanaeleInitFlag(), 0);
    vSetFreieKanaeleInitFlag(1);
    EXPECT_EQ(cGetFreieKanaeleInitFlag(), 1);
    vSetFreieKanaeleInitFlag(0);
    vSetSaveToEepromFlag(0);
    EXPECT_EQ(cGetSaveToEepromFlag(), 0);
    // Set back to 1, because the flag belongs to the program and later tests count on the store
    // command being sent.
    vSetSaveToEepromFlag(1);
}

}  // namespace
}  // namespace panel_test
