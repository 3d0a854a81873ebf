/*
 * Runs the two dialogs for a failed exchange: the error window, where the user repeats or cancels,
 * and the detail window on top of it. Each fills its panel first, then hands it to a guard and
 * waits in its own event loop until a button, the close box or the program's end returns from it.
 * The guard also keeps the handle of the open panel in a file-level variable, which the getters at
 * the end read. The telegram layer reaches the error window only through a registered function, so
 * the registration has to run before the first exchange that may fail.
 */
#include "comm/qvlv2_error_window.h"

#include <ctime>
#include <filesystem>
#include <string>

#include "catalogue/names.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv2_error_detail.h"
#include "core/device_state.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "resources/qvlv2_error_panels.h"
#include "ui/ui.h"

namespace {

constexpr int kHilfeNr = 90600;

// Handles of the open windows, 0 while closed. Only PopupGuard writes them.
int fehlerPanel = 0;
int detailPanel = 0;

const SprachText kTitel{{" Kommunikationsfehler", " Communication error", " Erreur de communication"}};

// Removes and discards a pop-up when the window ends, however it ends.
class PopupGuard {
public:
    // Keeps a reference to merker, so the variable must outlive the guard; the two file-level
    // handles do.
    PopupGuard(int panel, int& merker) : panel_(panel), merker_(merker) {
        merker_ = panel_;
        uiInstallPopup(panel_);
    }
    // Runs on every return from the event loops, which is why none of them cleans up by hand. The
    // panel is taken off the screen before it is discarded, and its handle is cleared last.
    ~PopupGuard() {
        uiRemovePopup(panel_);
        uiDiscardPanel(panel_);
        merker_ = 0;
    }
    // A copy would remove and discard the same panel a second time.
    PopupGuard(const PopupGuard&) = delete;
    PopupGuard& operator=(const PopupGuard&) = delete;

private:
    int panel_;
    int& merker_;
};

// The date and time as month-day-year and hours:minutes:seconds.
std::string datumZeit() {
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    // Fills the caller's own struct instead of the static one that localtime shares between calls.
    localtime_r(&jetzt, &t);
    char text[32];
    // The format always gives 20 characters for a four-digit year, so with the NUL it fits the 32
    // bytes.
    std::strftime(text, sizeof text, "%m-%d-%Y  %H:%M:%S", &t);
    return text;
}

// The caption without its accelerator marks.
std::string ohneMarken(std::string s) {
    // Searches again from the start after each removal until no pair is left: "__Save" becomes
    // "Save". A single underscore stays.
    for (std::size_t p; (p = s.find("__")) != std::string::npos;) s.erase(p, 2);
    return s;
}

// Appends the detail to a file the user chooses; an existing file is only
// added to after the user agreed.
void detailSpeichern(int panel, const std::string& text) {
    std::string pfad;
    // The Save button's caption serves as the dialog's title, in the current language and without
    // its marks. A dialog that returns no file and a path of more than 256 bytes take the same way
    // out: the empty path makes the save function show its message without touching a file.
    if (uiSelectFile(ohneMarken(uiGetCaption(panel, ERR_DETAIL_SAVE_TASTE)), "", "*.err", true, &pfad) != 1 ||
        pfad.size() > 256) {
        bQVLV2FehlerDetailSpeichern("", text);
        return;
    }
    std::error_code ec;
    // The form with an error code does not throw. If the check itself fails it gives false, the
    // question is skipped, and the attempt to write decides.
    if (std::filesystem::exists(pfad, ec)) {
        const std::string frage = sSprachText({"Die Datei existiert bereits.\nSoll der Text angehängt werden?",
                                               "The file already exists.\nDo you want to append the text?",
                                               "Le fichier existe déjà.\nVoulez-vous ajouter le texte?"});
        // Any answer but 2 leaves the file as it is and returns to the detail window without a
        // message.
        if (iShowMeldung(2, 1, 0, "", frage, -1) != 2) return;
    }
    // The result can be dropped because the function reports a failure itself.
    bQVLV2FehlerDetailSpeichern(pfad, text);
}

}  // namespace

void vShowQVLV2ErrorDetail(int errorPanel, int error, int parameter, int instance, int pnu, int ind, int direction,
                           const QvlV2Telegram& sent, const QvlV2Telegram& received) {
    // A pop-up of its own over the error window.
    (void)errorPanel;
    const int panel = iLoadQvlV2Panel(0, ERR_DETAIL);
    // Without a panel there is nothing to show or release; the guard does not exist yet, and the
    // error window simply carries on.
    if (panel < 0) return;
    uiSetPanelTitle(panel, sSprachText(kTitel));
    uiSetCaption(panel, ERR_DETAIL_SAVE_TASTE, sSprachText({"__Speichern", "__Save", "__Enregistrer"}));

    // Built once, when the window opens: saving twice appends the same report with the same time,
    // not the time of the click.
    const std::string text =
        sQVLV2FehlerDetail(error, parameter, instance, pnu, ind, direction, sent, received, datumZeit());
    std::string name;
    cGetParamName(name, parameter, instance, 0);
    const std::string richtung =
        direction == 0   ? sSprachText({"Lesen (=> ORVA)", "Read (=> ORVA)", "Lire (=> ORVA)"})
        : direction == 1 ? sSprachText({"Senden (ORVA =>)", "Send (ORVA =>)", "Envoyer (ORVA =>)"})
                         : sSprachText({"nicht definiert", "undefined", "pas défini"});
    const QvlV2TelegrammFelder gesendet = sQVLV2TelegrammFelder(sent);
    const QvlV2TelegrammFelder empfangen = sQVLV2TelegrammFelder(received);
    // titel and werte are parallel: entry i of one labels entry i of the other, so a row has to be
    // added or moved in both. The last two rows hold the data part of the request and of the
    // reply; their single bytes follow in the second loop.
    const std::string titel[9] = {sSprachText({"Fehler Nr", "Error N°", "N° d'erreur"}),
                                  sSprachText({"Parameter", "Parameter", "Paramètre"}),
                                  sSprachText({"Parameter Nr", "Parameter N°", "N° de paramètre"}),
                                  sSprachText({"Parameter Idx", "Parameter idx", "Idx de paramètre"}),
                                  "PNU",
                                  "IND",
                                  sSprachText({"Kommunikation", "Communication", "Communication"}),
                                  sSprachText({"QVLV2 Senden", "QVLV2 send", "QVLV2 envoyer"}),
                                  sSprachText({"QVLV2 Lesen", "QVLV2 read", "QVLV2 lire"})};
    const std::string werte[9] = {std::to_string(error),    name, std::to_string(parameter),
                                  std::to_string(instance), std::to_string(pnu), std::to_string(ind),
                                  richtung,                 gesendet.daten, empfangen.daten};
    for (int i = 0; i < 9; ++i) {
        // The controls are addressed by counting up from the first one, so the panel's numbers for
        // each of these series must be consecutive and in this order.
        uiSetText(panel, ERR_DETAIL_TITEL_1 + i, titel[i]);
        uiSetText(panel, ERR_DETAIL_WERT_1 + i, werte[i]);
    }
    // Index 0 to 5 are STX to IND, 6 is BCC. The BYTE1 series shows the request, BYTE2 the reply.
    for (int i = 0; i < 7; ++i) {
        uiSetText(panel, ERR_DETAIL_BYTE1_1 + i, gesendet.felder[static_cast<std::size_t>(i)]);
        uiSetText(panel, ERR_DETAIL_BYTE2_1 + i, empfangen.felder[static_cast<std::size_t>(i)]);
    }

    // Installed only once all texts are set, so the window does not appear half filled.
    PopupGuard popup(panel, detailPanel);
    uiSetActiveControl(panel, ERR_DETAIL_OK_TASTE);
    for (;;) {
        UiEvent ev;
        if (uiWaitEvent(&ev) == 0) return;  // the program is being closed
        // The error window is still open underneath; its events are dropped here, so it cannot be
        // operated until the detail is closed.
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return;  // the close box and Escape: as OK
        if (ev.kind != UI_EVENT_COMMIT) continue;
        if (ev.control == ERR_DETAIL_OK_TASTE) return;
        // Saving does not end the window, whether it worked or not.
        if (ev.control == ERR_DETAIL_SAVE_TASTE) detailSpeichern(panel, text);
    }
}

int iShowQVLV2ErrorWindow(int error, int parameter, int instance, int pnu, int ind, int direction,
                          const QvlV2Telegram& sent, const QvlV2Telegram& received) {
    // Nobody is there to press a button in a batch run, so this comes before any panel is loaded;
    // waiting for an event would hold up the run.
    if (uiGetUnattended()) {
        // A batch run: the error goes to the error output and is not repeated.
        uiReportUnattended(sSprachText(kTitel), sQVLV2FehlerText(error) + " (parameter " + std::to_string(parameter) +
                                                    ", instance " + std::to_string(instance) + ", PNU " +
                                                    std::to_string(pnu) + ", IND " + std::to_string(ind) + ")");
        return 0;
    }
    UiWaitCursorOff cursorAus;
    const int panel = iLoadQvlV2Panel(0, QVLV2_ERR);
    // A panel that cannot be loaded counts as Cancel, so the caller does not repeat an exchange
    // the user was never asked about.
    if (panel < 0) return 0;
    uiSetPanelTitle(panel, sSprachText(kTitel));
    uiSetCaption(panel, QVLV2_ERR_REPEAT_TASTE, sSprachText({"__Wiederholen", "__Repeat", "Répéter"}));
    uiSetCaption(panel, QVLV2_ERR_ABBR_TASTE, sSprachText({"__Abbrechen", "__Cancel", "__Annuler"}));
    uiSetCaption(panel, QVLV2_ERR_HELP_TASTE, sSprachText({"__Hilfe", "__Help", "__Aide"}));
    uiSetCaption(panel, QVLV2_ERR_DETAIL_TASTE, sSprachText({"__Detail", "__Detail", "__Détail"}));
    uiSetText(panel, QVLV2_ERR_TEXTMSG, sQVLV2FehlerText(error));

    PopupGuard popup(panel, fehlerPanel);
    // Cancel, not Repeat, is the active control at the start.
    uiSetActiveControl(panel, QVLV2_ERR_ABBR_TASTE);
    for (;;) {
        UiEvent ev;
        if (uiWaitEvent(&ev) == 0) return 0;  // the program is being closed
        if (ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return 0;  // the close box and Escape: as Cancel
        if (ev.kind != UI_EVENT_COMMIT) continue;
        switch (ev.control) {
            case QVLV2_ERR_DETAIL_TASTE:
                // Runs its own event loop and returns only when the detail is closed; this loop
                // then goes on, and the user still has to choose Repeat or Cancel.
                vShowQVLV2ErrorDetail(panel, error, parameter, instance, pnu, ind, direction, sent, received);
                break;
            case QVLV2_ERR_HELP_TASTE: iShowHelpNumber(kHilfeNr); break;
            case QVLV2_ERR_ABBR_TASTE: return 0;
            // The link is set up anew before the 1 is returned, so the caller can send again at
            // once. The window stays until then, as the guard removes it only on the return.
            case QVLV2_ERR_REPEAT_TASTE: qvlReConnect(0); return 1;
            default: break;
        }
    }
}

// Until this has run, the telegram layer finds no window function and treats each error as
// cancelled, without showing anything.
void vQVLV2FehlerFensterAnmelden() { vSetQVLV2FehlerFenster(iShowQVLV2ErrorWindow); }

// While the detail is open both getters give a panel, since the error window stays open beneath
// it.
int iGetQVLV2ErrorPanel() { return fehlerPanel; }
int iGetQVLV2DetailPanel() { return detailPanel; }
