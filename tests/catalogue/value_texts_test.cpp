// Value texts and units in the three languages.
#include <set>

#include "value_fixture.h"
#include "catalogue/value_texts.h"
#include "catalogue/value_text_tables.h"

using namespace werttest;

namespace {

// The argument order differs from vGetParamText: value comes second here because channel and
// bracket are mostly left at 0. The buffer is filled with 'x' first, so a text that is not
// terminated, or not written at all, comes back with x's in it instead of passing by luck. That
// matters most where "" is expected.
std::string text(int nr, int value, int channel = 0, int bracket = 0)
{
    char buf[100];
    std::memset(buf, 'x', sizeof buf);
    vGetParamText(buf, nr, channel, bracket, value);
    return buf;
}

// The language is itself a stored parameter: 0 is German, 1 English, 2 French. It stays set until
// the next call, so later expectations in the same test depend on it.
void language(int l) { setInt(100003, l); }

class Texts : public CatalogueValues {};

// A row covers first to last inclusive. The count adds up the row lengths while the set drops
// repeats, so the two agree only if no rows overlap: 5..7 and 7..8 would count 5 but leave 4
// numbers in the set. Adding a row means changing the totals here too.
TEST_F(Texts, UnitTableRows)
{
    std::set<int> numbers;
    int count = 0;
    for (const auto& r : partexts::kUnitRows) {
        for (int n = r.first; n <= r.last; ++n)
            numbers.insert(n);
        count += r.last - r.first + 1;
    }
    EXPECT_EQ(partexts::kUnitRows.size(), 163u);
    EXPECT_EQ(count, 316);
    EXPECT_EQ(numbers.size(), 316u);  // no number in two rows
}

// One number and value with its text in each language. The setup is a function because the table
// is built before any test runs, while the device state has to be changed inside the test. With
// nullptr it stays empty and is skipped.
struct LangCase {
    int nr;
    int value;
    std::function<void()> setup;
    const char* de;
    const char* en;
    const char* fr;
};

class ThreeLanguages : public Texts, public ::testing::WithParamInterface<LangCase> {};

TEST_P(ThreeLanguages, Text)
{
    const LangCase& c = GetParam();
    if (c.setup)
        c.setup();
    const char* expected[3] = {c.de, c.en, c.fr};
    // The loop index is both the language code stored and the position in the expected texts, so
    // the order German, English, French must not change. The setup ran once before the loop and
    // holds for all three passes.
    for (int l = 0; l < 3; ++l) {
        language(l);
        EXPECT_EQ(text(c.nr, c.value), expected[l]) << c.nr << " value " << c.value << " language " << l;
    }
}

// Texts are compared character by character, so double and trailing blanks in the expected strings
// count. Rows that repeat a number show what its text depends on: 190 with value 8 gives a
// solenoid output by default, the unused text on device 5 and an empty text on device 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ThreeLanguages,
    ::testing::Values(
        LangCase{140, 0, nullptr, "°C", "°C", "°C"},
        LangCase{302, 0, nullptr, "Eigene Einheit", "Free unit", "Unité propre"},
        LangCase{10814, 0, nullptr, "Grad", "Deg", "Deg"},
        LangCase{10019, 0, nullptr, "Control Word", "Control word", "Control word"},
        LangCase{1504, 0, nullptr, " ", " ", " "},
        LangCase{512, 0, nullptr, "", "", ""},
        LangCase{12345, 0, nullptr, "n.a.", "n.a.", "n.a."},
        LangCase{185, 0, [] { setInt(1301, 3); }, "Zoll", "Inch", "Pouce"},
        LangCase{186, 0, [] { setInt(1301, 16); }, "U/min/s", "r/min/s", "r/min/s"},
        LangCase{1217, 0, [] { setInt(1301, 1); }, "mm/Inc", "mm/Inc", "mm/Inc"},
        LangCase{187, 0, [] { setInt(1301, 4); }, "bar/s2", "bar/s2", "bar/s2"},
        LangCase{402, 130, nullptr, "IntSig3", "IntSig3", "SigInt3"},
        LangCase{402, 255, nullptr, "nicht benutzt", "not used", "pas utilisé"},
        LangCase{402, 8, nullptr, "nicht benutzt", "not used", "pas utilisé"},
        LangCase{402, 2, nullptr, "DigEin3", "DigInp3", "EntrDig3"},
        LangCase{190, 8, nullptr, "MagAusA", "SolOutA", "SortBobA"},
        LangCase{190, 8, [] { vSetDevice(5); }, "nicht benutzt", "not used", "pas utilisé"},
        LangCase{190, 8, [] { vSetDevice(1); }, "", "", ""},
        LangCase{1001, 3, [] { vSetDevice(1); }, "MagAusC", "SolOutC", "SortBobC"},
        LangCase{1101, 1, [] { vSetDevice(2); }, "DigAus2", "DigOut2", "SortDig2"},
        LangCase{1101, 0, [] { vSetDevice(3); }, "nicht benutzt", "not used", "pas utilisé"},
        LangCase{902, 1, nullptr, "MagAusB", "SolOutB", "SortBobB"},
        LangCase{502, 1, nullptr, "AnaEin2 [V]", "AnaInp2 [V]", "EntrAna2 [V]"},
        LangCase{2006, 0, nullptr, "AnaAus1 [V]", "AnaOut1 [V]", "SortAna1 [V]"},
        LangCase{1214, 0, nullptr, "DigSens [X3]", "DigSens [X3]", "DigSens [X3]"},
        LangCase{900000, 4, nullptr, "IntSig5", "IntSig5", "SigInt5"},
        LangCase{201, 3, nullptr, "Druckregelung (2-Mag)", "Pressure control closed loop (2-sol)",
                 "Régulation de pression boucle fermé (2-bob)"},
        LangCase{204, 1, nullptr, "Bus", "bus", "bus"},
        LangCase{204, 0, nullptr, "", "", ""},
        LangCase{2007, 1, nullptr, "Strom", "Current", "Courant"},
        LangCase{801, 2, nullptr, "Sollwert bipolar  (2-Mag)", "Command bipolar  (2-sol)", "Consigne bipolar  (2-bob)"},
        LangCase{801, 0, [] { vSetDevice(4); }, "Sollwert uni/bipolar (1-Mag)", "Command uni/bipolar (1-sol)",
                 "Consigne uni/bipolar (1-bob)"},
        LangCase{804, 0, [] { vSetDevice(3); }, "Standard 1-Magnet", "Standard 1-solenoid", "Standard 1-bobine"},
        LangCase{1002, 3, nullptr, "Magnet 1 bestromt", "Soelnoid 1 on", "Bobine 1 en service"},
        LangCase{601, 2, nullptr, "extern", "external", "externe"},
        LangCase{601, 2, [] { vSetProfGenFlag(1); }, "Profile", "Profiles", "Profils"},
        LangCase{1086, 1, nullptr, "Ist  = Ziel", "Feedback = Target", "Réelle   = But"},
        LangCase{10203, 6, nullptr, "64", "64", "64"},
        LangCase{30023, 5, nullptr, "Normaler Start", "Normal start", "Start normal"},
        LangCase{32004, 0, nullptr, "50176 (GPV3)", "50176 (GPV3)", "50176 (GPV3)"},
        LangCase{32004, 50176, nullptr, "50176 (GPV3)", "50176 (GPV3)", "50176 (GPV3)"},
        LangCase{32004, 7, nullptr, " ", " ", " "},
        LangCase{210034, 3, nullptr, "40", "40", "40"},
        LangCase{31002, 3, nullptr, "3", "3", "3"},
        LangCase{1404, -2, nullptr, "ein mit Fehler", "on with error", "en service avec erreur"},
        LangCase{1411, 0, nullptr, "Eingang Sollwert 1 ", "Input command value 1", "Entréée valeur de consigne 1"},
        LangCase{1801, 18, nullptr, "Fehleraktion", "Error evaluation", "Evaluationd'erreur"},
        LangCase{100105, 0, nullptr, "nicht anzeigen", "hide", "pas  afficher"}));

// A value without an entry comes back as its decimal number, with the sign kept. For 402 the value
// 8 still has the unused text in the cases above, while 9 gives "9".
TEST_F(Texts, ValuesOutsideATableGiveTheNumber)
{
    EXPECT_EQ(text(621, 7), "7");
    EXPECT_EQ(text(627, 7), "7");
    EXPECT_EQ(text(1086, 2), "2");
    EXPECT_EQ(text(1614, -2), "-2");
    EXPECT_EQ(text(201, 12), "12");
    EXPECT_EQ(text(1801, -1), "-1");
    EXPECT_EQ(text(402, 9), "9");
}

// The brackets go round whatever text was chosen, including the unused text and "n.a.".
TEST_F(Texts, ChannelAndBracket)
{
    EXPECT_EQ(text(140, 0, 255), "n.a.");
    EXPECT_EQ(text(140, 255, 255), "nicht benutzt");  // 255 wins over the channel
    EXPECT_EQ(text(510, 255, 0, 1), "[nicht benutzt]");
    EXPECT_EQ(text(12345, 0, 0, 1), "[n.a.]");
    EXPECT_EQ(text(140, 0, 0, 1), "[°C]");
}

// The steps build on each other. 186 is the unit chosen by 1301 plus "/s"; code 0 takes the free
// unit from 302, which is empty until "Hub" is stored, hence first "/s" and then "Hub/s".
TEST_F(Texts, DisplayedUnitOfTheChannel)
{
    setInt(1301, 1);
    EXPECT_EQ(text(186, 0), "mm/s");
    setInt(1301, 0);
    EXPECT_EQ(text(186, 0), "/s");
    cSetParamValue(302, 0, "Hub", 0, 0.0);
    EXPECT_EQ(text(186, 0), "Hub/s");
    setInt(1301, 20);  // outside its limits: the channel's own unit
    EXPECT_EQ(text(185, 0), "Hub");
    language(1);
    setInt(1301, 12);
    EXPECT_EQ(text(186, 0), "Deg/s/s");
    // text() still passes channel 0, where 1301 holds 12. The expected "psi" belongs to the 5
    // stored for channel 2, so the unit follows the selected channel, not the argument.
    cSetKanalNr(2);
    setInt(1301, 5, 2);
    EXPECT_EQ(text(185, 0), "psi");
}

TEST_F(Texts, SignalAndBusUnits)
{
    setInt(501, 1);
    EXPECT_EQ(text(10006, 0), "mA");
    EXPECT_EQ(text(506, 0), "mA");
    // From here on a bus is present, so 203 decides whether 10006 has a unit: 1 empties it, 2
    // brings back the unit of 501.
    setBus('C');
    setInt(203, 1);
    EXPECT_EQ(text(10006, 0), "");
    setInt(203, 2);
    EXPECT_EQ(text(10006, 0), "mA");
    setInt(1201, 6);
    EXPECT_EQ(text(1206, 0), "Inc");
    setInt(501, 5);
    EXPECT_EQ(text(506, 0), "");
    setInt(501, 4);
    EXPECT_EQ(text(506, 0), "%PW");
}

TEST_F(Texts, SolenoidCurrentAndAnalogOutputUnits)
{
    setInt(803, 1);
    EXPECT_EQ(text(906, 0), "mA");
    setInt(803, 2);
    EXPECT_EQ(text(906, 0), "%");
    vSetMagnetIndex(3);  // no channel drives it
    EXPECT_EQ(text(917, 0), "mA");
    EXPECT_EQ(text(2003, 0), "%");
    setInt(2005, 4);
    EXPECT_EQ(text(2003, 0), "mA");
    EXPECT_EQ(text(2001, 0), "V");
    vSetDevice(1);
    setInt(2007, 1);
    EXPECT_EQ(text(2001, 0), "mA");
}

TEST_F(Texts, EncoderUnitsOnLphDevices)
{
    setInt(1301, 1);
    setInt(210025, 2);
    EXPECT_EQ(text(101209, 0), "mm");
    EXPECT_EQ(text(10027, 0), "%");
    // The stored values are the same before and after; the flag alone turns mm and % into degrees.
    vSetLPHFlag(1);
    EXPECT_EQ(text(101209, 0), "Grad");
    EXPECT_EQ(text(101215, 0), "Grad/Inc");
    EXPECT_EQ(text(10027, 0), "Grad");
}

TEST_F(Texts, StoredNumberAndNamedUnit)
{
    // The value passed in is 0, so "250" can only come from the stored parameter.
    setInt(10584, 250);
    EXPECT_EQ(text(10584, 0), "250");
    std::string name;
    cGetParamName(name, 10031, 0, 0);
    EXPECT_EQ(text(10031, 0), "%   " + name);
}

// These are stored codes, which may be negative, not the list positions used for 201 above: code
// -5 and position 3 both give "Druckregelung (2-Mag)". Unknown codes give an empty text here, not
// the number.
TEST_F(Texts, ControllerModeFromItsStoredCode)
{
    char buf[100];
    const std::pair<int, const char*> cases[] = {
        {-5, "Druckregelung (2-Mag)"}, {1, "Wegeventil Steuerung"}, {9, "Achsposition geregelt (2-Mag)"},
        {-3, "Exzentrizitäts Regelung"}, {2, ""}, {0, ""}, {-1, ""}, {10, ""}, {-9, ""}};
    for (const auto& [code, expected] : cases) {
        setInt(201, code, 3);
        // Refilled on each pass, so that an empty result cannot be left over from the case before.
        std::memset(buf, 'x', sizeof buf);
        vGetRegmodusText(buf, 3);
        EXPECT_STREQ(buf, expected) << code;
    }
}

TEST_F(Texts, BufferAndStringFormsAgree)
{
    language(2);
    const std::string full = sGetParamText(805, 0, 1, 5);
    EXPECT_EQ(full, "[un ou l'autre inversé (seulement Disabled)]");
    char buf[100];
    vGetParamText(buf, 805, 0, 1, 5);
    EXPECT_EQ(std::string(buf), full);
}

}  // namespace
