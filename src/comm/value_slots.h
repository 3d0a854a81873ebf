#pragma once
// The first generation's value texts: 120 slots of 45 bytes (at most 44
// characters and a NUL) in one block, and the readers that take a module's
// answer byte by byte into a slot. The readers only ever write inside the slot
// they are given, and they write nothing when the answer does not fit.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kWertSlotAnzahl = 120;
inline constexpr int kWertSlotLaenge = 45;
inline constexpr int kWertSlotMaxText = kWertSlotLaenge - 1;

// ValueSlots: slot index = first-generation value number - 31.
struct ValueSlots {
    std::vector<char> block;  // empty while not allocated, else 120 x 45 bytes

    bool bBelegt() const { return block.size() == static_cast<std::size_t>(kWertSlotAnzahl * kWertSlotLaenge); }
    // The slot's 45 bytes; an empty span for an index outside 0 to 119 or
    // while the block is not allocated.
    std::span<char> slot(int index);
    std::span<const char> slot(int index) const;
    // The slot's text up to its NUL (at most 45 bytes); empty when out of range.
    std::string text(int index) const;
    // Writes a text into the slot, cut to 44 characters, NUL after it.
    // Returns false when the slot does not exist.
    bool setText(int index, std::string_view text);
};

// Mode 1 allocates the block (zeroed); mode 0 releases it.
void vWertFormatieren(ValueSlots& slots, int mode);

// Fills the block with blanks and a NUL at byte 44 of each slot; mode 2 then
// writes "BnS" into every slot, mode 1 sets each slot's first byte to 1.
// Allocates the block when it is not.
void vWertLoeschen(ValueSlots& slots, int mode);

// True when the slot's text is the not-to-be-sent mark "BnS" (any case).
bool bNichtSenden(std::span<const char> slot);

// A source of received bytes: 0 to 255, or a negative library code when no byte
// came (a time-out is such a code, never a 0x00 byte).
using ByteQuelle = std::function<int()>;
// Writes one byte; returns the library's write result (1 when written).
using ByteSenke = std::function<int(std::uint8_t)>;

// Reads a value text up to its NUL into the slot. Returns 0 when the text and
// its NUL came within 45 bytes; the negative code of a failed read; 1 when a
// 45th byte arrives that is not NUL. The slot keeps its content on failure.
int iLeseWertText(const ByteQuelle& quelle, std::span<char> slot);

// Reads a measured-value answer up to and including ETX (0x03). It counts when
// the ETX comes within 20 bytes and the answer is not longer than the slot's
// present text; then it is copied over the start of the slot and the rest of the
// slot stays as it was. Returns 0, the negative code of a failed read, or 1.
int iLeseMesswertAntwort(const ByteQuelle& quelle, std::span<char> slot);

// The diagnosis answer: for each value, sends 0xF0 and reads one byte, stored as
// decimal text into slots 1, 2, 3 ... until a value equals the end marker (that
// one is stored too). Returns 0; the failing write or read result (negative, or
// -1 for a write that delivered nothing); -1 when more values come than slots
// 1 to 119 hold.
int iLeseDiagnoseAntwort(const ByteQuelle& quelle, const ByteSenke& senke, ValueSlots& slots,
                         std::uint8_t endMarker);

// Reads the echo of a written value text: byte by byte until NUL, at most
// text length + 1 bytes. Returns 0 when it equals the text and its NUL without
// regard to letter case; the negative code of a failed read; 1 otherwise.
int iLeseWertEcho(const ByteQuelle& quelle, std::string_view text);
