// Table kit of the module orvaTools.
#include "core/table_kit.h"

#include "ui/ui.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

constexpr int kMaxLists = 100;
// The cell map has a fixed size of 100 rows by 20 columns. Tables may be larger, but cells beyond
// these limits cannot have a list.
constexpr int kMapRows = 100;
constexpr int kMapColumns = 20;

// Row keys, shared by every table of the kit: keys[r] names the row created
// under that number which now stands at position r.
std::vector<int> g_keys(1, 0);
// Starts true so that the first table numbers its rows afresh. iCreateTable clears it after use,
// and later tables then keep the existing key order until vSetResetFlag sets it again.
bool g_renumber = true;

// Declared cell type of each column, per table (the table itself only knows
// numeric and text cells).
std::map<std::pair<int, int>, std::vector<int>> g_columnTypes;

// Cell lists: they serve one table at a time.
std::vector<int> g_lists;
// Panel and table together name the table the lists belong to; iFillList sets both when it starts
// serving a different table.
int g_listPanel = 0;
int g_listTable = 0;
// Holds list ids by zero-based row and column. The zeros at start are not read as ids, because
// iGetCellList answers -1 while no list exists and iFillList writes -1 throughout before it
// registers the first one.
std::array<std::array<int, kMapColumns>, kMapRows> g_cellMap{};

int iJustifyOf(int code) {
    if (code == TABLE_JUSTIFY_LEFT) return UI_JUSTIFY_LEFT;
    if (code == TABLE_JUSTIFY_RIGHT) return UI_JUSTIFY_RIGHT;
    return UI_JUSTIFY_CENTRE;
}

// Rows no earlier table had get their own number as key: a larger table made
// while the renumber flag is clear would otherwise have rows that no key
// names, and everything written to them would be lost.
void vEnsureKeys(int rows) {
    // Position 0 is a placeholder, so a table of n rows needs n + 1 entries. With 11 entries and
    // 12 rows, the vector grows to 13 and positions 11 and 12 get the keys 11 and 12; the older
    // keys keep their order.
    const int have = static_cast<int>(g_keys.size());
    if (have >= rows + 1) return;
    g_keys.resize(static_cast<size_t>(rows) + 1);
    for (int r = have; r <= rows; ++r) g_keys[static_cast<size_t>(r)] = r;
}

// Prefers the type remembered by iCreateTable. For a table or column without such an entry it asks
// the control itself, using the cell in row 1.
int iDeclaredType(int panel, int table, int column) {
    auto it = g_columnTypes.find({panel, table});
    if (it == g_columnTypes.end() || column < 1 || column > static_cast<int>(it->second.size()))
        return uiTableGetCellType(panel, table, 1, column);
    return it->second[static_cast<size_t>(column - 1)];
}

// The row r holding rowKey, or -55.
int iFindRow(int panel, int table, int rowKey, int column) {
    // Turns a stable key into the present position by a linear search. After row 2 has moved up in
    // a fresh three-row table, the keys at positions 1 to 3 are 2, 1, 3, so key 1 is found at row
    // 2. A key below 1 matches nothing and gives -55.
    const int rows = uiTableRowCount(panel, table);
    const int columns = uiTableColumnCount(panel, table);
    if (rows < 0) return rows;
    if (column < 1 || column > columns || rowKey > rows) return TABLE_ERR_NO_CELL;
    vEnsureKeys(rows);
    for (int r = 1; r <= rows; ++r)
        if (g_keys[static_cast<size_t>(r)] == rowKey) return r;
    return TABLE_ERR_NO_CELL;
}

bool bListRegistered(int list) { return std::find(g_lists.begin(), g_lists.end(), list) != g_lists.end(); }

// Moves the selected row by one place, direction -1 being up and +1 down. Control rows, list map
// and keys are swapped together, so that keys and lists go on belonging to the same contents. The
// result is 0 whether or not anything moved.
int iMove(int panel, int table, int direction) {
    int top = 0, left = 0, height = 0, width = 0;
    if (uiTableGetSelection(panel, table, &top, &left, &height, &width) != UI_OK) return 0;
    const int rows = uiTableRowCount(panel, table);
    const int columns = uiTableColumnCount(panel, table);
    // Only one whole row moves.
    if (top < 1 || left != 1 || height != 1 || width != columns) return 0;
    // The first row cannot go up nor the last one down; such a request leaves everything as it
    // was.
    const int to = top + direction;
    if (to < 1 || to > rows) return 0;
    uiTableSwapRows(panel, table, top, to);
    // The selection follows the moved row, so the same menu item can be used again to move it
    // further.
    uiTableSetSelection(panel, table, to, 1, 1, columns);
    if (top <= kMapRows && to <= kMapRows) std::swap(g_cellMap[static_cast<size_t>(top - 1)], g_cellMap[static_cast<size_t>(to - 1)]);
    // Both positions must exist in the key vector before they are swapped.
    vEnsureKeys(rows);
    std::swap(g_keys[static_cast<size_t>(top)], g_keys[static_cast<size_t>(to)]);
    return 0;
}

}  // namespace

// The block is taken by value, so the corrections below do not reach the caller's copy. Rows and
// columns are inserted first, because labels, sizes and justification are then set on cells that
// must already exist.
int iCreateTable(TableBlock b) {
    // Correct the block.
    if (b.height < 0) b.height = 100;
    if (b.columns < 0) b.columns = 5;
    if (b.rows < 0) b.rows = 10;
    if (b.rowRange >= 2) b.rowRange = 1;
    if (b.columnRange >= 2) b.columnRange = 1;
    if (b.headerA < 0) b.headerA = 19;
    if (b.headerB < 0) b.headerB = 20;
    if (b.scrollBars < 0 || b.scrollBars > 3) b.scrollBars = 0;
    if (b.display >= 2) b.display = 1;
    // Checked before the control is created, so a refused table leaves nothing behind.
    if (b.rows > TABLE_MAX_ROWS) return UI_ERR_ARG;

    const int t = uiNewControl(b.panel, UI_TABLE, b.label, b.top, b.left, b.height, b.width);
    if (t < 0) return t;
    uiTableInsertRows(b.panel, t, -1, b.rows);
    std::vector<int> types;
    for (int c = 0; c < b.columns; ++c) {
        TableColumnDesc d = c < static_cast<int>(b.columnDesc.size()) ? b.columnDesc[static_cast<size_t>(c)] : TableColumnDesc{};
        // Any unknown cell type becomes numeric. A picture column is created with text cells in
        // the control, which is why the declared type has to be remembered separately.
        if (d.cellType != TABLE_CELL_TEXT && d.cellType != TABLE_CELL_PICTURE) d.cellType = TABLE_CELL_NUMERIC;
        types.push_back(d.cellType);
        uiTableInsertColumns(b.panel, t, -1, 1, d.cellType == TABLE_CELL_NUMERIC ? UI_CELL_NUMERIC : UI_CELL_TEXT);
    }
    g_columnTypes[{b.panel, t}] = types;
    uiTableSetScrollBars(b.panel, t, b.scrollBars);
    if (b.label.empty()) {
        uiSetLabelVisible(b.panel, t, false);
    } else {
        const int tw = uiGetTextWidth(b.panel, t, b.label);
        // Centres the label over the table and puts it 2 above the top edge: with left 10, width
        // 300 and a text 60 wide it starts at 10 + 240 / 2 = 130.
        uiSetLabelPosition(b.panel, t, b.top - uiGetTextHeight(b.panel, t) - 2, b.left + (b.width - tw) / 2);
    }
    if (b.moveMenu) {
        uiTableAddMenuItem(b.panel, t, "Nach Oben",
                           [](const UiEvent& e) { return iRowUp_cb(e.panel, e.control, e.data2, nullptr); });
        uiTableAddMenuItem(b.panel, t, "Nach Unten",
                           [](const UiEvent& e) { return iRowDown_cb(e.panel, e.control, e.data2, nullptr); });
    }
    for (int r = 1; r <= b.rows; ++r) {
        TableRowDesc d = r - 1 < static_cast<int>(b.rowDesc.size()) ? b.rowDesc[static_cast<size_t>(r - 1)] : TableRowDesc{};
        uiTableSetRowHeight(b.panel, t, r, d.height >= 1 && d.height <= 32768 ? d.height : 19);
        uiTableSetRowLabel(b.panel, t, r, d.label);
    }
    for (int c = 1; c <= b.columns; ++c) {
        TableColumnDesc d = c - 1 < static_cast<int>(b.columnDesc.size()) ? b.columnDesc[static_cast<size_t>(c - 1)] : TableColumnDesc{};
        uiTableSetColumnWidth(b.panel, t, c, d.width >= 1 && d.width <= 32768 ? d.width : 50);
        uiTableSetColumnLabel(b.panel, t, c, d.label);
        const int justify = iJustifyOf(d.justify);
        // Justification is stored in each cell; the text form of iSetTableValue reads it back to
        // choose the padding.
        for (int r = 1; r <= b.rows; ++r) uiTableSetCellJustify(b.panel, t, r, c, justify);
    }
    // Fresh numbering makes every key equal to its position and uses up the flag. Otherwise an
    // order left by earlier row moves stays in force, and just the missing keys are added.
    if (g_renumber) {
        g_keys.assign(static_cast<size_t>(b.rows) + 1, 0);
        for (int r = 0; r <= b.rows; ++r) g_keys[static_cast<size_t>(r)] = r;
        g_renumber = false;
    } else {
        vEnsureKeys(b.rows);
    }
    return t;
}

// Finds the row by key, then writes according to the column's declared type. A text column gets
// the number in decimal through the overload below; a picture column is left alone and UI_OK is
// returned.
int iSetTableValue(int panel, int table, int rowKey, int column, int value) {
    const int r = iFindRow(panel, table, rowKey, column);
    if (r < 0) return r;
    // The type is read at the key's own position, as the kit always did.
    const int type = iDeclaredType(panel, table, column);
    if (type == TABLE_CELL_NUMERIC) return uiTableSetCellDouble(panel, table, r, column, value);
    if (type == TABLE_CELL_TEXT) return iSetTableValue(panel, table, rowKey, column, std::to_string(value));
    return UI_OK;
}

int iSetTableValue(int panel, int table, int rowKey, int column, const std::string& text) {
    const int r = iFindRow(panel, table, rowKey, column);
    if (r < 0) return r;
    const int type = iDeclaredType(panel, table, column);
    if (type == TABLE_CELL_NUMERIC) return UI_ERR_KIND;   // numeric cells take numbers only
    if (type != TABLE_CELL_TEXT) return UI_OK;
    std::string shown = text;
    const int justify = uiTableGetCellJustify(panel, table, r, column);
    // A blank keeps the text off the cell border on the side it leans to: "12" becomes " 12" when
    // left justified and "12 " when right justified. Centred text is stored unchanged.
    if (justify == UI_JUSTIFY_LEFT) shown = " " + text;
    else if (justify == UI_JUSTIFY_RIGHT) shown = text + " ";
    return uiTableSetCellText(panel, table, r, column, shown);
}

void vSetResetFlag(int flag) { g_renumber = flag != 0; }

// 0 means there is no such row; real keys start at 1, and position 0 holds 0 as well.
int iGetTableRowKey(int row) {
    if (row < 0 || row >= static_cast<int>(g_keys.size())) return 0;
    return g_keys[static_cast<size_t>(row)];
}

int iRowUp_cb(int panel, int control, int, void*) { return iMove(panel, control, -1); }
int iRowDown_cb(int panel, int control, int, void*) { return iMove(panel, control, +1); }

// With list -1 it makes a hidden ring control and registers it; with a registered id it replaces
// that list's items. Lists must be made here before iLinkList can attach them.
int iFillList(int list, int panel, int table, const std::vector<std::string>& items, int count) {
    if (list == -1) {
        // The lists of a table that is gone (its window closed) are no one's:
        // a new table starts with no lists and an empty map.
        const bool served = !g_lists.empty() && panel == g_listPanel && table == g_listTable &&
                            uiControlExists(panel, table) && uiControlExists(panel, g_lists.front());
        if (!served) {
            g_lists.clear();
            for (auto& row : g_cellMap) row.fill(-1);
            g_listPanel = panel;
            g_listTable = table;
        }
        if (static_cast<int>(g_lists.size()) >= kMaxLists) return -1;   // no room: refused
        list = uiNewControl(panel, UI_RING, "", 0, 0, 0, 0);
        if (list <= 0) return list;
        uiSetVisible(panel, list, false);
        g_lists.push_back(list);
    } else {
        if (list < 0) return list;
        if (!bListRegistered(list)) return -1;
    }
    uiClearItems(panel, list);
    int widest = 0;
    // The count is limited to the items present: 5 with three items adds three, and a negative
    // count leaves the list empty.
    const int n = std::clamp(count, 0, static_cast<int>(items.size()));
    for (int i = 0; i < n; ++i) {
        uiAddItem(panel, list, items[static_cast<size_t>(i)], i);
        widest = std::max(widest, uiGetTextWidth(panel, list, items[static_cast<size_t>(i)]));
    }
    // The ring is made as wide as its longest item plus 20.
    uiSetGeometry(panel, list, -1, -1, -1, widest + 20);
    return list;
}

// Attaching replaces whatever list the cell had. Row 3 with column -1 in a table of five columns
// fills five map entries. Cells outside the map are skipped and the result is still 0.
int iLinkList(int panel, int table, int row, int column, int list) {
    if (!bListRegistered(list)) return -1;
    auto put = [list](int r, int c) {
        if (r >= 1 && r <= kMapRows && c >= 1 && c <= kMapColumns)
            g_cellMap[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)] = list;
    };
    // Linking the whole table in one call is refused.
    if (row == -1 && column == -1) return -1;
    if (column == -1) {
        const int columns = uiTableColumnCount(panel, table);
        if (columns < 0) return columns;
        for (int c = 1; c <= columns; ++c) put(row, c);
        return 0;
    }
    if (row == -1) {
        const int rows = uiTableRowCount(panel, table);
        if (rows < 0) return rows;
        for (int r = 1; r <= rows; ++r) put(r, column);
        return 0;
    }
    put(row, column);
    return 0;
}

int iGetCellList(int row, int column) {
    if (g_lists.empty() || row < 1 || row > kMapRows || column < 1 || column > kMapColumns) return -1;
    return g_cellMap[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}

// Places the cell's hidden ring over it, preselects the current value, waits for one event, then
// copies the ring's text into the cell and hides the ring again. Other events and controls, and
// cells without a list, are ignored.
int ShowList(int panel, int control, int event, void*, int, int) {
    if (control != g_listTable || event != UI_EVENT_LEFT_DOUBLE_CLICK) return 0;
    int row = 0, column = 0;
    uiTableGetActiveCell(panel, control, &row, &column);
    const int list = iGetCellList(row, column);
    if (list == -1 || !uiControlExists(panel, list)) return 0;

    // Over the cell: past the row labels and the columns before it, below the
    // column labels and the rows before it.
    int top = 0, left = 0, rowLabels = 0, columnLabels = 0;
    uiGetGeometry(panel, control, &top, &left, nullptr, nullptr);
    uiTableGetLabelSizes(panel, control, &rowLabels, &columnLabels);
    int x = left + rowLabels, y = top + columnLabels;
    // Adds up the columns to the left: with left 10, row labels 40 wide and columns 50 wide, a
    // cell in column 3 starts at 10 + 40 + 100 = 150.
    for (int c = 1; c < column; ++c) x += uiTableGetColumnWidth(panel, control, c);
    for (int r = 1; r < row; ++r) y += uiTableGetRowHeight(panel, control, r);
    uiSetGeometry(panel, list, y, x, -1, -1);

    std::string cell;
    uiTableGetCellText(panel, control, row, column, &cell);
    // If no item equals the cell's text, the first item is preselected.
    int index = 0;
    const int n = uiGetItemCount(panel, list);
    for (int i = 0; i < n; ++i) {
        std::string label;
        uiGetItemLabel(panel, list, i, &label);
        if (label == cell) {
            index = i;
            break;
        }
    }
    if (n > 0) uiSetIndex(panel, list, index);
    uiSetVisible(panel, list, true);
    uiSetActiveControl(panel, list);
    UiEvent ev;
    uiWaitEvent(&ev);
    std::string chosen;
    // Without items, or when the text cannot be read, the cell keeps its old content.
    if (uiGetText(panel, list, &chosen) == UI_OK && n > 0) uiTableSetCellText(panel, control, row, column, chosen);
    uiSetVisible(panel, list, false);
    return 0;
}
