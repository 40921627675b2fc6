/*
 * Checks how the arguments of a started program become the list of files to work on. Each test
 * hands ArgumentsFromArgv a list and expects order and text unchanged, with empty arguments left
 * out.
 */
#include "sources/CommandLine.h"

#include <QTest>

namespace {

QStringList Numbered(int count) {
    QStringList arguments;
    for (int i = 1; i <= count; ++i)
        arguments.append(QStringLiteral("F%1.TXT").arg(i));
    return arguments;
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void argumentsFromArgv_data() {
        QTest::addColumn<QStringList>("argv");
        QTest::addColumn<QStringList>("arguments");
        // With nothing left to return, the result is one empty entry and not an empty list, so a
        // caller can read the first entry without a check.
        QTest::newRow("none") << QStringList{} << QStringList{""};
        QTest::newRow("only-empty") << QStringList{"", ""} << QStringList{""};
        QTest::newRow("blanks-kept-whole")
            << QStringList{"/home/u/Long folder/Report for May.txt", " lead and trail "}
            << QStringList{"/home/u/Long folder/Report for May.txt", " lead and trail "};
        QTest::newRow("empty-dropped") << QStringList{"a", "", "b"} << QStringList{"a", "b"};
        QTest::newRow("quotes-are-text") << QStringList{"\"a\""} << QStringList{"\"a\""};
    }
    void argumentsFromArgv() {
        QFETCH(QStringList, argv);
        QFETCH(QStringList, arguments);
        QCOMPARE(ArgumentsFromArgv(argv), arguments);
    }

    // A file manager hands over every selected file; the cap of one split text does not apply.
    void argumentsFromArgvTakesEveryOne() {
        QCOMPARE(ArgumentsFromArgv(Numbered(101)), Numbered(101));
        QCOMPARE(ArgumentsFromArgv(Numbered(3000)).size(), 3000);
        QStringList withEmpties = Numbered(150);
        withEmpties.insert(0, "");
        // The first insert moved F1.TXT to index 1, so this empty one lands between F119.TXT and
        // F120.TXT, well inside the list.
        withEmpties.insert(120, "");
        QCOMPARE(ArgumentsFromArgv(withEmpties), Numbered(150));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
