#include "ui/language.h"

namespace {

constexpr int kLastLanguage = 2;  // German, English, French

int (*g_source)() = nullptr;

}  // namespace

void uiSetLanguageSource(int (*source)()) { g_source = source; }

int uiGetLanguage() {
    const int n = g_source ? g_source() : 0;
    return (n >= 0 && n <= kLastLanguage) ? n : 0;
}

const char* pcSprachText(const SprachText& t) {
    const char* text = t.apcText[uiGetLanguage()];
    return text ? text : "";
}
