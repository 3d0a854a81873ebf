/*
 * Fills three service tables, for the parameter files, the parameter windows and the configuration
 * dialogs, with small forwarding functions. Code that holds a table calls through it and needs no
 * include of the modules named here. The forwarders capture nothing, so they stay valid after the
 * function returns; they adapt argument types and fix arguments the caller does not choose. The
 * tables must be filled before anything calls through them.
 */
#include "app/file_services_wiring.h"

#include "app/defaults.h"
#include "analysis/individual_values.h"
#include "app/menus.h"
#include "app/settings_files.h"
#include "app/startup_read.h"
#include "app/menu_commands.h"
#include "app/version_check.h"
#include "files/file_services.h"
#include "mainwin/config_services.h"
#include "files/parameter_import.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/io_check_lists.h"
#include "mainwin/live_values_display.h"
#include "mainwin/main_panel.h"
#include "mainwin/service_password.h"
#include "parwin/parameter_window.h"

void vParamDateiDiensteAnmelden()
{
    // Bound by reference, as are the two below: the assignments must reach the shared table, not a
    // copy.
    ParamDateiDienste& d = sParamDateiDienste();
    d.checkVersion = [](const char* deviceType, int mode) { return iCheckVersion(deviceType, mode); };
    d.setDefaultWerte = [](int alles) { vSetDefaultWerte(alles); };
    d.setDefaultFaktoren = [] { vSetDefaultFaktoren(); };
    d.dateiInfo = [](int mode, const std::string& text) { return iDateiInfo(mode, text); };
    d.kvrVorgabe = [](int erste, int karte, int zweiter, int import) {
        // The narrowing keeps the low byte only: 1 stays non-zero, but 256 would arrive as 0 and
        // skip the defaults.
        vSetKVRVorgabeParam(static_cast<unsigned char>(erste), karte, zweiter, import);
    };
    d.importieren = [](const std::string& path, int) { return cWerteImportieren(path.c_str()); };

    ParamFensterDienste& f = sParamFensterDienste();
    f.panelPosition = [](int panel) { vSetPanelPosition(panel); };
    f.hauptfensterAuffrischen = [](int mode) { vRefreshMainPanel(static_cast<char>(mode)); };
    f.liveWerteNeu = [] { vShowOnLineDaten(1, 0); };
    f.ioTest = [](int liste, int mode, int param, int value) {
        return iTestOneCheckListe(liste, static_cast<unsigned char>(mode), param, value);
    };
    // Runs the check with mode 0 and drops its result; ioAlleFragen below passes the caller's mode
    // and returns the answer.
    f.ioAlleTesten = [](int liste, int value) { iTestAllCheckListe(liste, 0, value); };
    f.passwortFreigabe = [](int panel, int* freigabe) { iInstallPasswortFreigabe(panel, 0, 0, freigabe); };
    f.freieKanaeleInit = [](int flag) { vSetFreieKanaeleInitFlag(static_cast<char>(flag)); };
    f.ioAlleFragen = [](int liste, int mode, int value) {
        return iTestAllCheckListe(liste, static_cast<unsigned char>(mode), value);
    };
    f.eepromSpeichern = [](int flag) { vSetSaveToEepromFlag(static_cast<char>(flag)); };

    KonfigDienste& k = sKonfigDienste();
    k.saveKonfigFile = [] { return iSaveKonfigFile(); };
    k.orvaInit = [](int mode, int batch, int unused) { vORVAInit(mode, batch, unused); };
    k.fensterNeu = [](int ask, int kind) { return iFensterNeu(ask, kind); };
    k.refreshStatusLine = [] { vRefreshStatusLine(); };
    // Goes through the menu callback rather than opening the window directly, so the menu is
    // refreshed afterwards as well. The same holds for the diagnosis; both callbacks ignore the
    // arguments given.
    f.profilGenerator = [] { vProfGenerator_cb(0, 33, nullptr, 0); };
    f.diagnose = [] { vAnaDiagnose_cb(0, 0, nullptr, 0); };
    // The channel-name window has the individual-data window relabel its channels.
    f.individuelleDaten = [](int mode) { vInitIndividuelleDaten(mode); };
}
