// The block windows of the signal chain against the simulated module: what
// each edit sends and sets off, OK and Cancel, and the pictures.
#include "parwin/sigchain_fixture.h"

#include "parwin/form_builder.h"
#include "parwin/param_defaults.h"
#include "parwin/signal_chain_windows.h"
#include "parwin/state_lamps.h"
#include "parwin/tab_pages.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using namespace sigchain_test;

// One row of the table of windows to open: the text shown in a failure trace, the function that
// runs the window, and the simulated module it is opened on. The module is a pointer to one of the
// fixture's constants, so a row owns nothing.
struct FensterFall {
    const char* name;
    void (*zeigen)();
    const Geraet* geraet;
    int kanal;
};

// Gives the suite its own name. The tests derive from it and so reach the protected helpers of
// SignalChain, such as verbinden and fahre.
class SignalChainWindows : public SignalChain {};

// Each row connects afresh, opens its window and leaves it with Cancel in the single step. That
// step is also the last one, and the last step has to end the window, because fahre returns only
// when the show function does.
TEST_F(SignalChainWindows, EveryWindowOpensOnItsModulesAndCancelEndsIt)
{
    const FensterFall faelle[] = {
        {"command-value scaling", vShowSignalSkalierungSoll, &kZT4Regler, 0},
        {"command-value scaling RLQ", vShowSignalSkalierungSoll, &kRLQ1, 0},
        {"fixed set-points", vShowFestSollwerte, &kZT4Regler, 0},
        {"feedback scaling", vShowSignalSkalierungIst, &kZT4Regler, 0},
        {"feedback scaling RLQ", vShowSignalSkalierungIst, &kRLQ1, 0},
        {"hold", vShowHoldSollwert, &kQRN, 0},
        {"ramp", vShowRampenFunktion, &kZT4Regler, 0},
        {"manual", vShowHandbetriebEinstellung, &kZT4Regler, 0},
        {"control value", vShowStellgroessenFunktion, &kZT4Regler, 0},
        {"monitoring", vShowFensterFunktion, &kZT4Regler, 0},
        {"error general", vShowFehlerFunktion, &kZT4Regler, 0},
        {"error GN6", vShowFehlerFunktion, &kGN6, 0},
        {"function new", vShowNeuFunktionFunktion, &kZT4Regler, 0},
        {"function old", vShowFunktionFunktion, &kRLQ1, 0},
        {"motor", vShowMotorRegler, &kLPH, 0},
        {"feedback scaling LPH", vShowSignalSkalierungMotorRegler, &kLPH, 0},
        {"analog output", vShowAnaAusFunktion, &kZT4Regler, 0},
        {"channel name", vShowKanalNamenEingabe, &kZT4Regler, 0},
    };
    for (const FensterFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        verbinden(*fall.geraet);
        int n = 0;
        // The window object is used only while the window runs, so the number of descriptors is
        // copied out for the check after fahre. A window that never opens leaves n at 0 and also
        // fails the step count in fahre.
        fahre(fall.zeigen, {{[&n](ParamFenster& f) {
                  n = f.n;
                  abbrechen(f);
              }}});
        EXPECT_GT(n, 0);
        // verbinden empties the message history as one of its last acts, so a box found here came
        // up while the window was opened or closed. Its title and text go into the failure.
        for (const auto& box : vTakeMeldungHistory()) ADD_FAILURE() << box.title << ": " << box.text;
        EXPECT_EQ(cGetParamFensterFlag(), 0);
        // GoogleTest calls TearDown only after the whole test body, so a loop that connects
        // several times ends each round itself. The framework's own call then follows on a fixture
        // already torn down; a change to TearDown must keep that second call harmless.
        TearDown();
    }
}

}  // namespace

namespace {

// One picture to take. datei serves as the failure trace and, with .png added, as the file name in
// the output folder, so two rows with the same text would write over each other.
struct BildFall {
    const char* datei;
    void (*zeigen)();
    const Geraet* geraet;
    int seite;  // tab page to show (0 the first)
};

// Runs only when the environment names a folder and is skipped otherwise. It checks that each
// picture could be saved, not what the picture shows.
TEST_F(SignalChainWindows, ScreenshotsOfTheSignalChainWindows)
{
    const char* ordner = std::getenv("ORVA_SCREENSHOT_DIR");
    if (!ordner) GTEST_SKIP() << "pictures are made by scripts/screenshots.sh";
    const BildFall faelle[] = {
        {"command_value_scaling_two_command_values", vShowSignalSkalierungSoll, &kZT4Regler, 0},
        {"feedback_scaling_tabs", vShowSignalSkalierungIst, &kZT4Regler, 0},
        {"feedback_scaling_lph", vShowSignalSkalierungMotorRegler, &kLPH, 0},
        {"fixed_set_points", vShowFestSollwerte, &kZT4Regler, 0},
        {"hold_set_point", vShowHoldSollwert, &kQRN, 0},
        {"ramp_generator", vShowRampenFunktion, &kZT4Regler, 0},
        {"manual_operation", vShowHandbetriebEinstellung, &kZT4Regler, 0},
        {"control_value", vShowStellgroessenFunktion, &kZT4Regler, 0},
        {"monitoring_compact", vShowFensterFunktion, &kZT4Regler, 0},
        {"error_evaluation_lamps", vShowFehlerFunktionAllg, &kZT4Regler, 0},
        {"error_evaluation_gn6", vShowFehlerFunktionGN6, &kGN6, 0},
        {"functions_new", vShowNeuFunktionFunktion, &kZT4Regler, 0},
        {"functions_old", vShowFunktionFunktion, &kRLQ1, 0},
        {"motor", vShowMotorRegler, &kLPH, 0},
        {"analog_output", vShowAnaAusFunktion, &kZT4Regler, 0},
        {"channel_name", vShowKanalNamenEingabe, &kZT4Regler, 0},
    };
    for (const BildFall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        verbinden(*fall.geraet);
        // The language is set in each round, after verbinden, because TearDown puts it back to 0
        // at the end of the round before.
        iSetSprache(1);
        // Live states for the lamps: errors on bits 0 and 2, output 0 and internal signal 2 on.
        cSetParamValue(10018, 0, nullptr, 0x5, 0.0);
        cSetParamValue(10017, 0, nullptr, 0x1, 0.0);
        cSetParamValue(10107, 0, nullptr, 0x4, 0.0);
        const std::string pfad = std::string(ordner) + "/" + fall.datei + ".png";
        fahre(fall.zeigen, {{[&pfad, &fall](ParamFenster& f) {
                  const sPnlArray& p = f.panel[0];
                  if (p.iTabCtrl && fall.seite) uiTabSetActivePage(p.iPanel, p.iTabCtrl, fall.seite);
                  // Pending events are worked off first, so that the picture is taken after a page
                  // switch has been handled rather than in the middle of it.
                  uiProcessSystemEvents();
                  EXPECT_EQ(uiSavePanelPicture(p.iPanel, pfad), UI_OK);
                  abbrechen(f);
              }}});
        TearDown();
    }
}

}  // namespace

namespace {

// The width of the control that belongs to nr, or -1 when the window has no descriptor for it. No
// expected width is negative, so a missing control shows up as a failed comparison instead of an
// access at index -1.
int breiteVon(ParamFenster& f, int nr)
{
    const int i = f.iDeskriptor(nr);
    if (i < 0) return -1;
    const sParArray& d = f.array[static_cast<std::size_t>(i)];
    int t = 0, l = 0, h = 0, w = 0;
    uiGetGeometry(d.iPanel, d.iCtrl, &t, &l, &h, &w);
    return w;
}

// Absolute tolerance for numbers read back from the module or the display, where an exact
// comparison of doubles would be too strict.
constexpr double kGenau = 1e-3;

// Both thresholds start away from their defaults, so that a reset can be seen. Changing 1411 must
// bring back 1413 and leave 1418 alone; only the later change of 1416 may bring back 1418. The
// module is read between the edits, since after both of them the two thresholds would look the
// same.
TEST_F(SignalChainWindows, AThresholdSelectionResetsOnlyItsOwnThresholdOnTheModule)
{
    verbinden(kZT4Regler);
    for (int typ : {1410, 1415}) setze(typ, 0, 1);
    double lo = 0.0;
    cGetParamMinVal(&lo, 1413, 0);
    // The start value must differ from the default, or the reset would change nothing visible.
    // With a lower limit of 0 and a default of 5 it is 0; with a default of 0 as well it becomes
    // 1. The limits are those of 1413, and the same number is then sent for 1418.
    const double anders1 = standard(1413, 0) != lo ? lo : lo + 1.0;
    setze(1413, 0, anders1);
    setze(1418, 0, anders1);
    fahre(vShowFensterFunktion, {{[&](ParamFenster& f) { waehle(f, 1411, andereWahl(f, 1411, static_cast<int>(speicher(1411, 0)))); }},
                                 {[&](ParamFenster& f) {
                                     EXPECT_NEAR(modul(1413, 0), standard(1413, 0), kGenau);
                                     EXPECT_NEAR(gezeigt(f, 1413), standard(1413, 0), kGenau);
                                     EXPECT_NEAR(modul(1418, 0), anders1, kGenau);
                                     waehle(f, 1416, andereWahl(f, 1416, static_cast<int>(speicher(1416, 0))));
                                 }},
                                 {[&](ParamFenster& f) {
                                     EXPECT_NEAR(modul(1418, 0), standard(1418, 0), kGenau);
                                     ok(f);
                                 }}});
    // The list must hold exactly one command: OK stored once, and no reload was sent along with
    // it.
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
}

// Pairs each language with the expected widths of 1404 and of the four threshold selections, and
// uses the same rows for the dimming. Language 1, for example, expects 120 for 1404, 150 for the
// others and a dimmed page 2, because mode 0 is set; language 0 runs with mode 4 and expects the
// page usable.
TEST_F(SignalChainWindows, MonitoringWidthsFollowTheLanguageAndThePageTheControllerMode)
{
    struct Fall {
        int sprache;
        int schlepp, schwelle;
    };
    const Fall faelle[] = {{0, 120, 120}, {1, 120, 150}, {2, 150, 170}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.sprache);
        verbinden(kZT4Regler);
        iSetSprache(fall.sprache);
        // Controller mode 0 uses no controller: the page of the windows is dimmed.
        setze(201, 0, fall.sprache == 0 ? 4 : 0);
        // Language and controller mode are both set before the window opens, so the step sees the
        // layout as first built and needs no edit of its own.
        fahre(vShowFensterFunktion, {{[&](ParamFenster& f) {
                  EXPECT_EQ(breiteVon(f, 1404), fall.schlepp);
                  for (int nr : {1410, 1411, 1415, 1416}) EXPECT_EQ(breiteVon(f, nr), fall.schwelle) << nr;
                  EXPECT_EQ(bGetTabPageDimmed(f.panel[0], 2), fall.sprache != 0);
                  abbrechen(f);
              }}});
        TearDown();
    }
}

// 1003 starts at 0, so after the one tick the module must hold exactly 1 << 4, that is 16. A tick
// that touched a neighbouring bit would give another number. The second step then uses the same
// window to go through the lamps one by one.
TEST_F(SignalChainWindows, ATickedErrorSourceSetsExactlyItsBitAndEachLampItsMask)
{
    verbinden(kZT4Regler);
    setze(1003, 0, 0);
    // The rows found so far that have a lamp, by their index in the descriptor array. It is
    // declared outside the steps because they run as callbacks inside fahre, and it must still
    // exist then.
    std::vector<int> zeilen;
    fahre(vShowFehlerFunktionAllg,
          {{[&](ParamFenster& f) {
               // The row of bit 5 stands second, before bits 1 to 4.
               std::vector<std::pair<int, unsigned int>> ordnung;
               // The order of the descriptor array need not be the order of the rows on the panel.
               // Each row with a bit is therefore paired with its iCtrlIndex, and sorting the
               // pairs puts the masks in the order of that index.
               for (int i = 0; i < f.n; ++i)
                   if (f.bitMaske[static_cast<std::size_t>(i)]) ordnung.push_back({f.array[static_cast<std::size_t>(i)].iCtrlIndex, f.bitMaske[static_cast<std::size_t>(i)]});
               std::sort(ordnung.begin(), ordnung.end());
               ASSERT_GE(ordnung.size(), 10u);
               EXPECT_EQ(ordnung[1].second, 1u << 5);
               EXPECT_EQ(ordnung[2].second, 1u << 1);
               // Tick the row of bit 4.
               for (int i = 0; i < f.n; ++i)
                   if (f.bitMaske[static_cast<std::size_t>(i)] == (1u << 4)) {
                       const sParArray& d = f.array[static_cast<std::size_t>(i)];
                       uiSetInt(d.iPanel, d.iCtrl, 1);
                       orva_test::press(d.iPanel, d.iCtrl);
                   }
           }},
           {[&](ParamFenster& f) {
               EXPECT_EQ(modul(1003, 0), 1 << 4);
               // Each lamp shows the mask of its row's place among the rows of 1003.
               int platz = 0;
               for (int i = 0; i < f.n; ++i) {
                   const sParArray& d = f.array[static_cast<std::size_t>(i)];
                   if (d.iParamNr != 1003) continue;
                   // The place counts rows of 1003 only and moves on even when a row has no lamp.
                   // Counting after the lamp check would shift the masks of the rows that follow.
                   const unsigned int maske = uiFehlerLampenMaske(platz++);
                   const int lampe = iGetFehlerLampe(i);
                   if (!lampe) continue;
                   zeilen.push_back(i);
                   cSetParamValue(10018, 0, nullptr, static_cast<int>(maske), 0.0);
                   iInitDataFehlerFunktion(f.array, 0, 0, 1003, f.n);
                   // Only one mask is in 10018 at a time, so the lamp of this row must be lit and
                   // those of the earlier rows must have gone out again. That shows both a wrong
                   // mask and a lamp that stays on.
                   for (int j : zeilen) {
                       int an = -1;
                       uiGetInt(d.iPanel, iGetFehlerLampe(j), &an);
                       EXPECT_EQ(an, j == i ? 1 : 0) << "row " << i << " lamp " << j;
                   }
                   zeilen.pop_back();
                   zeilen.push_back(i);
               }
               EXPECT_GE(zeilen.size(), 8u);
               EXPECT_NE(iGetFehlerLampenTitel(), 0);
               // Off-line the lamps are dimmed and dark.
               vSetKomFlag(0);
               iInitDataFehlerFunktion(f.array, 0, 0, 1003, f.n);
               // A lamp may sit on the window's first panel or on the panel of its row, which can
               // be a tab page, so either place counts.
               for (int j : zeilen) EXPECT_TRUE(uiGetDimmed(f.panel[0].iPanel, iGetFehlerLampe(j)) ||
                                                uiGetDimmed(f.array[static_cast<std::size_t>(j)].iPanel, iGetFehlerLampe(j)));
               // The link flag has to be on again before OK, since the test ends by expecting the
               // store command at the module.
               vSetKomFlag(1);
               ok(f);
           }}});
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
}

// The colour follows the module's status byte and not the press on the button. The second and
// third steps therefore carry a condition of their own and start only when the window has
// recoloured the button.
TEST_F(SignalChainWindows, TheDiagnoseButtonTurnsRedWhileTheModuleReportsAnError)
{
    verbinden(kZT4Regler);
    int diagnosen = 0;
    // The service table is shared by the windows and outlives the test, while the lambda holds a
    // reference to a local counter. It is set back to nullptr at the end so that no later window
    // calls into a dead variable.
    sParamFensterDienste().diagnose = [&diagnosen] { ++diagnosen; };
    int knopf = 0;
    fahre(vShowFehlerFunktionAllg,
          {{[&](ParamFenster& f) {
               // The copy of OK left of it is the window's one extra button.
               const int p = f.panel[0].iPanel;
               // The button's control number is not held in a descriptor, so the controls are
               // searched by caption. The search stops at the first hit; knopf stays 0 when there
               // is none, which the assertion catches.
               for (int c = 1; c < 4096 && !knopf; ++c)
                   if (uiControlExists(p, c) && uiGetCaption(p, c) == "__Diagnose") knopf = c;
               ASSERT_NE(knopf, 0);
               EXPECT_FALSE(uiGetDimmed(p, knopf));
               // Keeps the 1 that verbinden set for 'Disable' and adds 0x08, giving 9. The later
               // call with 1 takes away only the error bit, so the enable state stays the same
               // throughout.
               vSetStatusByte(1, 0, 0x08 | 1);
               orva_test::press(p, knopf);
           }},
           {[&](ParamFenster& f) {
                EXPECT_EQ(uiGetBackColor(f.panel[0].iPanel, knopf), 0xFF0000);
                vSetStatusByte(1, 0, 1);
                // Setting the status byte alone posts no event, and fahre starts the next step
                // only after the window's event count has gone up. This press supplies that event;
                // without it the Cancel step would never run.
                orva_test::press(f.panel[0].iPanel, 0);
            },
            [&](ParamFenster& f) { return uiGetBackColor(f.panel[0].iPanel, knopf) == 0xFF0000; }},
           {[&](ParamFenster& f) { abbrechen(f); },
            [&](ParamFenster& f) { return uiGetBackColor(f.panel[0].iPanel, knopf) != 0xFF0000; }}});
    sParamFensterDienste().diagnose = nullptr;
    EXPECT_EQ(diagnosen, 1);
}

// Both references, 2003 and 2004, are moved off their starting values first. After another signal
// is chosen in 2005 they must be at their defaults on the module itself, not only in the program's
// store.
TEST_F(SignalChainWindows, AnAnalogOutputSignalResetsAndResendsTheReferencesAndOkKeepsTheFlag)
{
    verbinden(kZT4Regler);
    double lo = 0.0;
    cGetParamMinVal(&lo, 2003, 0);
    // Must differ from the default of 2003, or the reset could not be told from doing nothing: the
    // lower limit is used unless it is the default, and then one more than it.
    const double anders = standard(2003, 0) != lo ? lo : lo + 1.0;
    setze(2003, 0, anders);
    setze(2004, 0, anders);
    fahre(vShowAnaAusFunktion, {{[&](ParamFenster& f) { waehle(f, 2005, andereWahl(f, 2005, static_cast<int>(speicher(2005, 0)))); }},
                                {[&](ParamFenster& f) {
                                    EXPECT_NEAR(modul(2003, 0), standard(2003, 0), kGenau);
                                    EXPECT_NEAR(modul(2004, 0), standard(2004, 0), kGenau);
                                    EXPECT_NEAR(gezeigt(f, 2003), standard(2003, 0), kGenau);
                                    ok(f);
                                }}});
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
    EXPECT_EQ(cGetSpeichernFlag(), 1) << "OK of the analog output leaves the flag set";
}

// 601 starts at 0, where the button must be dimmed, and goes to 2, where it must be usable. The
// press comes in the same step as that check, and the service counter proves that it reached the
// program exactly once.
TEST_F(SignalChainWindows, TheProfileGeneratorButtonIsUsableOnlyWhileTheFixedValuesSelectProfiles)
{
    verbinden(kZT4Regler);
    ASSERT_TRUE(cGetProfGenFlag());
    int aufrufe = 0;
    sParamFensterDienste().profilGenerator = [&aufrufe] { ++aufrufe; };
    setze(601, 0, 0);
    int knopf = 0;
    // Looks for the button by its caption and keeps the first hit in knopf. The result is captured
    // by reference because the second step needs it too.
    auto finde = [&knopf](ParamFenster& f) {
        const int p = f.panel[0].iPanel;
        for (int c = 1; c < 4096 && !knopf; ++c)
            if (uiControlExists(p, c) && uiGetCaption(p, c) == "__Profil Generator") knopf = c;
    };
    fahre(vShowFestSollwerte, {{[&](ParamFenster& f) {
                                   finde(f);
                                   ASSERT_NE(knopf, 0);
                                   EXPECT_TRUE(uiGetDimmed(f.panel[0].iPanel, knopf));
                                   waehle(f, 601, 2);
                               }},
                               {[&](ParamFenster& f) {
                                   EXPECT_EQ(modul(601, 0), 2);
                                   EXPECT_FALSE(uiGetDimmed(f.panel[0].iPanel, knopf));
                                   orva_test::press(f.panel[0].iPanel, knopf);
                               }},
                               {[&](ParamFenster& f) { abbrechen(f); }}});
    sParamFensterDienste().profilGenerator = nullptr;
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
}

// The service stands in for the question whether an input is already used. Its answer 1 refuses
// the edit, so the window must show the old value again and the store must still hold it. The
// answer is fixed, so no message box has to be served.
TEST_F(SignalChainWindows, TheRampTestsItsEnableAsTheInputAndARefusalPutsTheOldValueBack)
{
    verbinden(kZT4Regler);
    std::vector<std::array<int, 4>> tests;
    sParamFensterDienste().ioTest = [&tests](int liste, int mode, int param, int value) {
        tests.push_back({liste, mode, param, value});
        return 1;  // already used elsewhere; the user declines
    };
    const int alt = static_cast<int>(speicher(701, 0));
    int neu = alt;
    fahre(vShowRampenFunktion, {{[&](ParamFenster& f) {
                                    neu = andereWahl(f, 701, alt);
                                    waehle(f, 701, neu);
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(gezeigt(f, 701), alt);
                                    abbrechen(f);
                                }}});
    sParamFensterDienste().ioTest = nullptr;
    ASSERT_EQ(tests.size(), 1u);
    // One call is expected, so putting the old value back must not ask again. The question carries
    // the new value of 701 but names parameter 702, with list 1 and mode 1.
    EXPECT_EQ(tests[0], (std::array<int, 4>{1, 1, 702, neu}));
    EXPECT_EQ(speicher(701, 0), alt);
}

// Shows two things in one run: OK is dimmed while the channel is not in 'Disable', and the service
// for saving is called with 1 even though the window was left by Cancel.
TEST_F(SignalChainWindows, TheControlValueWindowLocksWhileEnabledAndAsksToSaveToTheEeprom)
{
    verbinden(kZT4Regler);
    // Must come after verbinden, which sets this byte to 1 for the 'Disable' state and would undo
    // an earlier call.
    vSetStatusByte(1, 0, 0);
    int eeprom = 0;
    sParamFensterDienste().eepromSpeichern = [&eeprom](int flag) { eeprom = flag; };
    fahre(vShowStellgroessenFunktion, {{[&](ParamFenster& f) {
              EXPECT_TRUE(uiGetDimmed(f.panel[0].iPanel, f.panel[0].iOkBtn));
              abbrechen(f);
          }}});
    sParamFensterDienste().eepromSpeichern = nullptr;
    EXPECT_EQ(eeprom, 1);
}

// Runs on a second-generation and a first-generation module, because the two are written in
// different ways. The new name is read from the module while the window is still open, since
// Cancel makes the module reload its set.
TEST_F(SignalChainWindows, ANewChannelNameReachesTheModuleAndCancelBringsTheOldBack)
{
    for (const auto* geraet : {&kZT4Regler, &kRLQ1}) {
        SCOPED_TRACE(geraet->name);
        verbinden(*geraet);
        std::string alt;
        cGetParamValue(301, 0, &alt, nullptr, nullptr);
        fahre(vShowKanalNamenEingabe, {{[&](ParamFenster& f) {
                                           const sParArray& d = f.array[0];
                                           uiSetText(d.iPanel, d.iCtrl, "Achse X");
                                           orva_test::press(d.iPanel, d.iCtrl);
                                       }},
                                       {[&](ParamFenster& f) {
                                           std::string text;
                                           std::vector<char> puffer(64, '\0');
                                           // Reads from the module and not from the program's
                                           // store, so a name that was only kept locally would
                                           // fail here.
                                           EXPECT_EQ(cReadAutoSingleValue(301, 0, puffer.data()), 0);
                                           EXPECT_EQ(std::string(puffer.data()), "Achse X");
                                           abbrechen(f);
                                       }}});
        std::string jetzt;
        cGetParamValue(301, 0, &jetzt, nullptr, nullptr);
        EXPECT_EQ(jetzt, alt);
        EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
        EXPECT_EQ(cGetSpeichernFlag(), 0);
        TearDown();
    }
}

}  // namespace

namespace {

// A value the module refuses: its write fails once, the link stays up.
orva_sim::Fault einmalAbgelehnt()
{
    orva_sim::Fault f;
    f.kind = orva_sim::FaultKind::ErrorReply;
    f.errorNumber = 2;
    // Only one write is refused. Any default sent after it would be accepted and would change the
    // module, which is how the test below can notice values that should not have been sent.
    f.count = 1;
    return f;
}

// 2003 is put off its default and then the write of 2005 is refused. The program must go off-line
// and must not go on to reset the references, so 2003 has to keep the value it was given.
TEST_F(SignalChainWindows, ARefusedAnalogOutputValueSendsNoDefaultsAndIsReported)
{
    verbinden(kZT4Regler);
    vSetErrorDetailOffOn(0);
    double lo = 0.0;
    cGetParamMinVal(&lo, 2003, 0);
    const double anders = standard(2003, 0) != lo ? lo : lo + 1.0;
    setze(2003, 0, anders);
    fahre(vShowAnaAusFunktion, {{[&](ParamFenster& f) {
                                    // Placed just before the edit, after the window has opened, so
                                    // that the single refusal falls on the edited value and is not
                                    // used up by earlier traffic.
                                    sim_->injectFault(einmalAbgelehnt());
                                    waehle(f, 2005, andereWahl(f, 2005, static_cast<int>(speicher(2005, 0))));
                                }},
                                {[&](ParamFenster& f) {
                                    EXPECT_EQ(cGetKomFlag(), 0) << "the failure was not reported";
                                    abbrechen(f);
                                }}});
    // The refusal left the program off-line. The port is opened again and the link flag set by
    // hand, or the read of 2003 that follows could not reach the module.
    sim_->clearFaults();
    ASSERT_EQ(qvlOpen(0, sim_->portPath(), 0), 0);
    vSetKomFlag(1);
    EXPECT_NEAR(modul(2003, 0), anders, kGenau) << "defaults were sent after the refused value";
}

// OK after changes: when the module refuses what OK adapts first (the
// threshold past its new limit, or the values of the changed scaling after
// Yes), the program goes off-line without the store command.
TEST_F(SignalChainWindows, AFailedAdaptationOnOkSendsNoStoreCommand)
{
    // The two rounds share their steps. One edits 510 and leaves a threshold to be adapted; the
    // other halves 509 and answers the question about the scaling.
    for (const bool skalierung : {false, true}) {
        SCOPED_TRACE(skalierung ? "scaling adapted" : "threshold adapted");
        verbinden(kZT4Regler);
        vSetErrorDetailOffOn(0);
        // The controller function follows the controller mode: a scaling edit rewrites the module's scaling.
        if (skalierung) setze(201, 0, 4);
        setze(1410, 0, 1);
        double hi = 0.0;
        ASSERT_TRUE(cGetParamMaxVal(&hi, 1413, 0));
        fahre(vShowSignalSkalierungSoll,
              {{[&](ParamFenster& f) {
                   if (skalierung) tippe(f, 509, speicher(509, 0) / 2.0);
                   else waehle(f, 510, andereWahl(f, 510, static_cast<int>(speicher(510, 0))));
               }},
               {[&](ParamFenster& f) {
                   if (skalierung) {
                       // The answer is queued before OK is pressed, because the box opens while OK
                       // is being handled and no step can run in between to answer it.
                       vMeldungScript({MELDUNG_PRESS_1});  // Yes, adapt
                   } else {
                       // The threshold lies past its limit.
                       cSetParamValue(1413, 0, nullptr, 0, hi + 1.0);
                   }
                   // The edit of the first step has already gone through, so the refusal meets the
                   // first value that OK itself writes.
                   sim_->injectFault(einmalAbgelehnt());
                   ok(f);
               }}});
        vMeldungScriptClear();
        // Proves that the refusal really took place. Without this check, a missing store command
        // could simply mean that OK had nothing to adapt.
        EXPECT_EQ(sim_->faultsApplied()[orva_sim::FaultKind::ErrorReply], 1);
        EXPECT_TRUE(sim_->commandsDone().empty());
        EXPECT_EQ(cGetSpeichernFlag(), 1);
        EXPECT_EQ(cGetKomFlag(), 0);
        TearDown();
    }
}

// The limits of a cable break find their partner by its number: with the
// descriptors in another order the check still compares 506 with 507, and
// a limit whose partner the window does not hold is taken as entered.
TEST_F(SignalChainWindows, ACableBreakLimitFindsItsPartnerByNumber)
{
    // A negative erwartet stands for 'one step below the upper limit', which is known only when
    // the window is open. Other values are compared as they are: 506 is typed as 8 against an
    // upper limit of 5, so it ends at 5 less one step, or at 8 when the partner is gone.
    struct Fall {
        const char* name;
        bool ohnePartner;
        double erwartet;
    };
    for (const Fall fall : {Fall{"order changed", false, -1.0}, Fall{"partner missing", true, 8.0}}) {
        SCOPED_TRACE(fall.name);
        verbinden(kZT4Regler);
        setze(505, 0, 1);
        setze(506, 0, 1.0);
        setze(507, 0, 5.0);
        // A copy of the window's description, so the added hook changes this round only and the
        // normal window keeps its own order of descriptors.
        ParamFensterArt art = sSignalSkalierungSollArt();
        art.erweitern = [&fall](ParamFenster& f) {
            const int oben = f.iDeskriptor(507);
            ASSERT_GE(oben, 0);
            // 507 goes last; the descriptor after 506 is another one now.
            std::rotate(f.array.begin() + oben, f.array.begin() + oben + 1, f.array.begin() + f.n);
            // Dropping the last descriptor removes 507, because the rotation has just put it
            // there. With 506, 507, A, B the order becomes 506, A, B, 507, and a count of 3 then
            // ends before 507; the array itself keeps its length.
            if (fall.ohnePartner) --f.n;
        };
        double step = 0.0;
        fahre([&art] { iParamFensterZeigen(art); },
              {{[&](ParamFenster& f) {
                   step = f.array[static_cast<std::size_t>(f.iDeskriptor(506))].dSchritt;
                   tippe(f, 506, 8.0);
               }},
               {[&](ParamFenster& f) {
                   const double erwartet = fall.erwartet < 0 ? 5.0 - step : fall.erwartet;
                   EXPECT_NEAR(modul(506, 0), erwartet, kGenau);
                   abbrechen(f);
               }}});
        TearDown();
    }
}

// The second step presses nothing and only raises the flag, so the window has to notice the
// request by itself. As on Cancel the old value of 1411 comes back, but the empty command list
// shows that no reload was sent. The window must also take the flag down, or the next one would
// find it still raised.
TEST_F(SignalChainWindows, TheProgramsCloseRequestRestoresWithoutReloading)
{
    verbinden(kZT4Regler);
    const int alt = static_cast<int>(speicher(1411, 0));
    setze(1410, 0, 1);
    fahre(vShowFensterFunktion, {{[&](ParamFenster& f) { waehle(f, 1411, andereWahl(f, 1411, alt)); }},
                                 {[&](ParamFenster&) { vSetGeneralCloseFlag(1); }}});
    EXPECT_EQ(speicher(1411, 0), alt);
    EXPECT_TRUE(sim_->commandsDone().empty());
    EXPECT_EQ(cGetGeneralCloseFlag(), 0);
}

// The range shown for 514 and 515 depends on the mode in 801: modes 1 and 2 give -100 to 100, mode
// 0 gives 0 to 100. The stored value of 514 is noted before and compared after, so showing the
// range must not leave a lasting change in the store.
TEST_F(SignalChainWindows, AControllerShowsTheReferenceRangeItsModeOfOperationMakes)
{
    struct Fall {
        int betriebsart;
        double minimum;
    };
    for (const Fall fall : {Fall{2, -100.0}, Fall{1, -100.0}, Fall{0, 0.0}}) {
        SCOPED_TRACE(fall.betriebsart);
        verbinden(kRLQ1);
        ASSERT_TRUE(cGetReglerfunktFlag());
        ASSERT_FALSE(cGetSollwertNeuFlag());
        setze(201, 0, 0);
        setze(801, 0, fall.betriebsart);
        const double gespeichert = speicher(514, 0);
        fahre(vShowSignalSkalierungSoll, {{[&](ParamFenster& f) {
                  EXPECT_NEAR(gezeigt(f, 514), fall.minimum, kGenau);
                  EXPECT_NEAR(gezeigt(f, 515), 100.0, kGenau);
                  abbrechen(f);
              }}});
        EXPECT_NEAR(speicher(514, 0), gespeichert, kGenau);
        TearDown();
    }
}

// Opens the window twice. The first run leaves it on page 1 and the second must start there, so
// the page is kept outside the window object, where iGetSkalMotorTab reads it.
TEST_F(SignalChainWindows, TheMotorScalingWindowReopensOnThePageLeftLast)
{
    verbinden(kLPH);
    fahre(vShowSignalSkalierungMotorRegler, {{[&](ParamFenster& f) {
              ASSERT_GE(f.panel[0].iAnzTabs, 2);
              uiTabSetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl, 1);
              // Posts an event so that the next step can start. That step also waits until the
              // window has recorded page 1, since Cancel before that could leave the old page on
              // record.
              orva_test::press(f.panel[0].iPanel, 0);
          }},
          {[&](ParamFenster& f) { abbrechen(f); }, [](ParamFenster&) { return iGetSkalMotorTab() == 1; }}});
    fahre(vShowSignalSkalierungMotorRegler, {{[&](ParamFenster& f) {
              EXPECT_EQ(uiTabGetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl), 1);
              // Back to the first page and straight out, with no wait for the window's idle work:
              // the page must also be recorded on closing. It leaves 0 behind for tests that
              // follow.
              uiTabSetActivePage(f.panel[0].iPanel, f.panel[0].iTabCtrl, 0);
              abbrechen(f);
          }}});
    EXPECT_EQ(iGetSkalMotorTab(), 0);
}

// 1102 starts at 0 and one box is ticked, so the module must hold exactly 1 << 3, that is 8. The
// loop goes on after the tick because it also counts the boxes, of which the form must have ten.
TEST_F(SignalChainWindows, TheOlderFunctionFormSetsTheBitOfTheTickedBox)
{
    verbinden(kRLQ1);
    ASSERT_FALSE(bNeueFunktionsForm());
    setze(1102, 0, 0);
    fahre(vShowFunktionFunktion, {{[&](ParamFenster& f) {
                                      int boxen = 0;
                                      for (int i = 0; i < f.n; ++i) {
                                          // A mask of 0 marks a descriptor that is not a bit box,
                                          // such as a normal row; it must not be counted.
                                          if (f.bitMaske[static_cast<std::size_t>(i)] == 0) continue;
                                          ++boxen;
                                          const sParArray& d = f.array[static_cast<std::size_t>(i)];
                                          if (f.bitMaske[static_cast<std::size_t>(i)] != (1u << 3)) continue;
                                          uiSetInt(d.iPanel, d.iCtrl, 1);
                                          orva_test::press(d.iPanel, d.iCtrl);
                                      }
                                      EXPECT_EQ(boxen, 10);
                                      // The output row is placed, also with the signal-limit option.
                                      ASSERT_TRUE(cGetSignalLimitFlag());
                                      const int ausgang = f.iDeskriptor(1101);
                                      ASSERT_GE(ausgang, 0);
                                      EXPECT_NE(f.array[static_cast<std::size_t>(ausgang)].iCtrl, 0);
                                  }},
                                  {[&](ParamFenster& f) {
                                      EXPECT_EQ(modul(1102, 0), 1 << 3);
                                      ok(f);
                                  }}});
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
}

// OK is pressed with nothing edited. The service must still be called once, with mode 2, while the
// module gets no store command because there is no change to keep.
TEST_F(SignalChainWindows, OkOfTheChannelNameRelabelsTheIndividualDataAlsoWithoutChange)
{
    verbinden(kZT4Regler);
    std::vector<int> modi;
    sParamFensterDienste().individuelleDaten = [&modi](int mode) { modi.push_back(mode); };
    fahre(vShowKanalNamenEingabe, {{[&](ParamFenster& f) { ok(f); }}});
    sParamFensterDienste().individuelleDaten = nullptr;
    EXPECT_EQ(modi, std::vector<int>{2});
    EXPECT_TRUE(sim_->commandsDone().empty());
}

// The catalogue numbers the rows of the fixed set-points for three selection
// inputs; with fewer, the rows close up and every control keeps its group.
TEST_F(SignalChainWindows, FixedValuesArePlacedInTheirGroupWhateverRowsTheCatalogueLeavesOut)
{
    // Two ZT4 modules with different card types, so that the same placement is checked with
    // different sets of catalogue rows.
    for (const auto* geraet : {&kZT4Verstaerker, &kZT4Regler}) {
        SCOPED_TRACE(geraet->name);
        verbinden(*geraet);
        fahre(vShowFestSollwerte, {{[&](ParamFenster& f) {
                  EXPECT_TRUE(viGetUnplacedDescriptors().empty());
                  const int wert = f.iDeskriptor(605);
                  ASSERT_GE(wert, 0);
                  // A control number of 0 means that the descriptor got no control, so this checks
                  // 605 by itself, beside the list of unplaced descriptors.
                  EXPECT_NE(f.array[static_cast<std::size_t>(wert)].iCtrl, 0);
                  abbrechen(f);
              }}});
        TearDown();
    }
}

// Three edits, one per step, because each has to be handled by the window before the next. The
// service answers 0 here, which lets the edits pass, unlike the ramp test, where 1 refuses them.
TEST_F(SignalChainWindows, TheMotorWindowTestsItsInputAndOutputAndReselectsOnTheMotorType)
{
    verbinden(kLPH);
    std::vector<std::array<int, 3>> tests;
    sParamFensterDienste().ioTest = [&tests](int liste, int, int param, int) {
        tests.push_back({liste, param, 0});
        return 0;
    };
    fahre(vShowMotorRegler, {{[&](ParamFenster& f) { waehle(f, 210030, andereWahl(f, 210030, static_cast<int>(speicher(210030, 0)))); }},
                             {[&](ParamFenster& f) { waehle(f, 210031, andereWahl(f, 210031, static_cast<int>(speicher(210031, 0)))); }},
                             {[&](ParamFenster& f) {
                                 const int typ = andereWahl(f, 210032, static_cast<int>(speicher(210032, 0)));
                                 waehle(f, 210032, typ);
                             }},
                             {[&](ParamFenster& f) {
                                 EXPECT_EQ(modul(210032, 0), speicher(210032, 0));
                                 ok(f);
                             }}});
    sParamFensterDienste().ioTest = nullptr;
    // Only two of the three edits may ask: 210030 against list 1 and 210031 against list 3. The
    // motor type in 210032 is no input or output and must not add a third entry.
    ASSERT_EQ(tests.size(), 2u);
    EXPECT_EQ(tests[0], (std::array<int, 3>{1, 210030, 0}));
    EXPECT_EQ(tests[1], (std::array<int, 3>{3, 210031, 0}));
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlSpeichern});
}

// An edit of 205 has three effects to check: the module receives it, the main window is refreshed,
// and the descriptors are selected anew. Cancel then brings the old value back and sends the
// reload command.
TEST_F(SignalChainWindows, TheHoldFunctionReselectsTheWindowAndReachesTheModule)
{
    verbinden(kQRN);
    int auffrischungen = 0;
    sParamFensterDienste().hauptfensterAuffrischen = [&auffrischungen](int) { ++auffrischungen; };
    const int alt = static_cast<int>(speicher(205, 0));
    fahre(vShowHoldSollwert, {{[&](ParamFenster& f) { waehle(f, 205, andereWahl(f, 205, alt)); }},
                              {[&](ParamFenster& f) {
                                  EXPECT_NE(modul(205, 0), alt);
                                  const int i = f.iDeskriptor(206);
                                  ASSERT_GE(i, 0);
                                  const sParArray& d = f.array[static_cast<std::size_t>(i)];
                                  // Compares the control with its own descriptor instead of a
                                  // fixed state, so the check holds for whichever choice
                                  // andereWahl found.
                                  EXPECT_EQ(uiGetDimmed(d.iPanel, d.iCtrl), d.iDimmed != 0);
                                  abbrechen(f);
                              }}});
    sParamFensterDienste().hauptfensterAuffrischen = nullptr;
    EXPECT_GE(auffrischungen, 1);
    EXPECT_EQ(speicher(205, 0), alt);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
}

// The counterpart to the hold test: the edit goes to the module, yet the refresh service must
// never be called. The first descriptor is edited, whichever parameter it belongs to.
TEST_F(SignalChainWindows, TheGN6ErrorFormSendsItsEditsWithoutRefreshingTheMainPanel)
{
    verbinden(kGN6);
    int auffrischungen = 0;
    sParamFensterDienste().hauptfensterAuffrischen = [&auffrischungen](int) { ++auffrischungen; };
    int n = 0;
    fahre(vShowFehlerFunktion, {{[&](ParamFenster& f) {
                                    n = f.n;
                                    // Masks of 0 throughout show that this form edits whole values
                                    // and has no bit boxes, unlike the general error form.
                                    for (unsigned int m : f.bitMaske) EXPECT_EQ(m, 0u);
                                    const int nr = f.array[0].iParamNr;
                                    waehle(f, nr, andereWahl(f, nr, static_cast<int>(speicher(nr, 0))));
                                }},
                                {[&](ParamFenster& f) { abbrechen(f); }}});
    sParamFensterDienste().hauptfensterAuffrischen = nullptr;
    EXPECT_GE(n, 1);
    EXPECT_EQ(auffrischungen, 0);
    EXPECT_EQ(sim_->commandsDone(), std::vector<int>{kBefehlVerwerfen});
    EXPECT_EQ(cGetSpeichernFlag(), 0);
}

// Works on a hand-made panel without module or window, so the number of rows can exceed what a
// real form offers. The same twenty rows are passed twice, first under another parameter number
// and then as rows of 1003.
TEST(StateLampsWindow, NoErrorRowNoCaptionAndNeverMoreLampsThanMasks)
{
    const int panel = uiNewPanel(0, "Lampen", 10, 10, 800, 400);
    ASSERT_GT(panel, 0);
    ParArray zeilen(20);
    for (int i = 0; i < 20; ++i) {
        sParArray& d = zeilen[static_cast<std::size_t>(i)];
        d.iParamNr = 1001;
        d.iPanel = panel;
        // The boxes stand 30 apart, the last at 10 + 30 * 19 = 580, which leaves room inside the
        // 800 wide panel.
        d.iCtrl = uiNewControl(panel, UI_CHECK_BOX, "", 10 + 30 * i, 10, 15, 15);
    }
    iInitDataFehlerFunktion(zeilen, 0, 1, 1003, 20);
    EXPECT_EQ(iGetFehlerLampenTitel(), 0);
    for (sParArray& d : zeilen) d.iParamNr = 1003;
    iInitDataFehlerFunktion(zeilen, 0, 1, 1003, 20);
    EXPECT_NE(iGetFehlerLampenTitel(), 0);
    int lampen = 0;
    for (int i = 0; i < 20; ++i) lampen += iGetFehlerLampe(i) != 0;
    // Twenty rows ask for a lamp but only sixteen may get one; the other four must report 0 and
    // not a lamp without a mask.
    EXPECT_EQ(lampen, 16);
    // The lamps are kept outside the panel and are looked up by row alone. They are forgotten
    // before the panel goes, or a later lookup would return control numbers of a discarded panel.
    vLampenVergessen();
    uiDiscardPanel(panel);
}

}  // namespace
