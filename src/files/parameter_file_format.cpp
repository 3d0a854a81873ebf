/*
 * Builds and parses the lines of a parameter file: family line, version line, data lines, closing
 * line and profile lines. A whole file vouches for itself twice, by a line count in the mark on
 * its second line and by a closing line at its end, and iDateiZustand weighs both after
 * vDateiZeilen has split the buffer. The writers clean their text so that the stricter readers
 * accept it again. The catalogue decides which parameters belong in a file and in which group, and
 * BusIndexSicherung keeps the current bus indices over its lifetime.
 */
#include "files/parameter_file_format.h"

#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

// The position is the device number that sFamilienZeile takes and iFamilieAusZeile returns, so the
// order must not change.
constexpr std::array<std::string_view, 6> kFamilien = {"ORVA ZT4", "ORVA RLQ", "ORVA HX5",
                                                       "ORVA GN6", "ORVA BZF", "ORVA QRN"};
constexpr std::string_view kFamilieZT4AC = "ORVA ZT4AC";

std::string_view ohneBlanks(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t;
}

// What may follow a number: blanks, nothing else.
bool nurBlanks(std::string_view t) { return t.find_first_not_of(" \t\r") == std::string_view::npos; }

// A decimal integer at the start of the text, as a field scan takes it.
bool feldZahl(std::string_view text, int* v)
{
    long long n = 0;
    // The range is checked before narrowing: 3000000000 is refused and does not wrap to a negative
    // number.
    if (!bDateiInt(text, &n) || n < INT_MIN || n > INT_MAX) return false;
    *v = static_cast<int>(n);
    return true;
}

} // namespace

std::string sFamilienZeile(int device, int zt4ac)
{
    if (device < 0 || device >= static_cast<int>(kFamilien.size())) return {};
    if (device == 0 && zt4ac) return std::string(kFamilieZT4AC);
    return std::string(kFamilien[static_cast<std::size_t>(device)]);
}

int iFamilieAusZeile(std::string_view line, int* zt4ac)
{
    // Cleared first, so that the flag is 0 for every other family and for an unknown line.
    if (zt4ac) *zt4ac = 0;
    if (line == kFamilieZT4AC) {
        if (zt4ac) *zt4ac = 1;
        return 0;
    }
    for (std::size_t i = 0; i < kFamilien.size(); ++i)
        if (line == kFamilien[i]) return static_cast<int>(i);
    return -1;
}

std::string sVersionsZeile(const std::string& programName, const std::string& programVersion, bool swAktuell,
                           const std::string& sw, const std::string& fw)
{
    // Without current versions sw and fw are ignored. This text must stay the same as the one
    // bNachFirmware looks for.
    if (!swAktuell) return programName + " V " + programVersion + " / !! SW - FW = ORVA Def !!";
    return programName + " V " + programVersion + " / SW " + sw.substr(0, 9) + " - FW " + fw.substr(0, 5);
}

namespace {

// A version text as a file may carry it: printable, without blanks and
// without the closing line's separator.
bool bVersionsText(std::string_view t, std::size_t max)
{
    // An empty text passes; bVersionenAusZeile, which needs both versions, tests for that itself.
    if (t.size() > max) return false;
    for (unsigned char c : t)
        if (c <= 0x20 || c == 0x7F || c == ';') return false;
    return true;
}

std::string sVersionsText(std::string_view t, std::size_t max)
{
    // Drops what bVersionsText would refuse and stops at max, so a written closing line can be
    // read back: "1.2 b;3" becomes "1.2b3".
    std::string s;
    for (unsigned char c : t)
        if (c > 0x20 && c != 0x7F && c != ';' && s.size() < max) s += static_cast<char>(c);
    return s;
}

constexpr std::string_view kGanzMarke = " / END ";

} // namespace

std::string sAbschlussZeile(const DateiIdentitaet& id)
{
    DatenZeile z;
    // Four parts joined by semicolons: identifier, software, firmware, generation. Any generation
    // other than 1 is written as 2.
    z.wert = std::string(kAbschlussKennung) + ";" + sVersionsText(id.software, kMaxSoftwareVersion) + ";" +
             sVersionsText(id.firmware, kMaxFirmwareVersion) + ";" + std::to_string(id.generation == 1 ? 1 : 2);
    z.feld[FELD_TYP] = 0;
    z.feld[FELD_PARAM] = kAbschlussParam;
    std::string out;
    vSchreibeDatenZeile(out, z);
    return out;
}

bool bLeseAbschlussZeile(std::string_view line, DateiIdentitaet* id)
{
    DatenZeile z;
    if (!bLeseDatenZeile(line, z) || z.feld[FELD_PARAM] != kAbschlussParam) return false;
    std::vector<std::string_view> teile;
    std::string_view rest(z.wert);
    for (;;) {
        const std::size_t p = rest.find(';');
        // Without a further semicolon p is npos and substr takes the whole rest, so an empty
        // version still counts as a part.
        teile.push_back(rest.substr(0, p));
        if (p == std::string_view::npos) break;
        rest.remove_prefix(p + 1);
    }
    if (teile.size() != 4 || teile[0] != kAbschlussKennung) return false;
    if (!bVersionsText(teile[1], kMaxSoftwareVersion) || !bVersionsText(teile[2], kMaxFirmwareVersion)) return false;
    if (teile[3] != "1" && teile[3] != "2") return false;
    // Filled apart from the caller's id, which stays untouched when the comparison below fails.
    DateiIdentitaet gelesen;
    gelesen.software = std::string(teile[1]);
    gelesen.firmware = std::string(teile[2]);
    gelesen.generation = teile[3] == "1" ? 1 : 2;
    // Exactly as written: a line cut behind its parameter number is no closing line.
    const std::string soll = sAbschlussZeile(gelesen);
    // The rebuilt line carries its line end, while the line passed in has lost it in vDateiZeilen.
    if (line != std::string_view(soll).substr(0, soll.size() - kDateiZeilenEnde.size())) return false;
    if (id) *id = gelesen;
    return true;
}

bool bVersionenAusZeile(std::string_view line, DateiIdentitaet* id)
{
    const std::size_t marke = line.find(kGanzMarke);
    // The mark goes first, because the firmware text runs to the end of the line and the blanks of
    // the mark would make it invalid: " / SW 1.20 - FW 3.4 / END 57" gives "1.20" and "3.4".
    if (marke != std::string_view::npos) line = line.substr(0, marke);
    constexpr std::string_view sw = " / SW ";
    constexpr std::string_view fw = " - FW ";
    const std::size_t a = line.find(sw);
    if (a == std::string_view::npos) return false;
    const std::size_t b = line.find(fw, a + sw.size());
    if (b == std::string_view::npos) return false;
    const std::string_view s = line.substr(a + sw.size(), b - a - sw.size());
    const std::string_view f = line.substr(b + fw.size());
    if (s.empty() || f.empty() || !bVersionsText(s, kMaxSoftwareVersion) || !bVersionsText(f, kMaxFirmwareVersion))
        return false;
    if (id) {
        id->software = std::string(s);
        id->firmware = std::string(f);
    }
    return true;
}

// The count covers all lines of the file, the family, version and closing lines included, as
// iDateiZustand compares it with the number of lines split.
std::string sGanzMarke(std::size_t zeilen) { return std::string(kGanzMarke) + std::to_string(zeilen); }

long long iGanzMarkeZeilen(std::string_view versionLine)
{
    const std::size_t p = versionLine.rfind(kGanzMarke);
    if (p == std::string_view::npos) return -1;
    const std::string_view zahl = versionLine.substr(p + kGanzMarke.size());
    // Digits only, since bDateiInt alone would also take a sign and blanks around the number.
    if (zahl.empty() || zahl.size() > 9 || zahl.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    long long n = 0;
    return bDateiInt(zahl, &n) ? n : -1;
}

namespace {

// Whether a line is meant as the closing line, damaged or not: the closing
// line's value where a data line's value stands, and no parameter of the
// catalogue behind it.
bool bAbschlussGemeint(std::string_view zeile)
{
    const std::string anfang = std::string(kAbschlussKennung) + ";";
    if (zeile.substr(0, anfang.size()) != anfang) return false;
    DatenZeile z;
    // An unreadable line with this beginning counts as a damaged closing line; a readable one with
    // another parameter number is ordinary data whose value happens to look alike.
    return !bLeseDatenZeile(zeile, z) || z.feld[FELD_PARAM] == kAbschlussParam;
}

// Whether anything follows where an older file's version line ends: at its
// firmware version (at most five characters, no blank), or at the default
// versions' text. What stands there is the mark, damaged or not.
bool bNachFirmware(std::string_view zeile)
{
    constexpr std::string_view standard = " / !! SW - FW = ORVA Def !!";
    constexpr std::string_view fw = " - FW ";
    const std::size_t s = zeile.find(standard);
    // Tested before the firmware because the default text itself contains " - FW "; the blanks
    // after it would otherwise look like something appended.
    if (s != std::string_view::npos) return zeile.size() > s + standard.size();
    const std::size_t f = zeile.find(fw);
    if (f == std::string_view::npos) return false;  // no version line of ours
    return !bVersionsText(zeile.substr(f + fw.size()), kMaxFirmwareVersion);
}

} // namespace

DateiZustand iDateiZustand(const std::vector<std::string_view>& zeilen)
{
    // Only a file with neither the mark nor a closing line is an older one: a
    // mark that is damaged, or a closing line whose mark is lost, shows a file
    // of this program that is no longer whole.
    const bool marke = zeilen.size() >= 2 && (zeilen[1].find(kGanzMarke.substr(0, kGanzMarke.size() - 1)) !=
                                                  std::string_view::npos ||
                                              bNachFirmware(zeilen[1]));
    const bool abschluss = std::any_of(zeilen.begin(), zeilen.end(), bAbschlussGemeint);
    if (!marke && !abschluss) return DATEI_ALT;
    const long long n = zeilen.size() >= 2 ? iGanzMarkeZeilen(zeilen[1]) : -1;
    // With 57 in the mark, 56 lines or a last line that is not the closing line make the file
    // incomplete. A count of -1 ends the test early, so back() is reached only with at least two
    // lines.
    if (n < 0 || static_cast<long long>(zeilen.size()) != n || !bLeseAbschlussZeile(zeilen.back(), nullptr))
        return DATEI_UNVOLLSTAENDIG;
    return DATEI_GANZ;
}

void vSchreibeDatenZeile(std::string& out, const DatenZeile& z)
{
    // A line break inside the value would split the data line on reading, so sDateiText turns it
    // into a blank.
    out += sDateiText(z.wert);
    out += kDateiFeldTrenner;
    for (int f = 1; f < ANZ_DATEN_FELDER; ++f) {
        out += std::to_string(z.feld[static_cast<std::size_t>(f)]);
        out += f + 1 < ANZ_DATEN_FELDER ? kDateiFeldTrenner : kDateiFeldEnde;
    }
    out += kDateiZeilenEnde;
}

bool bLeseDatenZeile(std::string_view line, DatenZeile& z)
{
    // Reset even when the line turns out unusable, so the caller never sees fields of the line
    // before.
    z = DatenZeile{};
    std::size_t feld = 0;
    std::size_t start = 0;
    bool ende = false;
    for (std::size_t i = 0; i < line.size() && feld < ANZ_DATEN_FELDER; ++i) {
        const char c = line[i];
        if (c != kDateiFeldTrenner && c != kDateiFeldEnde) continue;
        const std::string_view text = line.substr(start, i - start);
        if (feld == FELD_WERT) {
            z.wert = std::string(text);
        } else {
            int v = -1;
            if (feldZahl(text, &v)) z.feld[feld] = v;
            else z.feld[feld] = -1;
        }
        ende = true;
        ++feld;
        start = i + 1;
        if (c == kDateiFeldEnde) break;
    }
    // Fields behind the parameter number may be missing and then keep the defaults of DatenZeile.
    // Text not closed by a separator is not taken as a field.
    return ende && feld > FELD_PARAM && z.feld[FELD_PARAM] >= 0;
}

std::string sDateiDouble(double v, int decimals)
{
    if (!std::isfinite(v)) v = 0.0;
    // The largest double has 309 digits before the point, so with sign, point and six decimals 317
    // characters are needed.
    std::array<char, 400> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    std::string s(buf.data(), r.ptr);
    // A tiny negative value rounds to "-0.000000" and loses its sign here; "-0.500000" contains
    // another digit and keeps it.
    if (s.rfind("-0.", 0) == 0 && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}

bool bDateiInt(std::string_view text, long long* v)
{
    text = ohneBlanks(text);
    bool negativ = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negativ = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9') return false;
    unsigned long long n = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), n);
    // The magnitude is held to LLONG_MAX, so negating it cannot overflow; the price is that
    // LLONG_MIN is refused.
    if (r.ec != std::errc{} || n > static_cast<unsigned long long>(LLONG_MAX)) return false;
    // "12 " is accepted, "12abc" is not, and v is left unchanged on failure.
    if (!nurBlanks(text.substr(static_cast<std::size_t>(r.ptr - text.data())))) return false;
    *v = negativ ? -static_cast<long long>(n) : static_cast<long long>(n);
    return true;
}

bool bDateiDouble(std::string_view text, double* v)
{
    text = ohneBlanks(text);
    // std::from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double d = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::general);
    // std::from_chars also reads "inf" and "nan", which the last test refuses.
    if (r.ec != std::errc{} || r.ptr == text.data() || !std::isfinite(d)) return false;
    if (!nurBlanks(text.substr(static_cast<std::size_t>(r.ptr - text.data())))) return false;
    *v = d;
    return true;
}

std::vector<std::string_view> vDateiZeilen(std::string_view buffer)
{
    // The lines are views into the buffer, which must outlive them. A final line feed adds no
    // empty line, which keeps the count right: "a\r\nb\r\n" gives two lines.
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < buffer.size()) {
        std::size_t lf = buffer.find('\n', start);
        const bool letzte = lf == std::string_view::npos;
        if (letzte) lf = buffer.size();
        std::string_view line = buffer.substr(start, lf - start);
        // On a last line without a line feed the '\r' stays, so a closing line cut between the two
        // characters is not taken as whole.
        if (!letzte && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = lf + 1;
    }
    return lines;
}

// Six decimals for a double, none for an int; the line end is not included.
std::string sProfilZeile(double v) { return std::string(kProfilAnfang) + sDateiDouble(v, 6); }
std::string sProfilZeile(int v) { return std::string(kProfilAnfang) + std::to_string(v); }

bool bDateiParameter(const std::string& tags, const std::string& kartenZiffer)
{
    // The empty card digit is refused explicitly, since find would locate an empty text in any
    // tags and let every card's parameters through.
    return tags.find_first_of("pchkq") != std::string::npos && !kartenZiffer.empty() &&
           tags.find(kartenZiffer) != std::string::npos;
}

DateiGruppen sDateiGruppen(const std::string& kartenZiffer)
{
    DateiGruppen g;
    std::string tags;
    // Each group keeps the order of MasterParamList. Array kinds without a case of their own land
    // in GRUPPE_ALLGEMEIN.
    for (const int nr : MasterParamList()) {
        vGetParamVersion(tags, nr);
        if (!bDateiParameter(tags, kartenZiffer)) continue;
        int type = -1;
        pvGetParamInfo(&type, nr, 0);
        int gruppe = GRUPPE_ALLGEMEIN;
        switch (iGetParamArray(nr)) {
        case kArrayChannel: gruppe = GRUPPE_KANAL; break;
        case kArraySolenoid: gruppe = GRUPPE_MAGNET; break;
        case kArrayPdo: gruppe = GRUPPE_PDO; break;
        case kArrayController: gruppe = GRUPPE_REGLER; break;
        case kArrayTelegram: gruppe = GRUPPE_TELEGRAMM; break;
        case kArrayJ1939: gruppe = GRUPPE_J1939; break;
        case kArrayHart: gruppe = GRUPPE_HART; break;
        default: break;
        }
        g[static_cast<std::size_t>(gruppe)].emplace_back(nr, type);
    }
    return g;
}

std::string sDateiText(std::string_view text)
{
    std::string s(text);
    // Tested one character at a time and replaced in place, so the length of the text does not
    // change.
    for (char& c : s)
        if (!bDateiTextErlaubt(std::string_view(&c, 1))) c = ' ';
    return s;
}

bool bDateiTextErlaubt(std::string_view text)
{
    return text.find_first_of(std::string_view("\x19\x1A\r\n", 4)) == std::string_view::npos;
}

namespace {
// Each current bus index and the value that mirrors it.
constexpr std::array<int, 8> kBusIndexParameter = {30001, 30024, 31001, 31003, 32001, 32006, 33001, 33001};
} // namespace

BusIndexSicherung::BusIndexSicherung()
{
    // 33001 fills the last two places and is simply read twice.
    for (std::size_t i = 0; i < werte_.size(); ++i)
        cGetParamValue(kBusIndexParameter[i], 0, nullptr, &werte_[i], nullptr);
}

BusIndexSicherung::~BusIndexSicherung()
{
    // Written back from the last entry to the first, so 30024 is restored before 30001. The test
    // comes before the decrement, so the unsigned counter still reaches entry 0 and the loop ends
    // there.
    for (std::size_t i = werte_.size(); i-- > 0;) cSetParamValue(kBusIndexParameter[i], 0, nullptr, werte_[i], 0.0);
}
