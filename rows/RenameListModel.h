#pragma once

#include "rows/RenameRow.h"
#include "rows/RowCheck.h"

#include <QAbstractTableModel>

#include <vector>

// The rename list: column 0 the old name, column 1 the proposed new name. The rows live in a
// vector that the logic owns and data() reads on demand, so a list of 100,000 files costs no
// more than its strings. Whole-column passes write through rows() and then announce one
// dataChanged over column 1 (NewNamesChanged), never a reset, so the view keeps its selection.
// Each cell's tooltip is its whole name, which a narrow column cuts, followed on the next line by
// the reason the row cannot be renamed where there is one; the reason alone is the cell's
// accessible description. Each row may carry the conflict check's verdict on its new name (the
// reason of column 1, and ConflictRole, true on a row that cannot be renamed, for the view to
// colour by). A change of the rows drops the verdicts, since their row numbers no longer hold.
// A row whose name is not text (RenameRow::nameNotText) gives that reason in both its cells.
// The column headers, hidden in the view, name the columns for assistive tools.
class RenameListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    static constexpr int ConflictRole = Qt::UserRole + 1;

    explicit RenameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // A new name is edited in place, like search-and-replace until the next preview.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    int ListCount() const;
    // A cell never written reads as empty text.
    QString List(int row, int column) const;
    void Clear();

    // Bulk forms for big lists: one insertion for all rows; one linear pass for the removal.
    void AppendRows(std::vector<RenameRow> newRows);
    void RemoveRows(const std::vector<int>& ascendingRows);
    // The rows in another order: order[i] is the row that comes to place i. The selection and
    // the current row follow their rows.
    void Reorder(const std::vector<int>& order);

    std::vector<RenameRow>& rows() { return m_rows; }
    const std::vector<RenameRow>& rows() const { return m_rows; }
    // Call after writing column 1 of many rows through rows().
    void NewNamesChanged();
    // Call after writing both columns of rows through rows(); the verdicts go with the old names.
    void NamesChanged();

    // One verdict a row, in row order (CheckConflicts over rows()); one change over column 1.
    void SetConflicts(std::vector<RowCheck> checks);
    // Empty when no check has run since the rows last changed.
    const std::vector<RowCheck>& Conflicts() const { return m_checks; }
    // The verdicts where they were made over the rows as they are now; nullptr where there are
    // none, or where new names were written since (the marks stay shown until the next check).
    const std::vector<RowCheck>* CurrentConflicts() const {
        return m_checksCurrent && !m_checks.empty() ? &m_checks : nullptr;
    }
    std::vector<int> ConflictingRows() const;

signals:
    // A new name edited in place (setData); the conflict check runs on it at once.
    void newNameEdited(int row);

private:
    void DropConflicts();
    // Why the row cannot be renamed, as this cell shows it; empty when it can.
    QString Reason(const QModelIndex& index) const;
    QVariant ToolTip(const QModelIndex& index) const;

    std::vector<RenameRow> m_rows;
    std::vector<RowCheck> m_checks;
    bool m_checksCurrent = false; // no new name was written since m_checks were set
};
