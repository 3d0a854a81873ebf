/*
 * Copies parameter values into one static table of rows and writes them back on request. The count
 * argument picks the path: a normal count copies the descriptors' buffers of one slot, TEMP_LVDT
 * copies buffer 0 into a fixed slot, and TEMP_PDO_SNAPSHOT goes through the value store for the
 * fieldbus parameters. All three share the table, so a later save overwrites the cells it has in
 * common with an earlier one. A load makes sense only after a save of the same kind with the same
 * descriptors in the same order.
 */
#include "parwin/temp_store.h"

#include <array>
#include <cstring>
#include <optional>
#include <string>

#include "catalogue/selection.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "core/format.h"

namespace {

// A value goes only into the array that matches its type; the row's other cells keep what they
// held.
struct Zeile {
    std::array<int, kTempSlots> control{};
    std::array<int, kTempWertSlots> ganz{};
    std::array<double, kTempWertSlots> gleit{};
    std::array<std::optional<std::string>, kTempSlots> text{};
};

std::array<Zeile, kTempZeilen> g_store{};

constexpr int kLvdtSlot = 1;
constexpr int kLvdtGruppe = 217;
constexpr int kParamPdoErster = 30002;
constexpr int kParamPdoLetzter = 30017;
constexpr int kParamBusErster = 30018;
constexpr int kParamBusLetzter = 30022;

// One matching letter is enough: "pilt" is a set of letters here, not a substring to be found.
bool nimmtTeil(const sParArray& d, const char* buchstaben) {
    return d.acVersion.find_first_of(buchstaben) != std::string::npos;
}

bool istGanz(int typ) { return typ == 2 || typ == 4 || typ == 15 || typ == 16; }
bool istDouble(int typ) { return typ == 3 || typ == 5 || typ == 12 || typ == 13; }

// Types that fall into none of the branches are passed over in silence, here and in lade, so both
// must sort types alike.
void speichere(Zeile& z, const sParArray& d, int slot, const void* wert) {
    const int typ = d.iParamTyp;
    if (typ == kTypeText) {
        const char* t = static_cast<const char*>(wert);
        const size_t n = std::strlen(t);
        if (n <= static_cast<size_t>(kTempTextMax)) z.text[slot] = std::string(t, n);
        else z.text[slot].reset();
    } else if (typ == 1) {
        // Type 1 shares the text cells: 42 is kept as "42" and lade turns it back with atoi.
        z.text[slot] = std::to_string(*static_cast<const int*>(wert));
    } else if (istGanz(typ)) {
        z.ganz[slot] = *static_cast<const int*>(wert);
    } else if (istDouble(typ)) {
        z.gleit[slot] = *static_cast<const double*>(wert);
    }
}

void lade(const Zeile& z, const sParArray& d, int slot, void* wert) {
    const int typ = d.iParamTyp;
    if (typ == kTypeText) {
        // The saved text came from this buffer, so it fits it again.
        if (z.text[slot]) std::memcpy(wert, z.text[slot]->c_str(), z.text[slot]->size() + 1);
    } else if (typ == 1) {
        if (z.text[slot]) *static_cast<int*>(wert) = std::atoi(z.text[slot]->c_str());
    } else if (istGanz(typ)) {
        *static_cast<int*>(wert) = z.ganz[slot];
    } else if (istDouble(typ)) {
        *static_cast<double*>(wert) = z.gleit[slot];
    }
}

int lvdtAnzahl() {
    unsigned char n = 0;
    cGetParamGruppeSize(&n, kLvdtGruppe);
    return n;
}

int holeInt(int nr) { return iGetIntParamValue(nr, 0, 0); }
double holeDouble(int nr) {
    double d = 0.0;
    cGetParamValue(nr, 0, nullptr, nullptr, &d);
    return d;
}
bool doubleParam(int nr) {
    int typ = -1;
    pvGetParamInfo(&typ, nr, 0);
    return istDouble(typ);
}

// The bus-wide parameters: row N for N >= 2 PDOs (slots 17..21), row 1 else (0..4).
void busZeile(int n, int* zeile, int* ersterSlot) {
    *zeile = n >= 2 ? n : 1;
    *ersterSlot = n >= 2 ? 17 : 0;
}

void pdoSpeichern() {
    const int gemerkt = iGetPdoNr();
    // Row 0 is free for the selected PDO number because the PDO rows start at 1.
    g_store[0].ganz[0] = gemerkt;
    const int n = std::min(iGetMaxAnzPDO(iGetDevice()), kTempZeilen - 1);
    for (int p = 1; p < n; ++p) {
        // The same parameter numbers are read on each round, so the PDO has to be selected first;
        // 30002 to 30017 land in slots 1 to 16.
        cSetPdoNr(p);
        int slot = 1;
        for (int nr = kParamPdoErster; nr <= kParamPdoLetzter; ++nr, ++slot) {
            if (doubleParam(nr)) g_store[p].gleit[slot] = holeDouble(nr);
            else g_store[p].ganz[slot] = holeInt(nr);
        }
    }
    int zeile = 0, slot = 0;
    // With n = 4 the PDOs fill rows 1 to 3 and the bus-wide values go to row 4, slots 17 to 21.
    // With n below 2 no PDO row is written, so row 1 is free.
    busZeile(n, &zeile, &slot);
    for (int nr = kParamBusErster; nr <= kParamBusLetzter; ++nr, ++slot) {
        if (doubleParam(nr)) g_store[zeile].gleit[slot] = holeDouble(nr);
        else g_store[zeile].ganz[slot] = holeInt(nr);
    }
    // The loop moved the selection; this puts the caller's PDO back.
    cSetPdoNr(gemerkt);
}

void schreibe(int nr, const Zeile& z, int slot) {
    // The type is asked again at load time and picks the cell, so it must be the same as when the
    // value was saved.
    if (doubleParam(nr)) cSetParamValue(nr, 0, nullptr, 0, z.gleit[slot]);
    else cSetParamValue(nr, 0, nullptr, z.ganz[slot], 0.0);
}

void pdoLaden() {
    // Rows are found from the current device's PDO count, so the device must still be the one the
    // snapshot was taken from.
    const int n = std::min(iGetMaxAnzPDO(iGetDevice()), kTempZeilen - 1);
    for (int p = 1; p < n; ++p) {
        cSetPdoNr(p);
        int slot = 1;
        for (int nr = kParamPdoErster; nr <= kParamPdoLetzter; ++nr, ++slot) schreibe(nr, g_store[p], slot);
    }
    int zeile = 0, slot = 0;
    busZeile(n, &zeile, &slot);
    for (int nr = kParamBusErster; nr <= kParamBusLetzter; ++nr, ++slot) schreibe(nr, g_store[zeile], slot);
    // Selects the PDO that was current at the snapshot, not the one selected when the load began.
    cSetPdoNr(g_store[0].ganz[0]);
}

}  // namespace

int vSaveTempParameter(const ParArray& descriptors, int count, int slot) {
    if (count == TEMP_PDO_SNAPSHOT) {
        pdoSpeichern();
        return TEMP_OK;
    }
    if (count == TEMP_LVDT) {
        // The number of rows comes from the size of catalogue group 217, as count is only a marker
        // here.
        const int n = lvdtAnzahl();
        if (n > kTempZeilen || n > static_cast<int>(descriptors.size())) return TEMP_ZU_VIELE;
        if (slot < 0 || slot >= kParValueSlots) return TEMP_SLOT_FALSCH;
        for (int i = 0; i < n; ++i) {
            const sParArray& d = descriptors[static_cast<size_t>(i)];
            if (!nimmtTeil(d, "p")) continue;
            // The slot argument only decides whether the row has a buffer there; the value itself
            // is taken from buffer 0 and kept in slot 1.
            if (d.apvWert[slot] && d.apvWert[0] && (istGanz(d.iParamTyp) || istDouble(d.iParamTyp)))
                speichere(g_store[i], d, kLvdtSlot, d.apvWert[0]);
            g_store[i].control[kLvdtSlot] = d.iCtrl;
        }
        return TEMP_OK;
    }
    if (slot < 0 || slot >= kTempSlots) return TEMP_SLOT_FALSCH;
    // Slot and count are checked before the first copy, so a refused call leaves the store as it
    // was. A count of 0 copies nothing and returns TEMP_OK.
    if (count > kTempZeilen || count > static_cast<int>(descriptors.size())) return TEMP_ZU_VIELE;
    for (int i = 0; i < count; ++i) {
        const sParArray& d = descriptors[static_cast<size_t>(i)];
        if (!nimmtTeil(d, "pilt")) continue;
        if (d.apvWert[slot]) speichere(g_store[i], d, slot, d.apvWert[slot]);
        // The control id is noted even if the row has no buffer; dReadTempDoubleParameter finds
        // rows by it.
        g_store[i].control[slot] = d.iCtrl;
    }
    return TEMP_OK;
}

int vLoadTempParameter(ParArray& descriptors, int count, int slot) {
    if (count == TEMP_PDO_SNAPSHOT) {
        pdoLaden();
        return TEMP_OK;
    }
    if (count == TEMP_LVDT) {
        const int n = lvdtAnzahl();
        if (n > kTempZeilen || n > static_cast<int>(descriptors.size())) return TEMP_ZU_VIELE;
        if (slot < 0 || slot >= kParValueSlots) return TEMP_SLOT_FALSCH;
        for (int i = 0; i < n; ++i) {
            sParArray& d = descriptors[static_cast<size_t>(i)];
            if (nimmtTeil(d, "p") && d.apvWert[slot] && d.apvWert[0] &&
                (istGanz(d.iParamTyp) || istDouble(d.iParamTyp)))
                lade(g_store[i], d, kLvdtSlot, d.apvWert[0]);
        }
        return TEMP_OK;
    }
    if (slot < 0 || slot >= kTempSlots) return TEMP_SLOT_FALSCH;
    if (count > kTempZeilen || count > static_cast<int>(descriptors.size())) return TEMP_ZU_VIELE;
    for (int i = 0; i < count; ++i) {
        sParArray& d = descriptors[static_cast<size_t>(i)];
        // Buffers that are null are skipped, so such a row changes nothing.
        if (nimmtTeil(d, "pilt") && d.apvWert[slot]) lade(g_store[i], d, slot, d.apvWert[slot]);
    }
    return TEMP_OK;
}

double dReadTempDoubleParameter(int control, int slot) {
    if (slot < 0 || slot >= kTempSlots) return 0.0;
    for (const auto& z : g_store)
        if (z.control[slot] == control) return z.gleit[slot];
    return 0.0;
}

void vTempStoreAnmelden() {
    // The lookup hands over the slot first and the control second, the reverse of the function
    // called.
    vSetTempStoreDoubleLookup([](int slot, int control) { return dReadTempDoubleParameter(control, slot); });
}

void vResetTempStore() { g_store = {}; }
