#include "app/shell.h"

#include <vector>

#include "app/menus.h"
#include "app/settings_files.h"
#include "mainwin/file_menu_dialogs.h"
#include "parwin/form_builder.h"
#include "parwin/temp_store.h"
#include "ui/status_bar.h"

namespace {
constexpr int kGrauHaupt = -1;
const std::vector<int> kBreitenProgramm = {9, 8, 8, 8, 16, 9, 7, 7, 7, 7, 7, 7};
}  // namespace

void vInitMainWindowShell(int mainPanel) {
    vSetMainPanelHandle(mainPanel);
    vTempStoreAnmelden();
    vSetDateiMenuHooks([] { iSaveKonfigFile(); }, [](int mode) { vRefreshMenu(static_cast<unsigned char>(mode)); });
    if (iGetStatuszeilePanel(0) != mainPanel)
        iCreateStatuszeile(mainPanel, kBreitenProgramm, static_cast<int>(kBreitenProgramm.size()), kGrauHaupt, 0);
    vSetMenuPanel(mainPanel);
    vRefreshMenu(MENU_REBUILD);
}
