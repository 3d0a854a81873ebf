#pragma once
// The fieldbus configuration values: the defaults of the module's two bus
// ports and the value lists that describe what a port can be set to and what
// it reports, as the module gives them (read by the communication layer, shown
// by the fieldbus windows). Every list is bounded by its capacity; a count of
// -1 means the list has not been read (or the module has none).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kBusPorts = 2;          // 0 internal bus, 1 external bus (the fieldbus)
inline constexpr int kBusPortParam = 10581;  // the current bus port

// Capacities of the lists of one port.
inline constexpr int kBusAdressKapazitaet = 1;
inline constexpr int kBusBaudKapazitaet = 15;
inline constexpr int kBusPzdKapazitaet = 16;
inline constexpr int kBusTelegrammKapazitaet = 15;
inline constexpr int kBusZustandKapazitaet = 8;

inline constexpr std::size_t kBusPzdNameMax = 24;
inline constexpr std::size_t kBusPzdEinheitMax = 10;
inline constexpr std::size_t kBusZustandTextMax = 19;

struct BusAdressBereich {
    std::int32_t iMin = 0;
    std::int32_t iMax = 0;
};

// One process-data value the module exchanges over the fieldbus.
struct BusPzdEintrag {
    std::string name;     // at most 24 characters
    std::string einheit;  // at most 10 characters; empty for none
    std::int32_t iFormat = 0;  // 1..3 decimals, -1 hexadecimal, -2 binary, other: no decimals
    double dFaktor = 0.0;
};

// A list of at most N items with its count (-1: not read).
template <class T, int N>
class BusListe {
public:
    static constexpr int kKapazitaet = N;
    int anzahl() const { return anzahl_; }
    const std::vector<T>& eintraege() const { return eintraege_; }
    std::vector<T>& eintraege() { return eintraege_; }
    // Empties the list and sets its count (-1 not read, 0 read and empty).
    void leeren(int anzahl) {
        eintraege_.clear();
        anzahl_ = anzahl < 0 ? -1 : 0;
    }
    // Appends an item; false (nothing stored) when the list is full.
    bool anhaengen(T item) {
        if (static_cast<int>(eintraege_.size()) >= N) return false;
        eintraege_.push_back(std::move(item));
        anzahl_ = static_cast<int>(eintraege_.size());
        return true;
    }

private:
    int anzahl_ = -1;
    std::vector<T> eintraege_;
};

struct BusPortListen {
    BusListe<BusAdressBereich, kBusAdressKapazitaet> adresse;
    BusListe<std::int32_t, kBusBaudKapazitaet> baud;
    BusListe<BusPzdEintrag, kBusPzdKapazitaet> pzd;
    BusListe<std::int32_t, kBusTelegrammKapazitaet> telegramm;
    BusListe<std::string, kBusZustandKapazitaet> zustand;
};

// The static defaults of one port.
struct BusPortDefaults {
    int iAnzBaud = 0;
    std::array<std::int32_t, 10> aiBaud{};
    std::int32_t iMaxAdresse = 0;
    std::array<std::int32_t, 4> aiTelegramm{};
};

// The lists of a port (0 or 1; other values take port 0).
BusPortListen& busConfigListen(int port);
// The port the module's lists are read for: parameter 10581 within its limits.
int iGetBusConfigPort();
const BusPortDefaults& busPortDefaults(int port);

// Sets the external port's defaults for the bus kind of the configuration
// string, the family and the card type.
void AdaptDefaultConfigValues();
// Adapts the defaults and rebuilds, for both ports, the address range, the
// baud rates and the telegram list from them (process data and states stay).
void SetDefaultBusConfigValues();
// Releases the address, baud-rate and telegram lists of both ports.
void DeleteBusConfigValues();
// Going off-line: the process-data and state lists of the current port are
// emptied and marked not read.
void vBusConfigOffline();

// The bus kind: the letter at place 21 of the configuration string ('A' none,
// 'B' Profibus DP, 'C' CANopen, 'D' J1939, 'E' HART).
char cGetBusArt();

// The telegram type (its absolute value) the lists were last read for.
void vSetBusListenTelegramm(int typ);
int iGetBusListenTelegramm();

// The re-read flags: the general one, the Profibus one, and one per port.
void vSetBusConfigNeuLesen(int v);
int cGetBusConfigNeuLesen();
void vSetProfibusNeuLesen(int v);
int cGetProfibusNeuLesen();
void vSetBusPortNeuLesen(int port, int v);
int cGetBusPortNeuLesen(int port);

// The default J1939 NAME of a channel: part 1 the high dword (parameter 32003)
// from the identity text, any other part the low dword (32002).
void vSetDefaultJ1939DWord(double* out, int channel, int part, const std::string& identity);
// The display text of a baud rate: 0 (still searching) "Search...      ",
// below 1000 "<rate> Baud", below 1000000 "<rate/1000> kBaud", above that
// "<rate/1000000> MBaud", the number with six decimals.
void FormatBaudRateAuswahl(std::string& text, int rate);
std::string sFormatBaudRate(int rate);

// The nine fields of a J1939 NAME in the order of kJ1939FeldNamen, and their
// largest values.
inline constexpr int kJ1939Felder = 9;
inline constexpr std::array<const char*, kJ1939Felder> kJ1939FeldNamen = {
    "Arbitrary Address capable", "Industry Group", "Vehicle System Instance", "Vehicle System", "Function",
    "Function Instance", "ECU Instance", "Manufacturer Code", "Identity Number"};
inline constexpr std::array<int, kJ1939Felder> kJ1939FeldMax = {1, 7, 15, 127, 255, 31, 7, 2047, 2097151};
// With bauen non-zero the two dwords (dwords[0] the low dword of 32002,
// dwords[1] the high dword of 32003) are built from the fields, each masked to
// its width; with 0 the dwords are split into the fields.
void vChangeJ1939DWord(char bauen, int* felder, double* dwords);

// Our J1939 manufacturer code (11 bits).
inline constexpr std::uint32_t kJ1939HerstellerCode = 0x2CA;
