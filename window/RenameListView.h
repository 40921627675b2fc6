#pragma once

#include <QTableView>

#include <vector>

class RenameListModel;

// ListBox1: the rename list shown in two equal columns without headings (the labels above
// stand in for them), extended selection of whole rows, and type-ahead on the old name: a
// letter moves to the next row whose old name begins with it. Every row has the same height
// and no widget of its own, so 100,000 rows scroll as freely as ten. KeyDown is raised for
// every key pressed while the list has the focus, before the list handles it. A cell's tooltip
// shows its whole name as plain text; a new name that cannot be used is shown in a warning
// colour, with the reason beneath the name in its tooltip.
class RenameListView : public QTableView {
    Q_OBJECT

public:
    explicit RenameListView(QWidget* parent = nullptr);

    RenameListModel& Model() { return *model; }
    const RenameListModel& Model() const { return *model; }

    int ListCount() const;
    QString List(int row, int column) const;
    void Clear();
    // The selected rows in ascending order.
    std::vector<int> SelectedRows() const;
    // Makes the row the current and only selected one, scrolled into view.
    void ShowRow(int row);
    // Shows the first `columns` columns side by side, sharing the width equally.
    void ColumnCount(int columns);

    void keyboardSearch(const QString& search) override;

signals:
    void KeyDown(int keyCode, int shift);

protected:
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // F2 edits the current row's new name, whichever cell of the row is current.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    void FitRowHeightToFont();

    RenameListModel* model;
};
