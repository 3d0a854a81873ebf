#include "app/file_services_wiring.h"

#include "app/defaults.h"
#include "app/version_check.h"
#include "files/file_services.h"
#include "mainwin/file_menu_dialogs.h"

void vParamDateiDiensteAnmelden()
{
    ParamDateiDienste& d = sParamDateiDienste();
    d.checkVersion = [](const char* deviceType, int mode) { return iCheckVersion(deviceType, mode); };
    d.setDefaultWerte = [](int alles) { vSetDefaultWerte(alles); };
    d.dateiInfo = [](int mode, const std::string& text) { return iDateiInfo(mode, text); };
}
