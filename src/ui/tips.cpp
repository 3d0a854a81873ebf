// Control tips of the main window and the two software notices.
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/dialogs_internal.h"
#include "ui/message_panels.h"
#include "ui/ui.h"

#include <array>
#include <vector>

namespace {

// Sizes kTips and bounds the tip number in both functions that read it, so valid numbers run from
// 0 to 56. A new row needs this constant and the assertion below raised together.
constexpr int kTipCount = 57;

// The tips of the blocks, inputs, outputs and error lamps, by tip number.
constexpr std::array<SprachText, kTipCount> kTips = {{
    {{"Einstellungen zur Sollwert Skalierung", "Adjustments of the command value signal", "Réglage pour valeur de consigne"}},  // 0
    {{"Einstellungen zu den Festsollwerten", "Adjustments of the command value fixed", "Réglage pour valeur de consigne fixe"}},  // 1
    {{"Einstellungen zum Rampen Generator", "Adjustments of the ramp generator", "Réglage pour générateur de rampes"}},  // 2
    {{"Einstellungen zum Regler", "Adjustments of the controller", "Réglage pour le régulateur"}},  // 3
    {{"Einstellungen zur Istwert Skalierung", "Adjustments of the feedback value signal", "Réglage pour valeur réelle"}},  // 4
    {{"Einstellungen zur Kanalfreigabe", "Adjustments of enable channel", "Réglage pour validation de canal"}},  // 5
    {{"Einstellungen zu den Fenstergrössen", "Adjustments of the window values", "Réglage pour valeur de fenêtre"}},  // 6
    {{"Einstellungen zum Ventiltyp", "Adjustments of the valve type", "Réglage pour type de valve"}},  // 7
    {{"Einstellungen zum Magnettreiber 1", "Adjustments of the solenoid driver 1", "Réglage pour bobine 1"}},  // 8
    {{"Einstellungen zum Magnettreiber 2", "Adjustments of the solenoid driver 2", "Réglage pour bobine 2"}},  // 9
    {{"Einstellungen zur Fehlerauswertung", "Adjustments of the error evaluation", "Réglage pour évaluation d'erreur"}},  // 10
    {{"Einstellungen zur Funktion", "Adjustments of the function", "Réglage pour fonction"}},  // 11
    {{"Gewählter Sollwert Eingang", "Selected command input", "Entrée consigne sélectionné"}},  // 12
    {{"Gewählter Istwert Eingang", "Selected feedback input", "Entrée réelle sélectionné"}},  // 13
    {{"Gewählter Eingang Kanal Freigabe", "Selected input channel enable", "Entrée sélectionné validation de canal"}},  // 14
    {{"Gewählter Eingang Festsollwert 1", "Selected input command value fixed 1", "Entrée sélectionné consinge fixe 1"}},  // 15
    {{"Gewählter Eingang Festsollwert 2", "Selected input command value fixed 2", "Entrée sélectionné consinge fixe 2"}},  // 16
    {{"Gewählter Eingang Festsollwert 3", "Selected input command value fixed 3", "Entrée sélectionné consinge fixe 3"}},  // 17
    {{"Gewählter Eingang Rampen Freigabe", "Selected input ramp enable", "Entrée sélectionné validation rampe"}},  // 18
    {{"Gewählter Eingang Magnet 2 Anwahl", "Selected input solenoid 2 selection", "Entrée sélectionné activation bobine 2"}},  // 19
    {{"Gewählter Eingang Magnet 1 Freigabe", "Selected input solenoid 1 enable", "Entrée sélectionné validation bobine 1"}},  // 20
    {{"Gewählter Eingang Magnet 2 Freigabe", "Selected input solenoid 2 enable", "Entrée sélectionné validation bobine 2"}},  // 21
    {{"Gewählter Magnetausgang 1", "Selected solenoid output 1", "Sortie sélectionné bobine 1"}},  // 22
    {{"Gewählter Magnetausgang 2", "Selected solenoid output 2", "Sortie sélectionné bobine 2"}},  // 23
    {{"Gewählter Ausgang Fehler", "Selected output error", "Sortie sélectionné erreur"}},  // 24
    {{"Gewählter Ausgang Funktion", "Selected output function", "Sortie sélectionné fonction"}},  // 25
    {{"Fehler: Kabelbruch Sollwert Signal", "Error: Cablebreak command signal", "Erreur: Rupture de câble valeur de consigne"}},  // 26
    {{"Fehler: Kurzschluss Magnettreiber 1", "Error: Short circuit solenoid driver 1", "Erreur: Court-circuit réglage de bobine 1"}},  // 27
    {{"Fehler: Kabelbruch Magnettreiber 1", "Error: Cablebreak solenoid driver 1", "Erreur: Rupture de câble réglage de bobine 1"}},  // 28
    {{"Fehler: Kurzschluss Magnettreiber 2", "Error: Short circuit solenoid driver 2", "Erreur: Court-circuit réglage de bobine 2"}},  // 29
    {{"Fehler: Kabelbruch Magnettreiber 2", "Error: Cablebreak solenoid driver 2", "Erreur: Rupture de câble réglage de bobine 2"}},  // 30
    {{"Fehler: Kabelbruch Istwert Signal", "Error: Cablebreak feedback signal", "Erreur: Rupture de câble valeur réelle"}},  // 31
    {{"Fehler: Schleppfehler", "Error: Trailing error", "Erreur: Erreur de traînage"}},  // 32
    {{"Regeldifferenz ausserhalb Ziel-Fenster", "Control deviation outside target window", "Différence de régualtion en dehors de fenêtre de but"}},  // 33
    {{"Regeldifferenz ausserhalb Schleppfehler-Fenster", "Control deviation outside trailing error window", "Différence de régualtion en dehors de fenêtre de but"}},  // 34
    {{"Regeldifferenz ausserhalb MagAus-Fenster", "Control deviation outside Solenoid-Off window", "Différence de régualtion en dehors de fenêtre hors bobine"}},  // 35
    {{"Einstellungen zum Linearen Power Head Regler", "Adjustments of the Linear Power Head controller", "Réglage pour régulateur de Linear Power Tête"}},  // 36
    {{"Einstellungen zum Sollwert im Zustand 'HOLD'", "Adjustments for the command value in the state 'HOLD'", "Réglage pour la valeur de consigne en condition 'HOLD'"}},  // 37
    {{"Fehler: J1939", "Error: J1939", "Erreur: J1939"}},  // 38
    {{"Fehler: LVDT Schleppfehler", "Error: LVDT trailing error", "Erreur: Erreur de traînage LVDT"}},  // 39
    {{"Fehler: Kurzschluss Magnet DigAus", "Error: Short circuit solenoid DigOut", "Erreur: Court-circuit bobine SortDig"}},  // 40
    {{"Einstellungen zum Handbetrieb", "Adjustments of manual operation", "Réglage pour opération manuel"}},  // 41
    {{"Gewählter Eingang Vorwärts", "Selected input forward", "Entrée sélectionné avance"}},  // 42
    {{"Gewählter Eingang Rückwärts", "Selected input backward", "Entrée sélectionné retour"}},  // 43
    {{"Gewählter Eingang Eilgang", "Selected input fast speed", "Entrée sélectionné vitesse rapide"}},  // 44
    {{"Gewählter Eingang Handbetrieb Freigabe", "Selected input manual operation enable", "Entrée sélectionné validation opération manuel"}},  // 45
    {{"Einstellungen zum Analogausgang", "Adjustments for the analog output", "Réglage pour la sortie analogique"}},  // 46
    {{"Gewählter Analogausgang 2", "Selected analog output 2", "Sortie analogique sélectionnée"}},  // 47
    // 48: special settings of a customer variant (no control shows it)
    {{"Kundenspezifische Einstellungen", "Customer specific settings", "Réglages spécifiques au client"}},
    {{"Einstellungen zur Stellgrösse", "Adjustments for the control value", "Réglage pour la valuer de contrôle"}},  // 49
    {{"Gewählter Eingang Stellgrösse Anwahl", "Selected input control value selection", "Entrée sélectionné valeur de contrôle"}},  // 50
    {{"Gewählter Eingang Sollwert 2 Anwahl", "Selected input command value 2 selection", "Entrée sélectionné valeur de consigne 2"}},  // 51
    {{"Schaltschwelle 1 aktiv", "Switching threshold 1 active", "Seuil de commutation 1 active"}},  // 52
    {{"Schaltschwelle 2 aktiv", "Switching threshold 2 active", "Seuil de commutation 2 active"}},  // 53
    {{"Einstellungen Lenkungseinheit", "Adjustments of steereing unit", "Réglage pour unité de direction"}},  // 54
    {{"Straddle Carrier Einstellungen", "Straddle carrier adjustments", "Réglage pour sraddle carrier"}},  // 55
    {{"Straddle Carrier Bedienung", "Straddle carrier operation", "Opération pour sraddle carrier"}},  // 56
}};
// kTips takes its size from kTipCount, so the build stops here as soon as that constant moves away
// from 57.
static_assert(kTips.size() == 57, "one tip per number 0..56");

// Delay in milliseconds before a tip appears when the caller of vShowControlTip supplies the text
// itself.
constexpr int kTipDelayText = 50;
// Delay in milliseconds for tips taken from kTips, four times as long as for a text supplied by
// the caller.
constexpr int kTipDelayTable = 200;

// Title of both message windows; vShowFixedWindow uses it for the panel as well as for the
// recorded and reported message.
const SprachText kSWTitel = {{"Software Inkompatibilität", "Software Incompatibility", "Incompatibilité de logiciels"}};
// German, English and French, in the same order as the rows of kTips. Each text ends in a line
// break because vShowHX5Meldung appends the bracketed address directly; without that break the
// address would run on behind the last sentence. The other breaks set the line lengths by hand.
const SprachText kHX5Text = {{
    "Die angeschlossene HX5 Elektronik kommuniziert über das schnelle\nÜbertragungsprotokoll QVLv2. Die "
    "installierte ORVA HX5 Version\nunterstützt dieses Protokoll nicht. Damit eine Verbindung aufgebaut\nwerden "
    "kann, muss eine ORVA HX5 Version >= 2.1.0.0 vorhanden sein.\n\nBitte installieren Sie die neuste ORVA HX5 "
    "Software\n",
    "The connected HX5 Electronics communicates via the fast communication\nprotocol QVLv2. The installed ORVA "
    "HX5 version does not support\nthis protocol. Thus a connection can be established, a ORVA HX5\nversion >= "
    "2.1.0.0 must be present.\n\nPlease install the newest ORVA HX5 Software\n",
    "L'éléctronique HX5 connecté communique via le protocole de transfert\nrapide QVLv2. La version ORVA HX5 "
    "installée ne supporte pas ce\nprotocole. Afin qu'une connexion peut être établie, une ORVA HX5\nversion >= "
    "2.1.0.0 doit être disponible\n\nVeuillez s.v.p. installer le logiciel ORVA HX5 le plus nouveau\n",
}};
// The maker's download page, named on the last line of the HX5 message.
constexpr const char* kDownloadPage = "https://www.kelvarin.example/download";

// Shows one of the two fixed message windows and waits for OK.
void vShowFixedWindow(int resPanel, int ok, const std::vector<std::pair<int, std::string>>& texts) {
    // The wait cursor is switched off while the user has to answer. Its earlier state is
    // remembered so that a caller who had it off does not find it on afterwards.
    const bool cursorWasOn = uiGetWaitCursor();
    if (cursorWasOn) uiSetWaitCursor(false);
    // Parent 0 makes this a top-level window. Only a positive result is a panel id; with any other
    // value nothing is shown, recorded or reported, and only the cursor is put back.
    const int p = iLoadMeldungPanel(0, resPanel);
    if (p > 0) {
        uiSetPanelTitle(p, pcSprachText(kSWTitel));
        // Each pair names a text control of the loaded panel and what goes into it, so the control
        // ids must belong to resPanel.
        for (const auto& [ctl, text] : texts) uiSetText(p, ctl, text);
        uiSetCaption(p, ok, "__OK");
        uiCentrePanel(p);
        uiInstallPopup(p);
        // Gives OK the keyboard focus, so the window can be answered without the mouse.
        uiSetActiveControl(p, ok);
        // The message is also assembled as plain text, because the record and the unattended
        // report take strings and not a panel.
        MeldungInfo info;
        info.title = pcSprachText(kSWTitel);
        // Joins the texts with line breaks, adding none while the result is still empty. The texts
        // "A", "", "B" become "A", then "A" with a break, then "A", a blank line and "B"; an empty
        // text at the start leaves no trace, while one at the end leaves a trailing break.
        for (const auto& t : texts) info.text += (info.text.empty() ? "" : "\n") + t.second;
        info.captions = {"__OK"};
        // Recorded before the wait, so the entry exists while the window is still open, and it is
        // made in unattended runs as well.
        vRecordMeldung(info);
        // In an unattended run nobody can press OK, so the message goes to the error output and
        // the function carries on at once. Waiting here would hold up a batch run.
        if (uiGetUnattended()) uiReportUnattended(info.title, info.text);
        else vWaitForOk(p, ok);
        // Both branches meet here: the pop-up is taken off the modal stack first, then its panel
        // is discarded, so no window is left behind after an unattended run either.
        uiRemovePopup(p);
        uiDiscardPanel(p);
    }
    // Stands outside the panel check so that the cursor also comes back when the panel could not
    // be loaded.
    if (cursorWasOn) uiSetWaitCursor(true);
}

}  // namespace

// Looks a tip up for an explicitly given language: 0 German, 1 English, 2 French. Tip 26 in
// language 1 gives "Error: Cablebreak command signal"; tip 57 or language 3 gives null, so callers
// must check the result. The text belongs to the static table and must not be freed.
const char* pcGetControlTipText(int n, int language) {
    if (n < 0 || n >= kTipCount || language < 0 || language > 2) return nullptr;
    return kTips[static_cast<size_t>(n)].apcText[language];
}

// Sets or removes the tip of one control. The number -1 removes it and takes precedence over a
// text; otherwise a non-null text wins over the number, and only without a text is the table used.
void vShowControlTip(int panel, int control, int tip, const char* text) {
    // This check comes before the removal below, so a call for a dimmed control changes nothing at
    // all: a tip it already has stays, even with -1.
    if (!uiControlExists(panel, control) || uiGetDimmed(panel, control)) return;
    if (tip == -1) {
        uiRemoveToolTip(panel, control);
        return;
    }
    // Only a null pointer leads on to the table. An empty string counts as a text and is handed to
    // uiSetToolTip as it is.
    if (text) {
        uiSetToolTip(panel, control, text, kTipDelayText);
        return;
    }
    // A number outside the table, such as -2 or 57, is ignored and leaves an existing tip in
    // place. The language is left to pcSprachText here, unlike in pcGetControlTipText, where the
    // caller names it.
    if (tip >= 0 && tip < kTipCount) uiSetToolTip(panel, control, pcSprachText(kTips[static_cast<size_t>(tip)]), kTipDelayTable);
}

// Shows five caller-supplied lines, one per text control from top parameter to last. Unused lines
// are passed as empty strings; they blank their control and still count as lines in the recorded
// text. Returns once the window has been answered, or at once in an unattended run.
void vShowSWMeldung(const std::string& t1, const std::string& t2, const std::string& t3, const std::string& t4,
                    const std::string& t5) {
    vShowFixedWindow(P_SW_ERROR, P_SW_ERROR_OK_TASTE,
                     {{P_SW_ERROR_TEXT1, t1}, {P_SW_ERROR_TEXT2, t2}, {P_SW_ERROR_TEXT3, t3},
                      {P_SW_ERROR_TEXT4, t4}, {P_SW_ERROR_TEXT5, t5}});
}

void vShowHX5Meldung() {
    // Built on every call, so the text follows the language pcSprachText uses at that moment. The
    // address is kept out of the three translations and needs changing in one place only.
    const std::string text = std::string(pcSprachText(kHX5Text)) + "(" + kDownloadPage + ")";
    // The whole message goes into a single control, so the recorded text equals the displayed one
    // with no breaks added by the joining.
    vShowFixedWindow(P_HX5, P_HX5_OK_TASTE, {{P_HX5_TEXT, text}});
}
