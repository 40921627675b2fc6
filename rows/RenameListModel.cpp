/*
 * Serves rows of old and new names to a table view straight from one vector, and brackets each
 * change of that vector with the Qt signals that keep views and persistent indexes in step. A
 * second vector holds the verdicts, matched to rows by number alone; data() reads it for the
 * conflict role and, through Reason, for tooltips and descriptions. Adding, removing or reordering
 * rows therefore empties it, while writing new names keeps it shown and only lowers
 * m_checksCurrent. Names written through rows() are announced by NewNamesChanged or NamesChanged,
 * after which SetConflicts can bring fresh verdicts.
 */
#include "rows/RenameListModel.h"

#include <algorithm>

namespace {

// Up to this many separate blocks are removed one by one, which keeps the view's current row and
// persistent indexes; more blocks would cost a view update and a vector shift each, which grows
// with rows times blocks, so the list is compacted in one pass under a reset instead.
constexpr std::size_t kMaxBlocksRemovedSeparately = 8;

// What a change of verdicts alters in a cell; the display text is left out because the names stay
// as they are.
const QList<int> kConflictRoles = {Qt::ToolTipRole, Qt::AccessibleDescriptionRole,
                                   RenameListModel::ConflictRole};

// A run of neighbouring rows, both ends included, as beginRemoveRows takes them.
struct RowBlock {
    int first;
    int last;
};

// Joins a row to the last block when it follows or repeats that block's end, so 2, 3, 3, 7 gives
// the blocks 2-3 and 7-7. This works only on ascending input, since just the last block is looked
// at.
std::vector<RowBlock> BlocksOf(const std::vector<int>& ascendingRows) {
    std::vector<RowBlock> blocks;
    for (int row : ascendingRows) {
        if (!blocks.empty() && row <= blocks.back().last + 1)
            blocks.back().last = std::max(blocks.back().last, row);
        else
            blocks.push_back({row, row});
    }
    return blocks;
}

} // namespace

RenameListModel::RenameListModel(QObject* parent)
    : QAbstractTableModel(parent) {}

int RenameListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : ListCount();
}

int RenameListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant RenameListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return List(index.row(), index.column());
    case Qt::EditRole:
        return index.column() == 1 ? QVariant(List(index.row(), 1)) : QVariant();
    case Qt::ToolTipRole:
        return ToolTip(index);
    case Qt::AccessibleDescriptionRole: {
        // The reason is also the cell's accessible description: a colour alone reaches no one
        // who cannot see it.
        const QString reason = Reason(index);
        return reason.isEmpty() ? QVariant() : reason;
    }
    case ConflictRole:
        if (index.column() == 1 && !m_checks.empty())
            return m_checks[static_cast<std::size_t>(index.row())].conflict != Conflict::None;
        return {};
    default:
        return {};
    }
}

QVariant RenameListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 1)
        return QAbstractTableModel::headerData(section, orientation, role);
    return section == 0 ? tr("Old Name") : tr("New Name");
}

QString RenameListModel::Reason(const QModelIndex& index) const {
    const auto row = static_cast<std::size_t>(index.row());
    // Comes before the verdict, so a row whose name is not text gives this reason in column 1 even
    // where a conflict was found too.
    if (m_rows[row].nameNotText)
        return NameNotTextReason();
    if (index.column() == 1 && !m_checks.empty() && m_checks[row].conflict != Conflict::None)
        return ConflictText(m_rows, index.row(), m_checks[row]);
    return {};
}

QVariant RenameListModel::ToolTip(const QModelIndex& index) const {
    const QString name = List(index.row(), index.column());
    const QString reason = Reason(index);
    // With one part missing the line break is left out; with both missing an invalid QVariant
    // means no tooltip.
    if (name.isEmpty() || reason.isEmpty()) {
        const QString alone = name + reason;
        return alone.isEmpty() ? QVariant() : alone;
    }
    return name + '\n' + reason;
}

int RenameListModel::ListCount() const {
    return static_cast<int>(m_rows.size());
}

QString RenameListModel::List(int row, int column) const {
    Q_ASSERT(row >= 0 && row < ListCount());
    const RenameRow& entry = m_rows[static_cast<std::size_t>(row)];
    return column == 0 ? entry.oldName : entry.newName;
}

void RenameListModel::Clear() {
    // An empty list would announce the range 0 to -1, which is no valid removal.
    if (m_rows.empty())
        return;
    beginRemoveRows({}, 0, ListCount() - 1);
    m_rows.clear();
    endRemoveRows();
    m_checks.clear();
}

void RenameListModel::AppendRows(std::vector<RenameRow> newRows) {
    if (newRows.empty())
        return;
    const int first = ListCount();
    // The last row is included: three rows added to five are announced as 5 to 7.
    beginInsertRows({}, first, first + static_cast<int>(newRows.size()) - 1);
    // A new listing is taken as it is: a copy would hold a big folder's rows twice at once.
    if (m_rows.empty())
        m_rows = std::move(newRows);
    else
        m_rows.insert(m_rows.end(), std::make_move_iterator(newRows.begin()),
                      std::make_move_iterator(newRows.end()));
    endInsertRows();
    DropConflicts();
}

void RenameListModel::RemoveRows(const std::vector<int>& ascendingRows) {
    Q_ASSERT(std::is_sorted(ascendingRows.begin(), ascendingRows.end()));
    Q_ASSERT(ascendingRows.empty() ||
             (ascendingRows.front() >= 0 && ascendingRows.back() < ListCount()));
    const std::vector<RowBlock> blocks = BlocksOf(ascendingRows);
    // An empty list of rows gives no blocks and passes through here, removing nothing but still
    // dropping the verdicts.
    if (blocks.size() <= kMaxBlocksRemovedSeparately) {
        // From the bottom up, so the rows of the blocks still to come keep their numbers.
        for (auto block = blocks.rbegin(); block != blocks.rend(); ++block) {
            beginRemoveRows({}, block->first, block->last);
            m_rows.erase(m_rows.begin() + block->first, m_rows.begin() + block->last + 1);
            endRemoveRows();
        }
        DropConflicts();
        return;
    }
    beginResetModel();
    std::size_t kept = 0;
    auto removed = ascendingRows.begin();
    // Moves each kept row down to the next free place. With the nine rows 0, 2, ... 16 removed
    // from 18, row 1 goes to place 0 and row 17 to place 8, and the nine places from kept on are
    // cut off.
    for (std::size_t row = 0; row < m_rows.size(); ++row) {
        if (removed != ascendingRows.end() && static_cast<std::size_t>(*removed) == row) {
            // Steps over repeats of the same number, which would otherwise hold the cursor back
            // and let later rows stay.
            while (removed != ascendingRows.end() && static_cast<std::size_t>(*removed) == row)
                ++removed;
            continue;
        }
        if (kept != row)
            m_rows[kept] = std::move(m_rows[row]);
        ++kept;
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(kept), m_rows.end());
    // No dataChanged is needed as in DropConflicts, since the reset makes views read everything
    // again.
    m_checks.clear();
    endResetModel();
}

void RenameListModel::NamesChanged() {
    DropConflicts();
    if (!m_rows.empty())
        emit dataChanged(index(0, 0), index(ListCount() - 1, 1), {Qt::DisplayRole});
}

void RenameListModel::NewNamesChanged() {
    // The old verdicts stay in m_checks for display, but CurrentConflicts gives nullptr from here
    // until SetConflicts.
    m_checksCurrent = false;
    if (m_rows.empty())
        return;
    emit dataChanged(index(0, 1), index(ListCount() - 1, 1), {Qt::DisplayRole});
}

void RenameListModel::SetConflicts(std::vector<RowCheck> checks) {
    Q_ASSERT(checks.empty() || checks.size() == m_rows.size());
    m_checks = std::move(checks);
    m_checksCurrent = true;
    // Announced for an empty vector too, so that marks shown before are taken away.
    if (!m_rows.empty())
        emit dataChanged(index(0, 1), index(ListCount() - 1, 1), kConflictRoles);
}

std::vector<int> RenameListModel::ConflictingRows() const {
    std::vector<int> conflicting;
    for (std::size_t row = 0; row < m_checks.size(); ++row) {
        if (m_checks[row].conflict != Conflict::None)
            conflicting.push_back(static_cast<int>(row));
    }
    return conflicting;
}

Qt::ItemFlags RenameListModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.isValid() && index.column() == 1 ? flags | Qt::ItemIsEditable : flags;
}

bool RenameListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        index.column() != 1)
        return false;
    RenameRow& row = m_rows[std::size_t(index.row())];
    row.newName = value.toString();
    // A name typed by hand stands on its own: no field it lacked holds it back any more, and
    // it is no cut name of the rules.
    row.fieldProblem.clear();
    row.newNameCut = false;
    // Lowered before the signals, so a slot that asks for CurrentConflicts does not get verdicts
    // made on the former name.
    m_checksCurrent = false;
    emit dataChanged(index, index);
    emit newNameEdited(index.row());
    return true;
}

// order must name each row exactly once, because its row is moved out when its place comes.
// placeOf is the inverse: order 2, 0, 1 puts old row 2 at place 0, and placeOf reads 1, 2, 0.
void RenameListModel::Reorder(const std::vector<int>& order) {
    Q_ASSERT(order.size() == m_rows.size());
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    std::vector<int> placeOf(order.size());
    std::vector<RenameRow> reordered;
    reordered.reserve(m_rows.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        placeOf[std::size_t(order[place])] = int(place);
        reordered.push_back(std::move(m_rows[std::size_t(order[place])]));
    }
    m_rows = std::move(reordered);
    m_checks.clear();
    // Asked for only after layoutAboutToBeChanged, in answer to which views may store further
    // persistent indexes. Each still carries its old row number, which placeOf turns into the new
    // one.
    const QModelIndexList kept = persistentIndexList();
    for (const QModelIndex& from : kept)
        changePersistentIndex(from, index(placeOf[std::size_t(from.row())], from.column()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void RenameListModel::DropConflicts() {
    // Without verdicts no mark is shown, so the view is spared an update of the whole column.
    if (m_checks.empty())
        return;
    m_checks.clear();
    if (!m_rows.empty())
        emit dataChanged(index(0, 1), index(ListCount() - 1, 1), kConflictRoles);
}
