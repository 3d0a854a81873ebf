#pragma once
// Which parameters are selection lists of which kind; shared by the entry
// count and the entry rules of the control selection.

#include <initializer_list>
#include <string>

#include "catalogue/state_access.h"

namespace parlists {

inline bool in(int v, std::initializer_list<int> set) {
    for (int s : set)
        if (v == s) return true;
    return false;
}
inline bool between(int v, int lo, int hi) { return v >= lo && v <= hi; }

inline int channel() { return iGetKanalNr(); }
inline int P(int n, int ch) { return iGetIntParamValue(n, ch, 0); }

inline bool isOutputList(int nr) { return in(nr, {190, 1001, 1101, 10351, 210031}) || between(nr, 1103, 1116); }
inline bool isInputList(int nr) {
    return in(nr, {402, 404, 517, 702, 802, 807, 904, 1223, 10353, 10355, 101220, 101919, 210030}) ||
           between(nr, 602, 604) || between(nr, 628, 630) || between(nr, 1702, 1705);
}
// The digital inputs of a signal and the parameter holding that signal's type.
inline int signalInputTypeParam(int nr) {
    switch (nr) {
        case 503: return 501;
        case 10503: return 10501;
        case 1203: return 1201;
        case 101203: return 101201;
        case 111203: return 111201;
        default: return 0;
    }
}
// The analog input lists and the parameter holding the type of their signal.
inline int analogInputTypeParam(int nr) {
    switch (nr) {
        case 502: return 501;
        case 10502: return 10501;
        case 1202: case 101202: return 1201;
        case 111202: return 101201;
        default: return 0;
    }
}
// Inputs a signal type can use: 4 analog, 8 digital, 2 encoder.
inline int signalsOfType(int type) {
    if (between(type, 2, 4)) return 8;
    if (between(type, 5, 7)) return 2;
    return 4;
}

// The letter of the configuration string at a position ('X' when absent).
inline char konfigLetter(int pos) {
    const std::string k = sGetKonfigString();
    return pos >= 0 && static_cast<std::size_t>(pos) < k.size() ? k[static_cast<std::size_t>(pos)] : 'X';
}

}  // namespace parlists
