/*
 * Creates, releases, copies and resets the descriptor arrays, and cuts text by character count.
 * The array functions hold no state of their own: the caller owns each vector, and resetting
 * builds a default record and carries over selected fields.
 */
#include "catalogue/form_descriptors.h"

#include <algorithm>

std::string sCutText(const std::string& text, int maxChars) {
    if (maxChars <= 0) return {};
    int chars = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        // A UTF-8 lead byte starts a character; continuation bytes are 10xxxxxx.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            // Tested before counting, so the cut falls where the first surplus character starts:
            // "aäb" with maxChars 2 stops at byte 3, keeping both bytes of "ä".
            if (chars == maxChars) return text.substr(0, i);
            ++chars;
        }
        ++i;
    }
    return text;
}

ParArray psNewParArray(int n) {
    if (n < 1) return {};
    return ParArray(static_cast<std::size_t>(n));
}

int psDelParArray(ParArray& array) {
    // Swapping with an empty temporary releases the storage; clear() would keep the capacity.
    ParArray().swap(array);
    return 0;
}

PnlArray psNewPnlArray(int n) {
    if (n < 1) return {};
    return PnlArray(static_cast<std::size_t>(n));
}

int psDelPnlArray(PnlArray& array) {
    PnlArray().swap(array);
    return 0;
}

int cCopyParArrayElement(ParArray& array, int from, int to) {
    // Equality is tested first, so two equal indices return 1 even when negative or beyond the
    // end.
    if (from == to) return 1;
    if (from < 0) return 2;
    if (to < 0) return 3;
    const auto size = static_cast<int>(array.size());
    if (from >= size || to >= size) return 4;
    array[static_cast<std::size_t>(to)] = array[static_cast<std::size_t>(from)];
    return 0;
}

void vSetDefaultValue(ParArray& array, int n, sPnlArray& panel) {
    // A zero or negative n skips the descriptors, but the panel is still reset.
    const int count = std::min(n, static_cast<int>(array.size()));
    for (int i = 0; i < count; ++i) {
        sParArray& d = array[static_cast<std::size_t>(i)];
        sParArray fresh;
        fresh.iColor = d.iColor;
        fresh.iColor2 = d.iColor2;
        fresh.cFaktorArt = d.cFaktorArt;
        fresh.dFaktor = d.dFaktor;
        fresh.cGeaendert = d.cGeaendert;
        d = std::move(fresh);
    }
    sPnlArray fresh;
    fresh.iAnwendenBtn = panel.iAnwendenBtn;
    fresh.acAnwendenText = std::move(panel.acAnwendenText);
    fresh.aiTabResource = panel.aiTabResource;
    fresh.iNichtModal = panel.iNichtModal;
    panel = std::move(fresh);
}
