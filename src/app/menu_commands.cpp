#include "app/menu_commands.h"

#include "analysis/recorder_window.h"
#include "analysis/analog_output_drive.h"
#include "analysis/manual_drive.h"
#include "analysis/setpoint_drive.h"
#include "analysis/solenoid_drive.h"
#include "app/menus.h"
#include "app/online_switch.h"
#include "app/program_hooks.h"
#include "app/program_exit.h"
#include "app/start_roads.h"
#include "app/startup_read.h"
#include "analysis/analysis_data.h"
#include "analysis/diagnosis_window.h"
#include "analysis/individual_values.h"
#include "analysis/lph_data.h"
#include "analysis/temperature_statistics.h"
#include "core/help_files.h"
#include "fieldbus/bus_diagnosis.h"
#include "fieldbus/bus_settings_window.h"
#include "fieldbus/canopen_window.h"
#include "fieldbus/hart_window.h"
#include "fieldbus/j1939_window.h"
#include "fieldbus/profibus_window.h"
#include "fieldbus/profile_window.h"
#include "fieldbus/wizard.h"
#include "files/parameter_load.h"
#include "files/parameter_print.h"
#include "files/parameter_save.h"
#include "core/device_state.h"
#include "core/version.h"
#include "catalogue/catalogue.h"
#include "catalogue/state_params.h"
#include "catalogue/value_texts.h"
#include "catalogue/transfer_groups.h"
#include "comm/connection.h"
#include "comm/transfers.h"
#include "mainwin/adc_scaling_dialog.h"
#include "mainwin/allocation_list.h"
#include "mainwin/steering_panel.h"
#include "mainwin/binary_operations_dialog.h"
#include "mainwin/config_forms.h"
#include "mainwin/card_identity_window.h"
#include "mainwin/update_window.h"
#include "mainwin/device_info_windows.h"
#include "mainwin/digital_io_dialog.h"
#include "mainwin/factory_sets.h"
#include "mainwin/file_menu_dialogs.h"
#include "mainwin/firmware_download.h"
#include "mainwin/io_check_lists.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// Help items: the document each opens and its context.
struct HilfeDokument {
    int item;
    int dokument;
    int kontext;
};
constexpr HilfeDokument kHilfe[] = {{55, 2, 40200}, {56, 1, 0}, {57, 3, 0}, {58, 8, 0}, {59, 4, 0},
                                    {60, 7, 0},     {61, 5, 0}, {62, 6, 0}, {63, 9, 0}};
constexpr int kHilfeEreignisDokument = -1;
constexpr int kDokumentAnleitung = 3;   // the step by step guide: a chapter per controller mode

// The step by step guide opens at the chapter of the current channel's
// controller mode; for a mode it has no chapter for (or none chosen yet) it
// opens nothing, and the user is told why.
void vKeinKapitelMelden() {
    const int kanal = iGetKanalNr();
    const std::string nr = std::to_string(kanal + 1);
    char modus[128] = {};
    vGetRegmodusText(modus, kanal);
    std::string text;
    if (modus[0] == '\0') {
        text = sSprachText("Die Schritt für Schritt Anleitung geht nach dem Reglermodus des Kanals:\nfür Kanal ",
                           "The step by step guide goes by the channel's controller mode:\nnone is chosen for channel ",
                           "Les instructions étape par étape suivent le mode de régulateur du canal :\naucun n'est "
                           "choisi pour le canal ") +
               nr + sSprachText(" ist keiner gewählt.", ".", ".");
    } else {
        text = sSprachText("Die Schritt für Schritt Anleitung hat kein Kapitel für den Reglermodus \"",
                           "The step by step guide has no chapter for the controller mode \"",
                           "Les instructions étape par étape n'ont pas de chapitre pour le mode de régulateur \"") +
               modus + sSprachText("\" von Kanal ", "\" of channel ", "\" du canal ") + nr + ".";
    }
    iShowMeldung(0, 3, 1, "", text, -1);
}
constexpr int kMenuSpeichernUnter = 7;
constexpr int kParDateiName = 10643;   // the data set's file name (title line)

struct MenuEintrag {
    int nr;
    MenuBefehl befehl;   // nullptr: the command's window is not part of the program yet
};

// Every menu number and its command. A command still missing is written in
// the comment beside its line with what it calls.
constexpr MenuEintrag kBefehle[] = {
    {3, vDatNeu_cb},
    {4, vDatDeviceWizard_cb},
    {5, vDatOeffnen_cb},
    {6, vDatSpeichern_cb},
    {7, vDatSpeichern_cb},
    {8, vDatDrucken_cb},
    {9, vDatDateiInfo_cb},
    {13, vDatEinstSprache_cb},
    {14, vDatEinstMitteilungen_cb},
    {16, vDatBeenden_cb},
    {18, vKomKartenUebersicht_cb},
    {19, vKomDatensatzInfo},
    {20, vKomOffLine_cb},
    {22, vKomFirmwareDownload_cb},
    {24, vKonfDigEinAus_cb},
    {25, vKonfBinOperationen_cb},
    {26, vKonfAnaEinFilter_cb},
    {27, vKonfFehler_cb},
    {28, vKonfHandBed_cb},
    {30, vKonfWerkLaden_cb},
    {31, vKonfADCSkal_cb},
    {33, vProfGenerator_cb},
    {35, vBefVentBet_cb},
    {36, vBefAnaAusBet_cb},
    {37, vBefOrvaSollwert_cb},
    {38, vBefHandBetrieb_cb},
    {40, vBusInfo_cb},
    {41, vBusParam_cb},
    {43, vAnaDatenAnzeigen_cb},
    {44, vAnaDaten_cb},
    {45, vAnaSigAufz_cb},
    {46, vAnaIndividuelleDaten_cb},
    {47, vAnaLPHDaten_cb},
    {49, vAnaDiagnose_cb},
    {50, vAnaTempStatistik_cb},
    {51, vAnaBetriebsStunden_cb},
    {53, vAnaBelegungsListe_cb},
    {55, vHilfe_cb},
    {56, vHilfe_cb},
    {57, vHilfe_cb},
    {58, vHilfe_cb},
    {59, vHilfe_cb},
    {60, vHilfe_cb},
    {61, vHilfe_cb},
    {62, vHilfe_cb},
    {63, vHilfe_cb},
    {65, vHilfAchsID_cb},
    {67, vHilfWeb_cb},
    {68, vHilfUpdate_cb},
    {69, vHilfInfo_cb},
    {70, vActivateMainScreen_cb},
    {MENU_WERK_SAVE, vKonfWerkSave_cb},
    {MENU_BUS_WERK_SAVE, vKonfBusWerkSave_cb},
    {MENU_BUS_EINST, vBusEinst_cb},
    {MENU_TEMP_EINST, vKonfTempMessEinst_cb},
    {MENU_EEPROM, vKonfClearEEPROM_cb},
};

unsigned char aenderung(int vorher) {
    return cGetKomFlag() != vorher ? MENU_REBUILD : MENU_REFRESH;
}

}  // namespace

MenuBefehl pGetMenuBefehl(int nr) {
    for (const auto& e : kBefehle)
        if (e.nr == nr) return e.befehl;
    return nullptr;
}

void vRunMenuBefehl(int nr) {
    if (MenuBefehl b = pGetMenuBefehl(nr)) b(iGetMenuBar(), nr, nullptr, iGetMenuPanel());
}

void vFensterMuster(void (*window)()) {
    const int vorher = cGetKomFlag();
    if (window) window();
    vRefreshMenu(aenderung(vorher));
}

// The signal recorder; the status tick rests while it runs (it stays resting
// while the window runs beside a command window).
void vAnaSigAufz_cb(int, int, void*, int) {
    uiSuspendTimerCallbacks();
    const int r = iInitSignalAufzeichnung(0);
    vRefreshMenu(MENU_REFRESH);
    if (r != 2) uiResumeTimerCallbacks();
}

// The parameter window of the module's fieldbus.
void vBusParam_cb(int, int, void*, int) {
    const int vorher = cGetKomFlag();
    if (cGetFeldbus() == 'C') vInitCANParameter();
    if (cGetFeldbus() == 'E') vInitHARTParameter();
    if (cGetFeldbus() == 'D') vInitJ1939Parameter();
    if (cGetFeldbus() == 'B') vInitProfiParameter();
    vRefreshMenu(aenderung(vorher));
}

// The fieldbus diagnosis of the external port: the status tick and the timer
// callbacks rest while the window reads the module itself.
void vBusInfo_cb(int, int, void*, int) {
    const int offen = iGetQvlOpenFlag();
    vSetQvlOpenFlag(0);
    const int vorher = cGetKomFlag();
    uiSuspendTimerCallbacks();
    vInitBusDiagnose(1, 0);
    vRefreshMenu(aenderung(vorher));
    uiResumeTimerCallbacks();
    vSetQvlOpenFlag(offen);
}

// The fieldbus settings (a service item, taken off the menu again afterwards).
void vBusEinst_cb(int, int, void*, int) {
    const int vorher = cGetKomFlag();
    vInitBusEinstellungen();
    vRefreshMenu(MENU_SERVICE_REMOVE);
    if (cGetKomFlag() != vorher) vRefreshMenu(MENU_REBUILD);
}

void vBefVentBet_cb(int, int, void*, int) { vFensterMuster(vInitVentilDirekt); }
void vBefAnaAusBet_cb(int, int, void*, int) { vFensterMuster(vInitAnaAusDirekt); }
void vBefOrvaSollwert_cb(int, int, void*, int) { vFensterMuster(vInitORVASollwert); }
void vBefHandBetrieb_cb(int, int, void*, int) { vFensterMuster(vInitHandbetriebSteuerung); }

// A new data set after the save question; the help files follow its family.
void vDatNeu_cb(int, int, void*, int) {
    const int vorher = cGetKomFlag();
    // A set the user made is in no file until it is saved.
    if (iFensterNeu(2, 1) == 1) vSetUngesichertFlag(1);
    vInitHelpFile();
    vRefreshMenu(aenderung(vorher));
}

// The device configurator in the user's language; the help files and the
// menus follow the set it leaves.
void vDatDeviceWizard_cb(int, int, void*, int) {
    if (iInitGeraeteKonfigurator(iGetSprache()) == WIZARD_FERTIG) vSetUngesichertFlag(1);
    vInitHelpFile();
    vRefreshMenu(MENU_REBUILD);
}

// Opens a parameter file the user chooses; the main panel shows the set.
// An interactive load gets its main panel built for the set first (forced, so
// that the new set's free channels are worked out); every set taken from a
// file then has the inputs and outputs of its disabled channels reset before
// the panel is refreshed. A refused file left the set as it was: nothing to do.
void vDatOeffnen_cb(int, int, void*, int) {
    const unsigned char r = cWerteLaden(nullptr, kProgrammName, pcGetProgramVersion(), 0);
    if (r == LADEN_NICHT) return;
    if (!bLetzteLadungErfolgreich()) return;
    auto& h = rProgramHooks();
    if (r == LADEN_INTERAKTIV && h.initMainPanel) h.initMainPanel(iGetMainPanelHandle(), 1);
    if (h.setFreieKanaeleInit) h.setFreieKanaeleInit(1);
    if (h.refreshMainPanel) h.refreshMainPanel(2);
    vInitHelpFile();
    vRefreshMenu(MENU_REBUILD);
}

// Item 6 saves to the loaded file (or asks), item 7 always asks.
// After a save the data set's file is the one written: the title names it.
void vDatSpeichern_cb(int, int item, void*, int) {
    const unsigned char r = cWerteSpeichern(item == kMenuSpeichernUnter ? SPEICHERN_FRAGEN : SPEICHERN_DATEI,
                                            nullptr, kProgrammName, pcGetProgramVersion());
    if (r == SPEICHERN_OK) {
        const std::string name = sDateiName(pcGetParaPfad());
        std::string bisher;
        cGetParamValue(kParDateiName, 0, &bisher, nullptr, nullptr);
        if (!name.empty() && name != bisher) cSetParamValue(kParDateiName, 0, name.c_str(), 0, 0.0);
    }
    vRefreshMenu(r == SPEICHERN_OK ? MENU_REBUILD : MENU_REFRESH);
}

void vDatBeenden_cb(int, int, void*, int) { vORVABeenden(); }

// Off-line after a question, or on-line with a read or a send.
void vKomOffLine_cb(int, int, void*, int) {
    uiSuspendTimerCallbacks();
    const int r = iChangeOnOffLine(ONOFF_MENU, 0);
    auto& h = rProgramHooks();
    if (cGetKomFlag() == 1 && r != ONOFF_NICHTS && h.setFreieKanaeleInit) h.setFreieKanaeleInit(1);
    if (h.refreshMainPanel) h.refreshMainPanel(2);
    // Whatever the switch ended with (on-line, off-line, a refused send that
    // put the set back), the menus and the title show the set now held.
    vRefreshMenu(MENU_REBUILD);
    if (h.showOnLineDaten) h.showOnLineDaten(cGetKomFlag(), 0);
    vInitHelpFile();
    uiResumeTimerCallbacks();
}

// The USB device overview; its "Activate On Line" goes on-line as item 20.
void vKomKartenUebersicht_cb(int menuBar, int item, void* data, int panel) {
    uiSuspendTimerCallbacks();
    if (iInitGeraeteInfo() != 0) vKomOffLine_cb(menuBar, item, data, panel);
    uiResumeTimerCallbacks();
}

// The module's data-set information, read fresh, in its window.
void vKomDatensatzInfo(int, int, void*, int) {
    constexpr int kInfoGruppe = 178, kIdentGruppe = 181;
    const int erster = cGetQVLV2Flag() == 1 ? 5 : 36;
    const bool gelesen =
        cWerteLesen(iGetGruppenNr(kInfoGruppe), 1, erster, MasterParamTypes(), MasterParamList()) == 0 &&
        cWerteLesen(iGetGruppenNr(kIdentGruppe), 1, 0, MasterParamTypes(), MasterParamList()) == 0;
    if (gelesen) vInitMCInfo();
    vRefreshMenu(gelesen ? MENU_REFRESH : MENU_REBUILD);
}

// Prints the data set as the program holds it, to the printer or a text file.
void vDatDrucken_cb(int, int, void*, int) {
    cWerteDrucken(kProgrammName, pcGetProgramVersion());
    vRefreshMenu(MENU_REFRESH);
}

void vDatDateiInfo_cb(int, int, void*, int) {
    iDateiInfo(DATEI_INFO_ANSICHT, "");
    vRefreshMenu(MENU_REFRESH);
}

void vDatEinstSprache_cb(int, int, void*, int) {
    vInitSprachWahl();
    iInitCheckListe(0, 0);
    vInitHelpFile();
}

void vKomFirmwareDownload(int, int, void*, int) {
    uiSuspendTimerCallbacks();
    iInitFirmwareDownload("");
    uiResumeTimerCallbacks();
}

void vAnaBelegungsListe_cb(int, int, void*, int) { vShowBelegungsListe(1); }

void vAnaDiagnose_cb(int, int, void*, int) { vFensterMuster(vInitDiagnose); }

void vAnaDaten_cb(int, int, void*, int) { vFensterMuster(vInitDaten); }

void vAnaLPHDaten_cb(int, int, void*, int) { vInitLPHDaten(1); }

void vAnaIndividuelleDaten_cb(int, int, void*, int) { vInitIndividuelleDaten(1); }

// The service entries go when the window closes.
void vAnaTempStatistik_cb(int, int, void*, int) {
    const int vorher = cGetKomFlag();
    vInitTempMessungStat();
    vRefreshMenu(MENU_SERVICE_REMOVE);
    vRefreshMenu(aenderung(vorher));
}

void vAnaBetriebsStunden_cb(int, int, void*, int) { vFensterMuster(vInitBetriebsStunden); }

void vHilfAchsID_cb(int, int, void*, int) { vInitKartenIdent(); }

void vHilfUpdate_cb(int, int, void*, int) {
    vShowUpdates(pcGetProgramVersion());
    if (const auto& refresh = rProgramHooks().refreshStatusLine) refresh();
}

void vDatEinstMitteilungen_cb(int, int, void*, int) { vInitORVAEinstellungen(); }

// The profile generator; the menus follow what it changed.
void vProfGenerator_cb(int, int, void*, int) {
    vInitProfGen();
    vRefreshMenu(MENU_REFRESH);
}

// The item only carries a check mark while the program is on-line.
void vAnaDatenAnzeigen_cb(int, int, void*, int) {}

void vHilfe_cb(int, int item, void*, int) {
    for (const auto& h : kHilfe) {
        if (h.item == item) {
            if (h.dokument == kDokumentAnleitung && iHilfeKontextKanalFunktion() == 0) return vKeinKapitelMelden();
            iShowHelp(0, 0, kHilfeEreignisDokument, nullptr, h.dokument, h.kontext);
            return;
        }
    }
}

void vHilfWeb_cb(int, int, void*, int) { vLinkKVRWeb(); }

// The download ends off-line: the menus follow the on-line state.
void vKomFirmwareDownload_cb(int, int, void*, int) {
    iInitFirmwareDownload("");
    // The download reads the restarted module's identity: the menu and the
    // title are written again from the set as it now stands.
    vRefreshMenu(MENU_REBUILD);
}

// The steering controller's main window comes to the front.
void vActivateMainScreen_cb(int, int, void*, int) {
    if (const int p = iQRNPanelHandle()) uiSetActivePanel(p);
}

void vHilfInfo_cb(int, int, void*, int) { vShowORVAInfo(1, "ORVA", pcGetProgramVersion(), "1.0"); }

void vKonfAnaEinFilter_cb(int, int, void*, int) { vFensterMuster(vInitAnaEinFilter); }
void vKonfFehler_cb(int, int, void*, int) { vFensterMuster(vInitFehler); }
void vKonfHandBed_cb(int, int, void*, int) { vFensterMuster(vInitHandbedParam); }
void vKonfTempMessEinst_cb(int, int, void*, int) { vFensterMuster(vInitTempMessungEinst); }
// The status tick stays out while the module loads and stores its factory
// set and the program reads it again; the channels' live values are laid
// out anew for the set read.
void vKonfWerkLaden_cb(int, int, void*, int) {
    const int vorher = cGetKomFlag();
    uiSuspendTimerCallbacks();
    vLoadDefParam();
    if (const auto& zeigen = rProgramHooks().showOnLineDaten) zeigen(cGetKomFlag(), 0);
    uiResumeTimerCallbacks();
    vRefreshMenu(aenderung(vorher));
}
void vKonfWerkSave_cb(int, int, void*, int) { vFensterMuster(vSaveDefParam); }
void vKonfBusWerkSave_cb(int, int, void*, int) { vFensterMuster(vSaveBusDefParam); }
void vKonfClearEEPROM_cb(int, int, void*, int) { vFensterMuster(vClearEEPROMFunkt); }
void vKonfDigEinAus_cb(int, int, void*, int) { vFensterMuster(vInitDigIO); }
void vKonfBinOperationen_cb(int, int, void*, int) { vFensterMuster(vInitBinOperationen); }
// The main panel's status tick stays out while the dialog talks to the module itself.
void vKonfADCSkal_cb(int, int, void*, int) {
    uiSuspendTimerCallbacks();
    vFensterMuster(vInitADCSkalierung);
    uiResumeTimerCallbacks();
}
