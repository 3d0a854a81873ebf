/*
 * Asks the user, in up to three modal windows, what a transfer is to move, and hands each answer
 * back as a small number. Each function loads its panel through Popup, fills in the texts for the
 * current language, installs it and then takes commits from nextCommit until one of them decides.
 * Leaving the function by any return removes the panel again. The static State holds the panel
 * handles while the windows stand, and the valve parameter choice, which outlives the window.
 */
#include "mainwin/transfer_choice.h"

#include <string>

#include "core/device_state.h"
#include "mainwin/service_password.h"
#include "ui/help.h"
#include "ui/message_box.h"
#include "parwin/form_builder.h"
#include "resources/selection_panels.h"
#include "ui/ui.h"

namespace {

constexpr int kHelpSend = 70770;

// The three handles are 0 unless their window is loaded; Popup writes them through a reference.
// Only keepValveParams carries a value from one opening to the next.
struct State {
    int onOffPanel = 0;
    int hiddenPanel = 0;
    int paramSendPanel = 0;
    int keepValveParams = 1;  // the last choice of the valve-specific window
};
State& st() {
    static State s;
    return s;
}

std::string cancelText() { return sSprachText("__Abbrechen", "__Cancel", "__Annuler"); }
std::string helpText() { return sSprachText("__Hilfe", "__Help", "A__ide"); }

// Switches the wait cursor off while a window waits and back as it was.
// Loads, shows and finally removes one modal panel of the selection resource.
class Popup {
public:
    // Only loads the panel; the caller sets texts and states first and then calls uiInstallPopup.
    // A failed load (negative handle) becomes 0, so the slot reads the same as "not shown" and
    // callers need a single test for p <= 0.
    Popup(int which, int& slot) : slot_(slot) {
        panel_ = iLoadAuswahlPanel(iGetMainPanelHandle(), which);
        if (panel_ < 0) panel_ = 0;
        slot_ = panel_;
    }
    // Runs on every way out of the window functions, so none of their returns has to clean up.
    // Clearing the slot makes the getters report 0 again.
    ~Popup() {
        if (panel_ > 0) {
            uiRemovePopup(panel_);
            uiDiscardPanel(panel_);
        }
        slot_ = 0;
    }
    // A copy would discard the same panel a second time and clear the slot too early.
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;
    int id() const { return panel_; }

private:
    int panel_ = 0;
    // Refers to a member of the static State, which outlives every Popup.
    int& slot_;
};

// The next commit of a control of the panel (close box: control 0); false
// when the program closes.
bool nextCommit(int panel, int* control) {
    // Blocks until something decisive arrives. Events of other panels are taken from the queue and
    // dropped here, so nothing else reacts to them through this loop.
    for (;;) {
        UiEvent ev;
        // The callers' loops end on this false and return their Cancel value.
        if (!uiWaitEvent(&ev)) return false;
        if (ev.panel != panel) continue;
        // Reported as control 0, which is why each caller treats 0 like its Cancel button. A close
        // event that names a control is passed over.
        if (ev.kind == UI_EVENT_CLOSE && ev.control == 0) {
            *control = 0;
            return true;
        }
        if (ev.kind == UI_EVENT_COMMIT) {
            *control = ev.control;
            return true;
        }
    }
}

}  // namespace

int iGetSendOrReadPanel() { return st().onOffPanel; }
int iGetHiddenSendPanel() { return st().hiddenPanel; }
int iGetParamSendPanel() { return st().paramSendPanel; }
int iGetParamSendChoice() { return st().keepValveParams; }
// Any value other than 0 is stored as 1, so 5 reads back as 1 and the getter yields only 0 or 1.
void vSetParamSendChoice(int choice) { st().keepValveParams = choice != 0 ? 1 : 0; }

int iParamSendOrRead(int* serviceFlag, int /*unused*/) {
    // Declared before the Popup on purpose of order: locals are destroyed in reverse, so the panel
    // is gone before the cursor object ends.
    UiWaitCursorOff cursor;
    Popup w(P_ON_OFF, st().onOffPanel);
    const int p = w.id();
    // A panel that can't be loaded counts as Cancel, so no transfer is chosen.
    if (p <= 0) return 0;
    uiSetPanelTitle(p, sSprachText(" On Line gehen", " Activate On Line", " Activer On Line"));
    uiSetText(p, P_ON_OFF_TEXTMSG,
              sSprachText("Möchten Sie die Parameter von der Kelvarin-Elektronik übernehmen (UPLOAD PARAMETERS) oder die "
                   "Parameter zur Kelvarin-Elektronik senden (DOWNLAOD PARAMETERS)?",
                   "Do you want to read the parameters from the Kelvarin-Electronic (UPLOAD PARAMETERS) or send the "
                   "parameters to the Kelvarin-Electronic (DOWNLOAD PARAMETERS)?",
                   "Voulez-vous lire les paramètres de la Kelvarin-Electronic (UPLOAD PARAMETERS) ou envoyer les "
                   "paramètres à la Kelvarin-Electronic (DOWNLOAD PARAMETERS)?"));
    uiSetCaption(p, P_ON_OFF_ABBR, cancelText());
    uiSetCaption(p, P_ON_OFF_HELP, helpText());
    // The two choices appear once the window stands.
    uiSetVisible(p, P_ON_OFF_DOWN, false);
    uiSetVisible(p, P_ON_OFF_UP, false);
    // The service key on this window asks for the service password; taken,
    // it opens the hidden send choices before a send.
    if (serviceFlag) iInstallPasswortFreigabe(p, 0, 0, serviceFlag);
    uiInstallPopup(p);
    uiSetVisible(p, P_ON_OFF_DOWN, true);
    uiSetVisible(p, P_ON_OFF_UP, true);
    uiSetActiveControl(p, P_ON_OFF_UP);
    int control = 0;
    while (nextCommit(p, &control)) {
        switch (control) {
        case P_ON_OFF_DOWN: return 1;
        case P_ON_OFF_UP: return 2;
        case 0:   // Escape and the close box answer as Cancel
        case P_ON_OFF_ABBR: return 0;
        // Help leaves the window open; the loop goes on waiting for an answer.
        case P_ON_OFF_HELP: iShowHelpNumber(kHelpSend); break;
        default: break;
        }
    }
    // Reached only when the program closes while the window waits.
    return 0;
}

int iSelectHiddenParamSend() {
    const bool lvdt = cGetLVDTFlag() != 0;
    // The field bus is a single letter, so HART and J1939 exclude each other. At most two of the
    // three boxes can be chosen: LVDT and one of these.
    const bool hart = cGetFeldbus() == 'E';
    const bool j1939 = cGetFeldbus() == 'D';
    // This 1 has the same value as the LVDT bit, so the result alone doesn't tell a caller whether
    // a window was shown.
    if (!lvdt && !hart && !j1939) return 1;
    UiWaitCursorOff cursor;
    Popup w(SEND_HID_P, st().hiddenPanel);
    const int p = w.id();
    if (p <= 0) return 0;
    uiSetPanelTitle(p, sSprachText(" Versteckte Parameter senden", " Send hidden parameters", " Envoyer invisible paramètres"));
    uiSetText(p, SEND_HID_P_TEXT1, sSprachText("Parameter auswählen", "Select parameters", "Sélectionnez les paramètres"));
    uiSetCaption(p, SEND_HID_P_WAHL_LVDT,
                 sSprachText("LVDT  Parameter senden", "Send LVDT  Parameter", "Envoyer LVDT  paramétres"));
    uiSetCaption(p, SEND_HID_P_WAHL_HART,
                 sSprachText("HART  Parameter senden", "Send HART  Parameter", "Envoyer HART  paramétres"));
    uiSetCaption(p, SEND_HID_P_WAHL_J1939,
                 sSprachText("J1939 Parameter senden", "Send J1939 Parameter", "Envoyer J1939 paramétres"));
    uiSetCaption(p, SEND_HID_P_ABBR_TASTE, cancelText());
    // Boxes for features the module lacks stay visible but dimmed; the evaluation below leaves
    // them out as well.
    uiSetDimmed(p, SEND_HID_P_WAHL_LVDT, !lvdt);
    uiSetDimmed(p, SEND_HID_P_WAHL_HART, !hart);
    uiSetDimmed(p, SEND_HID_P_WAHL_J1939, !j1939);
    uiInstallPopup(p);
    uiSetActiveControl(p, SEND_HID_P_OK_TASTE);
    int control = 0;
    while (nextCommit(p, &control)) {
        if (control == SEND_HID_P_ABBR_TASTE || control == 0) return 0;
        // Other commits decide nothing; the ticks are read only once OK comes.
        if (control != SEND_HID_P_OK_TASTE) continue;
        int bits = 0;
        // The position in this array is the bit number of the result, so the order must stay LVDT,
        // HART, J1939. LVDT and J1939 ticked give 1 | 4 = 5.
        const int boxes[3] = {SEND_HID_P_WAHL_LVDT, SEND_HID_P_WAHL_HART, SEND_HID_P_WAHL_J1939};
        for (int b = 0; b < 3; ++b) {
            int on = 0;
            uiGetInt(p, boxes[b], &on);
            // A dimmed box may still hold a tick, so the tick alone is not enough.
            if (on && !uiGetDimmed(p, boxes[b])) bits |= 1 << b;
        }
        return bits;
    }
    return 0;
}

int cShowParamSendSelection() {
    UiWaitCursorOff cursor;
    Popup w(PARAM_SEND, st().paramSendPanel);
    const int p = w.id();
    // Not 0 as in the other windows, because 0 means "send all parameters" here.
    if (p <= 0) return -1;
    // Clicks change the stored choice at once, so the old value is needed to undo them. With 1
    // before, a click on "send all" and then Cancel leaves 1 again.
    const int before = st().keepValveParams;
    uiSetPanelTitle(p, sSprachText(" Parameter Senden", " Send parameter", " Transmettre paramètre"));
    uiSetCaption(p, PARAM_SEND_SEND_ALL,
                 sSprachText("alle Parameter senden", "send all parameters", "transmettre tous les paramètres"));
    uiSetCaption(p, PARAM_SEND_SEND_NOT_ALL,
                 sSprachText("alle Parameter senden ohne die ventilspezifischen Parameter",
                      "send all parameters without the valve specific parameters",
                      "transmettre tous les paramètres sans les paramétres spécifiques de la valve"));
    uiSetText(p, PARAM_SEND_TEXTMSG,
              sSprachText("Die ventilspezifischen Parameter Imin, Imax, Dither Frequenz, Dither Pegel und Totband\nwurden ab "
                   "Werk optimal aufs Ventil abgeglichen. Werden diese Parameter\nüberschrieben, wird die "
                   "Ventil-Charakeristik verändert.\n\nBitte wählen Sie, welche Parameter überschrieben werden sollen:",
                   "The valve specific parameters Imin, Imax, Dither frequency, Dither level and deadband\nare aligned "
                   "to the valve from the factory. If these parameters will be overwritten,\nthe valve charakeristik "
                   "will changed\n\nPlease select which parameters to be preserved:",
                   "Les paramètres spécifiques de la valve Imin, Imax, Dither fréqunce, Dither niveau et bande "
                   "morte\nsont mis au mieux de valve en cours de l'usine. Si ces paramètres sont remplacés, la "
                   "charakeristik\nde la valve change.\n\nVeuillez choisir les paramètres qui doivent être remplacés:"));
    uiSetCaption(p, PARAM_SEND_ABBR_TASTE, cancelText());
    uiSetCaption(p, PARAM_SEND_HELP_TASTE, helpText());
    // Makes the two controls act as an exclusive pair: both are rewritten from the stored choice
    // after each click, so exactly one is set, even when the one already set is clicked again.
    auto show = [p] {
        uiSetInt(p, PARAM_SEND_SEND_ALL, st().keepValveParams == 0 ? 1 : 0);
        uiSetInt(p, PARAM_SEND_SEND_NOT_ALL, st().keepValveParams != 0 ? 1 : 0);
    };
    show();
    uiSetDefaultButton(p, PARAM_SEND_OK_TASTE);
    uiInstallPopup(p);
    uiSetActiveControl(p, PARAM_SEND_OK_TASTE);
    int control = 0;
    while (nextCommit(p, &control)) {
        switch (control) {
        case PARAM_SEND_SEND_ALL:
            st().keepValveParams = 0;
            show();
            break;
        case PARAM_SEND_SEND_NOT_ALL:
            st().keepValveParams = 1;
            show();
            break;
        case PARAM_SEND_HELP_TASTE:
            iShowHelpNumber(kHelpSend);
            break;
        case PARAM_SEND_OK_TASTE:
            // Keeping the valve parameters overwrites nothing special, so OK needs no further
            // question.
            if (st().keepValveParams != 0) return 1;
            // Sending everything needs a second confirmation. Only the answer 2 returns 0; any
            // other goes back to the still open window with "send all" still selected, where the
            // choice can be changed or cancelled.
            if (iShowMeldung(2, 1, 0, "",
                             sSprachText("Die ventilspezifischen Parameter werden überschrieben!\n\nWollen Sie weiterfahren?",
                                  "The valve specific parameters will be overwritten!\n\nWould you like to continue?",
                                  "Les paramètres spécifiques de la valve sont remplacés!\n\nVoulez-vous continuer?"),
                             -1) == 2)
                return 0;
            break;
        case 0:
        case PARAM_SEND_ABBR_TASTE:
            st().keepValveParams = before;
            return -1;
        default:
            break;
        }
    }
    // The program is closing: treated as Cancel, with the earlier choice put back.
    st().keepValveParams = before;
    return -1;
}
