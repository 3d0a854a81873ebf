// The allocation list (tabs, doubles, sorting by a column) and the function
// selection with the configuration-string positions it writes.
#include "catalogue/state_params.h"
#include "panel_fixture.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QImage>
#include <QTableWidget>
#include <QTest>

#include "common/window_helpers.h"
#include "ui/ui_qt.h"

#include "mainwin/allocation_list.h"
#include "mainwin/config_writers.h"
#include "mainwin/function_selection.h"
#include "resources/allocation_panels.h"

namespace panel_test {
namespace {

// Stores an integer through cSetParamValue with no text and 0.0 as the floating-point value. The
// tests pass the channel number, counted from 0, as the index of a per-channel parameter.
void setzeInt(int nr, int index, int v) { cSetParamValue(nr, index, nullptr, v, 0.0); }

TEST(AllocationSort, SortsByAColumnKeepingEqualKeysInOrder) {
    std::vector<BelegungsZeile> rows(4);
    const char* names[4] = {"b", "a", "c", "a"};
    for (int i = 0; i < 4; ++i) {
        // The number is padded to three characters, so the expected cells carry leading spaces:
        // row 0 gets "  1", and the last row gets " 10" instead of "  4".
        rows[static_cast<std::size_t>(i)].cells[0] = std::string(i < 3 ? "  " : " ") + std::to_string(i == 3 ? 10 : i + 1);
        rows[static_cast<std::size_t>(i)].cells[2] = names[i];
    }
    // Columns count from 1 here, so 3 means cells[2]. The names b, a, c, a become a, a, b, c,
    // which puts the numbers in the order 2, 10, 1, 3. Row 2 stays ahead of row 10 because their
    // keys are equal and the sort is stable.
    vSortBelegungsZeilen(rows, 3, true);
    EXPECT_EQ(rows[0].cells[0], "  2");
    EXPECT_EQ(rows[1].cells[0], " 10");
    EXPECT_EQ(rows[3].cells[2], "c");
    vSortBelegungsZeilen(rows, 1, false);  // numbers compare as numbers
    EXPECT_EQ(rows[0].cells[0], " 10");
    EXPECT_EQ(rows[3].cells[0], "  1");
}

class Allocation : public PanelTest {};

// Everything that needs the open list happens in the open hook, because the panel is gone once
// vShowBelegungsListe returns. The hook copies column 3 before and after each change of order into
// vectors, and they are compared after the window has closed.
TEST_F(Allocation, TheListShowsTheModulesKindsAndSortsByAClickedColumn) {
    setzeGeraet({DEVICE_ZT4, 1});
    // Each active channel gets the same settings first; the two calls after the loop then add 402
    // and 702 for channel 0 alone.
    for (int ch = 0; ch < cGetAnzAktKanaele(); ++ch) {
        setzeInt(202, ch, 1);
        setzeInt(401, ch, 2);
        setzeInt(701, ch, 2);
    }
    setzeInt(402, 0, 3);
    setzeInt(702, 0, 3);
    iInitMainPanel(iGetTabHandle(), 0);
    iInitCheckListe(0, 0);
    std::vector<std::string> before, after, descending;
    bool digitalOutputsTab = true;
    int yellow = 0;
    vSetBelegungOpenHook([&](int panel) {
        const int page = uiTabGetPage(panel, BELEGUNG_TAB, 0);
        // The table is the page's only control.
        int table = 0;
        // Control numbers start at 1, so 0 serves as "not found yet" and ends the search at the
        // first table among controls 1 to 9.
        for (int c = 1; c < 10 && !table; ++c)
            if (uiGetControlKind(page, c) == UI_TABLE) table = c;
        const int rows = uiTableRowCount(page, table);
        for (int r = 1; r <= rows; ++r) {
            std::string t;
            uiTableGetCellText(page, table, r, 3, &t);
            before.push_back(t);
            int back = uiTableGetCellType(page, table, r, 4);
            (void)back;
        }
        int top = 0, left = 0, h = 0, w = 0, rowLabels = 0, columnLabels = 0;
        uiGetGeometry(page, table, &top, &left, &h, &w);
        uiTableGetLabelSizes(page, table, &rowLabels, &columnLabels);
        // The left edge of column 3 is the table's left edge plus the row labels and the widths of
        // columns 1 and 2; 5 more moves the point inside the column. The y value is half way down
        // the label row, so the pair hits a label and not a cell.
        const int x3 = left + rowLabels + uiTableGetColumnWidth(page, table, 1) + uiTableGetColumnWidth(page, table, 2) + 5;
        const int y = top + columnLabels / 2;
        // The result is the column number counted from 1. A result of 0 means that no label was
        // hit, which is what keeps a click on a cell from sorting.
        EXPECT_EQ(iGetClickedColumnLable(page, table, x3, y), 3);
        EXPECT_EQ(iGetClickedColumnLable(page, table, x3, top + columnLabels + 5), 0);  // a cell: no sort
        // The event takes the vertical position before the horizontal one, the reverse of the
        // argument order of iGetClickedColumnLable. Swapping them would point at another place in
        // the table.
        iEventTabelle_cb(UiEvent{page, table, UI_EVENT_LEFT_CLICK, y, x3});
        EXPECT_EQ(iGetBelegungSortColumn(), 3);
        for (int r = 1; r <= rows; ++r) {
            std::string t;
            uiTableGetCellText(page, table, r, 3, &t);
            after.push_back(t);
        }
        // A second click on the column that is already sorted turns the order round, so the
        // ascending flag becomes 0 while the column stays 3.
        iEventTabelle_cb(UiEvent{page, table, UI_EVENT_LEFT_CLICK, y, x3});
        EXPECT_EQ(iGetBelegungSortAscending(), 0);
        for (int r = 1; r <= rows; ++r) {
            std::string t;
            uiTableGetCellText(page, table, r, 3, &t);
            descending.push_back(t);
        }
        iEventTabelle_cb(UiEvent{page, table, UI_EVENT_LEFT_CLICK, y, x3});  // back to ascending
        digitalOutputsTab = uiTabGetPageVisible(panel, BELEGUNG_TAB, 1);
        // Holds the number of rows read from the first tab. It stays 0 if the hook never ran,
        // which the check after the dialog would then report.
        yellow = static_cast<int>(before.size());
    });
    // The answer is queued before the list opens, since vShowBelegungsListe returns only after the
    // dialog has been answered.
    vAssignmentDialogScript({BELEGUNG_TASTE_OK});
    vShowBelegungsListe(1);
    // The hook captures local variables by reference, so it must be taken out before they go out
    // of scope.
    vSetBelegungOpenHook(nullptr);
    // An empty or one-row list would count as sorted in both directions; three rows give the order
    // checks something to compare.
    ASSERT_GE(before.size(), 3u);
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end()));
    // Reading the vector from its end turns a descending order into an ascending one: c, b, a is
    // read as a, b, c. Equal neighbours are allowed.
    EXPECT_TRUE(std::is_sorted(descending.rbegin(), descending.rend()));
    EXPECT_EQ(ucGetDigAusAktiv(-1) > 0, digitalOutputsTab);
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(iGetBelegungsPanel(), 0);
}

// The configuration string positions of the function selection.
TEST(ConfigWriters, ZT4) {
    // One option object runs through several steps, so a field keeps its value until it is set
    // again or the whole object is reset. The HART step, for example, still has function 3.
    OptionenZT4 o;
    o.funktion = 3;
    o.magnete = 1;  // a controller always drives two
    std::string k = sKonfigZT4(o);
    EXPECT_EQ(k.size(), 64u);
    // Positions 8 and 9 both hold U although magnete is 1, because function 3 overrides that
    // option. The other six positions of the block stay X.
    EXPECT_EQ(k.substr(8, 8), "UUXXXXXX");
    EXPECT_EQ(k[21], 'A');
    o.feldbus = FB_HART;
    k = sKonfigZT4(o);
    // HART changes four places together: positions 2, 3 and 36 become I, and the fieldbus letter
    // at position 21 goes from A to E.
    EXPECT_EQ(k[2], 'I');
    EXPECT_EQ(k[3], 'I');
    EXPECT_EQ(k[36], 'I');
    EXPECT_EQ(k.substr(30, 6), "XXXXXX");
    EXPECT_EQ(k[21], 'E');
    // Without this reset, function 3 and HART would carry over into the checks for function 0.
    o = {};
    o.funktion = 0;
    o.handBed = 1;
    o.vcc12 = 1;
    o.strom = {1, 0, 1, 1};
    o.feldbus = FB_CANOPEN;
    k = sKonfigZT4(o);
    const std::string def = pucGetDefKonfigByte(DEVICE_ZT4, 0);
    // A bit-coded position holds the character with code 48 plus the bit value, so subtracting '0'
    // gives the bits back. The character '5' yields 5, which is bits 0 and 2.
    EXPECT_EQ((k[27] - '0') & 1, 1);
    EXPECT_EQ((k[25] - '0') & 5, 5);
    EXPECT_EQ(k.substr(0, 4), "IMXX");
    EXPECT_EQ(k[21], 'C');
    o.vcc12 = 0;
    EXPECT_EQ((sKonfigZT4(o)[25] - '0') & 5, 0);
    // zt4Regeln answers which options a function permits, without writing a string. For function 2
    // these three are all refused.
    const ZT4Regeln r = zt4Regeln(OptionenZT4{2, {}, 1, FB_KEINER, 0, 0});
    EXPECT_FALSE(r.einMagnet);
    EXPECT_FALSE(r.handBed);
    EXPECT_FALSE(r.eingang34);
}

TEST(ConfigWriters, OtherFamilies) {
    OptionenRLQ r;
    r.funktion = 2;
    r.lvdt = 1;
    r.strom = {0, 1, 1};
    std::string k = sKonfigRLQ(r);
    EXPECT_EQ((k[22] - '0') & 4, 4);
    EXPECT_EQ((k[27] - '0') & 4, 4);
    EXPECT_EQ(k.substr(0, 4), "MIIX");
    // The earlier options stay set in r, including lvdt and strom. The stand-alone setting has to
    // override them, so the former MIIX turns into XXXI and bit 2 of position 22 is cleared.
    r.standalone = 1;
    r.magnete = 2;
    r.magEinzel = 1;
    r.feldbus = FB_J1939;
    k = sKonfigRLQ(r);
    EXPECT_EQ((k[22] - '0') & 4, 0);  // no LVDT on a stand-alone module
    EXPECT_EQ((k[25] - '0') & 2, 2);
    EXPECT_EQ((k[24] - '0') & 8, 8);
    EXPECT_EQ(k[21], 'D');
    EXPECT_EQ(k.substr(0, 4), "XXXI");
    EXPECT_EQ(k.substr(4, 4), "XXXX");
    OptionenHX5 h;
    h.funktion = 0;
    // The fieldbus stays J1939 in both calls and only the function changes, so the step from A to
    // D at position 21 comes from the function alone.
    h.feldbus = FB_J1939;  // basic modules have no fieldbus
    EXPECT_EQ(sKonfigHX5(h)[21], 'A');
    h.funktion = 1;
    EXPECT_EQ(sKonfigHX5(h)[21], 'D');
    EXPECT_EQ(sKonfigGN6(true)[21], 'C');
    k = sKonfigBZF(false, true);
    EXPECT_EQ(k[21], 'A');
    EXPECT_EQ((k[25] - '0') & 5, 5);
    k = sKonfigQRN(true);
    // The mask 6 covers bits 1 and 2. The result 2 therefore demands that bit 1 is set and also
    // that bit 2 is clear.
    EXPECT_EQ((k[40] - '0') & 6, 2);
    // A string of nothing but U makes each overwritten position visible. Number 3 clears positions
    // 8 to 15 in place, and position 7 just before them must survive.
    std::string x(64, 'U');
    vClearEinAusKonfig(3, x);
    EXPECT_EQ(x.substr(8, 8), "XXXXXXXX");
    EXPECT_EQ(x[7], 'U');
}

class FunctionSelection : public PanelTest {};

TEST_F(FunctionSelection, TheZT4DialogWritesTheChosenOptions) {
    setzeGeraet({DEVICE_ZT4, 1});
    // The scripts name buttons and options by their captions, so the language has to be set before
    // they run.
    iSetSprache(1);
    std::string config = pucGetDefKonfigByte(DEVICE_ZT4, 1);
    const std::string before = config;
    // Keeping the configuration shows nothing more.
    vMeldungScript({MELDUNG_PRESS_1});
    EXPECT_EQ(iFunktionWahl(config, 0), -1);
    EXPECT_EQ(config, before);
    // The captions are pressed in this order: the family and its OK first, then function, fieldbus
    // and OK in the ZT4 dialog. The result is the function number 3, and the string shows the same
    // HART letters as sKonfigZT4 gives for that function.
    vFunktionWahlScript({"ZT4", "OK", "Enhanced Controller", "with HART", "OK"});
    EXPECT_EQ(iFunktionWahl(config, 1), 3);
    EXPECT_EQ(config[2], 'I');
    EXPECT_EQ(config[3], 'I');
    EXPECT_EQ(config[36], 'I');
    EXPECT_EQ(config[21], 'E');
    EXPECT_EQ(config.substr(8, 2), "UU");
    bool einMagnetDimmed = false;
    // The options of the last dialog are still available after it has closed. The flag starts as
    // false, so a missing caption fails the check just as an undimmed option does.
    for (const auto& o : vGetLastFunktionWahl())
        if (o.caption == "1-solenoid") einMagnetDimmed = o.dimmed;
    EXPECT_TRUE(einMagnetDimmed);
    // Cancel leaves the string as it was.
    const std::string written = config;
    vFunktionWahlScript({"Cancel"});
    EXPECT_EQ(iFunktionWahlZT4(config, 1), -1);
    EXPECT_EQ(config, written);
    // The language is program-wide state and would otherwise carry over into later tests.
    iSetSprache(0);
}

// The family dialogs' captions and options read as the program writes them,
// odd letters and all; Cancel leaves them.
TEST_F(FunctionSelection, TheCaptionsReadAsTheProgramWritesThem) {
    // One case: the device to set up, the language, the family's dialog function and one text that
    // must appear in its window. Language 0 is German and 2 is French, as the two Cancel captions
    // below show.
    struct Fall {
        int familie;
        int karte;
        int sprache;
        int (*dialog)(std::string&, int);
        const char* text;
    };
    const Fall faelle[] = {
        {DEVICE_ZT4, 1, 0, iFunktionWahlZT4, "Funktionf"},
        {DEVICE_BZF, 0, 2, iFunktionWahlBZF, "Tesnion d'alimentation"},
        {DEVICE_QRN, 3, 0, iFunktionWahlQRN, "8-Axhsen"},
    };
    // No script is queued in this test; the dialog waits and is closed by a real mouse click on
    // its Cancel button.
    vFunktionWahlSetUnscriptedWait(true);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        setzeGeraet({f.familie, f.karte});
        iSetSprache(f.sprache);
        QStringList texte;
        // The action is registered before the dialog is called, because that call does not return
        // until the window closes. The captured texts and case outlive it for the same reason.
        orva_test::whenOpen([] { return uiTopPopup(); }, [&texte, &f](int p) {
            QWidget* fenster = uiPanelWidget(p);
            for (const QLabel* l : fenster->findChildren<QLabel*>()) texte << l->text();
            QAbstractButton* abbrechen = nullptr;
            for (QAbstractButton* b : fenster->findChildren<QAbstractButton*>()) {
                texte << b->text();
                // Qt marks a shortcut letter with an ampersand in the caption, so it is removed
                // before comparing. text() returns a copy, and the button itself keeps its
                // caption.
                if (b->text().remove(QLatin1Char('&')) == QString::fromUtf8(f.sprache == 0 ? "Abbrechen" : "Annuler"))
                    abbrechen = b;
            }
            if (abbrechen) QTest::mouseClick(abbrechen, Qt::LeftButton, Qt::NoModifier, abbrechen->rect().center());
            else ADD_FAILURE() << "no Cancel button";
        });
        std::string config = pucGetDefKonfigByte(f.familie, f.karte);
        EXPECT_EQ(f.dialog(config, 1), -1);
        EXPECT_TRUE(texte.contains(QString::fromUtf8(f.text))) << texte.join(" | ").toStdString();
    }
    vFunktionWahlSetUnscriptedWait(false);
    iSetSprache(0);
}

TEST_F(FunctionSelection, AGN6ForACANopenModuleKeepsCANopen) {
    std::string k = pucGetDefKonfigByte(DEVICE_GN6, 0);
    // The default string is changed to the CANopen letter at position 21 and given both to the
    // device and to the dialog. Pressing OK without choosing anything must then leave that letter
    // alone.
    k[21] = 'C';
    setzeGeraet({DEVICE_GN6, 0, 2, k});
    iSetSprache(1);
    std::string config = k;
    vFunktionWahlScript({"OK"});
    EXPECT_EQ(iFunktionWahlGN6(config, 1), 0);
    EXPECT_EQ(config[21], 'C');
    iSetSprache(0);
}

}  // namespace
}  // namespace panel_test

namespace panel_test {
namespace {

TEST_F(Allocation, DetailOpensTheListOnTheKindsTabAndTheQuestionWaitsOn) {
    setzeGeraet({DEVICE_ZT4, 1});
    iInitMainPanel(iGetTabHandle(), 0);
    iInitCheckListe(0, 0);
    int activeTab = -1;
    vSetBelegungOpenHook([&](int panel) { activeTab = uiTabGetActivePage(panel, BELEGUNG_TAB); });
    // Detail opens the list from within the question, the list's OK closes it, and the question
    // then needs an answer of its own. No gives the result 0.
    vAssignmentDialogScript({DOPPEL_TASTE_DETAIL, BELEGUNG_TASTE_OK, DOPPEL_TASTE_NEIN});
    EXPECT_EQ(iShowDoppelBelegung(CHECK_DIG_AUS, 0), 0);
    vSetBelegungOpenHook(nullptr);
    EXPECT_EQ(activeTab, 1);  // the digital outputs' tab
    // With OK only, Yes is not offered and the answer is always No.
    vAssignmentDialogScript({DOPPEL_TASTE_JA, DOPPEL_TASTE_NEIN});
    EXPECT_EQ(iShowDoppelBelegung(CHECK_ANA_AUS, 1), 0);
}

TEST_F(Allocation, AMouseClickOnAColumnLabelSortsByThatColumn) {
    setzeGeraet({DEVICE_ZT4, 1});
    iInitMainPanel(iGetTabHandle(), 0);
    iInitCheckListe(0, 0);
    int column = 0;
    vSetBelegungOpenHook([&](int panel) {
        const int page = uiTabGetPage(panel, BELEGUNG_TAB, 0);
        int table = 0;
        for (int c = 1; c < 10 && !table; ++c)
            if (uiGetControlKind(page, c) == UI_TABLE) table = c;
        // The other list test calls the table's callback directly. This one goes through the Qt
        // widget, so it also covers the way from a mouse event to the sort.
        auto* t = qobject_cast<QTableWidget*>(uiControlWidget(page, table));
        ASSERT_NE(t, nullptr);
        QHeaderView* header = t->horizontalHeader();
        // Qt counts sections from 0, so section 1 is column 2. The middle of the section is used
        // because its edges serve for resizing, and the position is relative to the header's
        // viewport, which is where the click is sent.
        const int x = header->sectionViewportPosition(1) + header->sectionSize(1) / 2;  // column 2
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
        column = iGetBelegungSortColumn();
    });
    vAssignmentDialogScript({BELEGUNG_TASTE_OK});
    vShowBelegungsListe(1);
    vSetBelegungOpenHook(nullptr);
    EXPECT_EQ(column, 2);
}

TEST_F(Allocation, TheInputsAndOutputsOfANewSetByTheMakersStandardOrNotUsed) {
    vAssignmentDialogScript({KVR_IO_TASTE_KVR});
    EXPECT_EQ(iShowKVREinAus(), 1);
    vAssignmentDialogScript({KVR_IO_TASTE_NOT});
    EXPECT_EQ(iShowKVREinAus(), 0);
    EXPECT_EQ(iShowKVREinAus(), 0);  // nobody answers: not used
}

// An input whose function does not take it (the channel enabled always, not
// by an input) is "not used" in the list; the main panel shows its name
// dimmed, in the dimmed colour, not as an input in use.
TEST_F(Allocation, AnInputTheFunctionDoesNotTakeIsNotShownAsUsed) {
    setzeGeraet({DEVICE_ZT4, 3, 2, {}, 1});
    iSetSprache(1);
    iInitMainPanel(iGetTabHandle(), 0);
    uiDisplayPanel(iGetTabHandle());
    // These two values stay the same in both passes, so any difference in the list or the panel
    // comes from parameter 401 alone.
    setzeInt(202, 0, 1);
    setzeInt(402, 0, 0);
    // The darkest point of the name as drawn.
    auto dunkelster = [] {
        const QImage bild = uiControlWidget(seite(0), kp::EIN1_KF)->grab().toImage();
        int d = 255;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) d = std::min(d, qGray(bild.pixel(x, y)));
        return d;
    };
    struct Fall {
        int freigabe;     // 401: 1 always, 2 by a digital input
        bool benutzt;
    };
    for (const Fall f : {Fall{2, true}, Fall{1, false}}) {
        SCOPED_TRACE(f.freigabe);
        setzeInt(401, 0, f.freigabe);
        // The panel is refreshed and pending events are handled before anything is read, so that
        // text, dimming and pixels belong to the new value.
        vRefreshMainPanel(2);
        uiProcessSystemEvents();
        EXPECT_EQ(text(seite(0), kp::EIN1_KF).find("DigInp1") != std::string::npos, true);
        std::string inListe;
        vSetBelegungOpenHook([&](int panel) {
            const int page = uiTabGetPage(panel, BELEGUNG_TAB, 0);
            int table = 0;
            for (int c = 1; c < 10 && !table; ++c)
                if (uiGetControlKind(page, c) == UI_TABLE) table = c;
            for (int r = 1; r <= uiTableRowCount(page, table); ++r) {
                std::string fn;
                uiTableGetCellText(page, table, r, 3, &fn);
                // The row is found by its English function name in column 3, and its input is read
                // from column 4. Without such a row inListe stays empty and counts as not naming
                // the input.
                if (fn.find("Enable channel") != std::string::npos) uiTableGetCellText(page, table, r, 4, &inListe);
            }
        });
        vShowBelegungsListe(1);
        vSetBelegungOpenHook(nullptr);
        EXPECT_EQ(inListe.find("DigInp1") != std::string::npos, f.benutzt) << inListe;
        EXPECT_EQ(uiGetDimmed(seite(0), kp::EIN1_KF), !f.benutzt);
        if (f.benutzt) {
            EXPECT_LT(dunkelster(), 80);
        } else {
            EXPECT_GT(dunkelster(), 100);
        }
    }
    iSetSprache(0);
}

}  // namespace
}  // namespace panel_test
