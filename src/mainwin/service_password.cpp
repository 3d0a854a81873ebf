/*
 * Asks for a service password in a popup and sets a caller's flag once it is accepted. The key and
 * commit callbacks open the dialog only while their flag is 0; the dialog then runs its own poll
 * loop, compares the entry with one or two stored passwords and returns which one matched. Failed
 * tries are reported through vPasswortFehlversuch, and while iPasswortWarteMs gives a remaining
 * pause, the entry and the OK button stay dimmed. g_panel holds the handle of the open dialog and
 * is back at 0 before the result is returned.
 */
#include "mainwin/service_password.h"

#include <algorithm>
#include <cstdio>

#include "core/device_state.h"
#include "resources/password_panel.h"
#include "ui/message_box.h"

namespace {

constexpr int kMaxZeichen = 29;
constexpr int kMeldungOk = 0;
constexpr int kMeldungWarnung = 4;
constexpr int kPollMs = 50;

constexpr SprachText kTitel = {{"Bitte geben Sie Ihr Kennwort ein...", "Please introduce your key word...",
                                "Veuillez introduire votre mot de passe..."}};
constexpr SprachText kLabel = {{"Kennwort", "Password", "Mot de\npasse"}};
constexpr SprachText kAbbrechen = {{"__Abbrechen", "__Cancel", "__Annuler"}};
constexpr SprachText kFalsch = {{"Das eingegebene Kennwort ist ungültig !", "The password is not valid !",
                                 "Le mot de passe introduit est invalable !"}};
constexpr SprachText kWarten = {{"Bitte warten: %d s", "Please wait: %d s", "Veuillez attendre: %d s"}};

int g_panel = 0;

// The language index is clamped, so -1 gives the first text and 7 the third instead of a read
// outside the table.
const char* text(const SprachText& t, int sprache) { return t.apcText[std::clamp(sprache, 0, 2)]; }

// Rounds up to whole seconds: 1 ms and 1000 ms both show 1 s, 1001 ms shows 2 s. The text
// therefore does not read 0 while time is left.
std::string warteText(int sprache, int64_t ms) {
    char buf[64];
    std::snprintf(buf, sizeof buf, text(kWarten, sprache), static_cast<int>((ms + 999) / 1000));
    return buf;
}

// Dims the entry while the back-off runs and tells how long it still is.
void zeigeSperre(int panel, int sprache) {
    const int64_t ms = iPasswortWarteMs();
    const bool gesperrt = ms > 0;
    uiSetDimmed(panel, P_KENNW_OK_TASTE, gesperrt);
    uiSetDimmed(panel, P_KENNW_KENNWORT, gesperrt);
    uiSetText(panel, P_KENNW_WARTEN, gesperrt ? warteText(sprache, ms) : "");
}

// The entry's label stands left of the entry, centred on it, whatever its
// lines: the French label takes two.
void labelLinks(int panel) {
    constexpr int kAbstand = 8;
    int top = 0, left = 0, height = 0, width = 0;
    if (uiGetGeometry(panel, P_KENNW_KENNWORT, &top, &left, &height, &width) != UI_OK) return;
    const std::string label = uiGetCaption(panel, P_KENNW_KENNWORT);
    int breite = 0, zeilen = 0;
    // bis is the next line break or the end of the text. The twelve characters of the French label
    // are cut into 0 to 6 and 7 to 12; von is then 13 and the loop ends with two lines. An empty
    // label counts as one line.
    for (std::size_t von = 0; von <= label.size(); ++zeilen) {
        const std::size_t bis = std::min(label.find('\n', von), label.size());
        breite = std::max(breite, uiGetTextWidth(panel, 0, label.substr(von, bis - von)));
        von = bis + 1;
    }
    const int hoehe = zeilen * uiGetTextHeight(panel, 0);
    // A label taller than the entry starts above it: height 20 and hoehe 32 give an offset of -6.
    // A label too wide for the space on the left is held at 0.
    uiSetLabelPosition(panel, P_KENNW_KENNWORT, top + (height - hoehe) / 2, std::max(0, left - kAbstand - breite));
}

// The first password is tried first, so an entry that fits both returns 1.
int pruefe(const std::string& eingabe, int first, int second, int caseSensitive) {
    if (iPasswortPasst(first, eingabe, caseSensitive)) return 1;
    if (second != PASSWORT_KEINS && iPasswortPasst(second, eingabe, caseSensitive)) return 2;
    return 0;
}

}  // namespace

int iGetPasswortPanel() { return g_panel; }

int iPasswortEingabe(int first, int second, int caseSensitive, int language) {
    const int panel = iLoadPasswortPanel(0, P_KENNW);
    if (panel <= 0) return 0;
    g_panel = panel;
    uiSetPanelTitle(panel, text(kTitel, language));
    uiSetCaption(panel, P_KENNW_KENNWORT, text(kLabel, language));
    labelLinks(panel);
    uiSetCaption(panel, P_KENNW_ABBR_TASTE, text(kAbbrechen, language));
    uiSetNoEcho(panel, P_KENNW_KENNWORT, true);
    uiSetMaxEntryLength(panel, P_KENNW_KENNWORT, kMaxZeichen);
    uiSetText(panel, P_KENNW_KENNWORT, "");
    // Return in the entry takes what was typed, as OK does.
    uiSetDefaultButton(panel, P_KENNW_OK_TASTE);
    uiInstallPopup(panel);
    uiSetActiveControl(panel, P_KENNW_KENNWORT);
    zeigeSperre(panel, language);

    int ergebnis = 0;
    for (;;) {
        UiEvent ev;
        const int hat = uiPollEvent(&ev, kPollMs);
        // Tested before the panel filter, so closing the program ends the dialog whichever panel
        // the event names, with the result still 0.
        if (ev.kind == UI_EVENT_PROGRAM_CLOSE) break;
        // Runs in passes without an event too, so the seconds count down and the entry is released
        // when the pause is over.
        zeigeSperre(panel, language);
        if (!hat || ev.panel != panel) continue;
        if (ev.kind == UI_EVENT_CLOSE || (ev.kind == UI_EVENT_COMMIT && ev.control == P_KENNW_ABBR_TASTE)) break;
        if (ev.kind != UI_EVENT_COMMIT || ev.control != P_KENNW_OK_TASTE) continue;
        // An entry during the pause is not even looked at.
        if (iPasswortWarteMs() > 0) continue;
        std::string eingabe;
        uiGetText(panel, P_KENNW_KENNWORT, &eingabe);
        ergebnis = pruefe(eingabe, first, second, caseSensitive);
        std::fill(eingabe.begin(), eingabe.end(), '\0');
        if (ergebnis) {
            vPasswortErfolg();
            break;
        }
        vPasswortFehlversuch();
        uiSetText(panel, P_KENNW_KENNWORT, "");
        // Shows the pause set by this failed try before the message is put up.
        zeigeSperre(panel, language);
        iShowMeldung(kMeldungOk, kMeldungWarnung, 1, "", text(kFalsch, language), -1);
        uiSetActiveControl(panel, P_KENNW_KENNWORT);
    }
    // A match, a cancel and a program close all leave through here; the entry is emptied before
    // the panel goes.
    uiSetText(panel, P_KENNW_KENNWORT, "");
    uiRemovePopup(panel);
    uiDiscardPanel(panel);
    g_panel = 0;
    return ergebnis;
}

// Returns 0 on every path; the outcome is only in *unlocked, which a cancelled dialog leaves at 0.
int iEnablePasswort_cb(const UiEvent& ev, int* unlocked) {
    if (!unlocked || ev.kind != UI_EVENT_KEY || ev.data1 != kServiceTaste || ev.data2 != kServiceModifier) return 0;
    if (*unlocked == 0 && iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, 0) != 0) *unlocked = 1;
    return 0;
}

int iCheckPasswort_cb(const UiEvent& ev, int* unlocked) {
    if (!unlocked || ev.kind != UI_EVENT_COMMIT) return 0;
    if (*unlocked == 0 && iPasswortEingabe(PASSWORT_SERVICE, PASSWORT_KEINS, 0, 0) != 0) *unlocked = 1;
    return 0;
}

int iInstallPasswortFreigabe(int panel, int, int, int* unlocked) {
    const int r = uiSetPanelKey(panel, kServiceTaste, kServiceModifier);
    if (r != UI_OK) return r;
    // The lambda keeps the pointer, not the flag's value, so each key press sees the current
    // state. It is installed only when the key itself could be set.
    return uiSetPanelCallback(panel, [unlocked](const UiEvent& ev) { return iEnablePasswort_cb(ev, unlocked); });
}
