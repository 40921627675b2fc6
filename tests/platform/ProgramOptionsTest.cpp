/*
 * Feeds argument lists to ParseProgramOptions and checks the three things it gives back: an
 * action, the files and the output text. The table rows compare the action and the files, while
 * the printed wording is checked apart in texts, so a reworded message does not touch the table. A
 * row expects files only together with ShowWindow; for help, version and refusal the list must
 * come back empty.
 */
#include "platform/ProgramOptions.h"

#include <QTest>

using Action = ProgramOptions::Action;

class ProgramOptionsTest : public QObject {
    Q_OBJECT

private slots:
    void action_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("none") << QStringList{} << Action::ShowWindow << QStringList{};
        QTest::newRow("help/long") << QStringList{"--help"} << Action::PrintHelp << QStringList{};
        QTest::newRow("help/short") << QStringList{"-h"} << Action::PrintHelp << QStringList{};
        // Help wins although it comes last, and the two files named before it are dropped.
        QTest::newRow("help/after-files") << QStringList{"/tmp/a.txt", "/tmp/b.txt", "--help"}
                                          << Action::PrintHelp << QStringList{};
        QTest::newRow("version/long")
            << QStringList{"--version"} << Action::PrintVersion << QStringList{};
        QTest::newRow("version/short")
            << QStringList{"-v"} << Action::PrintVersion << QStringList{};
        QTest::newRow("files/in-order")
            << QStringList{"/tmp/b c.txt", "/tmp/a.txt"} << Action::ShowWindow
            << QStringList{"/tmp/b c.txt", "/tmp/a.txt"};
        // Only the first "--" ends the options: the second one is kept as a file, so four
        // arguments give three files.
        QTest::newRow("files/double-dash-ends-options")
            << QStringList{"--", "--help", "-v", "--"} << Action::ShowWindow
            << QStringList{"--help", "-v", "--"};
        QTest::newRow("files/lone-dash-is-a-file")
            << QStringList{"-", "/tmp/a.txt"} << Action::ShowWindow
            << QStringList{"-", "/tmp/a.txt"};
        // A leading U+FEFF, a U+FFFD and outer blanks belong to the name; trimming or cleaning
        // them would name another file.
        QTest::newRow("files/texts-kept-exactly")
            << QStringList{QStringLiteral("\uFEFFa.txt"), QStringLiteral("caf\uFFFD.txt"),
                           QStringLiteral(" lead and trail ")}
            << Action::ShowWindow
            << QStringList{QStringLiteral("\uFEFFa.txt"), QStringLiteral("caf\uFFFD.txt"),
                           QStringLiteral(" lead and trail ")};
        QTest::newRow("refused/unknown-option")
            << QStringList{"--frobnicate", "/tmp/a.txt"} << Action::Refuse << QStringList{};
        // The refusal covers the whole line: "fusion" is not kept as a file.
        QTest::newRow("refused/qt-option-is-no-option-here")
            << QStringList{"-style", "fusion"} << Action::Refuse << QStringList{};
    }
    void action() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QStringList, files);
        const ProgramOptions options = ParseProgramOptions(arguments);
        QCOMPARE(options.action, action);
        QCOMPARE(options.files, files);
    }

    void texts() {
        QCOMPARE(ParseProgramOptions({"--version"}).output, QString("tolvane 1.03\n"));
        // The message names the option without its dashes.
        QCOMPARE(ParseProgramOptions({"--frobnicate"}).output,
                 QString("tolvane: Unknown option 'frobnicate'.\n"
                         "Try 'tolvane --help' for more information.\n"));
        const QString help = ParseProgramOptions({"-h"}).output;
        QVERIFY2(help.startsWith("Usage: tolvane [options] [--] [FILE...]\n"), qPrintable(help));
        // Only the option names are looked for, so their descriptions can be reworded freely.
        for (const char* line : {"  -h, --help", "  -v, --version"})
            QVERIFY2(help.contains(line), line);
    }
};

QTEST_GUILESS_MAIN(ProgramOptionsTest)
#include "ProgramOptionsTest.moc"
