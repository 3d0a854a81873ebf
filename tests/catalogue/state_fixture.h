#pragma once
// Test support for the window rules: a device set up the way the version check
// leaves it (family, card type, fieldbus, configuration letters, counts), and
// parameter values written for the channels the rules read.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "catalogue/catalogue.h"
#include "common/device_setup.h"
#include "core/device_state.h"
#include "catalogue/state_params.h"

namespace zustandtest {

struct Letter {
    int pos;
    char letter;
};

// Sets up a module of that family and card type from its default
// configuration string, with the fieldbus letter and single letters changed.
inline void applyDevice(int family, int card, char bus = 'A', std::initializer_list<Letter> letters = {},
                        int channels = 2) {
    std::string k = pucGetDefKonfigByte(family, card);
    k.resize(KONFIG_LAENGE, '0');
    k[20] = static_cast<char>('0' + card);
    k[21] = bus;
    for (const auto& l : letters) k[static_cast<std::size_t>(l.pos)] = l.letter;
    vSetDevice(family);
    orva_test::setzeKonfiguration(k);
    vSetReglerfunktFlag(card >= 2 ? 1 : 0);
    vSetAnzAktKanaele(channels);
    vSetAnzFreiKanaele(channels - 1);
    cSetKanalNr(0);
}

inline void setInt(int nr, int index, int value) { cSetParamValue(nr, index, nullptr, value, 0.0); }
// The same value on every channel.
inline void setAll(int nr, int value) {
    for (int ch = 0; ch < MAX_KANAELE; ++ch) setInt(nr, ch, value);
}

// Parameters the window rules read; every test starts with them at 0.
inline constexpr int kRuleParams[] = {
    201, 202, 203, 204, 205, 207, 208, 209, 401, 403, 501, 505, 510, 516, 601, 602, 603, 604, 631, 632, 633,
    701, 801, 803, 804, 805, 901, 902, 1201, 1205, 1221, 1222, 1301, 1304, 1313, 1401, 1404, 1407, 1410, 1415,
    1614, 1701, 10501, 10504, 101201, 101204, 101219, 111201, 111204, 10890,
};

class Cat3Test : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        vResetOrvadefState();
        iSetSprache(0);
        for (int nr : kRuleParams) setAll(nr, 0);
        for (int s = 0; s < 8; ++s) setInt(905, s, 0);
        for (int nr : {10200, 10202, 10204, 10206}) setInt(nr, 0, 0);
        vSetMagnetIndex(0);
        cSetKanalNr(0);
    }
};

}  // namespace zustandtest
