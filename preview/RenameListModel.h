#pragma once

#include "preview/RenameRow.h"

#include <QAbstractTableModel>

#include <vector>

// The rename list: column 0 the old name, column 1 the proposed new name. The rows live in a
// vector that the logic owns and data() reads on demand, so a list of 100,000 files costs no
// more than its strings. Whole-column passes write through rows() and then announce one
// dataChanged over column 1 (NewNamesChanged), never a reset, so the view keeps its selection.
class RenameListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit RenameListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int ListCount() const;
    // A cell never written reads as empty text.
    QString List(int row, int column) const;
    void SetNewName(int row, const QString& newName);
    void AddItem(const QString& oldName, const QString& folder = {});
    void Clear();
    void RemoveItem(int row);

    // Bulk forms for big lists: one insertion for all rows; one linear pass for the removal.
    void AppendRows(std::vector<RenameRow> newRows);
    void RemoveRows(const std::vector<int>& ascendingRows);

    std::vector<RenameRow>& rows() { return m_rows; }
    const std::vector<RenameRow>& rows() const { return m_rows; }
    // Call after writing column 1 of many rows through rows().
    void NewNamesChanged();

private:
    std::vector<RenameRow> m_rows;
};
