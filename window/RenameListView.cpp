/*
 * Shows the model's rows as a table that behaves like a simple list box. The constructor attaches
 * the model and fixes the layout; after that, row numbers in the view and in the model are the
 * same. A key press goes out as KeyDown first, then to the base class, which calls back into
 * keyboardSearch for typed text and into edit for the edit key. ShowRow and keyboardSearch both
 * move the current cell to column 0, which is why edit has to redirect to the new name.
 */
#include "window/RenameListView.h"

#include "rows/RenameListModel.h"
#include "window/ConflictDelegate.h"
#include "window/ListKeys.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

#include <algorithm>

RenameListView::RenameListView(QWidget* parent)
    : QTableView(parent)
    , model(new RenameListModel(this)) {
    // Must precede the calls below that concern columns; it also gives the view the selection
    // model that SelectedRows and ShowRow use.
    setModel(model);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only the new name is editable (the model's flags): F2 or a double click on it.
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    setShowGrid(false);
    setWordWrap(false);
    // Tab leaves the list for the next control instead of moving from cell to cell.
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Fixed heights and widths: the view never measures the rows' texts.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    FitRowHeightToFont();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    setItemDelegateForColumn(1, new ConflictDelegate(this));
    // Starts with the old names alone; column 1 stays hidden until more columns are asked for.
    ColumnCount(1);
}

int RenameListView::ListCount() const {
    return model->ListCount();
}

QString RenameListView::List(int row, int column) const {
    return model->List(row, column);
}

void RenameListView::Clear() {
    model->Clear();
}

// Walks the selection's ranges instead of asking for an index per cell, so a block of many
// selected rows is a single range.
std::vector<int> RenameListView::SelectedRows() const {
    std::vector<int> rows;
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        // Selection is by whole rows, so a range that does not start at column 0 adds no row of
        // its own.
        if (range.left() == 0) {
            for (int row = range.top(); row <= range.bottom(); ++row) {
                rows.push_back(row);
            }
        }
    }
    // Ranges come in the order they were selected: 5 to 6 followed by 2 to 3 must give 2, 3, 5, 6.
    // Dropping duplicates keeps a row that lies in two ranges from being returned twice.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void RenameListView::ShowRow(int row) {
    const QModelIndex index = model->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
}

// Hiding is a matter of the view only: the model keeps its columns, and List can still read a
// hidden one.
void RenameListView::ColumnCount(int columns) {
    for (int column = 0; column < model->columnCount(); ++column) {
        setColumnHidden(column, column >= columns);
    }
}

void RenameListView::keyboardSearch(const QString& search) {
    const int rowCount = model->ListCount();
    if (search.isEmpty() || rowCount == 0) {
        return;
    }
    // Each letter is a search of its own, from the row after the current one, wrapping round.
    const QString letter = search.right(1);
    // With the last of 5 rows current, start is 5 and the first row tried is 5 % 5 = 0. The
    // current row is tried last, so it stays selected when it is the only match; with no match
    // nothing changes.
    const int start = currentIndex().isValid() ? currentIndex().row() + 1 : 0;
    const auto& rows = model->rows();
    for (int step = 0; step < rowCount; ++step) {
        const int row = (start + step) % rowCount;
        if (rows[row].oldName.startsWith(letter, Qt::CaseInsensitive)) {
            const QModelIndex found = model->index(row, 0);
            selectionModel()->setCurrentIndex(found, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
            scrollTo(found);
            return;
        }
    }
}

// One pixel of space above and below the text; every row takes this height, since the header's
// sections are fixed.
void RenameListView::FitRowHeightToFont() {
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
}

void RenameListView::changeEvent(QEvent* event) {
    // The rows follow the list's font, set after the list is made.
    if (event->type() == QEvent::FontChange)
        FitRowHeightToFont();
    QTableView::changeEvent(event);
}

bool RenameListView::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = index.data(Qt::ToolTipRole).toString();
    // Over empty space the index is invalid and its tip empty, so a tip left from another cell is
    // taken away. Returning true keeps the base class from showing one itself.
    if (tip.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    // A name is shown as it is written: markup in it is not applied, and runs of blanks and its
    // line breaks are kept.
    QToolTip::showText(help->globalPos(),
                       "<p style='white-space:pre-wrap'>" + tip.toHtmlEscaped() + "</p>",
                       viewport(), visualRect(index));
    return true;
}

bool RenameListView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // An old name cannot be edited, so the edit key would do nothing there. Only that trigger is
    // redirected: a double click on an old name still opens no editor.
    if (trigger == EditKeyPressed && index.isValid() && index.column() == 0)
        return QTableView::edit(index.siblingAtColumn(1), trigger, event);
    return QTableView::edit(index, trigger, event);
}

void RenameListView::keyPressEvent(QKeyEvent* event) {
    // A directly connected handler runs here, before the key can move the current row or change
    // the selection. Keys without a code are reported too, as 0.
    emit KeyDown(ListKeyCode(event->key()), ListShiftState(event->modifiers()));
    QTableView::keyPressEvent(event);
}
