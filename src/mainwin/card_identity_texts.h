#pragma once
// The texts and rules of the card identity window that need no window: the
// tool tips of the configuration string's bytes and bits, the extension of a
// short string for editing, the test of a bit combination, the cut of the
// first protocol generation and the byte lines of the identity file.

#include <string>

inline constexpr int kKonfigMaxLaenge = 64;
inline constexpr int kKonfigBitOffset = 0x30;

// Whether byte n of the configuration string is bit-coded (22..27, from 38).
bool bKonfigBitCodiert(int n);

// The tool tip of byte n's field ("Byte n:  label\n\nlegend"); empty beyond 63.
std::string sKonfigByteText(int n);
// The tool tip of bit b of byte n's bit editor ("nicht benutzt" where unused).
std::string sKonfigBitText(int n, int bit);

// A string shorter than 64 characters grown to 64 for editing: from position
// 31 (at most 37 characters) or 39, positions up to 38 get 'X' and positions
// 39 to 64 get '0' (positions from 1). Longer strings are cut to 64.
std::string sKonfigVerlaengern(const std::string& konfig);

// The test of a bit editor's value before it becomes a character.
enum : int {
    KONFIG_BIT_OK = 0,
    KONFIG_BIT_MSB = 1,  // bit 7 set
    KONFIG_BIT_X = 2,    // 0x28 or 0x48: the character would be 'X' or 'x'
};
int iKonfigBitWertPruefen(int value);

// The string as the module of the first protocol generation takes it: cut to
// 30 characters for RLQ modules and to 38 for the others. The second
// generation takes it as it is.
std::string sKonfigKuerzen(const std::string& konfig, bool ersteGeneration, bool rlq);

// The byte lines of the identity file, one per character, each ended by "\n".
std::string sKonfigDateiZeilen(const std::string& konfig);
