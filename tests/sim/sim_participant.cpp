/*
 * Status and control words are put together from the module's store, and a change by another
 * participant is played out on them. The second generation keeps whole words in group 4, while the
 * first splits the status into two bytes per channel. The helpers hide that difference, so the
 * flagging code works on 16-bit words alone.
 */
#include "sim/sim_participant.h"

#include <cstdlib>

namespace orva_sim {
namespace {

// First generation: status and control bytes of channel c at 32 + 2c and 33 + 2c.
int byteAddress(int channel) { return 32 + 2 * channel; }

}  // namespace

std::uint16_t statusWord(const SimModule& sim, int channel) {
    if (sim.profile().generation == 2) {
        auto v = sim.v2(4, 200, channel);
        return v ? static_cast<std::uint16_t>(v->number) : 0;
    }
    const int a = byteAddress(channel);
    // The shift binds tighter than the OR: low byte 0x40 and high byte 0x80 give 0x8040.
    return static_cast<std::uint16_t>(sim.statusByte(a) | sim.statusByte(a + 1) << 8);
}

void setStatusWord(SimModule& sim, int channel, std::uint16_t word) {
    if (sim.profile().generation == 2) {
        sim.setV2(4, 200, channel, WireValue::u16(word));
        return;
    }
    const int a = byteAddress(channel);
    sim.setStatusByte(a, static_cast<std::uint8_t>(word & 0xFF));
    sim.setStatusByte(a + 1, static_cast<std::uint8_t>(word >> 8));
}

std::uint16_t controlWord(const SimModule& sim, int channel) {
    if (sim.profile().generation == 2) {
        auto v = sim.v2(4, 201, channel);
        return v ? static_cast<std::uint16_t>(v->number) : 0;
    }
    // First generation: the control word is a value of write code 186, item 32 + c.
    const auto t = sim.v1(186, 32 + channel, 0);
    // Text that does not start with a number reads as 0, as does a missing value.
    return t ? static_cast<std::uint16_t>(std::atoi(t->c_str())) : 0;
}

std::uint16_t controlBytes(const SimModule& sim, int channel) {
    if (sim.profile().generation == 2) return controlWord(sim, channel);
    const auto bytes = sim.controlBytes();
    const auto byte = [&](int a) {
        auto it = bytes.find(a);
        // An address not yet written counts as 0, so a half-written word still reads.
        return it == bytes.end() ? 0 : static_cast<int>(it->second);
    };
    const int a = byteAddress(channel);
    return static_cast<std::uint16_t>(byte(a) | byte(a + 1) << 8);
}

void reportForeignChange(SimModule& sim, const std::function<void(SimModule&)>& change) {
    if (change) change(sim);
    const int channels = sim.profile().channels;
    // OR-ing into the current word keeps the channel's other status bits.
    for (int c = 0; c < channels; ++c) setStatusWord(sim, c, statusWord(sim, c) | kForeignChangeBit);
    // The program's acknowledgement clears the flag on every channel.
    sim.setControlWordHook([&sim, channels](int, std::uint16_t word) {
        // A control word without bit 15 leaves the flags standing; one with it, on whichever
        // channel, clears them all.
        if ((word & kForeignChangeBit) == 0) return;
        for (int c = 0; c < channels; ++c)
            setStatusWord(sim, c, static_cast<std::uint16_t>(statusWord(sim, c) & ~kForeignChangeBit));
    });
}

bool foreignChangeShown(const SimModule& sim) {
    for (int c = 0; c < sim.profile().channels; ++c)
        if (statusWord(sim, c) & kForeignChangeBit) return true;
    return false;
}

}  // namespace orva_sim
