#include "files/parameter_file_format.h"

#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "catalogue/value_store.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

constexpr std::array<std::string_view, 6> kFamilien = {"ORVA ZT4", "ORVA RLQ", "ORVA HX5",
                                                       "ORVA GN6", "ORVA BZF", "ORVA QRN"};
constexpr std::string_view kFamilieZT4AC = "ORVA ZT4AC";

std::string_view ohneBlanks(std::string_view t)
{
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    return t;
}

// A decimal integer at the start of the text, as a field scan takes it.
bool feldZahl(std::string_view text, int* v)
{
    long long n = 0;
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
    if (!swAktuell) return programName + " V " + programVersion + " / !! SW - FW = ORVA Def !!";
    return programName + " V " + programVersion + " / SW " + sw.substr(0, 9) + " - FW " + fw.substr(0, 5);
}

void vSchreibeDatenZeile(std::string& out, const DatenZeile& z)
{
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
    return ende && feld > FELD_PARAM && z.feld[FELD_PARAM] >= 0;
}

std::string sDateiDouble(double v, int decimals)
{
    if (!std::isfinite(v)) v = 0.0;
    std::array<char, 400> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::fixed, decimals);
    std::string s(buf.data(), r.ptr);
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
    if (r.ec != std::errc{} || n > static_cast<unsigned long long>(LLONG_MAX)) return false;
    *v = negativ ? -static_cast<long long>(n) : static_cast<long long>(n);
    return true;
}

bool bDateiDouble(std::string_view text, double* v)
{
    text = ohneBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double d = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d, std::chars_format::general);
    if (r.ec != std::errc{} || r.ptr == text.data() || !std::isfinite(d)) return false;
    *v = d;
    return true;
}

std::vector<std::string_view> vDateiZeilen(std::string_view buffer)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < buffer.size()) {
        std::size_t lf = buffer.find('\n', start);
        const bool letzte = lf == std::string_view::npos;
        if (letzte) lf = buffer.size();
        std::string_view line = buffer.substr(start, lf - start);
        if (!letzte && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = lf + 1;
    }
    return lines;
}

std::string sProfilZeile(double v) { return std::string(kProfilAnfang) + sDateiDouble(v, 6); }
std::string sProfilZeile(int v) { return std::string(kProfilAnfang) + std::to_string(v); }

bool bDateiParameter(const std::string& tags, const std::string& kartenZiffer)
{
    return tags.find_first_of("pchkq") != std::string::npos && !kartenZiffer.empty() &&
           tags.find(kartenZiffer) != std::string::npos;
}

DateiGruppen sDateiGruppen(const std::string& kartenZiffer)
{
    DateiGruppen g;
    std::string tags;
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
    for (std::size_t i = 0; i < werte_.size(); ++i)
        cGetParamValue(kBusIndexParameter[i], 0, nullptr, &werte_[i], nullptr);
}

BusIndexSicherung::~BusIndexSicherung()
{
    for (std::size_t i = werte_.size(); i-- > 0;) cSetParamValue(kBusIndexParameter[i], 0, nullptr, werte_[i], 0.0);
}
