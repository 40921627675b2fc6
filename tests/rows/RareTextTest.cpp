/*
 * Checks that copies of a RareText share one string until one of them is changed or cleared, and
 * that the text lives on as long as a holder remains.
 */
#include "rows/RareText.h"

#include <QTest>

#include <utility>

class RareTextTest : public QObject {
    Q_OBJECT

private slots:
    void copiesShareUntilOneChanges();
    void emptyTextHoldsNothing();
};

void RareTextTest::copiesShareUntilOneChanges() {
    RareText original = QStringLiteral("/home/u/docs");
    RareText copy = original;
    RareText assigned;
    assigned = copy;
    // Equal addresses, not just equal text, show that copying made no second string.
    QCOMPARE(&copy.text(), &original.text());
    QCOMPARE(&assigned.text(), &original.text());

    copy = QStringLiteral("/elsewhere");
    assigned.clear();
    QCOMPARE(original.text(), QStringLiteral("/home/u/docs"));
    QCOMPARE(copy.text(), QStringLiteral("/elsewhere"));
    QVERIFY(assigned.isEmpty());

    // The last holder keeps the text after the first has gone.
    RareText last = original;
    original = RareText();
    QCOMPARE(last.text(), QStringLiteral("/home/u/docs"));
    RareText moved = std::move(last);
    QCOMPARE(moved.text(), QStringLiteral("/home/u/docs"));
    QVERIFY(last.isEmpty());
    // By now moved is the sole holder, so self-assignment must not release the text before taking
    // it again.
    moved = moved;
    QCOMPARE(moved.text(), QStringLiteral("/home/u/docs"));
}

void RareTextTest::emptyTextHoldsNothing() {
    const RareText empty = QString();
    QVERIFY(empty.isEmpty());
    QCOMPARE(empty.text(), QString());
    QVERIFY(empty == RareText());
    QVERIFY(RareText("a") == "a");
}

QTEST_GUILESS_MAIN(RareTextTest)
#include "RareTextTest.moc"
