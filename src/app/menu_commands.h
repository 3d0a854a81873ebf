#pragma once
// The commands behind the items of the main window's menu bar and toolbar.
// One table maps every menu number to its command; a number without a command
// (its window is not part of the program yet) is shown dimmed, never as a
// click that does nothing.

// Menu-item commands take (menu bar, item number, callback data, panel).
using MenuBefehl = void (*)(int menuBar, int item, void* data, int panel);

// The command of a menu or item number, nullptr when there is none.
MenuBefehl pGetMenuBefehl(int nr);
// Runs the command of a number as the menu would (nothing when it has none).
void vRunMenuBefehl(int nr);

// The window pattern: remember the on-line state, run the window, then
// refresh the menus (rebuild when the on-line state changed meanwhile).
void vFensterMuster(void (*window)());

void vDatNeu_cb(int menuBar, int item, void* data, int panel);
void vDatDeviceWizard_cb(int menuBar, int item, void* data, int panel);
// Commands menu: the command windows.
void vBefVentBet_cb(int menuBar, int item, void* data, int panel);
void vBefAnaAusBet_cb(int menuBar, int item, void* data, int panel);
void vBefOrvaSollwert_cb(int menuBar, int item, void* data, int panel);
void vBefHandBetrieb_cb(int menuBar, int item, void* data, int panel);
void vDatOeffnen_cb(int menuBar, int item, void* data, int panel);
void vDatSpeichern_cb(int menuBar, int item, void* data, int panel);
void vDatBeenden_cb(int menuBar, int item, void* data, int panel);
void vKomOffLine_cb(int menuBar, int item, void* data, int panel);
void vKomKartenUebersicht_cb(int menuBar, int item, void* data, int panel);
void vKomDatensatzInfo(int menuBar, int item, void* data, int panel);
void vDatDrucken_cb(int menuBar, int item, void* data, int panel);
void vDatDateiInfo_cb(int menuBar, int item, void* data, int panel);
void vProfGenerator_cb(int menuBar, int item, void* data, int panel);
void vDatEinstSprache_cb(int menuBar, int item, void* data, int panel);
void vDatEinstMitteilungen_cb(int menuBar, int item, void* data, int panel);
void vKomFirmwareDownload(int menuBar, int item, void* data, int panel);
void vAnaBelegungsListe_cb(int menuBar, int item, void* data, int panel);
void vAnaSigAufz_cb(int menuBar, int item, void* data, int panel);
void vAnaDiagnose_cb(int menuBar, int item, void* data, int panel);
void vAnaDaten_cb(int menuBar, int item, void* data, int panel);
void vAnaLPHDaten_cb(int menuBar, int item, void* data, int panel);
void vAnaIndividuelleDaten_cb(int menuBar, int item, void* data, int panel);
void vAnaTempStatistik_cb(int menuBar, int item, void* data, int panel);
void vAnaBetriebsStunden_cb(int menuBar, int item, void* data, int panel);
void vHilfAchsID_cb(int menuBar, int item, void* data, int panel);
void vHilfUpdate_cb(int menuBar, int item, void* data, int panel);
void vAnaDatenAnzeigen_cb(int menuBar, int item, void* data, int panel);
void vHilfe_cb(int menuBar, int item, void* data, int panel);
void vHilfWeb_cb(int menuBar, int item, void* data, int panel);
void vKomFirmwareDownload_cb(int menuBar, int item, void* data, int panel);
void vHilfInfo_cb(int menuBar, int item, void* data, int panel);
void vKonfAnaEinFilter_cb(int menuBar, int item, void* data, int panel);
void vKonfFehler_cb(int menuBar, int item, void* data, int panel);
void vKonfHandBed_cb(int menuBar, int item, void* data, int panel);
void vKonfTempMessEinst_cb(int menuBar, int item, void* data, int panel);
void vKonfWerkLaden_cb(int menuBar, int item, void* data, int panel);
void vKonfWerkSave_cb(int menuBar, int item, void* data, int panel);
void vKonfBusWerkSave_cb(int menuBar, int item, void* data, int panel);
void vKonfClearEEPROM_cb(int menuBar, int item, void* data, int panel);
void vKonfDigEinAus_cb(int menuBar, int item, void* data, int panel);
void vKonfBinOperationen_cb(int menuBar, int item, void* data, int panel);
void vKonfADCSkal_cb(int menuBar, int item, void* data, int panel);
void vBusInfo_cb(int menuBar, int item, void* data, int panel);
void vBusParam_cb(int menuBar, int item, void* data, int panel);
void vBusEinst_cb(int menuBar, int item, void* data, int panel);
