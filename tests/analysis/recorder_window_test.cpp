// The recording window offscreen: opening by the buffer's state, Scroll with
// a too short sample time, a demo recording that plots and exports, the
// assignment dialog's results, and the pictures of both windows.
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "analysis/recorder_assignment.h"
#include "analysis/recorder_fixture.h"
#include "analysis/recorder_labels.h"
#include "analysis/recorder_signals.h"
#include "analysis/recorder_window.h"
#include "app/menu_commands.h"
#include "common/window_helpers.h"
#include "core/window_registry.h"
#include "parwin/form_builder.h"
#include "resources/recorder_panels.h"
#include "ui/message_box.h"
#include "ui/text_printer.h"
#include "ui/ui.h"
#include "ui/ui_qt.h"
#include "ui/ui_screen.h"

namespace {

using orva_test::press;
using orva_test::whenOpen;

// Drives the recording window and its assignment dialog offscreen. Opening either normally blocks
// until it closes, so a test first queues its actions with whenOpen, each behind a condition, then
// makes the blocking call and afterwards checks the shared recorder state, the message history and
// the files written. Answers to message boxes, file selections and print dialogs are scripted
// before the step that needs them. The RecorderWindow tests record demo data; the other two
// fixtures work against a simulated module. With a command window registered, the opening call
// runs a single pass and returns 2 instead of blocking.
int aufzPanel() { return iGetSigAufzPanel(); }
// The choice dialog of the export: the pop-up above the recording window.
int auswahlPanel() {
    // Gives 0 while the recording window itself is on top, so whenOpen keeps waiting until a
    // dialog lies above it.
    const int top = uiTopPopup();
    return top != 0 && top != iGetSigAufzPanel() ? top : 0;
}

std::string lies(const std::string& pfad) {
    // Binary mode keeps the \r\n line ends that the export test searches for. A file that cannot
    // be opened gives an empty string.
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string bildPfad(const orva_test::TempDir& dir, const std::string& name) {
    // With the variable set, the pictures go to that folder and outlast the test; the folder is
    // not created here. Otherwise they land in the test's temporary folder.
    const char* ziel = std::getenv("ORVA_SCREENSHOT_DIR");
    return ziel ? std::string(ziel) + "/" + name : dir.file(name);
}

class RecorderWindow : public testing::Test {
protected:
    // The stores are reset before the flags and parameters are set, because the recorder state is
    // global and would carry over from the test before.
    void SetUp() override {
        vResetParamStore();
        vResetOrvadefState();
        vInitPanelListe();
        vSetDemoFlag(1);
        vSetSigAufzFlag(1);
        vSetSigAufzEnhFlag(1);
        cSetParamValue(100105, 0, nullptr, 1, 0.0);
        cSetParamValue(100106, 0, nullptr, 1, 0.0);
        // A fatal failure inside the helper would only leave the helper; the macro ends SetUp as
        // well.
        ASSERT_NO_FATAL_FAILURE(rec_test::aufzeichnungEinrichten({0, 1}, 100));
        // With 1 the call only prepares the recorder and returns. The later call with 0 runs the
        // window.
        iInitSignalAufzeichnung(1);
        // Drops messages from the set-up, so a test sees only those its own window caused.
        vTakeMeldungHistory();
    }
    void TearDown() override {
        // Scripted answers left over would otherwise reply to boxes of a later test.
        vMeldungScriptClear();
        vSigAufzPufferFreigeben();
    }
    // Runs the window; `schritte` act one after the other, each once the
    // window takes events and its condition holds.
    void fenster(std::vector<std::pair<std::function<bool()>, std::function<void(int)>>> schritte) {
        // Step i queues step i + 1 only after it has acted, so a condition is not looked at before
        // the earlier step is done. The function holds a copy of its own shared pointer so that it
        // stays alive for the waits; that cycle has to be broken by hand after the run.
        auto kette = std::make_shared<std::function<void(std::size_t)>>();
        *kette = [this, schritte, kette](std::size_t i) {
            if (i >= schritte.size()) return;
            whenOpen(aufzPanel, [schritte, kette, i](int p) {
                schritte[i].second(p);
                (*kette)(i + 1);
            }, schritte[i].first);
        };
        (*kette)(0);
        // Blocks until a step closes the window. The last step must therefore press Close, or the
        // test hangs until the watchdog steps in.
        const int r = iInitSignalAufzeichnung(0);
        *kette = nullptr;  // the chain holds itself
        EXPECT_EQ(r, 0);
        EXPECT_EQ(iGetSigAufzPanel(), 0);
    }
    // Steps wait for this so that a press from the step before has been handled before they act or
    // read a value.
    static bool ruhig() { return uiPendingUserEvents() == 0; }
    orva_test::WindowWatchdog watchdog_;
    orva_test::TempDir dir_;
};

TEST_F(RecorderWindow, OpeningFollowsTheBuffersState) {
    // One row per opening: status and demo are set beforehand, lauf is the run state expected
    // while the window is open, and meldung says whether a box about the memory must appear.
    struct Fall {
        int status;
        int demo;
        int lauf;
        bool meldung;
    };
    const Fall faelle[] = {
        {AUFZ_STATUS_KEIN_PUFFER, 0, AUFZ_LAUF_GESPERRT, true},
        {AUFZ_STATUS_KEIN_PUFFER, 1, AUFZ_LAUF_GESPERRT, false},  // off-line demo: no box
        {AUFZ_STATUS_UNGUELTIG, 1, AUFZ_LAUF_GESPERRT, false},
        {AUFZ_STATUS_BEREIT, 1, AUFZ_LAUF_RUHE, false},
        {AUFZ_STATUS_VOLL, 1, AUFZ_LAUF_FERTIG, false},
    };
    for (const auto& f : faelle) {
        vSetDemoFlag(f.demo);
        // Written anew for each row, since opening without a buffer changes the status to
        // AUFZ_STATUS_UNGUELTIG, as checked at the end of the loop.
        rSigAufz().iStatus = f.status;
        // Empties the history of the previous row, whose box would otherwise count for this one.
        vTakeMeldungHistory();
        // A start value that no row expects, so a step that never ran fails the comparison.
        int lauf = 99;
        fenster({{ruhig, [&](int p) {
                      lauf = iGetSigAufzLauf();
                      press(p, SIGAUFZ_SCHL_TASTE);
                  }}});
        EXPECT_EQ(lauf, f.lauf) << f.status << "/" << f.demo;
        const auto h = vTakeMeldungHistory();
        bool gezeigt = false;
        for (const auto& m : h) gezeigt = gezeigt || m.text.find("Speicher") != std::string::npos;
        EXPECT_EQ(gezeigt, f.meldung) << f.status << "/" << f.demo;
        if (f.status == AUFZ_STATUS_KEIN_PUFFER) {
            EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_UNGUELTIG);
        }
    }
}

TEST_F(RecorderWindow, WithoutModuleMemoryNothingCanStart) {
    // SetUp prepared 100 samples; taking the depth to 0 afterwards makes the window find no module
    // memory when it opens.
    cSetParamValue(kAufzParSpeicherTiefe, 0, nullptr, 0, 0.0);
    int lauf = 99;
    fenster({{ruhig,
              [&](int p) {
                  lauf = iGetSigAufzLauf();
                  // Start is switched on and pressed although the window is locked: the press
                  // itself has to be ignored, whatever the button's state.
                  uiSetInt(p, SIGAUFZ_START_TASTE, 1);
                  press(p, SIGAUFZ_START_TASTE);
              }},
             {ruhig, [](int p) { press(p, SIGAUFZ_SCHL_TASTE); }}});
    EXPECT_EQ(lauf, AUFZ_LAUF_GESPERRT);
    EXPECT_EQ(rSigAufz().uiPCSamples, 0u);
    EXPECT_NE(iAufzBefehl(), AUFZ_BEFEHL_START);
}

TEST_F(RecorderWindow, TheAnalysisMenuOpensItWithTheStatusTickResting) {
    const MenuBefehl befehl = pGetMenuBefehl(45);
    // Asserted because the pointer is called below.
    ASSERT_NE(befehl, nullptr);
    bool geruht = false;
    whenOpen(aufzPanel, [&](int p) {
        // Read from inside the open window, since the suspension is lifted again by the time the
        // menu command returns.
        geruht = uiTimerCallbacksSuspended();
        press(p, SIGAUFZ_SCHL_TASTE);
    });
    befehl(0, 45, nullptr, 0);
    EXPECT_TRUE(geruht);
    EXPECT_FALSE(uiTimerCallbacksSuspended());
    EXPECT_EQ(iGetSigAufzPanel(), 0);
}

TEST_F(RecorderWindow, BesideACommandWindowEachCallRunsOnePass) {
    // A registered command window is what makes the following calls return after one pass, so this
    // test acts directly between calls and needs no whenOpen.
    ASSERT_GE(iSetOpenPanel(FENSTER_DIREKT), 0);
    EXPECT_EQ(iInitSignalAufzeichnung(0), 2);
    const int p = iGetSigAufzPanel();
    ASSERT_GT(p, 0);
    EXPECT_TRUE(uiPanelVisible(p));
    // Holds if the window's index is above 0, or if it is 0 and several panels are reported open.
    EXPECT_GT(iGetIndexVonPnlNr(FENSTER_SIGAUFZ) + (cCheckMultiPanelOpen() ? 1 : 0), 0);
    // A demo recording advances one sample per call.
    uiSetInt(p, SIGAUFZ_START_TASTE, 1);
    // The event is left for the next pass to pick up; nothing happens until
    // iInitSignalAufzeichnung is called again.
    vSetEvent(p, SIGAUFZ_START_TASTE);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(iInitSignalAufzeichnung(0), 2);
    // The bound lies well below the 20 passes, because not every pass has to bring a sample: one
    // of them handles Start.
    EXPECT_GT(rSigAufz().uiPCSamples, 5u);
    vSetEvent(p, SIGAUFZ_SCHL_TASTE);
    // The pass that handles Close still returns 2; that the window is gone shows only in its panel
    // number.
    EXPECT_EQ(iInitSignalAufzeichnung(0), 2);
    EXPECT_EQ(iGetSigAufzPanel(), 0);
    EXPECT_FALSE(cCheckMultiPanelOpen());
    // Takes the command window off the list again, because as long as it is there the opening call
    // does not block.
    iSetClosePanel(FENSTER_DIREKT);
}

TEST_F(RecorderWindow, EachPassHasItsSampleOnTheChartWhenItReturns) {
    // The chart draws at most once a frame, but what it holds is the
    // recording so far after every pass, without waiting for a drawing.
    ASSERT_GE(iSetOpenPanel(FENSTER_DIREKT), 0);
    EXPECT_EQ(iInitSignalAufzeichnung(0), 2);
    const int p = iGetSigAufzPanel();
    ASSERT_GT(p, 0);
    uiSetInt(p, SIGAUFZ_START_TASTE, 1);
    vSetEvent(p, SIGAUFZ_START_TASTE);
    // Declared outside the loop because the checks after it look at the traces of the last pass.
    std::vector<double> spur0, spur1;
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(iInitSignalAufzeichnung(0), 2);
        const int gezeichnet = rSigAufz().iLetzterPlot;
        // iLetzterPlot serves as the number of samples drawn so far, and the chart must hold
        // exactly that many points when the pass returns.
        ASSERT_EQ(uiStripPointCount(p, SIGAUFZ_STRIPCHART), gezeichnet) << "pass " << i;
        ASSERT_EQ(uiStripGetVisible(p, SIGAUFZ_STRIPCHART, 0, &spur0), UI_OK);
        ASSERT_EQ(uiStripGetVisible(p, SIGAUFZ_STRIPCHART, 1, &spur1), UI_OK);
        ASSERT_EQ(static_cast<int>(spur0.size()), gezeichnet) << "pass " << i;
        for (int k = 0; k < gezeichnet; ++k) {
            // Compared for equality, without a tolerance: the chart must hold the buffer's own
            // values. Trace and channel numbers agree here because channels 0 and 1 are the ones
            // set up.
            ASSERT_EQ(spur0[static_cast<std::size_t>(k)], dAufzWert(k, 0)) << "pass " << i << ", sample " << k;
            ASSERT_EQ(spur1[static_cast<std::size_t>(k)], dAufzWert(k, 1)) << "pass " << i << ", sample " << k;
        }
    }
    // Without this an empty chart would satisfy the loop, as 0 points equal 0 drawn samples.
    EXPECT_GT(spur0.size(), 20u);
    EXPECT_NE(*std::min_element(spur1.begin(), spur1.end()), *std::max_element(spur1.begin(), spur1.end()))
        << "the demo recording shows a signal that moves";
    vSetEvent(p, SIGAUFZ_SCHL_TASTE);
    EXPECT_EQ(iInitSignalAufzeichnung(0), 2);
    EXPECT_EQ(iGetSigAufzPanel(), 0);
    iSetClosePanel(FENSTER_DIREKT);
}

TEST_F(RecorderWindow, ScrollIsRefusedBelowTwelveMilliseconds) {
    vSetAufzSampleZeit(0.011);
    // The switch ends at 0, so -1 tells a value that was never read from one that sprang back.
    int nachher = -1;
    fenster({{ruhig,
              [](int p) {
                  uiSetInt(p, SIGAUFZ_SCROLL_TASTE, 1);
                  press(p, SIGAUFZ_SCROLL_TASTE);
              }},
             {ruhig, [&](int p) {
                  uiGetInt(p, SIGAUFZ_SCROLL_TASTE, &nachher);
                  press(p, SIGAUFZ_SCHL_TASTE);
              }}});
    EXPECT_EQ(nachher, 0);
    const auto h = vTakeMeldungHistory();
    ASSERT_FALSE(h.empty());
    EXPECT_EQ(h.back().kind, 5);
    EXPECT_NE(h.back().text.find("nicht kleiner als 0.01s sein"), std::string::npos) << h.back().text;
    EXPECT_EQ(iAufzBefehl(), AUFZ_BEFEHL_KONFIG + 0);  // no recording was started
}

TEST_F(RecorderWindow, ADemoRecordingPlotsAndExports) {
    iSetSprache(1);
    const std::string datei = dir_.file("aufnahme.txt");
    // Export takes its file name from this script, so it must be in place before the window runs.
    uiScriptFileSelection({datei});
    int punkte = 0;
    fenster({{ruhig,
              [](int p) {
                  uiSetInt(p, SIGAUFZ_START_TASTE, 1);
                  press(p, SIGAUFZ_START_TASTE);
              }},
             {[] { return iGetSigAufzLauf() == AUFZ_LAUF_FERTIG && ruhig(); },
              [&](int p) {
                  punkte = uiStripPointCount(p, SIGAUFZ_STRIPCHART);
                  // Queued before Export is pressed: the choice dialog opens in answer to that
                  // press and needs its OK already waiting.
                  whenOpen(auswahlPanel, [](int a) { press(a, AUSWAHL_OK); });
                  press(p, SIGAUFZ_EXPORT_TASTE);
              }},
             {[] { return ruhig() && auswahlPanel() == 0; }, [](int p) { press(p, SIGAUFZ_SCHL_TASTE); }}});
    EXPECT_EQ(rSigAufz().uiPCSamples, 100u);
    EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_VOLL);
    // Allows the chart to be one point short of the 100 samples.
    EXPECT_GE(punkte, 99);
    const std::string text = lies(datei);
    ASSERT_FALSE(text.empty());
    // Starts at 1 because the last line has no line end: 105 line ends make 106 lines, six ahead
    // of the samples and one for each of the 100.
    int zeilen = 1;
    for (char c : text) zeilen += c == '\n';
    EXPECT_EQ(zeilen, 6 + 100);
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(text.rfind("Software: ORVA", 0), 0u);
    // The last of 100 samples is number 99, at 99 x 0.01 s = 0.990. The line end in front ties the
    // match to the first column.
    EXPECT_NE(text.find("\r\n0.990\t"), std::string::npos);
}

TEST_F(RecorderWindow, PrintingPutsTheWindowOnOnePageAndTheButtonStaysHidden) {
    const std::string pdf = dir_.file("aufnahme.pdf");
    // Two answers in order: the empty name cancels the first print dialog, the second prints to
    // the file.
    uiScriptPrintDialog({"", pdf});
    // Both flags start at the value the test rejects, so a skipped step cannot pass.
    bool verborgen = false;
    bool nachAbbruch = true;
    fenster({{ruhig,
              [](int p) {
                  uiSetInt(p, SIGAUFZ_START_TASTE, 1);
                  press(p, SIGAUFZ_START_TASTE);
              }},
             {[] { return iGetSigAufzLauf() == AUFZ_LAUF_FERTIG && ruhig(); },
              [&](int p) {
                  verborgen = !uiGetVisible(p, SIGAUFZ_DRUCK_TASTE);
                  press(p, SIGAUFZ_DRUCK_TASTE);  // the print dialog is cancelled
              }},
             {ruhig,
              [&](int p) {
                  // Looked up after the cancelled print has been handled and before the second
                  // press, which does create the file.
                  nachAbbruch = std::filesystem::exists(pdf);
                  press(p, SIGAUFZ_DRUCK_TASTE);
              }},
             {ruhig, [](int p) { press(p, SIGAUFZ_SCHL_TASTE); }}});
    EXPECT_TRUE(verborgen);
    EXPECT_FALSE(nachAbbruch) << "a cancelled print dialog printed";
    const std::string inhalt = lies(pdf);
    ASSERT_GT(inhalt.size(), 1000u);
    EXPECT_EQ(inhalt.compare(0, 5, "%PDF-"), 0);
    // The line break after Page keeps the page tree's entry, /Type /Pages, from matching.
    EXPECT_NE(inhalt.find("/Type /Page\n"), std::string::npos);
    EXPECT_EQ(rSigAufz().uiPCSamples, 100u) << "printing touched the recording";
}

TEST_F(RecorderWindow, TheTimeFieldsStandRightOfTheirLabelsInEveryLanguage) {
    struct Platz {
        int top = 0, left = 0, h = 0, w = 0;
        int rechts() const { return left + w; }
    };
    for (int sprache = 0; sprache <= 2; ++sprache) {
        iSetSprache(sprache);
        const int p = iLoadRecorderPanel(0, P_SIGZUORD);
        ASSERT_GT(p, 0);
        // The dialog's labelling takes the control numbers of the six signal and index fields in
        // this form.
        AufzRinge ringe;
        for (int k = 0; k < 6; ++k) {
            ringe.signal[static_cast<std::size_t>(k)] = iSigZuordSignal(k);
            ringe.index[static_cast<std::size_t>(k)] = iSigZuordAchse(k);
        }
        AufzTypen typen{};
        iLeseAufzTypen(typen);
        auto platz = [p](int c) {
            Platz g;
            uiGetGeometry(p, c, &g.top, &g.left, &g.h, &g.w);
            return g;
        };
        std::vector<int> vorher;
        // The panel is labelled twice, because fields are placed by the width of their labels and
        // a second pass must not shift them further.
        for (int runde = 0; runde < 2; ++runde) {
            vSignalZuordnungBechreiben(p, ringe, typen, 0);
            const Platz samp = platz(SIGZUORD_SAMPTIME), steinh = platz(SIGZUORD_STEINH),
                        aufz = platz(SIGZUORD_AUFZTIME), ateinh = platz(SIGZUORD_ATEINH);
            std::vector<int> jetzt;
            for (int c : {SIGZUORD_SAMPTIME, SIGZUORD_AUFZTIME}) {
                const Platz f = platz(c);
                int lt = 0, ll = 0;
                uiGetLabelPosition(p, c, &lt, &ll);
                const std::string label = uiGetCaption(p, c);
                // The label beside the field's row; the field right of it.
                EXPECT_GT(lt, f.top - 10) << sprache << " " << label;
                EXPECT_LT(lt, f.top + f.h) << sprache << " " << label;
                // The field starts exactly where the computed label length ends; the next check
                // makes sure that length also covers the text as drawn.
                EXPECT_EQ(f.left, ll + iGetCtrlNameLen(label, 0, 0)) << sprache << " " << label;
                EXPECT_GE(f.left, ll + uiGetTextWidth(p, 0, label)) << sprache << " " << label;
                jetzt.push_back(ll);
            }
            // The unit right of its field; the recording time right of the sample time's unit.
            EXPECT_GE(steinh.left, samp.rechts()) << sprache;
            int lt = 0, aufzLabel = 0;
            uiGetLabelPosition(p, SIGZUORD_AUFZTIME, &lt, &aufzLabel);
            EXPECT_GE(aufzLabel, steinh.rechts()) << sprache;
            EXPECT_GE(ateinh.left, aufz.rechts()) << sprache;
            int pt = 0, pl = 0, ph = 0, pw = 0;
            uiGetPanelGeometry(p, &pt, &pl, &ph, &pw);
            // The recording time's unit is the last item of the row, so if it fits into the panel
            // width the whole row does.
            EXPECT_LE(ateinh.rechts(), pw) << sprache;
            // Together with the two label positions this makes six numbers per round, which round
            // 1 compares with round 0.
            for (int c : {SIGZUORD_SAMPTIME, SIGZUORD_STEINH, SIGZUORD_AUFZTIME, SIGZUORD_ATEINH}) jetzt.push_back(platz(c).left);
            // Labelling again moves nothing.
            if (runde == 1) {
                EXPECT_EQ(jetzt, vorher) << sprache;
            }
            vorher = jetzt;
        }
        // Each language loads a panel of its own, so this one has to go before the next is loaded.
        uiDiscardPanel(p);
    }
}

TEST_F(RecorderWindow, AnExportThatCannotBeWrittenWarnsAndLeavesNothing) {
    // A folder the program may not write into (for a user that may write
    // everywhere: a "folder" that is a file).
    const auto ordner = dir_.path() / "schreibgeschuetzt";
    std::filesystem::create_directory(ordner);
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    std::string ziel = (ordner / "aufnahme.txt").string();
    // Root may write in spite of the permissions. A path below an ordinary file cannot be created
    // by anyone, so the export fails for root too.
    if (::geteuid() == 0) {
        std::ofstream(dir_.file("eine_datei")) << "x";
        ziel = dir_.file("eine_datei") + "/aufnahme.txt";
    }
    uiScriptFileSelection({ziel});
    // Answers the one warning box, which would otherwise wait for a click.
    vMeldungScript({MELDUNG_PRESS_1});
    fenster({{ruhig,
              [](int p) {
                  uiSetInt(p, SIGAUFZ_START_TASTE, 1);
                  press(p, SIGAUFZ_START_TASTE);
              }},
             {[] { return iGetSigAufzLauf() == AUFZ_LAUF_FERTIG && ruhig(); },
              [](int p) {
                  whenOpen(auswahlPanel, [](int a) { press(a, AUSWAHL_OK); });
                  press(p, SIGAUFZ_EXPORT_TASTE);
              }},
             {[] { return ruhig() && auswahlPanel() == 0; }, [](int p) { press(p, SIGAUFZ_SCHL_TASTE); }}});
    // Write access comes back before the checks, so the folder can be cleared even if an export
    // left something in it.
    std::filesystem::permissions(ordner, std::filesystem::perms::owner_all);
    bool gewarnt = false;
    for (const auto& m : vTakeMeldungHistory()) gewarnt = gewarnt || m.text.find("schreibgesch") != std::string::npos;
    EXPECT_TRUE(gewarnt);
    // For root the path runs through an ordinary file; exists reports that as not there instead of
    // throwing.
    EXPECT_FALSE(std::filesystem::exists(ziel));
    EXPECT_TRUE(std::filesystem::is_empty(ordner));
}

// The window as it opens on a 1024x768 screen, after Auto-scale: each
// channel's scale per division beside its box.
TEST_F(RecorderWindow, ScreenshotOfSixTracesWithCursorValues) {
    iSetSprache(1);
    const auto profil = orva_sim::makeProfile(orva_sim::Family::ZT4, 2, 1);
    vSetDevice(0);
    vSetKonfigByte(profil.configuration);
    vSetKartentyp(profil.configuration.c_str());
    // Replaces the two channels and 100 samples from SetUp by six channels and 300 samples.
    ASSERT_NO_FATAL_FAILURE(rec_test::aufzeichnungEinrichten({0, 1, 2, 3, 4, 5}, 300));
    AufzTypen typen{};
    iLeseAufzTypen(typen);
    const int listen[] = {3, 5, 16, 17, 9, 1};
    // A negative row, for a list this module does not offer, falls back to row 0.
    for (int k = 0; k < 6; ++k) vSetAufzSignal(k, std::max(0, iErsteAufzZeile(typen, listen[k])));
    // Prepared once more, since the call in SetUp saw the old channels and signals.
    iInitSignalAufzeichnung(1);
    // Height comes first, then width. The override is global, so the 0, 0 after the run takes it
    // off for later tests.
    uiSetScreenSizeOverride(768, 1024);
    const std::string bild = bildPfad(dir_, "signal_recorder.png");
    fenster({{ruhig,
              [](int p) {
                  uiSetInt(p, SIGAUFZ_START_TASTE, 1);
                  press(p, SIGAUFZ_START_TASTE);
              }},
             {[] { return iGetSigAufzLauf() == AUFZ_LAUF_FERTIG && ruhig(); },
              [](int p) { press(p, SIGAUFZ_AUTOSKAL_TASTE); }},
             {ruhig,
              [](int p) {
                  uiSetDouble(p, SIGAUFZ_NUMERIC, 0.4);
                  press(p, SIGAUFZ_NUMERIC);
              }},
             {ruhig, [&](int p) {
                  // Taken only after the cursor event has been handled, so the picture shows the
                  // values at the cursor. It is not compared with anything; only its size is
                  // checked.
                  uiSavePanelPicture(p, bild);
                  press(p, SIGAUFZ_SCHL_TASTE);
              }}});
    uiSetScreenSizeOverride(0, 0);
    EXPECT_GT(std::filesystem::file_size(bild), 1000u);
}

// The assignment dialog on its own, with a simulated module on-line.
class AssignmentDialog : public rec_test::RecorderOnline {
protected:
    // Connects to a simulated module with 100 samples and channels 0 and 1, then loads and labels
    // the dialog once; dialog() can run the same panel several times.
    void SetUp() override {
        orva_sim::RecorderSettings rs;
        rs.memoryDepth = 100;
        ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0, 1}));
        pnl_ = iLoadRecorderPanel(0, P_SIGZUORD);
        for (int k = 0; k < 6; ++k) {
            ringe_.signal[static_cast<std::size_t>(k)] = iSigZuordSignal(k);
            ringe_.index[static_cast<std::size_t>(k)] = iSigZuordAchse(k);
        }
        vSignalZuordnungBechreiben(pnl_, ringe_, typen_, 0);
        // Loading may have talked to the module; from here on the log holds only what the dialog
        // sends.
        sim_->clearWireLog();
    }
    void TearDown() override {
        // The panel belongs to this class and goes first. The base's TearDown is hidden by this
        // one and has to be called by name.
        uiDiscardPanel(pnl_);
        RecorderOnline::TearDown();
    }
    int dialog(std::function<void(int)> act) { return dialog({{[] { return true; }, act}}); }
    // Steps one after the other, each once the dialog is on top and its
    // condition holds (a number field is read once it has settled).
    int dialog(std::vector<std::pair<std::function<bool()>, std::function<void(int)>>> schritte) {
        // Works like the chain in RecorderWindow::fenster, with the same cycle to break after the
        // run.
        auto kette = std::make_shared<std::function<void(std::size_t)>>();
        *kette = [this, schritte, kette](std::size_t i) {
            if (i >= schritte.size()) return;
            // Waits for this dialog to be on top, so steps pause while a message box lies over it.
            whenOpen([this] { return uiTopPopup() == pnl_ ? pnl_ : 0; },
                     [schritte, kette, i](int p) {
                         schritte[i].second(p);
                         (*kette)(i + 1);
                     },
                     [schritte, i] { return uiPendingUserEvents() == 0 && schritte[i].first(); });
        };
        (*kette)(0);
        // Returns once OK or Cancel has closed the dialog, with the class of change as its result.
        const int r = iInitSignalZuordnung(pnl_, 0, ringe_, typen_);
        *kette = nullptr;  // the chain holds itself
        return r;
    }
    std::vector<int> befehle() { return sim_->commandsDone(); }
    orva_test::WindowWatchdog watchdog_;
    orva_test::TempDir dir_;
    int pnl_ = 0;
    AufzRinge ringe_;
};

TEST_P(AssignmentDialog, OkAndCancelSendWhatChangedAndNothingElse) {
    // OK without a change: nothing but the store command.
    EXPECT_EQ(dialog([](int p) { press(p, SIGZUORD_OK_TASTE); }), ZUORD_UNVERAENDERT);
    EXPECT_TRUE(rec_test::aufzSchreibPositionen(sim_->received()).empty());
    EXPECT_EQ(befehle().back(), 164);
    // A scale alone: class 2, the selector travels with it.
    sim_->clearWireLog();
    EXPECT_EQ(dialog({{[] { return true; },
                       [](int p) {
                           uiSetDouble(p, iSigZuordSkalier(1), 2.5);
                           press(p, iSigZuordSkalier(1));
                       }},
                      {[] { return dAufzSkalierung(1) == 2.5; }, [](int p) { press(p, SIGZUORD_OK_TASTE); }}}),
              ZUORD_SKALIERUNG);
    EXPECT_DOUBLE_EQ(dAufzSkalierung(1), 2.5);
    // Only channel 1's scale changed, yet three positions are written.
    EXPECT_EQ(rec_test::aufzSchreibPositionen(sim_->received()), (std::vector<int>{1, 2, 3}));
    // A channel switched off: class 1.
    EXPECT_EQ(dialog([](int p) {
                  uiSetInt(p, iSigZuordKan(1), 0);
                  press(p, iSigZuordKan(1));
                  press(p, SIGZUORD_OK_TASTE);
              }),
              ZUORD_NEU);
    EXPECT_EQ(rSigAufz().aiKanalAktiv[1], 0);
    // Cancel after edits: everything back, only the reload command goes out.
    sim_->clearWireLog();
    // Counted beforehand because the list of commands keeps growing over the whole test; Cancel
    // may add exactly one.
    const auto vorher = befehle().size();
    EXPECT_EQ(dialog({{[] { return true; },
                       [](int p) {
                           uiSetDouble(p, iSigZuordSkalier(0), 7.0);
                           press(p, iSigZuordSkalier(0));
                       }},
                      {[] { return dAufzSkalierung(0) == 7.0; },
                       [](int p) {
                           // By now the 7.0 has reached the shared scale, so the 1.0 found after
                           // Cancel was really restored and not merely never changed.
                           uiSetInt(p, iSigZuordKan(0), 0);
                           press(p, iSigZuordKan(0));
                           press(p, SIGZUORD_ABBR_TASTE);
                       }}}),
              ZUORD_UNVERAENDERT);
    EXPECT_DOUBLE_EQ(dAufzSkalierung(0), 1.0);
    EXPECT_EQ(rSigAufz().aiKanalAktiv[0], 1);
    EXPECT_TRUE(rec_test::aufzSchreibPositionen(sim_->received()).empty());
    ASSERT_EQ(befehle().size(), vorher + 1);
    EXPECT_EQ(befehle().back(), 165);
}

TEST_P(AssignmentDialog, ScalesOfZeroOrLessAreRefused) {
    // Two answers are laid in although one box is enough to go on; the step below watches for the
    // first being used.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    bool gelesen = false;
    dialog({{[] { return true; },
             [](int p) {
                 uiSetDouble(p, iSigZuordSkalier(0), 0.0);
                 press(p, iSigZuordSkalier(0));
             }},
            {[&] {
                 double v = -1.0;
                 uiGetDouble(pnl_, iSigZuordSkalier(0), &v);
                 // Fewer than two answers left means the refusal was shown and answered; only then
                 // is OK pressed.
                 gelesen = iMeldungScriptPending() < 2;
                 return gelesen;
             },
             [](int p) { press(p, SIGZUORD_OK_TASTE); }}});
    EXPECT_TRUE(gelesen);
    EXPECT_GT(dAufzSkalierung(0), 0.0);
}

TEST_P(AssignmentDialog, AClickAfterANumberEntryActsOrIsTakenBack) {
    // A number typed into the sample time field, then a click with the mouse
    // on channel 2's box (which ticks it off and takes the focus).
    auto tippenUndKlicken = [](int p, const std::string& zahl) {
        // Typing needs the real number field, as the test goes through keys and mouse instead of
        // setting the value.
        auto* feld = qobject_cast<QAbstractSpinBox*>(uiControlWidget(p, SIGZUORD_SAMPTIME));
        ASSERT_NE(feld, nullptr);
        // Offscreen no window becomes active by itself, and without an active one the field would
        // not get the focus.
        QApplication::setActiveWindow(uiPanelWidget(p));
        feld->setFocus();
        // Selecting the old number makes the typed one replace it.
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromStdString(zahl));
        QTest::mouseClick(uiControlWidget(p, iSigZuordKan(1)), Qt::LeftButton);
    };
    vMeldungScript({MELDUNG_PRESS_1});
    int boxNachFehler = -1, aktivNachFehler = -1, fokusNachFehler = 0;
    int boxGueltig = -1, aktivGueltig = -1;
    bool offenNachTab = false;
    const int r = dialog(
        {{[] { return true; }, [&](int p) { tippenUndKlicken(p, "99"); }},
         // Out of range: the range message, the box shows its flag again and
         // the field keeps the focus.
         {[] { return iMeldungScriptPending() == 0 && dAufzSampleZeit() != 0.01; },
          [&](int p) {
              // This step starts once the range message has been answered and the sample time has
              // left 0.01, so the rejected entry has been dealt with.
              uiGetInt(p, iSigZuordKan(1), &boxNachFehler);
              aktivNachFehler = rSigAufz().aiKanalAktiv[1];
              fokusNachFehler = uiGetActiveControl(p);
              tippenUndKlicken(p, "0.02");
          }},
         // A valid entry: the click on the box counts.
         {[] { return dAufzSampleZeit() == 0.02; },
          [&](int p) {
              uiGetInt(p, iSigZuordKan(1), &boxGueltig);
              aktivGueltig = rSigAufz().aiKanalAktiv[1];
              // A Tab onto OK (the focus moves, nothing is clicked) presses nothing.
              uiSetDouble(p, SIGZUORD_SAMPTIME, 0.03);
              uiSetActiveControl(p, SIGZUORD_OK_TASTE);
              press(p, SIGZUORD_SAMPTIME);
          }},
         {[] { return dAufzSampleZeit() == 0.03; },
          [&](int p) {
              offenNachTab = uiTopPopup() == p;
              press(p, SIGZUORD_ABBR_TASTE);
          }}});
    EXPECT_EQ(boxNachFehler, 1);
    EXPECT_EQ(aktivNachFehler, 1);
    EXPECT_EQ(fokusNachFehler, SIGZUORD_SAMPTIME);
    EXPECT_EQ(boxGueltig, 0);
    EXPECT_EQ(aktivGueltig, 0);
    EXPECT_TRUE(offenNachTab);
    EXPECT_EQ(r, ZUORD_UNVERAENDERT);
    // Cancel undoes all that was accepted: the box ticked off in the second step and the sample
    // times 0.02 and 0.03.
    EXPECT_EQ(rSigAufz().aiKanalAktiv[1], 1);
    EXPECT_DOUBLE_EQ(dAufzSampleZeit(), 0.01);
}

// The dialog as it opens on a 1024x768 screen, in English and French.
TEST_P(AssignmentDialog, ScreenshotOfTheAssignmentDialog) {
    const int listen[] = {3, 5, 16, 17, 9, 1};
    for (int k = 0; k < 6; ++k) vSetAufzSignal(k, std::max(0, iErsteAufzZeile(typen_, listen[k])));
    uiSetScreenSizeOverride(768, 1024);
    for (const auto& [sprache, name] : {std::pair{1, "signal_assignment.png"}, std::pair{2, "signal_assignment_fr.png"}}) {
        iSetSprache(sprache);
        // The dialog as loaded and labelled in that language.
        uiDiscardPanel(pnl_);
        // Stored in the member, because dialog() waits for pnl_ and TearDown discards it.
        pnl_ = iLoadRecorderPanel(0, P_SIGZUORD);
        vSignalZuordnungBechreiben(pnl_, ringe_, typen_, 0);
        const std::string bild = bildPfad(dir_, name);
        dialog([&](int p) {
            uiSavePanelPicture(p, bild);
            press(p, SIGZUORD_ABBR_TASTE);
        });
        EXPECT_GT(std::filesystem::file_size(bild), 1000u);
    }
    uiSetScreenSizeOverride(0, 0);
    // The loop ends in French; the language is global and is put back to English.
    iSetSprache(1);
}

// The dialog tests run with parameter 2 only, the window tests further down with 1 and 2.
INSTANTIATE_TEST_SUITE_P(Gen2, AssignmentDialog, testing::Values(2));

// The window against the simulated module: a recording whose link dies.
class RecorderWindowOnline : public rec_test::RecorderOnline {
protected:
    orva_test::WindowWatchdog watchdog_;
};

TEST_P(RecorderWindowOnline, ALinkDyingMidRecordingWarnsGoesOffLineAndKeepsTheSamples) {
    orva_sim::RecorderSettings rs;
    rs.memoryDepth = 200;
    rs.triggerRequests = 0;
    rs.fault = orva_sim::RecorderFault::Die;
    // The link breaks at sample 20 of 200, well before the memory is full.
    rs.faultAtSample = 20;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0, 1}));
    iInitSignalAufzeichnung(1);
    // Several answers are ready, so that more than one box about the lost link cannot block the
    // test.
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2, MELDUNG_PRESS_2});
    whenOpen(aufzPanel, [](int p) {
        uiSetInt(p, SIGAUFZ_START_TASTE, 1);
        press(p, SIGAUFZ_START_TASTE);
        // Close is pressed only after the program has gone off-line by itself; closing earlier
        // would end the recording before the fault.
        whenOpen(aufzPanel, [](int q) { press(q, SIGAUFZ_SCHL_TASTE); },
                 [] { return cGetKomFlag() == 0 && uiPendingUserEvents() == 0; });
    });
    EXPECT_EQ(iInitSignalAufzeichnung(0), 0);
    EXPECT_EQ(cGetKomFlag(), 0);
    // The 20 samples read before the break stay, and the status says data present, not full.
    EXPECT_EQ(rSigAufz().uiPCSamples, 20u);
    EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_DATEN);
    bool gewarnt = false;
    // The test sets no language, so the English and the German text both count.
    for (const auto& m : vTakeMeldungHistory()) gewarnt = gewarnt || m.text.find("doesn't work") != std::string::npos ||
                                                                  m.text.find("funktioniert nicht") != std::string::npos;
    EXPECT_TRUE(gewarnt);
}

TEST_P(RecorderWindowOnline, ATriggeredRecordingRunsToItsEnd) {
    orva_sim::RecorderSettings rs;
    rs.memoryDepth = 40;
    rs.triggerRequests = 2;
    ASSERT_NO_FATAL_FAILURE(verbinden(rs, {0, 2, 5}));
    iInitSignalAufzeichnung(1);
    // Switches on exactly the connected channels; the recorder mask checked below follows from
    // them.
    for (int k = 0; k < 6; ++k) rSigAufz().aiKanalAktiv[static_cast<std::size_t>(k)] = k == 0 || k == 2 || k == 5;
    whenOpen(aufzPanel, [](int p) {
        uiSetInt(p, SIGAUFZ_START_TASTE, 1);
        press(p, SIGAUFZ_START_TASTE);
        whenOpen(aufzPanel, [](int q) { press(q, SIGAUFZ_SCHL_TASTE); },
                 [] { return iGetSigAufzLauf() == AUFZ_LAUF_FERTIG && uiPendingUserEvents() == 0; });
    });
    EXPECT_EQ(iInitSignalAufzeichnung(0), 0);
    // One bit per channel: 1 for channel 0, 4 for channel 2 and 32 for channel 5 add up to 37.
    EXPECT_EQ(sim_->recorderMask(), 37);
    EXPECT_EQ(rSigAufz().uiPCSamples, 40u);
    EXPECT_EQ(rSigAufz().iStatus, AUFZ_STATUS_VOLL);
    EXPECT_EQ(cGetKomFlag(), 1);
}

// The name function makes the tests end in Gen1 and Gen2 instead of a running index.
INSTANTIATE_TEST_SUITE_P(Generations, RecorderWindowOnline, testing::Values(1, 2),
                         [](const auto& info) { return "Gen" + std::to_string(info.param); });

}  // namespace
