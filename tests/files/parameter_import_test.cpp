// Import of previous-generation parameter files: the line split, the two
// tables, the configuration conversion, whole small old files of both kinds
// (values, rules, scaling, profiles) and every declined question.
#include "files/file_fixture.h"
#include "files/parameter_import.h"

#include "catalogue/selection.h"
#include "catalogue/state_params.h"
#include "catalogue/tags.h"
#include "app/version_check.h"

using namespace dateitest;

namespace {

constexpr int kFamilieRLQ = 1;
constexpr int kFamilieZT4 = 0;

// An old configuration string that converts into the family's default for card
// type 3 with the default's own fieldbus and position 22.
std::string alteKonfig(int familie) {
    const std::string d = pucGetDefKonfigByte(familie, 3);
    std::string o = "000XXXXX0" + std::string(1, d[21]) + "22X" + "X" + std::string(1, d[22]) + "X";
    return o;
}

std::string alteDatei(int art, const std::string& konfig, const std::vector<std::string>& daten) {
    std::string s = "ORVA RLQ/NX3\r\nalt\r\n" + std::to_string(art) + "\r\n" + konfig + "\r\n";
    for (const auto& z : daten) s += z + "\r\n";
    return s;
}

double d(int nr, int idx) {
    double v = 0.0;
    cGetParamValue(nr, idx, nullptr, nullptr, &v);
    return v;
}
int i(int nr, int idx) {
    int v = 0;
    cGetParamValue(nr, idx, nullptr, &v, nullptr);
    return v;
}
std::string t(int nr) {
    std::string v;
    cGetParamValue(nr, 0, &v, nullptr, nullptr);
    return v;
}

class Import : public ::testing::Test {
protected:
    void SetUp() override {
        geraet(0, 3, 'A', 2);
        vInitProfile();
        vTakeMeldungHistory();
        sParamDateiDienste().kvrVorgabe = [this](int erste, int karte, int zweiter, int modus) {
            vorgaben.push_back({erste, karte, zweiter, modus});
        };
    }
    void TearDown() override { vMeldungScriptClear(); }
    std::string datei(const std::string& inhalt) {
        const std::string p = dir.file("alt.par");
        schreibe(p, inhalt);
        return p;
    }
    Dienste dienste;
    BerichteBestaetigen berichte;
    orva_test::TempDir dir;
    std::vector<std::array<int, 4>> vorgaben;
};

TEST(ImportLines, DataLinesSplitFromTheRight) {
    struct Fall {
        std::string zeile;
        bool ok;
        std::string wert;
        int nr, unter;
    };
    const Fall faelle[] = {
        {"Pruefstand 3 links 0 643 0!", true, "Pruefstand 3 links", 643, 0},
        {"12.5\x1A" "3\x1A" "1\x1A" "0!", true, "12.5", 1, 0},
        {"7 0 303 2!x", true, "7", 303, 2},
        {"7 0 303!", false, "", 0, 0},
        {"7 0 303 2", false, "", 0, 0},
        {"7 a 303 2!", false, "", 0, 0},
        {" 0 1 0!", true, "", 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        AlteDatenZeile z;
        ASSERT_EQ(bLeseAlteDatenZeile(f.zeile, &z), f.ok);
        if (!f.ok) continue;
        EXPECT_EQ(z.wert, f.wert);
        EXPECT_EQ(z.nr, f.nr);
        EXPECT_EQ(z.unter, f.unter);
    }
}

TEST(ImportLines, TablesTranslateNumbersAndRecordingTypes) {
    for (auto [alt, neu] : std::vector<std::pair<int, int>>{{29, 0}, {53, 107}, {0, 3}, {54, 54}, {-1, -1}}) {
        int typ = alt;
        cConvertSigAufzTyp(&typ);
        EXPECT_EQ(typ, neu) << alt;
    }
    vSetReglerfunktFlag(0);
    int nr = 171, s3 = 0, s4 = 0, s5 = 0;
    EXPECT_EQ(cConvertParamInfo(&nr, &s3, &s4, &s5), 0);
    EXPECT_EQ(nr, 120);
    nr = 3;
    ASSERT_EQ(cConvertParamInfo(&nr, &s3, &s4, &s5), 0);
    EXPECT_EQ(nr, 508);
    EXPECT_EQ(s3, 1);
    nr = 197;
    EXPECT_EQ(cConvertParamInfo(&nr, &s3, &s4, &s5), 1);   // only with the controller function
    nr = 9999;
    EXPECT_EQ(cConvertParamInfo(&nr, &s3, &s4, &s5), 1);
}

TEST_F(Import, ConfigurationConversion) {
    vSetDevice(kFamilieRLQ);
    std::string neu;
    int typ = 0;
    EXPECT_EQ(cConvertConfigByte(alteKonfig(kFamilieRLQ), &neu, &typ), 0);
    const std::string d = pucGetDefKonfigByte(kFamilieRLQ, 3);
    EXPECT_EQ(neu.substr(0, 3), "MMM");
    EXPECT_EQ(neu.substr(8, 8), "UUXXXXXX");
    EXPECT_EQ(neu[20], '3');
    EXPECT_EQ(neu[21], d[21]);
    EXPECT_EQ(typ, d[20] != '3');
    // shorter than 16 characters: refused, the default of card type 0, whatever
    // the card type of the set before
    ASSERT_EQ(iGetKartentyp(), 3);
    EXPECT_EQ(cConvertConfigByte("000", &neu, &typ), 1);
    EXPECT_EQ(neu, pucGetDefKonfigByte(kFamilieRLQ, 0));
}

// Kind 0: an RLQ set with texts (blanks kept, continuation lines), recording
// types, the rules of 171 and 201, the curve values, and the scaling by the gain.
TEST_F(Import, AnRlqFileBecomesTheDataSet) {
    const std::string p = datei(alteDatei(0, alteKonfig(kFamilieRLQ), {
        "Jens M 0 642 0!",
        "Halle 4 Presse 0 643 0!",
        "53 0 303 0!",
        "0 0 42 0!",
        "1.5 0 191 0!",
        "0 0 223 0!",
        "2.5 0 223 1!",
        "rubbish",
        "1 0 9999 0!",
    }));
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});   // convert: Yes; save: No
    ASSERT_EQ(cWerteImportieren(p.c_str()), IMPORT_FERTIG);
    EXPECT_TRUE(bLetzterImportErfolgreich());
    EXPECT_EQ(iGetDevice(), kFamilieRLQ);
    EXPECT_EQ(iGetKartentyp(), 3);
    EXPECT_EQ(t(10642), "Jens M");
    EXPECT_EQ(t(10643), "alt.par");   // the end steps put the file's name there
    EXPECT_STREQ(pcGetParaPfad(), p.c_str());
    EXPECT_EQ(cGetSWAktuellFlag(), 0);
    EXPECT_TRUE(vorgaben.empty());   // presets are for ZT4 only
    const auto boxen = vTakeMeldungHistory();
    ASSERT_GE(boxen.size(), 2u);
    EXPECT_NE(boxen.front().text.find("älteren ORVA Version"), std::string::npos);
    EXPECT_NE(boxen.back().text.find("importierten Parameter"), std::string::npos);
}

// Kind 1 becomes a ZT4 set with the maker's presets under the file's values.
TEST_F(Import, AnNx3FileBecomesZt4WithPresets) {
    const std::string p = datei(alteDatei(1, alteKonfig(kFamilieZT4), {"Anna 0 645 0!"}));
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
    ASSERT_EQ(cWerteImportieren(p.c_str()), IMPORT_FERTIG);
    EXPECT_EQ(iGetDevice(), kFamilieZT4);
    ASSERT_EQ(vorgaben.size(), 1u);
    EXPECT_EQ(vorgaben[0][1], 3);
    EXPECT_EQ(vorgaben[0][3], 1);
    EXPECT_EQ(t(10645), "Anna");
}

// Every question declined, a refused configuration, a wrong kind: the data set,
// the device state, the path and the flags stay; the result codes differ.
TEST_F(Import, DeclinedOrRefusedLeavesEverything) {
    cSetParamValue(10642, 0, "vorher", 0, 0.0);
    vSetParaPfad("/alt/satz.par");
    vSetDateiFlag(1);
    struct Fall {
        std::string inhalt;
        std::vector<int> antworten;
        bool ablehnen;
        unsigned char ergebnis;
        const char* ersteMeldung;   // the first box's text, where it matters
    };
    const std::string gut = alteKonfig(kFamilieRLQ);
    const Fall faelle[] = {
        {alteDatei(0, gut, {"x 0 642 0!"}), {MELDUNG_PRESS_2}, false, IMPORT_NICHT, nullptr},
        {alteDatei(7, gut, {"x 0 642 0!"}), {MELDUNG_PRESS_1}, false, IMPORT_NICHT,
         "The selected file is not a ORVA RLQ Datei.\nFile can not be loaded!"},
        {alteDatei(0, "000", {"x 0 642 0!"}), {MELDUNG_PRESS_1, MELDUNG_PRESS_2}, false, IMPORT_FERTIG, nullptr},
        {alteDatei(0, gut, {"x 0 642 0!"}), {MELDUNG_PRESS_1}, true, IMPORT_FERTIG, nullptr},
    };
    const int sprache = iGetSprache();
    iSetSprache(1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(&f - faelle));
        OrvadefSicherung vorher;
        dienste.ablehnen = f.ablehnen;
        vMeldungScript(f.antworten);
        vTakeMeldungHistory();
        EXPECT_EQ(cWerteImportieren(datei(f.inhalt).c_str()), f.ergebnis);
        if (f.ersteMeldung) {
            const auto boxen = vTakeMeldungHistory();
            EXPECT_EQ(boxen.empty() ? std::string() : boxen[0].text, f.ersteMeldung);
        }
        EXPECT_FALSE(bLetzterImportErfolgreich());
        EXPECT_TRUE(vorher.bGleich());
        EXPECT_EQ(t(10642), "vorher");
        EXPECT_STREQ(pcGetParaPfad(), "/alt/satz.par");
        vMeldungScriptClear();
    }
    iSetSprache(sprache);
}

// With the profile generator the old section becomes the profiles, and the
// scaling of the end steps is left out.
TEST_F(Import, AProfileSectionIsTakenAndSkipsTheScaling) {
    vSetProfGenFlag(1);
    std::vector<std::string> z = {"PD"};
    for (const char* w : {"12.5", "100", "2", "3", "0.5", "1", "1", "5"}) z.push_back(std::string("PD") + w);
    z.push_back("PDE");
    const std::string p = datei(alteDatei(0, alteKonfig(kFamilieRLQ), z));
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
    dienste.ablehnen = false;
    ASSERT_EQ(cWerteImportieren(p.c_str()), IMPORT_FERTIG);
    if (!cGetProfGenFlag()) GTEST_SKIP() << "the version check took the profile generator away";
    ASSERT_EQ(iAnzSequenzen(0, 1), 1);
    const tsSequenz* s = tsProfilAnfang(0);
    EXPECT_DOUBLE_EQ(s->dSollPos, 12.5);
    EXPECT_EQ(s->iSeqFlags & (SEQ_FLAG_ENDE | SEQ_FLAG_ENDAUSGANG), SEQ_FLAG_ENDE | SEQ_FLAG_ENDAUSGANG);
    EXPECT_EQ(i(1087, 0), 5);
    vSetProfGenFlag(0);
}

// Scaling in modes 0 to 2; values outside the limits are clamped with one warning.
TEST_F(Import, ScalingByTheGainAndOneClampingWarning) {
    for (int modus : {0, 1, 2}) {
        SCOPED_TRACE(modus);
        const std::string p = datei(alteDatei(0, alteKonfig(kFamilieRLQ), {
            std::to_string(modus == 0 ? 0 : modus == 1 ? 1 : 2) + " 0 121 0!",
            "0.5 0 1 0!",
            "1000 0 191 0!",
        }));
        // a warning may come before the save question; a save then finds its file dialog cancelled
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1, MELDUNG_PRESS_2});
        uiScriptFileSelection({""});
        ASSERT_EQ(cWerteImportieren(p.c_str()), IMPORT_FERTIG);
        cSetKanalNr(0);
        double lo = 0, hi = 0;
        cGetParamMinVal(&lo, 509, 0);
        cGetParamMaxVal(&hi, 509, 0);
        EXPECT_GE(d(509, 0), lo);
        EXPECT_LE(d(509, 0), hi);
        EXPECT_DOUBLE_EQ(d(605, 0), d(508, 0));
        const auto boxen = vTakeMeldungHistory();
        EXPECT_LE(std::count_if(boxen.begin(), boxen.end(),
                                [](const MeldungInfo& m) { return m.text.find("mussten angepasst") != std::string::npos; }),
                  1);
        vMeldungScriptClear();
    }
}

// The loader hands an old file to the import; only a finished import counts
// as a loaded file.
TEST_F(Import, TheLoaderHandsOldFilesToTheImport) {
    sParamDateiDienste().importieren = [](const std::string& p, int) { return cWerteImportieren(p.c_str()); };
    const std::string p = datei(alteDatei(0, alteKonfig(kFamilieRLQ), {"Anna 0 642 0!"}));
    vSetDateiFlag(0);
    vMeldungScript({MELDUNG_PRESS_2});   // the conversion question: No
    EXPECT_EQ(cWerteLaden(p.c_str(), "ORVA", "4.0.2.2", 1), LADEN_NICHT);
    EXPECT_FALSE(bLetzteLadungErfolgreich());
    EXPECT_EQ(cGetDateiFlag(), 0);
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
    EXPECT_EQ(cWerteLaden(p.c_str(), "ORVA", "4.0.2.2", 1), LADEN_INTERAKTIV);
    EXPECT_TRUE(bLetzteLadungErfolgreich());
    EXPECT_EQ(cGetDateiFlag(), 1);
    EXPECT_EQ(t(10642), "Anna");
}

}  // namespace

namespace {

// The recorded signal of each recording channel (old 303, any sub-number as
// the channel) would arrive translated, but the catalogue tags the recording
// parameters for no card type, so the tag test passes every such line over:
// the set keeps its own signals, and no line of the file disturbs the others.
TEST_F(Import, OldRecordedSignalLinesArePassedOverByTheTagTest) {
    // The same file without its recording lines gives the values to expect.
    const auto importieren = [this](bool mitAufzeichnung) {
        std::vector<std::string> zeilen = {"Anna 0 645 0!"};
        if (mitAufzeichnung) zeilen.insert(zeilen.begin(), {"29 0 303 0!", "53 0 303 1!", "13 0 303 2!"});
        for (int k = 0; k < 5; ++k) cSetParamValue(200103, k, nullptr, 11 + k, 0.0);
        const std::string p = datei(alteDatei(1, alteKonfig(kFamilieZT4), zeilen));
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
        EXPECT_EQ(cWerteImportieren(p.c_str()), IMPORT_FERTIG);
        std::vector<int> werte;
        for (int k = 0; k < 5; ++k) werte.push_back(i(200103, k));
        return werte;
    };
    const std::vector<int> ohne = importieren(false);
    const std::vector<int> mit = importieren(true);
    std::string tags;
    vGetParamVersion(tags, 200103, 0);
    ASSERT_EQ(tags.find(std::to_string(iGetKartentyp())), std::string::npos)
        << "the recording parameters now belong to card types: the lines must arrive translated";
    EXPECT_EQ(mit, ohne);
    EXPECT_NE(mit[1], 107);  // old type 53 translated
    EXPECT_EQ(t(10645), "Anna");
}

// Old 171 with sub-number 2 is the new 122 (the second command input's
// kind), and its rule sets the inputs it implies. The program's own version
// check derives the device's inputs and outputs from the converted string.
TEST_F(Import, SubNumberTwoOfOld171IsTheSecondInputWithItsRule) {
    sParamDateiDienste().checkVersion = [](const char* typ, int modus) { return iCheckVersion(typ, modus); };
    struct Fall {
        int alt;
        int p122;
        bool mitBelegung;   // 2 and 4 leave 1103 alone and set 1107
    };
    for (const Fall& f : {Fall{0, 0, false}, Fall{1, 1, false}, Fall{2, 2, true}, Fall{4, 3, true}}) {
        SCOPED_TRACE(f.alt);
        for (int nr : {122, 1103, 1107}) cSetParamValue(nr, 0, nullptr, 7, 0.0);
        // A ZT4 set: its third digital output gives 122 to every card type.
        const std::string p = datei(alteDatei(1, alteKonfig(kFamilieZT4), {std::to_string(f.alt) + " 0 171 2!"}));
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_2});
        ASSERT_EQ(cWerteImportieren(p.c_str()), IMPORT_FERTIG);
        EXPECT_EQ(i(122, 0), f.p122);
        const bool regler = cGetRegFunktVonRegMode() != 0;
        if (!f.mitBelegung) {
            EXPECT_EQ(i(1103, 0), 255);
        } else {
            EXPECT_EQ(i(1107, 0), regler ? 2 : 255);
            if (regler) {
                EXPECT_EQ(i(1103, 0), 255);
            }
        }
        vMeldungScriptClear();
    }
}

}  // namespace
