#pragma once
// A set as a parameter file holds it and as the simulated module holds it,
// for the tests of the roads that read, send and read again: what differs
// between two reads, and what a send changed in the module (header only).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "files/parameter_file_format.h"
#include "sim/sim_catalogue.h"
#include "sim/sim_module.h"

namespace orva_test {

// A parameter file's lines; the date and time it was written (10641, 10642)
// left out, the only lines two reads of one set may differ in, and the lines
// of the parameters named.
inline std::vector<std::string> satzZeilen(const std::filesystem::path& datei, std::vector<int> ohne = {}) {
    ohne.insert(ohne.end(), {10641, 10642});
    std::ifstream in(datei, std::ios::binary);
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(in, z);) {
        const bool weg = std::any_of(ohne.begin(), ohne.end(), [&](int nr) {
            return z.find("\x1A" + std::to_string(nr) + "\x1A") != std::string::npos;
        });
        if (!weg) zeilen.push_back(z);
    }
    return zeilen;
}

// The lines of two files that differ, by line number.
inline std::vector<std::string> zeilenUnterschiede(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> d;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const std::string x = i < a.size() ? a[i] : "(none)";
        const std::string y = i < b.size() ? b[i] : "(none)";
        if (x != y) d.push_back("line " + std::to_string(i + 1) + ": " + x + " -> " + y);
    }
    return d;
}

// The module's set as text, keyed by where it keeps it; without what it
// measures (second generation: from position 200 on, except the group's own
// item at 255; first generation: the live data of command 224).
using Stand = std::map<std::string, std::string>;
inline Stand modulStand(const orva_sim::SimModule& sim) {
    constexpr int kLiveAb = 200, kEigenesItem = 255, kLiveDatenV1 = 224;
    Stand s;
    for (const auto& [k, v] : sim.v2All()) {
        const auto [g, p, i] = k;
        if (p >= kLiveAb && p != kEigenesItem) continue;
        s["g" + std::to_string(g) + " p" + std::to_string(p) + " i" + std::to_string(i)] =
            v.kind == orva_sim::WireValue::Kind::Text ? "'" + v.text + "'" : std::to_string(v.number);
    }
    for (const auto& [k, v] : sim.v1All()) {
        const auto [c, n, i] = k;
        if (c == kLiveDatenV1) continue;
        s["c" + std::to_string(c) + " n" + std::to_string(n) + " i" + std::to_string(i)] = "'" + v + "'";
    }
    return s;
}

// Where the module keeps, in the protocol generation given, values that are
// no part of the set: the file name, date and time the set was sent with
// (10561 to 10563), and what the program only writes (selectors and
// commands: they hold what was asked last, and a read never brings them back).
inline std::vector<std::string> keinSatzwert(int generation) {
    const int generationVorher = cGetQVLV2Flag();
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    constexpr int kSendeDatei = 10561, kSendeDatum = 10562, kSendeZeit = 10563;
    std::vector<int> params{kSendeDatei, kSendeDatum, kSendeZeit};
    for (int p : MasterParamList())
        if (pcGetParameterWRStatus(p) == "w") params.push_back(p);
    std::vector<std::string> orte;
    for (int p : params) {
        int gruppe = 0;
        const int nr = iGetParamGruppeMC(&gruppe, p);
        if (nr < 0) continue;
        orte.push_back(generation == 2 ? "g" + std::to_string(gruppe) + " p" + std::to_string(nr) + " "
                                       : "c" + std::to_string(gruppe) + " n" + std::to_string(nr) + " ");
    }
    vSetQVLV2Flag(generationVorher);
    return orte;
}

// Where the module holds after the send another value of the set than before it.
inline std::vector<std::string> standUnterschiede(const Stand& vorher, const Stand& nachher, int generation) {
    const auto ohne = keinSatzwert(generation);
    std::vector<std::string> d;
    for (const auto& [k, v] : vorher) {
        if (std::any_of(ohne.begin(), ohne.end(), [&](const std::string& o) { return k.rfind(o, 0) == 0; }))
            continue;
        const auto it = nachher.find(k);
        if (it != nachher.end() && it->second != v) d.push_back(k + ": " + v + " -> " + it->second);
    }
    return d;
}

// The fieldbus set a file holds, against the module it was read from: each
// value of the file that the module keeps in its fieldbus group (not the
// selectors and take-over commands, which only the program writes) lies
// within the catalogue's limits and is the value the module holds for its bus
// index, taken into the program's units (a factor; the second generation
// counts the HART year from 1900). Findings, one a value; `gesehen` counts
// the values looked at.
inline std::vector<std::string> busSatzBefunde(const std::filesystem::path& datei, const orva_sim::SimModule& sim,
                                               int* gesehen = nullptr) {
    constexpr int kBusGruppeV2 = 101, kBusSchreibenV1 = 188, kHartJahr = 33009, kHartJahrBasis = 1900;
    const orva_sim::Profile profil = sim.profile();
    const int generation = profil.generation;
    std::vector<std::string> befunde;
    int n = 0;
    std::vector<std::string> zeilen;
    {
        std::ifstream in(datei, std::ios::binary);
        for (std::string z; std::getline(in, z);) {
            if (!z.empty() && z.back() == '\r') z.pop_back();
            zeilen.push_back(z);
        }
    }
    orva_sim::imZustandDesModuls(profil, generation, [&] {
        for (const std::string& zeile : zeilen) {
            DatenZeile z;
            if (!bLeseDatenZeile(zeile, z)) continue;
            const int nr = z.feld[FELD_PARAM];
            int gruppe = -1;
            const int pos = iGetParamGruppeMC(&gruppe, nr);
            if (gruppe != (generation == 2 ? kBusGruppeV2 : kBusSchreibenV1) || pos < 0) continue;
            if (pcGetParameterWRStatus(nr) == "w") continue;
            int busIndex = 0;
            switch (iGetParamArray(nr)) {
            case kArrayPdo: busIndex = z.feld[FELD_BUS]; break;
            case kArrayTelegram: busIndex = z.feld[FELD_TELEGRAMM]; break;
            case kArrayJ1939: busIndex = z.feld[FELD_J1939]; break;
            default: break;
            }
            const std::string wo = std::to_string(nr) + " [" + std::to_string(busIndex) + "]: file " + z.wert;
            // What the module holds; a bus index not written yet holds the values of index 0.
            std::string modulText;
            double modulZahl = 0.0;
            bool modulIstText = false;
            bool gefunden = false;
            for (int i : {busIndex, 0}) {
                if (generation == 2) {
                    const auto v = sim.v2(gruppe, pos, i);
                    if (!v) continue;
                    modulIstText = v->kind == orva_sim::WireValue::Kind::Text;
                    modulText = v->text;
                    modulZahl = v->number;
                } else {
                    const auto v = sim.v1(gruppe, pos, i);
                    if (!v) continue;
                    modulText = *v;
                    modulZahl = std::strtod(v->c_str(), nullptr);
                }
                gefunden = true;
                break;
            }
            ++n;
            if (!gefunden) {
                befunde.push_back(wo + ", the module holds nothing there");
                continue;
            }
            int typ = -1;
            pvGetParamInfo(&typ, nr, 0);
            if (typ == 0) {
                if (z.wert != modulText) befunde.push_back(wo + ", module '" + modulText + "'");
                continue;
            }
            if (modulIstText) {
                befunde.push_back(wo + ", the module holds a text there: '" + modulText + "'");
                continue;
            }
            const bool ganz = iGetParamTypeClass(typ) == 1;
            const bool vorzeichenlos = cGetParamUnsignedLimits(nr) != 0;
            // Numbers compared as the 32 bits the program keeps them in.
            const auto alsGanzzahl = [&](double d) {
                const auto bits = static_cast<std::uint32_t>(static_cast<std::int64_t>(d));
                return vorzeichenlos ? static_cast<double>(bits) : static_cast<double>(static_cast<std::int32_t>(bits));
            };
            double wert = std::strtod(z.wert.c_str(), nullptr);
            double lo = 0.0, hi = 0.0;
            bool grenzen = false;
            if (ganz) {
                wert = alsGanzzahl(wert);
                std::int64_t a = 0, b = 0;  // room for every width the limits are written in
                grenzen = cGetParamMinVal(&a, nr, 0) && cGetParamMaxVal(&b, nr, 0);
                lo = alsGanzzahl(static_cast<double>(static_cast<std::int32_t>(a)));
                hi = alsGanzzahl(static_cast<double>(static_cast<std::int32_t>(b)));
                modulZahl = alsGanzzahl(modulZahl);
                if (nr == kHartJahr && generation == 2) modulZahl += kHartJahrBasis;
            } else {
                grenzen = cGetParamMinVal(&lo, nr, 0) && cGetParamMaxVal(&hi, nr, 0);
                if (generation == 2 && cGetParamWireSigned(nr))
                    modulZahl = static_cast<std::int32_t>(static_cast<std::uint32_t>(modulZahl));
                double f = 1.0;
                if (cGetParamFaktor(&f, nr) == 1) modulZahl *= f;
            }
            const double genau = 1e-9 * std::max(1.0, std::abs(wert));
            if (grenzen && (wert < lo - genau || wert > hi + genau))
                befunde.push_back(wo + " outside " + std::to_string(lo) + " .. " + std::to_string(hi));
            if (std::abs(wert - modulZahl) > genau) befunde.push_back(wo + ", module " + std::to_string(modulZahl));
        }
    });
    if (gesehen) *gesehen = n;
    return befunde;
}

// A list of findings for a failure message, the first forty of them.
inline std::string liste(const std::vector<std::string>& d) {
    std::string s;
    for (std::size_t i = 0; i < d.size() && i < 40; ++i) s += d[i] + "\n";
    if (d.size() > 40) s += "... " + std::to_string(d.size() - 40) + " more\n";
    return s;
}

}  // namespace orva_test
