// Reading the diagnosis text files.
#include "analysis/diagnosis_texts.h"

namespace {

// One line without its line break (and a carriage return before it).
bool bZeileLesen(std::istream& in, std::string* zeile) {
    if (!std::getline(in, *zeile)) return false;
    if (!zeile->empty() && zeile->back() == '\r') zeile->pop_back();
    return true;
}

}  // namespace

bool bDiagCodeZeile(const std::string& zeile, int* code) {
    // Only the first three characters count, and a sign uses up one of them: "1234" gives 123 and
    // "-12 text" gives -12.
    const std::string kopf = zeile.substr(0, 3);
    std::size_t i = 0;
    bool negativ = false;
    if (i < kopf.size() && (kopf[i] == '-' || kopf[i] == '+')) {
        negativ = kopf[i] == '-';
        ++i;
    }
    // At least one digit must follow the optional sign, so an empty line or a lone "-" is no code
    // line.
    if (i >= kopf.size() || kopf[i] < '0' || kopf[i] > '9') return false;
    int wert = 0;
    for (; i < kopf.size() && kopf[i] >= '0' && kopf[i] <= '9'; ++i) wert = wert * 10 + (kopf[i] - '0');
    if (code) *code = negativ ? -wert : wert;
    return true;
}

DiagEintrag diagEintragLesen(std::istream& in, int code) {
    DiagEintrag e;
    std::string zeile;
    bool ausserhalb = true;  // no entry's text runs at this line
    bool gefunden = false;
    while (bZeileLesen(in, &zeile)) {
        const bool tabZeile = !zeile.empty() && zeile[0] == '\t';
        if (gefunden) {
            // The closing tab line is not kept, and reading stops here, so a later entry with the
            // same number is never reached.
            if (tabZeile) return e;
            e.zeilen.push_back(zeile.substr(0, kDiagZeileMax));
            continue;
        }
        if (tabZeile) {
            ausserhalb = true;
            continue;
        }
        int c = 0;
        if (ausserhalb && bDiagCodeZeile(zeile, &c)) {
            gefunden = c == code;
            // Cleared for a code that does not match as well, so its text is passed over until the
            // next tab line.
            ausserhalb = false;
        }
    }
    // Only bad() counts as an error, because a normal end of the file also sets the fail bit.
    e.lesefehler = in.bad();
    return e;
}

const char* pcDiagDateiName(int sprache) {
    switch (sprache) {
    case 1: return "hlf/diaEn.hlf";
    case 2: return "hlf/diaFr.hlf";
    default: return "hlf/diaDt.hlf";
    }
}
