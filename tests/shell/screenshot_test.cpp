// Pictures of the main window's shell for the documentation; made by
// scripts/screenshots.sh (skipped in the ordinary test run).
#include <cstdlib>
#include <string>

#include "shell/shell_fixture.h"

namespace {

using shell_test::ShellFixture;

// Runs on the fixture's finished window, whose panel and shell are already up; the test only adds
// the status line and device state that the pictures need.
class ShellScreenshots : public ShellFixture {};

TEST_F(ShellScreenshots, MainWindowWithMenusToolbarAndStatusLine) {
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    const int kanal = uiNewPanel(panel_, "", 40, 10, 520, 1405);
    uiSetPanelBackground(kanal, 0xF0F0F0);
    uiDisplayPanel(kanal);
    // The ten widths are percentages: 31 + 9 + 11 + 7 * 7 = 100.
    iCreateStatuszeile(kanal, {31, 9, 11, 7, 7, 7, 7, 7, 7, 7}, 10, 0xF0F0F0, 1);
    vSetKomFlag(1);
    vSetStatusByte(1, 0, 0x26);   // active, local
    for (int sprache : {1, 0}) {
        iSetSprache(sprache);
        // The menus are rebuilt after each language change, before the picture is taken.
        vRefreshMenu(MENU_REBUILD);
        vWriteTitelLine("ventil_a.par");
        uiDisplayPanel(panel_);
        // Pending events run first, so the window is drawn before it is saved.
        uiProcessSystemEvents();
        const std::string datei = std::string(ordner) + (sprache == 0 ? "/main_window_de.png" : "/main_window_en.png");
        EXPECT_EQ(uiSavePanelPicture(panel_, datei), UI_OK);
    }
    vSetStatusByte(1, 0, 0);
    vDeleteStatuszeilen(kanal);
}

}  // namespace
