// Default values and the maker's presets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/defaults.h"
#include "catalogue/bus_config.h"
#include "catalogue/limits.h"
#include "catalogue/selection.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

// A device of that family and card type from its default configuration
// string, with single letters changed.
void device(int family, int card, std::vector<std::pair<int, char>> letters = {}, char bus = 'A') {
    vResetOrvadefState();
    vSetDevice(family);
    std::string k = pucGetDefKonfigByte(family, card);
    k[KONFIG_POS_FELDBUS] = bus;
    for (auto [pos, c] : letters) k[static_cast<std::size_t>(pos)] = c;
    vSetKonfigByte(k);
    vSetKartentyp(k.c_str());
    vSetFeldbus(k.c_str());
    vSetMagAusAktiv(k.c_str());
    vSetDigEinAktiv(k.c_str());
    vSetAnaEinAktiv(k.c_str());
    vSetAnzahlMagnete(k.c_str());
    vSetAnzAktKanaele(MAX_KANAELE);
    vSetQVLV2Flag(1);
    cSetKanalNr(0);
}

int intValue(int nr, int idx) {
    int v = -1;
    cGetParamValue(nr, idx, nullptr, &v, nullptr);
    return v;
}
std::string text(int nr) {
    std::string t;
    cGetParamValue(nr, 0, &t, nullptr, nullptr);
    return t;
}
void setInt(int nr, int idx, int v) { cSetParamValue(nr, idx, nullptr, v, 0.0); }
int defaultOf(int nr, int idx) {
    const int before = iGetKanalNr();
    cSetKanalNr(idx);
    int v = -12345;
    cGetParamDefVal(&v, nr, idx);
    cSetKanalNr(before);
    return v;
}

class Defaults : public testing::Test {
protected:
    void TearDown() override {
        vResetOrvadefState();
    }
};

TEST_F(Defaults, DefaultsFillTheSetAndKeepUserSettings) {
    device(DEVICE_ZT4, 1);
    setInt(100003, 0, 2);   // language
    setInt(100105, 0, 0);   // information messages
    setInt(100106, 0, 0);   // warnings
    for (int ch = 0; ch < 2; ++ch) setInt(402, ch, 77);
    cSetKanalNr(1);
    cSetParamValue(10542, 0, "9.9.9.9", 0, 0.0);
    cSetParamValue(10543, 0, "7.7", 0, 0.0);
    cSetParamValue(10087, 0, "Bench 4", 0, 0.0);

    vSetDefaultWerte(1);
    EXPECT_EQ(intValue(100003, 0), 2);
    EXPECT_EQ(intValue(100105, 0), 0);
    EXPECT_EQ(intValue(100106, 0), 0);
    EXPECT_EQ(intValue(402, 0), defaultOf(402, 0));
    EXPECT_EQ(intValue(402, 1), defaultOf(402, 1));
    EXPECT_EQ(iGetKanalNr(), 1) << "the channel selected before the call";
    EXPECT_EQ(text(10542), "9.9.9.9") << "with 1 the identity texts stay";
    EXPECT_EQ(text(10543), "7.7");
    EXPECT_EQ(text(10087), "Bench 4");

    vSetDefaultWerte(0);
    EXPECT_EQ(text(10542), pcGetDefDeviceSWVersion(DEVICE_ZT4, 1, 0));
    EXPECT_EQ(text(10543), pcGetDefDeviceSWVersion(DEVICE_ZT4, 1, 1));
    EXPECT_NE(text(10087), "Bench 4");
    EXPECT_EQ(iGetKanalNr(), 1);
}

TEST_F(Defaults, FieldbusListsAreResetOnlyWithAFieldbus) {
    for (int port : {0, 1}) busConfigListen(port) = BusPortListen{};
    device(DEVICE_ZT4, 1, {}, 'A');
    vSetDefaultWerte(1);
    EXPECT_EQ(busConfigListen(0).adresse.anzahl(), -1) << "no fieldbus: the lists stay unread";
    // A Profibus set gets the default lists: one address range (up to 10 on
    // the module's own port, 125 on the external one), the baud rates and,
    // on the external port, the telegram types.
    device(DEVICE_ZT4, 1, {}, 'B');
    vSetDefaultWerte(1);
    for (int port : {0, 1}) {
        ASSERT_EQ(busConfigListen(port).adresse.anzahl(), 1) << port;
        EXPECT_EQ(busConfigListen(port).adresse.eintraege()[0].iMax, port == 0 ? 10 : 125);
        EXPECT_GT(busConfigListen(port).baud.anzahl(), 0) << port;
    }
    EXPECT_EQ(busConfigListen(1).telegramm.anzahl(), 4);
    device(DEVICE_ZT4, 1, {}, 'C');
    cSetPdoNr(3);
    vSetDefaultWerte(1);
    EXPECT_EQ(iGetPdoNr(), 1);
}

TEST_F(Defaults, FactorDefaultsTouchOnlyFactors) {
    device(DEVICE_GN6, 1);
    setInt(402, 0, 77);
    cSetParamValue(11528, 0, nullptr, 0, 123.0);
    vSetDefaultFaktoren();
    EXPECT_EQ(intValue(402, 0), 77);
    double d = 0.0, def = -1.0;
    cGetParamValue(11528, 0, nullptr, nullptr, &d);
    cGetParamDefVal(&def, 11528, 0);
    EXPECT_EQ(d, def);
}

TEST_F(Defaults, ZT4PresetsPerCardType) {
    // Card type 3: command and feedback inputs, fixed values, profiles, manual operation.
    device(DEVICE_ZT4, 3);
    vSetKVRVorgabeParam(1, 3, 0, 0);
    EXPECT_EQ(intValue(601, 0), 2);
    EXPECT_EQ(intValue(1701, 0), 2);
    EXPECT_EQ(intValue(1112, 0), 3);
    EXPECT_EQ(intValue(901, 0), cGetMagAusAktiv(0) ? 0 : 255);
    EXPECT_EQ(intValue(501, 0), cGetSigBereichVonEingang(0) != 0 ? 1 : 0);

    // Import mode of card type 1 assigns the hold function and other inputs.
    device(DEVICE_ZT4, 1);
    vSetKVRVorgabeParam(0, 1, 0, 1);
    EXPECT_EQ(intValue(402, 0), 2);
    EXPECT_EQ(intValue(701, 0), 3);
    EXPECT_EQ(intValue(904, 1), 1);

    // A card type the table does not hold gets the presets of card type 0.
    device(DEVICE_ZT4, 0, {{9, 'X'}});
    setInt(802, 0, 0);
    setInt(902, 0, 5);
    vSetKVRVorgabeParam(0, 7, 0, 0);
    EXPECT_EQ(intValue(802, 0), 1);
    EXPECT_EQ(intValue(902, 0), 255) << "solenoid output 1 is not fitted";
}

TEST_F(Defaults, OtherFamiliesGetNoPresets) {
    device(DEVICE_HX5, 1);
    setInt(401, 0, 0);
    vSetKVRVorgabeParam(0, 7, 0, 0);
    EXPECT_EQ(intValue(401, 0), 0) << "HX5 card type 7: no preset";

    device(DEVICE_GN6, 1);
    setInt(402, 0, 77);
    cSetKanalNr(2);
    vSetKVRVorgabeParam(1, 1, 0, 0);
    EXPECT_EQ(intValue(402, 0), defaultOf(402, 0)) << "only the defaults";
    EXPECT_EQ(iGetKanalNr(), 2);
}

TEST_F(Defaults, HX5AmplifierAssignsInputsPerChannel) {
    // Three digital inputs: the rest are crossed out.
    std::string k = pucGetDefKonfigByte(DEVICE_HX5, 1);
    device(DEVICE_HX5, 1);
    const int dig = cGetDigEinAktiv(-1);
    ASSERT_GE(dig, 1);
    cSetKanalNr(5);
    vSetKVRVorgabeParam(0, 1, 0, 0);
    for (int c = 0; c < 8; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(intValue(401, c), 2);
        EXPECT_EQ(intValue(402, c), c < dig ? c : 255);
        EXPECT_EQ(intValue(1001, c), 0);
        EXPECT_EQ(intValue(901, c), cGetMagAusAktiv(2 * c) ? 2 * c : 255);
    }
    // 903 holds one enable per solenoid of its storage: all of them are set,
    // and nothing is written past them.
    int typ = -1;
    for (int m = 0; pvGetParamInfo(&typ, 903, m); ++m) EXPECT_EQ(intValue(903, m), 1) << m;
    EXPECT_EQ(iGetKanalNr(), 5);
}

TEST_F(Defaults, HX5ControllerPairsCommandAndFeedbackInputs) {
    device(DEVICE_HX5, 3);
    const int ana = cGetAnaEinAktiv(-1);
    vSetKVRVorgabeParam(0, 3, 0, 0);
    for (int c = 0; c < 4; ++c) {
        SCOPED_TRACE(c);
        const bool frei = 2 * c < ana;
        EXPECT_EQ(intValue(502, c), frei ? 2 * c : 255);
        EXPECT_EQ(intValue(1202, c), frei ? 2 * c + 1 : 255);
    }
}

}  // namespace
