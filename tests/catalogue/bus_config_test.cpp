// The fieldbus defaults by bus kind, family and card type, the bounded lists
// and the default J1939 NAME.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "catalogue/bus_config.h"
#include "catalogue/limits.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"

namespace {

// Fills the string with '0', so each feature is an empty set, and then sets the card-type digit at
// 20 and the bus letter at 21. karte has to be 0 to 9 to give a digit.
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
    // The order of the rows matters. The 'E' row leaves a single baud rate and an address limit of
    // 15; the 'B' row after it expects seven rates and 125, which shows that the lists are rebuilt
    // and not only added to.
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
        // The count is asserted because the next line reads the first entry without a range check.
        ASSERT_EQ(aussen.adresse.anzahl(), 1);
        EXPECT_EQ(aussen.adresse.eintraege()[0].iMax, f.maxAdresse);
        EXPECT_EQ(aussen.telegramm.eintraege(), f.telegramme);
        // Port 0 gives the same two rates, the address limit 10 and no telegrams in every row: the
        // bus kind must only affect port 1.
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
    // -1 marks a list that was never filled, while 0 is a list that was emptied. The first append
    // leads to 1 and not to 0, as the count ends equal to the number of appends.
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
    // The dword travels as a double, which holds every 32-bit value exactly, so the cast back
    // loses nothing.
    const auto low = static_cast<std::uint32_t>(d);
    EXPECT_EQ(low >> 27, 3u);
    EXPECT_EQ((low >> 16) & 0xFF, 0x82u);
    EXPECT_EQ(low & 0xFF, 0x90u);
    // With four active channels the highest index is 3, so 9 is limited to 3 and gives the same
    // top five bits as the call before.
    vSetDefaultJ1939DWord(&d, 9, 0, "");  // beyond the active channels: the last one
    EXPECT_EQ(static_cast<std::uint32_t>(d) >> 27, 3u);
    vSetDefaultJ1939DWord(&d, 0, 1, "123456x");
    const auto high = static_cast<std::uint32_t>(d);
    // The digits before the 'x' count. 123456 is 0x1E240, and its bytes appear in reverse order:
    // 0x40 in bits 24 to 31, 0xE2 in bits 16 to 23 and 0x01 in bits 8 to 12.
    const std::uint32_t id = 123456;
    EXPECT_EQ(high >> 24, id & 0xFF);
    EXPECT_EQ((high >> 16) & 0xFF, (id >> 8) & 0xFF);
    EXPECT_EQ((high >> 8) & 0x1F, (id >> 16) & 0x1F);
    // The manufacturer code is split: its upper eight bits fill the lowest byte and its lower
    // three sit in bits 13 to 15.
    EXPECT_EQ((high & 0xFF) << 3 | ((high >> 13) & 7), kJ1939HerstellerCode);
}

}  // namespace

namespace {

TEST(BusConfig, BaudRateTexts) {
    // The rates lie on both sides of each change of unit: 999 stays in Baud, 1000 becomes kBaud,
    // and 999999 is still 999.999000 kBaud. 0 is no rate but the search text, whose padding
    // counts.
    const std::pair<int, const char*> faelle[] = {
        {0, "Search...      "},           {999, "999.000000 Baud"},     {1000, "1.000000 kBaud"},
        {1200, "1.200000 kBaud"},         {125000, "125.000000 kBaud"}, {999999, "999.999000 kBaud"},
        {1500000, "1.500000 MBaud"},      {12000000, "12.000000 MBaud"},
    };
    for (const auto& [rate, text] : faelle) EXPECT_EQ(sFormatBaudRate(rate), text) << rate;
}

TEST(BusConfig, J1939NameFieldsSplitAndJoinAtTheirLimits) {
    // Every field alone at its largest value, then all together: joining and
    // splitting again gives the fields back, and no field spills into another.
    for (int i = 0; i <= kJ1939Felder; ++i) {
        std::array<int, kJ1939Felder> f{};
        for (int k = 0; k < kJ1939Felder; ++k)
            if (k == i || i == kJ1939Felder) f[static_cast<std::size_t>(k)] = kJ1939FeldMax[static_cast<std::size_t>(k)];
        std::array<double, 2> dw{};
        // 1 as the first argument joins the fields into the two dwords, 0 splits them again.
        vChangeJ1939DWord(1, f.data(), dw.data());
        std::array<int, kJ1939Felder> zurueck{};
        vChangeJ1939DWord(0, zurueck.data(), dw.data());
        EXPECT_EQ(zurueck, f) << i;
        EXPECT_EQ(static_cast<std::uint32_t>(dw[0]) & 0x100u, 0u);  // the reserved bit stays 0
    }
    // A field beyond its width is masked: Industry Group 8 leaves 0.
    std::array<int, kJ1939Felder> f{};
    f[1] = 8;
    std::array<double, 2> dw{};
    vChangeJ1939DWord(1, f.data(), dw.data());
    EXPECT_EQ(dw[0], 0.0);
    // Function 0x83 sits in bits 16-23 of the low dword; the high dword stays.
    dw = {0x90, 12345678.0};
    vChangeJ1939DWord(0, f.data(), dw.data());
    f[4] = 0x83;
    vChangeJ1939DWord(1, f.data(), dw.data());
    EXPECT_EQ(static_cast<std::uint32_t>(dw[0]), 0x830090u);
    EXPECT_EQ(dw[1], 12345678.0);
}

TEST(BusConfig, CatalogueDefaultsOfTheJ1939NameComeFromTheDefaultName) {
    geraet(0, 2, 'D');
    vSetAnzAktKanaele(2);
    double low = 0, high = 0, erwartet = 0;
    ASSERT_EQ(cGetParamDefVal(&low, 32002, 1), 0);
    vSetDefaultJ1939DWord(&erwartet, 1, 0, "000000");
    EXPECT_EQ(low, erwartet);
    // Card type 2 gives function 0x83 where card type 1 gave 0x82 in the test above.
    EXPECT_EQ((static_cast<std::uint32_t>(low) >> 16) & 0xFF, 0x83u);
    ASSERT_EQ(cGetParamDefVal(&high, 32003, 1), 0);
    vSetDefaultJ1939DWord(&erwartet, 1, 1, "000000");
    EXPECT_EQ(high, erwartet);
    // Without this, two zero values would also pass as equal.
    EXPECT_NE(high, 0.0);
}

}  // namespace
