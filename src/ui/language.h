#pragma once
// The user's language and the three-language texts every window shows.
//
// The language index lives in the parameter store above this layer (parameter
// 100003); the store registers its reader here when the program starts
// (uiSetLanguageSource). Until then every text is German.

#include <string>

// A user-visible text in German, English and French, chosen by the language
// index.
struct SprachText {
    const char* apcText[3];
};

// Where the language index comes from; nullptr: always German.
void uiSetLanguageSource(int (*source)());
// The user's language: 0 German, 1 English, 2 French (a source's other
// answers count as German).
int uiGetLanguage();

// The text of t in the user's language ("" for a missing one).
const char* pcSprachText(const SprachText& t);
inline std::string sSprachText(const SprachText& t) { return pcSprachText(t); }
inline std::string sSprachText(const char* de, const char* en, const char* fr) {
    return pcSprachText(SprachText{{de, en, fr}});
}
