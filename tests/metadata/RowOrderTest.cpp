/*
 * Checks two ways of reordering rows: moving selected rows by one step, and sorting rows by name,
 * modification time or size. Both give a list of old row numbers in their new order. MovedRows
 * works on plain numbers, while OrderedRows takes its times and sizes from a RowMetadata filled
 * from real files, one of them deleted before the listing. The metadata helper has no part in
 * this, and the test checks that nothing is sent to it.
 */
#include "metadata/RowOrder.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <utime.h>

// Lets std::vector<int> be used as a test data column and fetched again with QFETCH.
Q_DECLARE_METATYPE(std::vector<int>)

class RowOrderTest : public QObject {
    Q_OBJECT

private slots:
    void moved_data();
    void moved();
    void ordered_data();
    void ordered();
};

void RowOrderTest::moved_data() {
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<int>("step");
    QTest::addColumn<std::vector<int>>("order");

    using V = std::vector<int>;
    QTest::newRow("up/one-row") << 4 << V{2} << -1 << V{0, 2, 1, 3};
    // The list reads as new position to old row: rows 2 and 3 both go up one, and row 1, which
    // they pass, lands behind them at position 3.
    QTest::newRow("up/block-moves-as-one") << 5 << V{2, 3} << -1 << V{0, 2, 3, 1, 4};
    QTest::newRow("up/two-apart") << 5 << V{1, 3} << -1 << V{1, 0, 3, 2, 4};
    QTest::newRow("up/top-row-stays") << 3 << V{0} << -1 << V{0, 1, 2};
    QTest::newRow("up/block-at-top-stays") << 4 << V{0, 1} << -1 << V{0, 1, 2, 3};
    // Rows 0 and 1 have no room above them and stay, but that does not hold back row 3, which
    // still changes places with row 2.
    QTest::newRow("up/behind-top-block-others-move") << 5 << V{0, 1, 3} << -1 << V{0, 1, 3, 2, 4};
    QTest::newRow("down/one-row") << 4 << V{1} << 1 << V{0, 2, 1, 3};
    QTest::newRow("down/block-moves-as-one") << 5 << V{1, 2} << 1 << V{0, 3, 1, 2, 4};
    QTest::newRow("down/last-row-stays") << 3 << V{2} << 1 << V{0, 1, 2};
    QTest::newRow("down/all-selected") << 3 << V{0, 1, 2} << 1 << V{0, 1, 2};
    QTest::newRow("none-selected") << 3 << V{} << 1 << V{0, 1, 2};
    QTest::newRow("empty-list") << 0 << V{} << -1 << V{};
}

void RowOrderTest::moved() {
    QFETCH(int, rowCount);
    QFETCH(std::vector<int>, selected);
    QFETCH(int, step);
    QFETCH(std::vector<int>, order);
    QCOMPARE(MovedRows(rowCount, selected, step), order);
}

void RowOrderTest::ordered_data() {
    QTest::addColumn<int>("by");
    QTest::addColumn<QStringList>("expected");
    // Listed as a, b, c, d; d is gone before the order is asked for.
    QTest::newRow("name/listing-order") << int(RowOrder::Name) << QStringList{"a", "b", "c", "d"};
    // By the times set in ordered(), c has 1,000,000, a has 2,000,000 and b has 3,000,000. The
    // deleted d has no time and goes last.
    QTest::newRow("modified/oldest-first-missing-last")
        << int(RowOrder::Modified) << QStringList{"c", "a", "b", "d"};
    // b and c both hold 3 bytes and keep their listing order; a holds 5. The 4 bytes that d had
    // would put it before a, so its last place shows that a missing file is not sorted by size.
    QTest::newRow("size/smallest-first-ties-by-listing")
        << int(RowOrder::Size) << QStringList{"b", "c", "a", "d"};
}

void RowOrderTest::ordered() {
    QFETCH(int, by);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QStringList names = {"a", "b", "c", "d"};
    const QByteArray contents[] = {"three", "one", "one", "gone"};
    const qint64 times[] = {2'000'000, 3'000'000, 1'000'000, 4'000'000};
    std::vector<QString> paths;
    for (int i = 0; i < 4; ++i) {
        paths.push_back(dir.filePath(names[i]));
        Put(paths.back(), contents[i]);
        const utimbuf stamp{times[i], times[i]};
        QCOMPARE(::utime(QFile::encodeName(paths.back()).constData(), &stamp), 0);
    }
    QVERIFY(QFile::remove(paths[3]));
    // The helper path does not exist, so a test that came to depend on the helper would fail.
    MetadataReader reader("/nonexistent/tolvane-meta", std::chrono::seconds(1));
    RowMetadata fields(reader);
    fields.SetFiles(paths);
    fields.Need(std::uint8_t(0)); // the files' stamps alone: nothing for the helper
    QCOMPARE(reader.FilesSent(), 0);
    // The rank of each row in the listing, which settles ties and is the order by name.
    std::vector<int> rank = {0, 1, 2, 3};
    QStringList shown;
    for (const int row : OrderedRows(RowOrder(by), rank, fields))
        shown << names[row];
    QCOMPARE(shown, expected);
}

QTEST_GUILESS_MAIN(RowOrderTest)
#include "RowOrderTest.moc"
