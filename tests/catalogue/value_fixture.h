#pragma once
// Device and value set-up shared by the factor, limit, scaling, text and
// recording tests.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <vector>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/limits.h"
#include "core/device_state.h"

namespace werttest {

inline void setInt(int nr, int v, int idx = 0) { cSetParamValue(nr, idx, nullptr, v, 0.0); }
inline void setDbl(int nr, double v, int idx = 0) { cSetParamValue(nr, idx, nullptr, 0, v); }

// A configuration string with the card-type digit, the fieldbus letter and
// the supply-voltage character at their positions.
inline std::string konfig(int card, char bus = 'A', char vcc = '0')
{
    std::string k(64, 'x');
    k[20] = static_cast<char>('0' + card);
    k[21] = bus;
    k[25] = vcc;
    return k;
}

inline void setCard(int card) { vSetKartentyp(konfig(card).c_str()); }
inline void setBus(char bus) { vSetFeldbus(konfig(0, bus).c_str()); }

// Parameters the rules read; zeroed on all eight channels before each test.
inline constexpr std::initializer_list<int> kTouched = {
    101, 103, 201, 203, 204, 207, 208, 209, 302, 501, 502, 508, 509, 514, 515, 516, 801, 803, 804, 901, 902,
    1201, 1202, 1208, 1209, 1210, 1211, 1212, 1213, 1217, 1301, 1411, 1416, 2005, 2007, 10501, 10502,
    10507, 10508, 10511, 10512, 101201, 101202, 101207, 101208, 101209, 101210, 101215, 111201,
    111202, 111207, 111208, 111209, 111210, 30001, 11543, 11544, 200103, 200107, 512, 513, 10509, 10510,
    920, 921, 922, 923, 924, 925, 926, 927, 928, 100003, 210025, 10584, 33009, 1103, 1104, 1105,
    10110, 10111, 10112, 10113, 10114, 10115, 10116, 10117, 911, 1402, 1219, 1217,
    11521, 11522, 11523, 11524, 11525, 11526, 11527, 11528, 11529, 11530, 11531, 11532, 11533,
    11534, 11535, 11536, 11537, 11538, 11539, 11540, 11541, 11542, 11546, 11547, 11549, 11550,
    11551, 11552, 11553, 11554, 11555, 11556, 10905};

// Zeroes a parameter on every element it has (as an int or a double).
inline void zero(int nr)
{
    for (int idx = 0; idx < 8; ++idx) {
        cSetParamValue(nr, idx, "", 0, 0.0);
    }
}

// Reference state of the catalogue's tables: controller function active
// (controller flag set, a closed-loop mode on channel 0), ZT4, card type 0,
// first protocol generation, every other stored value 0.
// Every value a test may change, put back afterwards so that other tests of
// the program see the storage as they left it.
class StoreSnapshot {
public:
    StoreSnapshot()
    {
        for (int nr : kTouched)
            for (int idx = 0; idx < 8; ++idx) {
                Saved s{nr, idx, 0, 0.0, {}, cGetParamValue(nr, idx, nullptr, nullptr, nullptr) != 1};
                std::string t;
                cGetParamValue(nr, idx, &t, &s.i, &s.d);
                s.t = t;
                saved_.push_back(s);
            }
    }
    ~StoreSnapshot()
    {
        for (const Saved& s : saved_)
            if (s.has)
                cSetParamValue(s.nr, s.idx, s.t.c_str(), s.i, s.d);
    }
    StoreSnapshot(const StoreSnapshot&) = delete;
    StoreSnapshot& operator=(const StoreSnapshot&) = delete;

private:
    struct Saved {
        int nr;
        int idx;
        int i;
        double d;
        std::string t;
        bool has;
    };
    std::vector<Saved> saved_;
};

class CatalogueValues : public ::testing::Test {
protected:
    void TearDown() override
    {
        snapshot_.reset();
        vResetOrvadefState();
    }
    std::unique_ptr<StoreSnapshot> snapshot_;
    void SetUp() override
    {
        vResetOrvadefState();
        snapshot_ = std::make_unique<StoreSnapshot>();
        vSetDevice(0);
        setCard(0);
        setBus('A');
        vSetQVLV2Flag(0);
        for (int nr : kTouched)
            zero(nr);
        cSetKanalNr(0);
        vSetMagnetIndex(0);
        vSetAnzFreiKanaele(0);
        vSetReglerfunktFlag(1);
        setInt(201, 4);
    }
    void noController() { vSetReglerfunktFlag(0); }
};

inline double defD(int nr, int idx = 0)
{
    double d = -12345.0;
    cGetParamDefVal(&d, nr, idx);
    return d;
}
inline std::int32_t defI(int nr, int idx = 0)
{
    std::int32_t i = -12345;
    cGetParamDefVal(&i, nr, idx);
    return i;
}
inline double minD(int nr, int idx = 0)
{
    double d = -12345.0;
    EXPECT_EQ(cGetParamMinVal(&d, nr, idx), 1) << nr;
    return d;
}
inline double maxD(int nr, int idx = 0)
{
    double d = -12345.0;
    EXPECT_EQ(cGetParamMaxVal(&d, nr, idx), 1) << nr;
    return d;
}
inline std::int32_t minI(int nr, int idx = 0)
{
    std::int32_t i = -12345;
    EXPECT_EQ(cGetParamMinVal(&i, nr, idx), 1) << nr;
    return i;
}
inline std::int32_t maxI(int nr, int idx = 0)
{
    std::int32_t i = -12345;
    EXPECT_EQ(cGetParamMaxVal(&i, nr, idx), 1) << nr;
    return i;
}

// The cut of a first-generation double default: written with 11 decimals,
// cut behind the 9th.
inline double cut9(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.11f", v);
    std::string s(buf);
    const auto dot = s.find('.');
    if (dot != std::string::npos && s.size() > dot + 10)
        s.resize(dot + 10);
    return std::strtod(s.c_str(), nullptr);
}

}  // namespace werttest
