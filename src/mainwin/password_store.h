#pragma once
// The stored service passwords. The program never holds a password in a form
// that gives it back: each stored password is a salted PBKDF2 hash (SHA-256)
// of the case-folded password, kept in the settings file `service.kon` of the
// local application-data folder, one line per password:
//     <name> pbkdf2-sha256$<iterations>$<salt, hex>$<key, hex>
// A missing or unreadable line takes the built-in default hash of that name.
// Failed entries are answered with a growing pause (one second more per
// failure, at most ten) before the next entry is taken.

#include <cstdint>
#include <functional>
#include <string>

// The stored passwords.
enum PasswortNr : int {
    PASSWORT_KEINS = -1,
    PASSWORT_SERVICE = 0,   // the service key of windows and the service functions
    PASSWORT_WERK = 1,      // the maker's second password of the service functions
    PASSWORT_ANZAHL = 2,
};

inline constexpr int kPasswortPauseMaxSekunden = 10;

// 1 when the entry matches the stored password (case is ignored unless
// caseSensitive; a case-sensitive comparison needs a hash made of the exact
// text and so never matches a case-folded hash). No pause is applied here.
int iPasswortPasst(int nr, const std::string& entry, int caseSensitive);
// A hash line for a password (for the settings file), with a fresh salt.
std::string sPasswortHash(const std::string& password);
// The settings file's path and (re)reading it; the file is written with the
// defaults when it does not exist.
std::string sPasswortDatei();
void vLadePasswortDatei();
// Takes the settings from the file's text (what vLadePasswortDatei read).
void vLesePasswortText(const std::string& text);
// The hash line now in force for a password, and whether a hash line is well formed.
std::string sGetPasswortHash(int nr);
bool bPasswortHashGueltig(const std::string& hash);

// Back-off: milliseconds still to wait before an entry is taken, the failure
// count, and what a failure and a success do to them.
int64_t iPasswortWarteMs();
int iPasswortFehlversuche();
void vPasswortFehlversuch();
void vPasswortErfolg();
// The clock the back-off reads (milliseconds); tests put their own.
void vSetPasswortUhr(std::function<int64_t()> uhr);
