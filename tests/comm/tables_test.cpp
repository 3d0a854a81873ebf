// Tables of the communication layer: line settings by generation, family,
// interface and selector; the error texts in the three languages; the group
// slots of the second generation.
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "comm/error_routine.h"
#include "comm/connection.h"
#include "comm/qvlv2_link.h"
#include "comm/qvlv1_link.h"
#include "core/format.h"
#include "core/device_state.h"
#include "qvllib/qvllib.h"

namespace {

// Parameter 100003 selects the language of the texts: 0 gives German, 1 English and 2 French, as
// the expected texts below show. The setting outlives the call, so the tests that change it end
// with 0.
void sprache(int s) { cSetParamValue(100003, 0, nullptr, s, 0.0); }

TEST(CommTables, LineSettingsByGenerationFamilyAndInterface) {
    struct Fall { int device; int usb; int v2; int sel; int baud; int parity; };
    // With selector 0 the second generation runs devices 0 and 1 at 57600 and device 3 at 9600,
    // parity 2 throughout; the first generation runs at 9600, with parity 0 over USB and 2
    // otherwise. Selector 1 gives parity 0 and 38400 for devices 0 and 1, but 9600 for 3 and 4.
    // Selector 7 gives the same pair as selector 0 does.
    const Fall faelle[] = {
        {0, 1, 1, 0, 57600, 2}, {0, 1, 0, 0, 9600, 0}, {0, 0, 0, 0, 9600, 2}, {1, 0, 1, 0, 57600, 2},
        {3, 1, 1, 0, 9600, 2},  {4, 0, 0, 0, 9600, 2}, {0, 0, 1, 1, 38400, 0}, {1, 1, 0, 1, 38400, 0},
        {3, 0, 1, 1, 9600, 0},  {4, 1, 0, 1, 9600, 0}, {2, 0, 1, 7, 57600, 2}, {5, 1, 0, 0, 9600, 0},
    };
    for (const auto& f : faelle) {
        vResetOrvadefState();
        vSetDevice(f.device);
        vSetInterface(f.usb);
        vSetQVLV2Flag(f.v2);
        // Family -1 stands for the device set just above, so these calls test the stored state and
        // not an argument.
        EXPECT_EQ(iGetBaudrate(-1, f.sel), f.baud) << f.device << f.usb << f.v2 << f.sel;
        EXPECT_EQ(iGetParity(-1, f.sel), f.parity) << f.device << f.usb << f.v2 << f.sel;
    }
    vResetOrvadefState();
    vSetDevice(1);
    EXPECT_EQ(iGetBaudrate(3, 0), 9600);  // an explicit family counts
    EXPECT_EQ(iGetBaudrate(6, 0), iGetBaudrate(1, 0));  // outside 0..5: the current one
}

TEST(CommTables, LibraryErrorTexts) {
    vResetOrvadefState();
    struct Fall { int code; int sprache; const char* text; };
    // Codes without a text of their own, here -1, 0 and -2020, get the general communication
    // error. The comparison is exact to the character, so a change of wording in the library must
    // be made here as well.
    const Fall faelle[] = {
        {-2013, 1, "Timeout while reading"},
        {-2013, 0, "Timeout beim Lesen"},
        {-2017, 2, "L'appareil est déjà ouvert"},
        {-2019, 1, "Reset (reload driver) is is still running"},
        {-2014, 2, "Erreur lors de la connexrion"},
        {-2015, 1, "Error when connecting"},
        {-2010, 0, "Fehler beim Schreiben"},
        {-1, 1, "Communication error"},
        {0, 0, "Kommunikations Fehler"},
        {-2020, 2, "Erreur communication"},
    };
    for (const auto& f : faelle) {
        sprache(f.sprache);
        EXPECT_EQ(qvlGetErrorText(f.code), f.text) << f.code;
    }
    sprache(0);
}

TEST(CommTables, ErrorWordAndInterfaceTexts) {
    vResetOrvadefState();
    std::string t;
    struct Fall { int code; int sprache; const char* text; };
    const Fall faelle[] = {
        {2, 1, "Read error"}, {3, 2, "Erreur envoyer"}, {13, 0, "Zeitüberschreitung Lesen"},
        {14, 1, "Write timed out"}, {32, 1, "The original USB device is no longer connected!"},
        {0, 1, "General USB Error"}, {1, 0, "Allgemeiner USB Fehler"},
    };
    for (const auto& f : faelle) {
        sprache(f.sprache);
        vGetErrorText(t, f.code);
        EXPECT_EQ(t, f.text) << f.code;
    }
    sprache(0);
    // The interface picks the table: -508 is a CRC error on interface 0 and a general USB error on
    // interface 1. The language is German again at this point, yet these texts are expected in
    // English.
    vSetInterface(0);
    vErrorText(t, -508);
    EXPECT_EQ(t, "CRC error");
    vErrorText(t, -99);
    EXPECT_EQ(t, "I/O operation timed out");
    vErrorText(t, -12);
    EXPECT_EQ(t, "Unable to allocated system resources");
    vErrorText(t, -3000);
    EXPECT_EQ(t, "Unspecified Communication Error");
    vSetInterface(1);
    vErrorText(t, -508);
    EXPECT_EQ(t, "General USB Error");
}

TEST(CommTables, LibraryVersionText) {
    std::uint32_t a = 0, b = 0;
    ASSERT_EQ(qvl_SiUsbGetLibVersion(a, b), 0);
    std::string t;
    vGetUSBDLLVersion(t);
    // The expected text is built from the numbers the library reports, so a new library version
    // does not break the test; just the length of 7 is fixed.
    EXPECT_EQ(t, vTransformVersionToString(static_cast<int>(a), static_cast<int>(b)));
    EXPECT_EQ(t.size(), 7u);
}

TEST(CommTables, ValueTextPreparation) {
    struct Fall { std::string in; int mode; std::string out; };
    // Mode 0 turns each escape character into a space and a lone one into the empty text; mode 1
    // goes the other way, so an empty text travels as one escape. The last literal is split
    // because "\x1bb" would be read as one longer hex number.
    const Fall faelle[] = {
        {"\x1b", 0, ""}, {"a\x1b b\x1b", 0, "a  b "}, {"", 1, "\x1b"}, {"a b ", 1, "a\x1b" "b\x1b"},
        {"abc", 2, "abc"}, {"x y", 5, "x y"},
    };
    for (const auto& f : faelle) {
        std::string t = f.in;
        vStringAufbereiten(t, f.mode);
        EXPECT_EQ(t, f.out) << f.mode;
    }
    std::string t(1, static_cast<char>(0x81));
    vStringAufbereiten(t, 2);
    // Plain char may be signed, where 0x81 would be negative, hence the cast before comparing.
    EXPECT_EQ(static_cast<unsigned char>(t[0]), ucASCIItoANSI(0x81));
}

TEST(CommTables, SwitchesAndTheirScope) {
    EXPECT_EQ(ucGetErrorDetailOffOn(), 1);
    {
        ErrorDetailScope aus(0);
        EXPECT_EQ(ucGetErrorDetailOffOn(), 0);
    }
    EXPECT_EQ(ucGetErrorDetailOffOn(), 1);
    vSetErrorDetailOffOn(7);
    EXPECT_EQ(ucGetErrorDetailOffOn(), 1);
    vSetFehlerHandling(2);
    EXPECT_EQ(ucGetFehlerHandling(), 0);
    vSetFehlerHandling(1);
    EXPECT_EQ(ucGetFehlerHandling(), 1);
}

TEST(CommTables, GroupSlotsStayInsideTheTables) {
    struct Fall { int gruppe; int slot; };
    // Several groups may share a slot: 7, 199 and 215 all give 7. Groups 100 to 105 lie in a row
    // from 19, and a group without a slot gives -1.
    const Fall faelle[] = {
        {1, 1}, {7, 7}, {199, 7}, {215, 7}, {15, 15}, {50, 16}, {51, 17}, {52, 18},
        {100, 19}, {105, 24}, {60, 14}, {61, 12}, {106, -1}, {99, -1}, {-1, -1}, {200, -1},
    };
    for (const auto& f : faelle) EXPECT_EQ(iGetGruppenIdx(f.gruppe), f.slot) << f.gruppe;
    // Every group the second generation's map names has a slot of its own kind.
    for (int g : {1, 4, 5, 6, 7, 8, 9, 11, 13, 15, 51, 52, 60, 61, 100, 101, 102}) {
        const int s = iGetGruppenIdx(g);
        EXPECT_GE(s, 0) << g;
        EXPECT_LT(s, kQvlV2GruppenSlots) << g;
    }
    sprache(1);
    EXPECT_EQ(pcGetGruppenName(19), "Signal recording parameter");
    EXPECT_EQ(pcGetGruppenName(14), "");
    sprache(0);
}

TEST(CommTables, GroupTablesForAConnectedModule) {
    vResetOrvadefState();
    vSetDevice(0);
    vSetQVLV2Flag(1);
    vInitGruppen("1");
    int eintraege = 0;
    for (int s = 0; s < kQvlV2GruppenSlots; ++s) {
        const QvlV2Gruppe* g = psGetGruppe(s);
        ASSERT_NE(g, nullptr);
        // The group number is compared just for slots with entries, so an unused slot may hold any
        // number.
        if (g->ucAnzahl > 0) {
            EXPECT_EQ(iGetGruppenIdx(g->iGruppe), s);
        }
        for (int i = 0; i < g->ucAnzahl; ++i) {
            const auto& e = g->eintrag[static_cast<std::size_t>(i)];
            EXPECT_GE(e.iPnu, 0);
            EXPECT_LT(e.iPnu, kQvlV2GruppenEintraege);
            EXPECT_NE(e.iParamNr, 0);
            EXPECT_FALSE(e.acZugriff.empty());
        }
        eintraege += g->ucAnzahl;
    }
    // Without this lower bound the loops above would also pass on empty tables.
    EXPECT_GT(eintraege, 50);
    EXPECT_EQ(psGetGruppe(kQvlV2GruppenSlots), nullptr);
    // An unknown token takes nothing.
    vInitGruppen("#");
    for (int s = 0; s < kQvlV2GruppenSlots; ++s) EXPECT_EQ(psGetGruppe(s)->ucAnzahl, 0);
    vDeleteGruppen();
}

}  // namespace
