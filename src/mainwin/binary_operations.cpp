/*
 * Reads and writes single bit fields of a packed operation word and derives from the word which
 * controls of its row are dimmed. One table of position and width serves reading, writing and the
 * range check, so a change of the layout belongs there.
 */
#include "mainwin/binary_operations.h"

namespace {

struct Lage {
    int bit;
    int breite;
};

Lage lage(BinOpFeld feld)
{
    switch (feld) {
    case BinOpFeld::Funktion: return {0, 5};
    case BinOpFeld::InvAusgang: return {5, 1};
    case BinOpFeld::InvEingang1: return {6, 1};
    case BinOpFeld::InvEingang2: return {7, 1};
    case BinOpFeld::Ausgang: return {8, 8};
    case BinOpFeld::Eingang1: return {16, 8};
    case BinOpFeld::Eingang2: return {24, 8};
    }
    return {0, 0};
}

// For the output field (bit 8, width 8) this gives 0xFF shifted by 8, that is 0xFF00.
std::uint32_t maske(Lage l) { return ((1u << l.breite) - 1u) << l.bit; }

} // namespace

int iBinOpFeld(std::uint32_t wort, BinOpFeld feld)
{
    const Lage l = lage(feld);
    return static_cast<int>((wort & maske(l)) >> l.bit);
}

bool bBinOpFeldSetzen(std::uint32_t& wort, BinOpFeld feld, int wert)
{
    const Lage l = lage(feld);
    // Checked before shifting, so a value cannot spill into the neighbouring field: the five
    // function bits take 0 to 31, and 32 is refused.
    if (wert < 0 || static_cast<std::uint32_t>(wert) > ((1u << l.breite) - 1u)) return false;
    wort = (wort & ~maske(l)) | (static_cast<std::uint32_t>(wert) << l.bit);
    return true;
}

BinOpDimmung sBinOpDimmung(std::uint32_t wort)
{
    BinOpDimmung d;
    if (iBinOpFeld(wort, BinOpFeld::Ausgang) == kBinOpNichtBenutzt) {
        d = BinOpDimmung{true, true, true, true, true, true};
        return d;
    }
    const int funktion = iBinOpFeld(wort, BinOpFeld::Funktion);
    if (funktion == kBinOpKeineFunktion) {
        d.invEingang1 = d.eingang1 = d.invEingang2 = d.eingang2 = true;
        return d;
    }
    // An unused input loses only its inversion box; its ring stays usable so that a signal can be
    // chosen again.
    d.invEingang1 = iBinOpFeld(wort, BinOpFeld::Eingang1) == kBinOpNichtBenutzt;
    if (funktion == kBinOpNurEingang1) {
        d.invEingang2 = d.eingang2 = true;
        return d;
    }
    d.invEingang2 = iBinOpFeld(wort, BinOpFeld::Eingang2) == kBinOpNichtBenutzt;
    return d;
}
