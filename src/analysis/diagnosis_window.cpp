// The diagnosis window.
#include "analysis/diagnosis_window.h"

#include <array>
#include <fstream>

#include "analysis/analysis_messages.h"
#include "analysis/diagnosis_texts.h"
#include "comm/error_routine.h"
#include "comm/status_words.h"
#include "core/shared_texts.h"
#include "core/device_state.h"
#include "resources/analysis_panels.h"
#include "ui/help.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/text1252.h"
#include "ui/ui.h"
#include "ui/window_fit.h"

namespace {

constexpr int kHilfeDiagnose = 71030;
constexpr int kDiagPlaetze = 65;       // place 0 unused, codes from place 1
constexpr int kDiagLetzterPlatz = 64;  // Next stops here
constexpr int kKeinCode = -1;          // entry shown when the module reports nothing
constexpr int kNachLetztem = -2;       // entry shown after the last code

int g_panel = 0;

// State of one run of the window. It lives on the stack of vInitDiagnose and is handed by
// reference to the helpers, so each opening starts at place 1 with a fresh code list.
struct DiagFenster {
    int panel = 0;
    std::array<int, kDiagPlaetze> codes{};
    int platz = 1;
    std::string text;  // the lines shown (UTF-8)
};

void vTexteSetzen(int p) {
    uiSetPanelTitle(p, sSprachText("Orva Diagnose", "Orva Diagnostics", "Orva Diagnostic"));
    uiSetCaption(p, P_DIAGNOSE_DIAG_TEXT, sSprachText("Fehlermeldung", "Error message", "Rapport d'erreurs"));
    uiSetCaption(p, P_DIAGNOSE_ZURUECK_TASTE, sSprachText("__Zurück", "__Back", "__Retour"));
    uiSetCaption(p, P_DIAGNOSE_WEITER_TASTE, sSprachText("__Weiter", "__Next", "__Plus"));
    uiSetCaption(p, P_DIAGNOSE_ENDE_TASTE, sSprachText("__Schliessen", "__Close", "__Fermer"));
    uiSetCaption(p, P_DIAGNOSE_HELP_TASTE, sSprachText("__Hilfe", "__Help", "A__ide"));
}

// Reads the whole field back and writes it again with the line added, so a caller that wants a new
// text must empty the field first, as vSchleife does before each change of place.
void vZeileAnhaengen(int panel, const std::string& zeile) {
    std::string text;
    uiGetText(panel, P_DIAGNOSE_DIAG_TEXT, &text);
    if (!text.empty()) text += '\n';
    uiSetText(panel, P_DIAGNOSE_DIAG_TEXT, text + zeile);
}

// Reads the code list, asking to repeat after a failure; false when the user
// gave up (the communication has been aborted).
bool bCodesLesen(DiagFenster& f) {
    // Each non-zero result leads to the question. On a yes the communication flag is set to 1 and
    // the error routine is called with zeros before the list is requested again; on a no the
    // communication is aborted and the window closes without having shown a code.
    while (iDiagHandling(f.codes) != 0) {
        if (!bUebertragungWiederholen(MELDUNG_JA_NEIN)) {
            vKomAbbruch();
            return false;
        }
        vSetKomFlag(1);
        iFehlerRoutine(0, 0);
    }
    return true;
}

// Shows the code at the current place; false when the window must close.
bool bPlatzZeigen(DiagFenster& f) {
    // The loop keeps platz between 1 and 64, which keeps this index inside the 65 places.
    int c = f.codes[static_cast<std::size_t>(f.platz)];
    if (c == kDiagEnde) {
        uiSetDimmed(f.panel, P_DIAGNOSE_WEITER_TASTE, true);
        // An end mark at place 1 means the list is empty and shows entry -1. With two codes the
        // mark stands at place 3, and paging there shows entry -2.
        c = f.platz == 1 ? kKeinCode : kNachLetztem;
    } else {
        // Going back from the end mark makes Next usable again here; at place 64 it stays dimmed
        // even without an end mark.
        uiSetDimmed(f.panel, P_DIAGNOSE_WEITER_TASTE, f.platz >= kDiagLetzterPlatz);
    }
    // iDiagnoseText gives 2 when the file could not be opened or read, and that closes the window.
    return iDiagnoseText(c, f.panel) <= 1;
}

void vLeeren(int panel) { uiSetText(panel, P_DIAGNOSE_DIAG_TEXT, ""); }

void vSchleife(DiagFenster& f) {
    for (;;) {
        if (uiGetCloseFlag()) return;
        UiEvent ev;
        if (uiWaitEvent(&ev) == 0) return;
        if (ev.panel != f.panel) continue;
        if (ev.kind == UI_EVENT_CLOSE) return;
        if (ev.kind != UI_EVENT_COMMIT) continue;
        switch (ev.control) {
        case P_DIAGNOSE_ZURUECK_TASTE:
            if (f.platz > 1) --f.platz;
            uiSetDimmed(f.panel, P_DIAGNOSE_ZURUECK_TASTE, f.platz <= 1);
            vLeeren(f.panel);
            if (!bPlatzZeigen(f)) return;
            break;
        case P_DIAGNOSE_WEITER_TASTE:
            // Next ends at the end mark and at the last place of the list.
            if (uiGetDimmed(f.panel, P_DIAGNOSE_WEITER_TASTE) || f.platz >= kDiagLetzterPlatz) break;
            // After the step forward the place is at least 2, so there is a place to go back to.
            uiSetDimmed(f.panel, P_DIAGNOSE_ZURUECK_TASTE, false);
            ++f.platz;
            vLeeren(f.panel);
            if (!bPlatzZeigen(f)) return;
            break;
        case P_DIAGNOSE_ENDE_TASTE: return;
        default: break;  // the list and Help change nothing shown
        }
    }
}

}  // namespace

// Opens the file anew on every call, so the language set at that moment decides which text is
// shown.
int iDiagnoseText(int code, int panel) {
    const std::string name = std::string(pcGetProgrammPfad()) + "/" + pcDiagDateiName(iGetSprache());
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        const std::string q = std::string("\"").append(sFrom1252(name)) + "\"";
        iShowMeldung(MELDUNG_OK_ONLY, MELDUNG_INFO, 0, "",
                     sSprachText(("Datei " + q + "\nkonnte nicht geöffnet werden!\nInstallieren Sie bitte die ORVA-Software neu.").c_str(),
                                 ("Unable to open file\n" + q + "!\nPlease reinstall the ORVA software").c_str(),
                                 ("Le fichier " + q + "\nne se laisse pas charger!\nVeuillez s.v.p. reinstaller le logiciel ORVA.").c_str()),
                     -1);
        return 2;
    }
    DiagEintrag e;
    {
        // The inner block limits the wait cursor object to the reading, so it is gone before a
        // message box or the text appears.
        UiWaitCursorOn warten;
        e = diagEintragLesen(in, code);
    }
    if (e.lesefehler) {
        iShowMeldung(MELDUNG_OK_ONLY, MELDUNG_INFO, 0, "",
                     sSprachText("Lesefehler in Datei\n", "Read Error in file\n", "Erreur de lecture dans le fichier\n") +
                         sFrom1252(name),
                     -1);
        return 2;
    }
    // A code missing from the file and a code with an empty text look the same here; both give the
    // no-entry line with the number, and the call still counts as a success.
    if (e.zeilen.empty()) {
        vZeileAnhaengen(panel, sSprachText("<kein Eintrag>", "<No Entry>", "<pas d'entrée>") + " (" +
                                   std::to_string(code) + ")");
        return 0;
    }
    for (const std::string& z : e.zeilen) vZeileAnhaengen(panel, sFrom1252(z));
    return 0;
}

int iGetDiagnosePanel() { return g_panel; }

void vInitDiagnose() {
    DiagFenster f;
    f.panel = iLoadAnalysePanel(0, P_DIAGNOSE);
    if (f.panel <= 0) return;
    iFensterGroesse(f.panel, 60, -1, -1, 1);
    vTexteSetzen(f.panel);
    // The window starts at place 1, so there is nothing to go back to yet.
    uiSetDimmed(f.panel, P_DIAGNOSE_ZURUECK_TASTE, true);
    vLeeren(f.panel);
    uiSetCallback(f.panel, P_DIAGNOSE_HELP_TASTE, [](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_COMMIT) iShowHelp(ev.panel, ev.control, 1, &kHilfeDiagnose, 0, 0);
        return 0;
    });
    // The popup is installed before the codes are read, so the window is already up when a failed
    // transfer asks whether to repeat.
    uiInstallPopup(f.panel);
    if (bCodesLesen(f)) {
        g_panel = f.panel;
        if (bPlatzZeigen(f)) vSchleife(f);
    }
    // Cleared before the panel is discarded, so iGetDiagnosePanel never hands out a panel that is
    // gone.
    g_panel = 0;
    uiRemovePopup(f.panel);
    uiDiscardPanel(f.panel);
}
