// Status lines, fitting a window to the screen, the temporary parameter store
// and the file selection.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "catalogue/state_params.h"
#include "common/fifo_watch.h"
#include "common/test_env.h"
#include "common/window_helpers.h"
#include "catalogue/value_store.h"
#include "core/device_state.h"
#include "core/file_selection.h"
#include "parwin/temp_store.h"
#include "ui/message_box.h"
#include "ui/status_bar.h"
#include "ui/ui.h"
#include "ui/window_fit.h"

namespace {

// Warnings and information boxes shown (the user settings can mute them).
void meldungenAn() {
    // Both settings go to 0 so that the boxes appear; the tests below answer them by script and
    // then count them in the history.
    cSetParamValue(100105, 0, nullptr, 1, 0.0);
    cSetParamValue(100106, 0, nullptr, 1, 0.0);
}

// ------------------------------------------------------------------ status lines

TEST(StatusBar, LayoutEndsAtThePanelsEdge) {
    // Each case gives the widths in percent, the number of fields, the panel width, and the left
    // edge and width expected for each field. A single -1 asks for equal fields.
    struct Fall {
        std::vector<int> breiten;
        int n, breite;
        std::vector<std::pair<int, int>> lage;
    };
    // With equal fields each one starts two pixels before its neighbour ends: 0 + 333 - 2 = 331,
    // then 331 + 333 - 2 = 662. With percentages the left edge comes from the running sum: 33 + 33
    // = 66 percent gives 660 - 2 = 658. The last field takes the rest, 1000 - 662 = 338 or 1000 -
    // 658 = 342.
    const Fall faelle[] = {
        {{-1}, 3, 1000, {{0, 333}, {331, 333}, {662, 338}}},
        {{50, 50}, 2, 1000, {{0, 500}, {498, 502}}},
        {{33, 33, 34}, 3, 1000, {{0, 330}, {328, 330}, {658, 342}}},
    };
    for (const auto& f : faelle) {
        const auto l = vBerechneStatuszeile(f.breiten, f.n, f.breite);
        ASSERT_EQ(l.size(), f.lage.size());
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(l[i].left, f.lage[i].first) << i;
            EXPECT_EQ(l[i].width, f.lage[i].second) << i;
        }
        // Because the last field takes the rest, neither rounding nor the overlap leaves a gap at
        // the right edge.
        EXPECT_EQ(l.back().left + l.back().width, f.breite);
    }
}

TEST(StatusBar, CreationChecksWidthsAndIndex) {
    meldungenAn();
    const int panel = uiNewPanel(0, "s", -1, -1, 200, 1000);
    // One answer is scripted, for the warning that 50 + 51 = 101 percent brings.
    vMeldungScript({MELDUNG_PRESS_1});
    const std::vector<int> breiten = {50, 51};
    EXPECT_EQ(iCreateStatuszeile(panel, breiten, 2, -1, 3), 3);
    EXPECT_EQ(breiten[0], 50);   // the caller's array is left alone
    const auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_NE(h[0].text.find("mehr als 100%"), std::string::npos);
    int t = 0, l = 0, hh = 0, w = 0;
    uiGetGeometry(panel, iGetStatuszeileControl(3, 1), &t, &l, &hh, &w);
    EXPECT_EQ(l + w, 1000);   // equal widths after the warning

    EXPECT_EQ(iCreateStatuszeile(panel, {100}, 25, -1, 4), 4);   // 25 fields: 20
    // Fields count from 0, so 19 is the last of the twenty and 20 has no control.
    EXPECT_NE(iGetStatuszeileControl(4, 19), 0);
    EXPECT_EQ(iGetStatuszeileControl(4, 20), 0);
    vTakeMeldungHistory();
    EXPECT_EQ(iCreateStatuszeile(panel, {100}, 1, -1, 10), -1);   // refused, counter kept
    EXPECT_EQ(iCreateStatuszeile(panel, {100}, 1, -1, -1), 5);

    // Writing: field range, colours, shortening.
    EXPECT_EQ(iWriteStatuszeile(4, "x", 20, 1, 0), STATUSZEILE_FELD_UNGUELTIG);
    EXPECT_EQ(iWriteStatuszeile(3, "Hallo", 0, 9, 2), 0);
    EXPECT_EQ(uiGetBackColor(panel, iGetStatuszeileControl(3, 0)), 0xFF0000);
    std::string text;
    iReadStatuszeile(3, &text, 0);
    EXPECT_EQ(text, "Hallo");
    // Twenty equal fields on 1000 pixels leave 1000 / 20 = 50 for each, far too little for eighty
    // wide letters.
    iWriteStatuszeile(4, std::string(80, 'W'), 0, 1, 0);   // 50 pixels wide
    iReadStatuszeile(4, &text, 0);
    // Depending on the font, the text is either cut and ends in two dots or dropped altogether;
    // both are accepted.
    EXPECT_TRUE(text.empty() || (text.size() >= 2 && text.substr(text.size() - 2) == "..")) << text;
    // The measured text has a blank on each side, so the shortened text must leave room for both.
    EXPECT_LT(uiGetTextWidth(panel, iGetStatuszeileControl(4, 0), " " + text + " "), 50);

    int klicks = 0;
    iSetModeStatuszeile(3, 1, 1, [&](const UiEvent& ev) {
        if (ev.kind == UI_EVENT_LEFT_CLICK) ++klicks;
        return 0;
    });
    EXPECT_EQ(iGetStatuszeileMode(3, 1), 1);
    // Mode 0 goes with an empty handler, which takes the place of the lambda holding a reference
    // to a local variable.
    iSetModeStatuszeile(3, 1, 0, {});
    EXPECT_EQ(iGetStatuszeileMode(3, 1), 0);
    // The status lines go before the panel that carries their controls.
    vDeleteStatuszeilen(panel);
    uiDiscardPanel(panel);
}

// ------------------------------------------------------------------ window fit

TEST(WindowFit, TwoStages) {
    // H and W are the screen, h and w the wanted window, minP the smallest share in percent that
    // may stay visible without a scroll bar, and keep holds the proportions. The rest is the
    // expected size and scroll bars.
    struct Fall {
        int H, W, h, w, minP;
        bool keep;
        int eh, ew;
        bool v, hs;
    };
    // Case one: 90 percent of 1080 is 972, and the width follows as 1000 * 972 / 1500 = 648; 64.8
    // percent is above 60, so no scroll bars. Case two keeps only 972 / 3000 = 32.4 percent and
    // gets both. Case three cuts each side on its own, to 691 (90 percent of 768) and 972 (95
    // percent of 1024). In case four 700 fits and stays, while 972 of 1010 is below 100 percent,
    // so only the horizontal bar comes.
    const Fall faelle[] = {
        {1080, 1920, 1500, 1000, 60, true, 972, 648, false, false},
        {1080, 1920, 3000, 1000, 60, true, 972, 324, true, true},
        {768, 1024, 900, 1200, 90, false, 691, 972, true, true},
        {768, 1024, 700, 1010, 100, false, 700, 972, false, true},
    };
    for (const auto& f : faelle) {
        const FensterMass m = tBerechneFensterGroesse(f.H, f.W, f.h, f.w, f.minP, f.keep);
        EXPECT_EQ(m.height, f.eh) << f.h << "x" << f.w;
        EXPECT_EQ(m.width, f.ew) << f.h << "x" << f.w;
        EXPECT_EQ(m.vScroll, f.v) << f.h << "x" << f.w;
        EXPECT_EQ(m.hScroll, f.hs) << f.h << "x" << f.w;
    }
    // A handle that belongs to no panel gives -1.
    EXPECT_EQ(iFensterGroesse(987654, 60, -1, -1, 1), -1);
}

// ------------------------------------------------------------------ temporary store

TEST(TempStore, SaveEditLoadRestoresQualifyingValues) {
    // The store outlives a single test, so it is emptied before anything is saved.
    vResetTempStore();
    int ganz = 7, bits = 12;
    double gleit = 2.5;
    char text[32] = "Ventil A";
    char lang[64] = "ein Text der laenger ist als neunundzwanzig Zeichen";
    ParArray d = psNewParArray(6);
    // A row points at the caller's variable. Saving reads through that pointer and loading writes
    // back through it, so the variables must outlive both calls.
    auto setze = [&](int i, int typ, void* wert, const char* letters, int ctrl) {
        d[i].iParamTyp = typ;
        d[i].apvWert[0] = wert;
        d[i].acVersion = letters;
        d[i].iCtrl = ctrl;
    };
    setze(0, 2, &ganz, "p", 11);
    setze(1, 3, &gleit, "l", 12);
    setze(2, 0, text, "t", 13);
    setze(3, 1, &bits, "i", 14);
    setze(4, 0, lang, "p", 15);
    int fremd = 3;
    setze(5, 2, &fremd, "x", 16);   // no letter that takes part
    ASSERT_EQ(vSaveTempParameter(d, 6, 0), TEMP_OK);
    // Every variable is changed after saving, so a value that comes back can only come from the
    // store.
    ganz = 1;
    gleit = 9.0;
    std::strcpy(text, "anders");
    bits = 0;
    std::strcpy(lang, "kurz");
    fremd = 4;
    ASSERT_EQ(vLoadTempParameter(d, 6, 0), TEMP_OK);
    EXPECT_EQ(ganz, 7);
    EXPECT_DOUBLE_EQ(gleit, 2.5);
    EXPECT_STREQ(text, "Ventil A");
    EXPECT_EQ(bits, 12);
    EXPECT_STREQ(lang, "kurz");   // too long to keep: left alone
    // The row with the letter x was never saved, so loading leaves the later 4 in place.
    EXPECT_EQ(fremd, 4);
    // Single values are found by control number, not by row: 12 belongs to row 1, the 2.5.
    EXPECT_DOUBLE_EQ(dReadTempDoubleParameter(12, 0), 2.5);
    // An unknown control number reads as 0.0, which a caller cannot tell from a stored zero.
    EXPECT_DOUBLE_EQ(dReadTempDoubleParameter(999, 0), 0.0);

    // Bounds: rows, slots.
    ParArray viele = psNewParArray(101);
    EXPECT_EQ(vSaveTempParameter(viele, 101, 0), TEMP_ZU_VIELE);
    // The array has six rows, so asking for seven is refused before a row beyond its end is
    // touched.
    EXPECT_EQ(vSaveTempParameter(d, 7, 0), TEMP_ZU_VIELE);
    EXPECT_EQ(vSaveTempParameter(d, 6, 10), TEMP_SLOT_FALSCH);
    EXPECT_EQ(vLoadTempParameter(d, 6, -1), TEMP_SLOT_FALSCH);
}

// ------------------------------------------------------------------ file selection

class FileSelection : public ::testing::Test {
protected:
    void SetUp() override { meldungenAn(); }
    void TearDown() override {
        // Scripts, message history and language are shared by the whole program; anything left
        // over would answer or be counted in the next test.
        uiScriptFileSelection({});
        vMeldungScript({});
        vTakeMeldungHistory();
        iSetSprache(0);
    }
    orva_test::TempDir dir_;
};

TEST_F(FileSelection, NameLengthAndPathChecks) {
    iSetSprache(1);
    const std::string ok = dir_.file(std::string(250, 'a') + ".par");      // 254 characters
    const std::string lang = dir_.file(std::string(251, 'a') + ".par");    // 255 characters
    // The dialog takes one scripted name per showing. Two names are refused with a message each,
    // and the third is returned.
    uiScriptFileSelection({lang, "ohne-ordner.par", ok});
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    std::string pfad;
    EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_PAR, 1, 256), 1);
    EXPECT_EQ(pfad, ok);
    const auto h = vTakeMeldungHistory();
    // Two messages for three names: the 254 characters pass silently, while 255 are already
    // refused with a limit of 256.
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[0].text, "Filename too long! (max. 256 characters)");
    EXPECT_EQ(h[1].text, "Path or file name invalid");
    // Cancel.
    uiScriptFileSelection({""});
    EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_PAR, 1, 256), 0);
}

// Saving, a name typed without an extension gets the kind's; another
// extension is still refused, and opening takes names as they are.
TEST_F(FileSelection, APlainNameGetsTheExtensionWhenSaving) {
    struct Fall {
        const char* name;
        int kind;
        int save;
        const char* taken;   // nullptr: refused (the dialog comes again, then Cancel)
    };
    // The extension is compared without regard to case, so set1.PAR stays as typed. The DAT kind
    // adds nothing to a plain name.
    const Fall faelle[] = {
        {"set1", DATEI_PAR, 1, "set1.par"}, {"notes", DATEI_TXT, 1, "notes.txt"}, {"set1.PAR", DATEI_PAR, 1, "set1.PAR"},
        {"set1.txt", DATEI_PAR, 1, nullptr}, {"set1", DATEI_PAR, 0, nullptr}, {"daten", DATEI_DAT, 1, "daten"},
    };
    for (const auto& f : faelle) {
        // The second entry cancels the dialog when the name is refused; without it the repeated
        // dialog would have no scripted answer.
        uiScriptFileSelection({dir_.file(f.name), ""});
        vMeldungScript({MELDUNG_PRESS_1});
        std::string pfad;
        const int r = cDateiAuswahl(&pfad, "t", f.kind, f.save, 256);
        EXPECT_EQ(r, f.taken ? 1 : 0) << f.name;
        if (f.taken) {
            EXPECT_EQ(pfad, dir_.file(f.taken)) << f.name;
        }
        // An accepted name leaves its cancel entry and its message answer unused, so both scripts
        // are cleared before the next case.
        uiScriptFileSelectionClear();
        vMeldungScript({});
        vTakeMeldungHistory();
    }
}

TEST_F(FileSelection, ExistingAndMissingFiles) {
    const std::string da = dir_.file("da.par");
    // The temporary stream closes at the end of the statement, so the content is on disk before
    // the dialog looks at it.
    std::ofstream(da) << "inhalt";
    const std::string fehlt = dir_.file("fehlt.par");
    std::string pfad;
    // Opening: a missing name shows the dialog again without a message.
    uiScriptFileSelection({fehlt, da});
    EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_PAR, 0, 256), 1);
    EXPECT_EQ(pfad, da);
    EXPECT_TRUE(vTakeMeldungHistory().empty());
    // Saving over an existing file: No asks again, Yes takes it and keeps its content.
    uiScriptFileSelection({da, da});
    vMeldungScript({MELDUNG_PRESS_2, MELDUNG_PRESS_1});
    EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_PAR, 1, 256), 1);
    EXPECT_EQ(vTakeMeldungHistory().size(), 2u);
    std::ifstream in(da);
    std::string s;
    in >> s;
    // Choosing a file to save into must not empty it; writing is left to the caller.
    EXPECT_EQ(s, "inhalt");
    // Kind 3 asks whether to add to the file.
    const std::string err = dir_.file("a.err");
    std::ofstream(err) << "x";
    uiScriptFileSelection({err});
    vMeldungScript({MELDUNG_PRESS_1});
    iSetSprache(1);
    EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_ERR, 1, 256), 1);
    const auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 1u);
    EXPECT_EQ(h[0].text, "Would you like to add to the existing file?");
}

// A FIFO chosen to load or to save into is refused like a folder, without
// waiting in it; the dialog comes again (here cancelled).
TEST_F(FileSelection, AFifoIsRefusedWithoutWaiting) {
    // The watch spans both rounds, so the check at the end covers loading as well as saving.
    const orva_test::FifoWatch fifo(dir_.file("fifo.par"));
    ASSERT_TRUE(fifo.made());
    iSetSprache(1);
    for (const int save : {0, 1}) {
        SCOPED_TRACE(save);
        uiScriptFileSelection({fifo.path(), ""});
        vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
        std::string pfad;
        EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_PAR, save, 256), 0);
        EXPECT_NE(pfad, fifo.path());
        const auto h = vTakeMeldungHistory();
        ASSERT_FALSE(h.empty());
        EXPECT_EQ(h[0].text, "Path or file name invalid");
        vMeldungScriptClear();
        uiScriptFileSelectionClear();
    }
    EXPECT_FALSE(fifo.opened());
}

TEST_F(FileSelection, WriteProtectedFileIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes every file";
    const std::string ro = dir_.file("ro.par");
    std::ofstream(ro) << "x";
    // Read permission for the owner alone replaces all others, so opening the file for writing
    // fails for an ordinary user.
    std::filesystem::permissions(ro, std::filesystem::perms::owner_read);
    const std::string neu = dir_.file("neu.par");
    uiScriptFileSelection({ro, neu});
    // The first answer says Yes to overwriting the existing file, the second closes the message
    // about write protection. The new name does not exist yet and asks nothing.
    vMeldungScript({MELDUNG_PRESS_1, MELDUNG_PRESS_1});
    iSetSprache(1);
    std::string pfad;
    EXPECT_EQ(cDateiAuswahl(&pfad, "t", DATEI_PAR, 1, 256), 1);
    EXPECT_EQ(pfad, neu);
    const auto h = vTakeMeldungHistory();
    ASSERT_EQ(h.size(), 2u);
    // The refusal is the second entry, since the overwrite question comes before the check for
    // write protection.
    EXPECT_EQ(h[1].text, "File is likely iWrite protected!");
}

}  // namespace
