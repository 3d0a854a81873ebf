// Measured-data blocks, the main panel's live values and the steering
// controller's main data. The first generation asks for values by code list
// and collects them as texts ending at ETX in the value slots; the second
// generation reads its data lists as whole groups.
#include "comm/data_reads.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/factors.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_sizes.h"
#include "catalogue/catalogue.h"
#include "catalogue/tags.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv1_link.h"
#include "comm/value_slots.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"
#include "core/shared_texts.h"
#include "ui/message_box.h"
#include "catalogue/state_params.h"

namespace {

constexpr int kErsteWertNr = 32;
constexpr int kDatenListeMax = 34;  // list entries a data block can name
constexpr char kEtx = 3;

bool istDouble(int typ) { return typ == 3 || typ == 5 || typ == 12 || typ == 13; }
bool istInt(int typ) { return typ == 2 || typ == 4 || typ == 15 || typ == 16; }

// A command with one repetition after the error routine re-established the
// link; false after the second failure (its error text has been shown).
template <typename F>
bool bBefehlMitWiederholung(F befehl) {
    for (int versuch = 1;; ++versuch) {
        const int r = befehl();
        if (r == 0) return true;
        if (versuch >= 2) {
            vFehlertextNachCode(r);
            return false;
        }
        if (iFehlerRoutine(0, 0) != 0) return false;
    }
}

// The measured-value read with its repetitions: a second failure or an error
// routine that gives up leaves the decision to the user. again runs before a
// repeated read (the live values send the data command anew).
template <typename F, typename G>
bool bLesenMitWiederholung(F lesen, G again) {
    int versuch = 0;
    for (;;) {
        const int r = lesen();
        if (r == 0) return true;
        ++versuch;
        if (versuch >= 2) vFehlertextNachCode(r);
        // The error routine runs after every failure, so that a repetition the
        // user asks for starts on a re-established link.
        const bool wiederVerbunden = iFehlerRoutine(0, 0) == 0;
        if (versuch < 2 && wiederVerbunden) continue;
        if (!bUebertragungWiederholen()) return false;
        versuch = 0;
        if (!again()) return false;
    }
}

// The module's connection is gone: say so, go off-line, report failure.
signed char cFehlerEnde() {
    std::string text;
    iSelectErrorText(text, FEHLER_VERBINDUNG, 0);
    iShowMeldung(0, 4, 0, "", text, -1);
    vKomAbbruch();
    return 1;
}

// A data text ends at ETX (or NUL) and never runs past the parameter's storage.
std::string datenText(const std::string& roh, int maxLen) {
    std::string t = roh.substr(0, roh.find_first_of(std::string(1, kEtx) + '\0'));
    const std::size_t max = static_cast<std::size_t>(std::max(1, maxLen));
    if (t.size() >= max) t.resize(max - 1);
    return t;
}

int textZuInt(const std::string& t) { return static_cast<int>(std::strtol(t.c_str(), nullptr, 10)); }
double textZuDouble(const std::string& t) { return std::strtod(t.c_str(), nullptr); }

// The slots of a data block stay allocated from its open to its close phase.
std::unique_ptr<SlotBlock>& offeneSlots() {
    static std::unique_ptr<SlotBlock> slots;
    return slots;
}

}  // namespace

int iBitStringWert(const std::string& text, bool sevenBit) {
    unsigned int wert = 0;
    const unsigned int schritt = sevenBit ? 7u : 1u;
    unsigned int shift = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        if (shift >= 32) break;
        wert |= static_cast<unsigned int>(c - '0') << shift;
        shift += schritt;
    }
    return static_cast<int>(wert);
}

signed char cDatenEinlesen(int phase, int first, int count, int command, std::span<const int> params,
                           std::span<const int> types, const std::string& cardTag) {
    // Off-line nothing is read, and a read that did not read is no success.
    if (cGetKomFlag() != 1) return 1;
    if (cGetQVLV2Flag() == 1) return iQVLV2AnalyseDatenTransmit() == 0 ? 0 : cFehlerEnde();
    if (count == -1) {
        unsigned char groesse = 0;
        cGetParamGruppeSize(&groesse, kDatenBefehl);
        count = groesse;
    }
    // The values land in slots first - 31 on; what the slots cannot hold is
    // never asked for.
    const int ersterSlot = first - kV1ItemOffset;
    if (ersterSlot < 1 || count < 0 || ersterSlot + count > kWertSlotAnzahl) return cFehlerEnde();
    std::vector<int> position(kWertSlotAnzahl, 0);
    std::unique_ptr<SlotBlock>& halter = offeneSlots();
    const bool oeffnen = phase == 0 || phase == 3 || phase == 4;
    const bool lesen = phase == 0 || phase == 1 || phase == 4;
    const bool schliessen = phase == 2 || phase == 4;
    for (int u = first - kErsteWertNr; u <= first - kErsteWertNr - 1 + count; ++u) {
        if (u < 0 || u >= static_cast<int>(params.size())) continue;
        int gruppe = 0;
        position[static_cast<std::size_t>(u)] = iGetParamGruppePC(&gruppe, params[static_cast<std::size_t>(u)]);
    }
    if (oeffnen) {
        if (!bBefehlMitWiederholung([] { return iDatenBefehle(kDatenBefehl); })) return cFehlerEnde();
        halter = std::make_unique<SlotBlock>();
    }
    if (lesen) {
        if (!halter) halter = std::make_unique<SlotBlock>();
        ValueSlots& slots = halter->slots;
        vWertLoeschen(slots, 1);
        if (!bLesenMitWiederholung([&] { return iLeseMesswerte(first, count, slots, position); },
                                   [] { return true; })) {
            halter.reset();
            return cFehlerEnde();
        }
        if (command == kDatenBefehl) {
            int slot = ersterSlot;
            int genommen = 0;
            const std::size_t n = std::min<std::size_t>({params.size(), types.size(), kDatenListeMax});
            for (std::size_t k = 0; k < n && genommen < count; ++k) {
                const int p = params[k];
                const int typ = types[k];
                if (!bParamAufKarte(p, cardTag)) continue;
                if (istInt(typ)) {
                    const int elemente = std::max(1, iGetParamSize(typ, p) / 4);
                    for (int e = 0; e < elemente && genommen < count; ++e, ++slot, ++genommen) {
                        const std::string roh = slots.text(slot);
                        if (!roh.empty() && roh[0] == 1) continue;  // not answered
                        const int v = (p == 10016 || p == 10017) ? iBitStringWert(roh, false) : textZuInt(roh);
                        cSetParamValue(p, e, nullptr, v, 0.0);
                    }
                } else if (istDouble(typ)) {
                    double faktor = 1.0;
                    cGetParamFaktor(&faktor, p);
                    const int elemente = std::max(1, iGetParamSize(typ, p) / 8);
                    for (int e = 0; e < elemente && genommen < count; ++e, ++slot, ++genommen) {
                        const std::string roh = slots.text(slot);
                        if (!roh.empty() && roh[0] == 1) continue;
                        cSetParamValue(p, e, nullptr, 0, textZuDouble(roh) * faktor);
                    }
                } else {
                    const std::string roh = slots.text(slot);
                    if (roh.empty() || roh[0] != 1)
                        cSetParamValue(p, 0, datenText(roh, iGetCharTypeLen(p)).c_str(), 0, 0.0);
                    ++slot;
                    ++genommen;
                }
            }
        }
    }
    if (schliessen) {
        halter.reset();
        qvlReConnect(0);
        if (!bBefehlMitWiederholung([] { return iSteuerBefehle(kDatenEnde); })) return cFehlerEnde();
    }
    return 0;
}

signed char cAnzeigeDatenLesen(std::span<AnzWertKanal> table) {
    signed char r = kAnzeigeWeiter;
    for (int schritt = 0; r == kAnzeigeWeiter; ++schritt) r = cAnzeigeDatenLesenSchritt(table, schritt);
    return r;
}

signed char cAnzeigeDatenLesenSchritt(std::span<AnzWertKanal> table, int schritt) {
    if (cGetKomFlag() != 1) return 1;
    if (cGetQVLV2Flag() == 1) {
        if (iQVLV2OnLineDatenSchritt(schritt) != 0) {
            vKomAbbruch();
            return 1;
        }
        return schritt + 1 < iQVLV2OnLineDatenSchritte() ? kAnzeigeWeiter : 0;
    }
    const int kanal = iGetKanalNr();
    if (kanal < 0 || kanal >= static_cast<int>(table.size())) return 1;
    AnzWertKanal& rec = table[static_cast<std::size_t>(kanal)];
    // The count comes from the device description; the record and the slots
    // bound what can be read.
    const int anzahl = std::clamp(cGetMaxAnzAnzeigedaten(), 0, std::min(kAnzWertMax, kWertSlotAnzahl - 1));
    if (!bBefehlMitWiederholung([] { return iDatenBefehle(kDatenBefehl); })) return cFehlerEnde();
    std::vector<int> position(rec.group.begin(), rec.group.begin() + anzahl);
    SlotBlock block;
    vWertLoeschen(block.slots, 1);
    const bool ok = bLesenMitWiederholung(
        [&] { return iLeseMesswerte(kErsteWertNr, anzahl, block.slots, position); },
        [] { return bBefehlMitWiederholung([] { return iDatenBefehle(kDatenBefehl); }); });
    if (!ok) return cFehlerEnde();
    for (int k = 0; k < anzahl; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        void* ziel = rec.address[i];
        if (!ziel || position[i] <= 0) continue;
        const std::string roh = block.slots.text(k + 1);
        if (!roh.empty() && roh[0] == 1) continue;  // no answer in this slot
        const int p = rec.param[i];
        const int typ = rec.type[i];
        if (istInt(typ)) {
            int v = 0;
            if (p == 10016 || p == 10017 || p == 10107) v = iBitStringWert(roh, false);
            else if (p == 10018) v = iBitStringWert(roh, true);
            else v = textZuInt(roh);
            *static_cast<int*>(ziel) = v;
        } else if (istDouble(typ)) {
            *static_cast<double*>(ziel) = textZuDouble(roh) * rec.factor[i];
        } else if (typ == 0) {
            const int max = iGetCharTypeLen(p);
            const std::string t = datenText(roh, max);
            char* dst = static_cast<char*>(ziel);
            std::memcpy(dst, t.c_str(), t.size() + 1);
        }
    }
    if (!bBefehlMitWiederholung([] { return iSteuerBefehle(kDatenEnde); })) return cFehlerEnde();
    return 0;
}

signed char cQRNMainDatenLesen() {
    if (cGetKomFlag() != 1) return 1;
    if (iQVLV2QRNMainDatenTransmit() != 0) {
        vKomAbbruch();
        return 1;
    }
    return 0;
}
