/*
 * Reads a fieldbus module's configuration lists and its live process data and state texts, for
 * both module generations. A list read asks for the highest entry number, then fetches entry by
 * entry into value slots, converts them and fills the list of the selected bus port only once the
 * set is complete. Live reads share one pass with two attempts; a first-generation module streams
 * comma-ended values after a request byte, a second-generation one answers a single telegram. Both
 * paths put their answers into the same slots, numbered from 1, so the checks after them are
 * mostly common. cLeseBusConfigToPc turns the list results into message boxes and a 0 or 1.
 */
#include "comm/fieldbus_transfers.h"

#include <cerrno>
#include <cstdlib>
#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "catalogue/transfer_groups.h"
#include "comm/connection.h"
#include "comm/error_routine.h"
#include "comm/qvlv1_link.h"
#include "comm/qvlv2_link.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"
#include "core/format.h"
#include "ui/message_box.h"
#include "ui/ui.h"

namespace {

constexpr int kErsteWertNr = 32;

// Accepts a decimal number followed by nothing but blanks: "12 " gives 12, "12a" is refused. out
// may be written even when the result is false.
bool zahl(const std::string& t, long& out) {
    if (t.empty()) return false;
    // strtol sets errno on overflow but does not clear it, so an old error would otherwise refuse
    // a good number.
    errno = 0;
    char* ende = nullptr;
    out = std::strtol(t.c_str(), &ende, 10);
    while (ende && *ende == ' ') ++ende;
    // The explicit 32-bit limits matter where long has 64 bits; callers cast the result to
    // int32_t.
    return errno == 0 && ende && *ende == '\0' && out >= INT32_MIN && out <= INT32_MAX;
}

bool dzahl(const std::string& t, double& out) {
    if (t.empty()) return false;
    char* ende = nullptr;
    out = std::strtod(t.c_str(), &ende);
    while (ende && *ende == ' ') ++ende;
    return ende && *ende == '\0';
}

// A text from the module: ESC rules, trailing blanks off, the program's
// character set, at most max characters.
std::string text(std::string t, std::size_t max) {
    vStringAufbereiten(t, 0);
    while (!t.empty() && t.back() == ' ') t.pop_back();
    vStringAufbereiten(t, 2);
    // Cut last, because max bounds the converted text and the conversion may change its length.
    if (t.size() > max) t.resize(max);
    return t;
}

// The second generation keeps each list behind one text parameter of the
// fieldbus info group: every read of it answers the next entry, its fields
// separated by NUL bytes in the order the first generation answers them.
constexpr int kBusInfoCode = 183;
struct ListeV2 {
    int code, param, wertNr;
};
// Maps the list codes used for the first generation to the parameter and value number that answer
// the same list on the second.
constexpr ListeV2 kListenV2[] = {{kBusListePzd, 20587, 202},
                                 {kBusListeZustand, 20589, 203},
                                 {kBusListeAdresse, 20591, 204},
                                 {kBusListeBaud, 20594, 205},
                                 {kBusListeTelegramm, 20596, 206}};

// One answer of the list into slots 1.. (at most `werte`); fields the module
// did not send stay marked as missing. 0 or BUS_LISTE_TRANSFER.
int leseAntwort(int code, int werte, ValueSlots& slots) {
    // Clearing first keeps a field of the previous entry from passing as part of this one.
    vWertLoeschen(slots, 1);
    if (cGetQVLV2Flag() != 1) return iParaToPCBefehle(code, kErsteWertNr, werte, slots) == 0 ? 0 : BUS_LISTE_TRANSFER;
    for (const ListeV2& l : kListenV2) {
        if (l.code != code) continue;
        QvlV2Wert w;
        if (iQVLV2Kommunikation(0, kQvlV2Adresse, l.param, 0, l.wertNr, iGetGruppenNr(kBusInfoCode), &w) != 0)
            return BUS_LISTE_TRANSFER;
        vBusListeFelder(w.text, werte, slots);
        return 0;
    }
    return BUS_LISTE_TRANSFER;
}

// Missing fields: a second-generation process-data entry may stop after its
// name (no unit, format 0, factor 1).
bool fehlt(const ValueSlots& s, int i) { return s.slot(i).empty() || s.slot(i)[0] == 1; }
void ergaenzePzdV2(ValueSlots& s) {
    // Without an entry number or a name nothing is filled in, and lesen() then refuses the entry
    // as incomplete.
    if (cGetQVLV2Flag() != 1 || fehlt(s, 1) || fehlt(s, 2)) return;
    if (fehlt(s, 3)) s.setText(3, "");
    if (fehlt(s, 4)) s.setText(4, "0");
    if (fehlt(s, 5)) s.setText(5, "1");
}

template <class Liste, class Eintrag>
int lesen(int mode, int code, int werte, Liste& liste, bool (*fuelle)(const ValueSlots&, Eintrag&)) {
    // Mode 0 only empties the list and sends nothing; mode 1 reads it from the module.
    if (mode == 0) {
        liste.leeren(-1);
        return BUS_LISTE_NICHT_GELESEN;
    }
    if (mode != 1) return BUS_LISTE_INTERN;
    liste.leeren(0);
    const int hoechster = Liste::kKapazitaet - 1;
    SlotBlock block;
    // The first answer carries the highest entry number, not the count: 2 announces entries 0, 1
    // and 2, and -1 an empty list.
    if (leseAntwort(code, 1, block.slots) != 0) return BUS_LISTE_TRANSFER;
    long n = 0;
    if (!zahl(block.slots.text(1), n)) return BUS_LISTE_UNGUELTIG;
    if (n == -1) return 0;
    if (n < -1 || n > hoechster) return BUS_LISTE_UNGUELTIG;
    // Entries are gathered here first, so a transfer that breaks off leaves the list empty instead
    // of half filled.
    std::vector<Eintrag> eintraege;
    long vorher = -1;
    // A module that keeps starting over cannot keep the reader here.
    for (int runde = 0; runde < 4 * (hoechster + 1); ++runde) {
        if (leseAntwort(code, werte, block.slots) != 0) return BUS_LISTE_TRANSFER;
        if (code == kBusListePzd) ergaenzePzdV2(block.slots);
        for (int i = 1; i <= werte; ++i)
            if (fehlt(block.slots, i)) return BUS_LISTE_UNGUELTIG;
        long e = 0;
        // Numbers must rise by one or go back to 0. After entry 1 only 2 or 0 is taken; with
        // vorher at -1 the first entry has to be 0.
        if (!zahl(block.slots.text(1), e) || e < 0 || e > hoechster || (e != vorher + 1 && e != 0))
            return BUS_LISTE_UNGUELTIG;
        if (e == 0) eintraege.clear();  // the module starts the list again
        Eintrag neu{};
        if (!fuelle(block.slots, neu)) return BUS_LISTE_UNGUELTIG;
        eintraege.push_back(std::move(neu));
        vorher = e;
        if (e == n) {
            for (auto& x : eintraege)
                if (!liste.anhaengen(std::move(x))) {
                    // A list that refuses an entry is emptied again, so no partial list stays
                    // behind.
                    liste.leeren(0);
                    return BUS_LISTE_SPEICHER;
                }
            return liste.anzahl();
        }
    }
    return BUS_LISTE_UNGUELTIG;
}

bool fuellePzd(const ValueSlots& s, BusPzdEintrag& e) {
    long format = 0;
    double faktor = 0.0;
    // Both numbers are checked before e is touched. Slot 1 holds the entry number, which lesen()
    // has already checked.
    if (!zahl(s.text(4), format) || !dzahl(s.text(5), faktor)) return false;
    e.name = text(s.text(2), kBusPzdNameMax);
    e.einheit = text(s.text(3), kBusPzdEinheitMax);
    // A unit sent as "-1" is stored as no unit.
    if (e.einheit == "-1") e.einheit.clear();
    e.iFormat = static_cast<std::int32_t>(format);
    e.dFaktor = faktor;
    return true;
}
bool fuelleZustand(const ValueSlots& s, std::string& e) {
    e = text(s.text(2), kBusZustandTextMax);
    return true;
}
bool fuelleAdresse(const ValueSlots& s, BusAdressBereich& e) {
    long a = 0, b = 0;
    if (!zahl(s.text(2), a) || !zahl(s.text(3), b)) return false;
    e.iMin = static_cast<std::int32_t>(a);
    e.iMax = static_cast<std::int32_t>(b);
    return true;
}
bool fuelleZahl(const ValueSlots& s, std::int32_t& e) {
    long a = 0;
    if (!zahl(s.text(2), a)) return false;
    e = static_cast<std::int32_t>(a);
    return true;
}

// Looks up the selected port on each call, so a read fills the lists of the port chosen at that
// moment.
BusPortListen& listen() { return busConfigListen(iGetBusConfigPort()); }

// ---- live process data and state texts

constexpr int kAnfragePzd = 63;      // '?': the module streams its process-data values
constexpr int kAnfrageZustand = 64;  // '@': its state texts
constexpr int kDirektPzd = 2, kDirektZustand = 3;

// One live-data pass: `nimm(i, text)` takes the text of value i (false: the
// attempt failed). Returns the result code of the readers.
template <class Nimm>
int liveLesen(int anfrage, int direkt, int start, int count, bool texte, Nimm nimm) {
    // Values go into slots 1 to count, so the highest usable count is one less than the number of
    // slots.
    count = std::clamp(count, 0, kWertSlotAnzahl - 1);
    SlotBlock block;
    const bool v2 = cGetQVLV2Flag() == 1;
    int antwort = 0;
    for (int versuch = 0; versuch < 2; ++versuch) {
        if (versuch > 0) uiDelay(1000);
        // With start 0 the first attempt sends no request and reads at once, because a pass that
        // ran to its end has already sent this byte. A second attempt asks afresh.
        if (!v2 && (start || versuch > 0)) {
            qvlFlushInput();  // what is left of an earlier stream is not this one's
            iSendByte(anfrage);
        }
        bool fehlschlag = false;
        // With a count of 0 the loop does not run, and this value makes the result 4.
        antwort = 1;
        for (int i = 1; i <= count && !fehlschlag; ++i) {
            if (v2) {
                // One telegram fills all the slots, so the later rounds of the loop only take
                // values out of them.
                if (i == 1) {
                    vWertLoeschen(block.slots, 0);
                    antwort = iQVLV2DirektDatenTransmit(direkt, block.slots) == 0 ? 1 : -2;
                }
            } else {
                std::vector<std::uint8_t> puffer(kWertSlotMaxText + 1, 0);
                int fehlerWort = 0;
                antwort = iReadBuffer(puffer, fehlerWort, ',', kWertSlotMaxText);
                if (antwort > 0) {
                    // The returned length includes the comma: for "+5," it is 3 and two characters
                    // are kept.
                    std::string t(puffer.begin(), puffer.begin() + antwort - 1);  // without the ','
                    block.slots.setText(i, t);
                }
            }
            // Neither case counts as a failed attempt, so there is no retry; the code after the
            // loop tells them apart.
            if (antwort == -1 || antwort == 0) break;  // the module ended the values, or sent nothing
            if (antwort < 0) {
                fehlschlag = true;
                break;
            }
            std::string t = block.slots.text(i);
            while (!t.empty() && t.back() == ' ') t.pop_back();
            int zahlWert = 0;
            if (!texte && !bBusZahlDekomprimieren(t, zahlWert)) fehlschlag = true;
            else if (!nimm(i, t)) fehlschlag = true;
        }
        // Values already handed to nimm stay with the caller; the next attempt starts again at
        // value 1 and overwrites them.
        if (fehlschlag) continue;
        if (start && antwort == -1) return 1;
        if (!v2) iSendByte(anfrage);  // ends the stream
        // 4 means the values asked for were taken, 1 that the module ended them early, 3 that
        // nothing came. Two failed attempts also give 3.
        return antwort > 0 ? 4 : antwort == -1 ? 1 : 3;
    }
    return 3;
}

// Going off-line empties the process-data and state lists.
void abbruchAnmelden() {
    // Each registration would add another handler, so it is done once; the id is dropped and the
    // handler stays for the whole run.
    static bool angemeldet = false;
    if (angemeldet) return;
    angemeldet = true;
    iAddKomAbbruchHandler([] { vBusConfigOffline(); });
}

}  // namespace

void vBusListeFelder(std::string_view text, int werte, ValueSlots& slots) {
    std::size_t start = 0;
    // With 5 fields wanted, "3", "Speed" and "rpm" separated by NULs fill slots 1 to 3 and leave 4
    // and 5 as they were. A NUL at the very end yields one more, empty field. The bound on start
    // ends the loop after the last field and keeps substr within the text.
    for (int i = 1; i <= werte && i < kWertSlotAnzahl && start <= text.size(); ++i) {
        std::size_t ende = text.find('\0', start);
        if (ende == std::string_view::npos) ende = text.size();
        slots.setText(i, text.substr(start, ende - start));
        start = ende + 1;
    }
}

bool bBusZahlDekomprimieren(std::string_view t, int& wert) {
    constexpr std::size_t kZiffernMax = 5;  // base-128 digits of a 32-bit number
    // A sign and one to five digits are required, so a lone "+" is refused; wert is left unchanged
    // on a refusal.
    if (t.size() < 2 || t.size() > 1 + kZiffernMax || (t[0] != '+' && t[0] != '-')) return false;
    for (std::size_t i = 1; i < t.size(); ++i) {
        // Digits run from '0' to '0' + 127, which is 175; where char is signed, the upper ones
        // would be negative without this cast.
        const int c = static_cast<unsigned char>(t[i]);
        if (c < '0' || c > '0' + 127) return false;
    }
    wert = iZahlDekomprimieren(t);
    return true;
}

// The number passed to each lesen() call is the fields per entry, counting the entry number in
// slot 1.
int iBusPzdConfigIndiv(int mode) { return lesen(mode, kBusListePzd, 5, listen().pzd, &fuellePzd); }
int iBusZustandConfigIndiv(int mode) { return lesen(mode, kBusListeZustand, 2, listen().zustand, &fuelleZustand); }
int iBusAdresseConfigIndiv(int mode) { return lesen(mode, kBusListeAdresse, 3, listen().adresse, &fuelleAdresse); }
int iBusBaudrateConfigIndiv(int mode) { return lesen(mode, kBusListeBaud, 2, listen().baud, &fuelleZahl); }
int iBusTelegrammConfigIndiv(int mode) { return lesen(mode, kBusListeTelegramm, 2, listen().telegramm, &fuelleZahl); }

signed char cLeseBusConfigToPc(int code) {
    abbruchAnmelden();
    int r = 0;
    switch (code) {
    case kBusListePzd: r = iBusPzdConfigIndiv(1); break;
    case kBusListeZustand: r = iBusZustandConfigIndiv(1); break;
    case kBusListeAdresse: r = iBusAdresseConfigIndiv(1); break;
    case kBusListeBaud: r = iBusBaudrateConfigIndiv(1); break;
    case kBusListeTelegramm: r = iBusTelegrammConfigIndiv(1); break;
    default: return 0;
    }
    // Lower codes are folded into the internal error, so that the index into the texts below stays
    // inside the table.
    if (r < BUS_LISTE_INTERN) r = BUS_LISTE_INTERN;
    if (r <= BUS_LISTE_UNGUELTIG) {
        static const SprachText kTexte[] = {
            {{"Die Bus-Konfigdaten der Kelvarin-Elektronik sind fehlerhaft!",
              "The Kelvarin-Electronic bus configuration values are invalid!",
              "Les valeurs configuration de bus de la Kelvarin-éléctronique sont défectueux!"}},
            {{"Speicher voll !", "Memory full !", "La mémoire est complète !"}},
            {{"Ein interner Fehler ist aufgetreten !", "A internal error occured !",
              "Une erreur interne est arrivée !"}},
        };
        // The index counts down from BUS_LISTE_UNGUELTIG, so the texts must keep the order of the
        // result codes. Negative codes above that one return 1 without a box.
        iShowMeldung(0, 5, 0, "", pcSprachText(kTexte[BUS_LISTE_UNGUELTIG - r]), -1);
    }
    return r < 0 ? 1 : 0;
}

int iBusPzdDataLesen(std::span<double> werte, int start, int count, std::span<const double> faktoren) {
    // The shortest of the three limits wins, so neither span is indexed past its end.
    count = std::min({count, static_cast<int>(werte.size()), static_cast<int>(faktoren.size())});
    return liveLesen(kAnfragePzd, kDirektPzd, start, count, false, [&](int i, const std::string& t) {
        const auto k = static_cast<std::size_t>(i - 1);
        int n = 0;
        // Cannot fail here: liveLesen() has checked the same text before handing it over. A factor
        // of 0.5 and a number of 250 store 125.
        bBusZahlDekomprimieren(t, n);
        werte[k] = faktoren[k] * n;
        return true;
    });
}

void vBusDatenAbschliessen(int count) {
    // Only an on-line first-generation module streams values that may still be on their way.
    if (cGetKomFlag() != 1 || cGetQVLV2Flag() == 1) return;
    count = std::clamp(count, 0, kWertSlotAnzahl - 1);
    std::vector<std::uint8_t> puffer(kWertSlotMaxText + 1, 0);
    for (int i = 0; i < count; ++i) {
        int fehlerWort = 0;
        // Stops at the first read that brings no value, so fewer than count values do not keep it
        // reading; the flush then drops the rest.
        if (iReadBuffer(puffer, fehlerWort, ',', kWertSlotMaxText) <= 0) break;
    }
    qvlFlushInput();
}

int iBusZustandDataLesen(std::span<std::string> texte, int start, int count) {
    count = std::min(count, static_cast<int>(texte.size()));
    return liveLesen(kAnfrageZustand, kDirektZustand, start, count, true, [&](int i, const std::string& t) {
        // Stored without trailing blanks but with no character-set conversion. If the module ends
        // early, the remaining elements keep their old text.
        texte[static_cast<std::size_t>(i - 1)] = t;
        return true;
    });
}
