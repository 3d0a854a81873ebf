#pragma once
// The motion profiles between the program's profile store and a
// second-generation module: profile by profile, sequence by sequence through
// the module's transfer record (the first generation moves no profiles).

// Results of iProfileUebertragen besides 0 done and the failing transfer's own.
enum : int {
    PROFIL_KEIN_GENERATOR = -2,  // the module has no profile generator
    PROFIL_NICHTS_ZU_SENDEN = -1,  // all selected profiles are empty
    PROFIL_ABGEBROCHEN = 2,       // cancelled, or refused by the limit test
    PROFIL_FEHLERHAFT = 3,        // a chain (or a module's count) holds more than 50 sequences
    PROFIL_SPEICHER_VOLL = 5,     // the store has no room for the module's sequences
    PROFIL_BEREICH = 6,           // first + count beyond the seven profiles
};

// Profile parameters, indexed by profile number.
inline constexpr int kProfilDaten = 1087;         // the profile's own data
inline constexpr int kProfilLeseSequenz = 1088;   // index of the sequence to read
inline constexpr int kProfilLetzteSequenz = 1089; // last sequence written; 255 invalid or empty
inline constexpr int kProfilAnzahl = 1090;        // number of sequences
inline constexpr int kProfilUngueltig = 255;

// direction 0 reads, any other sends; progress 0 none, 1 the progress window,
// 2 the wait cursor; first 0..6 (others count as 0); count -1 for all seven.
int iProfileUebertragen(int direction, int progress, int first, int count);

// Sends the sequences of the profile from number `from` to its last, each as
// the transfer record followed by its number as the last sequence written, so
// that the module's profile ends with the profile's own last sequence. The
// temporary sequence is left as it was. 0 when all went through (also with
// nothing to send or off-line), else the failing write's result.
int iProfilSequenzenAbSenden(int profile, int from);
