#include "app/program_hooks.h"

#include "app/menus.h"
#include "app/settings_files.h"
#include "app/toolbar.h"

ProgramHooks& rProgramHooks() {
    static ProgramHooks hooks;
    return hooks;
}

void vProgrammStrassenAnmelden() {
    auto& h = rProgramHooks();
    h.refreshMenu = [](int mode) { vRefreshMenu(static_cast<unsigned char>(mode)); };
    h.refreshStatusLine = vRefreshStatusLine;
    h.serviceFreigabe = [] { vSetServiceFreigabe(1); };
    h.saveKonfigFile = iSaveKonfigFile;
    h.deleteToolBar = iDeleteToolBar;
    h.discardMenuBar = vDeleteMenu;
}
