#include "sim/sim_live_values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "catalogue/factors.h"
#include "catalogue/limits.h"
#include "catalogue/tags.h"
#include "catalogue/transfer_group_tables.h"
#include "catalogue/value_store.h"
#include "catalogue/value_texts.h"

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

// A plausible span in the unit the value is shown in: a solenoid current in
// mA, a command or feedback input in its signal's unit (volts, milliamperes,
// hertz, pulse width), everything else in percent. All of them are positive,
// as the solenoid values (which travel unsigned) must be.
void rangeOf(int nr, const std::string& einheit, double& offset, double& amplitude) {
    const bool magnetStrom = (nr >= 10011 && nr <= 10012) || (nr >= 10014 && nr <= 10015);
    if (einheit == "mA" && magnetStrom) {
        offset = 450.0;
        amplitude = 250.0;
    } else if (einheit == "mA") {
        offset = 12.0;
        amplitude = 6.0;
    } else if (einheit == "V") {
        offset = 5.0;
        amplitude = 4.0;
    } else if (einheit == "Hz") {
        offset = 500.0;
        amplitude = 300.0;
    } else {
        offset = 35.0;
        amplitude = 30.0;
    }
}

// The largest number a second-generation slot carries for the value: its
// width, and one bit less where the program reads the value with a sign.
double groesstesRoh(const WireValue& slot, int nr) {
    int t = -1;
    pvGetParamInfo(&t, nr, 0);
    const bool ohneVorzeichen = t == 1 || t == 12 || t == 13 || t == 15 || t == 16;
    const int bits = slot.kind == WireValue::Kind::U8 ? 8 : slot.kind == WireValue::Kind::U16 ? 16 : 32;
    return std::ldexp(1.0, ohneVorzeichen ? bits : bits - 1) - 1.0;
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

LiveValues::LiveValues(const Profile& profile, const std::map<StoreKey, WireValue>& v2) :
    start_(std::chrono::steady_clock::now()), generation_(profile.generation) {
    // Each value travels in the module's own units: scaled by the factor the
    // module reports for it, in the unit its own set chooses, and within the
    // numbers its slot carries (a fine resolution narrows the span).
    auto add = [&](int nr, int group, int pos, int instances, bool v1) {
        double factor = 1.0;
        if (cGetParamFaktor(&factor, nr) != 1 || !(factor > 0.0)) factor = 1.0;
        double offset = 0, amplitude = 0;
        rangeOf(nr, sGetParamText(nr, 0, 0, 0), offset, amplitude);
        if (auto slot = v2.find({group, pos, 0}); !v1 && slot != v2.end() && slot->second.kind != WireValue::Kind::Text) {
            const double hoechstens = groesstesRoh(slot->second, nr) * factor;
            if (offset + amplitude > hoechstens) {
                const double k = hoechstens / (offset + amplitude);
                offset *= k;
                amplitude *= k;
            }
        }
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
    imZustandDesModuls(profile, 1, [&] {
        for (const auto& e : orva::pargruppen::pcTabelleGen1())
            if (e.gruppe == kDatenBefehl && e.pos >= 32 && isLive(e.nr))
                add(e.nr, kDatenBefehl, e.pos, profile.channels, true);
    });
    imZustandDesModuls(profile, 2, [&] {
        for (const auto& e : orva::pargruppen::mcTabelleGen2())
            if (e.pos >= 200 && e.pos != 255 && isLive(e.nr))
                add(e.nr, e.gruppe, e.pos, e.gruppe == 4 ? profile.channels : 1, false);
    });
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
