// Reading and writing konfig.kon and indivDaten.kon.
#include "catalogue/state_params.h"
#include "app/settings_files.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/version_check.h"
#include "catalogue/config_string_check.h"
#include "catalogue/value_store.h"
#include "core/atomic_file.h"
#include "core/device_state.h"
#include "core/individual_list.h"
#include "parwin/form_builder.h"
#include "ui/language.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kParamInfoMeldungen = 100105;
constexpr int kParamWarnungen = 100106;

constexpr int kKonfigZeilen = 8;
constexpr std::size_t kZeileMax = 199;     // longer lines are cut
constexpr std::size_t kIndivZeileMax = 399;
constexpr std::size_t kFlagWortMax = 19;
constexpr std::size_t kGeometrieWortMax = 49;
constexpr std::size_t kKonfigBitPos = 40;  // its lowest bit is cleared on reading
constexpr std::size_t kIndivTokenMax = 20;
constexpr int kSpracheDefault = 1;         // English
constexpr int kMaxKanal = 255;

// Places of the flag line.
enum : std::size_t { FLAG_ONLINE = 0, FLAG_KANAELE = 1, FLAG_INFO = 2, FLAG_WARNUNG = 3 };

// Larger than the program ever writes them, with room to spare: a settings
// file beyond this is refused unread (the defaults apply).
constexpr std::size_t kKonfigMaxBytes = 16 * 1024;
constexpr std::size_t kIndivMaxBytes = 64 * 1024;

std::array<int, kGeometrieWerte> g_geometrie = {-1, -1, -1, -1, -1};
std::function<void()> g_nimmGeometrie;

// Reads a settings file of at most `max` bytes; false when it cannot be read,
// is larger, or is no regular file (a device or a pipe in its place is not
// even waited on).
bool bLeseEinstellungen(const std::string& pfad, std::size_t max, std::string& bytes) {
    return bLeseDatei(pfad, bytes, max);
}

// Tells the user that a file could not be written (the old one stays as it
// was); a batch run says it on the error output.
void vMeldeNichtGeschrieben(const std::vector<std::string>& pfade) {
    if (pfade.empty()) return;
    std::string text = sSprachText("Die Datei konnte nicht geschrieben werden:", "The file could not be written:",
                                   "Le fichier n'a pas pu être écrit:");
    for (const auto& p : pfade) text += "\n" + p;
    text += '\n';
    text += sSprachText("Die bisherige Datei bleibt erhalten.", "The previous file stays as it was.",
                        "Le fichier précédent reste tel qu'il était.");
    if (cGetBatchFlag()) {
        uiReportUnattended("", text);
        return;
    }
    iShowMeldung(0, 4, 1, "", text, -1);
}

// The individual-data file's content for the list now held.
std::string sIndivInhalt() {
    std::string t = std::string(kIndivKopf) + "\n";
    const auto& liste = indivDatenListe();
    if (liste.empty()) t += "-\n";
    for (const auto& e : liste)
        t += std::to_string(e.nr) + ":" + std::to_string(e.index) + ";" + std::to_string(e.kanal) + "!\n";
    return t;
}

std::string sImOrdner(const char* name) {
    const std::string ordner = uiGetAppDataFolder();
    return ordner.empty() ? std::string() : ordner + "/" + name;
}

// The file's lines without their line ends (LF or CR LF), each cut to `max`
// bytes.
std::vector<std::string> zeilen(const std::string& bytes, std::size_t max) {
    std::vector<std::string> z;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t ende = bytes.find('\n', start);
        const bool letzte = ende == std::string::npos;
        if (letzte) ende = bytes.size();
        std::string_view zeile(bytes.data() + start, ende - start);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        z.emplace_back(zeile.substr(0, std::min(zeile.size(), max)));
        start = ende + 1;
    }
    return z;
}

// Splits only at ASCII white space: bytes above 0x7F belong to the word.
bool bLeer(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string ersteWort(std::string_view zeile, std::size_t max) {
    std::size_t i = 0;
    while (i < zeile.size() && bLeer(zeile[i])) ++i;
    std::size_t j = i;
    while (j < zeile.size() && !bLeer(zeile[j]) && j - i < max) ++j;
    return std::string(zeile.substr(i, j - i));
}

// A whole decimal number (optional sign) within 32 bits, nothing else on the
// line but white space.
std::optional<int> zahl(std::string_view text) {
    while (!text.empty() && bLeer(text.front())) text.remove_prefix(1);
    while (!text.empty() && bLeer(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<int> imBereich(std::optional<int> v, int min, int max) {
    if (v && *v >= min && *v <= max) return v;
    return std::nullopt;
}

// The port line: a name without control characters; a single digit is the
// port number an older file kept.
std::optional<std::string> portAusZeile(const std::string& zeile) {
    if (zeile.empty()) return std::nullopt;
    for (unsigned char c : zeile)
        if (c < 0x20 || c == 0x7F) return std::nullopt;
    if (zeile.size() == 1) {
        if (zeile[0] < '0' || zeile[0] > '9') return std::nullopt;
        return "COM" + zeile;
    }
    return zeile;
}

// The configuration string of line 3, as bytes; nullopt when it fails the
// hardware test.
std::optional<std::string> konfigAusZeile(const std::string& zeile) {
    std::string k = ersteWort(zeile, KONFIG_LAENGE);
    if (k.size() > kKonfigBitPos) k[kKonfigBitPos] = static_cast<char>(k[kKonfigBitPos] & ~1);
    if (k.empty() || cTestHardwareKonfigByte(k) != 0) return std::nullopt;
    return k;
}

// The flag line: the places given up to '?' (at most four); a place that
// holds no valid digit takes the default line's digit.
std::string flagZeile(const std::string& wort, const std::string& standard) {
    const std::string gelesen = wort.substr(0, wort.find('?'));
    std::string flags = gelesen.substr(0, std::min<std::size_t>(gelesen.size(), FLAG_WARNUNG + 1));
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const char c = flags[i];
        const bool gueltig = i == FLAG_KANAELE ? (c >= '1' && c <= '0' + MAX_KANAELE) : (c == '0' || c == '1');
        if (!gueltig) flags[i] = i < standard.size() ? standard[i] : '0';
    }
    return flags;
}

void vSetzeFlags(const std::string& flags) {
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const int wert = flags[i] - '0';
        switch (i) {
        case FLAG_ONLINE: vSetAnalyseDatenFlag(); break;  // follows the on-line state
        case FLAG_KANAELE: vSetAnzAktKanaele(wert); break;
        case FLAG_INFO: cSetParamValue(kParamInfoMeldungen, 0, nullptr, wert, 0.0); break;
        case FLAG_WARNUNG: cSetParamValue(kParamWarnungen, 0, nullptr, wert, 0.0); break;
        default: break;
        }
    }
}

// The geometry line: up to five numbers separated by '!' and closed by '?'
// (or the end); nullopt when a field is no 32-bit number or there are more.
std::optional<std::array<int, kGeometrieWerte>> geometrieAusZeile(const std::string& wort) {
    std::array<int, kGeometrieWerte> g = {-1, -1, -1, -1, -1};
    std::string_view rest(wort);
    rest = rest.substr(0, rest.find('?'));
    std::size_t n = 0;
    while (!rest.empty()) {
        const std::size_t ende = std::min(rest.find('!'), rest.size());
        const auto v = zahl(rest.substr(0, ende));
        if (!v || n >= g.size()) return std::nullopt;
        g[n++] = *v;
        rest.remove_prefix(std::min(ende + 1, rest.size()));
    }
    return g;
}

struct KonfigGelesen {
    std::optional<int> sprache;
    std::optional<std::string> konfig;
    std::optional<int> familie;
    std::string flagWort;
    std::optional<std::array<int, kGeometrieWerte>> geometrie;
};

// ---------------------------------------------------------- indivDaten.kon

// A number as the individual-data file writes it: optional sign and decimal
// digits; nullopt for a token without digits, with other characters or beyond
// 32 bits.
std::optional<int> indivZahl(const std::string& token) {
    if (token.size() > kIndivTokenMax) return std::nullopt;
    return zahl(token);
}

struct IndivGelesen {
    std::vector<int> nr;
    std::vector<int> kanal;
};

IndivGelesen indivEintraege(const std::vector<std::string>& z) {
    IndivGelesen g;
    for (std::size_t l = 1; l < z.size(); ++l) {
        const std::string& zeile = z[l];
        if (zeile.empty() || zeile[0] == '-') continue;
        std::string token;
        std::optional<int> nr;
        bool index = false;
        for (char c : zeile) {
            if (c == ':') {
                nr = indivZahl(token);
                index = false;
                token.clear();
            } else if (c == ';') {
                index = indivZahl(token).has_value();  // read and not used
                token.clear();
            } else if (c == '!') {
                const auto kanal = indivZahl(token);
                token.clear();
                // -1: a value without index.
                const bool gueltig = nr && index && *nr > 0 && kanal && *kanal >= -1 && *kanal <= kMaxKanal;
                if (gueltig && g.nr.size() < static_cast<std::size_t>(kMaxIndivDaten)) {
                    g.nr.push_back(*nr);
                    g.kanal.push_back(*kanal);
                }
                nr.reset();
                index = false;
            } else if (token.size() <= kIndivTokenMax) {
                token.push_back(c);
            }
        }
    }
    return g;
}

}  // namespace

std::string sKonfigPfad() { return sImOrdner(kKonfigDatei); }
std::string sIndivPfad() { return sImOrdner(kIndivDatei); }

int iGetFensterGeometrie(int index) {
    if (index < 0 || index >= kGeometrieWerte) return 0;
    return g_geometrie[static_cast<std::size_t>(index)];
}
void vSetFensterGeometrie(int index, int value) {
    if (index >= 0 && index < kGeometrieWerte) g_geometrie[static_cast<std::size_t>(index)] = value;
}
void vSetFensterGeometrieQuelle(std::function<void()> nimmGeometrie) { g_nimmGeometrie = std::move(nimmGeometrie); }

void vBindeHauptfensterGeometrie(int panel) {
    enum : std::size_t { OBEN, LINKS, BREITE, HOEHE, ZUSTAND };
    const auto& g = g_geometrie;
    if (g[OBEN] >= 0 && g[LINKS] >= 0 && g[BREITE] > 0 && g[HOEHE] > 0)
        uiSetPanelGeometry(panel, g[OBEN], g[LINKS], g[HOEHE], g[BREITE]);
    if (g[ZUSTAND] >= 0) uiSetPanelWindowState(panel, g[ZUSTAND]);
    // The main panel is built anew when the layout changes: the geometry is
    // taken from the one shown at the time (the bound one while no main panel is registered).
    vSetFensterGeometrieQuelle([panel] {
        const int gezeigt = iGetMainPanelHandle() > 0 ? iGetMainPanelHandle() : panel;
        int oben = 0, links = 0, hoehe = 0, breite = 0;
        if (uiGetPanelGeometry(gezeigt, &oben, &links, &hoehe, &breite) != UI_OK) return;
        g_geometrie = {oben, links, breite, hoehe, uiGetPanelWindowState(gezeigt)};
    });
}

int iSaveKonfigFile() {
    if (g_nimmGeometrie) g_nimmGeometrie();
    std::string t;
    t += std::to_string(iGetSprache()) + "\n";
    t += std::string(pcGetRS232Port()) + "\n";
    t += pucGetKonfigByte() + "\n";
    t += std::to_string(cGetReglerfunktFlag()) + "\n";
    t += std::to_string(cGetInterface()) + "\n";
    t += std::to_string(iGetDevice()) + "\n";
    t += static_cast<char>('0' + cGetAnalyseDatenFlag());
    t += static_cast<char>('0' + cGetAnzAktKanaele());
    t += static_cast<char>('0' + iGetIntParamValue(kParamInfoMeldungen, 0, 0));
    t += static_cast<char>('0' + iGetIntParamValue(kParamWarnungen, 0, 0));
    t += "?\n";
    for (int i = 0; i < kGeometrieWerte; ++i)
        t += std::to_string(g_geometrie[static_cast<std::size_t>(i)]) + (i + 1 < kGeometrieWerte ? "!" : "?\n");
    std::vector<std::string> fehler;
    const bool ok = bSchreibeDateiAtomar(sKonfigPfad(), t);
    if (!ok) fehler.push_back(sKonfigPfad());
    if (iGetParamNrIndividuelleDaten(nullptr, nullptr, nullptr) > 0 && !bSchreibeDateiAtomar(sIndivPfad(), sIndivInhalt()))
        fehler.push_back(sIndivPfad());
    vMeldeNichtGeschrieben(fehler);
    return ok ? 1 : 0;
}

int iLoadKonfigFile() {
    const std::string standardKonfig = pucGetDefKonfigByte(DEVICE_ZT4, KARTE_BASIC_VERSTAERKER);
    const std::string standardFlags = pcGetORVAKonfig(-1);

    std::string bytes;
    std::vector<std::string> z;
    if (bLeseEinstellungen(sKonfigPfad(), kKonfigMaxBytes, bytes)) z = zeilen(bytes, kZeileMax);
    const bool gelesen = z.size() >= kKonfigZeilen;
    // The port of line 2 is taken at once, even from an incomplete file.
    if (z.size() >= 2)
        if (auto port = portAusZeile(z[1])) vSetRS232Port(port->c_str());

    KonfigGelesen k;
    if (gelesen) {
        k.sprache = imBereich(zahl(z[0]), 0, 2);
        k.familie = imBereich(zahl(z[5]), 0, ANZ_DEVICES - 1);
        if (k.familie == DEVICE_QRN) k.familie = DEVICE_ZT4;
        k.konfig = konfigAusZeile(z[2]);
        k.flagWort = ersteWort(z[6], kFlagWortMax);
        k.geometrie = geometrieAusZeile(ersteWort(z[7], kGeometrieWortMax));
    }

    const int familie = k.familie.value_or(DEVICE_ZT4);
    if (gelesen) vSetDevice(familie);
    // A configuration string that fails its test gives way to the default of
    // the family the file names, so that string and family agree.
    const std::string konfig =
        k.konfig ? *k.konfig : (gelesen ? std::string(pucGetDefKonfigByte(familie, 0)) : standardKonfig);

    iSetSprache(k.sprache.value_or(kSpracheDefault));
    vSetKonfigByte(konfig);
    const std::string gespeichert = pucGetKonfigByte();
    vSetKartentyp(gespeichert.c_str());
    const char kt = gespeichert.size() > KONFIG_POS_KARTENTYP ? gespeichert[KONFIG_POS_KARTENTYP] : '0';
    vSetReglerfunktFlag(kt == '2' || kt == '3' ? 1 : 0);
    vSetSonderTyp(familie);

    vSetzeFlags(flagZeile(gelesen ? k.flagWort : standardFlags, standardFlags));
    g_geometrie = k.geometrie.value_or(std::array<int, kGeometrieWerte>{-1, -1, -1, -1, -1});

    iCheckVersion(kVersionCheckOhneTyp, gelesen ? VERSION_MODE_GESPEICHERT : VERSION_MODE_DEFAULT);
    vLoadIndivDatenFile();
    return gelesen ? KONFIG_GELESEN : KONFIG_DEFAULTS;
}

void vSaveIndivDatenFile(const std::string& path) {
    const std::string ziel = path.empty() ? sIndivPfad() : path;
    if (!bSchreibeDateiAtomar(ziel, sIndivInhalt())) vMeldeNichtGeschrieben({ziel});
}

void vLoadIndivDatenFile(const std::string& path) {
    std::string bytes;
    if (!bLeseEinstellungen(path.empty() ? sIndivPfad() : path, kIndivMaxBytes, bytes)) return;
    const std::vector<std::string> z = zeilen(bytes, kIndivZeileMax);
    if (z.empty() || z[0] != kIndivKopf) return;
    const IndivGelesen g = indivEintraege(z);
    if (g.nr.empty()) {
        vLeereIndividuelleDaten();
        return;
    }
    vSetParamNrIndividuelleDaten(static_cast<int>(g.nr.size()), g.nr.data(), g.kanal.data());
    vCheckIndividuelleDatenListe();
}
