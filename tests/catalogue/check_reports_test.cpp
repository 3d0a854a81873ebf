/*
 * Tests how findings of the parameter check are reported: as a table in a panel, as plain text,
 * and in a full run of cShowTestParError. The table tests build a panel from made-up findings,
 * read its cells, and post the closing event before they call vWarteAufBerichtOK, since that call
 * waits for the event and then discards the panel. The full runs let cTestPar find a real limit
 * error first, once with a user's answers and once as a batch run. Language, pop-ups, batch flag
 * and communication hooks are shared state, so whatever a test changes has to be put back.
 */
#include "mainwin/check_reports.h"
#include "catalogue/catalogue.h"
#include "catalogue/module_requests.h"
#include "device_fixture.h"
#include "ui/message_box.h"
#include "ui/ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "catalogue/state_params.h"

namespace {

// Rows and columns count from 1. The text starts empty, so a cell that delivers nothing also reads
// as "".
std::string zelle(const BerichtPanel& b, int zeile, int spalte)
{
    std::string s;
    uiTableGetCellText(b.panel, b.tabelle, zeile, spalte, &s);
    return s;
}

// Channel, magnet and controller are indexes from 0, and -1 means that the parameter has no such
// element. The report shows them from 1: channel index 1 becomes "(Kanal 2)", and with all three
// at -1 the name stands alone.
sTestParError eintrag(int nr, const char* name, int kanal, int magnet, int regler, bool geschuetzt)
{
    sTestParError e;
    e.nr = nr;
    e.name = name;
    e.kanal = kanal;
    e.magnet = magnet;
    e.regler = regler;
    e.wert = "5";
    e.min = "0";
    e.max = "2";
    e.neuWert = "2 (extern)";
    e.geschuetzt = geschuetzt;
    return e;
}

class CheckReport : public ::testing::Test {
protected:
    void SetUp() override { iSetSprache(0); }
    void TearDown() override
    {
        iSetSprache(0);
        // A test that ends early can leave its panel on the pop-up stack, so the stack is cleared
        // until none is left.
        while (uiTopPopup())
            uiRemovePopup(0);
    }
};

TEST_F(CheckReport, LimitReportRowsNameTheirElement)
{
    const std::vector<sTestParError> fehler = {
        eintrag(401, "Freigabe", 1, -1, -1, false),
        eintrag(204, "Reglerart", 0, -1, 0, false),
        eintrag(909, "Dither", -1, 0, -1, false),
        eintrag(909, "Dither", -1, 1, -1, false),
        eintrag(906, "Imin", -1, 0, -1, true),
        eintrag(200103, "Aufz.Signal", -1, -1, -1, false),
    };
    const BerichtPanel b = sBaueGrenzwertBericht(fehler);
    ASSERT_GT(b.panel, 0);
    EXPECT_EQ(uiGetPanelTitle(b.panel), " Grenzwertfehler");
    EXPECT_EQ(uiTableRowCount(b.panel, b.tabelle), 6);
    EXPECT_EQ(uiTableColumnCount(b.panel, b.tabelle), 5);
    EXPECT_EQ(zelle(b, 1, 1), "Freigabe (Kanal 2)");
    EXPECT_EQ(zelle(b, 2, 1), "Reglerart (Kanal 1)");
    EXPECT_EQ(zelle(b, 3, 1), "Dither (Magnettreiber 1)");
    EXPECT_EQ(zelle(b, 4, 1), "Dither (Magnettreiber 2)");
    EXPECT_EQ(zelle(b, 6, 1), "Aufz.Signal");
    EXPECT_EQ(zelle(b, 1, 2), "5");
    EXPECT_EQ(zelle(b, 1, 3), "0");
    EXPECT_EQ(zelle(b, 1, 4), "2");
    EXPECT_EQ(zelle(b, 1, 5), "2 (extern)");
    EXPECT_EQ(zelle(b, 5, 5), "") << "a protected value has no new value";
    EXPECT_EQ(uiTableGetColumnWidth(b.panel, b.tabelle, 1), 190);
    EXPECT_EQ(uiTableGetColumnWidth(b.panel, b.tabelle, 2), 90);

    // OK ends the modal wait and discards the panel
    uiPostUserEvent({b.panel, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0});
    vWarteAufBerichtOK(b, 91000);
    EXPECT_FALSE(uiPanelExists(b.panel));
}

TEST_F(CheckReport, LimitReportInEnglish)
{
    iSetSprache(1);
    const BerichtPanel b = sBaueGrenzwertBericht({eintrag(401, "Enable", 0, -1, -1, false)});
    ASSERT_GT(b.panel, 0);
    EXPECT_EQ(uiGetPanelTitle(b.panel), " Limiting error");
    EXPECT_EQ(zelle(b, 1, 1), "Enable (Channel 1)");
    // Closing the window, with no control named, must end the wait just as OK does.
    uiPostUserEvent({b.panel, 0, UI_EVENT_CLOSE, 0, 0});
    vWarteAufBerichtOK(b, 91000);
    EXPECT_FALSE(uiPanelExists(b.panel));
}

TEST_F(CheckReport, AnalogInputReportFillsItsRows)
{
    std::vector<AnaEinBefund> befunde(12, AnaEinBefund{"Sollwert (Kanal1)", "Strom", "Eingang 1", "nicht benutzt"});
    befunde[11].name = "Istwert 2 (Kanal8)";
    const BerichtPanel b = sBaueAnaEinBericht(befunde);
    ASSERT_GT(b.panel, 0);
    EXPECT_EQ(uiGetPanelTitle(b.panel), " Benutzter Analogeingang nicht kompatibel zu Signaltyp");
    // The table keeps 32 rows even for 12 findings; the rows after the last finding stay blank, as
    // row 13 shows.
    EXPECT_EQ(uiTableRowCount(b.panel, b.tabelle), 32);
    EXPECT_EQ(uiTableColumnCount(b.panel, b.tabelle), 4);
    EXPECT_EQ(zelle(b, 1, 1), "Sollwert (Kanal1)");
    EXPECT_EQ(zelle(b, 1, 2), "Strom");
    EXPECT_EQ(zelle(b, 1, 3), "Eingang 1");
    EXPECT_EQ(zelle(b, 1, 4), "nicht benutzt");
    EXPECT_EQ(zelle(b, 12, 1), "Istwert 2 (Kanal8)");
    EXPECT_EQ(zelle(b, 13, 1), "");
    std::string text;
    uiGetText(b.panel, P_ERROR_TEXTMSG, &text);
    EXPECT_EQ(text.rfind("Folgende Analogeingänge", 0), 0u);
    uiPostUserEvent({b.panel, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0});
    vWarteAufBerichtOK(b, 91100);
    EXPECT_FALSE(uiPanelExists(b.panel));
}

TEST_F(CheckReport, ReportWithTheQuestionAnsweredNo)
{
    // A finding in the list, the report confirmed, the question answered No.
    geraettest::grundzustand();
    ParKomm k;
    std::vector<std::string> gesendet;
    // Records the number of each value sent and reports success with 0. It holds a reference to
    // the local list, so the hooks are emptied at the end of the test.
    k.sendAutoSingleValue = [&](int nr, int, const void*) {
        gesendet.push_back(std::to_string(nr));
        return 0;
    };
    vSetParKomm(k);
    vSetAnzAktKanaele(1);
    cSetKanalNr(0);
    cSetParamValue(401, 0, nullptr, 9, 0.0);
    vFillMasterParamTypes();
    // 9 lies above the maximum of 2 for parameter 401, which gives cShowTestParError a finding to
    // show.
    ASSERT_EQ(cTestPar(2, "p", 0, 401), 2);
    // The report's OK comes from a timer the moment the pop-up waits.
    vMeldungScript({MELDUNG_PRESS_2});
    const int zeitgeber = uiNewPanel(0, "t", 0, 0, 10, 10);
    const int timer = uiNewControl(zeitgeber, UI_TIMER, "", 0, 0);
    uiSetTimerInterval(zeitgeber, timer, 0.01);
    // The timer fires while the report waits. It does nothing until a pop-up is open, then sends
    // OK to the topmost one.
    uiSetCallback(zeitgeber, timer, [](const UiEvent&) {
        const int p = uiTopPopup();
        if (p)
            uiPostUserEvent({p, P_ERROR_OK, UI_EVENT_COMMIT, 0, 0});
        return 0;
    });
    uiSetTimerEnabled(zeitgeber, timer, true);
    vTakeMeldungHistory();
    // The call blocks until the report is confirmed and then asks its question, so both the script
    // and the timer must be ready by now.
    EXPECT_EQ(cShowTestParError(1), 0);
    uiDiscardPanel(zeitgeber);
    const auto boxen = vTakeMeldungHistory();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_NE(boxen[0].text.find("aktualisiert werden?"), std::string::npos);
    EXPECT_EQ(gesendet, (std::vector<std::string>{"101"})) << "only the channel selection";
    vSetParKomm({});
}

TEST_F(CheckReport, BatchRunWritesTheReportsAndWaitsForNobody)
{
    // A batch run has nobody to press OK: the limit report goes to the error
    // output and the run goes on at once (no pop-up, no timer to press OK).
    geraettest::grundzustand();
    vSetBatchFlag(1);
    iSetSprache(1);
    vSetAnzAktKanaele(1);
    cSetKanalNr(0);
    cSetParamValue(401, 0, nullptr, 9, 0.0);
    vFillMasterParamTypes();
    ASSERT_EQ(cTestPar(2, "p", 0, 401), 2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(cShowTestParError(0), 0);
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_EQ(uiTopPopup(), 0);
    // Every line is marked as the program's own, as every other message of a batch run.
    EXPECT_EQ(ausgabe.rfind("ORVA: Limiting error: The following parameters are set to default value:\nORVA:   ", 0), 0u)
        << ausgabe;
    // Each round starts at the beginning of a line. After the last line break the start equals the
    // size and the loop ends; for a last line without a break the inner test leaves it, because
    // npos + 1 is 0 and would begin again at the top.
    for (std::size_t a = 0; a < ausgabe.size(); a = ausgabe.find('\n', a) + 1) {
        EXPECT_EQ(ausgabe.compare(a, 6, "ORVA: "), 0) << ausgabe;
        if (ausgabe.find('\n', a) == std::string::npos) break;
    }
    EXPECT_NE(ausgabe.find(" | Current Value 9 | Min. Value 0 | Max. Value 2 | Default value 2"), std::string::npos)
        << ausgabe;
    // The fixture does not reset this flag, and later tests would otherwise open no reports.
    vSetBatchFlag(0);
}

TEST_F(CheckReport, ReportTextsNameEachCellByItsColumn)
{
    iSetSprache(0);
    // The second finding is protected, so its line ends after the maximum instead of showing an
    // empty default value.
    const std::string grenz = sGrenzwertBerichtText(
        {eintrag(401, "Freigabe", 1, -1, -1, false), eintrag(906, "Imin", -1, 0, -1, true)});
    EXPECT_EQ(grenz, "Grenzwertfehler\n"
                     "Folgende Parameter wurden auf den Default Wert gesetzt:\n"
                     "  Freigabe (Kanal 2) | Aktueller Wert 5 | Min. Wert 0 | Max. Wert 2 | Default Wert 2 (extern)\n"
                     "  Imin (Magnettreiber 1) | Aktueller Wert 5 | Min. Wert 0 | Max. Wert 2\n");
    // Language 2 gives French column labels, while the values of the finding are passed through as
    // they are.
    iSetSprache(2);
    AnaEinBefund f;
    f.name = "Sollwert (Canal 1)";
    f.signalTyp = "0..10V";
    f.eingang = "AnaEin 3";
    f.neuWert = "pas utilisé";
    const std::string ana = sAnaEinBerichtText({f});
    EXPECT_NE(ana.find("\n  Sollwert (Canal 1) | Type de signal 0..10V | Entrée utilisé AnaEin 3 | "
                       "Valeur nouvelle pas utilisé\n"),
              std::string::npos)
        << ana;
}

} // namespace
