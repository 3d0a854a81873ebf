// Every menu command that is wired opens its window when its item is chosen in
// the menu bar (the other items are dimmed: menus_test.cpp).
#include <QObject>
#include <QTimer>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/individual_values.h"
#include "app/file_services_wiring.h"
#include "app/menu_commands.h"
#include "app/program_hooks.h"
#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/value_store.h"
#include "comm/connection.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "core/device_state.h"
#include "fieldbus/bus_diagnosis.h"
#include "mainwin/allocation_list.h"
#include "parwin/parameter_window.h"
#include "shell/shell_fixture.h"
#include "ui/help.h"
#include "ui/message_box.h"

namespace {

// What a window that opened leaves behind for the test to see.
struct Spuren {
    int popups = 0;              // modal windows (closed again by the program's close flag)
    std::size_t boxen = 0;       // message boxes
    bool datei = false;          // a file selection was answered
    std::size_t betrachter = 0;  // documents handed to the system viewer
    bool info = false;           // the about box
    bool fenster = false;        // a modeless window (the individual values)
    bool etwas() const { return popups > 0 || boxen > 0 || datei || betrachter > 0 || info || fenster; }
};

class MenuItemsOpenWindows : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        vProgrammStrassenAnmelden();
        vSetSpeichernFlag(0);
        uiRecordViewerRequests(true);
        // The help documents are there, so the help items reach the viewer.
        for (int i = 0; i < kHelpSlots; ++i) {
            hilfe_[static_cast<std::size_t>(i)] = ordner_.file("hilfe" + std::to_string(i) + ".pdf");
            std::ofstream(hilfe_[static_cast<std::size_t>(i)]) << "%PDF";
        }
        // The allocation list answers itself under the offscreen platform.
        vSetBelegungOpenHook([this](int) { ++belegung_; });
    }
    void TearDown() override {
        vSetBelegungOpenHook(nullptr);
        uiRecordViewerRequests(false);
        vMeldungScriptClear();
        ShellFixture::TearDown();
    }
    // Chooses item nr in the menu bar and tells what opened.
    Spuren waehle(int nr) {
        Spuren s;
        vTakeMeldungHistory();
        uiTakeViewerRequests();
        const int offen = uiPendingFileSelectionAnswers();
        uiScriptFileSelection({""});
        // Closing the question counts as No (the Exit item).
        vMeldungScript({MELDUNG_CLOSE});
        const int belegung = belegung_;
        vSetHelpFiles(hilfe_);
        QTimer beobachter;
        QObject::connect(&beobachter, &QTimer::timeout, [&s] {
            if (uiTopPopup() != 0 && !uiGetCloseFlag()) {
                ++s.popups;
                uiSetCloseFlag(true);
            }
        });
        beobachter.start(5);
        {
            orva_test::WindowWatchdog wache;
            uiTriggerMenuItem(iGetMenuBar(), iMenuItemId(nr));
            beobachter.stop();
        }
        s.popups += belegung_ - belegung;
        s.boxen = vTakeMeldungHistory().size();
        s.datei = uiPendingFileSelectionAnswers() == offen;
        s.betrachter = uiTakeViewerRequests().size();
        s.info = iGetInfoPanel() != 0;
        if (s.info) vShowORVAInfo(2, "", "", "");
        s.fenster = iGetPandelHandleFromIndivDaten() != 0;
        if (s.fenster) vInitIndividuelleDaten(3);
        vMeldungScriptClear();
        uiSetCloseFlag(false);
        return s;
    }
    orva_test::TempDir ordner_;
    std::array<std::string, kHelpSlots> hilfe_;
    int belegung_ = 0;
};

// Every wired item of the bar, chosen off-line, opens what it stands for.
TEST_F(MenuItemsOpenWindows, EveryWiredItemOpensItsWindow) {
    struct Fall {
        int nr;
        int dateiGeladen;  // the state that offers the item
        const char* was;
        bool online = false;  // offered on-line only (tried in demo mode)
    };
    const Fall faelle[] = {
        {3, 1, "function selection of a new data set"},
        {4, 1, "device configurator"},
        {5, 1, "file selection"},
        {6, 0, "file selection (no file loaded)"},
        {7, 1, "file selection"},
        {8, 1, "print choice"},
        {9, 1, "data-set information"},
        {13, 1, "language"},
        {14, 1, "program settings"},
        {16, 1, "the quit question"},
        {18, 1, "device overview"},
        {20, 1, "the on-line question"},
        {22, 1, "the service password"},
        {24, 1, "digital inputs and outputs"},
        {27, 1, "general errors"},
        {46, 1, "individual values"},
        {35, 1, "valve operation", true},
        {36, 1, "analog output operation", true},
        {37, 1, "set-point simulation", true},
        {38, 1, "manual operation", true},
        {33, 1, "profile generator"},
        {53, 1, "allocation list"},
        {55, 1, "help"}, {56, 1, "help"}, {57, 1, "help"}, {58, 1, "help"}, {59, 1, "help"},
        {60, 1, "help"}, {61, 1, "help"}, {62, 1, "help"}, {63, 1, "help"},
        {65, 1, "card identity (no module: the connection message)"},
        {67, 1, "web page"},
        {68, 1, "update window"},
        {69, 1, "about box"},
    };
    // The step-by-step guide opens at the current channel's function: one
    // the guide describes.
    constexpr int kKanalFunktion = 201, kFunktionMitAnleitung = 4;
    cSetParamValue(kKanalFunktion, iGetKanalNr(), nullptr, kFunktionMitAnleitung, 0.0);
    int befehle = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nr) + " " + f.was);
        ASSERT_NE(pGetMenuBefehl(f.nr), nullptr);
        // The command windows of the first generation are pop-ups.
        const int v2 = cGetQVLV2Flag();
        if (f.online) vSetQVLV2Flag(0);
        vSetDemoFlag(f.online ? 1 : 0);
        vSetKomFlag(f.online ? 1 : 0);
        vSetDateiFlag(f.dateiGeladen);
        vSetProfGenFlag(f.nr == 33 ? 1 : 0);   // the Profile menu only for a module with profiles
        vRefreshMenu(MENU_REBUILD);
        // The help items a family's help does not have are not in its bar.
        if (f.nr >= 55 && f.nr <= 63 && !bMenuItemPresent(f.nr)) continue;
        // The command windows are offered as the device has what they drive.
        if (f.online && (!bMenuItemPresent(f.nr) || bMenuItemDimmed(f.nr))) continue;
        if (f.online) ++befehle;
        ASSERT_TRUE(bMenuItemPresent(f.nr) && !bMenuItemDimmed(f.nr)) << "not offered in this state";
        EXPECT_TRUE(waehle(f.nr).etwas());
        vSetKomFlag(0);
        vSetDemoFlag(0);
        vSetQVLV2Flag(v2);
    }
    EXPECT_GE(befehle, 1) << "no command window was offered on-line";
    // And every item with a command that the bar offers is in the table.
    vSetDateiFlag(1);
    vRefreshMenu(MENU_REBUILD);
    for (int nr = 3; nr <= MENU_NUMMER_MAX; ++nr) {
        if (!bMenuItemPresent(nr) || bMenuItemDimmed(nr) || !pGetMenuBefehl(nr) || nr == 43) continue;
        bool drin = false;
        for (const Fall& f : faelle) drin = drin || f.nr == nr;
        EXPECT_TRUE(drin) << nr;
    }
}

}  // namespace

namespace {

class WindowPattern : public shell_test::ShellFixture {};

// A window (from a block or a menu item) that switched the program on-line
// is followed by a rebuild of the bar; any other window by a refresh only.
TEST_F(WindowPattern, TheBarIsRebuiltOnlyWhenTheOnLineStateChanged) {
    vSetSigAufzFlag(0);
    vRefreshMenu(MENU_REBUILD);
    ASSERT_FALSE(bMenuItemPresent(45));
    // No change of the on-line state: the recording item stays out.
    vFensterMuster([] { vSetSigAufzFlag(1); });
    EXPECT_FALSE(bMenuItemPresent(45));
    EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(20)), "Activate __On Line... ");
    // The window went on-line: the bar is built again for the new state.
    vFensterMuster([] { vSetKomFlag(1); });
    EXPECT_TRUE(bMenuItemPresent(45));
    EXPECT_EQ(uiGetMenuItemCaption(iGetMenuBar(), iMenuItemId(20)), "Activate __Off Line...");
    vSetKomFlag(0);
}

}  // namespace

namespace {

// The fieldbus's parameter item opens the window of the module's bus.
TEST_F(MenuItemsOpenWindows, TheFieldbusParameterItemOpensTheWindowOfTheBus) {
    for (const char bus : {'E', 'D', 'B', 'C'}) {  // HART, J1939, Profibus, CANopen
        SCOPED_TRACE(bus);
        std::string konfig = pucGetKonfigByte();
        konfig.resize(64, '0');
        konfig[21] = bus;
        vSetKonfigByte(konfig);
        vSetFeldbus(konfig.c_str());
        vSetKomFlag(0);
        vRefreshMenu(MENU_REBUILD);
        ASSERT_TRUE(bMenuItemPresent(41) && !bMenuItemDimmed(41));
        EXPECT_GT(waehle(41).popups, 0);
    }
}

// "Info" of the Fieldbus menu opens the diagnosis of the external port, with
// the status tick and the timer callbacks resting while it is open.
TEST_F(MenuItemsOpenWindows, TheFieldbusInfoItemOpensTheDiagnosis) {
    std::string konfig = pucGetKonfigByte();
    konfig.resize(64, '0');
    konfig[21] = 'C';
    vSetKonfigByte(konfig);
    vSetFeldbus(konfig.c_str());
    vSetKomFlag(0);
    vRefreshMenu(MENU_REBUILD);
    ASSERT_TRUE(bMenuItemPresent(40) && !bMenuItemDimmed(40));
    vSetQvlOpenFlag(1);
    bool ruhig = false;
    orva_test::whenOpen(iGetBusDiagnosePanel, [&ruhig](int) {
        ruhig = uiTimerCallbacksSuspended() && iGetQvlOpenFlag() == 0;
    });
    EXPECT_GT(waehle(40).popups, 0);
    EXPECT_TRUE(ruhig);
    EXPECT_FALSE(uiTimerCallbacksSuspended());
    EXPECT_EQ(iGetQvlOpenFlag(), 1);
}

// The error window's "Diagnose" button is dimmed unless the program registers
// the service that opens the diagnosis window (the Analysis menu's command).
TEST_F(MenuItemsOpenWindows, TheDiagnoseButtonOfTheErrorWindowHasItsService) {
    sParamFensterDienste().diagnose = nullptr;
    vParamDateiDiensteAnmelden();   // as the program does at start
    EXPECT_TRUE(sParamFensterDienste().diagnose) << "the button would stay dimmed";
    EXPECT_TRUE(sParamFensterDienste().profilGenerator);
}

}  // namespace
