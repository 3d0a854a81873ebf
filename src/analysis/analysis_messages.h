#pragma once
// Button sets, kinds and answers of iShowMeldung as the analysis windows use them.
enum : int {
    MELDUNG_OK_ONLY = 0,
    MELDUNG_JA_NEIN = 2,
};
enum : int {
    MELDUNG_FRAGE = 1,
    MELDUNG_INFO = 3,
    MELDUNG_FEHLER = 5,
};
enum : int {
    MELDUNG_ERGEBNIS_NEIN = 1,
    MELDUNG_ERGEBNIS_JA = 2,
};
