#include "renaming/FirstNamed.h"

#include <QTest>

#include <vector>

class FirstNamedTest : public QObject {
    Q_OBJECT

private slots:
    void firstNamed_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("none") << 0 << QStringList{};
        QTest::newRow("fewer-than-named") << 2 << QStringList{"f1", "f2"};
        QTest::newRow("exactly-named-counts-nothing") << 3 << QStringList{"f1", "f2", "f3"};
        QTest::newRow("one-more") << 4 << QStringList{"f1", "f2", "f3", "and 1 more."};
        QTest::newRow("many-more") << 1000 << QStringList{"f1", "f2", "f3", "and 997 more."};
    }
    void firstNamed() {
        QFETCH(int, count);
        QFETCH(QStringList, lines);
        std::vector<int> items(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            items[std::size_t(i)] = i + 1;
        QCOMPARE(FirstNamed(
                     items, 3, [](int item) { return QStringLiteral("f%1").arg(item); },
                     QStringLiteral("and %1 more.")),
                 lines);
    }
};

QTEST_GUILESS_MAIN(FirstNamedTest)
#include "FirstNamedTest.moc"
