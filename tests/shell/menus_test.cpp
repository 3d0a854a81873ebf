// The menu bar: labels in three languages, what is shown and dimmed for the
// device and state, the service items, the toolbar that mirrors the menu and
// the status line.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "catalogue/state_params.h"
#include "catalogue/visibility.h"
#include "app/menu_commands.h"
#include "app/panel_callbacks.h"
#include "common/window_helpers.h"
#include "ui/help.h"
#include "shell/shell_fixture.h"

namespace {

using shell_test::ShellFixture;

class Menus : public ShellFixture {};

// Labels of a few items in each language, and item 20 by the on-line state.
TEST_F(Menus, LabelsFollowTheLanguage) {
    struct Fall {
        int sprache;
        int nr;
        const char* label;
    };
    const Fall faelle[] = {
        {0, 2, "__Datei"},   {1, 2, "__File"},     {2, 2, "__Fichier"},
        {0, 38, "__Hanbetrieb"}, {1, 43, " __Show values"}, {1, 63, "__Staddle Carrier"},
        {2, 19, "Info de _jeu de données "}, {0, 20, "__On Line gehen... "}, {1, 20, "Activate __On Line... "},
        {2, 69, "À propos de __ORVA"},
    };
    vSetQRNFlag();
    for (const auto& f : faelle) {
        iSetSprache(f.sprache);
        vRefreshMenu(MENU_REBUILD);
        EXPECT_EQ(sMenuLabel(f.nr, f.sprache), f.label) << f.nr;
        if (bMenuItemPresent(f.nr)) {
            EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(f.nr)), f.label) << f.nr;
        }
    }
    vSetKomFlag(1);
    iSetSprache(1);
    vRefreshMenu(MENU_REBUILD);
    EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(20)), "Activate __Off Line...");
    EXPECT_NE(sOnOffLineIcon().find("off.svg"), std::string::npos);
    vSetKomFlag(0);
    vRefreshMenu(MENU_REBUILD);
    EXPECT_NE(sOnOffLineIcon().find("on.svg"), std::string::npos);
}

// The labels whose spelling, blanks or marks are odd are shown as they are:
// in the table of labels and in the menu bar the program builds, in the
// language chosen. A single underscore is a character of the label, not an
// accelerator mark.
TEST_F(Menus, OddLabelsAreShownAsTheyAre) {
    struct Fall {
        int nr;
        const char* label[3];
    };
    const Fall faelle[] = {
        {19, {"__Datensatz-Info", "__Datarecord-Info", "Info de _jeu de données "}},
        {38, {"__Hanbetrieb", "__Manual operation", "Opération __manuel"}},
        {43, {"D__aten anzeigen", " __Show values", "__Afficher valeurs"}},
        {44, {"__Datenfenster", " __Values window", "Fenêtre __valeurs"}},
        {46, {"__Individuelle Daten", "__Individual values", "Valeures __individuelles"}},
        {62, {"__Neues Übertragunsprotokoll QVLv2", "__New communication protocol QVLv2",
              "__Noveau protocole de transfert QVLv2"}},
        {63, {"__Staddle Carrier", "__Staddle Carrier", "__Staddle Carrier"}},
    };
    // An HX5 controller with manual operation in the second generation has
    // every item but 43 (never in the bar) and 63, which the steering
    // controller's flag brings (and takes the Commands menu with item 38).
    zustandtest::applyDevice(DEVICE_HX5, 3, 'A', {}, 2);
    vSetQVLV2Flag(1);
    vSetHandbetriebFlag(1);
    vSetReglerfunktFlag(1);
    std::set<int> gesehen;
    for (int qrn : {0, 1}) {
        vSetQRNFlagFuerTest(qrn);
        for (int sprache = 0; sprache < 3; ++sprache) {
            iSetSprache(sprache);
            vRefreshMenu(MENU_REBUILD);
            for (const Fall& f : faelle) {
                SCOPED_TRACE(std::to_string(f.nr) + " in language " + std::to_string(sprache));
                EXPECT_EQ(sMenuLabel(f.nr, sprache), f.label[sprache]);
                if (!bMenuItemPresent(f.nr)) continue;
                gesehen.insert(f.nr);
                EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(f.nr)), f.label[sprache]);
            }
        }
    }
    vSetQRNFlagFuerTest(0);
    EXPECT_EQ(gesehen, (std::set<int>{19, 38, 44, 46, 62, 63}));
}

struct Zustand {
    const char* name;
    int family;
    int card;
    char bus;
    int online;
    int qvlv2;
    std::vector<int> gezeigt;     // present in the bar
    std::vector<int> fehlt;       // removed from the bar
    std::vector<int> frei;        // present and not dimmed
    std::vector<int> gedimmt;     // present and dimmed
};

// Show and dim rules for a table of device states.
TEST_F(Menus, ShowAndDimFollowTheDevice) {
    const Zustand zustaende[] = {
        {"ZT4 off-line v2", DEVICE_ZT4, 1, 'A', 0, 1, {2, 4, 9, 17, 20, 46, 61}, {59, 60, 62, 63, 70}, {4, 9, 13, 14, 69},
         {19, 35, 40, 41, 44}},
        {"ZT4 on-line v2", DEVICE_ZT4, 1, 'A', 1, 1, {46, 61}, {59, 60, 62}, {9, 13, 69}, {3, 4, 5, 40, 41}},
        {"HX5 Profibus on-line v1", DEVICE_HX5, 3, 'B', 1, 0, {59, 60, 62}, {46, 61}, {69}, {3, 5}},
        {"GN6 CANopen off-line v1", DEVICE_GN6, 0, 'C', 0, 0, {59}, {46, 60, 61, 62}, {14, 69}, {19, 35}},
    };
    for (const auto& z : zustaende) {
        SCOPED_TRACE(z.name);
        zustandtest::applyDevice(z.family, z.card, z.bus, {}, 2);
        vSetQVLV2Flag(z.qvlv2);
        vSetKomFlag(z.online);
        vRefreshMenu(MENU_REBUILD);
        for (int nr : z.gezeigt) EXPECT_TRUE(bMenuItemPresent(nr)) << nr;
        for (int nr : z.fehlt) EXPECT_FALSE(bMenuItemPresent(nr)) << nr;
        for (int nr : z.frei) EXPECT_TRUE(bMenuItemPresent(nr) && !bMenuItemDimmed(nr)) << nr;
        for (int nr : z.gedimmt) EXPECT_TRUE(!bMenuItemPresent(nr) || bMenuItemDimmed(nr)) << nr;
        if (bMenuItemPresent(43)) {
            EXPECT_EQ(uiGetMenuItemChecked(iGetMenuBar(), iMenuItemId(43)), z.online != 0);
        }
    }
}

// Every item in the bar either has its command or is dimmed: never a click
// that does nothing.
TEST_F(Menus, EveryItemHasItsCommandOrIsDimmed) {
    for (int online = 0; online < 2; ++online) {
        vSetKomFlag(online);
        vRefreshMenu(MENU_REBUILD);
        for (int nr = 3; nr <= 69; ++nr) {
            if (!bMenuItemPresent(nr) || sMenuLabel(nr, 1).empty()) continue;
            if (nr == 11 || nr == 17 || nr == 23 || nr == 32 || nr == 34 || nr == 39 || nr == 42 || nr == 54) continue;
            if (pGetMenuBefehl(nr) == nullptr) {
                EXPECT_TRUE(bMenuItemDimmed(nr)) << nr;
            }
        }
    }
}

// A removed item comes back only with a rebuild, not with a refresh.
TEST_F(Menus, RefreshDoesNotBringBackWhatTheRebuildRemoved) {
    vSetSigAufzFlag(0);
    vRefreshMenu(MENU_REBUILD);
    EXPECT_FALSE(bMenuItemPresent(45));
    vSetSigAufzFlag(1);
    vRefreshMenu(MENU_REFRESH);
    EXPECT_FALSE(bMenuItemPresent(45));
    vRefreshMenu(MENU_REBUILD);
    EXPECT_TRUE(bMenuItemPresent(45));
}

TEST_F(Menus, TitleIsCutAt260Characters) {
    vWriteTitelLine(std::string(300, 'x'));
    const std::string t = uiGetPanelTitle(panel_);
    EXPECT_EQ(t.size(), 260u);
    EXPECT_EQ(t.rfind(" Kelvarin AG - ORVA - V", 0), 0u);
}

// The service items: only after the hidden button, each once, gone with mode 4.
TEST_F(Menus, ServiceItemsComeWithTheUnlockAndGoAgain) {
    vSetKomFlag(1);
    vRefreshMenu(MENU_REBUILD);
    vRefreshMenu(MENU_SERVICE_ADD);
    EXPECT_FALSE(bMenuItemPresent(MENU_EEPROM));

    zustandtest::applyDevice(DEVICE_ZT4, 1, 'C', {}, 2);
    vSetKomFlag(1);
    vRefreshMenu(MENU_REBUILD);
    vSetServiceFreigabe(1);
    vRefreshMenu(MENU_SERVICE_ADD);
    vSetServiceFreigabe(1);
    vRefreshMenu(MENU_SERVICE_ADD);
    for (int nr : {MENU_WERK_SAVE, MENU_BUS_WERK_SAVE, MENU_BUS_EINST, MENU_EEPROM}) EXPECT_TRUE(bMenuItemPresent(nr)) << nr;
    // Each once: the Configuration menu holds one "Clear EEPROM".
    int eeprom = 0;
    for (int id = 1; id < 400; ++id)
        if (uiMenuItemExists(iGetMenuBar(), id) && uiGetMenuItemCaption(iGetMenuBar(), id) == "Clear EEPROM") ++eeprom;
    EXPECT_EQ(eeprom, 1);
    // A refresh clears the unlock; the items stay until mode 4.
    vRefreshMenu(MENU_REFRESH);
    EXPECT_EQ(iGetServiceFreigabe(), 0);
    EXPECT_TRUE(bMenuItemPresent(MENU_EEPROM));
    vRefreshMenu(MENU_SERVICE_REMOVE);
    for (int nr : {MENU_WERK_SAVE, MENU_BUS_WERK_SAVE, MENU_BUS_EINST, MENU_EEPROM}) EXPECT_FALSE(bMenuItemPresent(nr)) << nr;
}

// The toolbar shows, hides and dims its buttons like their items, after each refresh.
TEST_F(Menus, ToolbarMirrorsTheMenu) {
    const int tb = iGetToolBar();
    ASSERT_GT(tb, 0);
    ASSERT_EQ(uiToolbarCount(tb), kToolbarEintraege - 1);
    // Tips are the labels without "__" and "...".
    EXPECT_EQ(uiToolbarGetToolTip(tb, 2), "Open");
    iSetSprache(0);
    vRefreshMenu(MENU_REBUILD);
    EXPECT_EQ(uiToolbarGetToolTip(iGetToolBar(), 6), "On Line gehen ");
    iSetSprache(1);
    vRefreshMenu(MENU_REBUILD);

    const std::vector<std::pair<int, int>> knopf = {{1, 3}, {2, 5},  {3, 6},  {4, 8},  {6, 20}, {7, 20},
                                                    {9, 33}, {11, 44}, {12, 46}, {13, 45}, {14, 49}, {16, 53}, {18, 56}};
    for (int online = 0; online < 2; ++online) {
        vSetKomFlag(online);
        vRefreshMenu(MENU_REBUILD);
        vRefreshMenu(MENU_REFRESH);
        const int t = iGetToolBar();
        EXPECT_EQ(uiToolbarGetActive(t, 6), online == 0);
        EXPECT_EQ(uiToolbarGetActive(t, 7), online == 1);
        for (auto [pos, nr] : knopf) {
            if (pos == 6 || pos == 7) continue;
            EXPECT_EQ(uiToolbarGetActive(t, pos), bMenuItemPresent(nr)) << pos;
            if (bMenuItemPresent(nr)) {
                EXPECT_EQ(uiToolbarGetDimmed(t, pos), bMenuItemDimmed(nr)) << pos;
            }
        }
        EXPECT_NE(uiToolbarGetIcon(t, 1).find("icons/new.svg"), std::string::npos);
    }
}

// The program line and the channel line for a table of status words.
TEST_F(Menus, StatusLineShowsConnectionAndErrors) {
    const std::vector<int> breiten = {31, 9, 11, 7, 7, 7, 7, 7, 7, 7};
    const int kanalPanel = uiNewPanel(panel_, "", 0, 0, 200, 900);
    ASSERT_EQ(iCreateStatuszeile(kanalPanel, breiten, 10, 0xF0F0F0, 1), 1);
    std::vector<std::pair<int, int>> rahmen;
    vSetFehlerRahmenHandler([&](int ch, int show) { rahmen.emplace_back(ch, show); });
    auto text = [](int line, int field) {
        std::string t;
        iReadStatuszeile(line, &t, field);
        return t;
    };
    // Off-line before any module answered: the interface all the same.
    vRefreshStatusLine();
    EXPECT_EQ(text(0, 1), "USB (v2)");
    EXPECT_EQ(text(0, 2), "OFF-Line");
    EXPECT_EQ(uiGetBackColor(panel_, iGetStatuszeileControl(0, 2)), 0xFF0000);

    vSetKomFlag(1);
    zustandtest::applyDevice(DEVICE_ZT4, 1, 'B', {}, 2);
    vSetStatusByte(1, 0, 0x0E);
    vSetStatusByte(2, 0, 0x08);
    vRefreshStatusLine();
    EXPECT_EQ(text(0, 2), "ON-Line");
    EXPECT_EQ(uiGetBackColor(panel_, iGetStatuszeileControl(0, 2)), 0x00FF00);
    EXPECT_EQ(text(0, 8).rfind("Data_Ex", 0), 0u);  // the field is narrow: shortened
    EXPECT_EQ(text(1, 8), "Active");
    EXPECT_EQ(uiGetBackColor(kanalPanel, iGetStatuszeileControl(1, 8)), 0x00FF00);
    EXPECT_EQ(text(1, 9), "Error");
    EXPECT_EQ(uiGetBackColor(kanalPanel, iGetStatuszeileControl(1, 9)), 0xFF0000);
    ASSERT_FALSE(rahmen.empty());
    EXPECT_EQ(rahmen.back(), std::make_pair(0, 1));

    zustandtest::applyDevice(DEVICE_ZT4, 1, 'C', {}, 2);
    vSetStatusByte(1, 0, 0x06);
    vRefreshStatusLine();
    EXPECT_EQ(text(0, 8).rfind("Pre-Oper", 0), 0u);
    EXPECT_EQ(text(1, 8), "Active");
    EXPECT_EQ(text(1, 9), "Ready");
    EXPECT_EQ(rahmen.back(), std::make_pair(0, 0));

    vSetKomFlag(0);
    vRefreshStatusLine();
    EXPECT_EQ(text(0, 2), "OFF-Line");
    EXPECT_EQ(text(1, 8), "");
    EXPECT_EQ(text(1, 9), "");
    vSetQVLV2Flag(0);
    vRefreshStatusLine();
    EXPECT_EQ(text(0, 1), "USB (v1)");
    // RS-232: the port's name, on-line or not.
    const std::string portVorher = pcGetRS232Port();
    vSetInterface(0);
    vSetRS232Port("/dev/ttyS3");
    vRefreshStatusLine();
    EXPECT_EQ(text(0, 1), "/dev/ttyS3");
    vSetRS232Port(portVorher.c_str());
    vSetInterface(1);
    vSetStatusByte(1, 0, 0);
    vSetStatusByte(2, 0, 0);
    vSetFehlerRahmenHandler({});
}

}  // namespace

namespace {

class MenuCommands : public shell_test::ShellFixture {};

// Commands open their windows: the about box and the maker's web page.
TEST_F(MenuCommands, CommandsOpenTheirWindows) {
    orva_test::WindowWatchdog wd;
    vRunMenuBefehl(69);
    EXPECT_NE(iGetInfoPanel(), 0);
    iCloseInfo_cb(UiEvent{iGetInfoPanel(), 0, UI_EVENT_LEFT_CLICK, 0, 0});
    EXPECT_EQ(iGetInfoPanel(), 0);

    uiRecordViewerRequests(true);
    vRunMenuBefehl(67);
    const auto anfragen = uiTakeViewerRequests();
    uiRecordViewerRequests(false);
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0], pcGetMakerWebPage());
}

}  // namespace

namespace {

class MenuBarStates : public shell_test::ShellFixture {};

// For a table of device states (families, protocol generations, on-line and
// off-line, service items unlocked or not) and in each of the three
// languages: the bar holds exactly the numbers the catalogue's rules show,
// dims those its rules dim or whose command is missing, carries every label
// in the language, and the same items in every language.
TEST_F(MenuBarStates, TheBarFollowsTheRulesInEveryLanguage) {
    constexpr int kAlle[] = {2,  3,  4,  5,  6,  7,  8,  9,  11, 13, 14, 16, 17, 18, 19, 20, 22, 23, 24, 25,
                             26, 27, 28, 30, 31, 32, 33, 34, 35, 36, 38, 37, 39, 40, 41, 42, 43, 44, 45, 46,
                             49, 50, 51, 53, 47, 54, 55, 56, 57, 58, 59, 60, 61, 62, 65, 67, 69, 68, 63, 70};
    constexpr int kMenues[] = {2, 17, 23, 32, 34, 39, 42, 54, 11};
    constexpr int kService[] = {MENU_WERK_SAVE, MENU_BUS_WERK_SAVE, MENU_BUS_EINST, MENU_EEPROM};
    struct Zustand {
        const char* name;
        int family;
        int card;
        char bus;
        int generation;
        int online;
        bool service;
    };
    const Zustand zustaende[] = {
        {"ZT4 amplifier off-line v2", DEVICE_ZT4, 1, 'A', 2, 0, false},
        {"ZT4 controller on-line v2, service", DEVICE_ZT4, 2, 'C', 2, 1, true},
        {"RLQ on-line v2", DEVICE_RLQ, 1, 'A', 2, 1, false},
        {"HX5 Profibus on-line v1, service", DEVICE_HX5, 3, 'B', 1, 1, true},
        {"GN6 CANopen off-line v1", DEVICE_GN6, 0, 'C', 1, 0, false},
        {"BZF off-line v1, service", DEVICE_BZF, 1, 'A', 1, 0, true},
        {"QRN on-line v2", DEVICE_QRN, 1, 'A', 2, 1, false},
    };
    for (const auto& z : zustaende) {
        zustandtest::applyDevice(z.family, z.card, z.bus, {}, 2);
        vSetQVLV2Flag(z.generation == 2 ? 1 : 0);
        vSetKomFlag(z.online);
        std::vector<int> gezeigtDeutsch, gedimmtDeutsch;
        for (int sprache = 0; sprache < 3; ++sprache) {
            SCOPED_TRACE(std::string(z.name) + ", language " + std::to_string(sprache));
            iSetSprache(sprache);
            vRefreshMenu(MENU_REBUILD);
            if (z.service) {
                vSetServiceFreigabe(1);
                vRefreshMenu(MENU_SERVICE_ADD);
            }
            std::vector<int> gezeigt, gedimmt;
            for (int nr : kAlle) {
                // An item goes with its menu.
                const int oben = nr == 13 || nr == 14 ? 11
                                 : nr == 70       ? 70
                                                  : *std::prev(std::upper_bound(std::begin(kMenues), std::end(kMenues) - 1, nr));
                const bool sichtbar = cSelectVisibleMenu(nr) != 0 && (oben == nr || cSelectVisibleMenu(oben) != 0);
                EXPECT_EQ(bMenuItemPresent(nr), sichtbar) << nr;
                if (!bMenuItemPresent(nr)) continue;
                gezeigt.push_back(nr);
                const bool menu = std::find(std::begin(kMenues), std::end(kMenues), nr) != std::end(kMenues);
                const bool dimmen = cSelectDimmedMenu(nr) != 0 || (!menu && pGetMenuBefehl(nr) == nullptr);
                EXPECT_EQ(bMenuItemDimmed(nr), dimmen) << nr;
                if (bMenuItemDimmed(nr)) gedimmt.push_back(nr);
                if (nr != 20) {
                    EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(nr)), sMenuLabel(nr, sprache)) << nr;
                }
            }
            EXPECT_EQ(bMenuItemPresent(MENU_EEPROM), z.service);
            EXPECT_EQ(bMenuItemPresent(MENU_WERK_SAVE), z.service && z.online);
            // The service items are dimmed exactly while their windows are not part of the program.
            for (int nr : kService)
                if (bMenuItemPresent(nr)) {
                    // Dimmed by the rules, or while their window is not part of the program yet.
                    EXPECT_EQ(bMenuItemDimmed(nr), cSelectDimmedMenu(nr) != 0 || pGetMenuBefehl(nr) == nullptr) << nr;
                }
            if (sprache == 0) {
                gezeigtDeutsch = gezeigt;
                gedimmtDeutsch = gedimmt;
            }
            EXPECT_EQ(gezeigt, gezeigtDeutsch);
            EXPECT_EQ(gedimmt, gedimmtDeutsch);
        }
        if (z.service) vRefreshMenu(MENU_SERVICE_REMOVE);
    }
    iSetSprache(1);
}

}  // namespace

#include "mainwin/steering_panel.h"
#include "parwin/form_builder.h"

namespace {

class MainScreen : public shell_test::ShellFixture {};

// "Main Screen" shows only with the steering controller's flag; choosing it
// brings the steering controller's main window to the front.
TEST_F(MainScreen, BringsTheSteeringWindowToTheFront) {
    vRefreshMenu(MENU_REBUILD);
    EXPECT_FALSE(bMenuItemPresent(70));
    vSetQRNFlagFuerTest(1);
    vRefreshMenu(MENU_REBUILD);
    ASSERT_TRUE(bMenuItemPresent(70));
    EXPECT_FALSE(bMenuItemDimmed(70));
    vShowMainQRNPanel();
    const int qrn = iQRNPanelHandle();
    ASSERT_GT(qrn, 0);
    uiSetActivePanel(iGetMainPanelHandle());
    EXPECT_EQ(uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(70)), UI_OK);
    EXPECT_EQ(uiGetActivePanel(), qrn);
    vDeleteMainQRNPanel();
    vSetQRNFlagFuerTest(0);
    vRefreshMenu(MENU_REBUILD);
}

}  // namespace
