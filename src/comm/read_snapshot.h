#pragma once
// The stored values a read may change, taken before it starts, so that a read
// that fails or is cancelled can put back what it had already changed. The
// storage is small, so a copy per read costs little.
#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "catalogue/param_ids.h"

class WerteSchnappschuss {
public:
    // Every element of the parameter that a transfer can store at.
    void merke(int param);
    void merke(std::span<const int> params);
    // What a group read can reach: the caller's list, the master list, the
    // second generation's group tables and the values a read stores beside them.
    void merkeLeseumfang(std::span<const int> params);
    // The values a read stores beside those of its groups.
    void merkeBeiwerte();
    // Of params, those a read can store that are not remembered yet.
    void merkeNeue(std::span<const int> params);
    // Puts every remembered value back, with the "read from the module" marks
    // of the factors as they were.
    void zurueck() const;
    // Forgets everything remembered but keeps the room it took: a whole-set
    // read remembers thousands of values, and memory given back and asked
    // for again on every read costs more than taking the values.
    void leeren();

private:
    // One element as it was. Its text (of a text value) lies in texte_: the
    // thousands of numbers a whole set holds need no text of their own.
    struct Eintrag {
        int nr;
        int idx;
        int i;
        int faktorBereit;  // -1: not a factor the module keeps
        double d;
        std::uint32_t textAnfang;
        std::uint32_t textLaenge;
    };
    std::bitset<kParamCount> gesehen_;  // by the parameters' dense ids
    std::vector<Eintrag> eintraege_;
    std::string texte_;
    std::string text_;  // an element's text while it is taken
};
