#include "sim/sim_catalogue.h"

#include "app/version_check.h"
#include "catalogue/factors.h"
#include "catalogue/transfer_group_tables.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/limits.h"
#include "catalogue/recording_signals.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "catalogue/tags.h"
#include "core/format.h"
#include "core/device_state.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orva_sim {
namespace {

bool isTextType(int t) { return t == 0 || t == 14; }

bool isDoubleType(int t) { return t == 3 || t == 5 || t == 12 || t == 13; }

constexpr std::int32_t kNichtBenutzt = 255;  // an input assigned to nothing

// The parameters that assign a digital input (or an internal signal) to a
// function.
bool weistDigitalEingangZu(int nr) {
    static constexpr int kZuweisungen[] = {402,  503,  517,  602,  603,  604,    628,    629,    630,    702,   802,
                                           807,  904,  1203, 1223, 1702, 1703,   1704,   1705,   10503,  101203, 101919,
                                           111203, 210030};
    return std::find(std::begin(kZuweisungen), std::end(kZuweisungen), nr) != std::end(kZuweisungen);
}

// A module from the factory has its digital inputs assigned to no function:
// such an assignment starts at the catalogue's default where that is 255 "not
// used" and lies within the limits. (The defaults of a few other parameters
// reset values of the program's set when asked, so only these are asked.)
bool startetNichtBenutzt(int nr) {
    if (!weistDigitalEingangZu(nr)) return false;
    std::int32_t def = -1;  // left as it is when the catalogue holds no default
    cGetParamDefVal(&def, nr, 0);
    if (def != kNichtBenutzt) return false;
    std::int64_t lo = 0, hi = 0;  // room for every width the limits are written in
    if (!cGetParamMinVal(&lo, nr, 0) || !cGetParamMaxVal(&hi, nr, 0)) return false;
    return static_cast<std::int32_t>(lo) <= kNichtBenutzt && kNichtBenutzt <= static_cast<std::int32_t>(hi);
}

// A module never holds a value outside its limits: where 0 lies below the
// catalogue's minimum (or above its maximum) it starts at that limit, in the
// units it keeps the value in.
std::uint32_t startNumber(int nr, int t) {
    if (iGetParamTypeClass(t) == 1 && startetNichtBenutzt(nr)) return static_cast<std::uint32_t>(kNichtBenutzt);
    double lo = 0.0, hi = 0.0;
    if (isDoubleType(t)) {
        double d = 0.0;
        if (cGetParamMinVal(&d, nr, 0)) lo = d;
        d = 0.0;
        if (cGetParamMaxVal(&d, nr, 0)) hi = d;
    } else {
        std::int64_t v = 0;  // room for every width the limits are written in
        if (cGetParamMinVal(&v, nr, 0)) lo = static_cast<std::int32_t>(v);
        v = 0;
        if (cGetParamMaxVal(&v, nr, 0)) hi = static_cast<std::int32_t>(v);
        if (cGetParamUnsignedLimits(nr)) hi = 4294967295.0;
    }
    if (lo > hi) return 0;  // no limits held
    double ziel = 0.0;
    if (lo > 0.0) ziel = lo;
    else if (hi < 0.0) ziel = hi;
    else return 0;
    if (isDoubleType(t)) {
        double f = 1.0;
        const int code = cGetParamFaktor(&f, nr);
        if (code == 1) {
            if (!(f > 0.0)) return 0;
            ziel = lo > 0.0 ? std::ceil(ziel / f - 1e-9) : std::floor(ziel / f + 1e-9);
        } else if (code >= 2 && code <= 6) {
            // Values the module keeps in its own unit (a period for a frequency ...).
            std::string unbenutzt;
            vFaktorRechnen(unbenutzt, &ziel, code, static_cast<int>(f), 0);
            ziel = std::round(ziel);
        } else {
            return 0;
        }
    }
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(ziel));
}

// The resolution a module of this family and card type reports in one of its
// factor parameters, in the module's units: the catalogue's default divided
// by the parameter's own factor where it has one (the scaling factors count
// in steps of the displayed unit). The scaling factors are computed from the
// stored scaling values; a module with its own set answers what that set
// gives, one unit of the channel's display unit per step on controller cards.
}  // namespace

double startFaktor(const Profile& p, int nr);

double modulFaktor(const Profile& p, int nr) {
    const bool regler = p.cardType >= 2;
    switch (nr) {
    // The command value's and the feedback's resolution follow the module's
    // set: what they are for the set it starts with.
    case 11528:
    case 11535: return startFaktor(p, nr);
    case 11547:
    case 11552: return 1.0;
    case 11551: return regler ? 1.0 : 0.1;
    // The ADC trim: offset and gain travel in steps of a ten-thousandth.
    case 11554:
    case 11555: return 1e-4;
    default: break;
    }
    // The second-generation values, whatever generation the program was last
    // set to (the first generation notes variants of its own).
    const int generation = cGetQVLV2Flag();
    vSetQVLV2Flag(1);
    int t = -1;
    pvGetParamInfo(&t, nr, 0);
    double d = 1.0;
    if (isDoubleType(t)) {
        cGetParamDefVal(&d, nr, 0);
    } else {
        // The recorder's minimum sample time, memory depth and channel count
        // are whole numbers: the catalogue gives them as such.
        std::int32_t n = 0;
        cGetParamDefVal(&n, nr, 0);
        d = n;
    }
    double f = 1.0;
    if (cGetParamFaktor(&f, nr) == 1 && f != 0.0) d /= f;
    vSetQVLV2Flag(generation);
    // No module reports a factor of 0 (the catalogue gives 0 as the default of
    // a few): the program could not send the values that follow it.
    return d > 0.0 ? d : 1.0;
}

namespace {

// A byte block of a new module: each entry at the catalogue's default where
// that fits a byte (the output functions: 255, "not used"), else "not used".
char blockByte(int nr) {
    int t = -1;
    pvGetParamInfo(&t, nr, 0);
    std::int32_t def = -1;  // left as it is when the catalogue holds no default
    if (iGetParamTypeClass(t) == 1) cGetParamDefVal(&def, nr, 0);
    if (def < 0 || def > 255) def = 0xFF;
    return static_cast<char>(def);
}

WireValue wireValueFor(const Profile& p, int nr) {
    std::string tags;
    vGetParamVersion(tags, nr);
    if (tags.find('f') != std::string::npos) {
        // A factor the module keeps: an IEEE single. The recorder's minimum
        // sample time, memory depth and channel count lie in the factors'
        // number range but are whole numbers, held as such.
        int t = -1;
        pvGetParamInfo(&t, nr, 0);
        if (!isDoubleType(t)) return WireValue::u32(static_cast<std::uint32_t>(std::lround(modulFaktor(p, nr))));
        return WireValue::u32(std::bit_cast<std::uint32_t>(static_cast<float>(modulFaktor(p, nr))));
    }
    unsigned char pke = 0;
    int idx = 0, typ = 0, len = 0;
    if (ucGetPKEWert(nr, 1, &idx, &pke, &typ, &len)) {
        switch (pke >> 4) {
        case 0x2: return WireValue::u16(startNumber(nr, typ));
        case 0x3: return WireValue::u32(startNumber(nr, typ));
        case 0x5:
            // A byte block always has the length the module moves it in; a
            // new module has every entry of it "not used" (0xFF).
            if (typ == 14) {
                const int n = len > 0 ? len : iGetCharTypeLen(nr);
                return WireValue::txt(std::string(static_cast<std::size_t>(std::max(0, n)), blockByte(nr)));
            }
            return WireValue::txt("");
        case 0xA: return WireValue::u8(startNumber(nr, typ));
        default: break;
        }
    }
    int t = -1;
    if (!pvGetParamInfo(&t, nr, 0) && t < 0) return WireValue::u16(0);
    if (isTextType(t)) return WireValue::txt("");
    if (t == 1) return WireValue::u8(0);
    if (t == 2 || t == 4 || t == 10 || t == 15 || t == 16) return WireValue::u32(0);
    return WireValue::u16(0);
}

// The widths of the catalogue depend on the device family the program is
// connected to (its number range decides between 16 and 32 bits for many
// values). A module has the widths of its own family, whatever device the
// program was set to when the module was built, so the store is seeded with
// the program's family switched to the module's for the time it takes.
class FamilieDesModuls {
public:
    explicit FamilieDesModuls(const Profile& p) : device_(iGetDevice()), hochAufl_(cGetGN6HighAuflFlag()) {
        vSetDevice(static_cast<int>(p.family));
        vSetGN6HighAuflFlag(0);  // the program never switches the high resolution on
    }
    ~FamilieDesModuls() {
        vSetDevice(device_);
        vSetGN6HighAuflFlag(hochAufl_);
    }
    FamilieDesModuls(const FamilieDesModuls&) = delete;
    FamilieDesModuls& operator=(const FamilieDesModuls&) = delete;

private:
    int device_;
    int hochAufl_;
};

// The module tells the values of one position apart by the instance; the
// channel, solenoid and controller groups have one per channel, solenoid and
// controller, whatever parameter the catalogue names first at a position.
int instancesOf(const Profile& p, int nr, int group) {
    switch (group) {
    case 4: return p.channels;
    case 5: return p.solenoids;
    case 6: return p.controllers;
    default: break;
    }
    if (group == 100 && nr >= 200103 && nr <= 200105) return 6;  // per recording channel
    switch (iGetParamArray(nr)) {
    case kArrayNone: return 1;
    case kArrayChannel: return p.channels;
    case kArraySolenoid: return p.solenoids;
    case kArrayController: return p.controllers;
    default: return 8;
    }
}

// The first generation keeps the names of the channel (301, command 194) and
// of its controller (302, command 195) at item 32 of their commands, one for
// each channel, which the program selects before it moves them.
constexpr int kV1Name = 32;

int v1Instances(const Profile& p, int code, int item) {
    switch (code) {
    case 128: return item >= 34 && item <= 36 ? 6 : 1;  // per recording channel
    case 194: return item == kV1Name ? p.channels : 1;     // the channel's name
    case 195: return item == kV1Name ? p.channels : 1;     // the name of the channel's controller
    case 196: return p.channels;
    case 197: return p.solenoids;
    case 198: return p.controllers;
    default: return 1;
    }
}

// A factor as a first-generation module writes it: a decimal number with
// '.' and no exponent; the integers of the recorder's range (its minimum
// sample time, memory depth and channel count) as the module has them, the
// catalogue's defaults, which the second generation reports too.
std::string v1Faktor(const Profile& p, int nr) {
    int t = -1;
    pvGetParamInfo(&t, nr, 0);
    if (!isDoubleType(t)) return std::to_string(std::lround(modulFaktor(p, nr)));
    char text[64];
    std::snprintf(text, sizeof text, "%.12f", modulFaktor(p, nr));
    std::string s = text;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// The program computes the factor of a value from the factor parameters it
// holds; while the store is seeded they hold the module's own, so that a start
// value comes back from the module as the value it was computed from.
class FaktorenDesModuls {
public:
    explicit FaktorenDesModuls(const Profile& p) {
        for (int nr : MasterParamList()) {
            std::string tags;
            vGetParamVersion(tags, nr);
            int t = -1;
            if (tags.find('f') == std::string::npos || !pvGetParamInfo(&t, nr, 0) || !isDoubleType(t)) continue;
            const double f = modulFaktor(p, nr);
            for (int i = 0; i < 8 && pvGetParamInfo(&t, nr, i); ++i) {
                double alt = 0.0;
                cGetParamValue(nr, i, nullptr, nullptr, &alt);
                alt_.push_back({nr, i, alt});
                cSetParamValue(nr, i, nullptr, 0, f);
            }
        }
    }
    ~FaktorenDesModuls() {
        for (const auto& w : alt_) cSetParamValue(w.nr, w.index, nullptr, 0, w.wert);
    }
    FaktorenDesModuls(const FaktorenDesModuls&) = delete;
    FaktorenDesModuls& operator=(const FaktorenDesModuls&) = delete;

private:
    struct Alt {
        int nr;
        int index;
        double wert;
    };
    std::vector<Alt> alt_;
};

// A first-generation module of the restricted firmware keeps its digital
// outputs where that firmware's layout puts them (over items that other
// parameters take in later firmware): the program's map of the variants is
// asked with the module's card type and firmware.
class LageDerAusgaenge {
public:
    explicit LageDerAusgaenge(const Profile& p)
        : karte_(iGetKartentyp()), geso_(cGetNotGesoFlag()), generation_(cGetQVLV2Flag()) {
        vSetQVLV2Flag(0);
        vSetKartentyp(p.configuration.c_str());
        vSetNotGesoFlag(bEingeschraenkteFirmware(static_cast<int>(p.family), p.softwareVersion) ? 1 : 0);
    }
    ~LageDerAusgaenge() {
        std::string konfig(KONFIG_POS_KARTENTYP + 1, '0');
        konfig[KONFIG_POS_KARTENTYP] = static_cast<char>('0' + karte_);
        vSetKartentyp(konfig.c_str());
        vSetNotGesoFlag(geso_);
        vSetQVLV2Flag(generation_);
    }
    LageDerAusgaenge(const LageDerAusgaenge&) = delete;
    LageDerAusgaenge& operator=(const LageDerAusgaenge&) = delete;

private:
    int karte_;
    int geso_;
    int generation_;
};

}  // namespace

// The sample time's limits follow the module's minimum sample time (11543):
// while the store is seeded the program holds the module's own minimum, so a
// new module's recorder starts at a sample time it can record at, not at 0.
class MindestSampleZeit {
public:
    MindestSampleZeit() {
        cGetParamValue(kNr, 0, nullptr, &altI_, &altD_);
        std::int32_t v = 0;
        cGetParamDefVal(&v, kNr, 0);
        cSetParamValue(kNr, 0, nullptr, v, 0.0);
    }
    ~MindestSampleZeit() { cSetParamValue(kNr, 0, nullptr, altI_, altD_); }
    MindestSampleZeit(const MindestSampleZeit&) = delete;
    MindestSampleZeit& operator=(const MindestSampleZeit&) = delete;

private:
    static constexpr int kNr = 11543;
    int altI_ = 0;
    double altD_ = 0.0;
};

namespace {

struct Wert {
    int nr;
    int instanz;
    std::uint32_t zahl;
};

// Puts values into both generations' stores, where the module keeps them.
void setzeWerte(const std::vector<Wert>& werte, std::map<StoreKey, WireValue>& v2,
                std::map<StoreKey, std::string>& v1) {
    auto setze = [](std::map<StoreKey, WireValue>& store, const StoreKey& key, std::uint32_t zahl) {
        auto it = store.find(key);
        if (it == store.end() || it->second.kind == WireValue::Kind::Text) return;
        WireValue& w = it->second;
        w.number = w.kind == WireValue::Kind::U8 ? zahl & 0xFFu : w.kind == WireValue::Kind::U16 ? zahl & 0xFFFFu : zahl;
    };
    for (const auto& w : werte) {
        for (const auto& e : orva::pargruppen::mcTabelleGen2())
            if (e.nr == w.nr && e.gruppe >= 0 && e.pos >= 0 && e.pos <= 255) setze(v2, {e.gruppe, e.pos, w.instanz}, w.zahl);
        for (const auto& e : orva::pargruppen::mcTabelleGen1()) {
            if (e.nr != w.nr || e.gruppe < 0 || e.pos < 32) continue;
            auto it = v1.find({e.gruppe, e.pos, w.instanz});
            if (it != v1.end()) it->second = std::to_string(w.zahl);
        }
    }
}

// Whether output k (0..7) of the solenoid outputs is there: 'P', 'S' or 'U'
// at positions 8 to 15 of the configuration string.
bool magnetAusgang(const Profile& p, int k) {
    const std::size_t pos = 8 + static_cast<std::size_t>(k);
    return k >= 0 && k < 8 && pos < p.configuration.size() && std::strchr("PSU", p.configuration[pos]) != nullptr;
}

// A module's solenoid outputs and currents as it comes from the factory: the
// two drivers of channel c are solenoids 2c and 2c + 1 where its configuration
// names those outputs, 255 "none" where it has no such output; every
// solenoid's currents at the catalogue's defaults for the module's card type.
void seedSolenoids(const Profile& p, std::map<StoreKey, WireValue>& v2, std::map<StoreKey, std::string>& v1) {
    auto ausgang = [&p](int k) -> std::uint32_t { return magnetAusgang(p, k) ? static_cast<std::uint32_t>(k) : 255u; };
    std::vector<Wert> werte;
    for (int c = 0; c < p.channels; ++c) {
        werte.push_back({901, c, ausgang(2 * c)});
        werte.push_back({902, c, ausgang(2 * c + 1)});
    }
    const int generation = cGetQVLV2Flag();
    vSetQVLV2Flag(p.generation == 1 ? 0 : 1);
    for (int nr : {906, 907, 917, 918}) {
        int t = -1;
        if (!pvGetParamInfo(&t, nr, 0) || !isDoubleType(t)) continue;
        double f = 1.0;
        if (cGetParamFaktor(&f, nr) != 1 || !(f > 0.0)) continue;
        for (int s = 0; s < p.solenoids; ++s) {
            double d = -1.0;  // left as it is when the catalogue holds no default
            cGetParamDefVal(&d, nr, s);
            if (!(d >= 0.0)) continue;
            werte.push_back({nr, s, static_cast<std::uint32_t>(std::lround(d / f))});
        }
    }
    vSetQVLV2Flag(generation);
    setzeWerte(werte, v2, v1);
}

// The digital inputs (positions 4 to 7 and 30 to 33 of the configuration
// string: 'D', 'F', 'P' or 'U') or outputs (positions 16, 17, 34 and 35: 'D')
// a module has, as the numbers that name them (0 for the first ...).
std::vector<std::uint32_t> digitalPlaetze(const Profile& p, std::initializer_list<std::size_t> positionen,
                                          const char* buchstaben) {
    std::vector<std::uint32_t> da;
    std::uint32_t k = 0;
    for (std::size_t pos : positionen) {
        if (pos < p.configuration.size() && std::strchr(buchstaben, p.configuration[pos]) != nullptr) da.push_back(k);
        ++k;
    }
    return da;
}

// A module as it goes into service: its first channel is switched by its
// digital inputs, one input per function while the module has inputs left,
// in this order: the channel's enable (external inverted), its ramps
// (external inverted), the enable of each of its solenoid drivers
// (external), and the selection inputs of the fixed command values (on an
// amplifier the fixed values, on a controller the profiles they choose). Its
// error signal goes to the first digital output; on a module that has a
// second, its function signal goes there: the function output of the first
// generation's layout, and the ready signal among the outputs each function
// has of its own in the newer layout, whose other functions use no output.
// Every value lies within the module's own limits (a module whose functions
// cannot act inverted takes its inputs straight). The other channels, which a
// module may give up to the first one's second solenoid, use no input and no
// output.
void seedAssignments(const Profile& p, std::map<StoreKey, WireValue>& v2, std::map<StoreKey, std::string>& v1) {
    constexpr std::uint32_t kExtern = 2, kExternInvertiert = 3, kKeiner = static_cast<std::uint32_t>(kNichtBenutzt);
    constexpr int kFehler = 1001, kFunktion = 1101;
    // The outputs of the functions one by one (solenoid 1 active ... feedback
    // value 2 active), and the ready signal among them.
    constexpr int kErsteFunktion = 1103, kBereit = 1106;
    const std::vector<std::uint32_t> eingaenge = digitalPlaetze(p, {4, 5, 6, 7, 30, 31, 32, 33}, "DFPU");
    const std::vector<std::uint32_t> ausgaenge = digitalPlaetze(p, {16, 17, 34, 35}, "D");
    // The module's upper limits of the values set here.
    std::map<int, std::int64_t> hoechst;
    std::size_t funktionen = 0;  // the output functions the module has
    imZustandDesModuls(p, p.generation, [&] {
        funktionen = static_cast<std::size_t>(std::max(0, cGetAnzahlFunktion()));
        for (int nr : {401, 402, 601, 602, 603, 604, 701, 702, 903, 904, kFehler, kFunktion}) {
            std::int64_t hi = 0;  // room for every width the limits are written in
            if (cGetParamMaxVal(&hi, nr, 0)) hoechst[nr] = static_cast<std::int32_t>(hi);
        }
    });
    auto erlaubt = [&hoechst](int nr, std::uint32_t wert) {
        const auto it = hoechst.find(nr);
        return it == hoechst.end() || static_cast<std::int64_t>(wert) <= it->second;
    };
    std::vector<Wert> werte;
    for (int c = 0; c < p.channels; ++c) {
        werte.push_back({kFehler, c, kKeiner});
        werte.push_back({kFunktion, c, kKeiner});
    }
    std::size_t naechster = 0;
    // A function (mode parameter 0: none) takes the next input, in the mode
    // wished or else the other one that switches by the input.
    auto belege = [&](int modus, int instanz, std::uint32_t wunsch, std::uint32_t sonst, int zuweisung) {
        if (naechster >= eingaenge.size() || !erlaubt(zuweisung, eingaenge[naechster])) return false;
        if (modus) {
            const std::uint32_t wert = erlaubt(modus, wunsch) ? wunsch : sonst;
            if (!erlaubt(modus, wert)) return false;
            werte.push_back({modus, instanz, wert});
        }
        werte.push_back({zuweisung, instanz, eingaenge[naechster++]});
        return true;
    };
    belege(401, 0, kExternInvertiert, kExtern, 402);
    belege(701, 0, kExternInvertiert, kExtern, 702);
    for (int s : {0, 1})
        if (magnetAusgang(p, s)) belege(903, s, kExtern, kExtern, 904);
    constexpr std::uint32_t kFestwerte = 1, kProfile = 2;
    if (belege(601, 0, p.cardType >= 2 ? kProfile : kFestwerte, kFestwerte, 602)) {
        belege(0, 0, 0, 0, 603);
        belege(0, 0, 0, 0, 604);
    }
    if (!ausgaenge.empty() && erlaubt(kFehler, ausgaenge[0])) werte.push_back({kFehler, 0, ausgaenge[0]});
    if (ausgaenge.size() >= 2 && erlaubt(kFunktion, ausgaenge[1])) werte.push_back({kFunktion, 0, ausgaenge[1]});
    setzeWerte(werte, v2, v1);
    // The newer layout moves the functions' outputs as one byte per function
    // the module has, byte i for the i-th function.
    for (const auto& e : orva::pargruppen::mcTabelleGen2()) {
        if (e.nr != kErsteFunktion) continue;
        for (int c = 0; c < p.channels; ++c) {
            auto it = v2.find({e.gruppe, e.pos, c});
            if (it == v2.end() || it->second.kind != WireValue::Kind::Text) continue;
            std::string block(funktionen, static_cast<char>(kKeiner));
            const auto bereit = static_cast<std::size_t>(kBereit - kErsteFunktion);
            if (c == 0 && ausgaenge.size() >= 2 && bereit < block.size()) block[bereit] = static_cast<char>(ausgaenge[1]);
            it->second.text = block;
        }
    }
}

// A module from the factory records the signals of its factory set on every
// recording channel: signals every module has. The bare lower limit of the
// signal (code 0, the device temperature) is one a module without its
// temperature sensor cannot record, and the program rightly offers it no
// choice for it. Each channel's scale per division is the factory's too: in
// steps of the signal's resolution (whole units for the LVDT values, codes
// 28 and 29, hundredths for every other signal), which the first generation
// counts from the smallest number of the family's range.
void seedRecordingSignals(std::map<StoreKey, WireValue>& v2, std::map<StoreKey, std::string>& v1) {
    constexpr int kSignal = 200103;
    constexpr int kScale = 200104;
    constexpr int kRecordingChannels = 6;
    for (int k = 0; k < kRecordingChannels; ++k) {
        std::int32_t row = -1;
        cGetParamDefVal(&row, kSignal, k);
        const int code = iTransformAufzTyp(row, 1);
        if (code < 0) continue;
        // Second generation group 100 position 2, first generation code 128 item 34.
        if (auto it = v2.find({100, 2, k}); it != v2.end()) it->second.number = static_cast<std::uint32_t>(code);
        if (auto it = v1.find({128, 34, k}); it != v1.end()) it->second = std::to_string(code);
        double scale = 0.0;
        cGetParamDefVal(&scale, kScale, k);
        const double resolution = code == 28 || code == 29 ? 1.0 : 0.01;
        const long steps = std::lround(scale / resolution);
        if (steps <= 0) continue;
        // Second generation group 100 position 3, first generation code 128 item 35.
        if (auto it = v2.find({100, 3, k}); it != v2.end() && it->second.kind != WireValue::Kind::Text)
            it->second.number = static_cast<std::uint32_t>(steps);
        if (auto it = v1.find({128, 35, k}); it != v1.end()) it->second = std::to_string(steps + iGetZahlenLimiten(0));
    }
}

}  // namespace

namespace {

// The values of the module's set that decide the unit of a live value (the
// signal types of the inputs, the solenoid type, the analog output's signal,
// valve type, controller mode and the input modes).
constexpr int kEinheitenWahl[] = {201, 203, 204, 207, 208, 209, 501, 516, 801, 803, 1201, 2005, 2007, 10501, 101201, 111201};

constexpr int kSoftwareVersion = 10542;

// The program's catalogue state switched to the module's own while the module
// asks it: family, generation, configuration string, firmware and the flags
// they give, the factors the module reports and the values of its set that
// choose a unit. Everything is put back afterwards.
class ZustandDesModuls {
public:
    // Without the factors the module reports (mitFaktoren false) for working
    // out the resolutions those factors start from.
    ZustandDesModuls(const Profile& p, int generation, bool mitFaktoren = true) : konfig_(pucGetKonfigByte()) {
        cGetParamValue(kSoftwareVersion, 0, &version_, nullptr, nullptr);
        vSetDevice(static_cast<int>(p.family));
        vSetKonfigByte(p.configuration);
        cSetParamValue(kSoftwareVersion, 0, p.softwareVersion.c_str(), 0, 0.0);
        vSetzeFlags(kVersionCheckOhneTyp, false);
        vSetQVLV2Flag(generation == 1 ? 0 : 1);
        vSetGN6HighAuflFlag(0);  // as the factors the module reports were worked out
        for (int nr : kEinheitenWahl) {
            int t = -1;
            if (!pvGetParamInfo(&t, nr, 0) || iGetParamTypeClass(t) != 1) continue;
            const std::int32_t start = static_cast<std::int32_t>(startNumber(nr, t));
            for (int i = 0; i < 8 && pvGetParamInfo(&t, nr, i); ++i) {
                int alt = 0;
                cGetParamValue(nr, i, nullptr, &alt, nullptr);
                alt_.push_back({nr, i, alt});
                cSetParamValue(nr, i, nullptr, start, 0.0);
            }
        }
        if (mitFaktoren) faktoren_ = std::make_unique<FaktorenDesModuls>(p);
    }
    ~ZustandDesModuls() {
        faktoren_.reset();
        for (const auto& w : alt_) cSetParamValue(w.nr, w.index, nullptr, w.wert, 0.0);
        cSetParamValue(kSoftwareVersion, 0, version_.c_str(), 0, 0.0);
        vSetKonfigByte(konfig_);
        zustand_.vZurueck();
    }
    ZustandDesModuls(const ZustandDesModuls&) = delete;
    ZustandDesModuls& operator=(const ZustandDesModuls&) = delete;

private:
    struct Alt {
        int nr;
        int index;
        int wert;
    };
    OrvadefSicherung zustand_;
    std::string konfig_;
    std::string version_;
    std::vector<Alt> alt_;
    std::unique_ptr<FaktorenDesModuls> faktoren_;
};

// The fieldbus group (second generation 101, first generation write code
// 188) holds the set of the module's own fieldbus. The other buses'
// parameters share its positions but are no part of this module.
constexpr int kBusGruppeV2 = 101;
constexpr int kBusSchreibenV1 = 188;

// The letter the parameters of the module's fieldbus carry in their tags
// (Profibus h, CANopen c, J1939 k, HART q); 0 without a fieldbus.
char busSchluessel(const Profile& p) {
    const char bus = p.configuration.size() > KONFIG_POS_FELDBUS ? p.configuration[KONFIG_POS_FELDBUS] : 'A';
    switch (bus) {
    case 'B': return 'h';
    case 'C': return 'c';
    case 'D': return 'k';
    case 'E': return 'q';
    default: return 0;
    }
}

bool imBusSatz(int gruppe) { return gruppe == kBusGruppeV2 || gruppe == kBusSchreibenV1; }

bool eigenerBusWert(const Profile& p, int nr) {
    const char s = busSchluessel(p);
    std::string tags;
    vGetParamVersion(tags, nr);
    return s != 0 && tags.find(s) != std::string::npos;
}

// A position of the fieldbus group that another bus's parameter names.
bool fremderBusWert(const Profile& p, int nr, int gruppe) {
    return imBusSatz(gruppe) && busSchluessel(p) != 0 && !eigenerBusWert(p, nr);
}

// The second generation keeps the HART year as years since 1900, in a byte.
constexpr int kHartJahr = 33009;
constexpr std::int64_t kHartJahrBasis = 1900;

// A number's limits in the units the module keeps it in; false without both.
bool modulGrenzen(int nr, int t, int generation, double& lo, double& hi) {
    if (isDoubleType(t)) {
        double a = 0.0, b = 0.0;
        if (!cGetParamMinVal(&a, nr, 0) || !cGetParamMaxVal(&b, nr, 0)) return false;
        double f = 1.0;  // no factor (code 0): the module keeps the value as the program shows it
        const int code = cGetParamFaktor(&f, nr);
        if ((code != 0 && code != 1) || !(f > 0.0)) return false;
        lo = a / f;
        hi = b / f;
        return true;
    }
    std::int64_t a = 0, b = 0;  // room for every width the limits are written in
    if (!cGetParamMinVal(&a, nr, 0) || !cGetParamMaxVal(&b, nr, 0)) return false;
    lo = static_cast<std::int32_t>(a);
    hi = cGetParamUnsignedLimits(nr) ? 4294967295.0 : static_cast<std::int32_t>(b);
    if (nr == kHartJahr && generation == 2) {
        lo -= kHartJahrBasis;
        hi -= kHartJahrBasis;
    }
    return true;
}

// The bus index (PDO, telegram, J1939 entry) made current in the program
// while the defaults of a bus set are asked (a PDO's identifiers follow its
// number); the program's own selection is put back afterwards.
class BusIndexWahl {
public:
    BusIndexWahl() {
        for (std::size_t k = 0; k < kWahl.size(); ++k) cGetParamValue(kWahl[k], 0, nullptr, &alt_[k], nullptr);
    }
    ~BusIndexWahl() {
        for (std::size_t k = 0; k < kWahl.size(); ++k) cSetParamValue(kWahl[k], 0, nullptr, alt_[k], 0.0);
    }
    BusIndexWahl(const BusIndexWahl&) = delete;
    BusIndexWahl& operator=(const BusIndexWahl&) = delete;
    // The index argument the default of nr at bus index i is asked with.
    static int waehle(int nr, int i) {
        switch (iGetParamArray(nr)) {
        case kArrayPdo: cSetPdoNr(i); return i;
        case kArrayTelegram: cSetTgIndex(i); return i;
        case kArrayJ1939: cSetJ1939Index(i); return i;
        default: return 0;
        }
    }

private:
    // The selectors and the values that mirror them.
    static constexpr std::array<int, 6> kWahl = {30001, 30024, 31001, 31003, 32001, 32006};
    std::array<int, 6> alt_{};
};

// The catalogue's default of a fieldbus value at bus index i in the module's
// units, when it has one that lies within the limits.
std::optional<WireValue> busVorgabe(int nr, int i, int generation) {
    const int index = BusIndexWahl::waehle(nr, i);
    int t = -1;
    if (!pvGetParamInfo(&t, nr, 0)) return std::nullopt;
    if (isTextType(t)) {
        std::string text(static_cast<std::size_t>(std::max(iGetCharTypeLen(nr), 1)) + 1, '\x01');
        cGetParamDefVal(text.data(), nr, index);
        if (text[0] == '\x01') return std::nullopt;  // no default held
        text.resize(std::strlen(text.c_str()));
        return WireValue::txt(text);
    }
    double lo = 0.0, hi = 0.0;
    if (!modulGrenzen(nr, t, generation, lo, hi)) return std::nullopt;
    double v = std::nan("");
    if (isDoubleType(t)) {
        double d = std::nan("");
        cGetParamDefVal(&d, nr, index);
        double f = 1.0;
        cGetParamFaktor(&f, nr);
        v = std::round(d / f);
    } else {
        std::int32_t a = 0;
        std::int32_t b = 1;  // a default leaves both alike
        cGetParamDefVal(&a, nr, index);
        cGetParamDefVal(&b, nr, index);
        if (a != b) return std::nullopt;
        v = cGetParamUnsignedLimits(nr) ? static_cast<double>(static_cast<std::uint32_t>(a)) : a;
        if (nr == kHartJahr && generation == 2) v -= kHartJahrBasis;
    }
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return WireValue::u32(static_cast<std::uint32_t>(static_cast<std::int64_t>(v)));
}

// A module from the factory holds its fieldbus identity: its bus set starts
// at the catalogue's defaults where these lie within the limits (node
// address, HART tag, manufacturer and date), in the module's own units. A
// number is kept as wide as its range needs, and at least as wide as the
// program writes it: a value the program only reads has no width of the
// program's to go by.
void seedBusSet(const Profile& p, std::map<StoreKey, WireValue>& v2, std::map<StoreKey, std::string>& v1) {
    for (int generation : {1, 2}) {
        imZustandDesModuls(p, generation, [&] {
            const BusIndexWahl wahl;
            const auto& tabelle = generation == 2 ? orva::pargruppen::mcTabelleGen2() : orva::pargruppen::mcTabelleGen1();
            for (const auto& e : tabelle) {
                if (e.gruppe != (generation == 2 ? kBusGruppeV2 : kBusSchreibenV1) || !eigenerBusWert(p, e.nr)) continue;
                int t = -1;
                pvGetParamInfo(&t, e.nr, 0);
                double lo = 0.0, hi = 0.0;
                const bool grenzen = !isTextType(t) && modulGrenzen(e.nr, t, generation, lo, hi);
                for (int i = 0; i < instancesOf(p, e.nr, e.gruppe); ++i) {
                    const auto vorgabe = busVorgabe(e.nr, i, generation);
                    if (generation == 1) {
                        auto it = v1.find({e.gruppe, e.pos, i});
                        if (it == v1.end() || !vorgabe) continue;
                        if (vorgabe->kind == WireValue::Kind::Text) it->second = vorgabe->text;
                        else if (cGetParamUnsignedLimits(e.nr)) it->second = std::to_string(vorgabe->number);
                        else it->second = std::to_string(static_cast<std::int32_t>(vorgabe->number));
                        continue;
                    }
                    auto it = v2.find({e.gruppe, e.pos, i});
                    if (it == v2.end()) continue;
                    WireValue& w = it->second;
                    if (vorgabe && (w.kind == WireValue::Kind::Text) == (vorgabe->kind == WireValue::Kind::Text)) {
                        if (w.kind == WireValue::Kind::Text) w.text = vorgabe->text;
                        else w.number = vorgabe->number;
                    }
                    if (w.kind == WireValue::Kind::Text || !grenzen) continue;
                    const double groesster = std::max(std::abs(lo), std::abs(hi));
                    if (groesster > 0xFFFF) w.kind = WireValue::Kind::U32;
                    else if (groesster > 0xFF && w.kind == WireValue::Kind::U8) w.kind = WireValue::Kind::U16;
                }
            }
        });
    }
}

}  // namespace

void imZustandDesModuls(const Profile& p, int generation, const std::function<void()>& f) {
    ZustandDesModuls zustand(p, generation);
    f();
}

namespace {

// A module moves its output functions (1103 to 1116) as one row, a byte per
// function it has: as many as its capabilities give it, none on an output
// unless the assignments put one there.
void seedOutputFunctionRow(const Profile& profile, std::map<StoreKey, WireValue>& v2) {
    constexpr int kErsteFunktion = 1103;
    constexpr char kNichtBenutzt = static_cast<char>(0xFF);
    int funktionen = 0;
    imZustandDesModuls(profile, 2, [&] { funktionen = cGetAnzahlFunktion(); });
    for (const auto& e : orva::pargruppen::mcTabelleGen2()) {
        if (e.nr != kErsteFunktion) continue;
        for (auto it = v2.lower_bound({e.gruppe, e.pos, 0}); it != v2.end() && std::get<0>(it->first) == e.gruppe &&
                                                             std::get<1>(it->first) == e.pos;
             ++it)
            // A row the assignments already laid out at the module's length
            // keeps its outputs.
            if (it->second.kind != WireValue::Kind::Text ||
                it->second.text.size() != static_cast<std::size_t>(funktionen))
                it->second = WireValue::txt(std::string(static_cast<std::size_t>(funktionen), kNichtBenutzt));
    }
}

void seedCatalogueValues(const Profile& profile, std::map<StoreKey, WireValue>& v2,
                         std::map<StoreKey, std::string>& v1) {
    FamilieDesModuls familie(profile);
    FaktorenDesModuls faktoren(profile);
    MindestSampleZeit mindestSampleZeit;
    for (const auto& e : orva::pargruppen::mcTabelleGen2()) {
        if (e.gruppe < 0 || e.pos < 0 || e.pos > 255 || fremderBusWert(profile, e.nr, e.gruppe)) continue;
        WireValue v = wireValueFor(profile, e.nr);
        for (int i = 0; i < instancesOf(profile, e.nr, e.gruppe); ++i)
            v2.try_emplace({e.gruppe, e.pos, i}, v);  // shared positions: the first parameter decides
    }
    for (const auto& e : orva::pargruppen::mcTabelleGen1()) {
        if (e.gruppe < 0 || e.pos < 32 || fremderBusWert(profile, e.nr, e.gruppe)) continue;
        int t = -1;
        pvGetParamInfo(&t, e.nr, 0);
        const std::string text =
            isTextType(t) ? "" : std::to_string(static_cast<std::int32_t>(startNumber(e.nr, t)));
        for (int i = 0; i < v1Instances(profile, e.gruppe, e.pos); ++i) v1.try_emplace({e.gruppe, e.pos, i}, text);
    }
    // A few values lie elsewhere on some modules (with a second manipulated
    // variable, with the newer controller layout): the module answers them
    // at every place the program may look for them.
    constexpr struct {
        int nr, gruppe, pos;
    } kAuchHier[] = {{10009, 4, 206}, {10023, 4, 219}, {10024, 4, 206}};
    for (const auto& a : kAuchHier) {
        const WireValue v = wireValueFor(profile, a.nr);
        for (int i = 0; i < instancesOf(profile, a.nr, a.gruppe); ++i) v2.try_emplace({a.gruppe, a.pos, i}, v);
    }
    LageDerAusgaenge lage(profile);
    for (int nr : {120, 121}) {
        int gruppe = -1;
        const int pos = iGetParamGruppeMC(&gruppe, nr);
        if (gruppe < 0 || pos < 32) continue;
        int t = -1;
        pvGetParamInfo(&t, nr, 0);
        v1.insert_or_assign({gruppe, pos, 0}, std::to_string(static_cast<std::int32_t>(startNumber(nr, t))));
    }
    // Read-only first-generation values: the factors (177) and the live values
    // of the data command (224, per channel).
    for (const auto& e : orva::pargruppen::pcTabelleGen1()) {
        if (e.pos < 32) continue;
        if (e.gruppe == 177) v1.try_emplace({177, e.pos, 0}, v1Faktor(profile, e.nr));
        if (e.gruppe == 224)
            for (int c = 0; c < profile.channels; ++c) v1.try_emplace({224, e.pos, c}, "0");
    }
    seedSolenoids(profile, v2, v1);
    seedAssignments(profile, v2, v1);
    seedRecordingSignals(v2, v1);
    seedBusSet(profile, v2, v1);
}

}  // namespace

void seedFromCatalogue(const Profile& profile, std::map<StoreKey, WireValue>& v2,
                       std::map<StoreKey, std::string>& v1) {
    seedCatalogueValues(profile, v2, v1);
    seedOutputFunctionRow(profile, v2);
}

FaktorRegel faktorRegel(const Profile& p) {
    FaktorRegel r;
    {
        ZustandDesModuls zustand(p, p.generation, false);
        r.neu = cGetSollwertNeuFlag() != 0;
        r.regler = cGetReglerfunktFlag() != 0;
        constexpr int kWerte[] = {201, 203, 204, 508, 509, 512, 513, 514, 515, 1201, 1208, 1209, 1210, 1211, 1212, 1213,
                                  1217, 1301};
        for (int nr : kWerte) {
            FaktorRegel::Ort o;
            o.pos = iGetParamGruppeMC(&o.gruppe, nr);
            if (o.pos < 0 || o.gruppe < 0) continue;
            double lo = 0.0;
            o.vorzeichen = bGetParamLimit(nr, 0, false, &lo) && lo < 0.0;
            r.orte[nr] = o;
        }
        r.sollwert.pos = iGetParamGruppePC(&r.sollwert.gruppe, 11528);
        r.istwert.pos = iGetParamGruppePC(&r.istwert.gruppe, 11535);
        if (p.generation == 2) {
            r.sollwert.pos = iGetParamGruppeMC(&r.sollwert.gruppe, 11528);
            r.istwert.pos = iGetParamGruppeMC(&r.istwert.gruppe, 11535);
        }
    }
    return r;
}

double startFaktor(const Profile& p, int nr) {
    const FaktorRegel r = faktorRegel(p);
    ZustandDesModuls zustand(p, p.generation, false);
    const ModulZahl start = [&r](int param, int) -> std::optional<double> {
        const auto o = r.orte.find(param);
        if (o == r.orte.end()) return std::nullopt;
        int t = -1;
        pvGetParamInfo(&t, param, 0);
        return static_cast<std::int32_t>(startNumber(param, t));
    };
    return berechneterFaktor(r, nr, 0, start).value_or(1.0);
}

namespace {

// The gain of a two-point scaling in the module's own numbers: the output's
// span over the input's, each end in single precision as the program's
// catalogue works it out; 1 where the input has no span or the result is none.
float verstaerkung(const FaktorRegel& r, const ModulZahl& zahl, int kanal, int modus, int xMin, int xMax, int xMinBus,
                   int xMaxBus, int yMin, int yMax) {
    const auto wert = [&](int nr) {
        if (!r.orte.count(nr)) return 0.0;
        return zahl(nr, kanal).value_or(0.0);
    };
    const bool bus = r.orte.count(modus) && wert(modus) == 1.0;
    const float x1 = static_cast<float>(wert(bus ? xMinBus : xMin));
    const float x2 = static_cast<float>(wert(bus ? xMaxBus : xMax));
    const float y1 = static_cast<float>(wert(yMin));
    const float y2 = static_cast<float>(wert(yMax));
    const float dx = x2 - x1;
    if (dx == 0.0f) return 1.0f;
    const float g = (y2 - y1) / dx;
    return std::isfinite(g) && g != 0.0f ? g : 1.0f;
}

// The controller function of a channel: a controller card whose channel runs
// a controller mode.
bool reglerFunktion(const FaktorRegel& r, const ModulZahl& zahl, int kanal) {
    if (!r.regler) return false;
    const int modus = static_cast<int>(std::lround(zahl(201, kanal).value_or(0.0)));
    return (modus >= -8 && modus <= -3) || modus == 4 || modus == 7 || modus == 9;
}

}  // namespace

std::optional<double> berechneterFaktor(const FaktorRegel& r, int nr, int kanal, const ModulZahl& zahl) {
    const float fest = static_cast<float>(100.0 / 65535.0);  // 100 % over 65535 steps
    if (nr == 11528) {
        if (r.neu || (r.regler && reglerFunktion(r, zahl, kanal)))
            return verstaerkung(r, zahl, kanal, 203, 508, 509, 512, 513, 514, 515);
        return fest;
    }
    if (nr == 11535) {
        if (!r.regler) return 1.0;
        const int typ = static_cast<int>(std::lround(zahl(1201, kanal).value_or(0.0)));
        if (typ == 5 || typ == 6) {
            // The SSI resolution in the channel's unit (its thousandth of a step).
            const int einheit = static_cast<int>(std::lround(zahl(1301, kanal).value_or(0.0)));
            const double df = ((einheit >= 0 && einheit <= 3) || einheit == 8) ? 0.01 : einheit == 16 ? 1.0 : 0.1;
            const double aufloesung = zahl(1217, kanal).value_or(0.0) * 0.001 * df;
            return aufloesung == 0.0 ? 1.0 : aufloesung;
        }
        return verstaerkung(r, zahl, kanal, 204, 1208, 1209, 1212, 1213, 1210, 1211);
    }
    return std::nullopt;
}

}  // namespace orva_sim
