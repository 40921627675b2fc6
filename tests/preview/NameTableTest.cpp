#include "preview/NameTable.h"

#include <QTest>

class NameTableTest : public QObject {
    Q_OBJECT

private slots:
    void numbersSurviveGrowth();
    void groupsAndCase_data();
    void groupsAndCase();
};

// Far more names than the table was made for: it grows many times, and every name keeps the
// number it got first.
void NameTableTest::numbersSurviveGrowth() {
    NameTable table(1, {false});
    QStringList names;
    for (int i = 0; i < 5000; ++i)
        names << QString("IMG_%1.JPG").arg(i);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(table.Intern(0, names[i]), i);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(table.Intern(0, names[i]), i);
    QCOMPARE(table.size(), 5000);
}

void NameTableTest::groupsAndCase_data() {
    QTest::addColumn<bool>("ignoresCase");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("same");
    QTest::newRow("case-sensitive/ascii") << false << "Photo.JPG"
                                          << "photo.jpg" << false;
    QTest::newRow("ignoring-case/ascii") << true << "Photo.JPG"
                                         << "photo.jpg" << true;
    QTest::newRow("ignoring-case/greek")
        << true << QStringLiteral("ΩΜΈΓΑ.txt") << QStringLiteral("ωμέγα.TXT") << true;
    QTest::newRow("ignoring-case/deseret-outside-16-bits")
        << true << QStringLiteral("\U00010400.txt") << QStringLiteral("\U00010428.txt") << true;
    // ASCII units are folded apart from the others: a name of ASCII alone is the same as one
    // whose other letters fold to ASCII (the Kelvin sign folds to "k").
    QTest::newRow("ignoring-case/kelvin-sign-and-ascii")
        << true << QStringLiteral("\u212A.txt") << QStringLiteral("K.TXT") << true;
    QTest::newRow("ignoring-case/ascii-then-other")
        << true << QStringLiteral("Photo ΩΜΈΓΑ.JPG") << QStringLiteral("photo ωμέγα.jpg") << true;
    QTest::newRow("ignoring-case/other-letters") << true << "a.txt"
                                                 << "b.txt" << false;
    QTest::newRow("ignoring-case/longer") << true << "a.txt"
                                          << "a.txt2" << false;
}

void NameTableTest::groupsAndCase() {
    QFETCH(bool, ignoresCase);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, same);
    NameTable table(4, {ignoresCase, ignoresCase});
    const int number = table.Intern(0, first);
    QCOMPARE(table.Intern(0, second) == number, same);
    // The same name in another group (another folder) is another name.
    QVERIFY(table.Intern(1, first) != number);
}

QTEST_GUILESS_MAIN(NameTableTest)
#include "NameTableTest.moc"
