#pragma once
// Values of a parameter file as a user edits them in a text editor, and the
// same values where the simulated module keeps them: for the batch runs that
// read a module, edit the file, send it and compare what the module holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/transfer_groups.h"
#include "core/device_state.h"
#include "sim/sim_module.h"

namespace set_edits {

namespace fs = std::filesystem;

// The fields of a value line (the file format's own numbering).
enum Feld : int { kWert = 0, kParam = 2, kKanal = 4, kRegler = 7, kBus = 6, kJ1939 = 9 };

// Where a module of the generation keeps a parameter: second generation
// (group, position), first generation (write code, item); a value the module
// only reports (a factor) where it is read.
inline std::pair<int, int> ort(int generation, int param) {
    const int vorher = cGetQVLV2Flag();
    vSetQVLV2Flag(generation == 2 ? 1 : 0);
    int gruppe = 0;
    int nr = iGetParamGruppeMC(&gruppe, param);
    if (nr < 0) nr = iGetParamGruppePC(&gruppe, param);
    vSetQVLV2Flag(vorher);
    return {gruppe, nr};
}

// The module's value of a parameter as text (a number of the second
// generation as the unsigned number the wire carries), "(none)" when it keeps none.
inline std::string modulWert(const orva_sim::SimModule& sim, int generation, int param, int instanz) {
    const auto [g, nr] = ort(generation, param);
    if (generation == 1) return sim.v1(g, nr, instanz).value_or("(none)");
    const auto v = sim.v2(g, nr, instanz);
    if (!v) return "(none)";
    return v->kind == orva_sim::WireValue::Kind::Text ? v->text : std::to_string(v->number);
}

inline void setzeModulWert(orva_sim::SimModule& sim, int generation, int param, int instanz, std::uint32_t zahl) {
    const auto [g, nr] = ort(generation, param);
    if (generation == 1) {
        sim.setV1(g, nr, instanz, std::to_string(static_cast<std::int32_t>(zahl)));
        return;
    }
    auto v = sim.v2(g, nr, instanz);
    ASSERT_TRUE(v.has_value()) << param << " instance " << instanz;
    v->number = zahl;
    sim.setV2(g, nr, instanz, *v);
}

// The fields of one value line of a parameter file.
inline std::vector<std::string> felder(const std::string& zeile) {
    std::vector<std::string> f;
    std::size_t a = 0;
    for (std::size_t e; (e = zeile.find_first_of("\x1A\x19", a)) != std::string::npos; a = e + 1)
        f.push_back(zeile.substr(a, e - a));
    return f;
}

// The value a file holds for a parameter whose index field `feld` (kKanal,
// kRegler, kJ1939 ...) is `index`; nullopt when it holds none.
inline std::optional<std::string> dateiWert(const fs::path& datei, int param, int feld, int index) {
    std::ifstream in(datei, std::ios::binary);
    for (std::string z; std::getline(in, z);) {
        const auto f = felder(z);
        if (f.size() > static_cast<std::size_t>(feld) && f[kParam] == std::to_string(param) &&
            f[static_cast<std::size_t>(feld)] == std::to_string(index))
            return f[kWert];
    }
    return std::nullopt;
}

// The file with that value replaced, as a user types it.
inline void setzeDateiWert(const fs::path& datei, int param, int feld, int index, const std::string& wert) {
    std::ifstream in(datei, std::ios::binary);
    std::string alt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::string neu;
    bool gefunden = false;
    std::size_t a = 0;
    while (a < alt.size()) {
        std::size_t e = alt.find('\n', a);
        if (e == std::string::npos) e = alt.size() - 1;
        std::string zeile = alt.substr(a, e + 1 - a);
        const auto f = felder(zeile);
        if (!gefunden && f.size() > static_cast<std::size_t>(feld) && f[kParam] == std::to_string(param) &&
            f[static_cast<std::size_t>(feld)] == std::to_string(index)) {
            zeile = wert + zeile.substr(zeile.find('\x1A'));
            gefunden = true;
        }
        neu += zeile;
        a = e + 1;
    }
    ASSERT_TRUE(gefunden) << param << " at index " << index << " in " << datei;
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << neu;
}

}  // namespace set_edits
