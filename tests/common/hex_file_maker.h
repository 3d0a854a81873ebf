#pragma once
// Firmware files for download tests: n data bytes from base on, 16 per record,
// byte i holding (i * 7) & 0xFF; optionally naming the family they are for.
#include <cstdint>
#include <cstdio>
#include <string>

namespace orva_test {

inline std::string hexFile(std::uint32_t base, int n, const std::string& family = "") {
    std::string text = family.empty() ? "" : ";family=" + family + "\n";
    char buf[64];
    auto record = [&](int len, int addr, int kind, const std::uint8_t* data) {
        std::uint8_t sum = static_cast<std::uint8_t>(len + (addr >> 8) + (addr & 0xFF) + kind);
        std::snprintf(buf, sizeof buf, ":%02X%04X%02X", len, addr & 0xFFFF, kind);
        text += buf;
        for (int i = 0; i < len; ++i) {
            std::snprintf(buf, sizeof buf, "%02X", data[i]);
            text += buf;
            sum = static_cast<std::uint8_t>(sum + data[i]);
        }
        std::snprintf(buf, sizeof buf, "%02X\n", static_cast<std::uint8_t>(-sum));
        text += buf;
    };
    std::uint8_t hi[2] = {static_cast<std::uint8_t>(base >> 24), static_cast<std::uint8_t>(base >> 16)};
    record(2, 0, 4, hi);
    for (int off = 0; off < n; off += 16) {
        std::uint8_t d[16];
        const int len = n - off < 16 ? n - off : 16;
        for (int i = 0; i < len; ++i) d[i] = static_cast<std::uint8_t>((off + i) * 7);
        record(len, static_cast<int>((base & 0xFFFF) + static_cast<std::uint32_t>(off)), 0, d);
    }
    record(0, 0, 1, nullptr);
    return text;
}

}  // namespace orva_test
