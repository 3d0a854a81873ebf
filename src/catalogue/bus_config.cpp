/*
 * Keeps the selectable bus settings of two ports (address range, baud rates, telegrams) and the
 * flags that ask for a new read, all in one shared static table. SetDefaultBusConfigValues first
 * fits port 1's defaults to bus kind, family and card type and then fills the lists from them, so
 * configuration string and device state must be set before it is called. Going off line empties
 * two lists of the current port and raises two of the read flags. The remaining functions convert
 * between values and J1939 name words or baud rate texts.
 */
#include "catalogue/bus_config.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

constexpr std::size_t kBusArtStelle = 21;  // the bus kind's place in the configuration string

struct Tabellen {
    std::array<BusPortListen, kBusPorts> listen;
    std::array<BusPortDefaults, kBusPorts> defaults{{
        {2, {9600, 19200, 0, 0, 0, 0, 0, 0, 0, 0}, 10, {0, 0, 0, 0}},
        {7, {9600, 19200, 45450, 93750, 187500, 500000, 1500000, 3000000, 6000000, 12000000}, 125, {1, 2, 3, 4}},
    }};
    int neuLesen = 1;
    int profibusNeuLesen = 1;
    std::array<int, kBusPorts> portNeuLesen{1, 1};
    int listenTelegramm = 0;
};
// Built on the first call, so it can be used during the start-up of other files too.
Tabellen& tab() {
    static Tabellen t;
    return t;
}

// Any number other than 1 means port 0, so the accessors never index outside the two ports.
int port(int p) { return p == 1 ? 1 : 0; }

}  // namespace

char cGetBusArt() {
    const std::string k = pucGetKonfigByte();
    // Strings of 21 characters or fewer have no such position and count as kind 'A'.
    return k.size() > kBusArtStelle ? k[kBusArtStelle] : 'A';
}

void vSetBusListenTelegramm(int typ) {
    // The sign is dropped, so -3 is stored as 3. The smallest int has no positive counterpart and
    // std::abs would overflow on it, hence the largest int instead.
    tab().listenTelegramm = typ == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(typ);
}
int iGetBusListenTelegramm() { return tab().listenTelegramm; }

BusPortListen& busConfigListen(int p) { return tab().listen[static_cast<std::size_t>(port(p))]; }
const BusPortDefaults& busPortDefaults(int p) { return tab().defaults[static_cast<std::size_t>(port(p))]; }

int iGetBusConfigPort() { return port(iGetIntParamValue(kBusPortParam, 0, 1)); }

void AdaptDefaultConfigValues() {
    BusPortDefaults& d = tab().defaults[1];
    const BusPortDefaults statisch{
        7, {9600, 19200, 45450, 93750, 187500, 500000, 1500000, 3000000, 6000000, 12000000}, 125, {1, 2, 3, 4}};
    // Starts from the full defaults each time; otherwise the rates of an earlier bus kind would
    // survive a change, such as those of 'C' after a switch to 'B'.
    d = statisch;
    const int karte = iGetKartentyp();
    switch (cGetBusArt()) {
    case 'B':
        if (karte == 0 || karte == 1) d.aiTelegramm = {0, 0, 3, 4};
        break;
    case 'C':
        if (iGetDevice() == 0) {
            // The count must match the rates filled in below, because only that many reach the
            // list. The other families have 10000 as an additional lowest rate.
            d.iAnzBaud = 6;
            d.aiBaud = {20000, 50000, 125000, 250000, 500000, 1000000, 0, 0, 0, 0};
        } else {
            d.iAnzBaud = 7;
            d.aiBaud = {10000, 20000, 50000, 125000, 250000, 500000, 1000000, 0, 0, 0};
        }
        break;
    case 'E':
        d.iAnzBaud = 1;
        d.aiBaud = {1200, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        d.iMaxAdresse = 15;
        break;
    default:
        break;
    }
}

void SetDefaultBusConfigValues() {
    AdaptDefaultConfigValues();
    for (int p = 0; p < kBusPorts; ++p) {
        BusPortListen& l = busConfigListen(p);
        const BusPortDefaults& d = busPortDefaults(p);
        // Emptied before filling, so that repeated calls do not pile up entries.
        l.adresse.leeren(0);
        l.adresse.anhaengen({0, d.iMaxAdresse});
        l.baud.leeren(0);
        for (int i = 0; i < d.iAnzBaud && i < static_cast<int>(d.aiBaud.size()); ++i)
            l.baud.anhaengen(d.aiBaud[static_cast<std::size_t>(i)]);
        l.telegramm.leeren(0);
        // Only port 1 offers telegrams; port 0's list stays empty.
        if (p == 1)
            for (auto t : d.aiTelegramm) l.telegramm.anhaengen(t);
    }
}

void DeleteBusConfigValues() {
    for (int p = 0; p < kBusPorts; ++p) {
        BusPortListen& l = busConfigListen(p);
        l.adresse.leeren(0);
        l.baud.leeren(0);
        l.telegramm.leeren(0);
    }
}

void vBusConfigOffline() {
    // Affects only the port selected at this moment; the per-port read flags are left as they are.
    BusPortListen& l = busConfigListen(iGetBusConfigPort());
    l.pzd.leeren(-1);
    l.zustand.leeren(-1);
    tab().neuLesen = 1;
    tab().profibusNeuLesen = 1;
}

void vSetBusConfigNeuLesen(int v) {
    // Values other than 0 and 1 are ignored and the old one stays; the two setters below do the
    // same.
    if (v == 0 || v == 1) tab().neuLesen = v;
}
int cGetBusConfigNeuLesen() { return tab().neuLesen; }
void vSetProfibusNeuLesen(int v) {
    if (v == 0 || v == 1) tab().profibusNeuLesen = v;
}
int cGetProfibusNeuLesen() { return tab().profibusNeuLesen; }
void vSetBusPortNeuLesen(int p, int v) {
    if (v == 0 || v == 1) tab().portNeuLesen[static_cast<std::size_t>(port(p))] = v;
}
int cGetBusPortNeuLesen(int p) { return tab().portNeuLesen[static_cast<std::size_t>(port(p))]; }

void vSetDefaultJ1939DWord(double* out, int channel, int part, const std::string& identity) {
    if (!out) return;
    // Without active channels the last one is -1, which the five bits of the
    // function instance take as 31 (as the catalogue's defaults always had it).
    const int aktiv = cGetAnzAktKanaele();
    // A channel that is too high falls back to the last active one: 5 with two active channels
    // becomes 1.
    if (channel >= aktiv) channel = aktiv - 1;
    std::uint32_t dword = 0;
    if (part == 1) {
        // The identity number: the leading digits of the text (21 bits).
        std::uint32_t id = 0;
        for (char c : identity) {
            if (c < '0' || c > '9') break;
            // Masking after each digit keeps the number within 21 bits, so the multiplication
            // cannot overflow 32 bits.
            id = (id * 10 + static_cast<std::uint32_t>(c - '0')) & 0x1FFFFFu;
        }
        const std::uint32_t mc = kJ1939HerstellerCode & 0x7FFu;
        // The identity number is stored with its highest part in the lower byte: with a
        // manufacturer code of 0, 0x12345 gives 0x45230100.
        dword = ((mc >> 3) & 0xFFu) | ((id >> 16) & 0x1Fu) << 8 | (mc & 0x7u) << 13 | ((id >> 8) & 0xFFu) << 16 |
                (id & 0xFFu) << 24;
    } else {
        const int familie = iGetDevice();
        const int karte = iGetKartentyp();
        std::uint32_t funktion = 0x83;
        if (familie == 1)
            funktion = karte == 0 ? 0x8C : 0x8D;
        else if (familie == 0 && cGetIstGeschwAnzFlag() == 1)
            funktion = 0x85;
        else if (karte == 1 || karte == 3)
            funktion = 0x82;
        // Example: channel 1, family 0 without the velocity display and card type 0 keep function
        // 0x83, which gives 0x08830090.
        dword = (static_cast<std::uint32_t>(channel) & 0x1Fu) << 27 | funktion << 16 | 0x90u;
    }
    *out = static_cast<double>(dword);
}

void FormatBaudRateAuswahl(std::string& text, int rate) {
    if (rate == 0) {
        text = "Search...      ";
        return;
    }
    double zahl = rate;
    const char* einheit = " Baud";
    if (rate >= 1000000) {
        zahl = rate / 1000000.0;
        einheit = " MBaud";
    } else if (rate >= 1000) {
        zahl = rate / 1000.0;
        einheit = " kBaud";
    }
    std::array<char, 64> buf{};
    // Six decimals, with a point whatever the locale: 45450 becomes "45.450000 kBaud".
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), zahl, std::chars_format::fixed, 6);
    text = std::string(buf.data(), r.ptr) + einheit;
}

std::string sFormatBaudRate(int rate) {
    std::string t;
    FormatBaudRateAuswahl(t, rate);
    return t;
}

// A non-zero bauen packs the nine fields of f into the two words of dw, zero unpacks them. Both
// arrays must have that size.
void vChangeJ1939DWord(char bauen, int* f, double* dw) {
    if (!f || !dw) return;
    if (bauen) {
        // Each field is cut with its maximum as a mask, so an oversized value does not spill into
        // its neighbours.
        auto m = [&](int i) { return static_cast<std::uint32_t>(f[i]) & static_cast<std::uint32_t>(kJ1939FeldMax[static_cast<std::size_t>(i)]); };
        const std::uint32_t low = m(2) | m(1) << 4 | m(0) << 7 | m(3) << 9 | m(4) << 16 | m(6) << 24 | m(5) << 27;
        const std::uint32_t mc = m(7), id = m(8);
        const std::uint32_t high = ((mc >> 3) & 0xFFu) | ((id >> 16) & 0x1Fu) << 8 | (mc & 0x7u) << 13 |
                                   ((id >> 8) & 0xFFu) << 16 | (id & 0xFFu) << 24;
        dw[0] = static_cast<double>(low);
        dw[1] = static_cast<double>(high);
        return;
    }
    auto dword = [](double d) {
        // Negative values, NaN and values above 32 bits become 0, since converting them directly
        // would be undefined.
        return d >= 0.0 && d <= 4294967295.0 ? static_cast<std::uint32_t>(d) : std::uint32_t{0};
    };
    const std::uint32_t low = dword(dw[0]), high = dword(dw[1]);
    f[0] = static_cast<int>((low >> 7) & 0x1u);
    f[1] = static_cast<int>((low >> 4) & 0x7u);
    f[2] = static_cast<int>(low & 0xFu);
    f[3] = static_cast<int>((low >> 9) & 0x7Fu);
    f[4] = static_cast<int>((low >> 16) & 0xFFu);
    f[5] = static_cast<int>((low >> 27) & 0x1Fu);
    f[6] = static_cast<int>((low >> 24) & 0x7u);
    // Joins the split code again: 0x123 is stored as 0x24 in the low byte and 3 in bits 13 to 15,
    // and 0x24 << 3 | 3 restores it.
    f[7] = static_cast<int>((high & 0xFFu) << 3 | ((high >> 13) & 0x7u));
    f[8] = static_cast<int>(((high >> 24) & 0xFFu) | ((high >> 16) & 0xFFu) << 8 | ((high >> 8) & 0x1Fu) << 16);
}
