#include "interpreter/ScriptParser.h"
#include "interpreter/ScriptExecutor.h"

#include "platform/system/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

std::string Bytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace

class ScriptParserTest : public QObject {
    Q_OBJECT

private slots:
    void parseLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("written/quoted") << "RENAME \"/photos/IMG 1.jpg\" \"Photo_001.jpg\""
                                        << "/photos/IMG 1.jpg"
                                        << "Photo_001.jpg"
                                        << "";
        QTest::newRow("written/percent-doubled") << "RENAME \"/a/100%%.txt\" \"%%%%x\""
                                                 << "/a/100%.txt"
                                                 << "%%x"
                                                 << "";
        QTest::newRow("written/empty-new-name") << "RENAME \"/a/b.txt\" \"\""
                                                << "/a/b.txt"
                                                << ""
                                                << "";
        QTest::newRow("hand/ren-lower-unquoted") << "ren a.txt b.txt"
                                                 << "a.txt"
                                                 << "b.txt"
                                                 << "";
        QTest::newRow("hand/mixed-case-tabs") << "\t ReNaMe\t\"a b\"\t c "
                                              << "a b"
                                              << "c"
                                              << "";
        QTest::newRow("hand/lone-percent-literal") << "REN %PATH% %1"
                                                   << "%PATH%"
                                                   << "%1"
                                                   << "";
        QTest::newRow("hand/wildcards-literal") << "REN *.txt ?.doc"
                                                << "*.txt"
                                                << "?.doc"
                                                << "";
        QTest::newRow("refused/other-command")
            << "DEL \"/a/b.txt\""
            << ""
            << ""
            << "Only RENAME and REN lines are carried out; this line is not.";
        QTest::newRow("refused/word-glued")
            << "RENAME\"a\" \"b\""
            << ""
            << ""
            << "Only RENAME and REN lines are carried out; this line is not.";
        QTest::newRow("refused/renamer")
            << "RENAMER a b"
            << ""
            << ""
            << "Only RENAME and REN lines are carried out; this line is not.";
        QTest::newRow("refused/one-name") << "RENAME \"a\""
                                          << ""
                                          << ""
                                          << "A RENAME line takes exactly two names.";
        QTest::newRow("refused/three-names") << "REN a b c"
                                             << ""
                                             << ""
                                             << "A RENAME line takes exactly two names.";
        QTest::newRow("refused/unclosed-quote") << "RENAME \"a\" \"b"
                                                << ""
                                                << ""
                                                << "A name has no closing double quote.";
        QTest::newRow("refused/text-after-quote")
            << "RENAME \"a\"x \"b\""
            << ""
            << ""
            << "A closing double quote is followed by more text.";
        QTest::newRow("refused/quote-inside") << "REN a\"b c"
                                              << ""
                                              << ""
                                              << "A double quote stands inside a name.";
        QTest::newRow("refused/chained-command") << "RENAME \"a\" \"b\" & DEL x"
                                                 << ""
                                                 << ""
                                                 << "A RENAME line takes exactly two names.";
        QTest::newRow("refused/nul") << QString("REN a b") + QChar(0) << ""
                                     << ""
                                     << "The line holds a NUL character.";
    }
    void parseLine() {
        QFETCH(QString, line);
        QFETCH(QString, sourcePath);
        QFETCH(QString, newName);
        QFETCH(QString, refusal);
        const ParsedScript script = ParseScript(Bytes(line));
        QCOMPARE(script.size(), size_t(1));
        const ScriptCommand& command = script[0];
        QCOMPARE(command.lineNumber, 1);
        QCOMPARE(Text(command.sourcePath), sourcePath);
        QCOMPARE(Text(command.newName), newName);
        QCOMPARE(Text(command.refusal), refusal);
    }

    void parseScriptNumbersLinesAndSkipsBlanks() {
        const ParsedScript commands =
            ParseScript("RENAME \"/a/x\" \"y\"\r\n\r\n  \t\nren /a/p q\nECHO hi\r\n");
        QCOMPARE(commands.size(), size_t(3));
        QCOMPARE(commands[0].lineNumber, 1);
        QCOMPARE(Text(commands[0].sourcePath), QString("/a/x"));
        QCOMPARE(Text(commands[0].newName), QString("y"));
        QCOMPARE(commands[1].lineNumber, 4);
        QCOMPARE(Text(commands[1].newName), QString("q"));
        QCOMPARE(commands[2].lineNumber, 5);
        QCOMPARE(Text(commands[2].refusal),
                 QString("Only RENAME and REN lines are carried out; this line is not."));
        QVERIFY(ParseScript("").empty());
    }

    void failureLine_data() {
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("file") << 3 << QStringLiteral("/p/a: b.jpg") << QStringLiteral("c -> d.jpg")
                              << "A file with that name already exists."
                              << QStringLiteral("tolvane-cmd: line 3: \"/p/a: b.jpg\" -> \"c -> "
                                                "d.jpg\": A file with that name already exists.");
        QTest::newRow("no-file") << 12 << ""
                                 << ""
                                 << "A RENAME line takes exactly two names."
                                 << "tolvane-cmd: line 12: A RENAME line takes exactly two names.";
        QTest::newRow("unicode")
            << 1 << QStringLiteral("/ë/Ωμέγα%") << QStringLiteral("\t")
            << "The file does not exist."
            << QStringLiteral(
                   "tolvane-cmd: line 1: \"/ë/Ωμέγα%\" -> \"\t\": The file does not exist.");
    }
    void failureLine() {
        QFETCH(int, lineNumber);
        QFETCH(QString, sourcePath);
        QFETCH(QString, newName);
        QFETCH(QString, reason);
        QFETCH(QString, text);
        QCOMPARE(Text(FailureLine({lineNumber, Bytes(sourcePath), Bytes(newName), Bytes(reason)})),
                 text);
    }

    void refusedNamesRenameNothing() {
        const QString kTooLongName(256, u'n');
        QTemporaryDir dir;
        const QString d = dir.path();
        PosixFileOperations ops;
        const std::vector<LineFailureOf<std::string>> failures = RunScript(
            ParseScript(Bytes("REN \"" + d + "/\" y\nREN \"" + d + "/..\" y\nREN \"" + d +
                              "/x\" \"\"\nREN a\nREN \"" + d + "/x\" " + kTooLongName + "\n")),
            ops);
        const std::vector<LineFailureOf<std::string>> expected{
            {1, Bytes(d + "/"), "y", "The first name does not name a file."},
            {2, Bytes(d + "/.."), "y", "The first name does not name a file."},
            {3, Bytes(d + "/x"), "", "The new name is empty."},
            {4, "", "", "A RENAME line takes exactly two names."},
            {5, Bytes(d + "/x"), Bytes(kTooLongName),
             "The new name is longer than the file system allows (255 bytes)."}};
        QCOMPARE(failures, expected);
        QVERIFY(QDir(d).isEmpty());
    }

    void namesFromTheRootAndFromTheCurrentFolder() {
        // A line given from the current folder means the current folder, where "f" is a
        // folder, not the file "f" of the other folder; a folder among names given from the
        // root is refused too. The run leaves the current folder as it found it.
        QTemporaryDir dir;
        const QString d = dir.path();
        QVERIFY(QDir(d).mkpath("in/sub") && QDir(d).mkpath("cwd/f"));
        for (const char* file : {"in/f", "in/g", "cwd/h"}) {
            QFile put(d + "/" + QLatin1String(file));
            QVERIFY(put.open(QIODevice::WriteOnly));
        }
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(d + "/cwd"));
        PosixFileOperations ops;
        const std::vector<LineFailureOf<std::string>> mixed =
            RunScript(ParseScript(Bytes("REN \"" + d + "/in/g\" g2\nREN f f2\nREN h h2\nREN \"" +
                                        d + "/in/f\" f3\n")),
                      ops);
        const QString afterMixed = QDir::currentPath();
        const std::vector<LineFailureOf<std::string>> fromRoot =
            RunScript(ParseScript(Bytes("REN \"" + d + "/in/sub\" s\nREN \"" + d +
                                        "/in/g2\" g\nREN \"" + d + "/cwd/f\" f4\n")),
                      ops);
        const QString afterFromRoot = QDir::currentPath();
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(mixed, std::vector<LineFailureOf<std::string>>(
                            {{2, "f", "f2", "A folder stands in its place."}}));
        QCOMPARE(fromRoot, std::vector<LineFailureOf<std::string>>(
                               {{1, Bytes(d + "/in/sub"), "s", "A folder stands in its place."},
                                {3, Bytes(d + "/cwd/f"), "f4", "A folder stands in its place."}}));
        QCOMPARE(afterMixed, d + "/cwd");
        QCOMPARE(afterFromRoot, d + "/cwd");
        QCOMPARE(QDir(d + "/in").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"f3", "g", "sub"}));
        QCOMPARE(QDir(d + "/cwd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"f", "h2"}));
        QVERIFY(QFileInfo(d + "/cwd/f").isDir());
        QVERIFY(QFileInfo(d + "/in/sub").isDir());
    }
};

QTEST_GUILESS_MAIN(ScriptParserTest)
#include "ScriptParserTest.moc"
