#include "metadata/RowOrder.h"

#include <QTest>

Q_DECLARE_METATYPE(std::vector<int>)

class RowOrderTest : public QObject {
    Q_OBJECT

private slots:
    void moved_data();
    void moved();
};

void RowOrderTest::moved_data() {
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<std::vector<int>>("selected");
    QTest::addColumn<int>("step");
    QTest::addColumn<std::vector<int>>("order");

    using V = std::vector<int>;
    QTest::newRow("up/one-row") << 4 << V{2} << -1 << V{0, 2, 1, 3};
    QTest::newRow("up/block-moves-as-one") << 5 << V{2, 3} << -1 << V{0, 2, 3, 1, 4};
    QTest::newRow("up/two-apart") << 5 << V{1, 3} << -1 << V{1, 0, 3, 2, 4};
    QTest::newRow("up/top-row-stays") << 3 << V{0} << -1 << V{0, 1, 2};
    QTest::newRow("up/block-at-top-stays") << 4 << V{0, 1} << -1 << V{0, 1, 2, 3};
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

QTEST_APPLESS_MAIN(RowOrderTest)
#include "RowOrderTest.moc"
