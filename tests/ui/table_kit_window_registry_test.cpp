// Table kit and open-window registry.
#include "core/window_registry.h"
#include "core/menu_refresh.h"
#include "core/table_kit.h"
#include "ui/ui.h"

#include <QApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Builds tables from a TableBlock and moves rows, fills cells and links pick lists, then opens and
// closes windows in the registry. Values are written by row key but read back by actual row, so
// comparing the two shows whether the keys followed a move. Keys, cell lists, registry and mailbox
// are program-wide state, not part of a panel, so the fixtures reset them before each test. For
// the keys this is the reset flag, which makes the next table number its rows from 1 again and is
// cleared by doing so.
class TableKit : public ::testing::Test {
protected:
    void SetUp() override {
        panel = uiNewPanel(0, "tables", 0, 0, 400, 600);
        vSetResetFlag(1);
    }
    void TearDown() override { uiDiscardPanel(panel); }
    // Without column descriptions the table is made all the same, which the tests on default sizes
    // and on renumbering use.
    int make(int rows, int columns, std::vector<TableColumnDesc> cols = {}) {
        TableBlock b;
        b.panel = panel;
        b.rows = rows;
        b.columns = columns;
        b.top = 30;
        b.left = 10;
        b.moveMenu = 1;
        b.columnDesc = std::move(cols);
        return iCreateTable(b);
    }
    std::string text(int t, int row, int col) {
        std::string s;
        uiTableGetCellText(panel, t, row, col, &s);
        return s;
    }
    // One test discards this panel and puts a new one in its place; TearDown discards whichever is
    // current.
    int panel = 0;
};

TEST_F(TableKit, InvalidBlockValuesAreCorrected) {
    // Negative counts are replaced by 10 rows and 5 columns. Too many rows are not cut down but
    // refused with an error, and so is a panel that does not exist.
    const int t = make(-1, -1);
    ASSERT_GT(t, 0);
    EXPECT_EQ(uiTableRowCount(panel, t), 10);
    EXPECT_EQ(uiTableColumnCount(panel, t), 5);
    EXPECT_EQ(uiTableGetColumnWidth(panel, t, 1), 50);
    EXPECT_EQ(uiTableGetRowHeight(panel, t, 1), 19);
    EXPECT_EQ(make(TABLE_MAX_ROWS + 1, 1), UI_ERR_ARG);
    TableBlock bad;
    bad.panel = 4711;
    EXPECT_LT(iCreateTable(bad), 0);
}

TEST_F(TableKit, RowKeysFollowMovedRows) {
    const int t = make(4, 2, {{"num", 60, TABLE_CELL_NUMERIC}, {"txt", 80, TABLE_CELL_TEXT, 2, TABLE_JUSTIFY_CENTRE}});
    for (int key = 1; key <= 4; ++key) iSetTableValue(panel, t, key, 2, "r" + std::to_string(key));
    // Selects row 2 over both columns, as top, left, height and width. After the move down the
    // rows read r1, r3, r2, r4, and actual row 3 answers with key 2.
    uiTableSetSelection(panel, t, 2, 1, 1, 2);
    iRowDown_cb(panel, t, 2, nullptr);
    EXPECT_EQ(text(t, 3, 2), "r2");
    EXPECT_EQ(text(t, 2, 2), "r3");
    EXPECT_EQ(iGetTableRowKey(3), 2);
    // Key 2 now writes into row 3, key 3 into row 2.
    iSetTableValue(panel, t, 2, 2, "two");
    iSetTableValue(panel, t, 3, 2, "three");
    EXPECT_EQ(text(t, 3, 2), "two");
    EXPECT_EQ(text(t, 2, 2), "three");
    int top, left, h, w;
    uiTableGetSelection(panel, t, &top, &left, &h, &w);
    EXPECT_EQ(top, 3) << "the moved row stays selected";
    // Nothing is selected anew: the selection went along to row 3, so this call takes the same row
    // back to row 2.
    iRowUp_cb(panel, t, 1, nullptr);
    EXPECT_EQ(text(t, 2, 2), "two");
}

TEST_F(TableKit, MovesThatDoNotApplyChangeNothing) {
    const int t = make(3, 2, {{"a", 50, TABLE_CELL_TEXT}, {"b", 50, TABLE_CELL_TEXT}});
    for (int key = 1; key <= 3; ++key) iSetTableValue(panel, t, key, 1, "r" + std::to_string(key));
    struct Case {
        const char* what;
        int top, left, height, width;
        bool up;
    };
    // A move needs one whole row selected and a neighbour to change places with. Each case breaks
    // one of these conditions, and since none may change the table, all of them start from the
    // same state.
    const Case cases[] = {
        {"two rows", 2, 1, 2, 2, true},
        {"part of a row", 2, 2, 1, 1, true},
        {"first row up", 1, 1, 1, 2, true},
        {"last row down", 3, 1, 1, 2, false},
    };
    for (const Case& c : cases) {
        uiTableSetSelection(panel, t, c.top, c.left, c.height, c.width);
        if (c.up) iRowUp_cb(panel, t, 1, nullptr);
        else iRowDown_cb(panel, t, 2, nullptr);
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(text(t, r, 1), "r" + std::to_string(r)) << c.what;
        // Texts and keys are compared separately, because a move that changed only one of them
        // would send later values to the wrong row.
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(iGetTableRowKey(r), r) << c.what;
    }
}

TEST_F(TableKit, ValuesByTypeJustificationAndMissingCells) {
    const int t = make(3, 4,
                       {{"n", 50, TABLE_CELL_NUMERIC},
                        {"l", 50, TABLE_CELL_TEXT, 2, TABLE_JUSTIFY_LEFT},
                        {"r", 50, TABLE_CELL_TEXT, 2, TABLE_JUSTIFY_RIGHT},
                        {"p", 50, TABLE_CELL_PICTURE}});
    EXPECT_EQ(iSetTableValue(panel, t, 1, 1, 42), UI_OK);
    double d = 0;
    uiTableGetCellDouble(panel, t, 1, 1, &d);
    EXPECT_EQ(d, 42);
    iSetTableValue(panel, t, 1, 2, "abc");
    iSetTableValue(panel, t, 1, 3, "abc");
    // Justified text carries a blank on the side it leans to, in front when left and behind when
    // right. Whoever reads a cell back gets that blank too.
    EXPECT_EQ(text(t, 1, 2), " abc");
    EXPECT_EQ(text(t, 1, 3), "abc ");
    EXPECT_EQ(iSetTableValue(panel, t, 1, 4, "pic"), UI_OK);
    EXPECT_EQ(text(t, 1, 4), "") << "picture cells take no value";
    struct Case {
        int key, column;
    };
    // Keys and columns count from 1. In this table of 3 rows and 4 columns, key 4 and column 5 are
    // the first ones past the end, and column 0 lies before the start.
    for (const Case c : {Case{4, 1}, Case{1, 5}, Case{1, 0}, Case{99, 2}})
        EXPECT_EQ(iSetTableValue(panel, t, c.key, c.column, 1), TABLE_ERR_NO_CELL) << c.key << "/" << c.column;
}

TEST_F(TableKit, KeysStayWhenTheFlagIsClear) {
    const int first = make(3, 1, {{"a", 50, TABLE_CELL_TEXT}});
    uiTableSetSelection(panel, first, 1, 1, 1, 1);
    iRowDown_cb(panel, first, 2, nullptr);
    // Moving row 1 down turns the keys 1, 2, 3 into 2, 1, 3. That order is what the second table
    // is to inherit.
    EXPECT_EQ(iGetTableRowKey(1), 2);
    const int second = make(3, 1, {{"a", 50, TABLE_CELL_TEXT}});   // flag was cleared by the first
    ASSERT_GT(second, 0);
    EXPECT_EQ(iGetTableRowKey(1), 2) << "a table made while the flag is clear keeps the keys";
    // With the flag set again the next table counts from 1, so row 1 is back at key 1.
    vSetResetFlag(1);
    make(3, 1);
    EXPECT_EQ(iGetTableRowKey(1), 1);
}

TEST_F(TableKit, ALargerTableMadeWhileTheFlagIsClearReachesItsNewRows) {
    make(3, 1, {{"a", 50, TABLE_CELL_TEXT}});
    // The first table cleared the flag and left keys for three rows only. Rows 4 to 6 need keys of
    // their own, or the writes below would find no cell.
    const int big = make(6, 1, {{"a", 50, TABLE_CELL_TEXT}});
    ASSERT_GT(big, 0);
    for (int key = 1; key <= 6; ++key)
        EXPECT_GE(iSetTableValue(panel, big, key, 1, "r" + std::to_string(key)), 0) << key;
    for (int row = 4; row <= 6; ++row) EXPECT_EQ(text(big, row, 1), "r" + std::to_string(row));
    EXPECT_EQ(iSetTableValue(panel, big, 7, 1, "x"), TABLE_ERR_NO_CELL);
}

TEST_F(TableKit, CellListsFillLinkAndPick) {
    const int t = make(3, 2, {{"a", 60, TABLE_CELL_TEXT}, {"b", 60, TABLE_CELL_TEXT}});
    EXPECT_EQ(iFillList(12345, panel, t, {"x"}, 1), -1) << "an unknown list";
    // A list number of -1 makes a new list; other numbers have to name an existing one, as the
    // call before shows.
    const int list = iFillList(-1, panel, t, {"short", "a much longer item"}, 2);
    ASSERT_GT(list, 0);
    int w = 0;
    uiGetGeometry(panel, list, nullptr, nullptr, nullptr, &w);
    // The list is as wide as its longest item plus 20, and it stays hidden until it is wanted.
    EXPECT_EQ(w, uiGetTextWidth(panel, list, "a much longer item") + 20);
    EXPECT_FALSE(uiGetVisible(panel, list));
    // With 2 and -1 the list is linked to (2, 1) and (2, 2) alike, while (1, 1) stays without one.
    // Giving -1 for both is refused, and so is an unknown list.
    EXPECT_EQ(iLinkList(panel, t, 2, -1, list), 0);
    EXPECT_EQ(iGetCellList(2, 1), list);
    EXPECT_EQ(iGetCellList(2, 2), list);
    EXPECT_EQ(iGetCellList(1, 1), -1);
    EXPECT_EQ(iLinkList(panel, t, -1, -1, list), -1);
    EXPECT_EQ(iLinkList(panel, t, 1, 1, 9999), -1);

    // A double click on a linked cell lets the user pick from the list.
    iSetTableValue(panel, t, 2, 2, "zzz");
    uiTableSetSelection(panel, t, 2, 2, 1, 1);
    // The pick comes while the list waits; the timer ends with the test.
    QTimer waehle;
    waehle.setSingleShot(true);
    QObject::connect(&waehle, &QTimer::timeout, [&] {
        // Items count from 0, so index 1 is the longer text that the cell is to hold afterwards.
        uiSetIndex(panel, list, 1);
        uiPostUserEvent(UiEvent{panel, list, UI_EVENT_COMMIT, 0, 0});
    });
    // Started before ShowList, because that call does not return until the commit has come; the
    // timer fires in the events served meanwhile.
    waehle.start(5);
    EXPECT_EQ(ShowList(panel, t, UI_EVENT_LEFT_DOUBLE_CLICK, nullptr, 0, 0), 0);
    EXPECT_EQ(text(t, 2, 2), "a much longer item");
    EXPECT_FALSE(uiGetVisible(panel, list));
}

// The lists serve one table: a table of a new window starts without the lists
// of a closed one (and a list made again and again never runs out of room).
TEST_F(TableKit, ANewTableStartsWithoutTheListsOfAClosedOne) {
    for (int round = 0; round < 120; ++round) {
        const int t = make(2, 1, {{"a", 60, TABLE_CELL_TEXT}});
        const int list = iFillList(-1, panel, t, {"x"}, 1);
        ASSERT_GT(list, 0) << round;
        EXPECT_EQ(iGetCellList(1, 1), -1) << round;
        ASSERT_EQ(iLinkList(panel, t, 1, 1, list), 0);
        EXPECT_EQ(iGetCellList(1, 1), list);
        // The panel goes while its list is still linked at (1, 1). The next round, whose table is
        // made with the reset flag clear, has to find that cell without a list nevertheless.
        uiDiscardPanel(panel);
        panel = uiNewPanel(0, "tables", 0, 0, 400, 600);
    }
}

class Registry : public ::testing::Test {
protected:
    void SetUp() override {
        vInitPanelListe();
        // Nothing is registered under 0, but a close that leaves fewer than two windows open also
        // drops a posting left in the mailbox.
        iSetClosePanel(0);
        refreshes = 0;
        // Set last, so that the calls above are not counted.
        vSetMenuRefreshHandler([this](int) { ++refreshes; });
    }
    // The handler holds a pointer to this fixture and must be taken out before the fixture is
    // destroyed.
    void TearDown() override { vSetMenuRefreshHandler(nullptr); }
    int refreshes = 0;
};

TEST_F(Registry, SlotsKindsAndCounts) {
    EXPECT_EQ(iSetOpenPanel(FENSTER_DIREKT), 0);
    EXPECT_EQ(cCheckEinPanelOpen(), 1);
    EXPECT_EQ(cCheckAnaPanelOpen(), 0);
    EXPECT_EQ(iSetOpenPanel(FENSTER_SIGAUFZ), 1);
    // The answer is a number and not a plain yes: 2 here, 1 for the other analysis window below.
    // Compare it with 0.
    EXPECT_EQ(cCheckAnaPanelOpen(), 2);
    EXPECT_EQ(cCheckEinPanelOpen(), 1);
    EXPECT_EQ(cCheckMultiPanelOpen(), 1);
    EXPECT_EQ(iGetIndexVonPnlNr(FENSTER_SIGAUFZ), 1);
    EXPECT_EQ(iSetClosePanel(FENSTER_SIGAUFZ), 0);
    EXPECT_EQ(cCheckAnaPanelOpen(), 0);
    EXPECT_EQ(cCheckEinPanelOpen(), 1);
    EXPECT_EQ(cCheckMultiPanelOpen(), 0);
    iSetClosePanel(FENSTER_DIREKT);
    EXPECT_EQ(cCheckEinPanelOpen(), 0);
    EXPECT_EQ(iSetOpenPanel(FENSTER_ANALYSE_40), 0) << "the count is back at 0";
    EXPECT_EQ(cCheckAnaPanelOpen(), 1);
    iSetClosePanel(FENSTER_ANALYSE_40);
    // Three openings and three closings, each of which refreshes the menu once.
    EXPECT_EQ(refreshes, 6);
}

TEST_F(Registry, AFourthWindowIsRefused) {
    EXPECT_EQ(iSetOpenPanel(32), 0);
    EXPECT_EQ(iSetOpenPanel(33), 1);
    EXPECT_EQ(iSetOpenPanel(34), 2);
    EXPECT_EQ(iSetOpenPanel(45), -1);
    // An unregistered window gives 0, the same as the window in the first slot, so this result
    // alone does not tell whether a window is open.
    EXPECT_EQ(iGetIndexVonPnlNr(45), 0);
    for (int id : {34, 33, 32}) iSetClosePanel(id);
    EXPECT_EQ(cCheckMultiPanelOpen(), 0);
    // A refused window leaves nothing behind; once the three slots are free it gets the first one.
    EXPECT_EQ(iSetOpenPanel(45), 0);
    iSetClosePanel(45);
}

TEST_F(Registry, TheMailboxHoldsOnePostingForItsPanel) {
    int p = 0, c = 0;
    vSetEvent(7, 3);
    EXPECT_EQ(iGetEvent(&p, &c, 8), 0) << "a posting for panel 7 waits for panel 7";
    // The question for panel 8 left the posting in place. A matching one takes it out, so the same
    // question asked again gives 0.
    EXPECT_EQ(iGetEvent(&p, &c, 7), 1);
    EXPECT_EQ(p, 7);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(iGetEvent(&p, &c, 7), 0);
    vSetEvent(7, 4);
    vSetEvent(7, 5);
    EXPECT_EQ(iGetEvent(&p, &c, 7), 1);
    EXPECT_EQ(c, 5) << "a newer posting replaces the older";

    // Registration drops the posting; so does a close that leaves fewer than two.
    vSetEvent(7, 1);
    iSetOpenPanel(32);
    EXPECT_EQ(iGetEvent(&p, &c, 7), 0);
    iSetOpenPanel(39);
    iSetOpenPanel(33);
    vSetEvent(7, 2);
    // Of 32, 39 and 33 two remain, which keeps the posting. Reading empties the mailbox, so each
    // of the following steps posts anew.
    iSetClosePanel(33);
    EXPECT_EQ(iGetEvent(&p, &c, 7), 1) << "two stay open: the posting stays";
    vSetEvent(7, 2);
    iSetClosePanel(99);   // not registered: nothing but the rules for fewer than two
    EXPECT_EQ(iGetEvent(&p, &c, 7), 1);
    vSetEvent(7, 2);
    // Only 32 is left after this, fewer than two, so the posting is dropped.
    iSetClosePanel(39);
    EXPECT_EQ(iGetEvent(&p, &c, 7), 0);
    iSetClosePanel(32);
}

TEST_F(Registry, MultiPanelTableAndActiveWindow) {
    for (int id : {32, 33, 34, 39, 40}) EXPECT_EQ(cGetMultiPanel(id), 1) << id;
    // Numbers that belong to no window in the table, such as 0 and -1, are answered with 0 as
    // well.
    for (int id : {35, 36, 37, 38, 45, 0, -1}) EXPECT_EQ(cGetMultiPanel(id), 0) << id;
    const int p = uiNewPanel(0, "active", 0, 0, 50, 50);
    vSetAktivesFenster(p);
    EXPECT_EQ(iGetAktivesFenster(), p);
    // Setting the active window also makes that panel the active one in the ui layer.
    EXPECT_EQ(uiGetActivePanel(), p);
    uiDiscardPanel(p);
    EXPECT_EQ(iGetOKTaste(), 0);
}

}  // namespace
