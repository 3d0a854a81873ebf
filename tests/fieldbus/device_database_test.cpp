// The device data bases: lookup by part number or type code, the Byte_ tags,
// and every result code.
#include <gtest/gtest.h>

#include "common/test_env.h"
#include "core/device_state.h"
#include "fieldbus/device_database.h"

#include <fstream>

namespace {

const std::string kKonfig = "MMMXXXXXUUXXXXXX00000000000000000000000000000000000000000000000A";

void schreibe(const std::string& pfad, const std::string& text) {
    std::ofstream(pfad, std::ios::binary) << text;
}

class DeviceDataBase : public ::testing::Test {
protected:
    void SetUp() override {
        std::string k = kKonfig;
        k[20] = '3';
        k[21] = 'A';
        schreibe(dir.file("DataBaseZT4.ini"),
                 "[Art-Nummer]\nR900123456 = E1\nR900999999 = E9\nR900888888 = E8\n"
                 "[Typ-Code]\nZT4-A-2 = E1\n"
                 "[E1]\nArt-Nummer = R900123456\nTyp-Code = ZT4-A-2\nDevice-Config = " + k +
                 "\nByte_22 = 1\nByte_23 = 5\nByte_24 = 0\nByte_25 = 12\nByte_26 = 207\nByte_27 = 0\n"
                 "[E9]\nArt-Nummer = R900999999\nTyp-Code = X\nDevice-Config = " + k + "\nByte_22 = 208\n"
                 "[E8]\nArt-Nummer = R900888888\nTyp-Code = Y\nDevice-Config = " + k + "\nByte_27 = 4\n");
    }
    orva_test::TempDir dir;
};

TEST_F(DeviceDataBase, PartNumberAndTypeCodeFindTheEntry) {
    std::string art = "R900123456", typ = "ignored", konfig;
    ASSERT_EQ(iLoadIniFileAus(dir.path().string(), 0, &art, &typ, &konfig), DATENBANK_OK);
    EXPECT_EQ(typ, "ZT4-A-2");   // the part number wins and the type code is the entry's
    ASSERT_EQ(konfig.size(), 64u);
    EXPECT_EQ(konfig.substr(20, 8), std::string("3A150") + char(48 + 12) + char(255) + "0");
    EXPECT_EQ(konfig.substr(0, 20), kKonfig.substr(0, 20));

    art.clear();
    typ = "ZT4-A-2";
    ASSERT_EQ(iLoadIniFileAus(dir.path().string(), 0, &art, &typ, &konfig), DATENBANK_OK);
    EXPECT_EQ(art, "R900123456");

    // a missing Byte_ tag leaves that position as the configuration has it
    art = "R900888888";
    ASSERT_EQ(iLoadIniFileAus(dir.path().string(), 0, &art, &typ, &konfig), DATENBANK_OK);
    EXPECT_EQ(konfig[22], '0');
    EXPECT_EQ(konfig[27], '4');
}

TEST_F(DeviceDataBase, ResultCodesChangeNothing) {
    struct Fall {
        int index;
        std::string art, typ;
        int ergebnis;
    };
    const Fall faelle[] = {
        {3, "R900123456", "", DATENBANK_INDEX},
        {-1, "R900123456", "", DATENBANK_INDEX},
        {1, "R900123456", "", DATENBANK_KEINE_DATEI},
        {0, "", "", DATENBANK_KEIN_SCHLUESSEL},
        {0, "R000", "", DATENBANK_NICHT_GEFUNDEN},
        {0, "", "nope", DATENBANK_NICHT_GEFUNDEN},
        {0, "R900999999", "", DATENBANK_NICHT_GEFUNDEN},   // a Byte_ value above 207
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art + "/" + f.typ);
        std::string art = f.art, typ = f.typ, konfig = "vorher";
        EXPECT_EQ(iLoadIniFileAus(dir.path().string(), f.index, &art, &typ, &konfig), f.ergebnis);
        EXPECT_EQ(art, f.art);
        EXPECT_EQ(typ, f.typ);
        EXPECT_EQ(konfig, "vorher");
    }
    // a file the reader cannot make sense of is one without entries
    schreibe(dir.file("DataBaseRLQ.ini"), std::string("\xff\xfe[[[\n=\n\0x", 10));
    std::string art = "R900123456", typ, konfig;
    EXPECT_EQ(iLoadIniFileAus(dir.path().string(), 2, &art, &typ, &konfig), DATENBANK_NICHT_GEFUNDEN);
}

// The data bases shipped in the program folder hold the program's default
// configuration of every card type of their family.
TEST(ShippedDataBases, EveryCardTypeGivesItsDefaultConfiguration) {
    struct Familie {
        int index;
        int familie;
        const char* name;
    };
    for (const Familie& f : {Familie{0, 0, "ZT4"}, Familie{1, 2, "HX5"}, Familie{2, 1, "RLQ"}}) {
        for (int karte = 0; karte < 4; ++karte) {
            SCOPED_TRACE(std::string(f.name) + " " + std::to_string(karte));
            std::string art, typ = std::string(f.name) + "-" + std::to_string(karte) + "A", konfig;
            ASSERT_EQ(iLoadIniFile(f.index, &art, &typ, &konfig), DATENBANK_OK);
            EXPECT_EQ(konfig, pucGetDefKonfigByte(f.familie, karte));
            std::string art2 = art, typ2, konfig2;
            ASSERT_EQ(iLoadIniFile(f.index, &art2, &typ2, &konfig2), DATENBANK_OK);
            EXPECT_EQ(typ2, typ);
        }
    }
}

}  // namespace
