/*
 * Puts the clock's date and time and, in mode 1, the data-set file name into the info parameters
 * of the value store, then writes them to the module. Both send paths pick the parameters by tag
 * from the caller's lists; the old format rewrites the group on each call, while the new one
 * compares with the texts remembered in a shared state. That state changes only after a successful
 * write and is emptied when communication breaks off.
 */
#include "comm/info_block.h"

#include <algorithm>
#include <array>
#include <vector>

#include "catalogue/tags.h"
#include "catalogue/value_store.h"
#include "comm/error_routine.h"
#include "comm/transfers.h"
#include "core/device_state.h"
#include "core/format.h"

namespace {

constexpr int kInfoGruppeV1 = 182;
constexpr std::size_t kInfoParameter = 4;

struct Zustand {
    std::function<void(std::string&, std::string&)> uhr;
    // Kept as the clock and the program deliver them, not in the stored short form, so that later
    // comparisons set like against like.
    std::string zeit, datum, datei;  // last sent (new format)
    bool abbruchGemeldet = false;
};
Zustand& zustand() {
    static Zustand z;
    return z;
}

void jetzt(std::string& datum, std::string& zeit) {
    auto& z = zustand();
    if (z.uhr)
        z.uhr(datum, zeit);
    else
        vDateTime(datum, zeit);
}

// A new connection starts without anything sent.
void abbruchAnmelden() {
    auto& z = zustand();
    if (z.abbruchGemeldet) return;
    z.abbruchGemeldet = true;
    // Registered once, because the flag outlives vInfoBlockVergessen; only the new format needs
    // it, as the old one remembers nothing.
    iAddKomAbbruchHandler([] { vInfoBlockVergessen(); });
}

std::string nurZiffern(const std::string& s) {
    std::string r;
    for (char c : s)
        if (c >= '0' && c <= '9') r += c;
    return r;
}

std::string text(int param) {
    std::string t;
    cGetParamValue(param, 0, &t, nullptr, nullptr);
    return t;
}

// Stores a text when it differs from the stored one; true when it changed.
bool setze(int param, const std::string& wert) {
    // An equal text is not stored again; the sending below does not depend on this result.
    if (text(param) == wert) return false;
    cSetParamValue(param, 0, wert.c_str(), 0, 0.0);
    return true;
}

// The four info parameters with their types: the first four text parameters
// of the master list tagged "m" for this card type.
struct InfoListe {
    std::vector<int> params, types;
};
InfoListe infoParameter(std::span<const int> types, std::span<const int> params) {
    InfoListe l;
    const std::string karte = vGetOKByte();
    for (std::size_t i = 0; i < params.size() && l.params.size() < kInfoParameter; ++i) {
        // A parameter without a matching type entry gets -1 and is skipped like a non-text one.
        const int typ = i < types.size() ? types[i] : -1;
        if (typ != 0) continue;
        std::string tags;
        vGetParamVersion(tags, params[i]);
        // An empty card type must be ruled out first, since find would report an empty string in
        // any tags.
        if (karte.empty() || tags.find('m') == std::string::npos || tags.find(karte) == std::string::npos) continue;
        l.params.push_back(params[i]);
        l.types.push_back(typ);
    }
    return l;
}

signed char gruppeSchreiben(const InfoListe& l) {
    return cWerteSenden(kInfoGruppeV1, 1, 0, l.types, l.params, static_cast<int>(l.params.size()));
}

}  // namespace

// An empty function brings back vDateTime as the clock.
void vSetInfoUhr(std::function<void(std::string&, std::string&)> uhr) { zustand().uhr = std::move(uhr); }

void vInfoBlockVergessen() {
    auto& z = zustand();
    z.zeit.clear();
    z.datum.clear();
    z.datei.clear();
}

signed char cSendInfoToMC(char mode) { return cSendInfoToMC(mode, MasterParamTypes(), MasterParamList()); }
signed char cSendInfoToMCNeu(char mode) { return cSendInfoToMCNeu(mode, MasterParamTypes(), MasterParamList()); }

signed char cSendInfoToMC(char mode, std::span<const int> types, std::span<const int> params) {
    if (cGetMCInfoNeuFlag() == 1) return cSendInfoToMCNeu(mode, types, params);
    // Off-line it returns before any info parameter is changed.
    if (cGetKomFlag() != 1) return -1;
    const InfoListe l = infoParameter(types, params);
    std::string datum, zeit;
    jetzt(datum, zeit);
    // Both are stored as digits only: ddmmyyyy and hhmmss.
    setze(kInfoZeit, nurZiffern(zeit));
    setze(kInfoDatum, nurZiffern(datum));
    if (mode == 1) {
        std::string name = text(kDatensatzDateiName);
        name = name.substr(0, name.find('.'));
        // For example "antrieb12.dat" becomes "antrieb12", then "antrieb" plus the mark, eight
        // characters; a name of seven stays whole.
        if (name.size() > 7) name = name.substr(0, 7) + "\xBB";  // "»" in the module's character set
        setze(kInfoDateiName, name);
    }
    return gruppeSchreiben(l);
}

signed char cSendInfoToMCNeu(char mode, std::span<const int> types, std::span<const int> params) {
    if (cGetKomFlag() != 1) return -1;
    abbruchAnmelden();
    auto& z = zustand();
    const InfoListe l = infoParameter(types, params);
    std::string datum, zeit;
    jetzt(datum, zeit);
    // After vInfoBlockVergessen the remembered text is empty, so any non-empty time counts as new.
    const bool neueZeit = zeit != z.zeit;
    const bool neuesDatum = datum != z.datum;
    const std::string name = text(kDatensatzDateiName);
    const bool neueDatei = mode == 1 && name != z.datei;
    if (neueZeit) setze(kInfoZeit, nurZiffern(zeit));
    if (neuesDatum) setze(kInfoDatum, nurZiffern(datum));
    if (neueDatei) {
        // The last dot counts here: "a.b.dat" gives "a.b", where the old format gives "a".
        const auto punkt = name.rfind('.');
        setze(kInfoDateiName, punkt == std::string::npos ? name : name.substr(0, punkt));
    }
    if (cGetQVLV2Flag() != 1) {
        const signed char r = gruppeSchreiben(l);
        if (r != 0) return r;
        // One result covers the whole group, so nothing is remembered unless all of it went
        // through.
        if (neueZeit) z.zeit = zeit;
        if (neuesDatum) z.datum = datum;
        if (neueDatei) z.datei = name;
        return 0;
    }
    // Second generation: item by item, each remembered once its write went through.
    if (neueZeit) {
        const signed char r = cSendAutoSingleValue(kInfoZeit, 0, nullptr);
        if (r != 0) return r;
        z.zeit = zeit;
    }
    if (neuesDatum) {
        const signed char r = cSendAutoSingleValue(kInfoDatum, 0, nullptr);
        // A failure here leaves the time remembered; the next call sends the date again, though
        // the store already holds it, because the comparison is with the remembered text.
        if (r != 0) return r;
        z.datum = datum;
    }
    if (neueDatei) {
        const signed char r = cSendAutoSingleValue(kInfoDateiName, 0, nullptr);
        if (r != 0) return r;
        z.datei = name;
    }
    return 0;
}
