#include "renaming/LineFailure.h"
#include "interpreter/ScriptExecutor.h"

#include <QTest>

// The window reads back what tolvane-cmd reports, whatever the names hold.
class LineFailureTest : public QObject {
    Q_OBJECT

private slots:
    void readsBackTheInterpretersReport_data() {
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("arrow-and-colon-in-names")
            << 3 << QStringLiteral("/p/a: b.jpg") << QStringLiteral("c -> d.jpg")
            << "A file with that name already exists.";
        QTest::newRow("no-file") << 12 << ""
                                 << ""
                                 << "A RENAME line takes exactly two names.";
        QTest::newRow("unicode-and-tab") << 1 << QStringLiteral("/ë/Ωμέγα%") << QStringLiteral("\t")
                                         << "The file does not exist.";
        QTest::newRow("empty-new-name") << 4 << "/a/x"
                                        << ""
                                        << "The new name is empty.";
    }
    void readsBackTheInterpretersReport() {
        QFETCH(int, lineNumber);
        QFETCH(QString, sourcePath);
        QFETCH(QString, newName);
        QFETCH(QString, reason);
        const std::string line = FailureLine(
            {lineNumber, sourcePath.toStdString(), newName.toStdString(), reason.toStdString()});
        QCOMPARE(ParseFailureLine(QString::fromStdString(line)),
                 std::optional<LineFailure>({lineNumber, sourcePath, newName, reason}));
    }

    void foreignTextIsNoFailureLine() {
        QCOMPARE(ParseFailureLine("tolvane-cmd: cannot read /x: No such file"), std::nullopt);
        QCOMPARE(ParseFailureLine("line 3: x"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(LineFailureTest)
#include "LineFailureTest.moc"
