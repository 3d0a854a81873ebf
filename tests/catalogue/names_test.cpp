// Parameter names: languages, variants, index rules and state-dependent names.
#include "catalogue/catalogue.h"
#include "core/device_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Compares the names that cGetParamName writes for a parameter number, index and variant with
// fixed texts. Language and device state are global and feed into the names, so each test starts
// and ends with the state reset and the language at English. The helper name() hides the output
// buffer; the tests change the state through its setters and ask again.
class Names : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset()
    {
        vResetOrvadefState();
        // Set after the state reset, so that checks without a setLanguage call of their own can
        // expect English texts.
        setLanguage(1);
    }
    // The language is itself a catalogue parameter, stored as an integer: 0 is German, 1 English
    // and 2 French. The trailing double is just the unused half of the value pair.
    static void setLanguage(int lang) { cSetParamValue(100003, 0, nullptr, lang, 0.0); }
    static std::string name(int nr, int index = 0, int variant = 0)
    {
        std::string s = "<none>";
        cGetParamName(s, nr, index, variant);
        return s;
    }
};

// Variant 0 asks for the long name and variant 1 for the short one, which falls back to the long
// name where there is none. For numbers such as 1086 and 1087 the variants pick quite different
// texts. An expected "" means that an empty name is written, not that the number is unknown.
struct NameCase {
    int nr;
    int index;
    int variant;
    const char* de;
    const char* en;
    const char* fr;
};

TEST_F(Names, TablesInAllThreeLanguages)
{
    // The index counts from 0 while the numbers in the names count from 1: 200102 at index 2 reads
    // "SignalNr. 3" and at index 9 "SignalNr. 10".
    const std::vector<NameCase> cases = {
        {110, 0, 0, "Digitaleingang 1", "Digital input 1", "Entrée digitale 1"},
        {110, 0, 1, "DigEin1", "DigInp1", "EntrDig1"},
        {130, 0, 1, "Auto Reset", "Auto reset", "Reset automatique"},  // no short label: the long name
        {10003, 0, 0, "Geräte Temperatur", "Device temperature", "Température de l'appareil"},
        {1216, 0, 0, "Regeldifferenz für 100% Stellwert", "Control deviation\nfor 100% control value",
         "Différence régulation\npour 100% valeur d'opération"},
        {1304, 0, 1, "I-Anteil, wenn\nRegeldifferenz > I-Fenster Aussen", "I-Term, if control\ndeviation > I-Window outside",
         "I-Part, quand différence\nde régualtion > Fenêtre I dehors"},
        {10811, 0, 0, "QRN Abstand erster zu letzter Achse", "QRN distance between first and last axis",
         "QRN distance  entre le premier et le dernier axe"},
        {10647, 0, 0, "", "", ""},
        {1086, 0, 0, "Sequenz Ende", "Sequence End", "Fin de Séquence"},
        {1086, 0, 1, "Ende Ausgang", "End output", "Sortie fin"},
        {1086, 0, 2, "Sequenz Aktiv", "Sequence active", "Séquence actif"},
        {1086, 0, 3, "Set IntSig", "Set IntSig", "Set SigInt"},
        {1087, 0, 1, "Profil Start ohne Soll = Ist", "Profile Start without Command = Feedback",
         "Début de Profil sans Consigne = Réelle"},
        {1087, 0, 3, "", "", ""},
        {1602, 0, 2, "I-Anteil, wenn Regeldifferenz > I-Fenster Aussen",
         "I-Proportion, if Control deviation > I-Window outside",
         "I-Part, quand différence de régualtion > Fenêtre I dehors"},
        {1103, 0, 0, "Magnet 1 aktiv", "Solenoid 1 active", "Bobine 1 active"},
        {1116, 0, 0, "Istwert 2 aktiv", "Feedback value 2 active", "Valeur réelle 2 active"},
        {920, 5, 0, "KLO Eingang 1 Magnet D", "CO input 1 Solenoid D", "OC entrée 1 Bobine D"},
        {937, 1, 0, "KlO Ausgang 9 Magnet B", "CO output 9 Solenoid B", "OC sortie 9 Bobine B"},
        {200102, 2, 0, "Aufz.SignalNr. 3", "Record SignalNr. 3", "Enreg.No. Signal 3"},
        {200102, 9, 1, "Aufz.SignalNr. 10", "Record SignalNr. 10", "Enreg.No. Signal 10"},
        {10350, 0, 0, "Invertierung Ausgang", "Inversion Output", "Inversion Sortie"},
        {10350, 0, 1, "Inv", "Inv", "Inv"},
        {110, 0, 7, "Digitaleingang 1", "Digital input 1", "Entrée digitale 1"},  // unlisted variant: long name
    };
    for (const auto& c : cases) {
        // A row makes three comparisons in three languages; the trace tells which number, index
        // and variant a failure belongs to.
        SCOPED_TRACE(::testing::Message() << c.nr << " index " << c.index << " variant " << c.variant);
        setLanguage(0);
        EXPECT_EQ(name(c.nr, c.index, c.variant), c.de);
        setLanguage(1);
        EXPECT_EQ(name(c.nr, c.index, c.variant), c.en);
        setLanguage(2);
        EXPECT_EQ(name(c.nr, c.index, c.variant), c.fr);
    }
}

TEST_F(Names, NumbersWithoutANameLeaveTheBufferAlone)
{
    for (int nr : {12345, 101, 1088, 1092, 10016, 10017, 10107, 10549, 10914, 20001, 100104, 101910, 200111, 900003}) {
        // The buffer is new for each number and is passed to both calls, so the one comparison at
        // the end covers the long and the short name. The returned 0 is how a caller learns that
        // nothing was written.
        std::string s = "keep";
        EXPECT_EQ(cGetParamName(s, nr, 0, 0), 0) << nr;
        EXPECT_EQ(cGetParamName(s, nr, 0, 1), 0) << nr;
        EXPECT_EQ(s, "keep");
    }
}

TEST_F(Names, StateDependentNames)
{
    // The device decides what an output is called: 121 is solenoid output A here and digital
    // output 2 on device 0, and 124 goes from solenoid output A to digital output 5 on device 5.
    vSetDevice(1);  // RLQ
    EXPECT_EQ(name(121), "Solenoid output A");
    EXPECT_EQ(name(122, 0, 1), "SolOutB");
    EXPECT_EQ(name(124), "Solenoid output A");
    EXPECT_EQ(name(10546), "Valve serial number");
    vSetDevice(0);  // ZT4
    EXPECT_EQ(name(121), "Digital output 2");
    EXPECT_EQ(name(121, 0, 1), "DigOut2");
    EXPECT_EQ(name(129), "Solenoid output F");
    EXPECT_EQ(name(129, 0, 1), "SolOutF");
    EXPECT_EQ(name(10004), "Supply voltage");
    EXPECT_EQ(name(10547), "Valve type");
    vSetDevice(5);  // QRN
    EXPECT_EQ(name(124), "Digital output 5");
    EXPECT_EQ(name(129, 0, 1), "DigOut10");
    EXPECT_EQ(name(10004), "VCC logic part");
    setLanguage(2);
    EXPECT_EQ(name(129, 0, 1), "SortDig10");
    // Back to English, as the checks that follow compare English texts.
    setLanguage(1);
    vSetDevice(3);  // GN6
    EXPECT_EQ(name(10547), "Solenoid type");
    // No short name exists here, so variant 1 gives the long one.
    EXPECT_EQ(name(10547, 0, 1), "Solenoid type");

    // Starting point with neither flag set: 10009 and 10036 name the ramp generator, 10024 the
    // controller. The flags below are added one after the other and stay set, so their order is
    // part of the expectations.
    EXPECT_EQ(name(10009), "Output value ramp generator");
    EXPECT_EQ(name(10024), "Output value controller");
    EXPECT_EQ(name(10036), "Output value ramp generator");
    vSetStellgroesse2Flag(1);
    EXPECT_EQ(name(10009), "Output value control value");
    EXPECT_EQ(name(10024), "Output value control value");
    // With both flags set the three numbers all differ: 10009 is the ramp generator again, 10036
    // the controller and 10024 still the control value.
    vSetReglerfunktFlag(1);
    EXPECT_EQ(name(10009), "Output value ramp generator");
    EXPECT_EQ(name(10036), "Output value controller");
    setLanguage(0);
    EXPECT_EQ(name(10024), "Ausgangswert Stellgrösse");

    EXPECT_EQ(name(10021), "Eingang Istwert");
    EXPECT_EQ(name(10104), "Eingang Istwert 2");
    // The language is still German from above. This flag renames both feedback inputs, and the
    // second one is read in French to cover another text.
    vSetLPHFlag(1);
    EXPECT_EQ(name(10021), "Eingang LVDT 1");
    setLanguage(2);
    EXPECT_EQ(name(10104), "Entrée valeur Encoder");
}

} // namespace
