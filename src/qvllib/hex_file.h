#pragma once
// Intel HEX reading for the firmware download (download.md).
#include <cstdint>
#include <string_view>
#include <vector>

namespace qvlhex {

struct Block {
    std::uint32_t address = 0;
    std::vector<std::uint8_t> data;
};

inline constexpr std::size_t kMaxFileBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaxBlockBytes = 64;

// Checks the whole text and cuts its data into blocks of at most
// kMaxBlockBytes. Returns false (blocks empty) for any fault: a bad checksum,
// a bad digit or length, an unknown record kind, no end record, data after it,
// or no data at all.
bool parse(std::string_view text, std::vector<Block>& blocks);

// Check byte of a download frame: two's complement of the byte sum.
std::uint8_t frameCheck(const std::uint8_t* bytes, std::size_t n);

}  // namespace qvlhex
