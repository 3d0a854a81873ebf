/*
 * Turns Intel HEX text into data blocks ready to send, or names the fault and its line. The text
 * is walked line by line: a record is decoded and checked by itself, a base carried along from
 * earlier records gives its address, and its data joins the block before it where the addresses
 * meet. The comparison with a module family comes last and uses the address range gathered on the
 * way. A fault empties the block list, so no part of a bad file is left to send.
 */
#include "qvllib/hex_file.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace qvlhex {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The length byte must fit the record, and all bytes including the checksum must add up to 0
// modulo 256: ":0100000041BE" gives 6 bytes (1 of data + 5) and 01 + 41 + BE = 0x100. On failure
// bytes keeps what was decoded so far; parse needs that to tell a wrong sum from a bad form.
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

// Blocks keep the file's order, unsorted and unpadded; a gap or a step back starts a new one. 100
// bytes at address 0 become 64 at 0 and 36 at 64, and a record at 100 then fills up the second. A
// block pushed empty is filled by the next pass, as its address matches.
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
    Report report;
    return parse(text, blocks, report);
}

bool parse(std::string_view text, std::vector<Block>& blocks, Report& report) {
    blocks.clear();
    report = Report{};
    auto fail = [&](Fault f, int line) {
        blocks.clear();
        report.fault = f;
        report.line = line;
        return false;
    };
    if (text.size() > kMaxFileBytes) return fail(Fault::TooLarge, 0);
    std::uint32_t base = 0;
    bool ended = false;
    std::vector<std::uint8_t> rec;
    std::size_t pos = 0;
    int lineNr = 0;
    std::uint64_t lowest = UINT64_MAX, highest = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        // A final newline does not hide the last line: there end + 1 equals text.size().
        const bool lastLine = end == std::string_view::npos || end + 1 >= text.size();
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNr;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        if (line[0] == ';') {
            constexpr std::string_view kFamily = ";family=";
            if (line.substr(0, kFamily.size()) == kFamily) {
                std::string name(line.substr(kFamily.size()));
                while (!name.empty() && name.back() == ' ') name.pop_back();
                // Repeating the same name is accepted; an empty or a different one is not.
                if (name.empty() || (!report.family.empty() && report.family != name))
                    return fail(Fault::Format, lineNr);
                report.family = name;
            }
            continue;
        }
        // Comments and blank lines were passed over above, so they may follow the end record.
        if (ended) return fail(Fault::Format, lineNr);
        if (!decodeRecord(line, rec)) {
            // A record cut short at the end of the file is a truncated file;
            // anywhere else, or with a wrong sum, the record itself is bad.
            if (line[0] == ':' && line.size() >= 3) {
                const int hi = hexDigit(line[1]), lo = hexDigit(line[2]);
                // The characters a whole record takes: length byte 10 (hex) is 16 data bytes, so
                // 11 + 32 = 43. Bad length digits give 0, which meets neither test below.
                const std::size_t want = hi < 0 || lo < 0 ? 0 : 11 + 2 * static_cast<std::size_t>(hi * 16 + lo);
                if (lastLine && want > line.size()) return fail(Fault::Truncated, lineNr);
                // For 43 characters, 21 decoded bytes mean that every digit was good and the sum
                // failed.
                if (want == line.size() && rec.size() == want / 2) return fail(Fault::Checksum, lineNr);
            }
            return fail(Fault::Format, lineNr);
        }
        std::size_t len = rec[0];
        std::uint32_t offset = static_cast<std::uint32_t>(rec[1]) << 8 | rec[2];
        const std::uint8_t* data = rec.data() + 4;
        bool ok = true;
        switch (rec[3]) {
        case 0x00:
            if (len > 0) {
                const std::uint64_t first = static_cast<std::uint64_t>(base) + offset;
                lowest = std::min(lowest, first);
                highest = std::max(highest, first + len - 1);
                report.bytes += len;
            }
            appendData(blocks, base + offset, data, len);
            break;
        case 0x01: ok = len == 0; ended = true; break;
        case 0x02: ok = len == 2; base = (static_cast<std::uint32_t>(data[0]) << 8 | data[1]) << 4; break;
        case 0x04: ok = len == 2; base = (static_cast<std::uint32_t>(data[0]) << 8 | data[1]) << 16; break;
        case 0x03:
        case 0x05: ok = len == 4; break;
        default: ok = false; break;
        }
        if (!ok) return fail(Fault::Format, lineNr);
    }
    if (!ended) return fail(Fault::Truncated, lineNr);
    if (blocks.empty()) return fail(Fault::NoData, 0);
    report.lowest = static_cast<std::uint32_t>(std::min<std::uint64_t>(lowest, UINT32_MAX));
    // Data past 4 GiB (base + offset wrapping) is outside every memory.
    report.highest = static_cast<std::uint32_t>(std::min<std::uint64_t>(highest, UINT32_MAX));
    return true;
}

// The name must match exactly, case included; for an unknown one first and last stay untouched.
bool memoryOf(const std::string& family, std::uint32_t& first, std::uint32_t& last) {
    struct Memory {
        const char* family;
        std::uint32_t first, last;
    };
    static constexpr Memory kMemory[] = {
        {"ZT4", 0x00000000u, 0x0007FFFFu}, {"RLQ", 0x00000000u, 0x0007FFFFu}, {"HX5", 0x00000000u, 0x0007FFFFu},
        {"GN6", 0x00000000u, 0x0003FFFFu}, {"BZF", 0x00000000u, 0x0003FFFFu}, {"QRN", 0x00000000u, 0x000FFFFFu},
    };
    for (const auto& m : kMemory)
        if (family == m.family) {
            first = m.first;
            last = m.last;
            return true;
        }
    return false;
}

bool check(std::string_view text, const std::string& family, std::vector<Block>& blocks, Report& report) {
    if (!parse(text, blocks, report)) return false;
    if (family.empty()) return true;
    if (!report.family.empty() && report.family != family) {
        blocks.clear();
        report.fault = Fault::Family;
        return false;
    }
    std::uint32_t first = 0, last = 0;
    // An unknown family is reported as an address fault too. For GN6 a highest byte at 0x40000 is
    // refused, one at 0x3FFFF accepted.
    if (!memoryOf(family, first, last) || report.lowest < first || report.highest > last) {
        blocks.clear();
        report.fault = Fault::Address;
        return false;
    }
    return true;
}

// Adding the result to the bytes gives 0 modulo 256: 01 02 sums to 3, so the check byte is FD.
std::uint8_t frameCheck(const std::uint8_t* bytes, std::size_t n) {
    std::uint8_t sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum = static_cast<std::uint8_t>(sum + bytes[i]);
    return static_cast<std::uint8_t>(-sum);
}

}  // namespace qvlhex
