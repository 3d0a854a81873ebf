#pragma once
// The module's binary operations: each combines two binary signals by a logic
// function and drives a binary output. One operation is one 32-bit word:
//   bits 0-4 function (31 none, 3 a function of input 1 alone), bit 5 output
//   inverted, bit 6 input 1 inverted, bit 7 input 2 inverted, bits 8-15 the
//   output signal, bits 16-23 input 1, bits 24-31 input 2 (255: not used).
// Packing, unpacking and the dimming of a row, without any window.

#include <cstdint>

inline constexpr int kBinOpNichtBenutzt = 255;
inline constexpr int kBinOpKeineFunktion = 31;
inline constexpr int kBinOpNurEingang1 = 3;

enum class BinOpFeld { Funktion, InvAusgang, InvEingang1, InvEingang2, Ausgang, Eingang1, Eingang2 };

// The value of one field of a word (0/1 for the inversion bits).
int iBinOpFeld(std::uint32_t wort, BinOpFeld feld);
// Puts a value into one field and leaves the others alone; false (word
// unchanged) when the value does not fit the field.
bool bBinOpFeldSetzen(std::uint32_t& wort, BinOpFeld feld, int wert);

// Which controls of a row are dimmed (the output ring never is).
struct BinOpDimmung {
    bool invAusgang = false;
    bool funktion = false;
    bool invEingang1 = false;
    bool eingang1 = false;
    bool invEingang2 = false;
    bool eingang2 = false;
    bool operator==(const BinOpDimmung&) const = default;
};
BinOpDimmung sBinOpDimmung(std::uint32_t wort);
