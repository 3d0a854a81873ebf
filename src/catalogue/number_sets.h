#pragma once
// Small membership tests the catalogue's rule cells are written with.
#include <initializer_list>

inline bool inList(int nr, std::initializer_list<int> list) {
    for (int v : list)
        if (v == nr) return true;
    return false;
}

inline bool inRange(int nr, int lo, int hi) { return nr >= lo && nr <= hi; }
