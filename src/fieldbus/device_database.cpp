/*
 * Resolves a part number or type code to a configuration string in two steps through one ini file.
 * The section of the key type gives the name of an entry, and that entry's own section holds both
 * keys, the configuration and optional replacement characters. eintragen collects the whole file
 * into a map and lies reads from it. The caller's strings are written only after every check has
 * passed.
 */
#include "fieldbus/device_database.h"

#include "core/atomic_file.h"
#include "ui/ui.h"

#include <ini.h>

#include <array>
#include <charconv>
#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<const char*, 3> kDateien = {"DataBaseZT4.ini", "DataBaseHX5.ini", "DataBaseRLQ.ini"};
constexpr std::size_t kMaxText = 99;
constexpr std::size_t kMaxEintragName = 4;
constexpr std::size_t kMaxDatei = 1 << 20;
constexpr int kErsteBytePos = 22;
constexpr int kLetzteBytePos = 27;
constexpr unsigned kMaxByteWert = 207;   // 48 + 207 = 255, the largest byte

using Ini = std::map<std::pair<std::string, std::string>, std::string>;

// Returning 1 tells the ini parser to go on. emplace keeps the first value when a section repeats
// a key.
int eintragen(void* user, const char* section, const char* name, const char* value) {
    auto* ini = static_cast<Ini*>(user);
    ini->emplace(std::make_pair(std::string(section), std::string(name)), std::string(value));
    return 1;
}

// A key present with no text comes back as an empty string, so callers can tell it from a missing
// key.
std::optional<std::string> lies(const Ini& ini, const std::string& section, const std::string& tag) {
    const auto it = ini.find({section, tag});
    if (it == ini.end()) return std::nullopt;
    return it->second.substr(0, kMaxText);
}

}  // namespace

int iLoadIniFileAus(const std::string& folder, int index, std::string* artNummer, std::string* typCode,
                    std::string* konfig) {
    if (index < 0 || index > 2) return DATENBANK_INDEX;
    const std::string pfad = folder + "/" + kDateien[static_cast<std::size_t>(index)];
    std::error_code ec;
    if (!std::filesystem::is_regular_file(pfad, ec)) return DATENBANK_KEINE_DATEI;
    std::string bytes;
    // If file_size fails it returns the largest value of its type, so the size test rejects that
    // case as well.
    if (std::filesystem::file_size(pfad, ec) > kMaxDatei || !bLeseDatei(pfad, bytes)) return DATENBANK_KEIN_SCHLUESSEL;
    const std::string art = artNummer ? *artNummer : "";
    const std::string typ = typCode ? *typCode : "";
    if (art.empty() && typ.empty()) return DATENBANK_KEIN_SCHLUESSEL;

    Ini ini;
    // A file the reader stops in keeps what it read before the fault.
    ini_parse_string(bytes.c_str(), eintragen, &ini);
    // The part number wins: when it is set, the type code is not tried, even if the part number is
    // not listed.
    const auto name = art.empty() ? lies(ini, "Typ-Code", typ) : lies(ini, "Art-Nummer", art);
    if (!name || name->empty()) return DATENBANK_NICHT_GEFUNDEN;
    const std::string eintrag = name->substr(0, kMaxEintragName);
    const auto a = lies(ini, eintrag, "Art-Nummer");
    const auto t = lies(ini, eintrag, "Typ-Code");
    const auto k = lies(ini, eintrag, "Device-Config");
    if (!a || !t || !k) return DATENBANK_NICHT_GEFUNDEN;
    std::string neu = *k;
    for (int pos = kErsteBytePos; pos <= kLetzteBytePos; ++pos) {
        const auto wert = lies(ini, eintrag, "Byte_" + std::to_string(pos));
        if (!wert) continue;   // the position stays as the configuration has it
        unsigned v = 0;
        const auto r = std::from_chars(wert->data(), wert->data() + wert->size(), v);
        // from_chars takes no sign here and reports overflow; the pointer test refuses trailing
        // text such as "12x".
        if (r.ec != std::errc() || r.ptr != wert->data() + wert->size() || v > kMaxByteWert)
            return DATENBANK_NICHT_GEFUNDEN;
        if (neu.size() <= static_cast<std::size_t>(pos)) return DATENBANK_NICHT_GEFUNDEN;
        // The number counts up from the character '0': Byte_22 = 12 puts character 60, '<', at
        // index 22, which needs a configuration of at least 23 characters.
        neu[static_cast<std::size_t>(pos)] = static_cast<char>(48 + v);
    }
    if (artNummer) *artNummer = *a;
    if (typCode) *typCode = *t;
    if (konfig) *konfig = neu;
    return DATENBANK_OK;
}

int iLoadIniFile(int index, std::string* artNummer, std::string* typCode, std::string* konfig) {
    return iLoadIniFileAus(uiGetProgramFolder(), index, artNummer, typCode, konfig);
}
