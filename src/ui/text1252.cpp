/*
 * Converts between Windows-1252 bytes and UTF-8, in a plain form and in a readable form that
 * spells out invisible bytes as hexadecimal codes in brackets. The readable pair rests on the
 * plain pair: it handles the bracketed codes itself and passes everything else on.
 */
#include "ui/text1252.h"

#include <array>
#include <cstdio>
#include <utility>

std::string sFrom1252(const std::string& bytes) {
    // Indexed by byte minus 0x80. The five codes the page leaves free (81, 8D, 8F, 90, 9D) map to
    // the code point of the same number, which sTo1252 turns back into the same byte.
    static const char16_t high[32] = {0x20AC, 0x81, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D, 0x017D, 0x8F,
                                      0x90, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D, 0x017E, 0x0178};
    std::string out;
    for (unsigned char c : bytes) {
        char32_t u = c >= 0x80 && c < 0xA0 ? high[c - 0x80] : c;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes are enough, as every entry of the table lies below 0x10000. Byte 0x80
            // becomes 0x20AC and is written as E2 82 AC.
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

std::string sTo1252(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        unsigned cp = 0;
        int len = 1;
        // A stray continuation byte or a sequence cut off by the end of the text gives '?' and
        // advances by one byte. A four-byte lead gets a value above all table entries, so the
        // whole character ends as a single '?'.
        if (c < 0x80) cp = c;
        else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) { cp = ((c & 0x1Fu) << 6) | (utf8[i + 1] & 0x3F); len = 2; }
        else if ((c & 0xF0) == 0xE0 && i + 2 < utf8.size()) {
            cp = ((c & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3F);
            len = 3;
        } else if ((c & 0xF8) == 0xF0) { cp = 0x110000; len = 4; }
        else cp = '?';
        i += static_cast<std::size_t>(len);
        if (cp < 0x100) { out.push_back(static_cast<char>(cp)); continue; }
        // The reverse of the table in sFrom1252, without the five free codes, which the test for
        // values below 0x100 has already passed through.
        static constexpr std::array<std::pair<unsigned, unsigned char>, 27> kHigh = {{
            {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
            {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
            {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
            {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
            {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
            {0x017E, 0x9E}, {0x0178, 0x9F}}};
        unsigned char b = '?';
        for (const auto& [u, v] : kHigh)
            if (u == cp) b = v;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

namespace {

// No byte converts to these brackets, so in the readable form they can come only from a
// spelled-out code.
constexpr const char* kAuf = "\xE2\x9F\xA8";  // U+27E8, outside the code page
constexpr const char* kZu = "\xE2\x9F\xA9";   // U+27E9

bool ohneZeichen(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D || c == 0xA0 ||
           c == 0xAD;
}

// Accepts both cases, although sFrom1252Lesbar writes capitals, so codes typed by hand are read
// too.
int hexWert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string sFrom1252Lesbar(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (ohneZeichen(c)) {
            // Two digits and the terminator.
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", c);
            out.append(kAuf).append(hex).append(kZu);
        } else {
            out += sFrom1252(std::string(1, static_cast<char>(c)));
        }
    }
    return out;
}

std::string sTo1252Lesbar(const std::string& utf8) {
    const std::string auf(kAuf), zu(kZu);
    // stueck gathers ordinary text until the next code or the end, so a multi-byte character
    // collected byte by byte is converted whole.
    std::string out, stueck;
    for (std::size_t i = 0; i < utf8.size();) {
        // The length test must come before the second compare, which throws when its start lies
        // beyond the end of the string; it also covers the two digits read below.
        if (utf8.compare(i, auf.size(), auf) == 0 && i + auf.size() + 2 + zu.size() <= utf8.size() &&
            utf8.compare(i + auf.size() + 2, zu.size(), zu) == 0) {
            const int hi = hexWert(utf8[i + auf.size()]), lo = hexWert(utf8[i + auf.size() + 1]);
            if (hi >= 0 && lo >= 0) {
                // The text gathered so far goes out first to keep the order, and the decoded byte
                // bypasses sTo1252, which would take it for UTF-8. "A", the code 8F in brackets
                // and "B" give the bytes 41 8F 42.
                out += sTo1252(stueck);
                stueck.clear();
                out.push_back(static_cast<char>(hi * 16 + lo));
                i += auf.size() + 2 + zu.size();
                continue;
            }
        }
        stueck.push_back(utf8[i]);
        ++i;
    }
    return out + sTo1252(stueck);
}
