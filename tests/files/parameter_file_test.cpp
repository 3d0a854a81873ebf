// Saving and loading parameter set files: the byte format, the round trip of
// every value type for every family, the traps of the format, and loads and
// saves that fail or are refused.
#include "files/file_fixture.h"
#include "catalogue/state_params.h"

#include <array>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

using namespace dateitest;

namespace {

struct Familie {
    int familie;
    int karte;
    char bus;
    int zt4ac;
};

class FileRoundTrip : public ::testing::TestWithParam<Familie> {};

// Save, spoil every value, load: the second file equals the first byte for byte,
// and so does every value of the store the file holds.
TEST_P(FileRoundTrip, EveryValueOfTheFileComesBack)
{
    const Familie f = GetParam();
    Dienste dienste;
    BerichteBestaetigen berichte;
    orva_test::TempDir dir;
    geraet(f.familie, f.karte, f.bus);
    vSetZT4ACTyp(f.zt4ac);
    fuelleWerte(0);
    einpendeln(dir);
    const std::string erste = dir.file("erste.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, erste.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    const std::string inhalt = lies(erste);
    ASSERT_EQ(inhalt.rfind(sFamilienZeile(f.familie, f.zt4ac) + "\r\n", 0), 0u);

    fuelleWerte(5000);
    vSetDevice(f.familie == 0 ? 2 : 0);
    vSetZT4ACTyp(f.zt4ac ? 0 : 1);
    ASSERT_EQ(cWerteLaden(erste.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_TRUE(bLetzteLadungErfolgreich());
    EXPECT_EQ(iGetDevice(), f.familie);
    EXPECT_EQ(cGetZT4ACTyp(), f.zt4ac);
    EXPECT_EQ(cGetDateiFlag(), 1);
    EXPECT_STREQ(pcGetParaPfad(), erste.c_str());

    std::filesystem::rename(erste, dir.file("tmp.par"));
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, erste.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    EXPECT_EQ(ersterUnterschied(lies(erste), inhalt), "");
}

INSTANTIATE_TEST_SUITE_P(Families, FileRoundTrip,
                         ::testing::Values(Familie{0, 3, 'A', 0}, Familie{0, 1, 'C', 1}, Familie{1, 3, 'B', 0},
                                           Familie{2, 3, 'D', 0}, Familie{3, 2, 'E', 0}, Familie{4, 0, 'C', 0},
                                           Familie{5, 3, 'A', 0}),
                         [](const auto& info) {
                             return "Family" + std::to_string(info.param.familie) + "Card" +
                                    std::to_string(info.param.karte) + "Bus" + std::string(1, info.param.bus) +
                                    (info.param.zt4ac ? "AC" : "");
                         });

class FileFormat : public ::testing::Test {
protected:
    Dienste dienste;
    BerichteBestaetigen berichte;
    orva_test::TempDir dir;
    void SetUp() override
    {
        geraet(0, 3, 'A', 2);
        // The device has no digital outputs: its output functions are on none
        // (a load reports any other output it sets so).
        for (int nr = 1103; nr <= 1116; ++nr)
            for (int kanal = 0; kanal < 8; ++kanal) cSetParamValue(nr, kanal, nullptr, 255, 0.0);
    }

    int intWert(int nr, int idx)
    {
        int v = 0;
        cGetParamValue(nr, idx, nullptr, &v, nullptr);
        return v;
    }
    std::string text(int nr, int idx)
    {
        std::string s;
        cGetParamValue(nr, idx, &s, nullptr, nullptr);
        return s;
    }
    // The first parameter of a group with the given value type.
    int ersterParameter(int gruppe, int typ)
    {
        const DateiGruppen g = sDateiGruppen(vGetOKByte());
        for (const auto& [nr, t] : g[static_cast<std::size_t>(gruppe)])
            if (t == typ) return nr;
        return 0;
    }
};

TEST_F(FileFormat, LinesEndInCrLfAndDataLinesCarryElevenFields)
{
    cSetParamValue(10087, 0, "Presse 3", 0, 0.0);
    const std::string datei = sParameterDateiInhalt("ORVA", "4.0.2.2");
    const auto zeilen = vDateiZeilen(datei);
    ASSERT_GT(zeilen.size(), 10u);
    EXPECT_EQ(zeilen[0], "ORVA ZT4");
    EXPECT_EQ(zeilen[1], "ORVA V 4.0.2.2 / !! SW - FW = ORVA Def !! / END " + std::to_string(zeilen.size()));
    EXPECT_EQ(zeilen[2], "3");
    EXPECT_EQ(zeilen[3], konfig(3, 'A'));
    EXPECT_EQ(zeilen[4], std::string("Presse 3\x1A" "0\x1A" "10087\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x19"));
    EXPECT_EQ(datei.find('\n'), datei.find("\r\n") + 1);
    for (std::size_t pos = datei.find('\n'); pos != std::string::npos; pos = datei.find('\n', pos + 1))
        EXPECT_EQ(datei[pos - 1], '\r');

    cSetParamValue(10542, 0, "1.4.1.9", 0, 0.0);
    cSetParamValue(10543, 0, "10203", 0, 0.0);
    vSetSWAktuellFlag(1);
    vSetQVLV2Flag(1);
    const std::string mitModulDatei = sParameterDateiInhalt("ORVA", "4.0.2.2");
    const auto mitModul = vDateiZeilen(mitModulDatei);
    EXPECT_EQ(mitModul[1], "ORVA V 4.0.2.2 / SW 1.4.1.9 - FW 10203 / END " + std::to_string(mitModul.size()));
    // The closing line: a data line of parameter 0 with the versions and the generation.
    EXPECT_EQ(mitModul.back(),
              std::string("END;1.4.1.9;10203;2\x1A" "0\x1A" "0\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x1A-1\x19"));
}

// A set from a file is never a set read from a module, whatever versions the
// file's version line names and whether or not a module is connected: the
// next save is headed with the program's mark. A file that is refused leaves
// the set, and what the flag says of it, as it was.
TEST_F(FileFormat, ALoadedSetIsHeadedWithTheProgramsMark)
{
    cSetParamValue(10542, 0, "1.4.1.9", 0, 0.0);
    cSetParamValue(10543, 0, "10203", 0, 0.0);
    vSetSWAktuellFlag(1);
    const std::string pfad = dir.file("modul.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    ASSERT_EQ(vDateiZeilen(lies(pfad))[1].rfind("ORVA V 4.0.2.2 / SW 1.4.1.9 - FW 10203 / END ", 0), 0u);
    const std::string fremd = dir.file("fremd.par");
    schreibe(fremd, "KEIN ORVA\r\n");
    for (const int online : {0, 1}) {
        SCOPED_TRACE(online ? "on-line" : "off-line");
        vSetKomFlag(online);
        vSetSWAktuellFlag(1);
        vMeldungScript({MELDUNG_PRESS_1});
        EXPECT_EQ(cWerteLaden(fremd.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
        vMeldungScriptClear();
        EXPECT_EQ(cGetSWAktuellFlag(), 1) << "a refused file";
        EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
        ASSERT_TRUE(bLetzteLadungErfolgreich());
        EXPECT_EQ(cGetSWAktuellFlag(), 0);
        const std::string datei = sParameterDateiInhalt("ORVA", "4.0.2.2");
        const auto zeilen = vDateiZeilen(datei);
        EXPECT_EQ(zeilen[1], "ORVA V 4.0.2.2 / !! SW - FW = ORVA Def !! / END " + std::to_string(zeilen.size()));
    }
    vSetKomFlag(0);
}

TEST_F(FileFormat, NumbersAreWrittenWithAPointAndNineDecimals)
{
    EXPECT_EQ(sDateiDouble(2.5, 9), "2.500000000");
    EXPECT_EQ(sDateiDouble(-0.0000000001, 9), "0.000000000");
    EXPECT_EQ(sProfilZeile(-12.25), "PD-12.250000");
    EXPECT_EQ(sProfilZeile(7), "PD7");
    double d = 0.0;
    EXPECT_TRUE(bDateiDouble("  -3.125000000", &d));
    EXPECT_EQ(d, -3.125);
    EXPECT_FALSE(bDateiDouble("nan", &d));
    EXPECT_FALSE(bDateiDouble("x1", &d));
    long long n = 0;
    EXPECT_TRUE(bDateiInt("-17", &n));
    EXPECT_EQ(n, -17);
    EXPECT_FALSE(bDateiInt("99999999999999999999999", &n));
}

TEST_F(FileFormat, DataLineEndingAfterFieldSevenReadsTheRestAsMinusOne)
{
    DatenZeile z;
    ASSERT_TRUE(bLeseDatenZeile("12\x1A" "2\x1A" "603\x1A-1\x1A" "1\x1A-1\x1A-1\x1A-1\x19", z));
    EXPECT_EQ(z.wert, "12");
    EXPECT_EQ(z.feld[FELD_PARAM], 603);
    EXPECT_EQ(z.feld[FELD_KANAL], 1);
    EXPECT_EQ(z.feld[FELD_TELEGRAMM], -1);
    EXPECT_EQ(z.feld[FELD_J1939], -1);
    EXPECT_EQ(z.feld[FELD_HART], -1);
    EXPECT_FALSE(bLeseDatenZeile("PD12.000000", z));
    EXPECT_FALSE(bLeseDatenZeile("", z));
}

TEST_F(FileFormat, LinesAreCutAtLfWithOneCrRemovedAndALastLineWithoutLf)
{
    const auto z = vDateiZeilen("a\r\nb\nc\r\r\nlast");
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0], "a");
    EXPECT_EQ(z[1], "b");
    EXPECT_EQ(z[2], "c\r");
    EXPECT_EQ(z[3], "last");
}

// The traps of the format: a type-1 value above 127, a text beginning with
// "PD", a 255-character text, and a last line without LF.
TEST_F(FileFormat, TrapsOfTheFormatSurviveSaveAndLoad)
{
    fuelleWerte(1);
    einpendeln(dir);
    const int kanalText = ersterParameter(GRUPPE_KANAL, 0);
    ASSERT_NE(kanalText, 0);
    cSetParamValue(1003, 1, nullptr, 200, 0.0);
    cSetParamValue(kanalText, 1, "PDV1", 0, 0.0);
    const std::string lang(255, 'L');
    cSetParamValue(10087, 0, lang.c_str(), 0, 0.0);
    vSetProfGenFlag(1);
    const std::string pfad = dir.file("fallen.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    EXPECT_NE(lies(pfad).find("248\x1A" "1\x1A" "1003\x1A"), std::string::npos);

    cSetParamValue(1003, 1, nullptr, 5, 0.0);
    cSetParamValue(kanalText, 1, "x", 0, 0.0);
    cSetParamValue(10087, 0, "y", 0, 0.0);
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(intWert(1003, 1), 200);
    EXPECT_EQ(text(kanalText, 1), "PDV1");
    EXPECT_EQ(text(10087, 0), lang);

    // The last data line of an older file without its line end is still read.
    vSetProfGenFlag(0);
    const std::string datei = alteForm(sParameterDateiInhalt("ORVA", "4.0.2.2"));
    ASSERT_EQ(datei.substr(datei.size() - 2), "\r\n");
    schreibe(pfad, datei.substr(0, datei.size() - 2));
    DatenZeile z;
    ASSERT_TRUE(bLeseDatenZeile(vDateiZeilen(datei).back(), z));
    const int nr = z.feld[FELD_PARAM];
    const int idx = z.feld[FELD_REGLER];
    int typ = -1;
    ASSERT_NE(pvGetParamInfo(&typ, nr, idx), nullptr);
    int i = 0;
    double d = 0.0;
    cGetParamValue(nr, idx, nullptr, &i, &d);
    cSetParamValue(nr, idx, "spoilt", i + 1, d + 1.0);
    ASSERT_NE(ersterUnterschied(alteForm(sParameterDateiInhalt("ORVA", "4.0.2.2")), datei), "");
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(ersterUnterschied(alteForm(sParameterDateiInhalt("ORVA", "4.0.2.2")), datei), "");
}

// A one-byte value: an old file wrote its signed low byte (200 as -56 + 48 =
// -8), this program writes the value plus 48. Both read back within the
// value's one-byte range; a value outside its limits, in whatever form, gets
// its default and is reported.
TEST_F(FileFormat, OneByteValuesOfOldAndNewFilesLoadWithinTheirLimits)
{
    std::int32_t lo = 0;  // limits of one byte come as one byte
    std::int32_t hi = 0;
    std::int32_t def = 0;
    ASSERT_EQ(cGetParamMinVal(&lo, 1003, 0), 1);
    ASSERT_EQ(cGetParamMaxVal(&hi, 1003, 0), 1);
    cGetParamDefVal(&def, 1003, 0);
    ASSERT_EQ(lo, 0);
    ASSERT_EQ(hi, 255);
    const auto zeile = [](const std::string& wert, int kanal) {
        return wert + "\x1A" "1\x1A" "1003\x1A-1\x1A" + std::to_string(kanal) + "\x1A-1\x1A-1\x1A-1\x19\r\n";
    };
    const std::string datei = alteForm(sParameterDateiInhalt("ORVA", "4.0.2.2")) + zeile("-8", 0) + zeile("53", 1) +
                              zeile("248", 2) + zeile("-300", 3) + zeile("304", 4) + zeile("-80", 5);
    const std::string pfad = dir.file("alt.par");
    schreibe(pfad, datei);
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1});
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(intWert(1003, 0), 200);
    EXPECT_EQ(intWert(1003, 1), 5);
    EXPECT_EQ(intWert(1003, 2), 200);
    // -348 and 256 lie outside 0..255, and so does -128 (an old byte of 128 is -80).
    EXPECT_EQ(intWert(1003, 3), def);
    EXPECT_EQ(intWert(1003, 4), def);
    EXPECT_EQ(intWert(1003, 5), 128);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("\"-300\""), std::string::npos) << boxen[0].text;
    EXPECT_NE(boxen[0].text.find("\"304\""), std::string::npos) << boxen[0].text;
}

TEST_F(FileFormat, TextsWithTheFormatsControlBytesAreWrittenWithBlanks)
{
    EXPECT_EQ(sDateiText(std::string("a\x19" "b\x1A" "c\rd\ne", 9)), "a b c d e");
    EXPECT_FALSE(bDateiTextErlaubt("a\nb"));
    EXPECT_TRUE(bDateiTextErlaubt("Presse \xE4"));
    cSetParamValue(10087, 0, "a\x1A" "b\nc", 0, 0.0);
    const std::string pfad = dir.file("text.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(text(10087, 0), "a b c");
}

TEST_F(FileFormat, DigitalOutputsTheModuleLacksBecomeUnassigned)
{
    geraet(5, 3, 'A', 2);
    const std::string datei = alteForm(sParameterDateiInhalt("ORVA", "4.0.2.2")) +
                              "3\x1A" "16\x1A" "1103\x1A-1\x1A" "0\x1A-1\x1A-1\x1A-1\x19\r\n" +
                              "128\x1A" "16\x1A" "1104\x1A-1\x1A" "0\x1A-1\x1A-1\x1A-1\x19\r\n";
    const std::string pfad = dir.file("aus.par");
    schreibe(pfad, datei);
    ASSERT_EQ(ucGetDigAusAktiv(-1), 0);
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1});
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(intWert(1103, 0), 255);
    EXPECT_EQ(intWert(1104, 0), 128);
    // The user is told, as of the other values the load set to their defaults.
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text.find("Werte der gewählten Datei liegen ausserhalb ihrer Grenzen:\n"), 0u) << boxen[0].text;
    EXPECT_NE(boxen[0].text.find("(1103[0]) \"3\"\n"), std::string::npos) << boxen[0].text;
    EXPECT_EQ(boxen[0].text.find("1104"), std::string::npos) << boxen[0].text;
}

TEST_F(FileFormat, ProfilesRoundTripAndReplaceTheProfilesHeld)
{
    vInitProfile();
    vSetProfGenFlag(1);
    vSetProfSeqAktivFlag(1);
    for (int p : {0, 3, 6}) {
        for (int s = 0; s < p + 1; ++s) {
            tsSequenz& t = tsSequenzTemp();
            t.dSollPos = 10.5 * (s + 1) + p;
            t.dGeschw = 20.25 + s;
            t.dBeschl = 3.0 + p;
            t.dVerzoeg = 4.0;
            t.dStopZeit = 0.5;
            t.iSeqFlags = s == p ? SEQ_FLAG_ENDE : SEQ_FLAG_AKTIV;
            t.iAktivAusgang = s;
            int n = iAnzSequenzen(p, 1);
            ASSERT_NE(tsSequenzUebernehmen(tsSequenzAdr(p, &n)), nullptr);
        }
        cSetParamValue(1087, p, nullptr, 4 + p, 0.0);
    }
    const std::string pfad = dir.file("profile.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    const std::string inhalt = lies(pfad);
    EXPECT_NE(inhalt.find("\r\nPD\r\nPD10.500000\r\n"), std::string::npos);

    iSequenzLoeschen();
    for (int s = 0; s < 5; ++s) {
        int n = iAnzSequenzen(1, 1);
        tsSequenzUebernehmen(tsSequenzAdr(1, &n));
    }
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(iAnzSequenzen(0, 0), 1 + 4 + 7);
    EXPECT_EQ(iAnzSequenzen(1, 1), 0);
    EXPECT_EQ(iAnzSequenzen(3, 1), 4);
    int n = 2;
    const tsSequenz* s = tsSequenzAdr(3, &n);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->dSollPos, 10.5 * 3 + 3);
    EXPECT_EQ(s->iAktivAusgang, 2);
    EXPECT_EQ(s->iSeqFlags, SEQ_FLAG_AKTIV);
    EXPECT_EQ(intWert(1087, 6), 10);
    EXPECT_EQ(iGetProfilNr(), 0);
    const std::string wieder = dir.file("wieder.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, wieder.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    const auto profilTeil = [](const std::string& d) { return ohneAbschlussZeile(d.substr(d.find("\r\nPD\r\n"))); };
    EXPECT_EQ(ersterUnterschied(profilTeil(lies(wieder)), profilTeil(inhalt)), "");
}

TEST_F(FileFormat, AProfileNumberNoIntegerCanHoldEndsTheSequencesTaken)
{
    vSetProfGenFlag(1);
    vSetProfSeqAktivFlag(1);
    const std::string riesig(70, '6');
    const auto sequenz = [](const std::array<std::string, 8>& w) {
        std::string t;
        for (const auto& x : w) t += "PD" + x + "\r\n";
        return t;
    };
    const std::array<std::string, 8> gut{"10.5", "20", "3", "4", "0.5", "1", "4", "2"};
    // The sequence flags, the profile's flags and the active output in turn.
    for (std::size_t an : {5u, 6u, 7u}) {
        vInitProfile();
        auto schlecht = gut;
        schlecht[an] = an == 6 ? "-" + riesig : riesig;
        const std::string mit = alteForm(sParameterDateiInhalt("ORVA", "4.0.2.2"));
        std::string datei = mit.substr(0, mit.find("\r\nPD\r\n")) + "\r\nPD\r\n" + sequenz(gut) + sequenz(schlecht) +
                            sequenz(gut);
        for (int p = 0; p < 7; ++p) datei += "PDE\r\n";
        const std::string pfad = dir.file("riesig.par");
        schreibe(pfad, datei);
        // The line that cannot be read is reported; the user takes the file all the same.
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_1});
        ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL) << an;
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_NE(boxen[0].text.find(riesig.substr(0, 30)), std::string::npos) << boxen[0].text;
        EXPECT_EQ(iAnzSequenzen(0, 1), 1) << an;
        int n = 0;
        const tsSequenz* s = tsSequenzAdr(0, &n);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->dSollPos, 10.5);
        EXPECT_EQ(s->iAktivAusgang, 2);
    }
}

TEST_F(FileFormat, WithoutTheProfileGeneratorTheSectionIsNeitherWrittenNorRead)
{
    vInitProfile();
    vSetProfGenFlag(0);
    EXPECT_EQ(sParameterDateiInhalt("ORVA", "4.0.2.2").find("\r\nPD\r\n"), std::string::npos);
    vSetProfGenFlag(1);
    const std::string mit = sParameterDateiInhalt("ORVA", "4.0.2.2");
    const auto start = mit.find("\r\nPD\r\n");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(ohneAbschlussZeile(mit.substr(start)), "\r\nPD\r\nPDE\r\nPDE\r\nPDE\r\nPDE\r\nPDE\r\nPDE\r\nPDE\r\n");
}

class FileRefusals : public FileFormat {
protected:
    // Snapshots of everything a refused load must leave alone.
    void erwarteUnveraendert(const OrvadefSicherung& state, const ParamSpeicherSicherung& store)
    {
        EXPECT_TRUE(state.bGleich());
        EXPECT_TRUE(store.bGleich());
        EXPECT_EQ(iAnzSequenzen(0, 0), 2);
    }
    std::string fremdeDatei()
    {
        geraet(2, 1, 'C');
        fuelleWerte(77);
        const std::string pfad = dir.file("fremd.par");
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
        return pfad;
    }
    void eigenerStand()
    {
        geraet(0, 3, 'A', 2);
        vInitProfile();
        for (int p : {1, 4}) {
            int n = 0;
            tsSequenzUebernehmen(tsSequenzAdr(p, &n));
        }
        fuelleWerte(3);
        vSetParaPfad("/daten/eigen.par");
        vSetDateiFlag(1);
        vSetSpeichernFlag(1);
        vSetSWAktuellFlag(1);
    }
};

TEST_F(FileRefusals, AConfigurationTheVersionCheckRefusesLeavesEverything)
{
    const std::string pfad = fremdeDatei();
    eigenerStand();
    dienste.ablehnen = true;
    const OrvadefSicherung state;
    const ParamSpeicherSicherung store;
    uiScriptFileSelection({pfad});
    vMeldungScript({MELDUNG_PRESS_2});  // "Save changes?": No
    EXPECT_EQ(cWerteLaden(nullptr, "ORVA", "4.0.2.2", 0), LADEN_INTERAKTIV);
    EXPECT_FALSE(bLetzteLadungErfolgreich());
    EXPECT_EQ(dienste.pruefungen, 1);
    erwarteUnveraendert(state, store);
    // The load of a batch run is refused the same way: nothing of the file
    // stays, so nothing of it can be sent.
    vSetBatchFlag(1);
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    vSetBatchFlag(0);
    EXPECT_FALSE(bLetzteLadungErfolgreich());
    EXPECT_EQ(dienste.pruefungen, 2);
    erwarteUnveraendert(state, store);
}

TEST_F(FileRefusals, AFileForTheRlqProgramIsRefusedInteractively)
{
    std::string datei = lies(fremdeDatei());
    const auto k = datei.find(konfig(1, 'C'));
    ASSERT_NE(k, std::string::npos);
    datei[k + 24] = '1';
    const std::string pfad = dir.file("rlq.par");
    schreibe(pfad, datei);
    eigenerStand();
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    const OrvadefSicherung state;
    const ParamSpeicherSicherung store;
    uiScriptFileSelection({pfad});
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWerteLaden(nullptr, "ORVA", "4.0.2.2", 0), LADEN_STILL);
    EXPECT_FALSE(bLetzteLadungErfolgreich());
    erwarteUnveraendert(state, store);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_FALSE(boxen.empty());
    EXPECT_NE(boxen.back().text.find("ORVA RLQ"), std::string::npos);
}

TEST_F(FileRefusals, ForeignMissingAndEmptyFilesLeaveEverything)
{
    const std::string fremd = dir.file("fremd.txt");
    schreibe(fremd, "ORVA NX9\r\nx\r\n0\r\n" + konfig(0, 'A') + "\r\n");
    const std::string leer = dir.file("leer.par");
    schreibe(leer, "");
    eigenerStand();
    const OrvadefSicherung state;
    const ParamSpeicherSicherung store;
    vSetOrvaError(0);
    EXPECT_EQ(cWerteLaden(fremd.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_EQ(cWerteLaden(leer.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    erwarteUnveraendert(state, store);
    EXPECT_EQ(cWerteLaden(dir.file("fehlt.par").c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_LADEN);
    vSetOrvaError(0);
    erwarteUnveraendert(state, store);
}

TEST_F(FileRefusals, CancelledQuestionOrDialogLeavesEverything)
{
    eigenerStand();
    const OrvadefSicherung state;
    const ParamSpeicherSicherung store;
    vMeldungScript({MELDUNG_PRESS_3});  // "Save changes?": Cancel
    EXPECT_EQ(cWerteLaden(nullptr, "ORVA", "4.0.2.2", 0), LADEN_NICHT);
    vMeldungScript({MELDUNG_PRESS_2});
    uiScriptFileSelection({""});
    EXPECT_EQ(cWerteLaden(nullptr, "ORVA", "4.0.2.2", 0), LADEN_NICHT);
    vSetOrvaError(0);
    erwarteUnveraendert(state, store);
}

TEST_F(FileRefusals, ARenamedFileIsReportedOnAnInteractiveLoadOnly)
{
    const std::string pfad = dir.file("original.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    EXPECT_EQ(text(10643, 0), "original.par");
    const std::string kopie = dir.file("kopie.par");
    std::filesystem::copy_file(pfad, kopie);
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    vTakeMeldungHistory();
    uiScriptFileSelection({kopie});
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWerteLaden(nullptr, "ORVA", "4.0.2.2", 0), LADEN_INTERAKTIV);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("original.par"), std::string::npos);
    EXPECT_EQ(text(10643, 0), "kopie.par");
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

// A file this program wrote and that was cut anywhere behind its header, or
// lost lines, is seen as such: the user is asked, and a No (or a batch run,
// with nobody to ask) leaves everything as it was and fails the load. A whole
// file and an older file without the mark load without a question.
TEST_F(FileRefusals, ACutFileIsSeenAsCutAndTakenOnlyWhenTheUserSaysSo)
{
    const std::string ganz = lies(fremdeDatei());
    const auto zeilen = vDateiZeilen(ganz);
    ASSERT_GT(zeilen.size(), 40u);
    const std::string pfad = dir.file("teil.par");
    // Cut points: behind the header, within and at the end of data lines, and
    // just before the closing line; and a file with a line lost in its middle.
    std::vector<std::string> faelle;
    const std::size_t kopfEnde = ganz.find("\r\n", ganz.find(konfig(1, 'C'))) + 2;
    for (int i = 0; i < 20; ++i) faelle.push_back(ganz.substr(0, kopfEnde + (ganz.size() - 3 - kopfEnde) * i / 20));
    faelle.push_back(ohneAbschlussZeile(ganz));
    const std::size_t mitte = ganz.find("\r\n", ganz.size() / 2) + 2;
    faelle.push_back(ganz.substr(0, mitte) + ganz.substr(ganz.find("\r\n", mitte) + 2));
    for (std::size_t f = 0; f < faelle.size(); ++f) {
        schreibe(pfad, faelle[f]);
        eigenerStand();
        vSetOrvaError(0);
        const OrvadefSicherung state;
        const ParamSpeicherSicherung store;
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_2});  // "incomplete or damaged, continue?": No
        EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT) << f;
        EXPECT_FALSE(bLetzteLadungErfolgreich()) << f;
        EXPECT_EQ(iGetOrvaError(), ORVA_ERR_LADEN) << f;
        vSetOrvaError(0);
        erwarteUnveraendert(state, store);
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u) << f;
        EXPECT_NE(boxen[0].text.find("unvollständig oder beschädigt"), std::string::npos) << boxen[0].text;

        vSetBatchFlag(1);
        EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT) << f;
        vSetBatchFlag(0);
        EXPECT_TRUE(vTakeMeldungHistory().empty()) << "a batch run asks nobody";
        vSetOrvaError(0);
        erwarteUnveraendert(state, store);
    }
    // Taken when the user says so; a whole file and an old one without a question.
    schreibe(pfad, faelle[10]);
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_TRUE(bLetzteLadungErfolgreich());
    EXPECT_EQ(iGetDevice(), 2);
    vTakeMeldungHistory();
    for (const std::string& datei : {ganz, alteForm(ganz)}) {
        schreibe(pfad, datei);
        EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
        EXPECT_TRUE(bLetzteLadungErfolgreich());
    }
    EXPECT_TRUE(vTakeMeldungHistory().empty());
}

// Only a file with neither the mark behind its version line nor a closing line
// is an older file. A damaged mark, or a closing line whose mark is lost,
// shows one of ours that is no longer whole: never loaded without a word.
TEST_F(FileRefusals, ADamagedMarkOrALoneClosingLineIsNoOlderFile)
{
    const std::string ganz = lies(fremdeDatei());
    const std::size_t ende2 = ganz.find("\r\n", ganz.find("\r\n") + 2);
    const std::size_t marke = ganz.rfind(" / END ", ende2);
    ASSERT_NE(marke, std::string::npos);
    const auto markeWird = [&](const std::string& neu) { return ganz.substr(0, marke) + neu + ganz.substr(ende2); };
    const std::string alt = alteForm(ganz);
    const std::string schluss = ganz.substr(ohneAbschlussZeile(ganz).size());
    ASSERT_EQ(schluss.rfind("END;", 0), 0u);
    const struct {
        const char* name;
        std::string datei;
    } faelle[] = {
        {"mark without its count", markeWird(" / END ")},
        {"mark cut to its word", markeWird(" / END")},
        {"count that is no number", markeWird(" / END 12x")},
        {"count with a blank inside", markeWird(" / END 1 2")},
        {"closing line, mark lost", alt + schluss},
        {"closing line cut, mark lost", alt + schluss.substr(0, 9) + "\r\n"},
        // Cut short as well: neither a mark nor a closing line is left, but
        // the version line goes on after the firmware version.
        {"mark damaged, file cut", ohneAbschlussZeile(markeWird(" / EN# 1234"))},
        {"mark's blank lost, file cut", ohneAbschlussZeile(markeWird("/ END 1234"))},
    };
    const std::string pfad = dir.file("marke.par");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        schreibe(pfad, f.datei);
        EXPECT_EQ(iDateiZustand(vDateiZeilen(f.datei)), DATEI_UNVOLLSTAENDIG);
        eigenerStand();
        const OrvadefSicherung state;
        const ParamSpeicherSicherung store;
        vTakeMeldungHistory();
        vMeldungScript({MELDUNG_PRESS_2});  // "incomplete or damaged, continue?": No
        EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT);
        EXPECT_FALSE(bLetzteLadungErfolgreich());
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u);
        EXPECT_NE(boxen[0].text.find("unvollständig oder beschädigt"), std::string::npos) << boxen[0].text;
        vSetOrvaError(0);
        erwarteUnveraendert(state, store);
    }
    EXPECT_EQ(iDateiZustand(vDateiZeilen(alt)), DATEI_ALT);
    EXPECT_EQ(iDateiZustand(vDateiZeilen(ganz)), DATEI_GANZ);
}

// A value line that cannot be read is reported with its line, never taken as
// the number it begins with nor silently defaulted: the user is asked (No
// leaves everything), a batch run refuses the file.
TEST_F(FileRefusals, AValueLineThatCannotBeReadIsReported)
{
    fremdeDatei();
    std::string datei = lies(dir.file("fremd.par"));
    // The first double and the first integer value of the file, spoilt.
    int doubleNr = 0;
    int intNr = 0;
    std::size_t doubleZeile = 0;
    std::size_t intZeile = 0;
    const auto zeilen = vDateiZeilen(datei);
    for (std::size_t i = 5; i + 1 < zeilen.size() && (!doubleNr || !intNr); ++i) {
        DatenZeile z;
        if (!bLeseDatenZeile(zeilen[i], z)) continue;
        if (!doubleNr && z.feld[FELD_TYP] == 5) { doubleNr = z.feld[FELD_PARAM]; doubleZeile = i; }
        if (!intNr && z.feld[FELD_TYP] == 2) { intNr = z.feld[FELD_PARAM]; intZeile = i; }
    }
    ASSERT_NE(doubleNr, 0);
    ASSERT_NE(intNr, 0);
    const auto ersetzeWert = [&datei](std::size_t zeile, const std::string& wert) {
        std::size_t start = 0;
        for (std::size_t i = 0; i < zeile; ++i) start = datei.find('\n', start) + 1;
        datei.replace(start, datei.find('\x1A', start) - start, wert);
    };
    ersetzeWert(doubleZeile, "8x0.0zz");
    ersetzeWert(intZeile, "12abc");
    // The line count stays, so only the values show the damage.
    const std::string pfad = dir.file("kaputt.par");
    schreibe(pfad, datei);

    eigenerStand();
    vSetOrvaError(0);
    const OrvadefSicherung state;
    const ParamSpeicherSicherung store;
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_2});
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT);
    EXPECT_EQ(iGetOrvaError(), ORVA_ERR_LADEN);
    vSetOrvaError(0);
    erwarteUnveraendert(state, store);
    auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("Zeile " + std::to_string(doubleZeile + 1) + ": "), std::string::npos)
        << boxen[0].text;
    EXPECT_NE(boxen[0].text.find("\"8x0.0zz\""), std::string::npos) << boxen[0].text;
    EXPECT_NE(boxen[0].text.find("\"12abc\""), std::string::npos) << boxen[0].text;

    vSetBatchFlag(1);
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT);
    vSetBatchFlag(0);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    vSetOrvaError(0);
    erwarteUnveraendert(state, store);

    // Taken on Yes: the spoilt value is not taken (this test's services set no
    // defaults, so it keeps what it held), least of all as 8.
    DatenZeile z;
    ASSERT_TRUE(bLeseDatenZeile(vDateiZeilen(datei)[doubleZeile], z));
    const int idx = std::max({z.feld[FELD_ELEMENT], z.feld[FELD_KANAL], z.feld[FELD_MAGNET], z.feld[FELD_REGLER], 0});
    cSetParamValue(doubleNr, idx, nullptr, 0, 1.25);
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    EXPECT_TRUE(bLetzteLadungErfolgreich());
    double d = 0.0;
    cGetParamValue(doubleNr, idx, nullptr, nullptr, &d);
    EXPECT_EQ(d, 1.25);
}

class FileSaving : public FileFormat {};

TEST_F(FileSaving, AFailedWriteIsAFailedSaveAndLeavesTheOldFile)
{
    const std::string alt = dir.file("alt.par");
    schreibe(alt, "alt");
    vSetOrvaError(0);
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    // A folder that is a file, and a folder as the target: no write can succeed.
    for (const std::string& ziel : {alt + "/x.par", dir.path().string()}) {
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, ziel.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_NICHT) << ziel;
        EXPECT_EQ(iGetOrvaError(), ORVA_ERR_SPEICHERN);
        EXPECT_EQ(cGetSpeichernFlag(), 1);
        EXPECT_EQ(cGetDateiFlag(), 0);
    }
    EXPECT_EQ(lies(alt), "alt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    vSetOrvaError(0);
}

// A failed save gives its one warning whatever kept the file from being
// written: a folder that is not there, a folder in place of the file, a full
// disk; in the user's language.
TEST_F(FileSaving, AFailedSaveGivesItsWarningWhateverTheCause)
{
    iSetSprache(1);
    for (const std::string& ziel : {dir.file("no-such-folder/set.par"), dir.path().string()}) {
        vTakeMeldungHistory();
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, ziel.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_NICHT) << ziel;
        const auto boxen = vTakeMeldungHistory();
        ASSERT_EQ(boxen.size(), 1u) << ziel;
        EXPECT_EQ(boxen[0].text, "File is likely write protected!\nSave is not possible") << ziel;
    }
    iSetSprache(0);
    EXPECT_EQ(sSpeicherFehlerText(), "Die Datei ist wahrscheinlich schreibgeschützt!\nSpeichern ist nicht möglich.");
    iSetSprache(2);
    EXPECT_EQ(sSpeicherFehlerText(), "Le fichier est apparamment procédé!\nEnregistrer n'est pas possible.");
    iSetSprache(0);
    vSetOrvaError(0);
}

// A batch run judges its save file before it reads the module: the judgement
// writes nothing and agrees with the save that follows.
TEST_F(FileSaving, TheCheckBeforeASaveJudgesAsTheSaveDoes)
{
    const std::string alt = dir.file("alt.par");
    schreibe(alt, "alt");
    const struct {
        std::string ziel;
        int grund;
    } faelle[] = {
        {dir.file("no-such-folder/set.par"), ENOENT},
        {alt + "/x.par", ENOTDIR},
        {dir.path().string(), EISDIR},
        {"", ENOENT},
        {dir.file("neu.par"), 0},
        {alt, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(iSpeicherZielGrund(f.ziel), f.grund) << f.ziel;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << "written: " << f.ziel;
    }
    for (const auto& f : faelle) {
        vMeldungScript({MELDUNG_PRESS_1});
        EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, f.ziel.c_str(), "ORVA", "4.0.2.2"),
                  f.grund == 0 ? SPEICHERN_OK : SPEICHERN_NICHT)
            << f.ziel;
        vMeldungScriptClear();
    }
    vSetOrvaError(0);
}

TEST_F(FileSaving, AWriteProtectedFileStaysAsItWas)
{
    if (::geteuid() == 0) GTEST_SKIP() << "root writes through every protection";
    const std::string pfad = dir.file("alt.par");
    schreibe(pfad, "alt");
    ::chmod(pfad.c_str(), 0444);
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_NICHT);
    EXPECT_EQ(lies(pfad), "alt");
    vSetOrvaError(0);
}

// Cancelled in its file dialog, a save leaves the set unsaved and held in no
// file (the path stays), so that the next plain save asks for a name.
TEST_F(FileSaving, CancellingSaveAsLeavesTheSetUnsavedAndInNoFile)
{
    vSetDateiFlag(1);
    vSetSpeichernFlag(0);
    vSetUngesichertFlag(0);
    vSetParaPfad("/daten/alt.par");
    uiScriptFileSelection({""});
    EXPECT_EQ(cWerteSpeichern(SPEICHERN_FRAGEN, nullptr, "ORVA", "4.0.2.2"), SPEICHERN_NICHT);
    EXPECT_EQ(cGetDateiFlag(), 0);
    EXPECT_EQ(cGetSpeichernFlag(), 1);
    EXPECT_STREQ(pcGetParaPfad(), "/daten/alt.par");
    vSetOrvaError(0);
}

TEST_F(FileSaving, PlainSaveWritesTheLoadedFileAndAsksWithoutOne)
{
    const std::string pfad = dir.file("plain.par");
    vSetDateiFlag(0);
    uiScriptFileSelection({pfad});
    EXPECT_EQ(cWerteSpeichern(SPEICHERN_DATEI, nullptr, "ORVA", "4.0.2.2"), SPEICHERN_OK);
    EXPECT_EQ(uiPendingFileSelectionAnswers(), 0);
    EXPECT_STREQ(pcGetParaPfad(), pfad.c_str());
    EXPECT_EQ(cGetDateiFlag(), 1);
    EXPECT_EQ(cGetSpeichernFlag(), 0);
    std::filesystem::remove(pfad);
    EXPECT_EQ(cWerteSpeichern(SPEICHERN_DATEI, nullptr, "ORVA", "4.0.2.2"), SPEICHERN_OK);
    EXPECT_TRUE(std::filesystem::exists(pfad));
}

TEST(CopyBytes, CopiesUpToTheTerminatorAndDropsALastCr)
{
    std::string ziel;
    const std::string quelle = "ORVA ZT4\r\nzwei\n";
    const int weiter = iCopyBytes(ziel, 0, quelle, 0, '\n', static_cast<int>(quelle.size()));
    EXPECT_EQ(weiter, 10);
    EXPECT_EQ(std::string(ziel.c_str()), "ORVA ZT4");
    EXPECT_EQ(iCopyBytes(ziel, 2, quelle, weiter, '\n', static_cast<int>(quelle.size())), 15);
    EXPECT_EQ(std::string(ziel.c_str() + 2), "zwei");
    EXPECT_EQ(iCopyBytes(ziel, 0, quelle, 0, '\n', 4), 5);
    EXPECT_EQ(std::string(ziel.c_str()), "ORVA");
}

} // namespace

namespace {

// A set whose command-value scaling has equal output limits, as a fresh module
// reports it: after its load the command-value resolution factor stays usable,
// so the limits scaled by it do not collapse to 0.
TEST_F(FileFormat, EqualCommandValueOutputLimitsLeaveAUsableResolutionFactorAfterALoad)
{
    geraet(0, 1, 'A', 2);
    vSetSollwertNeuFlag(1);
    for (int c = 0; c < 2; ++c) {
        cSetParamValue(203, c, nullptr, 1, 0.0);
        cSetParamValue(512, c, nullptr, 0, 0.0);
        cSetParamValue(513, c, nullptr, 16384, 16384.0);
        for (int p : {508, 509, 514, 515}) cSetParamValue(p, c, nullptr, 0, 0.0);
        cSetParamValue(1904, c, nullptr, 0, 10.0);
    }
    const std::string pfad = dir.file("gleich.par");
    ASSERT_EQ(cWerteSpeichern(SPEICHERN_PFAD, pfad.c_str(), "ORVA", "4.0.2.2"), SPEICHERN_OK);
    for (int c = 0; c < 2; ++c) cSetParamValue(11528, c, nullptr, 0, 0.0);
    ASSERT_EQ(cWerteLaden(pfad.c_str(), "ORVA", "4.0.2.2", 1), LADEN_STILL);
    for (int c = 0; c < 2; ++c) {
        double f = 0.0;
        cGetParamValue(11528, c, nullptr, nullptr, &f);
        EXPECT_GT(std::fabs(f), 0.0) << "channel " << c;
        EXPECT_TRUE(std::isfinite(f)) << "channel " << c;
        cSetKanalNr(c);
        double maximum = 0.0;
        cGetParamMaxVal(&maximum, 1904, c);
        EXPECT_GT(maximum, 0.0) << "the maximum of 1904 scales with the factor, channel " << c;
    }
    cSetKanalNr(0);
    cTestPar(0, "p", 0, 0);
    for (const auto& b : psGetTestParErrors())
        EXPECT_FALSE(b.nr == 1904 && std::strtod(b.max.c_str(), nullptr) == 0.0) << b.name << " " << b.wert << " [" << b.min << ", " << b.max << "]";
}

}  // namespace
