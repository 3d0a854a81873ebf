// Module Textallg: choice of the error message by kind and code.
#include "core/shared_texts.h"

#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

// Serves codes 1 and 3 of FEHLER_KOMMUNIKATION; unlike TXT_KEINE_KOMMUNIKATION in the header it
// also says that the OFF-Line mode is active.
constexpr SprachText KEINE_KOMMUNIKATION_OFFLINE = {{
    "Es ist keine Kommunikation mit der\nangeschlossenen Kelvarin-Elektronik möglich!\nDer OFF-Line Modus ist aktiv.",
    "The communication to the connected\nKelvarin-Electronic is not possible!\nThe OFF-Line mode is active.",
    "Pas de communication possible avec\nla Kelvarin-Éléctronique connectée!\nLe mode OFF-Line est actif.",
}};
constexpr SprachText KOMMUNIKATION_ABGEBROCHEN = {{
    "Die Kommunikation wurde abgebrochen!\nDie Kelvarin-Elektronik ist möglicherweise\nunvollständig programmiert!",
    "Communication was stopped!\nThe Kelvarin-Electronic is probably programmed incorrectly!",
    "La communication est annulée!\nLa Kelvarin-Éléctronique est probablement mal programmé!",
}};
constexpr SprachText NICHT_UNTERSTUETZT = {{
    "Die angeschlossene Kelvarin-Elektronik wird nicht unterstützt!",
    "The connected Kelvarin-Electronic type is not supported!",
    "La Kelvarin-Éléctronique connectée n'est pas appuyé!",
}};
constexpr SprachText SKALIERUNG_UNGUELTIG = {{
    "Die Skalierungskonstanten der Kelvarin-Elektronik sind ungültig.\nEs ist keine Kommunikation möglich!",
    "The Kelvarin-Electronic scaling factors are invalid.\nThe communication is not possible!",
    "Les facteurs d'échelle de la Kelvarin-Éléctronique sont invalides.\nPas de communication possible!",
}};
constexpr SprachText GERAETEWERTE_UNGUELTIG = {{
    "Einige Parameterwerte der Kelvarin-Elektronik sind ungültig.\nDer OFF-Line Modus ist aktiv.",
    "Some parameter values of the Kelvarin-Electronic are invalid.\nThe OFF-Line mode is active.",
    "Plusieurs valeurs de paramètres de la Kelvarin-Éléctronique sont invalides.\nLe mode OFF-Line est actif.",
}};
constexpr SprachText VERBINDUNG_ABGEBROCHEN = {{
    "Die Verbindung mit der angeschlossenen\nKelvarin-Elektronik wurde abgebrochen!\nDer OFF-Line Modus ist aktiv.",
    "The connection with attached Kelvarin-Electronic\nwas broken off!\nThe OFF-Line mode is active.",
    "La relation au Kelvarin-Éléctronique attaché\na été interrompue!\nLe mode OFF-Line est actif.",
}};
constexpr SprachText WERTE_AUF_DEFAULT = {{
    "Einige Parameterwerte sind ungültig.\nDiese Werte wurden auf Default-Werte gesetzt!",
    "Some parameter values are invalid.\nThese values are set to default values!",
    "Plusieurs valeurs de paramètres sont invalides.\nCes valeurs sont mises à valeurs standard!",
}};

// Chooses by kind first, then by code where the kind needs one. The result points at one of the
// constants above, so it stays valid for the whole run and must not be freed. nullptr means there
// is no message: kind 0 with code 6 ends in the inner default, kind 7 in the outer one.
const SprachText* psErrorText(int kind, int code) {
    switch (kind) {
    case FEHLER_KOMMUNIKATION:
        switch (code) {
        case 1:
        case 3: return &KEINE_KOMMUNIKATION_OFFLINE;
        case 2: return &KOMMUNIKATION_ABGEBROCHEN;
        case 4: return &NICHT_UNTERSTUETZT;
        case 5: return &SKALIERUNG_UNGUELTIG;
        case 7:
        case 8: return &GERAETEWERTE_UNGUELTIG;
        default: return nullptr;
        }
    // The code is ignored for this kind: each one gives the same text.
    case FEHLER_VERBINDUNG: return &VERBINDUNG_ABGEBROCHEN;
    case FEHLER_PARAMETER: return (code == 1 || code == 2) ? &WERTE_AUF_DEFAULT : nullptr;
    default: return nullptr;
    }
}

}  // namespace

int iSelectErrorText(std::string& text, int kind, int code) {
    const SprachText* t = psErrorText(kind, code);
    // Leaving before the assignment keeps the caller's string as it was.
    if (t == nullptr) return 0;
    text = pcSprachText(*t);
    return 1;
}

bool bUebertragungWiederholen(int buttons) {
    constexpr int kFrage = 1, kJa = 2, kNurOk = 0;
    const std::string frage = sSprachText(TXT_UEBERTRAGUNGSFEHLER);
    // Unattended and with no script entry pending, the message is cut at the first newline, which
    // gives "Communication error!" in English. This relies on every translation keeping the error
    // on its first line. A pending script entry sends even an unattended run on to the question
    // below.
    if (uiGetUnattended() && iMeldungScriptPending() == 0) {
        // The first line is the error; the second asks.
        iShowMeldung(kNurOk, kFrage, 0, "", frage.substr(0, frage.find('\n')), -1);
        return false;
    }
    // The result 2 alone means repeat; any other result counts as a refusal.
    return iShowMeldung(buttons, kFrage, 0, "", frage, -1) == kJa;
}
