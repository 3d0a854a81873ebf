/*
 * Builds the configuration string of a new data set by taking the default string of the device
 * family and overwriting fixed positions according to the options. Some positions hold letters for
 * signal type, solenoid or fieldbus, others a digit used as a bit set. The order of the steps
 * matters, because later ones override earlier ones. The rule functions work apart from this: they
 * only tell which options apply, and the writers enforce their own limits.
 */
#include "mainwin/config_writers.h"

#include "core/device_state.h"

namespace {

constexpr int kPosAnaEin = 0;
constexpr int kPosDigEin = 4;
constexpr int kPosMagAus = 8;
constexpr int kPosDigAus = 16;
constexpr int kPosGeraet = 22;
constexpr int kPosHardware = 24;
constexpr int kPosSpannung = 25;
constexpr int kPosHardware2 = 27;
constexpr int kPosDigEin5 = 30;
constexpr int kPosDigAus3 = 34;
constexpr int kPosAnaAus = 36;
constexpr int kPosAchsen = 40;

std::string defaultString(int family, int card) {
    std::string k(pucGetDefKonfigByte(family, card));
    // Gives every string the full length, so the fixed positions written later exist even when the
    // default is shorter.
    k.resize(KONFIG_LAENGE, 'X');
    return k;
}

// A digit position used as a bit set.
void setBits(std::string& k, int pos, int mask) { k[static_cast<std::size_t>(pos)] = static_cast<char>(((k[static_cast<std::size_t>(pos)] - '0') | mask) + '0'); }
void clearBits(std::string& k, int pos, int mask) {
    // The position must hold a digit: '7' with mask 5 gives 7 & ~5 = 2, stored as '2'. When
    // setting bits, a value above 9 runs on into the characters after '9', so 10 is stored as ':'.
    k[static_cast<std::size_t>(pos)] = static_cast<char>(((k[static_cast<std::size_t>(pos)] - '0') & ~mask) + '0');
}
void bits(std::string& k, int pos, int mask, bool on) {
    if (on) setBits(k, pos, mask);
    else clearBits(k, pos, mask);
}
void put(std::string& k, int from, int to, char c) {
    for (int i = from; i <= to; ++i) k[static_cast<std::size_t>(i)] = c;
}
char signal(int strom) { return strom ? 'I' : 'M'; }

constexpr int kVcc12 = 0x5;   // bits 0 and 2
constexpr int kLvdt = 0x4;    // bit 2
constexpr int kStandalone = 0x2;
constexpr int kMagEinzel = 0x8;
constexpr int kHandBed = 0x1;

}  // namespace

char cFeldbusBuchstabe(int feldbus) {
    switch (feldbus) {
        case FB_CANOPEN: return 'C';
        case FB_PROFIBUS: return 'B';
        case FB_J1939: return 'D';
        case FB_HART: return 'E';
        default: return 'A';
    }
}

ZT4Regeln zt4Regeln(const OptionenZT4& o) {
    ZT4Regeln r;
    const bool enhanced = o.funktion == 1 || o.funktion == 3;
    // HART takes inputs 3 and 4 out of the user's hands. They are disabled but drawn as current,
    // in line with the 'I' that sKonfigZT4 writes for them on types 1 and 3.
    r.eingang34 = enhanced && o.feldbus != FB_HART;
    r.eingang34Strom = o.feldbus == FB_HART;
    r.einMagnet = o.funktion < 2;
    r.handBed = o.funktion == 0;
    return r;
}

RLQRegeln rlqRegeln(const OptionenRLQ& o) {
    RLQRegeln r;
    r.lvdt = !o.standalone;
    r.eingang12 = o.feldbus == FB_KEINER;
    r.eingang3 = o.funktion != 0;
    r.magEinzel = o.standalone && o.funktion == 0;
    return r;
}

HX5Regeln hx5Regeln(const OptionenHX5& o) {
    HX5Regeln r;
    const bool basic = o.funktion == 0 || o.funktion == 2;
    r.eingang34 = !basic;
    r.feldbus = !basic;
    return r;
}

std::string sKonfigZT4(OptionenZT4 o) {
    std::string k = defaultString(DEVICE_ZT4, o.funktion);
    const bool enhanced = o.funktion == 1 || o.funktion == 3;
    // The options are a copy, so forcing two solenoids for types 2 and 3 leaves the caller's
    // untouched.
    if (o.funktion >= 2) o.magnete = 2;
    if (o.funktion == 0 && o.handBed) setBits(k, kPosHardware2, kHandBed);
    k[0] = signal(o.strom[0]);
    k[1] = signal(o.strom[1]);
    k[2] = enhanced ? signal(o.strom[2]) : 'X';
    k[3] = enhanced ? signal(o.strom[3]) : 'X';
    for (int i = 0; i < 8; ++i) k[static_cast<std::size_t>(kPosMagAus + i)] = i < o.magnete ? 'U' : 'X';
    k[KONFIG_POS_FELDBUS] = cFeldbusBuchstabe(o.feldbus);
    // Must follow the signal letters, which it overrides: type 1 with strom[2] = 0 first gets 'M'
    // at position 2 and ends with 'I'.
    if (o.feldbus == FB_HART) {
        k[2] = 'I';
        k[3] = enhanced ? 'I' : 'X';
        if (o.funktion == 2) put(k, 6, 7, 'X');
        put(k, kPosDigEin5, kPosDigEin5 + 3, 'X');
        if (o.funktion == 3) {
            k[kPosAnaAus] = 'I';
            put(k, kPosDigAus3, kPosDigAus3 + 1, 'X');
        } else {
            k[kPosAnaAus] = 'X';
        }
    }
    bits(k, kPosSpannung, kVcc12, o.vcc12 != 0);
    return k;
}

std::string sKonfigRLQ(const OptionenRLQ& o) {
    // Any function other than 2 is treated as 0, here and in all the branches below.
    const int funktion = o.funktion == 2 ? 2 : 0;
    std::string k = defaultString(DEVICE_RLQ, funktion);
    const bool lvdt = !o.standalone && o.lvdt;
    bits(k, kPosGeraet, kLvdt, lvdt);
    bits(k, kPosHardware2, kLvdt, lvdt);
    bits(k, kPosSpannung, kStandalone, o.standalone != 0);
    k[0] = signal(o.strom[0]);
    k[1] = signal(o.strom[1]);
    if (funktion == 2) {
        // The controller's third input changes place: standalone uses position 3, otherwise
        // position 2, and the unused one is marked 'X'.
        if (o.standalone) {
            k[2] = 'X';
            k[3] = signal(o.strom[2]);
        } else {
            k[2] = signal(o.strom[2]);
            k[3] = 'X';
        }
    } else {
        k[2] = 'X';
        k[3] = 'X';
    }
    for (int i = 0; i < 8; ++i) k[static_cast<std::size_t>(kPosMagAus + i)] = i < o.magnete ? 'U' : 'X';
    // The bit needs a standalone card and a solenoid count other than 1; in all other cases it is
    // cleared, whatever magEinzel says.
    bits(k, kPosHardware, kMagEinzel, o.magnete != 1 && o.standalone && o.magEinzel);
    k[KONFIG_POS_FELDBUS] = cFeldbusBuchstabe(o.feldbus);
    if (o.feldbus != FB_KEINER) {
        k[0] = 'X';
        k[1] = 'X';
        // The controller keeps its third input beside a fieldbus, while inputs 1 and 2 and the
        // digital positions give way.
        if (funktion == 0) k[2] = 'X';
        put(k, kPosDigEin, kPosDigEin + 3, 'X');
        put(k, kPosDigEin5, kPosDigEin5 + 3, 'X');
        put(k, kPosDigAus, kPosDigAus + 1, 'X');
        put(k, kPosDigAus3, kPosDigAus3 + 1, 'X');
    }
    bits(k, kPosSpannung, kVcc12, o.vcc12 != 0);
    // Has to come after the supply step, whose mask 0x5 includes this bit. With 24 V that step
    // clears bit 2, so a digit '0' ends as '4' only because the bit is set again here.
    if (lvdt) setBits(k, kPosSpannung, kLvdt);
    return k;
}

std::string sKonfigHX5(const OptionenHX5& o) {
    std::string k = defaultString(DEVICE_HX5, o.funktion);
    const bool enhanced = o.funktion == 1 || o.funktion == 3;
    k[0] = signal(o.strom[0]);
    k[1] = signal(o.strom[1]);
    k[2] = enhanced ? signal(o.strom[2]) : 'X';
    k[3] = enhanced ? signal(o.strom[3]) : 'X';
    // Types without a fieldbus, and choices other than J1939 and CANopen, stay at 'A'.
    char bus = 'A';
    if (enhanced && o.feldbus == FB_J1939) bus = 'D';
    if (enhanced && o.feldbus == FB_CANOPEN) bus = 'C';
    k[KONFIG_POS_FELDBUS] = bus;
    return k;
}

std::string sKonfigGN6(bool canopen) {
    std::string k = defaultString(DEVICE_GN6, 0);
    k[KONFIG_POS_FELDBUS] = canopen ? 'C' : 'A';
    return k;
}

std::string sKonfigBZF(bool canopen, bool vcc12) {
    std::string k = defaultString(DEVICE_BZF, 0);
    k[KONFIG_POS_FELDBUS] = canopen ? 'C' : 'A';
    bits(k, kPosSpannung, kVcc12, vcc12);
    return k;
}

std::string sKonfigQRN(bool sechsAchsen) {
    std::string k = defaultString(DEVICE_QRN, 3);
    // Both bits are cleared first so that nothing of the default remains: '6' becomes '0', then
    // '2' for six axes.
    clearBits(k, kPosAchsen, 0x6);
    if (sechsAchsen) setBits(k, kPosAchsen, 0x2);
    return k;
}

std::string& vClearEinAusKonfig(unsigned char mode, std::string& config) {
    // Short strings are padded so that the ranges below stay inside; longer ones are not cut.
    if (config.size() < KONFIG_LAENGE) config.resize(KONFIG_LAENGE, 'X');
    switch (mode) {
        // Covers exactly the ranges of modes 1 to 4 together; the analog output at position 36 is
        // left alone.
        case 0: put(config, 0, 17, 'X'); put(config, 30, 35, 'X'); break;
        case 1: put(config, 0, 3, 'X'); break;
        case 2: put(config, 4, 7, 'X'); put(config, 30, 33, 'X'); break;
        case 3: put(config, 8, 15, 'X'); break;
        case 4: put(config, 16, 17, 'X'); put(config, 34, 35, 'X'); break;
        default: break;
    }
    return config;
}
