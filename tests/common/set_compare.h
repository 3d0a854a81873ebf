#pragma once
// A set as a parameter file holds it and as the simulated module holds it,
// for the tests of the roads that read, send and read again: what differs
// between two reads, and what a send changed in the module (header only).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalogue/transfer_groups.h"
#include "catalogue/transfer_lists.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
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

// A list of findings for a failure message, the first forty of them.
inline std::string liste(const std::vector<std::string>& d) {
    std::string s;
    for (std::size_t i = 0; i < d.size() && i < 40; ++i) s += d[i] + "\n";
    if (d.size() > 40) s += "... " + std::to_string(d.size() - 40) + " more\n";
    return s;
}

}  // namespace orva_test
