/*
 * Runs RemoveSelectedRows on a freshly filled list, once per data row, and checks three results
 * together: the old names still listed, the number it returns and the counter it changes through
 * its last argument. The table goes from no selection to all rows, then to selections with repeats
 * or rows that do not exist, and to a counter that starts above zero. The counter has to fall by
 * the number of rows really removed.
 */
#include "renaming/RowRemoval.h"
#include "rows/RenameListModel.h"

#include <QTest>

class RowRemovalTest : public QObject {
    Q_OBJECT

private slots:
    void removeSelected_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("nLastArg");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<int>("nLastArgAfter");
        QTest::newRow("none") << 5 << QList<int>{} << 0 << QStringList{"r0", "r1", "r2", "r3", "r4"}
                              << 0;
        QTest::newRow("adjacent") << 5 << QList<int>{1, 2} << 0 << QStringList{"r0", "r3", "r4"}
                                  << -2;
        QTest::newRow("scattered")
            << 5 << QList<int>{0, 2, 4} << 0 << QStringList{"r1", "r3"} << -3;
        QTest::newRow("all") << 5 << QList<int>{0, 1, 2, 3, 4} << 0 << QStringList{} << -5;
        // Rows 4 and 1 are named twice but go once, so the counter falls by 2, not by 4.
        QTest::newRow("unordered-repeated")
            << 5 << QList<int>{4, 1, 4, 1} << 0 << QStringList{"r0", "r2", "r3"} << -2;
        QTest::newRow("out-of-range-ignored")
            << 3 << QList<int>{-1, 3, 1} << 0 << QStringList{"r0", "r2"} << -1;
        QTest::newRow("command-line/2-to-1")
            << 3 << QList<int>{1} << 2 << QStringList{"r0", "r2"} << 1;
        // Taking 3 from 2 gives -1: the counter is not held at zero.
        QTest::newRow("command-line/below-zero")
            << 3 << QList<int>{0, 1, 2} << 2 << QStringList{} << -1;
    }
    void removeSelected() {
        QFETCH(int, rows);
        QFETCH(QList<int>, selected);
        QFETCH(int, nLastArg);
        QFETCH(QStringList, remaining);
        QFETCH(int, nLastArgAfter);
        RenameListModel list;
        std::vector<RenameRow> filled;
        for (int i = 0; i < rows; ++i)
            filled.push_back({QString("r%1").arg(i), QString("n%1").arg(i), {}});
        list.AppendRows(std::move(filled));
        const int removed = RemoveSelectedRows(list, {selected.begin(), selected.end()}, nLastArg);
        // For the selection -1, 3, 1 this is 3 - 2 = 1, not the length of the selection.
        QCOMPARE(removed, rows - int(remaining.size()));
        QCOMPARE(nLastArg, nLastArgAfter);
        QStringList left;
        for (int i = 0; i < list.ListCount(); ++i) {
            QCOMPARE(list.List(i, 1), "n" + list.List(i, 0).mid(1)); // each row keeps its new name
            left << list.List(i, 0);
        }
        QCOMPARE(left, remaining);
    }
};

QTEST_GUILESS_MAIN(RowRemovalTest)
#include "RowRemovalTest.moc"
