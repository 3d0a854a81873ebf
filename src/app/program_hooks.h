#pragma once
// What the program's roads (start-up read, on-line switch, status tick, exit)
// call in windows and services that are built beside them: the main panel and
// its refresh, the menu bar and status line, parameter files, profiles, the
// fieldbus sets, the recorder, the individual-data and LPH windows and the
// update check. Each owner registers its function here when it starts; a hook
// that nobody registered does nothing and reports success where a result is
// asked for (nothing to refresh, nothing to transfer), except the save, which
// reports "not saved" so that no data are taken for saved.
#include <functional>
#include <string>

struct ProgramHooks {
    // ---- main panel, menus and status line
    std::function<int(int panel, int forced)> initMainPanel;  // iInitMainPanel
    std::function<void(int mode)> refreshMainPanel;           // vRefreshMainPanel
    std::function<void(int mode)> refreshMenu;                // vRefreshMenu
    std::function<void()> refreshStatusLine;                  // vRefreshStatusLine
    std::function<void()> serviceFreigabe;                    // the menu refresh's service-unlock flag := 1
    std::function<void(int on, int unused)> showOnLineDaten;  // vShowOnLineDaten
    std::function<void()> refreshOnLineDaten;                 // vRefreshOnLineDaten
    std::function<int(int step)> refreshOnLineDatenSchritt;   // iRefreshOnLineDatenSchritt: 1 more steps follow
    std::function<void()> deleteOnLineDaten;                  // vDeleteOnLineDaten
    std::function<int(int, int)> initCheckListe;              // iInitCheckListe
    std::function<void(int)> setFreieKanaeleInit;             // vSetFreieKanaeleInitFlag
    std::function<void()> kanalWechsel;                       // iChangeKanalNr_cb with event -1
    std::function<int(int mode)> checkPanelSize;              // cCheckPanelSize
    std::function<void(int mode)> setSizeStatuszeile;         // vSetSizeStatuszeile
    std::function<int(int, int, int)> fensterAttribute;       // iORVAFensterAttribute (store the geometry)
    std::function<int()> deleteToolBar;                       // iDeleteToolBar
    std::function<void()> discardMenuBar;                     // the menu bar and the on-line / off-line icons

    // ---- new data set
    // iFunktionWahl: the card type chosen, -1 cancelled; may change the family
    // and fills the configuration string.
    std::function<int(std::string& konfig, int wizard)> funktionWahl;
    std::function<int()> showKVREinAus;  // iShowKVREinAus: 1 apply the maker's presets

    // ---- parameter files: cWerteSpeichern with its mode (0 the file dialog,
    // 1 the set's own file or the dialog when it is in none, 2 the given
    // file, which no other mode looks at); 1 saved, 0 not.
    std::function<int(int mode, const std::string& file)> werteSpeichern;
    std::function<int()> saveKonfigFile;  // iSaveKonfigFile

    // ---- profiles
    std::function<void()> initProfile;                      // vInitProfile
    std::function<int(int send, int all, int a, int b)> profileUebertragen;  // iProfileUebertragen
    std::function<void()> profilLoeschen;                   // iProfilLoeschen of all profiles
    std::function<void()> sequenzLoeschen;                  // iSequenzLoeschen of all sequences
    std::function<void()> freeProfile;                      // vFreeProfile

    // ---- fieldbus parameter sets (0 send, 1 read, 2 prepare a read-back)
    std::function<int(int)> canBusParameter;
    std::function<int(int)> profibusParameter;
    std::function<int(int)> j1939Parameter;
    std::function<int(int)> hartParameter;
    std::function<void()> deleteBusConfigValues;  // DeleteBusConfigValues
    // cSendInfoToMC: the controller information that goes with the store command.
    std::function<int(int)> sendInfoToMC;

    // ---- recorder, individual data, LPH
    std::function<void()> aufzeichnungsInit;           // vAufzeichnungsInit
    std::function<int(int)> initSignalAufzeichnung;    // iInitSignalAufzeichnung
    std::function<void()> checkIndividuelleDaten;      // vCheckIndividuelleDaten
    std::function<void(int mode)> initIndividuelleDaten;  // vInitIndividuelleDaten (3 close, 5 refresh)
    std::function<void(int mode)> initLPHDaten;           // vInitLPHDaten (3 close, 5 refresh)
    std::function<void()> showIndividuelleDatenAgain;     // the individual-data window shown again
    // vAddItemToIndividuelleDaten (parameter, index, 1 from the user interface).
    // Unset: the value goes into the list only (core/individual_list.h).
    std::function<void(int nr, int index, int flag)> addItemToIndividuelleDaten;

    // ---- update check
    std::function<int()> getUpdateStatus;  // iGetUpdateStatus: 0 not started .. 5 below the minimum
    std::function<void(int, const char*)> setUpdateHandling;
    std::function<void()> checkForUpdates;
    std::function<void()> threadStop;      // vSetThreadStop
    std::function<void()> threadComplete;  // vThreadComplete: waits for the worker

    // ---- the end of the run
    std::function<void()> freeUsbDevice;   // vKVRFreeUSBDevice
    std::function<void()> quitEventLoop;   // ends the user-interface event loop
};

// The one table; owners fill their members at start.
ProgramHooks& rProgramHooks();
// Fills the members whose functions the program's own floor holds: menu bar,
// status line, service unlock, settings file and toolbar.
void vProgrammStrassenAnmelden();
