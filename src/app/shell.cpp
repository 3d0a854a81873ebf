#include "app/shell.h"

#include <span>
#include <vector>

#include "app/menus.h"
#include "app/settings_files.h"
#include "core/device_state.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/main_panel.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "ui/status_bar.h"
#include "ui/ui.h"

namespace {
constexpr int kGrauHaupt = -1;
const std::vector<int> kBreitenProgramm = {9, 8, 8, 8, 16, 9, 7, 7, 7, 7, 7, 7};
}  // namespace

void vShellRefresh(int mode) {
    // The main panel is built anew when layout, solenoid count or card type
    // change: menu bar, toolbar and title move onto the new one.
    const int haupt = iGetMainPanelHandle();
    if (haupt > 0 && haupt != iGetMenuPanel() && uiPanelExists(haupt)) {
        vSetMenuPanel(haupt);
        mode = MENU_REBUILD;
    }
    vRefreshMenu(static_cast<unsigned char>(mode));
}

void vShellAnmelden() {
    // The main panel builds its status lines and shows error frames through
    // these; every floor below (main panel, open-window registry, File-menu
    // dialogs) asks for menu refreshes through the one hook.
    vSetStatusLineBuilder([](int panel, int row, std::span<const int> widths, int rgb) {
        const std::vector<int> w(widths.begin(), widths.end());
        iCreateStatuszeile(panel, w, static_cast<int>(w.size()), rgb, row);
    });
    vSetMenuRefreshHandler([](int mode) { vShellRefresh(mode); });
    vSetFehlerRahmenHandler([](int channel, int show) { vSetErrorFrame(static_cast<char>(show), channel); });
    vTempStoreAnmelden();
    vSetDateiMenuHooks([] { iSaveKonfigFile(); });
    // The internal signals show on the main panel or not: a change builds it anew.
    vSetMainPanelRebuildHandler([] {
        const int haupt = iGetMainPanelHandle();
        if (haupt > 0 && uiPanelExists(haupt)) iInitMainPanel(haupt, 0);
    });
}

int iHauptfensterOeffnen() {
    vShellAnmelden();
    // The free channels are worked out anew for the module just read: until
    // then only the first channel counts as free.
    const int panel = iInitMainPanel(0, 1);
    if (panel > 0) vInitMainWindowShell(panel);
    return panel;
}

void vInitMainWindowShell(int mainPanel) {
    vSetMainPanelHandle(mainPanel);
    vShellAnmelden();
    if (iGetStatuszeilePanel(0) != mainPanel)
        iCreateStatuszeile(mainPanel, kBreitenProgramm, static_cast<int>(kBreitenProgramm.size()), kGrauHaupt, 0);
    vSetMenuPanel(mainPanel);
    vRefreshMenu(MENU_REBUILD);
}
