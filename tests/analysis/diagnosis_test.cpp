// The diagnosis window: the text files' entries and paging through the codes
// the simulated module reports, in both protocol generations.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/analysis_window_driver.h"
#include "analysis/diagnosis_texts.h"
#include "analysis/diagnosis_window.h"
#include "catalogue/state_params.h"
#include "comm/status_words.h"
#include "resources/analysis_panels.h"
#include "transfers/transfer_fixture.h"

namespace {

using orva_sim::Family;

// Checks how the diagnosis texts are read from a file and how the window pages through the codes a
// module reports. The first two tests feed the reader and the code line parser directly. The
// window tests write the same fixture text to a temporary program folder, connect a module with
// chosen codes, queue the button presses and then call vInitDiagnose, which runs the window until
// it closes. This line is longer than the 100 characters the reader keeps, so the cut shows.
const std::string kLang(120, 'x');

// The fixture file: a header, -1 and -2, a code whose text has a line that
// begins with digits, a 120-character line, a duplicate code, an empty entry.
std::string fixtureText() {
    // A line holding only a tab ends an entry, and the line after it is the next code. The last
    // entry has no such line, so the reader has to accept the end of the file instead. The space
    // after \xE4 matters: a hex escape takes in every hex digit that follows, and the f of "five"
    // is one.
    return "Fixture texts\r\n\t\r\n"
           "-1\r\nnothing reported\r\n\t\r\n"
           "-2\r\nend of the list\r\n\t\r\n"
           "17\r\nfirst line of 17\r\n33 volts is the limit\r\n\t\r\n"
           "33\r\nthirty-three\r\n" + kLang + "\r\n\t\r\n"
           "17\r\nsecond entry of 17\r\n\t\r\n"
           "40\r\n\t\r\n"
           "5\r\nFehler \xE4 five\r\n";
}

TEST(DiagnosisTexts, EntriesOfTheFixtureFile) {
    struct Fall {
        int code;
        std::vector<std::string> zeilen;
    };
    // Looking for 33 has to pass over "33 volts is the limit", which is text of entry 17, and find
    // the real entry after it.
    const Fall faelle[] = {
        {-1, {"nothing reported"}},
        {-2, {"end of the list"}},
        {17, {"first line of 17", "33 volts is the limit"}},  // only the first entry; a digit line is text
        {33, {"thirty-three", kLang.substr(0, 100)}},          // cut at 100 characters
        {40, {}},                                              // an empty entry
        {99, {}},                                              // no entry
        {5, {"Fehler \xE4 five"}},                             // the last entry runs to the file's end
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        // Each case gets a new stream because reading moves it forward, and the codes are not
        // looked up in file order.
        std::istringstream in(fixtureText());
        const DiagEintrag e = diagEintragLesen(in, f.code);
        // A code without an entry is no read error: 99 gives no lines, just as the empty entry 40
        // does.
        EXPECT_FALSE(e.lesefehler);
        EXPECT_EQ(e.zeilen, f.zeilen);
    }
}

// At most three digits count, so "1234" gives 123, and what follows the number is ignored, so
// "-99x" gives -99. A lone minus sign or a leading tab makes no code line.
TEST(DiagnosisTexts, CodeLines) {
    struct Fall {
        const char* zeile;
        bool code;
        int wert;
    };
    for (const Fall& f : {Fall{"17", true, 17}, Fall{"-1", true, -1}, Fall{"1234", true, 123}, Fall{"-99x", true, -99},
                          Fall{"", false, 0}, Fall{"x1", false, 0}, Fall{"-", false, 0}, Fall{"\t1", false, 0}}) {
        SCOPED_TRACE(f.zeile);
        int c = 0;
        EXPECT_EQ(bDiagCodeZeile(f.zeile, &c), f.code);
        // The value is compared only for code lines; for the others the test makes no demand on
        // it.
        if (f.code) {
            EXPECT_EQ(c, f.wert);
        }
    }
}

// SetUp only writes the text file; each test then calls verbinden with the codes its module is to
// report.
class DiagnosisWindow : public xfer_test::Online<testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(ordner_.path() / "hlf");
        // Binary mode keeps the \r\n line ends and the \xE4 byte as written. The stream is a
        // temporary, so the file is closed and complete at the end of the statement.
        std::ofstream(ordner_.file("hlf/diaEn.hlf"), std::ios::binary) << fixtureText();
    }
    void TearDown() override {
        vSetProgrammPfad(alterPfad_.c_str());
        Online::TearDown();
    }
    // Its ASSERT leaves only this function, so tests call it inside ASSERT_NO_FATAL_FAILURE.
    // Language 1 goes with the diaEn.hlf file SetUp wrote, and the program path makes the window
    // look for it in the temporary folder.
    void verbinden(std::vector<std::uint8_t> codes) {
        auto p = orva_sim::makeProfile(GetParam() == 2 ? Family::ZT4 : Family::RLQ, GetParam(), 1);
        ASSERT_NO_FATAL_FAILURE(online(p, GetParam(), 2));
        sim_->setDiagnosis(std::move(codes));
        iSetSprache(1);
        vSetProgrammPfad(ordner_.path().string().c_str());
    }
    static std::string text(int p) {
        std::string t;
        uiGetText(p, P_DIAGNOSE_DIAG_TEXT, &t);
        return t;
    }
    orva_test::TempDir ordner_;
    // Taken when the fixture is constructed, before verbinden changes the path, so that TearDown
    // can put the old one back.
    std::string alterPfad_ = pcGetProgrammPfad();
};

TEST_P(DiagnosisWindow, PagesThroughTheCodesToTheEndEntry) {
    // 17 has an entry in the fixture file and 99 has none, so both kinds of page come up.
    ASSERT_NO_FATAL_FAILURE(verbinden({17, 99}));
    std::vector<std::string> gesehen;
    std::vector<bool> weiterGedimmt, zurueckGedimmt;
    auto merke = [&](int p) {
        gesehen.push_back(text(p));
        weiterGedimmt.push_back(uiGetDimmed(p, P_DIAGNOSE_WEITER_TASTE));
        zurueckGedimmt.push_back(uiGetDimmed(p, P_DIAGNOSE_ZURUECK_TASTE));
    };
    // Recordings and presses alternate, and schritte waits until no posted event is pending before
    // each step, so a recording sees the result of the press before it. Seven recordings match the
    // seven expected values below.
    ana_test::schritte(iGetDiagnosePanel,
                       {merke, [](int p) { orva_test::press(p, P_DIAGNOSE_ZURUECK_TASTE); }, merke,
                        [](int p) { orva_test::press(p, P_DIAGNOSE_WEITER_TASTE); }, merke,
                        [](int p) { orva_test::press(p, P_DIAGNOSE_DIAG_TEXT); }, merke,  // the list: ignored
                        [](int p) { orva_test::press(p, P_DIAGNOSE_WEITER_TASTE); }, merke,
                        [](int p) { orva_test::press(p, P_DIAGNOSE_WEITER_TASTE); }, merke,  // dimmed: nothing
                        [](int p) { orva_test::press(p, P_DIAGNOSE_ZURUECK_TASTE); }, merke,
                        [](int p) { orva_test::press(p, P_DIAGNOSE_ENDE_TASTE); }});
    {
        orva_test::WindowWatchdog wache;
        vInitDiagnose();
    }
    EXPECT_EQ(iGetDiagnosePanel(), 0);
    const std::vector<std::string> erwartet = {
        "first line of 17\n33 volts is the limit",  // place 1
        "first line of 17\n33 volts is the limit",  // Back on place 1 stays there
        "<No Entry> (99)",                          // place 2
        "<No Entry> (99)",                          // an event of the list shows nothing twice
        "end of the list",                          // after the last code
        "end of the list",
        "<No Entry> (99)",
    };
    EXPECT_EQ(gesehen, erwartet);
    // Next is dimmed only on the page after the last code, Back only on place 1; stepping back
    // from the end makes Next available again.
    EXPECT_EQ(weiterGedimmt, (std::vector<bool>{false, false, false, false, true, true, false}));
    EXPECT_EQ(zurueckGedimmt, (std::vector<bool>{true, true, false, false, false, false, false}));
}

TEST_P(DiagnosisWindow, NoCodeShowsTheNoCodeEntryWithBothButtonsDimmed) {
    ASSERT_NO_FATAL_FAILURE(verbinden({}));
    std::string t;
    // Both start as false, so a step that never ran cannot pass for dimmed buttons.
    bool weiter = false, zurueck = false;
    ana_test::schritte(iGetDiagnosePanel, {[&](int p) {
                           t = text(p);
                           weiter = uiGetDimmed(p, P_DIAGNOSE_WEITER_TASTE);
                           zurueck = uiGetDimmed(p, P_DIAGNOSE_ZURUECK_TASTE);
                           orva_test::press(p, P_DIAGNOSE_ENDE_TASTE);
                       }});
    orva_test::WindowWatchdog wache;
    vInitDiagnose();
    EXPECT_EQ(t, "nothing reported");
    EXPECT_TRUE(weiter);
    EXPECT_TRUE(zurueck);
}

TEST_P(DiagnosisWindow, AMissingFileShowsItsMessageAndClosesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(verbinden({17}));
    // Removed only after connecting, so the missing file is the one thing that differs from a
    // normal start.
    std::filesystem::remove(ordner_.file("hlf/diaEn.hlf"));
    // Empties the history so that only boxes from this start are counted; the scripted answer has
    // to be in place before the window opens its box.
    vTakeMeldungHistory();
    vMeldungScript({MELDUNG_PRESS_1});
    orva_test::WindowWatchdog wache;
    vInitDiagnose();
    const auto boxen = vTakeMeldungHistory();
    // An ASSERT, because the next check reads the first box.
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].text, "Unable to open file\n\"" + ordner_.file("hlf/diaEn.hlf") +
                                 "\"!\nPlease reinstall the ORVA software");
    EXPECT_EQ(iGetDiagnosePanel(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothGenerations, DiagnosisWindow, testing::Values(1, 2));

// The second generation's list fills every place: paging ends at place 64
// with the entry after the last code, and Next there reads nothing further.
class DiagnosisWindowV2 : public DiagnosisWindow {};
TEST_P(DiagnosisWindowV2, PagingEndsAtTheLastPlace) {
    // 70 codes are more than the 64 places, so the limit ends the paging and not the end of the
    // codes.
    ASSERT_NO_FATAL_FAILURE(verbinden(std::vector<std::uint8_t>(70, 17)));
    std::vector<std::function<void(int)>> s;
    // 63 presses lead from place 1 to place 64.
    for (int i = 1; i < 64; ++i) s.push_back([](int p) { orva_test::press(p, P_DIAGNOSE_WEITER_TASTE); });
    bool gedimmt = false;
    std::string t, danach;
    s.push_back([&](int p) {
        gedimmt = uiGetDimmed(p, P_DIAGNOSE_WEITER_TASTE);
        t = text(p);
        // Next is dimmed by now; the following step shows that pressing it leaves the text as it
        // was.
        orva_test::press(p, P_DIAGNOSE_WEITER_TASTE);
    });
    s.push_back([&](int p) {
        danach = text(p);
        orva_test::press(p, P_DIAGNOSE_ENDE_TASTE);
    });
    ana_test::schritte(iGetDiagnosePanel, s);
    orva_test::WindowWatchdog wache;
    vInitDiagnose();
    EXPECT_TRUE(gedimmt);
    EXPECT_EQ(t, "end of the list");
    EXPECT_EQ(danach, "end of the list");
}
// A suite of its own, so this test runs with generation 2 only; the tests of DiagnosisWindow are
// not repeated for the derived class.
INSTANTIATE_TEST_SUITE_P(SecondGeneration, DiagnosisWindowV2, testing::Values(2));

TEST_P(DiagnosisWindow, ScreenshotOfTheDiagnosisWindow) {
    const std::string ordner = ana_test::bildOrdner();
    if (ordner.empty() || GetParam() != 2) GTEST_SKIP() << "ORVA_SCREENSHOT_DIR not set";
    ASSERT_NO_FATAL_FAILURE(verbinden({17, 33}));
    // Has to follow verbinden, which points the path at the fixture folder.
    vSetProgrammPfad(uiGetProgramFolder().c_str());  // the texts the build lays out
    ana_test::schritte(iGetDiagnosePanel, {[&](int p) {
                           uiSavePanelPicture(p, ordner + "/diagnosis_window.png");
                           orva_test::press(p, P_DIAGNOSE_ENDE_TASTE);
                       }});
    orva_test::WindowWatchdog wache;
    vInitDiagnose();
}

}  // namespace
