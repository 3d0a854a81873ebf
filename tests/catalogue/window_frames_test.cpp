// Window frames: title, buttons, tab pages and groups of all forty keys, and
// how they vary with the device.
#include "catalogue/window_frames.h"
#include "state_fixture.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>
#include "catalogue/state_params.h"

using namespace zustandtest;

namespace {

// Checks the window layout that cSelectPanelAttribute writes into an sPnlArray for a one-character
// key: title, button captions, tab names and the groups of each sheet. A test first sets the
// device state with applyDevice and the flag setters, then frameOf makes the call on a struct
// filled with leftovers, and expectFrame compares the result with a Frame row. The state must be
// complete before frameOf runs, because the layout is chosen from it during that call. Sheet 0 is
// the window without tabs, and tab pages count from sheet 1.
class WindowFrames : public Cat3Test {};

// One expected group. It lies on sheet 0 when the window has no tabs, otherwise on the sheet of
// its tab page, and the order of the groups in a Frame is the order expected within a sheet. An
// empty caption still stands for an existing group, just one without a heading.
struct Group {
    int sheet;
    std::string caption;
    int controls;
    int columns;
};
// One expected window. The four flags say whether a button has its caption or an empty string, and
// an empty tabs list means that everything lies on sheet 0. The key is a string rather than a char
// because the call takes a string and UnknownKeysOpenNoWindow also passes empty and two-character
// ones.
struct Frame {
    const char* key;
    std::string title;
    bool apply, ok, cancel, help;
    std::vector<std::string> tabs;
    std::vector<Group> groups;
    // Sheets that must report zero groups. They have to be named, because a sheet that no group
    // mentions is otherwise expected to report one. The F variant lists sheet 2, its curve page,
    // and the j variant without analog inputs lists sheet 0.
    std::vector<int> sheetsWithoutGroups = {};
};

// Checks every frame field the catalogue writes against the expected frame.
void expectFrame(const sPnlArray& p, const Frame& f) {
    // The callers run long tables through this function, so the key in the trace is what ties a
    // failed line to its row.
    SCOPED_TRACE(std::string("key ") + f.key);
    EXPECT_EQ(p.acTitel, f.title);
    // A missing button is expected as an empty caption. The literals are German, so this function
    // only fits language 0, and the language test compares its fields by hand instead.
    EXPECT_EQ(p.acAnwendenText, f.apply ? "An__wenden für ..." : "");
    EXPECT_EQ(p.acOkText, f.ok ? "__OK" : "");
    EXPECT_EQ(p.acAbbrechenText, f.cancel ? "__Abbrechen" : "");
    EXPECT_EQ(p.acHilfeText, f.help ? "__Hilfe" : "");
    EXPECT_EQ(p.iAnzTabs, static_cast<int>(f.tabs.size()));
    // Tab names count from 0 but sheets from 1: acTabName[0] is the heading of the page whose
    // groups are on sheet 1. Names behind the expected count are not compared.
    for (std::size_t t = 0; t < f.tabs.size(); ++t) EXPECT_EQ(p.acTabName[t], f.tabs[t]);
    std::map<int, std::vector<Group>> bySheet;
    // Splitting by sheet keeps the order of the table within each sheet. The eight groups of J in
    // AllFortyKeys become three on sheet 1, four on sheet 2 and one on sheet 3.
    for (const auto& g : f.groups) bySheet[g.sheet].push_back(g);
    // The loop covers all the sheets of the struct, also those that no tab shows, so a group count
    // written to the wrong sheet is noticed.
    for (int s = 0; s < kPnlSheets; ++s) {
        auto it = bySheet.find(s);
        const auto si = static_cast<std::size_t>(s);
        if (it == bySheet.end()) {
            // A sheet without expected groups must still report one group, unless the window has
            // tabs and this is sheet 0, or the row lists the sheet as empty. For J, sheet 0
            // expects 0 because its three tabs replace it. For K on a plain amplifier there are no
            // tabs and no groups, so sheet 0 expects 1.
            const bool none = (s == 0 && !f.tabs.empty()) ||
                              std::find(f.sheetsWithoutGroups.begin(), f.sheetsWithoutGroups.end(), s) !=
                                  f.sheetsWithoutGroups.end();
            EXPECT_EQ(p.aiAnzGruppen[si], none ? 0 : 1) << "sheet " << s;
            continue;
        }
        // The count has to match before the groups are compared one by one, otherwise the loop
        // would read entries that do not belong to this sheet. A failed ASSERT leaves only
        // expectFrame, so the caller's loop goes on with the next row.
        ASSERT_EQ(p.aiAnzGruppen[si], static_cast<int>(it->second.size())) << "sheet " << s;
        for (std::size_t g = 0; g < it->second.size(); ++g) {
            EXPECT_EQ(p.acGruppeName[si][g], it->second[g].caption) << "sheet " << s << " group " << g;
            EXPECT_EQ(p.aiGruppeAnzCtrl[si][g], it->second[g].controls) << "sheet " << s << " group " << g;
            EXPECT_EQ(p.aiGruppeSpalten[si][g], it->second[g].columns) << "sheet " << s << " group " << g;
        }
    }
}

// Asks the catalogue for one window in the current state and returns the filled struct. The count
// is handed through unchanged, and the return code is stored only when the caller passes a
// pointer, so tests that look at captions alone can leave it out.
sPnlArray frameOf(const char* key, int count = 0, char* result = nullptr) {
    sPnlArray p;
    // Non-zero values go into the panel fields before the call. A call that left them alone would
    // return 77 and 5, which is how the tests can tell clearing from not touching.
    p.iPanel = 77;
    p.aiTabPanel.fill(5);
    const char r = cSelectPanelAttribute(key, p, count);
    if (result) *result = r;
    return p;
}

// Every key in the state of a plain ZT4 basic amplifier (two digital inputs,
// two digital outputs, analog inputs 1 and 2, no fieldbus), in German.
TEST_F(WindowFrames, AllFortyKeys) {
    applyDevice(DEVICE_ZT4, 0);
    // A row reads key, title, then apply, OK, cancel and help as 0 or 1, then tabs, then groups as
    // sheet, caption, controls, columns. For S the flags 0, 1, 1, 0 mean OK and cancel only, and
    // {0, "", 1, 1} is one group without a heading on sheet 0, with one control in one column. K
    // has no title, buttons or groups here, because it needs a controller or the signal limitation
    // to show anything.
    const std::vector<Frame> frames = {
        {"Y", " Datei-Info", 0, 1, 0, 0, {}, {{0, "Vorgegebene Daten", 4, 1}, {0, "Eigene Daten", 4, 1}}},
        {"S", " Sprachwahl", 0, 1, 1, 0, {}, {{0, "", 1, 1}}},
        {"q", " Mitteilungen", 0, 1, 1, 1, {}, {{0, "", 2, 1}}},
        {"R", " Schnittstelle", 0, 1, 0, 1, {}, {{0, "", 7, 1}}},
        {"Z", " Datensatz-Info", 0, 1, 0, 1, {},
         {{0, "Angeschlossene Kelvarin-Elektronik", 1, 1}, {0, "Letzte Änderdung", 2, 1}, {0, "Quellendatei", 1, 1}}},
        {"A", " Parameter Kanal", 1, 1, 1, 1, {}, {{0, "Freigabe", 3, 2}}},
        {"B", " Parameter Signalskalierung Sollwert", 0, 1, 1, 1, {},
         {{0, "Eingangs Signal", 4, 2}, {0, "Kabelbruch", 3, 2}, {0, "Skalierung", 2, 2}, {0, "Totband", 2, 2}}},
        {"C", " Parameter Festsollwerte", 1, 1, 1, 1, {},
         {{0, "Optionen", 1, 1}, {0, "Digitale Eingänge", 2, 2}, {0, "Festsollwerte", 3, 2}}},
        {"7", " Parameter HOLD Sollwert", 1, 1, 1, 1, {}, {{0, "Funktion", 1, 1}, {0, "Sollwert", 1, 1}}},
        {"D", " Parameter Rampengenerator", 1, 1, 1, 1, {},
         {{0, "Optionen", 2, 2}, {0, "Rampen positiv", 2, 2}, {0, "Rampen negativ", 2, 2}}},
        {"c", " Parameter Handbetrieb", 0, 1, 1, 1, {},
         {{0, "Optionen", 2, 2}, {0, "Digitale Eingänge", 3, 2}, {0, "Geschwindigkeit", 2, 2}}},
        {"o", " Parameter Stellgrösse", 1, 1, 1, 1, {}, {{0, "", 3, 1}}},
        {"E", " Parameter Ventiltyp", 0, 1, 1, 1, {}, {{0, "", 3, 1}}},
        {"I", " Parameter Signalskalierung Istwert", 0, 1, 1, 1, {},
         {{0, "Eingangs Signal", 4, 2}, {0, "Kabelbruch", 3, 2}, {0, "Skalierung", 4, 2}}},
        {"F", " Parameter Magnete", 1, 1, 1, 1, {},
         {{0, "Ausgang", 2, 2}, {0, "Optionen", 5, 2}, {0, "Proportionalmagnet", 5, 2}, {0, "Schaltmagnet", 4, 2}}},
        {"N", "Kennlinienkorrektur", 0, 1, 1, 1, {}, {{0, "Allgemein", 2, 1}, {0, "Werte", 22, 2}}},
        {"J", " Parameter Regler", 1, 1, 1, 1, {"Allgemein", "PID-Regler", "n-Punkt Regler"},
         {{1, "Regler", 1, 2}, {1, "Einheit", 2, 2}, {1, "Positiv und Negative", 2, 2},
          {2, "I-Anteil (Positiv und Negative)", 2, 2}, {2, "Optionen", 1, 2}, {2, "Positiv", 8, 2},
          {2, "Negativ", 8, 2}, {3, "Schwellen", 4, 2}}},
        {"K", "", 0, 0, 0, 0, {}, {}},
        {"G", " Parameter Fehlerauswertung", 0, 1, 1, 1, {},
         {{0, "Auswahl", 10, 1}, {0, "Ausgang", 1, 1}, {0, "Kabelbruch Eingangssignal", 1, 1}}},
        {"H", " Parameter Funktion", 0, 1, 1, 1, {}, {{0, "Auswahl", 7, 1}}},
        {"6", " Parameter Linear Power Head", 0, 1, 1, 1, {},
         {{0, "Einstellungen", 1, 1}, {0, "Einheiten", 1, 1}, {0, "Optionen", 4, 2}, {0, "Kalibriermodus", 3, 2},
          {0, "Viskosität", 1, 2}}},
        {"9", " LVDT Einstellungen", 0, 1, 1, 1, {"Istwert", "Regler", "Magnetstrom"},
         {{1, "Positiv", 2, 2}, {1, "Negativ", 2, 2}, {1, "Schleppfenster", 3, 2}, {2, "Optionen", 2, 2},
          {2, "I-Anteil", 1, 2}, {2, "Regler", 6, 2}, {3, "Limiten", 1, 2}}},
        {"g", " Parameter Analogausgang", 0, 1, 1, 1, {},
         {{0, "Auswahl", 1, 1}, {0, "Ausgang", 1, 1}, {0, "Skalierung", 4, 2}}},
        {"s", " Lenkungseinheit", 0, 1, 1, 1, {}, {{0, "Reibung", 3, 1}, {0, "Einstellungen", 2, 1}}},
        {"t", " Straddle Carrier Einstellungen", 0, 1, 1, 1, {},
         {{0, "Abmessungen", 2, 2}, {0, "Winkel", 4, 2}, {0, "Synchronisations Abweichung", 2, 2}}},
        {"m", "", 0, 0, 0, 0, {}, {{0, "", 1, 2}}},
        {"L", " Kanal Name", 0, 1, 1, 0, {}, {{0, "", 1, 1}}},
        {"P", " Digitale E/A", 0, 1, 1, 1, {"Digitale Eingänge", "Digitale Ausgänge"},
         {{1, "", 2, 2}, {2, "", 2, 2}}},
        {"j", " Analogeingangs Filter", 0, 1, 1, 1, {},
         {{0, "Analogeingang 1", 2, 2}, {0, "Analogeingang 2", 2, 2}}},
        {"Q", " Generelle Fehler", 0, 1, 1, 1, {}, {{0, "Speisungsfehler", 1, 1}}},
        {"M", " Temperaturüberwachung", 0, 1, 1, 0, {}, {{0, "", 3, 1}}},
        {"f", " Handbedienungs Parameter", 0, 1, 1, 1, {}, {{0, "Schalterstellung", 15, 1}}},
        {"1", "Bus Parameter", 0, 1, 1, 0, {}, {{0, "", 3, 1}}},
        {"i", " HART Parameter", 0, 1, 1, 1, {}, {{0, "Einstellungen", 9, 1}}},
        {"V", " Daten (Online)", 0, 1, 0, 1, {},
         {{0, "Signale", 1, 2}, {0, "Digitale Eingänge", 2, 2}, {0, "Digitale Ausgänge", 2, 2}}},
        {"W", " Temperatur-Statistik", 0, 1, 1, 1, {}, {{0, "", 3, 2}, {0, "", 6, 2}}},
        {"l", " Betriebsstunden", 0, 1, 1, 1, {}, {{0, "", 2, 1}}},
        {"u", " Zusatzdaten", 0, 1, 0, 1, {}, {{0, "", 8, 1}}},
        {"X", " Geräte Identifikation", 0, 1, 1, 1, {}, {{0, "", 6, 1}}},
        {"r", " Gerätename", 0, 1, 1, 1, {}, {{0, "", 2, 1}}},
    };
    // Both sizes are pinned to forty, so a key added to the catalogue without a row here stops the
    // test instead of going unchecked.
    ASSERT_EQ(frames.size(), 40u);
    ASSERT_EQ(pcGetFramedPanelKeys().size(), 40u);
    for (const auto& f : frames) {
        // 9 is neither of the two return codes these tests expect, 0 for a known key and 1 for an
        // unknown one.
        char result = 9;
        // The count of 7 goes to all the keys, but it is H that shows it: its group Auswahl is
        // expected with 7 controls in the table above.
        const sPnlArray p = frameOf(f.key, 7, &result);
        EXPECT_EQ(result, 0) << f.key;
        // The 77 and the 5s that frameOf put in must be gone, so a freshly chosen frame carries no
        // panel from an earlier window.
        EXPECT_EQ(p.iPanel, 0) << f.key;
        for (int h : p.aiTabPanel) EXPECT_EQ(h, 0) << f.key;
        expectFrame(p, f);
    }
}

// A key must be exactly one known character. The empty string and "AB" fail by their length,
// although "A" and "B" are both windows, and the single characters fail because no window has
// them.
TEST_F(WindowFrames, UnknownKeysOpenNoWindow) {
    applyDevice(DEVICE_ZT4, 0);
    for (const char* key : {"", "AB", "a", "b", "x", "U", "3", "8", "T", "?"}) {
        // Starting from 0, the success code, means that the 1 checked below can only come from the
        // call.
        char result = 0;
        const sPnlArray p = frameOf(key, 0, &result);
        EXPECT_EQ(result, 1) << key;
        EXPECT_EQ(p.iPanel, 0) << key;  // the handles are cleared all the same
        // One element from the middle of the tab array stands for the whole of it. AllFortyKeys
        // checks all the elements for known keys.
        EXPECT_EQ(p.aiTabPanel[3], 0) << key;
        EXPECT_EQ(p.acTitel, "") << key;
        EXPECT_EQ(p.acOkText, "") << key;
    }
    // Keys are case-sensitive: "c" and "C", "i" and "I" are different windows.
    EXPECT_NE(frameOf("c").acTitel, frameOf("C").acTitel);
    EXPECT_NE(frameOf("i").acTitel, frameOf("I").acTitel);
}

TEST_F(WindowFrames, LanguageOfTitlesCaptionsAndButtons) {
    applyDevice(DEVICE_ZT4, 0);
    // Language 1 gives the English texts, 2 the French and 0 the German. The setter's return code
    // is asserted, because after a refused change the text checks below would only report
    // follow-on failures.
    ASSERT_EQ(iSetSprache(1), 0);
    // The struct holds finished texts, not references to them, so it has to be fetched again after
    // a change of language or flag.
    sPnlArray p = frameOf("A");
    EXPECT_EQ(p.acTitel, " Parameters channel");
    EXPECT_EQ(p.acAnwendenText, "__Apply for ...");
    EXPECT_EQ(p.acAbbrechenText, "__Cancel");
    EXPECT_EQ(p.acHilfeText, "__Help");
    EXPECT_EQ(p.acGruppeName[0][0], "Enable");
    ASSERT_EQ(iSetSprache(2), 0);
    p = frameOf("J");
    EXPECT_EQ(p.acTitel, " Paramètres de régulation");
    EXPECT_EQ(p.acHilfeText, "A__ide");
    EXPECT_EQ(p.acTabName[0], "Général");  // the controller window's own wording
    p = frameOf("B");
    EXPECT_EQ(p.acGruppeName[0][1], "Rupture de câble");
    // Only the new command value layout gives B its tabs, so the flag must be set before
    // acTabName[2] has a text. Its wording differs from the first tab of J above, although both
    // read "Allgemein" in German.
    vSetSollwertNeuFlag(1);
    p = frameOf("B");
    EXPECT_EQ(p.acTabName[2], "Généraux");
    p = frameOf("V");
    EXPECT_EQ(p.acGruppeName[0][0], "Signaux");
    // Without a controller or signal limitation K stays empty, whatever the language.
    p = frameOf("K");
    EXPECT_EQ(p.acTitel, "");
    // Goes back to German, the language that expectFrame's literals are written in.
    ASSERT_EQ(iSetSprache(0), 0);
}

// One device state and the window expected in it. The state function runs after reset(), so it has
// to set everything its row depends on. The count goes on to frameOf and is given only by the two
// H rows; the others leave it at 0.
struct Variant {
    const char* what;
    std::function<void()> state;
    Frame frame;
    int count = 0;
};

// Shows how device type, card, fieldbus, inputs and option flags change a window, mostly by
// contrast with the plain rows of AllFortyKeys. For example, the fieldbus, the controller channel
// and the restricted firmware flag together take group Eingangs Signal of B from 4 controls to 5,
// and Skalierung from 2 to 6.
TEST_F(WindowFrames, DeviceVariants) {
    // The pairs passed to applyDevice replace single characters of the device description. {4,
    // 'X'} and {5, 'X'} take away the two digital inputs, so C falls back to its layout without
    // inputs, with 3 and 7 controls. {0, 'X'} and {2, 'U'} remove analog input 1 and add input 3,
    // and j must then name its groups 2 and 3 rather than counting from 1. In the H rows a count
    // of 7 gives 10 controls on a first generation RLQ, while a count of 0 gives 0 on the second.
    const std::vector<Variant> variants = {
        {"B on a controller channel with fieldbus, restricted firmware",
         [] { applyDevice(DEVICE_ZT4, 2, 'C'); vSetNotGesoFlag(1); },
         {"B", " Parameter Signalskalierung Sollwert", 0, 1, 1, 1, {},
          {{0, "Eingangs Signal", 5, 2}, {0, "Kabelbruch", 3, 2}, {0, "Skalierung", 6, 2}, {0, "Totband", 2, 2}}}},
        {"B with the new command value layout",
         [] { applyDevice(DEVICE_ZT4, 0); vSetSollwertNeuFlag(1); },
         {"B", " Parameter Signalskalierung Sollwert", 0, 1, 1, 1, {"Sollwert 1", "Sollwert 2", "Allgemein"},
          {{1, "Eingangs Signal", 4, 2}, {1, "Kabelbruch", 3, 2}, {1, "Skalierung", 4, 2}, {1, "Eingang 2", 2, 2},
           {2, "Eingangs Signal", 4, 2}, {2, "Kabelbruch", 3, 2}, {2, "Skalierung", 4, 2}, {3, "Totband", 2, 2}}}},
        {"C with one input, profiles, no teach-in",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{5, 'X'}}); vSetProfGenFlag(1); },
         {"C", " Parameter Festsollwerte", 1, 1, 1, 1, {},
          {{0, "Optionen", 1, 1}, {0, "Digitale Eingänge", 1, 1}, {0, "Festsollwerte", 1, 1}, {0, "Profile", 1, 1},
           {0, "Digitale Eingänge Profilsteuerung", 6, 1}}}},
        {"C with two inputs, teach-in and profiles",
         [] { applyDevice(DEVICE_ZT4, 0); vSetProfGenFlag(1); vSetTeachInFlag(1); },
         {"C", " Parameter Festsollwerte", 1, 1, 1, 1, {},
          {{0, "Optionen", 1, 1}, {0, "Digitale Eingänge", 2, 2}, {0, "Festsollwerte", 3, 2}, {0, "Teach-In", 2, 2},
           {0, "Profile", 3, 2}, {0, "Digitale Eingänge Profilsteuerung", 6, 2}}}},
        {"C without inputs",
         [] { applyDevice(DEVICE_ZT4, 0, 'A', {{4, 'X'}, {5, 'X'}}); },
         {"C", " Parameter Festsollwerte", 1, 1, 1, 1, {},
          {{0, "Optionen", 1, 1}, {0, "Digitale Eingänge", 3, 3}, {0, "Festsollwerte", 7, 2}}}},
        {"D in closed loop", [] { applyDevice(DEVICE_ZT4, 2); setInt(201, 0, -3); },
         {"D", " Parameter Rampengenerator", 1, 1, 1, 1, {}, {{0, "Geschwindigkeit", 12, 2}}}},
        {"A with open/close", [] { applyDevice(DEVICE_ZT4, 0); vSetOpenCloseFlag(1); },
         {"A", " Parameter Kanal", 1, 1, 1, 1, {}, {{0, "Freigabe", 3, 2}, {0, "Optionen", 2, 2}}}},
        {"E with fieldbus and the 4/3-way flag", [] { applyDevice(DEVICE_ZT4, 0, 'B'); vSet43Wege1MagFlag(1); },
         {"E", " Parameter Ventiltyp", 0, 1, 1, 1, {}, {{0, "", 5, 1}}}},
        {"E on a controller with the 4/3-way flag", [] { applyDevice(DEVICE_ZT4, 2, 'B'); vSet43Wege1MagFlag(1); },
         {"E", " Parameter Ventiltyp", 0, 1, 1, 1, {}, {{0, "", 4, 1}}}},
        {"F with curve optimisation and the enhanced current controller",
         [] { applyDevice(DEVICE_GN6, 0); vSetKlinieKorr(1); vSetEnhMagStromRegFlag(1); vSet43Wege1MagFlag(1); },
         {"F", " Parameter Magnete", 1, 1, 1, 1, {"Magnetstrom", "Kennlinienoptimierung", "Magnetstrom Regler"},
          {{1, "Ausgang", 2, 2}, {1, "Optionen", 5, 2}, {1, "Proportionalmagnet", 7, 2}, {1, "Schaltmagnet", 4, 2},
           {3, "Positiv", 2, 2}, {3, "Negativ", 2, 2}},
          {2}}},
        {"G on GN6 with signal limitation", [] { applyDevice(DEVICE_GN6, 0); vSetSignalLimitFlag(1); },
         {"G", " Parameter Fehlerauswertung", 0, 1, 1, 1, {}, {{0, "Kabelbruch Eingangssignal", 3, 1}}}},
        {"G with device errors and signal limitation",
         [] { applyDevice(DEVICE_HX5, 0); vSetDeviceErrorFlag(1); vSetSignalLimitFlag(1); },
         {"G", " Parameter Fehlerauswertung", 0, 1, 1, 1, {},
          {{0, "Auswahl", 12, 1}, {0, "Ausgang", 1, 1}, {0, "Kabelbruch Eingangssignal", 1, 1}}}},
        {"H on a first generation RLQ", [] { applyDevice(DEVICE_RLQ, 0); },
         {"H", " Parameter Funktion", 0, 1, 1, 1, {}, {{0, "Auswahl", 10, 1}, {0, "Ausgang", 1, 1}}}, 7},
        {"H on a second generation RLQ with count 0", [] { applyDevice(DEVICE_RLQ, 0); vSetQVLV2Flag(1); },
         {"H", " Parameter Funktion", 0, 1, 1, 1, {}, {{0, "Auswahl", 0, 1}}}, 0},
        {"I on channel 0 of an LPH module with fieldbus", [] { applyDevice(DEVICE_HX5, 3, 'C'); vSetLPHFlag(1); },
         {"I", " Parameter Signalskalierung Istwert", 0, 1, 1, 1, {"Encoder", "LVDT 1", "LVDT 2"},
          {{1, "Eingangs Signal", 5, 2}, {1, "Kabelbruch", 3, 2}, {1, "Skalierung", 10, 2},
           {2, "Eingangs Signal", 5, 2}, {2, "Kabelbruch", 3, 2}, {2, "Skalierung", 10, 2},
           {3, "Eingangs Signal", 4, 2}, {3, "Kabelbruch", 3, 2}, {3, "Skalierung", 6, 2}}}},
        {"I with the new feedback layout, SSI and start/stop",
         [] { applyDevice(DEVICE_ZT4, 3, 'A', {{18, 'S'}, {19, 'T'}}); vSetIstwertNeuFlag(1); vSetIstwertEnhAuswahlFlag(1); },
         {"I", " Parameter Signalskalierung Istwert", 0, 1, 1, 1, {"Istwert 1", "Istwert 2"},
          {{1, "Eingangs Signal", 5, 2}, {1, "Kabelbruch", 3, 2}, {1, "Skalierung", 9, 2}, {1, "Eingang 2", 2, 2},
           {2, "Eingangs Signal", 4, 2}, {2, "Kabelbruch", 3, 2}, {2, "Skalierung", 4, 2}}}},
        {"I with an SSI sensor and fieldbus", [] { applyDevice(DEVICE_ZT4, 3, 'B', {{18, 'S'}, {19, 'X'}}); },
         {"I", " Parameter Signalskalierung Istwert", 0, 1, 1, 1, {},
          {{0, "Eingangs Signal", 5, 2}, {0, "Kabelbruch", 3, 2}, {0, "Skalierung", 10, 2}}}},
        {"J beyond the active controllers", [] { applyDevice(DEVICE_ZT4, 2, 'A', {}, 2); cSetKanalNr(1); },
         {"J", " Parameter Regler", 1, 1, 1, 1, {}, {{0, "Regler", 1, 2}}}},
        {"J on a ZT4AC with all options",
         [] { applyDevice(DEVICE_ZT4, 2); vSetZT4ACTyp(1); vSetStellgroesse2Flag(1); vSetEndReferenceFlag(1);
              // The four options together add a fourth tab, Tamper, with its own groups on sheet
              // 4. On sheet 2 they raise I-Anteil from 2 controls to 3 and Optionen from 1 to 3,
              // compared with J in AllFortyKeys.
              vSetMagnetStromRampeZT4ACFlag(1); },
         {"J", " Parameter Regler", 1, 1, 1, 1, {"Allgemein", "PID-Regler", "n-Punkt Regler", "Tamper"},
          {{1, "Regler", 1, 2}, {1, "Einheit", 2, 2}, {1, "Positiv und Negative", 2, 2},
           {2, "I-Anteil (Positiv und Negative)", 3, 2}, {2, "Optionen", 3, 2}, {2, "Positiv", 8, 2},
           {2, "Negativ", 8, 2}, {3, "Schwellen", 4, 2}, {4, "Voreinstellung", 14, 2}, {4, "Korrektur", 2, 2},
           {4, "Regler Ausgang", 2, 2}, {4, "Notbetrieb", 2, 2}}}},
        {"K with controller and signal limitation", [] { applyDevice(DEVICE_ZT4, 2); vSetSignalLimitFlag(1); },
         {"K", " Parameter Überwachung", 1, 1, 1, 1, {"Signale", "Fenster"},
          {{1, "Schaltschwelle 1", 5, 4}, {1, "Schaltschwelle 2", 5, 4}, {2, "Ziel Fenster", 3, 3},
           {2, "Schlepp Fenster", 3, 3}, {2, "Magnet-Aus Fenster", 3, 3}}}},
        {"K with the controller only", [] { applyDevice(DEVICE_ZT4, 2); },
         {"K", " Parameter Überwachung", 1, 1, 1, 1, {},
          {{0, "Ziel Fenster", 3, 3}, {0, "Schlepp Fenster", 3, 3}, {0, "Magnet-Aus Fenster", 3, 3}}}},
        {"K with the signal limitation only", [] { applyDevice(DEVICE_ZT4, 0); vSetSignalLimitFlag(1); },
         {"K", " Parameter Überwachung", 1, 1, 1, 1, {},
          {{0, "Schaltschwelle 1", 5, 4}, {0, "Schaltschwelle 2", 5, 4}}}},
        {"g with a selectable signal type", [] { applyDevice(DEVICE_RLQ, 0, 'A', {{36, 'B'}}); },
         {"g", " Parameter Analogausgang", 0, 1, 1, 1, {},
          {{0, "Auswahl", 1, 1}, {0, "Ausgang", 2, 2}, {0, "Skalierung", 4, 2}}}},
        {"P with internal signals", [] { applyDevice(DEVICE_ZT4, 0); vSetIntSigFlag(1); },
         {"P", " Digitale E/A", 0, 1, 1, 1, {"Digitale Eingänge", "Digitale Ausgänge", "Interne Signale"},
          {{1, "", 2, 2}, {2, "", 2, 2}, {3, "", 8, 2}}}},
        {"j without analog inputs", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{0, 'X'}, {1, 'X'}}); },
         {"j", " Analogeingangs Filter", 0, 1, 1, 1, {}, {}, {0}}},
        {"j names each group after its own input", [] { applyDevice(DEVICE_ZT4, 0, 'A', {{0, 'X'}, {2, 'U'}}); },
         {"j", " Analogeingangs Filter", 0, 1, 1, 1, {},
          {{0, "Analogeingang 2", 2, 2}, {0, "Analogeingang 3", 2, 2}}}},
        {"Q with fieldbus status errors", [] { applyDevice(DEVICE_ZT4, 0, 'C'); vSetBusStatusErrorFlag(1); },
         {"Q", " Generelle Fehler", 0, 1, 1, 1, {}, {{0, "Speisungsfehler", 1, 1}, {0, "Feldbus Fehler", 1, 1}}}},
        {"Q status errors without a fieldbus", [] { applyDevice(DEVICE_ZT4, 0); vSetBusStatusErrorFlag(1); },
         {"Q", " Generelle Fehler", 0, 1, 1, 1, {}, {{0, "Speisungsfehler", 1, 1}}}},
        {"i with HART 7", [] { applyDevice(DEVICE_ZT4, 0, 'E'); vSetHART7Flag(1); },
         {"i", " HART Parameter", 0, 1, 1, 1, {}, {{0, "Einstellungen", 10, 1}}}},
        {"V on HX5 without digital inputs, with outputs, sensor and internal signals",
         [] { applyDevice(DEVICE_HX5, 0, 'A', {{4, 'X'}, {5, 'X'}}); vSetTempSensorFlag(1); vSetIntSigFlag(1); },
         {"V", " Daten (Online)", 0, 1, 0, 1, {},
          {{0, "Signale", 3, 2}, {0, "Digitale Ausgänge", 2, 2}, {0, "Interne Signale", 8, 2}}}},
        {"X on-line has no Cancel", [] { applyDevice(DEVICE_GN6, 0); vSetKomFlag(1); },
         {"X", " Geräte Identifikation", 0, 1, 0, 1, {}, {{0, "", 7, 1}}}},
        {"X on RLQ", [] { applyDevice(DEVICE_RLQ, 0); },
         {"X", " Geräte Identifikation", 0, 1, 1, 1, {}, {{0, "", 8, 1}}}},
        {"t with eight wheels", [] { applyDevice(DEVICE_QRN, 0); vSetQRNAnzRaeder(0); },
         {"t", " Straddle Carrier Einstellungen", 0, 1, 1, 1, {},
          {{0, "Abmessungen", 4, 2}, {0, "Winkel", 4, 2}, {0, "Synchronisations Abweichung", 2, 2}}}},
    };
    for (const auto& v : variants) {
        // Flags of the row before must not carry over. The first K row sets the signal limitation,
        // and if it stayed set, the next row, "K with the controller only", would get tabs and
        // threshold groups.
        reset();
        v.state();
        SCOPED_TRACE(v.what);
        char result = 9;
        // The frame is fetched only after the state function has run, since the layout follows the
        // state at the time of the call.
        const sPnlArray p = frameOf(v.frame.key, v.count, &result);
        EXPECT_EQ(result, 0);
        // The German literals in expectFrame hold here because no row changes the language.
        expectFrame(p, v.frame);
    }
}

// The curve page of the solenoid window is the ready-made panel 1 and carries no groups.
TEST_F(WindowFrames, SolenoidCurvePageComesFromTheFormFile) {
    applyDevice(DEVICE_ZT4, 0);
    // The curve optimisation alone adds one tab. The third tab in the F variant above comes with
    // the enhanced current controller, which stays off here.
    vSetKlinieKorr(1);
    const sPnlArray p = frameOf("F");
    EXPECT_EQ(p.iAnzTabs, 2);
    // Tab arrays count from 0 and group arrays from sheet 1, so aiTabResource[1] and
    // aiAnzGruppen[2] below describe the same page. The 1 names the ready-made panel, and the 0
    // expected for the first tab marks a page that is built from groups.
    EXPECT_EQ(p.aiTabResource[1], 1);
    EXPECT_EQ(p.aiAnzGruppen[2], 0);
    EXPECT_EQ(p.aiTabResource[0], 0);
    // Index [1][1] is the second group, Optionen, on the first tab page. It has 5 controls in
    // AllFortyKeys. The GN6 variant also has 5 with the curve optimisation on, so this flag alone
    // does not fix the number.
    EXPECT_EQ(p.aiGruppeAnzCtrl[1][1], 6);  // options grow by one with the curve optimisation
}

}  // namespace
