/*
 * Handles value texts in one flat block of fixed-size slots and fills them from a stream of
 * received bytes. vWertFormatieren or vWertLoeschen has to set up the block first; until then
 * slot() hands out empty spans and setText() refuses. The readers for value texts and measured
 * values collect into a local buffer and copy into the slot only once the terminator has arrived,
 * so a broken answer leaves the old text. The diagnosis reader instead writes slot by slot as it
 * asks for each byte, and the echo reader only compares.
 */
#include "comm/value_slots.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace {
constexpr std::uint8_t kEtx = 0x03;
constexpr int kMesswertMax = 20;
constexpr std::uint8_t kWertAnfordern = 0xF0;

// Gives the full span length when there is no NUL, so text() and the room check in
// iLeseMesswertAntwort stay inside the slot.
int textLaenge(std::span<const char> s) {
    const auto it = std::find(s.begin(), s.end(), '\0');
    return static_cast<int>(it - s.begin());
}
}  // namespace

std::span<char> ValueSlots::slot(int index) {
    if (!bBelegt() || index < 0 || index >= kWertSlotAnzahl) return {};
    return std::span<char>(block.data() + static_cast<std::size_t>(index) * kWertSlotLaenge, kWertSlotLaenge);
}

std::span<const char> ValueSlots::slot(int index) const {
    if (!bBelegt() || index < 0 || index >= kWertSlotAnzahl) return {};
    return std::span<const char>(block.data() + static_cast<std::size_t>(index) * kWertSlotLaenge,
                                 kWertSlotLaenge);
}

std::string ValueSlots::text(int index) const {
    const auto s = slot(index);
    return std::string(s.data(), static_cast<std::size_t>(textLaenge(s)));
}

bool ValueSlots::setText(int index, std::string_view t) {
    auto s = slot(index);
    if (s.empty()) return false;
    const std::size_t n = std::min(t.size(), static_cast<std::size_t>(kWertSlotMaxText));
    std::memcpy(s.data(), t.data(), n);
    s[n] = '\0';
    return true;
}

void vWertFormatieren(ValueSlots& slots, int mode) {
    if (mode == 1) {
        slots.block.assign(static_cast<std::size_t>(kWertSlotAnzahl * kWertSlotLaenge), '\0');
    } else if (mode == 0) {
        slots.block.clear();
        slots.block.shrink_to_fit();
    }
}

void vWertLoeschen(ValueSlots& slots, int mode) {
    if (!slots.bBelegt()) vWertFormatieren(slots, 1);
    // The blanks also overwrite the old NULs, so each slot needs its NUL at byte 44 again. In a
    // mode other than 1 and 2 the slot then holds a text of 44 blanks.
    std::fill(slots.block.begin(), slots.block.end(), ' ');
    for (int i = 0; i < kWertSlotAnzahl; ++i) {
        auto s = slots.slot(i);
        s[kWertSlotMaxText] = '\0';
        if (mode == 2) slots.setText(i, "BnS");
        else if (mode == 1) s[0] = 1;
    }
}

bool bNichtSenden(std::span<const char> slot) {
    if (slot.size() < 4) return false;
    const char* m = "bns";
    for (int i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(slot[i])) != m[i]) return false;
    // The NUL must follow at once, so "BnS1" is an ordinary text.
    return slot[3] == '\0';
}

int iLeseWertText(const ByteQuelle& quelle, std::span<char> slot) {
    if (slot.size() < static_cast<std::size_t>(kWertSlotLaenge)) return 1;
    std::array<char, kWertSlotLaenge> puffer{};
    for (int i = 0; i < kWertSlotLaenge; ++i) {
        const int b = quelle();
        if (b < 0) return b;
        puffer[i] = static_cast<char>(b);
        if (b == 0) {
            std::memcpy(slot.data(), puffer.data(), static_cast<std::size_t>(i) + 1);
            return 0;
        }
    }
    return 1;  // the 45th byte was no NUL
}

int iLeseMesswertAntwort(const ByteQuelle& quelle, std::span<char> slot) {
    // The room is the present text's length, taken before reading. With "123" in the slot, "12"
    // and ETX are 3 bytes and fit; "123" and ETX are 4 and give 1.
    const int platz = textLaenge(slot);
    std::array<char, kMesswertMax> puffer{};
    for (int i = 0; i < kMesswertMax; ++i) {
        const int b = quelle();
        if (b < 0) return b;
        puffer[i] = static_cast<char>(b);
        if (b == kEtx) {
            const int n = i + 1;
            if (n > platz) return 1;
            std::memcpy(slot.data(), puffer.data(), static_cast<std::size_t>(n));
            return 0;
        }
    }
    return 1;
}

int iLeseDiagnoseAntwort(const ByteQuelle& quelle, const ByteSenke& senke, ValueSlots& slots,
                         std::uint8_t endMarker) {
    if (!slots.bBelegt()) return -1;
    for (int idx = 1;; ++idx) {
        if (idx >= kWertSlotAnzahl) return -1;
        const int w = senke(kWertAnfordern);
        // A write result of 0 has to become -1, since 0 returned from here means success.
        if (w != 1) return w < 0 ? w : -1;
        const int b = quelle();
        if (b < 0) return b;
        slots.setText(idx, std::to_string(b));
        if (b == endMarker) return 0;
    }
}

int iLeseWertEcho(const ByteQuelle& quelle, std::string_view text) {
    const std::size_t n = text.size() + 1;
    for (std::size_t i = 0; i < n; ++i) {
        const int b = quelle();
        if (b < 0) return b;
        const char erwartet = i < text.size() ? text[i] : '\0';
        if (std::tolower(static_cast<unsigned char>(b)) != std::tolower(static_cast<unsigned char>(erwartet)))
            return 1;
        // An early NUL from the module has already failed the comparison above, so a NUL here
        // matches the expected one.
        if (b == 0) return 0;
    }
    return 1;
}
