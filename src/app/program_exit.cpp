// Program exit.
#include "app/program_exit.h"

#include "app/menus.h"
#include "app/program_hooks.h"
#include "app/roads_common.h"
#include "app/startup_read.h"
#include "comm/error_routine.h"
#include "core/device_state.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

int g_exitFlag = 0;

// The question boxes answer 2 for Yes, 1 for No and 0 for Cancel or closing.
enum : int { ANTWORT_ABBRECHEN = 0, ANTWORT_NEIN = 1, ANTWORT_JA = 2 };

// On-line, every channel's control word goes back to 0 (no remote, no enable,
// no transfer bits) before the link is closed, so the module is not left
// under the program's control.
void verbindungBeenden() {
    if (!bVerbindungSteht()) return;
    for (int k = 0; k < cGetAnzAktKanaele(); ++k) iSchreibeSteuerwort(0, k);
    vKomAbbruch();
}

void freigeben() {
    const auto& h = rProgramHooks();
    if (h.saveKonfigFile) h.saveKonfigFile();
    verbindungBeenden();
    if (h.deleteToolBar) h.deleteToolBar();
    if (iGetSigAufzZustand() != 0) vFreeSigAufzPuffer();
    if (h.deleteBusConfigValues) h.deleteBusConfigValues();
    if (h.deleteOnLineDaten) h.deleteOnLineDaten();
    if (cGetIndividuelleDatenFlag() == 1 && h.initIndividuelleDaten) h.initIndividuelleDaten(3);
    if (cGetLPHFlag() == 1 && h.initLPHDaten) h.initLPHDaten(3);
    if (h.discardMenuBar) h.discardMenuBar();
    if (h.freeProfile) h.freeProfile();
    if (h.freeUsbDevice) h.freeUsbDevice();
    if (h.threadStop) h.threadStop();
    if (h.threadComplete) h.threadComplete();
    // The timer callbacks stay suspended; the program-wide close flag ends
    // the event loop unless the main window gave its own way.
    if (h.quitEventLoop) h.quitEventLoop();
    else uiSetCloseFlag(true);
}

}  // namespace

int iGetExitFlag() { return g_exitFlag; }
void vSetExitFlag(int value) { g_exitFlag = value == 1 ? 1 : 0; }

void vORVABeenden() {
    uiSuspendTimerCallbacks();
    // Closing the question counts as No, as for every Yes/No box.
    const int antwort = iShowMeldung(2, 1, 0, "",
                                     sSprachText("Wollen Sie ORVA beenden?", "Do you want to quit ORVA?",
                                                 "Voulez-vous terminer ORVA?"),
                                     -1);
    g_exitFlag = antwort == ANTWORT_JA ? 1 : 0;
    if (g_exitFlag == 1 && cGetUngesichertFlag() == 1) {
        const int sichern = iShowMeldung(3, 1, 0, "",
                                         sSprachText("Sollen die Daten in eine Datei gespeichert werden?",
                                                     "Would you like to save the data in a file?",
                                                     "Voulez-vous enregistrer les données dans un fichier?"),
                                         -1);
        if (sichern == ANTWORT_JA) {
            if (iWerteSpeichern(0, "") != 1) g_exitFlag = 0;
        } else if (sichern != ANTWORT_NEIN) {
            g_exitFlag = 0;
        }
    }
    if (g_exitFlag == 0) {
        uiResumeTimerCallbacks();
        return;
    }
    // From here on the menu refresh leaves the toolbar alone.
    vSetBeendenBestaetigt(1);
    freigeben();
}
