#include "comm/read_snapshot.h"

#include <algorithm>
#include <cmath>

#include "catalogue/catalogue.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/scaling.h"
#include "catalogue/selection.h"
#include "catalogue/tags.h"
#include "comm/qvlv2_link.h"

namespace {

constexpr std::size_t kLeseumfangEintraege = 4096;  // a whole set's elements, about

// A transfer stores at most one element per channel, solenoid, controller or
// recording channel of an indexed value, and the elements of its size for a
// plain one.
int elementGrenze(int param, int typ) {
    if (iGetParamArray(param) != kArrayNone) return 64;
    const int groesse = iGetParamSize(typ, param);
    return std::max(8, groesse / 4);
}

bool hatModulFaktor(int param) {
    std::string tags;
    vGetParamVersion(tags, param);
    return tags.find('f') != std::string::npos;
}

}  // namespace

void WerteSchnappschuss::merke(int param) {
    // A number the catalogue does not know has nothing a read could store.
    const int id = iParamId(param);
    if (id < 0 || gesehen_.test(static_cast<std::size_t>(id))) return;
    gesehen_.set(static_cast<std::size_t>(id));
    int typ = -1;
    if (!pvGetParamInfo(&typ, param, 0)) return;
    const bool faktor = hatModulFaktor(param);
    const int grenze = elementGrenze(param, typ);
    const void* vorige = nullptr;
    for (int idx = 0; idx < grenze; ++idx) {
        const void* ort = pvGetParamInfo(nullptr, param, idx);
        if (!ort) break;
        // An element kept where the one before it is (a value stored once for
        // every index, or in the slot of the selected PDO or telegram) has no
        // value of its own: the first element puts it back. A factor's "read
        // from the module" mark is kept per element, so a factor remembers
        // every element.
        if (ort == vorige && !faktor) break;
        vorige = ort;
        Eintrag e{param, idx, 0, -1, 0.0, 0, 0};
        text_.clear();
        // 1: no element at idx (or none the storage can hold): the last was the end.
        if (cGetParamValue(param, idx, &text_, &e.i, &e.d) == 1) break;
        e.textAnfang = static_cast<std::uint32_t>(texte_.size());
        e.textLaenge = static_cast<std::uint32_t>(text_.size());
        texte_ += text_;
        if (faktor) e.faktorBereit = ucGetFaktorReady(param, idx);
        eintraege_.push_back(e);
    }
}

void WerteSchnappschuss::merke(std::span<const int> params) {
    for (int p : params) merke(p);
}

namespace {
// Only values a read can store: the others (the device name, which going
// off-line resets) must keep what happens to them meanwhile.
bool lesbar(int p) {
    int gruppe = 0;
    return iGetParamGruppePC(&gruppe, p) >= 0;
}
}  // namespace

void WerteSchnappschuss::merkeNeue(std::span<const int> params) {
    for (int p : params)
        if (const int id = iParamId(p); id >= 0 && !gesehen_.test(static_cast<std::size_t>(id)) && lesbar(p)) merke(p);
}

void WerteSchnappschuss::merkeLeseumfang(std::span<const int> params) {
    // A whole set holds a few thousand elements: room for them at once, not
    // grown (and copied) step by step while the line waits.
    eintraege_.reserve(std::max(eintraege_.capacity(), kLeseumfangEintraege));
    for (int p : params)
        if (lesbar(p)) merke(p);
    for (int p : MasterParamList())
        if (lesbar(p)) merke(p);
    for (int slot = 0; slot < kQvlV2GruppenSlots; ++slot) {
        const QvlV2Gruppe* g = psGetGruppe(slot);
        if (!g) continue;
        for (int i = 0; i < g->ucAnzahl; ++i) merke(g->eintrag[static_cast<std::size_t>(i)].iParamNr);
    }
    merkeBeiwerte();
}

void WerteSchnappschuss::merkeBeiwerte() {
    for (int p : {101, 102, 103, 10110, 10541, 10542, 10543, 10544, 200102, 200103, 200104, 200108}) merke(p);
}

void WerteSchnappschuss::zurueck() const {
    for (const auto& e : eintraege_) {
        // Only what changed is written: writing a value can have effects of its own.
        std::string text;
        int i = 0;
        double d = 0.0;
        cGetParamValue(e.nr, e.idx, &text, &i, &d);
        const std::string alt = texte_.substr(e.textAnfang, e.textLaenge);
        const bool gleich = text == alt && i == e.i && (d == e.d || (std::isnan(d) && std::isnan(e.d)));
        if (!gleich) cSetParamValue(e.nr, e.idx, alt.c_str(), e.i, e.d);
        // A factor put back is no longer the module's current one unless it was before.
        if (e.faktorBereit >= 0) ucSetFaktorReady(e.nr, e.idx, static_cast<unsigned char>(e.faktorBereit));
    }
}

void WerteSchnappschuss::leeren() {
    gesehen_.reset();
    eintraege_.clear();
    texte_.clear();
}
