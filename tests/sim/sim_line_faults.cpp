// Faults of a real line on an answer (sim_line_faults.h).
#include "sim/sim_line_faults.h"

#include <algorithm>

namespace orva_sim {
namespace {

// Index of the byte to hit: -2 is the last, other negatives the middle, anything too large the
// last. For 5 bytes, -2 gives 4, -1 gives 2 and 9 gives 4.
std::size_t position(const Fault& f, std::size_t size) {
    if (size == 0) return 0;
    if (f.at == -2) return size - 1;
    if (f.at < 0) return size / 2;
    return std::min(static_cast<std::size_t>(f.at), size - 1);
}

}  // namespace

bool isLineFault(FaultKind kind) {
    switch (kind) {
    case FaultKind::DropByte:
    case FaultKind::InsertByte:
    case FaultKind::ChangeByte:
    case FaultKind::Duplicate:
    case FaultKind::ProtocolNoise: return true;
    default: return false;
    }
}

std::vector<std::uint8_t> lineFault(const Fault& f, std::vector<std::uint8_t> a) {
    const auto at = static_cast<std::ptrdiff_t>(position(f, a.size()));
    switch (f.kind) {
    case FaultKind::DropByte:
        if (!a.empty()) a.erase(a.begin() + at);
        break;
    case FaultKind::InsertByte:
        // Needs no check for an empty answer, as index 0 is then the end, a valid place to insert.
        a.insert(a.begin() + at, static_cast<std::uint8_t>(f.value ? f.value : 0x55));
        break;
    case FaultKind::ChangeByte:
        // XOR with 0 would change nothing, so 0 selects 0x10: 0x41 becomes 0x51.
        if (!a.empty()) a[static_cast<std::size_t>(at)] ^= static_cast<std::uint8_t>(f.value ? f.value : 0x10);
        break;
    case FaultKind::Duplicate: {
        // Copied first, because a vector must not insert a range of its own elements.
        const std::vector<std::uint8_t> b = a;
        a.insert(a.end(), b.begin(), b.end());
        break;
    }
    case FaultKind::ProtocolNoise: {
        // Goes ahead of the answer, whose own bytes stay intact.
        std::vector<std::uint8_t> n{0x00, 0x02, 0x03, 0xF2, 0x02, 0x00};
        n.insert(n.end(), a.begin(), a.end());
        a.swap(n);
        break;
    }
    default: break;
    }
    return a;
}

// Ignores f.at; the caller picks the byte.
std::uint8_t damagedRequestByte(const Fault& f, std::uint8_t b) {
    return static_cast<std::uint8_t>(b ^ (f.value ? f.value : 0x10));
}

std::vector<std::uint8_t> idleNoise() { return {0x00, 0x7E, 0x02, 0x31}; }

}  // namespace orva_sim
