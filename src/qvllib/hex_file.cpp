#include "qvllib/hex_file.h"

namespace qvlhex {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

bool decodeRecord(std::string_view line, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (line.size() < 11 || line[0] != ':' || (line.size() - 1) % 2 != 0) return false;
    for (std::size_t i = 1; i + 1 < line.size(); i += 2) {
        int hi = hexDigit(line[i]), lo = hexDigit(line[i + 1]);
        if (hi < 0 || lo < 0) return false;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    // length byte + address (2) + kind + data + checksum
    if (bytes.size() != static_cast<std::size_t>(bytes[0]) + 5) return false;
    std::uint8_t sum = 0;
    for (auto b : bytes) sum = static_cast<std::uint8_t>(sum + b);
    return sum == 0;
}

void appendData(std::vector<Block>& blocks, std::uint32_t address, const std::uint8_t* data, std::size_t n) {
    while (n > 0) {
        Block* last = blocks.empty() ? nullptr : &blocks.back();
        if (last && last->address + last->data.size() == address && last->data.size() < kMaxBlockBytes) {
            std::size_t take = std::min(n, kMaxBlockBytes - last->data.size());
            last->data.insert(last->data.end(), data, data + take);
            address += static_cast<std::uint32_t>(take);
            data += take;
            n -= take;
        } else {
            blocks.push_back({address, {}});
        }
    }
}

}  // namespace

bool parse(std::string_view text, std::vector<Block>& blocks) {
    blocks.clear();
    if (text.size() > kMaxFileBytes) return false;
    std::uint32_t base = 0;
    bool ended = false;
    std::vector<std::uint8_t> rec;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (ended || !decodeRecord(line, rec)) {
            blocks.clear();
            return false;
        }
        std::size_t len = rec[0];
        std::uint32_t offset = static_cast<std::uint32_t>(rec[1]) << 8 | rec[2];
        const std::uint8_t* data = rec.data() + 4;
        bool ok = true;
        switch (rec[3]) {
        case 0x00: appendData(blocks, base + offset, data, len); break;
        case 0x01: ok = len == 0; ended = true; break;
        case 0x02: ok = len == 2; base = (static_cast<std::uint32_t>(data[0]) << 8 | data[1]) << 4; break;
        case 0x04: ok = len == 2; base = (static_cast<std::uint32_t>(data[0]) << 8 | data[1]) << 16; break;
        case 0x03:
        case 0x05: ok = len == 4; break;
        default: ok = false; break;
        }
        if (!ok) {
            blocks.clear();
            return false;
        }
    }
    if (!ended || blocks.empty()) {
        blocks.clear();
        return false;
    }
    return true;
}

std::uint8_t frameCheck(const std::uint8_t* bytes, std::size_t n) {
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return static_cast<std::uint8_t>(-sum);
}

}  // namespace qvlhex
