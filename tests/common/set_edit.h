#pragma once
// A set as a user edits it before a round trip through the module, and where
// its values stand: in a parameter file (a data line by its key, a profile
// sequence's value) and in the simulated module (where a module of either
// generation keeps a parameter). The edit changes every value of a parameter
// file that a send may write (the module keeps it at a place the program
// writes), the profiles' sequences among them, to another value the program
// takes for it on the module the file was read from: another entry of its
// selection list, or a number within its limits on its step and on the
// module's resolution, or another text. Values that only stay as they were
// cannot show a value that is never sent. Header only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/control_choice.h"
#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/profile_store.h"
#include "catalogue/scaling.h"
#include "catalogue/state_params.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "core/format.h"
#include "files/parameter_file_format.h"
#include "sim/sim_catalogue.h"
#include "sim/sim_module.h"

namespace orva_test {

// One edited value of a file: where it stands, what it was, what it became
// and how far a number read back may lie from it (less than one step of the
// module's resolution).
struct Aenderung {
    std::string schluessel;  // the line without its value (see zeilenSchluessel)
    int nr = 0;
    int index = 0;
    int typ = 0;
    std::string alt;
    std::string neu;
    double toleranz = 0.0;
    DatenZeile zeile;  // the line as the file read held it
    // A controller beyond the module's active ones, which neither a read nor
    // a send reaches.
    bool reglerAusserhalb = false;
};

// A data line's key: every field but the value, which names the parameter
// and the element it holds.
inline std::string zeilenSchluessel(const DatenZeile& z) {
    std::string s = std::to_string(z.feld[FELD_PARAM]);
    for (int f : {FELD_ELEMENT, FELD_KANAL, FELD_MAGNET, FELD_BUS, FELD_REGLER, FELD_TELEGRAMM, FELD_J1939, FELD_HART})
        s += "/" + std::to_string(z.feld[static_cast<std::size_t>(f)]);
    return s;
}

// The parameters of a profile sequence's lines in a file, in their order;
// the active output (190) only where the module has it (8 lines a sequence).
inline constexpr std::array<int, 8> kSequenzParameter = {185, 186, 187, 188, 189, 1086, 1087, 190};
inline constexpr int kProfilFlagsParam = 1087;  // the profile's own flags, on each of its sequences' lines

// The lines of a profile sequence the module of `profil` keeps in a file: 8
// with an active output for each sequence, else 7.
inline int sequenzZeilen(const orva_sim::Profile& profil) {
    int n = 7;
    orva_sim::imZustandDesModuls(profil, profil.generation, [&] { n = cGetProfSeqAktivFlag() ? 8 : 7; });
    return n;
}

// Where a value of a file's profile section stands: the profile, the
// sequence in it and the parameter ("PD0/1/186").
inline std::string profilSchluessel(int profil, int sequenz, int nr) {
    return "PD" + std::to_string(profil) + "/" + std::to_string(sequenz) + "/" + std::to_string(nr);
}

// The lines of a file's profile section with the keys of their values, or an
// empty key for the section's own lines ("PD", "PDE"). `zeilen` are the
// file's lines, `proSequenz` the lines of a sequence; nothing without a
// section.
struct ProfilZeile {
    std::size_t zeile = 0;
    int profil = 0;
    int sequenz = 0;
    int nr = 0;  // 0: the section's own line
};
inline std::vector<ProfilZeile> profilZeilen(const std::vector<std::string>& zeilen, int proSequenz) {
    std::vector<ProfilZeile> p;
    std::size_t i = 0;
    while (i < zeilen.size() && zeilen[i] != kProfilAnfang) ++i;
    if (i == zeilen.size() || proSequenz <= 0) return p;
    p.push_back({i, 0, 0, 0});
    int profil = 0, wert = 0;
    for (++i; i < zeilen.size() && profil < kAnzProfile && zeilen[i].rfind(kProfilAnfang, 0) == 0; ++i) {
        if (zeilen[i] == kProfilEnde) {
            p.push_back({i, profil++, 0, 0});
            wert = 0;
            continue;
        }
        p.push_back({i, profil, wert / proSequenz, kSequenzParameter[static_cast<std::size_t>(wert % proSequenz)]});
        ++wert;
    }
    return p;
}

// A file's lines (without CR).
inline std::vector<std::string> dateiZeilen(const std::filesystem::path& datei) {
    std::vector<std::string> zeilen;
    std::ifstream in(datei, std::ios::binary);
    for (std::string z; std::getline(in, z);) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        zeilen.push_back(z);
    }
    return zeilen;
}

// A file's data lines by key, with their value texts; with the lines of a
// sequence (sequenzZeilen), its profile sequences' values too.
inline std::map<std::string, std::string> satzWerte(const std::filesystem::path& datei, int proSequenz = 0) {
    std::map<std::string, std::string> w;
    const auto zeilen = dateiZeilen(datei);
    const auto profile = profilZeilen(zeilen, proSequenz);
    const std::size_t abschnitt = profile.empty() ? zeilen.size() : profile.front().zeile;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        DatenZeile z;
        if (i >= abschnitt && i <= profile.back().zeile) continue;
        if (!bLeseDatenZeile(zeilen[i], z) || z.feld[FELD_PARAM] <= 0) continue;
        w[zeilenSchluessel(z)] = z.wert;
    }
    for (const ProfilZeile& p : profile)
        if (p.nr != 0) w[profilSchluessel(p.profil, p.sequenz, p.nr)] = zeilen[p.zeile].substr(kProfilAnfang.size());
    return w;
}

// The value a file holds on the first line of parameter nr whose field `feld`
// (FELD_KANAL, FELD_MAGNET, FELD_REGLER, FELD_J1939 ...) is `index`; none
// without such a line.
inline std::optional<std::string> dateiWert(const std::filesystem::path& datei, int nr, int feld, int index) {
    for (const std::string& zeile : dateiZeilen(datei)) {
        DatenZeile z;
        if (bLeseDatenZeile(zeile, z) && z.feld[FELD_PARAM] == nr && z.feld[static_cast<std::size_t>(feld)] == index)
            return z.wert;
    }
    return std::nullopt;
}

// Replaces that value in the file, as a user types it; false without such a line.
inline bool setzeDateiWert(const std::filesystem::path& datei, int nr, int feld, int index, const std::string& wert) {
    std::string aus;
    bool gefunden = false;
    for (const std::string& zeile : dateiZeilen(datei)) {
        DatenZeile z;
        if (!gefunden && bLeseDatenZeile(zeile, z) && z.feld[FELD_PARAM] == nr &&
            z.feld[static_cast<std::size_t>(feld)] == index) {
            z.wert = wert;
            vSchreibeDatenZeile(aus, z);
            gefunden = true;
            continue;
        }
        aus += zeile + "\r\n";
    }
    if (gefunden) std::ofstream(datei, std::ios::binary | std::ios::trunc) << aus;
    return gefunden;
}

// Replaces the value of parameter nr in a sequence of a profile in the
// file's profile section (`proSequenz` lines a sequence); false without it.
inline bool setzeSequenzWert(const std::filesystem::path& datei, int proSequenz, int profil, int sequenz, int nr,
                             const std::string& wert) {
    auto zeilen = dateiZeilen(datei);
    for (const ProfilZeile& p : profilZeilen(zeilen, proSequenz)) {
        if (p.nr != nr || p.profil != profil || p.sequenz != sequenz) continue;
        zeilen[p.zeile] = std::string(kProfilAnfang) + wert;
        std::string aus;
        for (const std::string& z : zeilen) aus += z + "\r\n";
        std::ofstream(datei, std::ios::binary | std::ios::trunc) << aus;
        return true;
    }
    return false;
}

// Where a module of the generation keeps a parameter: second generation
// (group, position), first generation (write code, item); a value the module
// only reports (a factor) where it is read.
inline std::pair<int, int> modulOrt(int generation, int nr) {
    const int vorher = cGetQVLV2Flag();
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    int gruppe = 0;
    int pos = iGetParamGruppeMC(&gruppe, nr);
    if (pos < 0) pos = iGetParamGruppePC(&gruppe, nr);
    vSetQVLV2Flag(vorher);
    return {gruppe, pos};
}

// The module's value of a parameter as text (a number of the second
// generation as the unsigned number the wire carries), "(none)" when it keeps none.
inline std::string modulWert(const orva_sim::SimModule& sim, int generation, int nr, int instanz) {
    const auto [g, pos] = modulOrt(generation, nr);
    if (generation == 1) return sim.v1(g, pos, instanz).value_or("(none)");
    const auto v = sim.v2(g, pos, instanz);
    if (!v) return "(none)";
    return v->kind == orva_sim::WireValue::Kind::Text ? v->text : std::to_string(v->number);
}

// Gives the module a number where it keeps the parameter (the second
// generation keeps the number's width); false where it keeps none.
inline bool setzeModulWert(orva_sim::SimModule& sim, int generation, int nr, int instanz, std::uint32_t zahl) {
    const auto [g, pos] = modulOrt(generation, nr);
    if (generation == 1) {
        sim.setV1(g, pos, instanz, std::to_string(static_cast<std::int32_t>(zahl)));
        return true;
    }
    auto v = sim.v2(g, pos, instanz);
    if (!v) return false;
    v->number = zahl;
    sim.setV2(g, pos, instanz, *v);
    return true;
}

// The module of `profil` as the program read it into a file: with the
// configuration string the file holds (a first-generation module gives it
// shorter), which the capabilities follow (the active controllers among them).
inline orva_sim::Profile modulWieGelesen(const std::filesystem::path& datei, const orva_sim::Profile& profil) {
    constexpr std::size_t kKonfigZeile = 3;
    orva_sim::Profile p = profil;
    const auto zeilen = dateiZeilen(datei);
    if (zeilen.size() > kKonfigZeile && !zeilen[kKonfigZeile].empty()) p.configuration = zeilen[kKonfigZeile];
    return p;
}

// The controllers the program counts active on the module a file was read from.
inline int aktiveRegler(const std::filesystem::path& datei, const orva_sim::Profile& profil) {
    int n = 0;
    orva_sim::imZustandDesModuls(modulWieGelesen(datei, profil), profil.generation, [&] { n = cGetAnzAktRegler(); });
    return n;
}

namespace bearbeiten_detail {

// The element a data line names made current, as the file's loader makes it
// (the bus indices, the channel, the solenoid and its channel, the
// controller); the index the value is stored at.
inline int waehle(const DatenZeile& z) {
    const auto f = [&z](int feld) { return z.feld[static_cast<std::size_t>(feld)]; };
    if (f(FELD_TELEGRAMM) >= 0) { cSetTgIndex(f(FELD_TELEGRAMM)); return f(FELD_TELEGRAMM); }
    if (f(FELD_HART) >= 0) { cSetHARTIndex(f(FELD_HART)); return f(FELD_HART); }
    if (f(FELD_J1939) >= 0) { cSetJ1939Index(f(FELD_J1939)); return f(FELD_J1939); }
    if (f(FELD_REGLER) >= 0) {
        cSetKanalNr(f(FELD_REGLER));
        cSetReglerNr(f(FELD_REGLER));
        return f(FELD_REGLER);
    }
    if (f(FELD_BUS) >= 0) { cSetPdoNr(f(FELD_BUS)); return f(FELD_BUS); }
    if (f(FELD_MAGNET) >= 0) {
        const int s = f(FELD_MAGNET);
        if (iGetParamArray(z.feld[FELD_PARAM]) == kArraySolenoid) {
            vSetMagnetIndex(s);
            const int k = iGetKanalNrVonMagnetNr(s);
            if (k >= 0 && k < 8) cSetKanalNr(k);
        } else {
            cSetKanalNr(s);
        }
        return s;
    }
    if (f(FELD_KANAL) >= 0) {
        cSetKanalNr(f(FELD_KANAL));
        return f(FELD_KANAL);
    }
    return std::max(f(FELD_ELEMENT), 0);
}

// A value of the file taken into the program's store (as its loader takes it).
inline void speichere(int nr, int index, int typ, const std::string& wert) {
    switch (iGetParamTypeClass(typ)) {
    case 0: cSetParamValue(nr, index, wert.c_str(), 0, 0.0); break;
    case 1: {
        long long n = 0;
        if (!bDateiInt(wert, &n)) return;
        if (typ == 1) n = iTyp1Wert(n);
        cSetParamValue(nr, index, nullptr, static_cast<int>(static_cast<std::uint32_t>(n)), 0.0);
        break;
    }
    case 2: {
        double d = 0.0;
        if (bDateiDouble(wert, &d)) cSetParamValue(nr, index, nullptr, 0, d);
        break;
    }
    default: break;
    }
}

// The values the edit writes into the program's store, put back afterwards.
class StoreSicherung {
public:
    void merke(int nr, int index) {
        Alt a{nr, index, {}, 0, 0.0};
        cGetParamValue(nr, index, &a.text, &a.i, &a.d);
        alt_.push_back(std::move(a));
    }
    ~StoreSicherung() {
        for (auto it = alt_.rbegin(); it != alt_.rend(); ++it) cSetParamValue(it->nr, it->index, it->text.c_str(), it->i, it->d);
    }

private:
    struct Alt {
        int nr;
        int index;
        std::string text;
        int i;
        double d;
    };
    std::vector<Alt> alt_;
};

// The selection parameters, put back afterwards.
class WahlSicherung {
public:
    WahlSicherung() {
        for (std::size_t k = 0; k < kWahl.size(); ++k) cGetParamValue(kWahl[k], 0, nullptr, &alt_[k], nullptr);
    }
    ~WahlSicherung() {
        for (std::size_t k = 0; k < kWahl.size(); ++k) cSetParamValue(kWahl[k], 0, nullptr, alt_[k], 0.0);
    }

private:
    static constexpr std::array<int, 10> kWahl = {101, 102, 103, 30001, 30024, 31001, 31003, 32001, 32006, 33001};
    std::array<int, 10> alt_{};
};

struct Zeile {
    std::string text;  // the whole line as the file holds it (without CR)
    DatenZeile z;
    bool daten = false;
    int index = 0;
    int typ = -1;
    bool bearbeitet = false;
    std::string neu;
    double toleranz = 0.0;
    bool reglerAusserhalb = false;
    bool anfangsGueltig = true;  // within its limits as the file holds the set
    double aufloesung = 0.0;     // the module's resolution the edit was made on
};

// The channel a line's value belongs to (a solenoid's: the channel that
// drives it), -1 for a value of the whole module.
inline int kanalDerZeile(const Zeile& l) {
    const int nr = l.z.feld[FELD_PARAM];
    if (l.z.feld[FELD_MAGNET] >= 0 && iGetParamArray(nr) == kArraySolenoid) return iGetKanalNrVonMagnetNr(l.index);
    if (l.z.feld[FELD_REGLER] >= 0) return l.z.feld[FELD_REGLER];
    if (l.z.feld[FELD_KANAL] >= 0) return l.z.feld[FELD_KANAL];
    if (l.z.feld[FELD_MAGNET] >= 0) return l.z.feld[FELD_MAGNET];
    return -1;
}

// The limits of an integer, as numbers (unsigned where the catalogue says so).
inline bool ganzGrenzen(int nr, int index, double& lo, double& hi) {
    std::int64_t a = 0, b = 0;  // room for every width the limits are written in
    if (!cGetParamMinVal(&a, nr, index) || !cGetParamMaxVal(&b, nr, index)) return false;
    lo = static_cast<std::int32_t>(a);
    hi = cGetParamUnsignedLimits(nr) ? static_cast<double>(static_cast<std::uint32_t>(b))
                                     : static_cast<double>(static_cast<std::int32_t>(b));
    return lo <= hi;
}

// The signal type that decides which analog inputs an input choice may take
// (a voltage input for a voltage signal, a current input for a current one).
inline int signalTypVonEingang(int nr) {
    switch (nr) {
    case 502: return 501;
    case 10502: return 10501;
    case 1202: return 1201;
    case 101202: return 101201;
    default: return 0;
    }
}
inline bool eingangPasst(int nr, int index, int wert) {
    const int typParam = signalTypVonEingang(nr);
    if (typParam == 0 || wert == 255) return true;
    int typ = 0;
    cGetParamValue(typParam, index, nullptr, &typ, nullptr);
    if (typ == 0) return cGetAnaEinUAktiv(wert) == 1;
    if (typ == 1) return cGetAnaEinIAktiv(wert) == 1;
    return true;
}

// The entries a parameter's selection list offers for the element, within
// its limits, that the set's other values let it take.
inline std::vector<int> angeboten(int nr, int index) {
    std::vector<int> werte;
    double lo = 0.0, hi = 0.0;
    const bool grenzen = ganzGrenzen(nr, index, lo, hi);
    const int n = cSelectParAnzAuswahl(nr);
    for (int k = 0; k < n; ++k) {
        std::string text;
        int wert = 0;
        vSelectParAuswahlText(text, wert, nr, index, 0, k);
        if (text.empty() || std::find(werte.begin(), werte.end(), wert) != werte.end()) continue;
        if (grenzen && (wert < lo || wert > hi)) continue;
        if (!eingangPasst(nr, index, wert)) continue;
        werte.push_back(wert);
    }
    return werte;
}

// Where in its range a number is put: well inside, away from both limits
// (a value whose upper bits a narrow field would lose shows it), and another
// place for each element.
inline double anteil(int index, bool oben) {
    const double schritt = 0.04 * static_cast<double>(((index % 5) + 5) % 5);
    return oben ? 0.62 + schritt : 0.22 + schritt;
}

// Another value for an integer; the one it holds when there is none.
inline long long neueGanzzahl(int nr, int index, long long alt) {
    if (cSelectParAnzAuswahl(nr) > 0) {
        const auto werte = angeboten(nr, index);
        // The entry after the one it holds (the first when it holds none offered).
        // Another entry for each element (a value kept once for every
        // element shows as the last one written).
        if (werte.empty()) return alt;
        const auto it = std::find(werte.begin(), werte.end(), alt);
        if (it == werte.end()) return werte[static_cast<std::size_t>(index) % werte.size()];
        if (werte.size() < 2) return alt;
        const std::size_t hier = static_cast<std::size_t>(it - werte.begin());
        const std::size_t weiter = 1 + static_cast<std::size_t>(index) % (werte.size() - 1);
        return werte[(hier + weiter) % werte.size()];
    }
    double lo = 0.0, hi = 0.0;
    if (!ganzGrenzen(nr, index, lo, hi) || lo == hi) return alt;
    double schritt = 1.0;
    if (cGetParamSchritt(&schritt, nr) < 0 || !(schritt >= 1.0)) schritt = 1.0;
    schritt = std::round(schritt);
    // Well inside the range, away from both limits: a value whose upper
    // bits a narrow field would lose shows it.
    long long v = static_cast<long long>(lo + std::round((hi - lo) * anteil(index, true) / schritt) * schritt);
    if (v == alt) v = static_cast<long long>(lo + std::round((hi - lo) * anteil(index, false) / schritt) * schritt);
    if (v == alt) v = alt + static_cast<long long>(schritt) <= hi ? alt + static_cast<long long>(schritt) : alt - static_cast<long long>(schritt);
    return std::clamp(static_cast<double>(v), lo, hi) == static_cast<double>(v) ? v : alt;
}

// The module's resolution of a double and how its value is converted on the
// way (code 1: a factor; 0: none; another code: a conversion of its own).
inline double aufloesung(int nr, int& code) {
    double f = 1.0;
    code = cGetParamFaktor(&f, nr);
    if (code != 1 || !(f > 0.0)) return 0.0;
    return f;
}

// Another value for a double, on the module's resolution and the control's
// step within the limits; the one it holds when there is none.
inline double neueKommazahl(int nr, int index, double alt, double& toleranz, int stelle = -1) {
    if (stelle < 0) stelle = index;
    double lo = 0.0, hi = 0.0;
    toleranz = 1e-6 * std::max(1.0, std::abs(alt));
    if (!cGetParamMinVal(&lo, nr, index) || !cGetParamMaxVal(&hi, nr, index) || !(lo < hi)) return alt;
    int code = 0;
    const double f = aufloesung(nr, code);
    double schritt = 0.0;
    if (cGetParamSchritt(&schritt, nr) < 0 || !(schritt > 0.0)) schritt = 0.0;
    double runden = 0.0;
    const int rundung = cGetParamRunden(&runden, nr);
    // A value the module keeps without a factor travels as a whole number.
    const double raster = code == 1 ? std::max(f, schritt) : code == 0 ? std::max(1.0, std::round(schritt)) : 0.0;
    const auto aufRaster = [&](double ziel) {
        if (rundung == 2) return dFreqRundenWert(ziel, nullptr);  // a dither frequency: a whole, even period
        if (raster > 0.0) {
            double n = std::round(ziel / raster);
            if (n * raster < lo) n = std::ceil(lo / raster - 1e-9);
            if (n * raster > hi) n = std::floor(hi / raster + 1e-9);
            return n * raster;
        }
        return ziel;
    };
    double v = aufRaster(lo + (hi - lo) * anteil(stelle, true));
    const double abstand = std::max(f, 1e-6 * std::max(1.0, std::abs(alt)));
    if (std::abs(v - alt) <= abstand) v = aufRaster(lo + (hi - lo) * anteil(stelle, false));
    if (std::abs(v - alt) <= abstand || v < lo || v > hi) return alt;
    if (code == 1) toleranz = f / 2.0;
    else if (code != 0) toleranz = 0.01 * std::max(1.0, std::abs(v));  // a conversion of its own
    return v;
}

// Another text of the same length limit.
inline std::string neuerText(int nr, int index, const std::string& alt) {
    const int laenge = iGetCharTypeLen(nr) - 1;
    if (laenge < 1) return alt;
    std::string t = "E" + std::to_string(nr % 1000) + "-" + std::to_string(index);
    if (static_cast<int>(t.size()) > laenge) t = std::to_string(index) + t;
    if (static_cast<int>(t.size()) > laenge) t.resize(static_cast<std::size_t>(laenge));
    if (t == alt) t[0] = 'F';
    return t;
}

// Whether a send may write the parameter: the module keeps it at a place the
// program writes.
inline bool schreibbar(int nr) {
    int gruppe = -1;
    return iGetParamGruppeMC(&gruppe, nr) >= 0 && gruppe >= 0 && pcGetParameterWRStatus(nr) == "wr";
}

// The edited value of a line as the file writes it; empty for none.
inline std::string bearbeite(Zeile& l) {
    const int nr = l.z.feld[FELD_PARAM];
    switch (iGetParamTypeClass(l.typ)) {
    case 0: {
        const std::string t = neuerText(nr, l.index, l.z.wert);
        return t == l.z.wert ? "" : t;
    }
    case 1: {
        long long n = 0;
        if (!bDateiInt(l.z.wert, &n)) return "";
        const long long alt = l.typ == 1 ? iTyp1Wert(n) : static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
        const long long v = neueGanzzahl(nr, l.index, alt);
        if (v == alt) return "";
        const int i = static_cast<int>(static_cast<std::uint32_t>(v));
        return std::to_string(l.typ == 1 ? iTyp1Datei(i) : i);
    }
    case 2: {
        double d = 0.0;
        if (!bDateiDouble(l.z.wert, &d)) return "";
        const double v = neueKommazahl(nr, l.index, d, l.toleranz);
        int code = 0;
        l.aufloesung = aufloesung(nr, code);
        return v == d ? "" : sDateiDouble(v, 9);
    }
    default: return "";
    }
}

// Whether an edited value still lies where the program takes it once every
// other value is edited too (limits and list entries may follow other values).
inline bool nochGueltig(const Zeile& l, const std::string& wert) {
    const int nr = l.z.feld[FELD_PARAM];
    switch (iGetParamTypeClass(l.typ)) {
    case 1: {
        long long n = 0;
        bDateiInt(wert, &n);
        const long long v = l.typ == 1 ? iTyp1Wert(n) : n;
        if (cSelectParAnzAuswahl(nr) > 0) {
            const auto w = angeboten(nr, l.index);
            return std::find(w.begin(), w.end(), v) != w.end();
        }
        double lo = 0.0, hi = 0.0;
        return !ganzGrenzen(nr, l.index, lo, hi) || (static_cast<double>(v) >= lo && static_cast<double>(v) <= hi);
    }
    case 2: {
        double v = 0.0, lo = 0.0, hi = 0.0;
        bDateiDouble(wert, &v);
        if (!cGetParamMinVal(&lo, nr, l.index) || !cGetParamMaxVal(&hi, nr, l.index)) return true;
        const double genau = 1e-9 * std::max(1.0, std::abs(v));
        return v >= lo - genau && v <= hi + genau;
    }
    default: return true;
    }
}

// The edited value of a profile sequence's line (the text after "PD"); empty
// for none. A number within its limits on its resolution (speed,
// acceleration and deceleration also within the drive maxima the profiles
// are tested against), the sequence's end output switched over, another entry
// for the active output, another value for the profile's flags.
inline std::string bearbeiteSequenzWert(int nr, int profil, int sequenz, const std::string& alt, double& toleranz) {
    double d = 0.0;
    if (!bDateiDouble(alt, &d)) return "";
    int typ = -1;
    if (!pvGetParamInfo(&typ, nr, profil)) return "";
    if (iGetParamTypeClass(typ) == 2) {
        const double v = neueKommazahl(nr, profil, d, toleranz, profil + sequenz);
        // The file keeps six decimals.
        toleranz = std::max(toleranz, 1e-6);
        const auto imProfilTest = [&](double x) {
            switch (nr) {
            case 186: return x >= 0.0 && x <= dProfMaxGeschw();
            case 187:
            case 188: return x >= 0.0 && x <= dProfMaxBeschl();
            default: return true;
            }
        };
        return v == d || !imProfilTest(v) ? "" : sDateiDouble(v, 6);
    }
    const auto a = static_cast<long long>(std::llround(d));
    long long v = neueGanzzahl(nr, profil, a);
    if (nr == 1086) {
        v = a ^ SEQ_FLAG_ENDAUSGANG;
        double lo = 0.0, hi = 0.0;
        if (ganzGrenzen(nr, profil, lo, hi) && (static_cast<double>(v) < lo || static_cast<double>(v) > hi)) v = a;
    }
    return v == a ? "" : std::to_string(v);
}

}  // namespace bearbeiten_detail

// Writes `nach`: the file `von` with every value a send may write edited (see
// the top of this file), judged by the catalogue as it answers for the module
// of `profil` once the file's set is loaded, as the program judges it before
// a send. Gives the edits.
inline std::vector<Aenderung> satzBearbeiten(const std::filesystem::path& von, const std::filesystem::path& nach,
                                             const orva_sim::Profile& profil) {
    using namespace bearbeiten_detail;
    std::vector<Zeile> zeilen;
    const auto texte = dateiZeilen(von);
    const auto profile = profilZeilen(texte, sequenzZeilen(profil));
    for (const std::string& t : texte) {
        Zeile l;
        l.text = t;
        // The closing line is no parameter line.
        l.daten = bLeseDatenZeile(t, l.z) && l.z.feld[FELD_PARAM] > 0;
        zeilen.push_back(std::move(l));
    }
    // Nor are the profile section's lines.
    for (const ProfilZeile& p : profile) zeilen[p.zeile].daten = false;
    const orva_sim::Profile wieGelesen = modulWieGelesen(von, profil);
    std::vector<Aenderung> aenderungen;
    orva_sim::imZustandDesModuls(wieGelesen, profil.generation, [&] {
        const WahlSicherung wahl;
        StoreSicherung store;
        const int freieKanaele = cGetAnzFreiKanaele();
        // The file's set in the program's store, so that limits and list
        // entries that follow other values of the set follow these. A
        // solenoid's channel is looked for among all channels, as the file's
        // load, a send and a read look for it.
        vAlleKanaeleFrei();
        for (Zeile& l : zeilen) {
            if (!l.daten) continue;
            const int nr = l.z.feld[FELD_PARAM];
            l.index = waehle(l.z);
            if (!pvGetParamInfo(&l.typ, nr, l.index)) {
                l.daten = false;
                continue;
            }
            store.merke(nr, l.index);
            speichere(nr, l.index, l.typ, l.z.wert);
            l.reglerAusserhalb = l.z.feld[FELD_REGLER] >= static_cast<int>(cGetAnzAktRegler());
        }
        // The scaling factors a send judges the set by: those the program
        // works out from the set's scaling (a first-generation module reports
        // them for the scaling the send gives it first).
        const auto faktoren = [&] {
            for (int k = 0; k < profil.channels && k < 8; ++k) {
                cSetKanalNr(k);
                for (int nr : {11528, 11535, 11551, 11552, 11547}) {
                    int t = -1;
                    if (!pvGetParamInfo(&t, nr, k)) continue;
                    store.merke(nr, k);
                    dFaktorRechnen(nr, 1);
                }
            }
        };
        faktoren();
        for (Zeile& l : zeilen) {
            if (!l.daten) continue;
            waehle(l.z);
            l.anfangsGueltig = nochGueltig(l, l.z.wert);
        }
        for (Zeile& l : zeilen) {
            if (!l.daten) continue;
            const int nr = l.z.feld[FELD_PARAM];
            if (!schreibbar(nr)) continue;
            waehle(l.z);
            l.neu = bearbeite(l);
            if (l.neu.empty()) continue;
            l.bearbeitet = true;
            speichere(nr, l.index, l.typ, l.neu);
        }
        // A value whose limits or entries moved with the others' edits is
        // made again within them, and so is a value left as it was that the
        // edits put outside its limits; one that cannot be goes back to what
        // it was, or takes back the edits of its element.
        const auto neuInnerhalb = [&](Zeile& l) {
            const int nr = l.z.feld[FELD_PARAM];
            speichere(nr, l.index, l.typ, l.z.wert);
            l.neu = schreibbar(nr) ? bearbeite(l) : std::string();
            l.bearbeitet = !l.neu.empty() && nochGueltig(l, l.neu);
            if (l.bearbeitet) speichere(nr, l.index, l.typ, l.neu);
            return l.bearbeitet;
        };
        for (int runde = 0; runde < 6; ++runde) {
            faktoren();
            bool zurueck = false;
            std::vector<int> kanaele;
            for (Zeile& l : zeilen) {
                if (!l.daten) continue;
                waehle(l.z);
                if (!l.bearbeitet) {
                    if (!l.anfangsGueltig || nochGueltig(l, l.z.wert)) continue;
                    if (neuInnerhalb(l)) zurueck = true;
                    else kanaele.push_back(kanalDerZeile(l));
                    continue;
                }
                // A solenoid's resolution follows the channel that drives it,
                // which other edits may change: the value is made again on it.
                int code = 0;
                if ((iGetParamTypeClass(l.typ) == 2 && aufloesung(l.z.feld[FELD_PARAM], code) != l.aufloesung) ||
                    !nochGueltig(l, l.neu)) {
                    neuInnerhalb(l);
                    zurueck = true;
                }
            }
            for (Zeile& l : zeilen) {
                if (!l.bearbeitet) continue;
                waehle(l.z);
                const int k = kanalDerZeile(l);
                if (k < 0 || std::find(kanaele.begin(), kanaele.end(), k) == kanaele.end()) continue;
                l.bearbeitet = false;
                speichere(l.z.feld[FELD_PARAM], l.index, l.typ, l.z.wert);
                zurueck = true;
            }
            if (!zurueck) break;
        }
        // The profiles' sequences, judged as the profile limit test judges
        // them; a profile's flags alike in each of its sequences' lines.
        cSetKanalNr(0);
        std::map<int, std::string> profilFlags;
        for (const ProfilZeile& p : profile) {
            if (p.nr == 0) continue;
            Zeile& l = zeilen[p.zeile];
            const std::string alt = l.text.substr(kProfilAnfang.size());
            std::string neu;
            if (p.nr == kProfilFlagsParam) {
                if (!profilFlags.count(p.profil))
                    profilFlags[p.profil] = bearbeiteSequenzWert(p.nr, p.profil, p.sequenz, alt, l.toleranz);
                neu = profilFlags[p.profil];
            } else {
                neu = bearbeiteSequenzWert(p.nr, p.profil, p.sequenz, alt, l.toleranz);
            }
            if (neu.empty()) continue;
            int typ = -1;
            pvGetParamInfo(&typ, p.nr, p.profil);
            l.bearbeitet = true;
            l.neu = neu;
            DatenZeile z;
            z.wert = alt;
            aenderungen.push_back({profilSchluessel(p.profil, p.sequenz, p.nr), p.nr, p.profil, typ, alt, neu, l.toleranz, z});
        }
        vSetAnzFreiKanaele(freieKanaele);
    });
    std::string aus;
    for (const Zeile& l : zeilen) {
        if (!l.bearbeitet) {
            aus += l.text + "\r\n";
            continue;
        }
        if (!l.daten) {
            aus += std::string(kProfilAnfang) + l.neu + "\r\n";
            continue;
        }
        DatenZeile z = l.z;
        z.wert = l.neu;
        vSchreibeDatenZeile(aus, z);
        aenderungen.push_back({zeilenSchluessel(l.z), l.z.feld[FELD_PARAM], l.index, l.typ, l.z.wert, l.neu, l.toleranz, l.z, l.reglerAusserhalb});
    }
    std::ofstream(nach, std::ios::binary | std::ios::trunc) << aus;
    return aenderungen;
}

// Whether a value read back is the one sent: a text alike, a number within
// the tolerance of its edit.
inline bool gleicherWert(const Aenderung& a, const std::string& erwartet, const std::string& gelesen) {
    if (iGetParamTypeClass(a.typ) == 0) return gelesen == erwartet;
    double x = 0.0, y = 0.0;
    if (!bDateiDouble(gelesen, &x) || !bDateiDouble(erwartet, &y)) return gelesen == erwartet;
    return std::abs(x - y) <= std::max(a.toleranz, 1e-9 * std::max(1.0, std::abs(y)));
}
inline bool wieGesendet(const Aenderung& a, const std::string& gelesen) { return gleicherWert(a, a.neu, gelesen); }


// How a send was asked for: the module's fieldbus and whether the J1939 or
// the HART set goes too (the batch send's words j1939 and hart, or the
// hidden choice of a service send; never from the menu's own send).
struct Sendeweg {
    char bus = 'A';
    bool j1939 = false;
    bool hart = false;
};

// What the program's send leaves out by its own rules, and why: a value
// edited there does not reach the module, so the read after the send gives
// the module's own value again; or the program keeps or puts a value of its
// own there (not compared): the send makes one, or neither the send nor the
// read of the whole set moves it, so that the set keeps what it held (a read
// by a new run of the program gives the default). The edit leaves alone what
// a send never writes: values only read (the module's identity, live values,
// factors it reports) and values only written (the selectors of an index,
// commands).
struct AusDemSenden {
    std::vector<int> params;
    bool (*gilt)(const Sendeweg&);
    const char* warum;
    bool vomProgramm = false;
};
inline const std::vector<AusDemSenden>& ausDemSenden() {
    static const std::vector<AusDemSenden> kRegeln = {
        {{1501, 1502, 1503, 1504, 1505, 1506, 1507, 1508, 1509}, [](const Sendeweg&) { return true; },
         "temperature statistics and operating hours: what the module measured; only the statistics window clears them"},
        {{10911, 10912, 10913, 10915}, [](const Sendeweg&) { return true; },
         "the ADC trim (group 61) travels only from the ADC scaling dialog, never with the whole set", true},
        {{1820}, [](const Sendeweg&) { return true; },
         "1820 has no place of its own on the module: it is kept where 1801 is, which the read gives to 1801", true},
        {{32002, 32003, 32005}, [](const Sendeweg& w) { return w.bus == 'D' && !w.j1939; },
         "J1939 set without the word j1939: only the index settings (32001, 32004, 32006) go out, the set is read back"},
        {{32003}, [](const Sendeweg& w) { return w.bus == 'D' && w.j1939; },
         "J1939 set with the word j1939: the name's high double word is made from the module's serial number", true},
        {{33002, 33003, 33004, 33005, 33006, 33007, 33008, 33009}, [](const Sendeweg& w) { return w.bus == 'E' && !w.hart; },
         "HART set without the word hart: it is only read back"},
        {{33004, 33007, 33008, 33009}, [](const Sendeweg& w) { return w.bus == 'E' && w.hart; },
         "HART set with the word hart: the device id is made from the module's serial number, the date goes out as its "
         "defaults",
         true},
    };
    return kRegeln;
}

// How a send treats an edited value: sends it, leaves it out (the module
// keeps its own) or puts a value of its own there.
enum class Gesendet { Ja, Nein, VomProgramm };
inline Gesendet gesendet(const Sendeweg& weg, const Aenderung& a, std::string* warum) {
    // A controller beyond the module's active ones is neither read nor sent:
    // after a read it holds what the program gives it.
    if (a.reglerAusserhalb) return Gesendet::VomProgramm;
    for (const auto& r : ausDemSenden())
        if (r.gilt(weg) && std::find(r.params.begin(), r.params.end(), a.nr) != r.params.end()) {
            if (warum) *warum = r.warum;
            return r.vomProgramm ? Gesendet::VomProgramm : Gesendet::Nein;
        }
    return Gesendet::Ja;
}

// The controller a file line's key names (-1: none).
inline int reglerDesSchluessels(const std::string& schluessel) {
    std::size_t a = 0;
    for (int feld = 0; feld < 5; ++feld) {
        a = schluessel.find('/', a);
        if (a == std::string::npos) return -1;
        ++a;
    }
    return std::atoi(schluessel.c_str() + a);
}

// What an edited round trip found: the set of the first read (`vorher`), the
// edits sent, and the set read after the send (`nachher`), both by key (see
// satzWerte). Every edited value comes back as sent (one the send leaves out
// as the module held it), every other value as the first read gave it (the
// controllers from `aktiveRegler` on hold what the program gives them), and
// the second read brings nothing the first did not; the parameters `ohne`
// are not looked at. Empty when all is well.
inline std::vector<std::string> rundreiseBefunde(const std::vector<Aenderung>& aenderungen,
                                                 const std::map<std::string, std::string>& vorher,
                                                 const std::map<std::string, std::string>& nachher, const Sendeweg& weg,
                                                 int aktiveRegler, const std::vector<int>& ohne = {}) {
    const auto gelesen = [&](const std::string& k) {
        const auto it = nachher.find(k);
        return it == nachher.end() ? std::string("(none)") : it->second;
    };
    std::vector<std::string> d;
    std::map<std::string, bool> angesehen;
    const auto ohneNr = [&](int nr) { return std::find(ohne.begin(), ohne.end(), nr) != ohne.end(); };
    for (const auto& a : aenderungen) {
        angesehen[a.schluessel] = true;
        if (ohneNr(a.nr)) continue;
        const std::string g = gelesen(a.schluessel);
        std::string warum;
        const Gesendet wie = gesendet(weg, a, &warum);
        if (wie == Gesendet::VomProgramm) continue;
        if (wie == Gesendet::Nein) {
            if (!gleicherWert(a, a.alt, g))
                d.push_back(a.schluessel + ": " + a.alt + " became " + g + " (file " + a.neu + "), yet " + warum);
        } else if (!wieGesendet(a, g)) {
            d.push_back(a.schluessel + ": " + a.alt + " edited to " + a.neu + ", read back " + g);
        }
    }
    for (const auto& [k, v] : vorher) {
        if (angesehen.count(k)) continue;
        if (ohneNr(std::atoi(k.c_str())) || reglerDesSchluessels(k) >= aktiveRegler) continue;
        if (gelesen(k) != v) d.push_back(k + ": not edited, " + v + " read back as " + gelesen(k));
    }
    for (const auto& [k, v] : nachher)
        if (!vorher.count(k)) d.push_back(k + ": " + v + " read back, which the first read did not bring");
    return d;
}

}  // namespace orva_test
