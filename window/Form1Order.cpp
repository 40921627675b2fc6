// The order of the list's rows: "Order rows by" in the context menu, Ctrl+Up and Ctrl+Down.
#include "window/Form1.h"

#include "metadata/MetadataWire.h"
#include "rows/RenameListModel.h"
#include "window/FileList.h"
#include "window/RenameListView.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

namespace {

// A row of the listed folder by its name, which shares the row's text (no copy for each of a
// big folder's rows); a row of the command line by its path. A name never holds "/", so the
// two kinds never meet.
QString RankKey(const RenameRow& row) {
    return row.folder.isEmpty() ? row.oldName : row.folder + u'/' + row.oldName;
}

} // namespace

void Form1::CreateOrderActions() {
    auto* menu = new QMenu(tr("Order rows by"), this);
    orderActions = new QActionGroup(this);
    const std::pair<RowOrder, QString> orders[] = {{RowOrder::Name, tr("Name")},
                                                   {RowOrder::DateTaken, tr("Date taken")},
                                                   {RowOrder::Modified, tr("Modified")},
                                                   {RowOrder::Size, tr("Size")}};
    for (const auto& [order, caption] : orders) {
        QAction* action = menu->addAction(caption);
        action->setCheckable(true);
        action->setChecked(order == RowOrder::Name);
        action->setData(int(order));
        orderActions->addAction(action);
        connect(action, &QAction::triggered, this, [this, order] { OrderRowsBy(order); });
    }
    QAction* orderMenu = menu->menuAction();
    orderMenu->setObjectName("actionOrderRows");
    ListBox1->addAction(orderMenu);
    const std::pair<int, QKeySequence> moves[] = {{-1, QKeySequence(Qt::CTRL | Qt::Key_Up)},
                                                  {1, QKeySequence(Qt::CTRL | Qt::Key_Down)}};
    for (const auto& [step, keys] : moves) {
        auto* move = new QAction(
            step < 0 ? tr("Move selected rows up") : tr("Move selected rows down"), ListBox1);
        move->setShortcut(keys);
        move->setShortcutContext(Qt::WidgetShortcut);
        ListBox1->addAction(move);
        connect(move, &QAction::triggered, this, [this, step = step] { MoveSelectedRows(step); });
    }
    connect(&ListBox1->Model(), &RenameListModel::newNameEdited, this, [this] { MarkConflicts(); });
    // A new listing comes in the listing's order, whatever order the rows had before.
    connect(&ListBox1->Model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first) {
                if (first == 0)
                    RememberListingOrder();
            });
}

// A new listing's rows stand in the listing's order until they are first reordered, rows
// removed or renamed meanwhile keeping their places: their ranks are taken then
// (TakeListingRanks), not at every opening of a folder (9 ms and 4 MB at 100,000 files).
void Form1::RememberListingOrder() {
    listingRank.clear();
    listingRankTaken = false;
    rowOrder = RowOrder::Name;
    rowOrderWaitsForFields = false;
    orderActions->actions().front()->setChecked(true);
    ShowRowOrder();
}

void Form1::TakeListingRanks() {
    if (listingRankTaken)
        return;
    listingRankTaken = true;
    const std::vector<RenameRow>& rows = ListBox1->Model().rows();
    listingRank.reserve(qsizetype(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        listingRank.insert(RankKey(rows[row]), int(row));
}

void Form1::OrderRowsBy(RowOrder order) {
    rowOrder = order;
    rowOrderWaitsForFields = false;
    if (order == RowOrder::DateTaken || order == RowOrder::Modified || order == RowOrder::Size) {
        RowMetadata* fields = FieldRows();
        fields->Need(order == RowOrder::DateTaken ? std::uint8_t(wire::ImageSource)
                                                  : std::uint8_t(0));
        if (fields->PendingCount() > 0) {
            // Ordered once every date is known, so the rows do not jump about while read.
            rowOrderWaitsForFields = true;
            ShowFieldProgress();
            ShowRowOrder();
            return;
        }
    }
    ApplyRowOrder();
}

void Form1::ApplyRowOrder() {
    rowOrderWaitsForFields = false;
    RenameListModel& model = ListBox1->Model();
    TakeListingRanks();
    const std::vector<RenameRow>& rows = model.rows();
    std::vector<int> rank(rows.size());
    for (std::size_t row = 0; row < rows.size(); ++row)
        rank[row] = listingRank.value(RankKey(rows[row]), int(row));
    model.Reorder(OrderedRows(rowOrder, rank, *FieldRows()));
    folderSnapshotStale = true; // the conflict index holds rows by their places
    ShowRowOrder();
    UpdatePreview();
}

void Form1::MoveSelectedRows(int step) {
    const std::vector<int> selected = ListBox1->SelectedRows();
    if (selected.empty())
        return;
    TakeListingRanks();
    RenameListModel& model = ListBox1->Model();
    model.Reorder(MovedRows(model.ListCount(), selected, step));
    rowOrder = RowOrder::ByHand;
    rowOrderWaitsForFields = false;
    for (QAction* action : orderActions->actions())
        action->setChecked(false);
    folderSnapshotStale = true;
    if (const QModelIndex current = ListBox1->currentIndex(); current.isValid())
        ListBox1->scrollTo(current);
    ShowRowOrder();
    UpdatePreview();
}

void Form1::ShowRowOrder() {
    QString shown;
    switch (rowOrder) {
    case RowOrder::Name:
        break;
    case RowOrder::DateTaken:
        shown = tr("Rows ordered by date taken (files without one by their modification time)");
        break;
    case RowOrder::Modified:
        shown = tr("Rows ordered by modification time");
        break;
    case RowOrder::Size:
        shown = tr("Rows ordered by size");
        break;
    case RowOrder::ByHand:
        shown = tr("Rows in the order set by hand (Ctrl+Up, Ctrl+Down)");
        break;
    }
    if (rowOrderWaitsForFields)
        shown += tr(", once every file is read");
    Label8->setText(shown.isEmpty() ? tr("Old Name") : tr("Old Name") + QStringLiteral(" \u25B2"));
    Label8->setToolTip(shown);
    if (!shown.isEmpty())
        Label8->adjustSize();
}
