// Table controls: rows and columns counted from 1, numeric and text cells.
#include "ui/ui_internal.h"

#include <QHeaderView>
#include <QMenu>
#include <QSignalBlocker>
#include <QTableWidget>

#include <algorithm>
#include <cmath>

namespace ui_detail {

namespace {

// Per-cell state lives in the table items themselves under these roles, beside the text Qt shows.
// The cell type decides which calls a cell accepts, and for a numeric cell the number role holds
// the value while the text is just its printed form, so code that changes one must change the
// other. The public calls below check the table and the position, fetch the item through cell(),
// and change it with the table's signals blocked, which leaves itemChanged to report user edits.
constexpr int kCellTypeRole = Qt::UserRole + 1;
constexpr int kNumberRole = Qt::UserRole + 2;
// Holds the UI_JUSTIFY_ value as given, so that reading it back needs no translation from Qt
// alignment flags.
constexpr int kJustifyRole = Qt::UserRole + 3;

// Returns the table, or null with the reason in *err; callers pass that code straight on.
QTableWidget* tableOf(int panel, int ctl, int* err) {
    ControlRec* c = nullptr;
    *err = lookup(panel, ctl, nullptr, &c);
    if (*err) return nullptr;
    // The cast below is unchecked, so this test is what keeps a control of another kind from being
    // used as a table.
    if (c->kind != UI_TABLE) {
        *err = UI_ERR_KIND;
        return nullptr;
    }
    return static_cast<QTableWidget*>(c->w.data());
}

// Text for a numeric cell. The stored number keeps its full precision; just the text is rounded.
QString numberText(double v) {
    // Values within 1e-12 of an integer print as that integer: 3.0000000000001 gives "3", and -0.0
    // gives "0". The 1e15 bound keeps llround well inside long long. NaN and infinity fail these
    // comparisons and go to the general format.
    if (std::fabs(v - std::round(v)) < 1e-12 && std::fabs(v) < 1e15)
        return QString::number(static_cast<long long>(std::llround(v)));
    // Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as "0.3", where
    // seventeen digits would show 0.30000000000000004.
    return QString::number(v, 'g', 15);
}

Qt::Alignment cellAlignment(int justify) {
    switch (justify) {
    case UI_JUSTIFY_LEFT: return Qt::AlignLeft | Qt::AlignVCenter;
    case UI_JUSTIFY_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    // Any value other than left or right is centred.
    default: return Qt::AlignCenter;
    }
}

// The cell item, made on first use with the type of its column.
QTableWidgetItem* cell(QTableWidget* t, int row, int col) {
    // Callers must check the position with inRange first. Even the getters come through here, so
    // reading an untouched cell creates its item.
    QTableWidgetItem* it = t->item(row - 1, col - 1);
    if (!it) {
        // setItem makes the table emit itemChanged; without the block, the mere creation of a cell
        // would be dispatched as a commit.
        QSignalBlocker b(t);
        it = new QTableWidgetItem;
        // The column types are a list kept as a property on the widget, indexed from 0. A column
        // with no entry there counts as numeric.
        int type = t->property("orvaColType").toList().value(col - 1, UI_CELL_NUMERIC).toInt();
        it->setData(kCellTypeRole, type);
        it->setData(kJustifyRole, UI_JUSTIFY_CENTRE);
        it->setTextAlignment(cellAlignment(UI_JUSTIFY_CENTRE));
        if (type == UI_CELL_NUMERIC) {
            it->setData(kNumberRole, 0.0);
            it->setText("0");
        }
        // The table owns the item from here on and deletes it with its row, its column or itself.
        t->setItem(row - 1, col - 1, it);
    }
    return it;
}

// Takes positions counted from 1, so row 0 is refused and row rowCount() is the last good one.
bool inRange(QTableWidget* t, int row, int col) {
    return row >= 1 && row <= t->rowCount() && col >= 1 && col <= t->columnCount();
}

}  // namespace

QWidget* newTable(QWidget* parent) {
    auto* t = new QTableWidget(parent);
    // With one contiguous block at a time, a user's selection can be expressed as the single
    // rectangle uiTableGetSelection reports.
    t->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Both scroll bars stay off until uiTableSetScrollBars asks for them.
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return t;
}

// Connects the table's signals to the event dispatch. The lambdas copy the panel and control ids
// instead of holding the record, and with the table as context object the connections end when it
// is destroyed.
void wireTable(int panel, ControlRec& c) {
    auto* t = static_cast<QTableWidget*>(c.w.data());
    const int id = c.id;
    // itemChanged fires for any change to an item's data, colours, alignment and flags included,
    // not just for typed text. That is why the setters in this file block signals around their
    // changes.
    QObject::connect(t, &QTableWidget::itemChanged, t, [panel, id, t](QTableWidgetItem* it) {
        // A user edit: numeric cells keep their number in step with the text.
        if (it->data(kCellTypeRole).toInt() == UI_CELL_NUMERIC) {
            bool ok = false;
            double v = it->text().toDouble(&ok);
            // Storing the number or restoring the text changes the item again and would re-enter
            // this handler. The block ends with this scope, before the dispatch.
            QSignalBlocker b(t);
            if (ok) it->setData(kNumberRole, v);
            else it->setText(numberText(it->data(kNumberRole).toDouble()));
        }
        dispatch(UiEvent{panel, id, UI_EVENT_COMMIT, it->row() + 1, it->column() + 1});
    });
    QObject::connect(t, &QTableWidget::cellDoubleClicked, t, [panel, id](int row, int col) {
        dispatch(UiEvent{panel, id, UI_EVENT_LEFT_DOUBLE_CLICK, row + 1, col + 1});
    });
    t->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is looked up at each request, so items added after wiring appear too. A scroll area
    // reports the position in viewport coordinates, hence the mapping through the viewport.
    QObject::connect(t, &QTableWidget::customContextMenuRequested, t, [t](const QPoint& pos) {
        auto* menu = t->findChild<QMenu*>("orvaTableMenu");
        if (menu && !menu->actions().isEmpty()) menu->popup(t->viewport()->mapToGlobal(pos));
    });
}

}  // namespace ui_detail

using namespace ui_detail;

int uiTableInsertRows(int panel, int ctl, int beforeRow, int count) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (count < 0) return UI_ERR_ARG;
    // -1 means append: with 3 rows it becomes 4, one past the last, and insertRow gets index 3.
    if (beforeRow == -1) beforeRow = t->rowCount() + 1;
    if (beforeRow < 1 || beforeRow > t->rowCount() + 1) return UI_ERR_ARG;
    QSignalBlocker b(t);
    for (int i = 0; i < count; ++i) {
        t->insertRow(beforeRow - 1);
        // The blank header item replaces Qt's default row number, and uiTableSetRowLabel writes
        // through it.
        t->setVerticalHeaderItem(beforeRow - 1, new QTableWidgetItem(QString()));
    }
    return UI_OK;
}

int uiTableDeleteRows(int panel, int ctl, int row, int count) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    // A count of 0 passes and does nothing. For row 2 and count 3 the last row touched is 4, so
    // the table needs at least 4 rows.
    if (row < 1 || count < 0 || row + count - 1 > t->rowCount()) return UI_ERR_ARG;
    QSignalBlocker b(t);
    // The index stays fixed because the rows below move up after each removal.
    for (int i = 0; i < count; ++i) t->removeRow(row - 1);
    return UI_OK;
}

int uiTableInsertColumns(int panel, int ctl, int beforeColumn, int count, int cellType) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (count < 0 || (cellType != UI_CELL_NUMERIC && cellType != UI_CELL_TEXT)) return UI_ERR_ARG;
    if (beforeColumn == -1) beforeColumn = t->columnCount() + 1;
    if (beforeColumn < 1 || beforeColumn > t->columnCount() + 1) return UI_ERR_ARG;
    QSignalBlocker b(t);
    // toList gives a copy, so the changed list has to be stored back after the loop.
    QVariantList types = t->property("orvaColType").toList();
    for (int i = 0; i < count; ++i) {
        t->insertColumn(beforeColumn - 1);
        t->setHorizontalHeaderItem(beforeColumn - 1, new QTableWidgetItem(QString()));
        // Inserted at the same index as the column, which keeps the types of the columns to its
        // right lined up with them.
        types.insert(beforeColumn - 1, cellType);
    }
    t->setProperty("orvaColType", types);
    return UI_OK;
}

int uiTableRowCount(int panel, int ctl) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    return t ? t->rowCount() : err;
}

int uiTableColumnCount(int panel, int ctl) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    return t ? t->columnCount() : err;
}

// Changes one cell; the column's type, used for cells not made yet, stays as it is.
int uiTableSetCellType(int panel, int ctl, int row, int col, int type) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col) || (type != UI_CELL_NUMERIC && type != UI_CELL_TEXT)) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    QSignalBlocker b(t);
    // Setting the type a cell already has keeps its contents. A real change discards them: a new
    // numeric cell starts at 0, a new text cell empty.
    if (it->data(kCellTypeRole).toInt() != type) {
        it->setData(kCellTypeRole, type);
        if (type == UI_CELL_NUMERIC) {
            it->setData(kNumberRole, 0.0);
            it->setText("0");
        } else {
            it->setData(kNumberRole, QVariant());
            it->setText(QString());
        }
    }
    return UI_OK;
}

int uiTableGetCellType(int panel, int ctl, int row, int col) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col)) return UI_ERR_ARG;
    return cell(t, row, col)->data(kCellTypeRole).toInt();
}

// Refuses numeric cells with UI_ERR_KIND, since writing their text alone would leave the stored
// number behind.
int uiTableSetCellText(int panel, int ctl, int row, int col, const std::string& text) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col)) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    if (it->data(kCellTypeRole).toInt() != UI_CELL_TEXT) return UI_ERR_KIND;
    QSignalBlocker b(t);
    it->setText(qs(text));
    return UI_OK;
}

// Works for both types; a numeric cell gives the text it displays.
int uiTableGetCellText(int panel, int ctl, int row, int col, std::string* text) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col) || !text) return UI_ERR_ARG;
    *text = ss(cell(t, row, col)->text());
    return UI_OK;
}

int uiTableSetCellDouble(int panel, int ctl, int row, int col, double v) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col)) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    if (it->data(kCellTypeRole).toInt() != UI_CELL_NUMERIC) return UI_ERR_KIND;
    QSignalBlocker b(t);
    it->setData(kNumberRole, v);
    it->setText(numberText(v));
    return UI_OK;
}

// Returns the stored number rather than parsing the text, so a value set by uiTableSetCellDouble
// comes back without the rounding of its display.
int uiTableGetCellDouble(int panel, int ctl, int row, int col, double* v) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col) || !v) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    if (it->data(kCellTypeRole).toInt() != UI_CELL_NUMERIC) return UI_ERR_KIND;
    *v = it->data(kNumberRole).toDouble();
    return UI_OK;
}

int uiTableSetCellJustify(int panel, int ctl, int row, int col, int justify) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    // The range test presumes that UI_JUSTIFY_LEFT is the lowest and UI_JUSTIFY_CENTRE the highest
    // of the justify values.
    if (!inRange(t, row, col) || justify < UI_JUSTIFY_LEFT || justify > UI_JUSTIFY_CENTRE) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    QSignalBlocker b(t);
    it->setData(kJustifyRole, justify);
    it->setTextAlignment(cellAlignment(justify));
    return UI_OK;
}

int uiTableGetCellJustify(int panel, int ctl, int row, int col) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col)) return UI_ERR_ARG;
    return cell(t, row, col)->data(kJustifyRole).toInt();
}

int uiTableSetCellColors(int panel, int ctl, int row, int col, int textRgb, int backRgb) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col)) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    QSignalBlocker b(t);
    // A negative colour leaves that part as it is, so text and background can be set separately.
    if (textRgb >= 0) it->setForeground(rgbColor(textRgb));
    if (backRgb >= 0) it->setBackground(rgbColor(backRgb));
    return UI_OK;
}

int uiTableSetCellEditable(int panel, int ctl, int row, int col, bool editable) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (!inRange(t, row, col)) return UI_ERR_ARG;
    QTableWidgetItem* it = cell(t, row, col);
    QSignalBlocker b(t);
    it->setFlags(editable ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
    return UI_OK;
}

int uiTableSetRowLabel(int panel, int ctl, int row, const std::string& label) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (row < 1 || row > t->rowCount()) return UI_ERR_ARG;
    // Relies on the header item that uiTableInsertRows gives each row; verticalHeaderItem returns
    // null for a row without one.
    t->verticalHeaderItem(row - 1)->setText(qs(label));
    return UI_OK;
}

int uiTableSetColumnLabel(int panel, int ctl, int col, const std::string& label) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (col < 1 || col > t->columnCount()) return UI_ERR_ARG;
    // As with rows, the header item comes from uiTableInsertColumns and must exist here.
    t->horizontalHeaderItem(col - 1)->setText(qs(label));
    return UI_OK;
}

int uiTableSetRowLabelsVisible(int panel, int ctl, bool visible) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    t->verticalHeader()->setVisible(visible);
    return UI_OK;
}

int uiTableSetColumnLabelsVisible(int panel, int ctl, bool visible) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    t->horizontalHeader()->setVisible(visible);
    return UI_OK;
}

int uiTableSetRowHeight(int panel, int ctl, int row, int height) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (row < 1 || row > t->rowCount() || height < 1) return UI_ERR_ARG;
    // The caller's height is converted with the panel's zoom, and the clamp keeps the row at one
    // pixel or more whatever the conversion yields. uiTableGetRowHeight converts back with zOut.
    t->setRowHeight(row - 1, std::max(1, zIn(zoomOf(panel), height)));
    return UI_OK;
}

int uiTableSetColumnWidth(int panel, int ctl, int col, int width) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (col < 1 || col > t->columnCount() || width < 1) return UI_ERR_ARG;
    t->setColumnWidth(col - 1, std::max(1, zIn(zoomOf(panel), width)));
    return UI_OK;
}

int uiTableGetRowHeight(int panel, int ctl, int row) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (row < 1 || row > t->rowCount()) return UI_ERR_ARG;
    return zOut(zoomOf(panel), t->rowHeight(row - 1));
}

int uiTableGetColumnWidth(int panel, int ctl, int col) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (col < 1 || col > t->columnCount()) return UI_ERR_ARG;
    return zOut(zoomOf(panel), t->columnWidth(col - 1));
}

int uiTableGetLabelSizes(int panel, int ctl, int* rowLabelWidth, int* columnLabelHeight) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    // A hidden header counts as 0. isVisible is also false while a parent of the table is not
    // shown.
    if (rowLabelWidth) *rowLabelWidth = t->verticalHeader()->isVisible() ? t->verticalHeader()->width() : 0;
    if (columnLabelHeight)
        *columnLabelHeight = t->horizontalHeader()->isVisible() ? t->horizontalHeader()->height() : 0;
    return UI_OK;
}

int uiTableSetScrollBars(int panel, int ctl, int bars) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (bars < 0 || bars > 3) return UI_ERR_ARG;
    // Bit 1 stands for the horizontal bar and bit 2 for the vertical, so 3 allows both. An allowed
    // bar appears when the contents don't fit.
    t->setHorizontalScrollBarPolicy((bars & 1) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    t->setVerticalScrollBarPolicy((bars & 2) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    return UI_OK;
}

int uiTableSetSelection(int panel, int ctl, int top, int left, int height, int width) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    // The old selection goes before the arguments are checked, so a call refused for its range
    // still leaves nothing selected. A height or width of 0 or less is the way to clear it.
    t->clearSelection();
    if (height <= 0 || width <= 0) return UI_OK;
    if (!inRange(t, top, left) || !inRange(t, top + height - 1, left + width - 1)) return UI_ERR_ARG;
    // From position and size to inclusive indexes from 0: top 2 with height 3 covers indexes 1 to
    // 3, the last being 2 + 3 - 2.
    t->setRangeSelected(QTableWidgetSelectionRange(top - 1, left - 1, top + height - 2, left + width - 2), true);
    // NoUpdate moves the current cell to the block's corner without touching the selection just
    // made.
    t->setCurrentCell(top - 1, left - 1, QItemSelectionModel::NoUpdate);
    return UI_OK;
}

int uiTableGetSelection(int panel, int ctl, int* top, int* left, int* height, int* width) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    QList<QTableWidgetSelectionRange> ranges = t->selectedRanges();
    // With nothing selected, all four results stay 0.
    int tp = 0, lf = 0, h = 0, w = 0;
    if (ranges.size() == 1) {
        tp = ranges[0].topRow() + 1;
        lf = ranges[0].leftColumn() + 1;
        h = ranges[0].rowCount();
        w = ranges[0].columnCount();
    } else if (ranges.size() > 1) {
        // Several separate blocks: report their bounding box's height as 0 so
        // that no caller mistakes it for one block.
        tp = ranges[0].topRow() + 1;
        lf = ranges[0].leftColumn() + 1;
    }
    if (top) *top = tp;
    if (left) *left = lf;
    if (height) *height = h;
    if (width) *width = w;
    return UI_OK;
}

int uiTableGetActiveCell(int panel, int ctl, int* row, int* col) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    // Qt gives -1 when there is no current cell, which comes out as 0.
    if (row) *row = t->currentRow() + 1;
    if (col) *col = t->currentColumn() + 1;
    return UI_OK;
}

// Takes y before x, in the coordinates of the panel's content. A point over no cell is not an
// error: it gives row 0 and column 0 with UI_OK.
int uiTableGetCellFromPoint(int panel, int ctl, int y, int x, int* row, int* col) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    int r = 0, c = 0;
    // Qualified because the parameter of the same name hides the function.
    PanelRec* pr = ui_detail::panel(panel);
    QWidget* content = pr && pr->w ? pr->w->content() : nullptr;
    // mapFrom needs the content widget to be an ancestor of the viewport.
    if (content && content->isAncestorOf(t->viewport())) {
        const double z = zoomOf(panel);
        const QPoint at = t->viewport()->mapFrom(content, QPoint(zIn(z, x), zIn(z, y)));
        // In a scrolled table, a point over the headers lies just outside the viewport and could
        // still match a row or column scrolled out of sight, so such points are dropped first.
        if (t->viewport()->rect().contains(at)) {
            const QModelIndex i = t->indexAt(at);
            if (i.isValid()) {
                r = i.row() + 1;
                c = i.column() + 1;
            }
        }
    }
    if (row) *row = r;
    if (col) *col = c;
    return UI_OK;
}

// Swaps the cell items with all they carry: type, number, text, colours and flags. Row labels and
// heights stay where they are.
int uiTableSwapRows(int panel, int ctl, int a, int b) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    if (a < 1 || b < 1 || a > t->rowCount() || b > t->rowCount()) return UI_ERR_ARG;
    if (a == b) return UI_OK;
    QSignalBlocker bl(t);
    for (int c = 0; c < t->columnCount(); ++c) {
        // takeItem hands over ownership. Both items are taken out before either is put back,
        // because setItem deletes whatever item it replaces. A cell never used gives null, and its
        // new place is simply left empty.
        QTableWidgetItem* ia = t->takeItem(a - 1, c);
        QTableWidgetItem* ib = t->takeItem(b - 1, c);
        t->setItem(a - 1, c, ib);
        t->setItem(b - 1, c, ia);
    }
    return UI_OK;
}

int uiTableAddMenuItem(int panel, int ctl, const std::string& label, UiCallback cb) {
    int err = 0;
    QTableWidget* t = tableOf(panel, ctl, &err);
    if (!t) return err;
    // The menu is a child of the table, which lets findChild, here and in the context menu
    // handler, find it by name and ties its lifetime to the table's.
    auto* menu = t->findChild<QMenu*>("orvaTableMenu");
    if (!menu) {
        menu = new QMenu(t);
        menu->setObjectName("orvaTableMenu");
    }
    // Numbered from 1 by position: with two items present the new one is 3. The number is returned
    // and later arrives as the last field of the menu event, with 0 before it.
    const int item = static_cast<int>(menu->actions().size()) + 1;
    QAction* a = menu->addAction(qs(uiAcceleratorCaption(label)));
    QObject::connect(a, &QAction::triggered, a, [panel, ctl, item, cb]() {
        // The choice is ignored if the control can no longer be found when the item is triggered.
        if (!control(panel, ctl)) return;
        dispatchToCallback(cb, UiEvent{panel, ctl, UI_EVENT_MENU_ITEM, 0, item}, false);
    });
    return item;
}
