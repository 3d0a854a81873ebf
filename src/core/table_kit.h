#pragma once
// Module orvaTools: a small kit for table controls built at run time (the bus
// diagnosis window and the reports of the consistency tests use it): a table
// made from a parameter block, cells addressed by a stable row key, moving a
// row up or down from the table's context menu, and drop-down lists attached
// to cells.

#include <string>
#include <vector>

// Justification codes of the block (left, right, centred).
inline constexpr int TABLE_JUSTIFY_LEFT = 0x80;
inline constexpr int TABLE_JUSTIFY_RIGHT = 0x90;
inline constexpr int TABLE_JUSTIFY_CENTRE = 0xA0;
// Cell types of the block: 0 numeric, 1 text, 2 picture.
inline constexpr int TABLE_CELL_NUMERIC = 0;
inline constexpr int TABLE_CELL_TEXT = 1;
inline constexpr int TABLE_CELL_PICTURE = 2;
// The result for a cell that is not there.
inline constexpr int TABLE_ERR_NO_CELL = -55;
// Tables are refused above this many rows (the row keys grow up to it).
inline constexpr int TABLE_MAX_ROWS = 65535;

struct TableRowDesc {
    std::string label;   // empty: no row label
    int height = 19;     // 1..32768, else 19
};

struct TableColumnDesc {
    std::string label;   // empty: no column label
    int width = 50;      // 1..32768, else 50
    int cellType = TABLE_CELL_NUMERIC;     // 1 or 2, else 0
    int style = 2;                         // 1..3, else 2 (passed through)
    int justify = TABLE_JUSTIFY_CENTRE;    // 0x80, 0x90, 0xA0, else 0xA0
};

struct TableBlock {
    int panel = 0;
    std::string label;    // empty hides the table's label, else centred above it
    int top = 0, left = 0;
    int height = 100;     // below 0 becomes 100
    int width = 300;
    int columns = 5;      // below 0 becomes 5
    int rows = 10;        // below 0 becomes 10
    int rowRange = 0;     // 0 or 1 (2 or more becomes 1)
    int columnRange = 0;
    int headerA = 19;     // below 0 becomes 19
    int headerB = 20;     // below 0 becomes 20
    int scrollBars = 0;   // 0 none, 1 horizontal, 2 vertical, 3 both; others 0
    int display = 0;      // 0 or 1
    int moveMenu = 0;     // non-zero: context-menu items "Nach Oben" and "Nach Unten"
    std::vector<TableRowDesc> rowDesc;        // missing entries take the defaults
    std::vector<TableColumnDesc> columnDesc;
};

// Creates the table; returns its control id or a negative error.
int iCreateTable(TableBlock block);
// Writes into the cell of `column` in the row whose key is rowKey. -55 when
// the column or key exceeds the table or no row holds the key.
int iSetTableValue(int panel, int table, int rowKey, int column, int value);
int iSetTableValue(int panel, int table, int rowKey, int column, const std::string& text);
// Sets the renumber flag: the next table's rows get the keys 1..rows.
void vSetResetFlag(int flag);
// The key of the row now standing at position row (tests and reports).
int iGetTableRowKey(int row);

// Context-menu callbacks: move the one fully selected row up or down.
int iRowUp_cb(int panel, int control, int menuItem, void* callbackData);
int iRowDown_cb(int panel, int control, int menuItem, void* callbackData);

// Drop-down lists for table cells. list -1 makes a new one. Returns the list
// id, -1 for a list that is not registered (or no room for another).
int iFillList(int list, int panel, int table, const std::vector<std::string>& items, int count);
// Attaches a list to a cell, a whole row (column -1) or a whole column (row -1).
int iLinkList(int panel, int table, int row, int column, int list);
// Callback of the served table: on a double click the user picks the cell's
// value from its list. Returns 0.
int ShowList(int panel, int control, int event, void* callbackData, int data1, int data2);
// The list attached to a cell, -1 none (tests).
int iGetCellList(int row, int column);
