#include "sim/sim_live_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_group_tables.h"
#include "catalogue/value_store.h"

namespace orva_sim {
namespace {

constexpr int kDatenBefehl = 224;
constexpr double kPi = 3.14159265358979;

bool isLive(int nr) {
    if (nr < 10006 || nr > 10200) return false;
    std::string keys;
    vGetParamPanel(keys, nr);
    return keys.find('T') != std::string::npos;
}

int kindOf(int nr) {
    switch (nr) {
        case 10016: case 10017: case 10107: case 10025: case 10035: return 1;
        case 10018: return 2;
        case 10019: case 10020: return 3;
        default: return 0;
    }
}

// A plausible range in the displayed unit: currents in mA, the rest in percent.
void rangeOf(int nr, double& offset, double& amplitude) {
    if ((nr >= 10011 && nr <= 10012) || (nr >= 10014 && nr <= 10015)) {
        offset = 450.0;
        amplitude = 250.0;
    } else {
        offset = 35.0;
        amplitude = 40.0;
    }
}

// How the module keeps nr in a field narrower than 32 bits: signed or not, as
// the parameter's type says (a type-12 value with a lower limit below zero
// travels as two's complement).
bool signedByte(int nr) {
    int t = -1;
    pvGetParamInfo(&t, nr, 0);
    return t == 2 || t == 4;
}
bool signedWord(int nr) {
    int t = -1;
    pvGetParamInfo(&t, nr, 0);
    if (t == 12) return cGetParamWireSigned(nr) != 0;
    return t == 2 || t == 3 || t == 4 || t == 5 || t == 10;
}

}  // namespace

LiveValues::LiveValues(const Profile& profile)
    : start_(std::chrono::steady_clock::now()), generation_(profile.generation) {
    auto add = [&](int nr, int group, int pos, int instances, bool v1) {
        double factor = 1.0;
        if (cGetParamFaktor(&factor, nr) != 1 || !(factor > 0.0)) factor = 1.0;
        // A second-generation value scaled by one of the module's factors
        // travels in the module's units.
        const int fnr = v1 ? 0 : iGetParamFaktorNr(nr, 0);
        if (fnr > 0) {
            const double m = modulFaktor(profile, fnr);
            if (m > 0.0) factor = m;
        }
        double offset = 0, amplitude = 0;
        rangeOf(nr, offset, amplitude);
        for (int i = 0; i < instances; ++i) {
            Entry e;
            e.param = nr;
            e.group = group;
            e.position = pos;
            e.instance = i;
            e.v1 = v1;
            e.kind = kindOf(nr);
            e.offset = offset / factor;
            e.amplitude = amplitude / factor;
            e.phase = 0.7 * i + 0.31 * (nr % 17);
            e.signedByte = !v1 && signedByte(nr);
            e.signedWord = !v1 && signedWord(nr);
            entries_.push_back(e);
        }
    };
    for (const auto& e : orva::pargruppen::pcTabelleGen1())
        if (e.gruppe == kDatenBefehl && e.pos >= 32 && isLive(e.nr)) add(e.nr, kDatenBefehl, e.pos, profile.channels, true);
    for (const auto& e : orva::pargruppen::mcTabelleGen2())
        if (e.pos >= 200 && e.pos != 255 && isLive(e.nr)) add(e.nr, e.gruppe, e.pos, e.gruppe == 4 ? profile.channels : 1, false);
}

void LiveValues::pin(const StoreKey& key, bool v1) { pinned_.insert({key, v1}); }

std::optional<std::int64_t> LiveValues::recorded(int param, int channel, bool bit,
                                                 const std::map<StoreKey, WireValue>& v2,
                                                 const std::map<StoreKey, std::string>& v1) const {
    const bool generation1 = generation_ == 1;
    const Entry* found = nullptr;
    for (const Entry& e : entries_) {
        if (e.param != param || e.v1 != generation1) continue;
        // A bit word is one value; so is a device-wide value.
        if (e.instance == (bit ? 0 : channel)) {
            found = &e;
            break;
        }
        if (e.instance == 0 && !found) found = &e;
    }
    if (!found) return std::nullopt;
    const StoreKey key{found->group, found->position, found->instance};
    std::int64_t n = 0;
    if (found->v1) {
        auto it = v1.find(key);
        if (it == v1.end()) return std::nullopt;
        if (bit) return channel >= 0 && channel < static_cast<int>(it->second.size()) && it->second[channel] == '1';
        n = std::atoll(it->second.c_str());
    } else {
        auto it = v2.find(key);
        if (it == v2.end() || it->second.kind == WireValue::Kind::Text) return std::nullopt;
        const std::uint32_t u = it->second.number;
        // A narrow field holds the signal as its type says; a 32-bit one holds
        // a signed 32-bit number, the range of the recorder's lines.
        switch (it->second.kind) {
            case WireValue::Kind::U8: n = found->signedByte ? static_cast<std::int8_t>(u) : static_cast<std::int64_t>(u & 0xFFu); break;
            case WireValue::Kind::U16: n = found->signedWord ? static_cast<std::int16_t>(u) : static_cast<std::int64_t>(u & 0xFFFFu); break;
            default: n = static_cast<std::int32_t>(u); break;
        }
        if (bit) return (n >> std::clamp(channel, 0, 31)) & 1;
    }
    return n;
}

void LiveValues::apply(std::map<StoreKey, WireValue>& v2, std::map<StoreKey, std::string>& v1) {
    if (!moving_) return;
    const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    for (const Entry& e : entries_) {
        const int step = static_cast<int>(t * 2.0 + e.phase);
        long value = 0;
        std::string text;
        switch (e.kind) {
            case 1:
                value = (1L << (step % 4)) | (step % 3 == 0 ? 0x10 : 0);
                for (int b = 0; b < 8; ++b) text.push_back((value >> b) & 1 ? '1' : '0');
                break;
            case 2: text = "0"; break;
            case 3:
                value = 0x0006;
                text = "6";
                break;
            default: {
                const double v = e.offset + e.amplitude * std::sin(2.0 * kPi * t / 6.0 + e.phase);
                value = std::lround(v);
                char buf[32];
                std::snprintf(buf, sizeof buf, "%ld", value);
                text = buf;
                break;
            }
        }
        const StoreKey key{e.group, e.position, e.instance};
        if (pinned_.count({key, e.v1})) continue;
        if (e.v1) {
            v1[key] = text;
        } else if (auto it = v2.find(key); it != v2.end() && it->second.kind != WireValue::Kind::Text) {
            it->second.number = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
            if (it->second.kind == WireValue::Kind::U8) it->second.number &= 0xFFu;
            if (it->second.kind == WireValue::Kind::U16) it->second.number &= 0xFFFFu;
        }
    }
}

}  // namespace orva_sim
