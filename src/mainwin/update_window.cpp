/*
 * Shows the update window and, while no finished result is stored, holds it in a wait loop until
 * the check has ended. Two flags of the device state carry the outcome: the check flag (1 pending,
 * 0 finished, -1 failed) and the available flag (0 current, 1 newer, 2 below the minimum), so a
 * later opening can show a stored success at once. vShowUpdates builds the controls, gets the
 * result through warteAufErgebnis, fits texts, colours and buttons to it, then runs its own event
 * loop. The handles live at file scope, where the tooltip callback and the accessors read them,
 * and go back to 0 on closing.
 */
#include "mainwin/update_window.h"

#include <string>

#include "core/device_state.h"
#include "mainwin/update_check.h"
#include "parwin/form_builder.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kHilfe = 71140;
// Longest wait for an event in one pass of the wait loop, in ms. It bounds how late a finished
// check is noticed when no event comes in: about 20 looks a second.
constexpr int kPollMs = 50;
constexpr int kRot = 0xFF0000;
constexpr int kGruen = 0x00C000;
constexpr int kGelb = 0xFFFF00;

// The tooltip callback gets no context of its own, so it compares the event's control with these
// handles.
UpdateFensterIds g_f;
int g_warte = 0, g_warteAbbruch = 0;
int g_fehler = 0, g_fehlerOk = 0;

std::string t(const char* de, const char* en, const char* fr) { return sSprachText(de, en, fr); }

// Waits for the check while a wait window with Cancel is shown: -1 failed,
// 0 current, 1 newer, 2 below the minimum.
int warteAufErgebnis(const char* installiert) {
    g_warte = uiNewPanel(iGetMainPanelHandle() > 0 ? iGetMainPanelHandle() : 0, "", 200, 200, 110, 380);
    g_warteAbbruch = uiNewControl(g_warte, UI_COMMAND_BUTTON, t("__Abbrechen", "__Cancel", "__Annuler"), 60, 140, 26, 100);
    const int text = uiNewControl(g_warte, UI_TEXT_MSG,
                                  t("Suche nach Updates. Bitte warten ...", "Check for updates. Please wait ...",
                                    "V\xc3\xa9rifier les mises \xc3\xa0 jour. S'il vous pla\xc3\xaet attendre ..."),
                                  20, 20, 24, 340);
    (void)text;
    // From here the wait window stands over the update window, which vShowUpdates has already
    // installed as a popup. The two must be removed in reverse order.
    uiInstallPopup(g_warte);
    int ergebnis = -1;
    // The check flag alone ends this loop. Cancel and program close just ask the worker to stop;
    // the loop goes on until the status shows an end and the flag is changed from 1. With a flag
    // other than 1 at entry the body does not run, and the stored flags give the answer.
    while (cGetUpdateCheckFlag() == 1) {
        UiEvent ev;
        const int hat = uiPollEvent(&ev, kPollMs);
        // On program close the worker is also waited for, so that it has ended before the status
        // is looked at below.
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) {
            vSetThreadStop();
            vThreadComplete();
        }
        // Cancel and the window's close box do the same: ask for the stop without blocking, so
        // that the window keeps handling events while the request is aborted.
        if (hat && ev.panel == g_warte &&
            (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == g_warteAbbruch)))
            vSetThreadStop();
        switch (iGetUpdateStatus()) {
            // The flag says pending but no check has been started yet, so it is started here. The
            // version has to be set first, because the worker's result is measured against it.
            case UPDATE_STATUS_KEINER:
                vSetUpdateHandling(0, installiert);
                vCheckForUpdates();
                break;
            case UPDATE_STATUS_FEHLER:
                // A final status may be seen while the worker is still finishing. The result is
                // taken over in a later pass, once the thread has ended and its texts may be read.
                if (bUpdateLaeuft()) break;
                vSetUpdateAvailableFlag(0);
                vSetUpdateCheckFlag(-1);
                ergebnis = -1;
                break;
            case UPDATE_STATUS_AKTUELL:
            case UPDATE_STATUS_NEUER:
            case UPDATE_STATUS_VERALTET: {
                if (bUpdateLaeuft()) break;
                // Maps the final statuses 3, 4 and 5 to 0, 1 and 2, the values of the available
                // flag. VERALTET, for example, gives 5 - 3 = 2. This relies on the three constants
                // staying consecutive.
                const int s = iGetUpdateStatus() - UPDATE_STATUS_AKTUELL;
                // The available flag is set before the check flag, which marks it as valid.
                vSetUpdateAvailableFlag(s);
                vSetUpdateCheckFlag(0);
                ergebnis = s;
                break;
            }
            default:
                break;
        }
    }
    uiRemovePopup(g_warte);
    uiDiscardPanel(g_warte);
    g_warte = g_warteAbbruch = 0;
    // The status tick may have collected the result first.
    (void)ergebnis;
    return cGetUpdateCheckFlag() == -1 ? -1 : cGetUpdateAvailableFlag();
}

// Shows the check's error text in a small window with its own event loop. Until that loop ends the
// update window's loop stands still, and events of other panels are dropped here.
void zeigeFehlerDetail() {
    std::string text;
    vGetErrorMessage(&text);
    g_fehler = uiNewPanel(g_f.panel, t("Fehler Detail", "Error detail", "D\xc3\xa9tail d'erreur"), 220, 220, 130, 420);
    const int msg = uiNewControl(g_fehler, UI_TEXT_MSG, text, 15, 15, 60, 390);
    (void)msg;
    g_fehlerOk = uiNewControl(g_fehler, UI_COMMAND_BUTTON, "__OK", 85, 160, 26, 100);
    uiInstallPopup(g_fehler);
    for (;;) {
        UiEvent ev;
        if (!uiWaitEvent(&ev) || ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        if (ev.panel == g_fehler &&
            (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == g_fehlerOk)))
            break;
    }
    uiRemovePopup(g_fehler);
    uiDiscardPanel(g_fehler);
    g_fehler = g_fehlerOk = 0;
}

// Opens the setup address for 1 and the history address for 0, the same numbers vGetUpdateValues
// takes. If no text is delivered, the empty string fails the address check and nothing opens.
void oeffne(int which) {
    std::string url;
    vGetUpdateValues(which, &url);
    // Only the two web addresses of a valid file ever reach the browser.
    if (bUpdateAdresseErlaubt(url)) uiOpenWithSystemViewer(url);
}

}  // namespace

const UpdateFensterIds& rGetUpdateFenster() { return g_f; }
int iGetUpdateWartePanel() { return g_warte; }
int iGetUpdateWarteAbbruch() { return g_warteAbbruch; }
int iGetUpdateFehlerPanel() { return g_fehler; }
int iGetUpdateFehlerOk() { return g_fehlerOk; }

// Callback of the two download buttons: shows the address behind the button as a tip while the
// mouse moves over it. It returns 0 in each case, also for the events it does not handle.
int iShowUpdateToolTip_cb(const UiEvent& ev) {
    if (ev.kind != UI_EVENT_MOUSE_MOVE) return 0;
    std::string url;
    if (ev.control == g_f.setup) vGetUpdateValues(1, &url);
    else if (ev.control == g_f.history) vGetUpdateValues(0, &url);
    else return 0;
    vShowControlTip(ev.panel, ev.control, 0, url.c_str());
    return 0;
}

void vShowUpdates(const char* installedVersion) {
    const std::string installiert = installedVersion ? installedVersion : "0.0.0.0";
    const int p = uiNewPanel(iGetMainPanelHandle() > 0 ? iGetMainPanelHandle() : 0,
                             t(" Nach Updates suchen", " Check for Updates", " Recherche de mise \xc3\xa0 jour"), 120,
                             120, 300, 520);
    // Without a panel nothing has been stored yet, so g_f keeps its zeros and no check is started.
    if (p <= 0) return;
    g_f = UpdateFensterIds{};
    g_f.panel = p;
    // The string is split after \xa9 because a hex escape takes in all hex digits that follow.
    // Written in one piece, the "e" would become part of the escape. The same split is needed
    // wherever a letter from a to f follows an escape.
    g_f.installTxt = uiNewControl(p, UI_TEXT_MSG, t("Installierte ORVA Version:", "Installed ORVA version:",
                                                    "Version ORVA install\xc3\xa9" "e:"),
                                  20, 20, 20, 200);
    g_f.installSw = uiNewControl(p, UI_TEXT_MSG, installiert, 20, 230, 20, 120);
    g_f.aktuelTxt = uiNewControl(p, UI_TEXT_MSG, t("Aktuelle ORVA Version:", "Current ORVA version:",
                                                   "Version ORVA actuelle:"),
                                 48, 20, 20, 200);
    g_f.aktuelSw = uiNewControl(p, UI_TEXT_MSG, "", 48, 230, 20, 120);
    g_f.updateTxt = uiNewControl(p, UI_TEXT_MSG, "", 85, 20, 50, 480);
    g_f.contactTxt = uiNewControl(p, UI_TEXT_MSG, "", 145, 20, 20, 480);
    g_f.history = uiNewControl(p, UI_COMMAND_BUTTON, t("Beschreibung \xc3\xb6" "ffnen", "Open description",
                                                       "Ouvrir description"),
                               180, 20, 28, 230);
    g_f.setup = uiNewControl(p, UI_COMMAND_BUTTON, t("Update herunterladen", "Download update",
                                                     "T\xc3\xa9l\xc3\xa9" "charger la mise \xc3\xa0 jour"),
                             180, 270, 28, 230);
    g_f.error = uiNewControl(p, UI_COMMAND_BUTTON, t("Fehler Detail", "Error detail", "D\xc3\xa9tail d'erreur"), 240,
                             180, 28, 160);
    g_f.hilfe = uiNewControl(p, UI_COMMAND_BUTTON, t("__Hilfe", "__Help", "A__ide"), 240, 20, 28, 120);
    g_f.exit = uiNewControl(p, UI_COMMAND_BUTTON, t("__Schliessen", "__Close", "__Fermer"), 240, 380, 28, 120);
    // The error button appears only after a failed check, since there is no error text to show
    // before.
    uiSetVisible(p, g_f.error, false);
    uiSetCallback(p, g_f.setup, iShowUpdateToolTip_cb);
    uiSetCallback(p, g_f.history, iShowUpdateToolTip_cb);
    // With this flag set the window offers no downloads: both buttons are hidden, and the line
    // that names the service center takes their place. That line stays empty until a newer version
    // is found.
    const bool qrn = cGetQRNFlag() != 0;
    uiSetVisible(p, g_f.history, !qrn);
    uiSetVisible(p, g_f.setup, !qrn);
    uiSetVisible(p, g_f.contactTxt, qrn);
    uiInstallPopup(p);

    int ergebnis = 0;
    // A finished check is not repeated; its stored result is shown without a wait window.
    if (cGetUpdateCheckFlag() == 0) {
        ergebnis = cGetUpdateAvailableFlag();
    } else {
        // A failed check is tried again on each opening, unless a worker is still running. With
        // the flag already at 1 the wait loop joins the pending check instead.
        if (cGetUpdateCheckFlag() == -1 && !bUpdateLaeuft()) {
            vSetUpdateHandling(0, installiert.c_str());
            vCheckForUpdates();
            // The wait loop runs only while the flag is 1. Left at -1, the old failure would be
            // returned at once although a new check is running.
            vSetUpdateCheckFlag(1);
        }
        ergebnis = warteAufErgebnis(installiert.c_str());
    }

    if (ergebnis == -1) {
        uiSetText(p, g_f.updateTxt,
                  t("Suchen nach Updates ist nicht m\xc3\xb6glich. Es konnte keine\nVerbindung zum Kelvarin Server "
                    "hergestellt werden.",
                    "Check for updates is not possible. There was no connection\nto the Kelvarin server possible.",
                    "V\xc3\xa9rifiez les mises \xc3\xa0 jour n'est pas possible. Il est impossible\nd'\xc3\xa9tablir une "
                    "connexion au server Kelvarin."));
        uiSetTextColor(p, g_f.updateTxt, kRot);
        uiSetText(p, g_f.aktuelSw, "----");
        // After a failure no newest version and no addresses are known, so the fields and buttons
        // that depend on them are greyed.
        for (int c : {g_f.aktuelSw, g_f.aktuelTxt, g_f.history, g_f.setup}) uiSetDimmed(p, c, true);
        uiSetVisible(p, g_f.error, true);
    } else if (ergebnis == 0) {
        uiSetText(p, g_f.updateTxt, t("Die installierte ORVA Version ist aktuell.",
                                      "The installed ORVA version is up to date",
                                      "La version ORVA install\xc3\xa9" "e est en cours"));
        uiSetBackColor(p, g_f.updateTxt, kGruen);
        // When the installed version is up to date, its own number is shown as the current one,
        // and there is nothing to download or read about.
        uiSetText(p, g_f.aktuelSw, installiert);
        uiSetDimmed(p, g_f.history, true);
        uiSetDimmed(p, g_f.setup, true);
    } else {
        std::string neu;
        vGetUpdateValues(2, &neu);
        uiSetText(p, g_f.aktuelSw, neu);
        // Filled in both update cases, but visible only when the download buttons are hidden.
        uiSetText(p, g_f.contactTxt, t("Bitte kontaktieren Sie ihre Servicestelle", "Please contact your service center",
                                       "Veuillez contacter votre centre de service"));
        if (ergebnis == 1) {
            uiSetText(p, g_f.updateTxt,
                      t("Es ist eine neuere ORVA Version verf\xc3\xbc" "gbar.\nDas Update muss nicht zwingend "
                        "durchgef\xc3\xbchrt werden.",
                        "A newer ORVA version is available.\nThe update must not be carried out mandatory.",
                        "Une nouvelle version orva est disponible.\nLa mise \xc3\xa0 jour ne doit pas \xc3\xaatre "
                        "effectu\xc3\xa9" "e obligatoire."));
        } else {
            uiSetText(p, g_f.updateTxt,
                      t("Es ist eine neuere ORVA Version verf\xc3\xbc" "gbar.\nEs wird empfohlen, das Update "
                        "durchzuf\xc3\xbchren!",
                        "A newer ORVA version is available.\nIt is recommended to perform the update!",
                        "Une nouvelle version orva est disponible.\nIl est recommand\xc3\xa9 d'effectuer la mise "
                        "\xc3\xa0 jour!"));
            // Yellow marks result 2, where the update is recommended. The optional update of
            // result 1 keeps the normal background.
            uiSetBackColor(p, g_f.updateTxt, kGelb);
        }
    }

    for (;;) {
        UiEvent ev;
        if (!uiWaitEvent(&ev) || ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        // Events of other panels, such as late ones from the closed wait window, must not be
        // matched against this window's control numbers.
        if (ev.panel != p) continue;
        if (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == g_f.exit)) break;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == g_f.setup) oeffne(1);
        else if (ev.control == g_f.history) oeffne(0);
        else if (ev.control == g_f.error) zeigeFehlerDetail();
        else if (ev.control == g_f.hilfe) iShowHelpNumber(kHilfe);
    }
    uiRemovePopup(p);
    uiDiscardPanel(p);
    // Zeroed handles tell the accessors' callers that the window is closed, and keep the tooltip
    // callback from matching an old control.
    g_f = UpdateFensterIds{};
}
