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
    void getCommandLine_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("none/empty") << "" << QStringList{""};
        QTest::newRow("none/blanks-only") << " \t  " << QStringList{""};
        QTest::newRow("split/two") << "C:\\DOCS\\A~1.TXT C:\\DOCS\\B~1.TXT"
                                   << QStringList{"C:\\DOCS\\A~1.TXT", "C:\\DOCS\\B~1.TXT"};
        QTest::newRow("split/leading-trailing-repeated")
            << "  \tA.TXT \t\t B.TXT  " << QStringList{"A.TXT", "B.TXT"};
        QTest::newRow("split/tab") << "A\tB" << QStringList{"A", "B"};
        QTest::newRow("no-quoting/quotes-stay")
            << "\"C:\\My Docs\\a.txt\"" << QStringList{"\"C:\\My", "Docs\\a.txt\""};
        QTest::newRow("no-quoting/other-whitespace-is-text") << "A\nB\rC" << QStringList{"A\nB\rC"};
    }
    void getCommandLine() {
        QFETCH(QString, text);
        QFETCH(QStringList, arguments);
        QCOMPARE(GetCommandLine(text), arguments);
    }

    void getCommandLineTakesAtMost100() {
        QCOMPARE(GetCommandLine(Numbered(100).join(' ')), Numbered(100));
        const QStringList taken = GetCommandLine(Numbered(101).join(' ') + " F102.TXT");
        QCOMPARE(taken.size(), 100);
        QCOMPARE(taken.last(), QString("F100.TXT"));
    }

    void argumentsFromArgv_data() {
        QTest::addColumn<QStringList>("argv");
        QTest::addColumn<QStringList>("arguments");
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
        withEmpties.insert(120, "");
        QCOMPARE(ArgumentsFromArgv(withEmpties), Numbered(150));
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
