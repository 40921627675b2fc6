/*
 * Checks how a text of rename commands is parsed, matched to a batch record, carried out and
 * reported on failure. Text goes in through ParseScript or the ParsedScript constructor; the
 * resulting commands are compared field by field, or handed on to RecordMismatch or RunScript,
 * whose answers are compared whole. The parsing, matching and message tests run on strings in
 * memory, fed by rows from the matching _data slots. The last two tests rename on the real file
 * system, each inside a temporary folder of its own, and the final one also changes the current
 * folder of the whole process and has to put it back.
 */
#include "interpreter/ScriptParser.h"
#include "interpreter/ScriptExecutor.h"

#include "platform/system/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Decodes by explicit length, so the view needs no terminator and a NUL inside it does not cut the
// text short. Bytes that are not valid UTF-8 come out as replacement characters.
QString Text(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// Uses Qt's encoding for file names, so the parser gets the same bytes that a path from the file
// system would have.
std::string Bytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// A command as one line of text: its number, then its names or why it is refused.
QString Described(const ScriptCommand& command) {
    // An empty refusal is the sign of an accepted command. Both names go into one arg call because
    // that fills %2 and %3 in a single pass: with chained calls, a source name holding "%3" would
    // itself be filled in with the new name.
    return command.refusal.empty()
               ? QString("%1 \"%2\" \"%3\"")
                     .arg(command.lineNumber)
                     .arg(Text(command.sourcePath), Text(command.newName))
               : QString("%1 %2").arg(command.lineNumber).arg(Text(command.refusal));
}

// A window's script of `lines` lines over one folder with its batch record, line N step N.
struct MatchingBatch {
    std::string script;
    BatchRecord record;
};

// Builds both sides from the same names so that they agree until a test alters one. Step i stands
// on line i + 1: step 0 is the line RENAME "/photos/IMG_0.jpg" "Trip 0.jpg". The names hold no
// percent sign or double quote, so they can go into the script without doubling or refusal.
MatchingBatch Matching(int lines) {
    MatchingBatch batch;
    for (int i = 0; i < lines; ++i) {
        const std::string from = "IMG_" + std::to_string(i) + ".jpg";
        const std::string to = "Trip " + std::to_string(i) + ".jpg";
        batch.script += "RENAME \"/photos/" + from + "\" \"" + to + "\"\r\n";
        // The record keeps the bare file name, while the script line has the folder in front of
        // it.
        batch.record.steps.push_back({from, to, {}, -1});
    }
    // One state for each step, so the two lists stay equally long.
    batch.record.states.assign(std::size_t(lines), StepState::Planned);
    return batch;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot with the same name plus "_data" supplies
// its rows. The names and types given to addColumn must agree with those in QFETCH, which looks
// columns up by name at run time.
class ScriptParserTest : public QObject {
    Q_OBJECT

private slots:
    // Accepted rows leave the refusal empty; refused rows leave both names empty, so a refused
    // command must not carry half-read names.
    void parseLine_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("written/quoted") << "RENAME \"/photos/IMG 1.jpg\" \"Photo_001.jpg\""
                                        << "/photos/IMG 1.jpg"
                                        << "Photo_001.jpg"
                                        << "";
        // A doubled percent sign stands for one: "100%%" reads as "100%", and the four in "%%%%x"
        // as two.
        QTest::newRow("written/percent-doubled") << "RENAME \"/a/100%%.txt\" \"%%%%x\""
                                                 << "/a/100%.txt"
                                                 << "%%x"
                                                 << "";
        // An empty quoted name still counts as a name, so the parser accepts the line; it is
        // RunScript that refuses the empty new name.
        QTest::newRow("written/empty-new-name") << "RENAME \"/a/b.txt\" \"\""
                                                << "/a/b.txt"
                                                << ""
                                                << "";
        QTest::newRow("hand/ren-lower-unquoted") << "ren a.txt b.txt"
                                                 << "a.txt"
                                                 << "b.txt"
                                                 << "";
        // The command word is matched in any letter case, and tabs and spaces separate words
        // alike. Blanks before the command and after the last name belong to neither, while the
        // one inside the quotes stays in the name.
        QTest::newRow("hand/mixed-case-tabs") << "\t ReNaMe\t\"a b\"\t c "
                                              << "a b"
                                              << "c"
                                              << "";
        // A percent sign that is not doubled stays as it is: nothing is looked up in the
        // environment or replaced by an argument.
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
        // The command word must be followed by a blank; a quote straight after it makes the line
        // some other command.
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
        // The ampersand does not start a second command. What follows the second name is just more
        // words, so the whole line is refused and its first part is not carried out alone.
        QTest::newRow("refused/chained-command") << "RENAME \"a\" \"b\" & DEL x"
                                                 << ""
                                                 << ""
                                                 << "A RENAME line takes exactly two names.";
        // The NUL is appended as a QChar because a C string literal would end at it.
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
        // A refused line still gives a command, so its refusal can be reported with its line
        // number.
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

    // A script is parsed in chunks cut at line ends, side by side: whatever the chunks, every
    // line keeps its number, its names and its refusal, and blank lines leave no gap.
    void parseInChunks_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QStringList>("commands");
        // The last line has no line end and must still be read.
        QTest::newRow("lines-of-every-length")
            << QByteArray("REN a1 b1\nRENAME \"/f/a long name 2\" \"n2\"\r\nREN a3 b3\n"
                          "REN \"/f/%%4\" \"x%%y\"\r\nREN a5 b5 c5\nren a6 b6")
            << QStringList{"1 \"a1\" \"b1\"",
                           "2 \"/f/a long name 2\" \"n2\"",
                           "3 \"a3\" \"b3\"",
                           "4 \"/f/%4\" \"x%y\"",
                           "5 A RENAME line takes exactly two names.",
                           "6 \"a6\" \"b6\""};
        QTest::newRow("blank-lines-closed-up")
            << QByteArray("\n\nREN a b\n \t\r\n\nREN c d\n\n\n\n\r\n  \nREN e f\n\n\n")
            << QStringList{"3 \"a\" \"b\"", "6 \"c\" \"d\"", "12 \"e\" \"f\""};
        // The NUL is joined on as a single character, since QByteArray reads a literal only up to
        // its first NUL. The byte 0xff occurs in no valid UTF-8 text.
        QTest::newRow("refusals-in-late-lines")
            << QByteArray("REN a b\nREN c d\nREN e f\nREN g h\nREN \xff i\nREN j") + '\0' +
                   QByteArray(" k\nDEL x\nREN \"l m\r\n")
            << QStringList{"1 \"a\" \"b\"",
                           "2 \"c\" \"d\"",
                           "3 \"e\" \"f\"",
                           "4 \"g\" \"h\"",
                           "5 The line is not valid text in this system's encoding, so its names "
                           "cannot be used safely.",
                           "6 The line holds a NUL character.",
                           "7 Only RENAME and REN lines are carried out; this line is not.",
                           "8 A name has no closing double quote."};
    }
    void parseInChunks() {
        QFETCH(QByteArray, script);
        QFETCH(QStringList, commands);
        // From a chunk a byte to the whole script in one: the cuts fall at every kind of place.
        for (qsizetype least = 1; least <= script.size(); ++least) {
            // The length is passed along so that the view reaches past the NUL in the last row's
            // script.
            const ParsedScript parsed(std::string_view(script.data(), std::size_t(script.size())),
                                      std::size_t(least));
            QStringList got;
            for (const ScriptCommand& command : parsed)
                got += Described(command);
            // The whole list is compared, so a lost, repeated or misplaced command at a chunk
            // border shows up as well as a wrong one.
            QCOMPARE(got, commands);
        }
    }

    // A script of many lines is matched to its record in chunks side by side: the first line
    // that differs is the one reported, wherever it stands.
    void matchInChunks_data() {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("blankFirst"); // a blank line before the script's first
        QTest::addColumn<QList<int>>("renamedSteps");
        QTest::addColumn<QString>("mismatch");
        // An empty mismatch means that script and record agree.
        QTest::newRow("whole") << 20000 << 0 << QList<int>{} << "";
        QTest::newRow("last-line-differs")
            << 20000 << 0 << QList<int>{19999} << "line 20000 is not the record's step 20000";
        QTest::newRow("first-of-three-reported") << 20000 << 0 << QList<int>{9000, 17000, 6000}
                                                 << "line 6001 is not the record's step 6001";
        QTest::newRow("line-numbers-after-a-blank-line")
            << 20000 << 1 << QList<int>{12345} << "line 12347 is not the record's step 12346";
        QTest::newRow("few-lines-on-one-thread")
            << 30 << 0 << QList<int>{29} << "line 30 is not the record's step 30";
    }
    void matchInChunks() {
        QFETCH(int, lines);
        QFETCH(int, blankFirst);
        QFETCH(QList<int>, renamedSteps);
        QFETCH(QString, mismatch);
        MatchingBatch batch = Matching(lines);
        // Only the record is changed, so the script line still parses and differs from its step in
        // the new name alone.
        for (const int step : renamedSteps)
            batch.record.steps[std::size_t(step)].to += "~";
        const ParsedScript script(std::string(std::size_t(blankFirst), '\n') + batch.script);
        QCOMPARE(QString::fromStdString(RecordMismatch(script, batch.record)), mismatch);
    }

    void failureLine_data() {
        QTest::addColumn<int>("lineNumber");
        QTest::addColumn<QString>("sourcePath");
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        // The names contain the message's own separators, ": " and " -> ", so the quotes are what
        // keeps the parts apart.
        QTest::newRow("file") << 3 << QStringLiteral("/p/a: b.jpg") << QStringLiteral("c -> d.jpg")
                              << "A file with that name already exists."
                              << QStringLiteral("tolvane-cmd: line 3: \"/p/a: b.jpg\" -> \"c -> "
                                                "d.jpg\": A file with that name already exists.");
        // With both names empty the message leaves out the quoted pair and goes straight from line
        // number to reason.
        QTest::newRow("no-file") << 12 << ""
                                 << ""
                                 << "A RENAME line takes exactly two names."
                                 << "tolvane-cmd: line 12: A RENAME line takes exactly two names.";
        // Names are shown as they are: the percent sign is not doubled as it would be in a script,
        // and the tab is not escaped.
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
        // One byte over the limit of 255, since each "n" takes one byte.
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
        // mkpath also creates the parents, "in" and "cwd".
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
        // This run needs the first one's result: "g2" exists only because the mixed script renamed
        // "g", and it is named back here.
        const std::vector<LineFailureOf<std::string>> fromRoot =
            RunScript(ParseScript(Bytes("REN \"" + d + "/in/sub\" s\nREN \"" + d +
                                        "/in/g2\" g\nREN \"" + d + "/cwd/f\" f4\n")),
                      ops);
        const QString afterFromRoot = QDir::currentPath();
        // Goes back before the comparisons, because a failing QCOMPARE returns from the test at
        // once and would leave the process in a folder that is about to be deleted.
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(mixed, std::vector<LineFailureOf<std::string>>(
                            {{2, "f", "f2", "A folder stands in its place."}}));
        QCOMPARE(fromRoot, std::vector<LineFailureOf<std::string>>(
                               {{1, Bytes(d + "/in/sub"), "s", "A folder stands in its place."},
                                {3, Bytes(d + "/cwd/f"), "f4", "A folder stands in its place."}}));
        QCOMPARE(afterMixed, d + "/cwd");
        QCOMPARE(afterFromRoot, d + "/cwd");
        // QDir lists entries sorted by name by default, so the expected lists are in that order.
        QCOMPARE(QDir(d + "/in").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"f3", "g", "sub"}));
        QCOMPARE(QDir(d + "/cwd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList({"f", "h2"}));
        // The listing gives names only; this tells the refused folders from files of the same
        // name.
        QVERIFY(QFileInfo(d + "/cwd/f").isDir());
        QVERIFY(QFileInfo(d + "/in/sub").isDir());
    }
};

// Runs the tests under a core application without a GUI, so no display is needed. The moc file has
// to be included here because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(ScriptParserTest)
#include "ScriptParserTest.moc"
