/*
 * Tests the list model of old and new names, both by the cells it returns and by the signals it
 * sends. A new, empty model is made for each test, with Qt's model tester attached to check its
 * signals and indexes while the test changes rows. The tests typically fill the list with
 * AppendRows, change it, and then compare the columns, a selection that has to follow its rows, or
 * the number and range of the signals. The last test covers how long conflict verdicts remain
 * after a change.
 */
#include "rows/RenameListModel.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

namespace {

// Row i holds "old" + i and "new" + i, so a row whose cells were mixed up while moving shows at
// once.
std::vector<RenameRow> NumberedRows(int count) {
    std::vector<RenameRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({QString("old%1").arg(i), QString("new%1").arg(i), {}});
    return rows;
}

QStringList Column(const RenameListModel& list, int column) {
    QStringList cells;
    for (int row = 0; row < list.ListCount(); ++row)
        cells << list.List(row, column);
    return cells;
}

QList<int> SelectedRows(const QItemSelectionModel& selection) {
    QList<int> rows;
    for (const QModelIndex& index : selection.selectedRows())
        rows << index.row();
    // selectedRows promises no order, so the rows are sorted before they are compared.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Qt's selectedRows returns a row only when all its columns are selected, so selecting just the
// cell in column 0 would leave SelectedRows empty.
void SelectRow(QItemSelectionModel& selection, int row) {
    selection.select(selection.model()->index(row, 0),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

class RenameListModelTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyList();
    void cellsReadOnDemand();
    void editedNewNameNeverMovesRows();
    void removeFirstOfThreeMovesRowsUp();
    void appendRowsIsOneInsertion();
    void removeRows_data();
    void removeRows();
    void newNamesChangedIsOneColumnChange();
    void clearRemovesEveryRow();
    void tooltipIsTheWholeNameWithItsReason_data();
    void tooltipIsTheWholeNameWithItsReason();
    void headersNameTheColumns();
    void verdictsAreCurrentUntilANewNameIsWritten_data();
    void verdictsAreCurrentUntilANewNameIsWritten();

private:
    // Owned by the test: Qt runs init and cleanup around each test function and each of its data
    // rows, so no list is carried over.
    RenameListModel* m_list = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
};

void RenameListModelTest::init() {
    m_list = new RenameListModel;
    // The model is also the tester's parent, so deleting the model deletes the tester. In QtTest
    // mode a broken model rule fails the running test.
    m_tester = new QAbstractItemModelTester(
        m_list, QAbstractItemModelTester::FailureReportingMode::QtTest, m_list);
}

void RenameListModelTest::cleanup() {
    delete m_list;
    m_list = nullptr;
}

void RenameListModelTest::emptyList() {
    QCOMPARE(m_list->ListCount(), 0);
    QCOMPARE(m_list->rowCount(), 0);
    QCOMPARE(m_list->columnCount(), 2);
    // The spies watch the signals sent before a removal or reset, so even an announced change of
    // nothing would count.
    QSignalSpy removals(m_list, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy resets(m_list, &QAbstractItemModel::modelAboutToBeReset);
    m_list->Clear();
    m_list->NewNamesChanged();
    m_list->RemoveRows({});
    m_list->AppendRows({});
    QCOMPARE(m_list->ListCount(), 0);
    QCOMPARE(removals.count(), 0);
    QCOMPARE(resets.count(), 0);
}

void RenameListModelTest::cellsReadOnDemand() {
    m_list->AppendRows({{"a.txt", {}, "/home/u/docs"}});
    QCOMPARE(m_list->List(0, 0), "a.txt");
    QCOMPARE(m_list->List(0, 1), "");
    QCOMPARE(m_list->rows()[0].folder, "/home/u/docs");
    QCOMPARE(m_list->data(m_list->index(0, 0)).toString(), "a.txt");
    // Written straight into the row, with no change announced: data must read the row when asked,
    // not a stored copy.
    m_list->rows()[0].newName = "b.txt";
    QCOMPARE(m_list->data(m_list->index(0, 1)).toString(), "b.txt");
    // Only the new name can be edited in place.
    QVERIFY(!m_list->data(m_list->index(0, 0), Qt::EditRole).isValid());
    QCOMPARE(m_list->data(m_list->index(0, 1), Qt::EditRole).toString(), "b.txt");
}

void RenameListModelTest::editedNewNameNeverMovesRows() {
    m_list->AppendRows(NumberedRows(3));
    QItemSelectionModel selection(m_list);
    // Row 2 lies below the row edited next, so its selection would show a reset or a move.
    SelectRow(selection, 2);
    QSignalSpy changes(m_list, &QAbstractItemModel::dataChanged);
    QSignalSpy layouts(m_list, &QAbstractItemModel::layoutChanged);

    QVERIFY(m_list->setData(m_list->index(1, 1), "renamed"));

    QCOMPARE(Column(*m_list, 0), QStringList({"old0", "old1", "old2"}));
    QCOMPARE(Column(*m_list, 1), QStringList({"new0", "renamed", "new2"}));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), m_list->index(1, 1));
    QCOMPARE(changes[0][1].toModelIndex(), m_list->index(1, 1));
    QCOMPARE(layouts.count(), 0);
    QCOMPARE(SelectedRows(selection), QList<int>({2}));
}

void RenameListModelTest::removeFirstOfThreeMovesRowsUp() {
    m_list->AppendRows(NumberedRows(3));
    QItemSelectionModel selection(m_list);
    SelectRow(selection, 2);

    m_list->RemoveRows({0});

    QCOMPARE(Column(*m_list, 0), QStringList({"old1", "old2"}));
    QCOMPARE(Column(*m_list, 1), QStringList({"new1", "new2"}));
    // The selection stays with its row, which moves from 2 to 1; a model reset would have cleared
    // it.
    QCOMPARE(SelectedRows(selection), QList<int>({1}));
}

void RenameListModelTest::appendRowsIsOneInsertion() {
    m_list->AppendRows({{"first", {}, {}}});
    QSignalSpy insertions(m_list, &QAbstractItemModel::rowsInserted);
    m_list->AppendRows(NumberedRows(1000));
    QCOMPARE(insertions.count(), 1);
    // rowsInserted carries parent, first and last: 1000 rows after the one already there take the
    // places 1 to 1000.
    QCOMPARE(insertions[0][1].toInt(), 1);
    QCOMPARE(insertions[0][2].toInt(), 1000);
    QCOMPARE(m_list->ListCount(), 1001);
    QCOMPARE(m_list->List(1000, 0), "old999");
}

void RenameListModelTest::removeRows_data() {
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<std::vector<int>>("removed");
    // selectedKept is the row selected before the removal and selectedAfter the place it should
    // have then; -1 stands for no selection.
    QTest::addColumn<int>("selectedKept");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<int>("selectedAfter");

    QTest::newRow("blocks/one-at-top")
        << 5 << std::vector<int>{0, 1} << 3 << QStringList({"old2", "old3", "old4"}) << 1;
    // Removed in three blocks: 1 to 2, 5 and 9. Two removed rows lie above row 4, so its selection
    // ends at 4 - 2 = 2.
    QTest::newRow("blocks/three") << 10 << std::vector<int>{1, 2, 5, 9} << 4
                                  << QStringList({"old0", "old3", "old4", "old6", "old7", "old8"})
                                  << 2;
    QTest::newRow("blocks/all") << 3 << std::vector<int>{0, 1, 2} << -1 << QStringList() << -1;
    // Beyond a handful of blocks the list is compacted in one pass; the remaining rows keep
    // their order and cells.
    QTest::newRow("compacted/every-other")
        << 20 << std::vector<int>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18} << -1
        << QStringList({"old1", "old3", "old5", "old7", "old9", "old11", "old13", "old15", "old17",
                        "old19"})
        << -1;
    // The 16 entries name 14 different rows, as 6 and 23 come twice, so 24 - 14 = 10 rows stay.
    // Counting entries would give 8.
    QTest::newRow("compacted/last-rows-and-duplicates")
        << 24 << std::vector<int>{0, 2, 4, 6, 6, 8, 10, 12, 14, 16, 18, 20, 21, 22, 23, 23} << -1
        << QStringList({"old1", "old3", "old5", "old7", "old9", "old11", "old13", "old15", "old17",
                        "old19"})
        << -1;
}

void RenameListModelTest::removeRows() {
    QFETCH(int, rowCount);
    QFETCH(std::vector<int>, removed);
    QFETCH(int, selectedKept);
    QFETCH(QStringList, remaining);
    QFETCH(int, selectedAfter);

    m_list->AppendRows(NumberedRows(rowCount));
    QItemSelectionModel selection(m_list);
    if (selectedKept >= 0)
        SelectRow(selection, selectedKept);

    m_list->RemoveRows(removed);

    QCOMPARE(Column(*m_list, 0), remaining);
    QStringList remainingNew = remaining;
    // The expected new names follow from the old ones, so this also checks that both cells of a
    // row moved together.
    remainingNew.replaceInStrings("old", "new");
    QCOMPARE(Column(*m_list, 1), remainingNew);
    if (selectedAfter >= 0)
        QCOMPARE(SelectedRows(selection), QList<int>({selectedAfter}));
    else
        QVERIFY(selection.selectedRows().isEmpty());
}

void RenameListModelTest::newNamesChangedIsOneColumnChange() {
    m_list->AppendRows(NumberedRows(4));
    QItemSelectionModel selection(m_list);
    SelectRow(selection, 1);
    SelectRow(selection, 3);
    QSignalSpy changes(m_list, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(m_list, &QAbstractItemModel::modelReset);

    for (RenameRow& row : m_list->rows())
        row.newName = row.oldName.toUpper();
    // The loop wrote into the rows without a signal; this call announces them in one change, from
    // row 0 to row 3 of column 1.
    m_list->NewNamesChanged();

    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), m_list->index(0, 1));
    QCOMPARE(changes[0][1].toModelIndex(), m_list->index(3, 1));
    // A reset would also refresh a view but would drop the selection checked next.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(SelectedRows(selection), QList<int>({1, 3}));
    QCOMPARE(m_list->List(3, 1), "OLD3");
}

void RenameListModelTest::clearRemovesEveryRow() {
    m_list->AppendRows(NumberedRows(5));
    m_list->Clear();
    QCOMPARE(m_list->ListCount(), 0);
    // The list must take rows again after Clear, starting at row 0 with no leftover new name.
    m_list->AppendRows({{"again", {}, {}}});
    QCOMPARE(Column(*m_list, 0), QStringList({"again"}));
    QCOMPARE(m_list->List(0, 1), "");
}

void RenameListModelTest::tooltipIsTheWholeNameWithItsReason_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("nameNotText");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("tip");

    const QString longName = "holiday 2026 - the long way round through the hills, day 14.jpeg";
    const QString notText =
        "The name is not valid text in this system's encoding, so it cannot be renamed safely.";
    QTest::newRow("old-name/long") << longName << "x.jpeg" << false << 0 << QVariant(longName);
    QTest::newRow("new-name/long") << "x.jpeg" << longName << false << 1 << QVariant(longName);
    // An empty new name gives an invalid QVariant, so no tooltip, rather than an empty string.
    QTest::newRow("new-name/not-computed") << "a.txt"
                                           << "" << false << 1 << QVariant();
    // The reason goes on a line of its own below the name.
    QTest::newRow("not-text/old-name")
        << "caf\uFFFD.txt"
        << "caf\uFFFD.txt" << true << 0 << QVariant("caf\uFFFD.txt\n" + notText);
    // With no new name to show, the reason stands alone, without the line break in front.
    QTest::newRow("not-text/new-name-not-computed") << "caf\uFFFD.txt"
                                                    << "" << true << 1 << QVariant(notText);
}

void RenameListModelTest::tooltipIsTheWholeNameWithItsReason() {
    QFETCH(QString, oldName);
    QFETCH(QString, newName);
    QFETCH(bool, nameNotText);
    QFETCH(int, column);
    QFETCH(QVariant, tip);
    m_list->AppendRows({{oldName, newName, {}, nameNotText}});
    QCOMPARE(m_list->data(m_list->index(0, column), Qt::ToolTipRole), tip);
}

// Hidden in the view, the headers still name the columns to a screen reader.
void RenameListModelTest::headersNameTheColumns() {
    QCOMPARE(m_list->headerData(0, Qt::Horizontal).toString(), "Old Name");
    QCOMPARE(m_list->headerData(1, Qt::Horizontal).toString(), "New Name");
}

void RenameListModelTest::verdictsAreCurrentUntilANewNameIsWritten_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("marksShown");
    QTest::newRow("none") << "" << true;
    QTest::newRow("new names by the rules") << "new-names" << true;
    QTest::newRow("edited in place") << "edit" << true;
    // From here on the marks must go. Verdicts are given by row position, so after row 0 is
    // removed or the rows are swapped, its mark would sit on another file.
    QTest::newRow("both names") << "names" << false;
    QTest::newRow("rows removed") << "remove" << false;
    QTest::newRow("rows reordered") << "reorder" << false;
}

// The marks stay shown after new names are written, until the next check; only those of the
// rows as they are may stand for a check (CurrentConflicts).
void RenameListModelTest::verdictsAreCurrentUntilANewNameIsWritten() {
    QFETCH(QString, change);
    QFETCH(bool, marksShown);
    m_list->AppendRows(NumberedRows(2));
    // One verdict per row, in row order: row 0 has its target taken, row 1 has no conflict.
    m_list->SetConflicts({{Conflict::TargetExists, NameProblem::None, -1}, {}});
    if (change == "new-names")
        m_list->NewNamesChanged();
    else if (change == "edit")
        QVERIFY(m_list->setData(m_list->index(1, 1), "edited"));
    else if (change == "names")
        m_list->NamesChanged();
    else if (change == "remove")
        m_list->RemoveRows({0});
    else if (change == "reorder")
        m_list->Reorder({1, 0});
    QCOMPARE(!m_list->Conflicts().empty(), marksShown);
    // Stricter than the marks: each of the five changes makes CurrentConflicts return null,
    // including the two that leave Conflicts filled.
    QCOMPARE(m_list->CurrentConflicts() != nullptr, change.isEmpty());
    if (change.isEmpty())
        QCOMPARE(m_list->CurrentConflicts(), &m_list->Conflicts());
}

QTEST_GUILESS_MAIN(RenameListModelTest)
#include "RenameListModelTest.moc"
