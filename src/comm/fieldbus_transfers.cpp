#include "comm/fieldbus_transfers.h"

#include <cerrno>
#include <cstdlib>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/bus_config.h"
#include "comm/error_routine.h"
#include "comm/qvlv1_link.h"
#include "comm/transfers_internal.h"
#include "core/device_state.h"
#include "ui/message_box.h"

namespace {

constexpr int kErsteWertNr = 32;

bool zahl(const std::string& t, long& out) {
    if (t.empty()) return false;
    errno = 0;
    char* ende = nullptr;
    out = std::strtol(t.c_str(), &ende, 10);
    while (ende && *ende == ' ') ++ende;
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
    if (t.size() > max) t.resize(max);
    return t;
}

template <class Liste, class Eintrag>
int lesen(int mode, int code, int werte, Liste& liste, bool (*fuelle)(const ValueSlots&, Eintrag&)) {
    if (mode == 0) {
        liste.leeren(-1);
        return BUS_LISTE_NICHT_GELESEN;
    }
    if (mode != 1) return BUS_LISTE_INTERN;
    liste.leeren(0);
    const int hoechster = Liste::kKapazitaet - 1;
    SlotBlock block;
    vWertLoeschen(block.slots, 1);
    if (iParaToPCBefehle(code, kErsteWertNr, 1, block.slots) != 0) return BUS_LISTE_TRANSFER;
    long n = 0;
    if (!zahl(block.slots.text(1), n)) return BUS_LISTE_UNGUELTIG;
    if (n == -1) return 0;
    if (n < -1 || n > hoechster) return BUS_LISTE_UNGUELTIG;
    std::vector<Eintrag> eintraege;
    long vorher = -1;
    // A module that keeps starting over cannot keep the reader here.
    for (int runde = 0; runde < 4 * (hoechster + 1); ++runde) {
        vWertLoeschen(block.slots, 1);
        if (iParaToPCBefehle(code, kErsteWertNr, werte, block.slots) != 0) return BUS_LISTE_TRANSFER;
        for (int i = 1; i <= werte; ++i)
            if (block.slots.slot(i).empty() || block.slots.slot(i)[0] == 1) return BUS_LISTE_UNGUELTIG;
        long e = 0;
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
    if (!zahl(s.text(4), format) || !dzahl(s.text(5), faktor)) return false;
    e.name = text(s.text(2), kBusPzdNameMax);
    e.einheit = text(s.text(3), kBusPzdEinheitMax);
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

BusPortListen& listen() { return busConfigListen(iGetBusConfigPort()); }

// Going off-line empties the process-data and state lists.
void abbruchAnmelden() {
    static bool angemeldet = false;
    if (angemeldet) return;
    angemeldet = true;
    iAddKomAbbruchHandler([] { vBusConfigOffline(); });
}

}  // namespace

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
        iShowMeldung(0, 5, 0, "", pcSprachText(kTexte[BUS_LISTE_UNGUELTIG - r]), -1);
    }
    return r < 0 ? 1 : 0;
}
