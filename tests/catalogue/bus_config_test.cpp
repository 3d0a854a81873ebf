// The fieldbus defaults by bus kind, family and card type, the bounded lists
// and the default J1939 NAME.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/bus_config.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

void geraet(int familie, int karte, char bus) {
    vResetOrvadefState();
    vSetDevice(familie);
    std::string k(64, '0');
    k[20] = static_cast<char>('0' + karte);
    k[21] = bus;
    vSetKonfigByte(k);
    vSetKartentyp(k.c_str());
}

TEST(BusConfig, DefaultsFollowTheBusKindFamilyAndCardType) {
    struct Fall {
        int familie, karte;
        char bus;
        int baudAnzahl, ersteBaud, maxAdresse;
        std::vector<std::int32_t> telegramme;
    };
    const Fall faelle[] = {
        {2, 3, 'E', 1, 1200, 15, {1, 2, 3, 4}},
        {2, 1, 'B', 7, 9600, 125, {0, 0, 3, 4}},   // after HART: all back
        {2, 2, 'B', 7, 9600, 125, {1, 2, 3, 4}},
        {0, 1, 'C', 6, 20000, 125, {1, 2, 3, 4}},
        {1, 1, 'C', 7, 10000, 125, {1, 2, 3, 4}},
        {0, 1, 'D', 7, 9600, 125, {1, 2, 3, 4}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.bus) + std::to_string(f.familie));
        geraet(f.familie, f.karte, f.bus);
        SetDefaultBusConfigValues();
        const BusPortListen& aussen = busConfigListen(1);
        EXPECT_EQ(aussen.baud.anzahl(), f.baudAnzahl);
        EXPECT_EQ(aussen.baud.eintraege().front(), f.ersteBaud);
        ASSERT_EQ(aussen.adresse.anzahl(), 1);
        EXPECT_EQ(aussen.adresse.eintraege()[0].iMax, f.maxAdresse);
        EXPECT_EQ(aussen.telegramm.eintraege(), f.telegramme);
        const BusPortListen& innen = busConfigListen(0);
        EXPECT_EQ(innen.baud.eintraege(), (std::vector<std::int32_t>{9600, 19200}));
        EXPECT_EQ(innen.adresse.eintraege()[0].iMax, 10);
        EXPECT_EQ(innen.telegramm.anzahl(), 0);
    }
    DeleteBusConfigValues();
    EXPECT_EQ(busConfigListen(1).baud.anzahl(), 0);
}

TEST(BusConfig, AListTakesNoMoreThanItsCapacity) {
    BusListe<std::int32_t, kBusBaudKapazitaet> l;
    EXPECT_EQ(l.anzahl(), -1);
    for (int i = 0; i < kBusBaudKapazitaet; ++i) EXPECT_TRUE(l.anhaengen(i));
    EXPECT_FALSE(l.anhaengen(99));
    EXPECT_EQ(l.anzahl(), kBusBaudKapazitaet);
    l.leeren(0);
    EXPECT_EQ(l.anzahl(), 0);
}

TEST(BusConfig, DefaultJ1939Name) {
    geraet(0, 1, 'D');
    vSetAnzAktKanaele(4);
    double d = 0;
    vSetDefaultJ1939DWord(&d, 3, 0, "");
    const auto low = static_cast<std::uint32_t>(d);
    EXPECT_EQ(low >> 27, 3u);
    EXPECT_EQ((low >> 16) & 0xFF, 0x82u);
    EXPECT_EQ(low & 0xFF, 0x90u);
    vSetDefaultJ1939DWord(&d, 9, 0, "");  // beyond the active channels: the last one
    EXPECT_EQ(static_cast<std::uint32_t>(d) >> 27, 3u);
    vSetDefaultJ1939DWord(&d, 0, 1, "123456x");
    const auto high = static_cast<std::uint32_t>(d);
    const std::uint32_t id = 123456;
    EXPECT_EQ(high >> 24, id & 0xFF);
    EXPECT_EQ((high >> 16) & 0xFF, (id >> 8) & 0xFF);
    EXPECT_EQ((high >> 8) & 0x1F, (id >> 16) & 0x1F);
    EXPECT_EQ((high & 0xFF) << 3 | ((high >> 13) & 7), kJ1939HerstellerCode);
}

}  // namespace
