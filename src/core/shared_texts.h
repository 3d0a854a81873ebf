#pragma once
// Module Textallg: the three-language texts that windows of every subsystem
// share (button captions with their accelerator marked by "__", common
// questions and messages), and the choice of an error message by kind and code.

#include <string>

#include "core/device_state.h"

// Button captions.
inline constexpr SprachText TXT_JA = {{"__Ja", "__Yes", "__Oui"}};
inline constexpr SprachText TXT_NEIN = {{"__Nein", "__No", "__Non"}};
inline constexpr SprachText TXT_OK = {{"__OK", "__OK", "__OK"}};
inline constexpr SprachText TXT_ABBRECHEN = {{"__Abbrechen", "__Cancel", "__Annuler"}};
inline constexpr SprachText TXT_HILFE = {{"__Hilfe", "__Help", "A__ide"}};
inline constexpr SprachText TXT_ANWENDEN_FUER = {{"An__wenden für ...", "__Apply for ...", "A__ppliquer pour ..."}};
inline constexpr SprachText TXT_SCHLIESSEN = {{"__Schliessen", "__Close", "__Fermer"}};
inline constexpr SprachText TXT_SPEICHERN = {{"__Speichern", "__Save", "__Enregistrer"}};
inline constexpr SprachText TXT_LADEN = {{"__Laden", "__Open", "__Charger"}};
inline constexpr SprachText TXT_RESET = {{"__Reset", "__Reset", "__Reset"}};

// Messages and questions.
inline constexpr SprachText TXT_KEINE_KOMMUNIKATION = {{
    "Es ist keine Kommunikation mit der\nangeschlossenen Kelvarin-Elektronik möglich!",
    "The communication to the connected\nKelvarin-Electronic is not possible!",
    "Pas de communication possible avec\nla Kelvarin-Éléctronique connectée!",
}};
inline constexpr SprachText TXT_DATEN_IN_DATEI_SPEICHERN = {{
    "Sollen die Daten in eine Datei gespeichert werden?",
    "Would you like to save the data in a file?",
    "Voulez-vous enregistrer les données dans un fichier?",
}};
inline constexpr SprachText TXT_AENDERUNGEN_SPEICHERN = {{
    "Änderungen speichern?",
    "Save changes?",
    "Voulez-vous enregistrer les changements?",
}};
inline constexpr SprachText TXT_ALLE_NUR_DISABLE = {{
    "Diese Parameter sind nur im Status 'Disable' veränderbar!",
    "These parameters can only be changed in the state 'Disable'!",
    "Ces paramètres ne peuvent être modifiés qu'en mode 'Disable'!",
}};
inline constexpr SprachText TXT_EINIGE_NUR_DISABLE = {{
    "Einige Parameter sind nur im Status 'Disable' veränderbar!",
    "Some values can only be changed in the state 'Disable'!",
    "Certains paramètres ne peuvent être modifiés qu'en mode 'Disable'!",
}};
inline constexpr SprachText TXT_KOMMUNIKATION_ABBRECHEN = {{
    "Wollen Sie die Kommunikation zur angeschlossenen Kelvarin-Elektronik abbrechen?",
    "Would you interrupt the communication to the connected Kelvarin-Electronic?",
    "Voulez-vous interrompre la communication avec l'appareil connectée?",
}};
inline constexpr SprachText TXT_AUFZEICHNUNG_LOESCHEN = {{
    "Ihre Aufzeichnungsdaten werden gelöscht!",
    "Your recording data will be discarded!",
    "Vos données d'enregistrement seront effacées!",
}};
inline constexpr SprachText TXT_UEBERTRAGUNGSFEHLER = {{
    "Übertragungsfehler!\nSoll der Vorgang wiederholt werden?",
    "Communication error!\nDo you want to repeat the process?",
    "Erreur de transmission!\nRépéter le processus?",
}};
inline constexpr SprachText TXT_SPEICHERFEHLER_TITEL = {{
    " Speicher Fehler",
    " Memory error",
    " Erreur de la mémoire",
}};
inline constexpr SprachText TXT_SPEICHERFEHLER = {{
    "Zum Ausführen dieses Befehls ist nicht genügend Arbeitsspeicher vorhanden!",
    "For the execution of this command is not enough working memory available!",
    "Pour l'exécution de ce commandement, la mémoire vive est trop petite!",
}};

// Error kinds of iSelectErrorText.
enum : int {
    FEHLER_KOMMUNIKATION = 0,
    FEHLER_VERBINDUNG = 1,
    FEHLER_PARAMETER = 2,
};
// The code of FEHLER_KOMMUNIKATION for a communication that was stopped, the
// module perhaps programmed incompletely.
inline constexpr int kFehlerKommAbgebrochen = 2;

// The message for an error kind and code in the user's language: 1 and the
// text in `text`, or 0 and `text` untouched when there is none.
int iSelectErrorText(std::string& text, int kind, int code);

// After a failed transfer: asks TXT_UEBERTRAGUNGSFEHLER (a Yes/No question,
// `buttons` may add a focus bit) and gives true for Yes. A batch run has
// nobody to answer it: it tells the error alone ("Communication error!") on
// the error output, asks nothing and gives false.
bool bUebertragungWiederholen(int buttons = 2);
