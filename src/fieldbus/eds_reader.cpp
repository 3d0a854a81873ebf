/*
 * Turns an EDS text into the list of objects and dummy types that can be mapped into a PDO.
 * iReadEDSFile loads the file and reports failures to the user, while iParseEDSText does the work
 * without any window. abschnitte first splits the text into sections, whose names, keys and values
 * are views into that text, so the text has to outlive them. Only the finished entries own their
 * strings.
 */
#include "fieldbus/eds_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>

#include "core/device_state.h"
#include "ui/language.h"
#include "ui/message_box.h"

namespace {

enum : int { kKnopfOK = 0, kArtInfo = 3, kHilfeEds = 70650 };

// tolower is undefined for negative values, which a plain char above 127 can have, hence the cast
// to unsigned char.
char klein(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

std::string kleinText(std::string_view s) {
    std::string r(s);
    std::transform(r.begin(), r.end(), r.begin(), klein);
    return r;
}

bool gleichOhneFall(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads b for as many characters as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return klein(x) == klein(y); });
}

bool enthaeltOhneFall(std::string_view text, std::string_view teil) {
    if (teil.empty()) return true;
    return std::search(text.begin(), text.end(), teil.begin(), teil.end(),
                       [](char x, char y) { return klein(x) == klein(y); }) != text.end();
}

// Carriage returns are cut at the end only; lines are split at '\n', so a CRLF file leaves one
// there.
std::string_view trimmen(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// A value up to the first character outside 32..125, at most max characters.
std::string wertLauf(std::string_view s, std::size_t max) {
    std::string r;
    for (char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || u > 125 || r.size() >= max) break;
        r.push_back(c);
    }
    return r;
}

// The callers allow at most 4 digits, so the value stays within 16 bits. Empty text, a "0x" prefix
// or any other non-hex character gives no number.
std::optional<std::uint32_t> hexZahl(std::string_view s, std::size_t maxStellen) {
    if (s.empty() || s.size() > maxStellen) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        v = v * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : klein(c) - 'a' + 10);
    }
    return v;
}

struct Abschnitt {
    std::string_view name;
    std::vector<std::pair<std::string_view, std::string_view>> schluessel;  // key, value (trimmed)

    // Keys compare without case, and the first one wins when a section repeats it.
    std::optional<std::string_view> wert(std::string_view key) const {
        for (const auto& [k, v] : schluessel)
            if (gleichOhneFall(k, key)) return v;
        return std::nullopt;
    }
};

// Blank lines, ';' comments, lines without '=' and anything before the first section header are
// dropped. A section that appears twice stays as two elements.
std::vector<Abschnitt> abschnitte(std::string_view text) {
    std::vector<Abschnitt> r;
    while (!text.empty()) {
        const std::size_t ende = text.find('\n');
        std::string_view zeile = trimmen(text.substr(0, ende));
        text = ende == std::string_view::npos ? std::string_view{} : text.substr(ende + 1);
        if (zeile.empty() || zeile.front() == ';') continue;
        if (zeile.front() == '[') {
            const std::size_t zu = zeile.find(']');
            // Without a closing bracket the rest of the line is the name. For "[1A00]" the bracket
            // is at 5, so 4 characters are taken from position 1.
            r.push_back({trimmen(zeile.substr(1, zu == std::string_view::npos ? std::string_view::npos : zu - 1)), {}});
            continue;
        }
        const std::size_t gleich = zeile.find('=');
        if (r.empty() || gleich == std::string_view::npos) continue;
        r.back().schluessel.emplace_back(trimmen(zeile.substr(0, gleich)), trimmen(zeile.substr(gleich + 1)));
    }
    return r;
}

// An object section "IIII" or "IIIIsubS": its index and subindex text.
struct ObjektName {
    std::string_view index, sub;
    std::uint32_t code = 0;
};

// A name longer than 4 characters must go on with "sub" and one or two hex digits; others, such as
// "DeviceInfo", give nothing.
std::optional<ObjektName> objektName(std::string_view name) {
    if (name.size() < 4) return std::nullopt;
    ObjektName o;
    o.index = name.substr(0, 4);
    const auto idx = hexZahl(o.index, 4);
    if (!idx) return std::nullopt;
    std::uint32_t sub = 0;
    if (name.size() > 4) {
        if (name.size() < 8 || !gleichOhneFall(name.substr(4, 3), "sub")) return std::nullopt;
        o.sub = name.substr(7);
        const auto s = hexZahl(o.sub, 2);
        if (!s) return std::nullopt;
        sub = *s;
    }
    // The subindex fills the low byte, so code >> 8 gives the index back: "6000sub1A" becomes
    // 0x60001A.
    o.code = *idx * 256 + sub;
    return o;
}

// The tests look for parts of the text, so "rww" and "rwr" also match "rw", and all three get both
// flags. "ro" alone gives EDS_TPDO, "wo" alone EDS_RPDO, and "const" neither.
std::uint8_t zugriffsFlags(std::string_view zugriff) {
    const std::string z = kleinText(zugriff);
    const auto hat = [&](const char* t) { return z.find(t) != std::string::npos; };
    std::uint8_t f = 0;
    if (hat("rww") || hat("wo") || hat("rw")) f |= EDS_RPDO;
    if (hat("rww") || hat("rwr") || hat("ro") || hat("rw")) f |= EDS_TPDO;
    return f;
}

// The order is fixed: position t belongs to key Dummy000(t+1) and code (t+1) * 256. The transmit
// list in canopen_window.cpp excludes dummies by the last code, 7 * 256, so a longer table needs
// that bound changed too.
constexpr std::array<const char*, 7> kDummyTypen = {"boolean",  "integer8",  "integer16", "integer32",
                                                    "unsigned8", "unsigned16", "unsigned32"};

std::string kuerzen(std::string s, std::size_t max) {
    if (s.size() > max) s.resize(max);
    return s;
}

}  // namespace

// The text must contain its own file name somewhere, in any case, or it counts as faulty. A text
// that passes but has no mappable object still returns EDS_GELESEN with an empty list.
int iParseEDSText(std::string_view text, std::string_view dateiName, std::vector<EdsEintrag>& eintraege) {
    eintraege.clear();
    if (dateiName.empty() || !enthaeltOhneFall(text, dateiName)) return EDS_KEINE_DATEI;
    const std::vector<Abschnitt> alle = abschnitte(text);
    std::vector<EdsEintrag> objekte;
    std::optional<std::size_t> dummy;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const Abschnitt& a = alle[i];
        if (gleichOhneFall(a.name, "DummyUsage")) {
            // Only the first DummyUsage section counts. It is kept by position and read after the
            // objects, wherever it stands in the file.
            if (!dummy) dummy = i;
            continue;
        }
        const auto mapping = a.wert("PDOMapping");
        if (!mapping || *mapping != "1") continue;
        const auto o = objektName(a.name);
        if (!o) continue;
        EdsEintrag e;
        const std::string zugriff = wertLauf(a.wert("AccessType").value_or(""), kEdsZugriffMax);
        const std::string name = wertLauf(a.wert("ParameterName").value_or(""), kEdsNameMax);
        // The index and subindex keep the spelling of the section name, and a plain object shows
        // subindex 0: "6000" named Input gives "6000.0  (Input)".
        e.text = kuerzen(std::string(o->index) + "." + (o->sub.empty() ? std::string("0") : std::string(o->sub)) +
                             "  (" + name + ")",
                         kEdsTextMax);
        e.code = o->code;
        e.flags = zugriffsFlags(zugriff);
        objekte.push_back(std::move(e));
    }
    // Objects go in from the last to the first, with the dummies behind them. vCANMappingListe
    // walks backwards, so its lists show the dummies first and then the objects in file order.
    // When the capacity runs out, the objects nearest the start of the file are lost, and the
    // dummies too.
    for (auto it = objekte.rbegin(); it != objekte.rend() && eintraege.size() < kEdsKapazitaet; ++it)
        eintraege.push_back(std::move(*it));
    if (dummy) {
        const Abschnitt& a = alle[*dummy];
        for (std::size_t t = 0; t < kDummyTypen.size() && eintraege.size() < kEdsKapazitaet; ++t) {
            // For t = 4 the key is Dummy0005, the type unsigned8 and the code 1280.
            const std::string key = "Dummy000" + std::to_string(t + 1);
            const auto v = a.wert(key);
            if (!v || *v != "1") continue;
            eintraege.push_back({std::string("Dummy mapping  (") + kDummyTypen[t] + ")",
                                 static_cast<std::uint32_t>((t + 1) * 256), EDS_RPDO | EDS_TPDO});
        }
    }
    return EDS_GELESEN;
}

std::string sEDSDateiPfad() {
    return std::string(pcGetProgrammPfad()) + "/" + pcGetEDSPath(-1) + "/" + pcGetEDSFile(-1);
}

// The list is cleared before the file is opened, so a failed read does not leave entries of an
// earlier file behind. Both failures show a message and return the same code.
int iReadEDSFile(std::vector<EdsEintrag>& eintraege) {
    eintraege.clear();
    const std::string datei = pcGetEDSFile(-1);
    std::ifstream in(sEDSDateiPfad(), std::ios::binary);
    if (!in) {
        iShowMeldung(kKnopfOK, kArtInfo, 1, datei,
                     sSprachText("Es ist keine EDS-Datei vorhanden!\nSomit ist kein dynamisches Mapping möglich.",
                                 "There is no EDS-File available!\nTherefore, no dynamic mapping is possible.",
                                 "Il n'ya pas de fichier EDS!\nPar conséquent, dynamique mapping n'est pas possible."),
                     kHilfeEds);
        return EDS_KEINE_DATEI;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (iParseEDSText(text, datei, eintraege) != EDS_GELESEN) {
        iShowMeldung(kKnopfOK, kArtInfo, 1, "",
                     sSprachText("Die EDS-Datei ist fehlerhaft!\nSomit ist kein dynamisches Mapping möglich.",
                                 "EDS file is faulty!\nTherefore, no dynamic mapping is possible.",
                                 "Le fichier EDS est défectueux!\nPar conséquent, dynamique mappint n'est pas possible."),
                     kHilfeEds);
        return EDS_KEINE_DATEI;
    }
    return EDS_GELESEN;
}
