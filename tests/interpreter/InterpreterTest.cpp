/*
 * Runs tolvane-cmd as a child process and compares its exit status, its two output streams and the
 * files it leaves. Where a test needs a window's batch, Record writes one through JournalStore
 * under a temporary data home, and Run hands the same folder to the child as XDG_DATA_HOME. Record
 * reads file identities from the disk, so it has to come before the test moves the files. A script
 * or record refused as a whole gives exit status 2; lines refused or failed one by one give 1.
 */
#include "journal/JournalStore.h"
#include "platform/system/DescriptorHandOver.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <map>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Run fills this by position, so the order of the fields counts: exchanging the two texts would
// still compile and would mix up the streams.
struct Outcome {
    int exitCode;
    QString standardError;
    QString standardOutput;
};

// `prefix` is a program with its own arguments, put in front of tolvane-cmd: {"setpriv",
// "--regid=65534"} starts setpriv, which gets the path of tolvane-cmd and `arguments` after its
// option. With an empty `dataHome` the child inherits the environment of the test.
Outcome Run(const QStringList& arguments, const QStringList& prefix = {},
            const QString& dataHome = {}) {
    QProcess process;
    if (!dataHome.isEmpty()) {
        // setProcessEnvironment replaces the whole environment, so the copy starts from the
        // system's; otherwise the child would lose PATH and all the rest.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", dataHome);
        process.setProcessEnvironment(environment);
    }
    if (prefix.isEmpty())
        process.start(TOLVANE_CMD, arguments);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{TOLVANE_CMD} + arguments);
    // -1 waits without a time limit. QProcess goes on collecting both streams while it waits, so a
    // child that writes thousands of lines does not block on a full pipe.
    process.waitForFinished(-1);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

// Device and inode number of the name itself; lstat does not follow a link. A rename within one
// file system keeps both numbers, which is how a file is known again under another name. The path
// must exist.
FileIdentity IdentityOf(const QString& path) {
    struct stat status;
    ::lstat(QFile::encodeName(path).constData(), &status);
    return {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
}

// A batch in the window's records for `folder`, as a window leaves it: its steps, the marks of
// those done, and the end mark when it ran to its end.
void Record(const QString& dataHome, const QString& folder,
            const std::vector<std::pair<QString, QString>>& steps, int cycle,
            const std::vector<std::size_t>& marked, bool ended) {
    // The "tolvane" folder under the data home is where the child finds its records when Run gets
    // the same `dataHome`.
    JournalStore store = JournalStore::Open(QFile::encodeName(dataHome + "/tolvane").toStdString());
    QVERIFY(store.ok());
    BatchRecord record;
    record.folderPath = QFile::encodeName(folder).toStdString();
    record.folder = IdentityOf(folder);
    // Plays the steps through in memory to learn which file each one moves. For kSwap, "a" and "b"
    // are read from the disk, while the third step starts from ".tolvane-swap-1", which is not on
    // the disk yet: its identity comes from the map, where the first step put that of "a".
    std::map<QString, FileIdentity> fileOf;
    for (const auto& [from, to] : steps) {
        // Only a name that no earlier step has filled is looked up on the disk, so the files must
        // still stand at their old names.
        if (!fileOf.contains(from))
            fileOf[from] = IdentityOf(folder + "/" + from);
        fileOf[to] = fileOf[from];
        record.steps.push_back({from.toStdString(), to.toStdString(), fileOf[from], cycle});
    }
    std::string error;
    const auto journal = store.Begin(record, error);
    for (const std::size_t step : marked)
        journal->Mark(step, StepState::Done);
    // The --undo test asks for the end mark. The tests of --recover, --record and --record-socket
    // leave it out, so their batch counts as one that has not reached its end.
    if (ended)
        journal->End();
}

// The one record that Record wrote, as a path tolvane-cmd is given.
QString RecordPath(const QString& dataHome) {
    // The path is empty unless the folder holds exactly one file, so a test calls Record once on a
    // fresh data home before it asks for the path.
    const QDir history(dataHome + "/tolvane/history");
    const QStringList names = history.entryList(QDir::Files);
    return names.size() == 1 ? history.filePath(names.front()) : QString();
}

// A window's script for `steps` in `folder`, one line a step.
QByteArray ScriptOf(const QString& folder, const std::vector<std::pair<QString, QString>>& steps) {
    // The old name is written as a full path and the new one bare, since the program refuses a new
    // name with a folder: {"a", "x"} in /t gives RENAME "/t/a" "x". Names go in unescaped, while
    // the program reads "%%" as one percent sign, so the steps need names without one.
    QByteArray script;
    for (const auto& [from, to] : steps)
        script += ("RENAME \"" + folder + "/" + from + "\" \"" + to + "\"\r\n").toUtf8();
    return script;
}

// Exchanges "a" and "b" by way of a temporary name. The order is fixed: each of the last two steps
// moves onto a name that the step before it has just freed.
const std::vector<std::pair<QString, QString>> kSwap = {
    {"a", ".tolvane-swap-1"}, {"b", "a"}, {".tolvane-swap-1", "b"}};

} // namespace

// tolvane-cmd as a program: the lines it carries out, the lines it refuses, its exit status.
class InterpreterTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds this function by its "_data" ending and runs helpAndVersion once for each row.
    // The column names and types must agree with the QFETCH lines there.
    void helpAndVersion_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("starts");
        QTest::newRow("help")
            << "--help"
            << "Usage: tolvane-cmd [--progress] [--record FILE | --record-socket N] [--] SCRIPT\n";
        QTest::newRow("h")
            << "-h"
            << "Usage: tolvane-cmd [--progress] [--record FILE | --record-socket N] [--] SCRIPT\n";
        QTest::newRow("version") << "--version"
                                 << "tolvane-cmd 1.03\n";
        QTest::newRow("v") << "-v"
                           << "tolvane-cmd 1.03\n";
    }
    void helpAndVersion() {
        QFETCH(QString, option);
        QFETCH(QString, starts);
        const Outcome outcome = Run({option});
        QCOMPARE(outcome.exitCode, 0);
        // Only the beginning is compared, so the help may say more below its usage line.
        QVERIFY2(outcome.standardOutput.startsWith(starts), qPrintable(outcome.standardOutput));
        QCOMPARE(outcome.standardError, QString());
    }

    // "--" ends the options: a script may be named like one.
    void doubleDashEndsOptions() {
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("--help"), ("RENAME \"" + dir.filePath("a") + "\" \"b\"\r\n").toUtf8());
        QProcess process;
        // Run sets no working folder, so the process is started by hand here: the script has to be
        // named by the bare text "--help", as its full path would not look like an option.
        process.setWorkingDirectory(dir.path());
        process.start(TOLVANE_CMD, {"--", "--help"});
        process.waitForFinished(-1);
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(Read(dir.filePath("b")), QByteArray("a"));
    }

    // Input that would hang the run or exhaust memory is refused at once.
    void boundedInput_data() {
        // `kind` chooses what boundedInput puts at the script's path, and `reason` is the end of
        // the message that it expects.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("fifo") << "fifo"
                              << "it is not a regular file";
        QTest::newRow("device") << "device"
                                << "it is not a regular file";
        QTest::newRow("over-64-MiB") << "large"
                                     << "it is larger than 64 MiB, more than any batch needs";
        QTest::newRow("line-over-16-KiB") << "long-line"
                                          << "line 2 is longer than 16 KiB";
    }
    void boundedInput() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QString path = dir.filePath("s.bat");
        // A fifo without a writer would block an ordinary open, and /dev/zero never ends. The
        // large file is one byte over the limit, (64 << 20) + 1 = 67108865 bytes, and resize makes
        // it without writing that much. The second line of the last script has 7 + 16384 + 2 =
        // 16393 bytes before its line end, just over 16 KiB, after a first line that is short.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            path = "/dev/zero";
        else if (kind == "large")
            QVERIFY(QFile(path).open(QIODevice::WriteOnly) && QFile::resize(path, (64 << 20) + 1));
        else
            Put(path, "RENAME a b\r\nRENAME " + QByteArray(16 * 1024, 'x') + " b\r\n");
        const Outcome outcome = Run({path});
        // Status 2 and this single message also show that the good first line of the long-line
        // script is not tried: it would fail with a message of its own.
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.standardError, "tolvane-cmd: cannot read " + path + ": " + reason + "\n");
    }

    // A file whose size the system gives as 0 while it holds lines (a /proc file) is still read
    // to its end, its buffer growing as it fills: every line of it is there, refused.
    void scriptLargerThanItsSizeReadWhole() {
        // /proc/self is a different folder for each process, so the child reads its own status,
        // not this text. The test relies only on both having the same number of lines.
        QFile own("/proc/self/status");
        QVERIFY(own.open(QIODevice::ReadOnly));
        const qsizetype lines = own.readAll().count('\n');
        // After an empty read the loop below would expect no messages at all, and the comparison
        // would show nothing about reading to the end.
        QVERIFY(lines > 10);
        const Outcome outcome = Run({"--recorded", "/proc/self/status"});
        QCOMPARE(outcome.exitCode, 1);
        QString expected;
        for (qsizetype line = 1; line <= lines; ++line)
            expected += QStringLiteral("tolvane-cmd: line %1: Only RENAME and REN lines are "
                                       "carried out; this line is not.\n")
                            .arg(line);
        QCOMPARE(outcome.standardError, expected);
    }

    // A script of several MiB is read in chunks side by side: its lines come through whole and
    // in their places, the renames at its start, middle and end, and the refused line's number.
    void largeScriptReadWhole() {
        QTemporaryDir dir;
        // The script has a folder of its own, so Contents of the other one lists just the three
        // renamed files.
        QTemporaryDir scripts;
        for (const char* name : {"a", "b", "c"})
            Put(dir.filePath(name), name);
        // Seven blank lines take 1 + 2 + ... + 7 = 28 bytes, so 600000 of them take 2399995. The
        // two runs together, 4799990 bytes, pass the 4 MiB (4194304) that the size check below
        // asks for; a smaller count could fall under it.
        constexpr int kBlankLines = 600000;
        // Blank lines of every length from 1 to 7 bytes: a chunk read to the wrong place would
        // shift the lines after it.
        QByteArray blanks;
        for (int i = 0; i < kBlankLines; ++i)
            blanks += QByteArray(i % 7, ' ') + '\n';
        const QString script = scripts.filePath("s.bat");
        // The three renames end in CRLF, in LF and with no line end at all, so the last one must
        // be carried out although the file stops right behind it.
        Put(script, QFile::encodeName("REN \"" + dir.filePath("a") + "\" a2\r\n") + blanks +
                        QFile::encodeName("REN \"" + dir.filePath("b") + "\" b2\n") + blanks +
                        "ECHO x\r\n" + QFile::encodeName("REN \"" + dir.filePath("c") + "\" c2"));
        QVERIFY(QFileInfo(script).size() > 4 << 20);
        const Outcome outcome = Run({"--recorded", script});
        QCOMPARE(outcome.exitCode, 1);
        // The ECHO line comes after a rename, 600000 blanks, a rename and 600000 more blanks: 1 +
        // 600000 + 1 + 600000 + 1 = 1200003. Blank lines count as lines but bring no message.
        QCOMPARE(outcome.standardError,
                 QString("tolvane-cmd: line %1: Only RENAME and REN lines are carried out; this "
                         "line is not.\n")
                     .arg(2 * kBlankLines + 3));
        QCOMPARE(Contents(dir.path()), (QStringList{"a2=a", "b2=b", "c2=c"}));
    }

    // Each folder of a script is held by the path the script gives, its last name never through
    // a link; a folder at a file's name is not renamed.
    void foldersHeldAsTheScriptNamesThem() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("real/sub"));
        Put(dir.filePath("real/a"), "a");
        QVERIFY(QFile::link(dir.filePath("real"), dir.filePath("link")));
        // All three lines lead into the same real folder. The first goes through the link and is
        // refused, so "a" is still there for the third to rename; a link that was followed would
        // leave "b" instead of "d".
        Put(dir.filePath("s.bat"), ("RENAME \"" + dir.filePath("link/a") + "\" \"b\"\r\n" +
                                    "RENAME \"" + dir.filePath("real/sub") + "\" \"c\"\r\n" +
                                    "RENAME \"" + dir.filePath("real/a") + "\" \"d\"\r\n")
                                       .toUtf8());
        const Outcome outcome = Run({dir.filePath("s.bat")});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.standardError, "tolvane-cmd: line 1: \"" + dir.filePath("link/a") +
                                            "\" -> \"b\": A part of the path is not a folder.\n"
                                            "tolvane-cmd: line 2: \"" +
                                            dir.filePath("real/sub") +
                                            "\" -> \"c\": A folder stands in its place.\n");
        // Folders are listed along with files, so the result shows "sub" still under its old name.
        QCOMPARE(QDir(dir.filePath("real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"d", "sub"}));
    }

    // --undo takes the window's newest batch of the folder back, file by file by identity; a
    // file put at a new name since stays where it is.
    void undoFromTheRecords() {
        QTemporaryDir data;
        QTemporaryDir dir;
        for (const char* name : {"a", "b", "c"})
            Put(dir.filePath(name), name);
        // The record is written before the renames below, while each file is still at the name
        // where Record looks it up. These steps do not depend on one another and pass -1 as their
        // cycle; the swaps pass 0.
        Record(data.path(), dir.path(), {{"a", "x"}, {"b", "y"}, {"c", "z"}}, -1, {0, 1, 2}, true);
        for (const auto& [from, to] : {std::pair{"a", "x"}, {"b", "y"}, {"c", "z"}})
            QVERIFY(QFile::rename(dir.filePath(from), dir.filePath(to)));
        // The file of "c" is moved aside, not deleted: it keeps its inode number in use, so the
        // new "z" is sure to have another identity than the one recorded.
        QVERIFY(QFile::rename(dir.filePath("z"), dir.filePath("kept")));
        Put(dir.filePath("z"), "someone else's");

        const Outcome outcome = Run({"--undo", dir.path()}, {}, data.path());

        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(
            outcome.standardError,
            QString("tolvane-cmd: \"z\" -> \"c\": The file at this name is not the one listed.\n"));
        // The step that fails does not hold back the other two, since each goes back by itself.
        QCOMPARE(outcome.standardOutput, QString("tolvane-cmd: 2 of 3 renames undone.\n"));
        QCOMPARE(Contents(dir.path()), (QStringList{"a=a", "b=b", "kept=c", "z=someone else's"}));
        QCOMPARE(Run({"--undo", dir.path()}, {}, data.path()).exitCode, 1);
    }

    // A script run by hand records itself, so tolvane-cmd --undo takes it back.
    void scriptRunByHandIsRecorded() {
        QTemporaryDir data;
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("b"), "b");
        Put(dir.filePath("s.bat"), ("RENAME \"" + dir.filePath("a") + "\" \"x\"\r\nRENAME \"" +
                                    dir.filePath("b") + "\" \"y\"\r\n")
                                       .toUtf8());
        // No --record is given and the data home is fresh, so the batch that --undo finds below
        // can only have been written by this run. Both runs need the same data home.
        QCOMPARE(Run({dir.filePath("s.bat")}, {}, data.path()).exitCode, 0);
        QCOMPARE(Read(dir.filePath("x")), QByteArray("a"));

        const Outcome undone = Run({"--undo", dir.path()}, {}, data.path());

        QCOMPARE(undone.exitCode, 0);
        QCOMPARE(undone.standardOutput, QString("tolvane-cmd: 2 of 2 renames undone.\n"));
        QCOMPARE(Read(dir.filePath("a")), QByteArray("a"));
        QCOMPARE(Read(dir.filePath("b")), QByteArray("b"));
    }

    // A batch killed in the middle of a swap, its progress marks lost: --recover finds each
    // file by identity and rolls the batch back, or with --finish carries it to its end.
    void recoverAKilledSwap_data() {
        // `after` lists name=content. Each file starts with its own name as content, so "a=b"
        // means that the file once called "b" now stands at "a".
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("roll-back") << QStringList{"--recover"} << QStringList{"a=a", "b=b"};
        QTest::newRow("finish") << QStringList{"--recover", "--finish"}
                                << QStringList{"a=b", "b=a"};
    }
    void recoverAKilledSwap() {
        QFETCH(QStringList, options);
        QFETCH(QStringList, after);
        QTemporaryDir data;
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("b"), "b");
        // No step is marked done although two of the three are carried out below, so the marks
        // alone would say that nothing has moved.
        Record(data.path(), dir.path(),
               {{"a", ".tolvane-swap-1"}, {"b", "a"}, {".tolvane-swap-1", "b"}}, 0, {}, false);
        // This leaves the file of "a" at ".tolvane-swap-1", that of "b" at "a", and nothing at
        // "b". Rolling back takes two renames, "a" to "b" and then the temporary name to "a";
        // finishing takes only the last step.
        QVERIFY(QFile::rename(dir.filePath("a"), dir.filePath(".tolvane-swap-1")));
        QVERIFY(QFile::rename(dir.filePath("b"), dir.filePath("a")));

        const Outcome outcome = Run(options + QStringList{dir.path()}, {}, data.path());

        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.standardError, QString());
        QCOMPARE(Contents(dir.path()), after);
        // The first recovery must also have closed the batch: a second one finds nothing that
        // stopped before its end.
        QCOMPARE(Run({"--recover", dir.path()}, {}, data.path()).standardOutput,
                 "tolvane-cmd: no renaming of " + dir.path() + " stopped before its end.\n");
    }

    // With the window's record, each line is its step: the second step of a swap fails (its
    // file swapped for another, or gone), so the cycle stops there and its first step goes
    // back by identity; no file keeps the temporary name and the record says nothing was done.
    // The window hands its record over a socket once it is written, and a go once it is on
    // disk: a socket that closes without the record, or without the go (the record could not
    // be forced to disk), renames nothing.
    void aRecordNotOnDiskRenamesNothing_data() {
        // The rows differ in how far the window gets: it closes the socket at once, or hands over
        // the record and then closes without the go. The outcome must be the same.
        QTest::addColumn<bool>("handed");
        QTest::newRow("no record") << false;
        QTest::newRow("record without go") << true;
    }
    void aRecordNotOnDiskRenamesNothing() {
        QFETCH(bool, handed);
        QTemporaryDir data;
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("b"), "b");
        Record(data.path(), dir.path(), kSwap, 0, {}, false);
        Put(data.filePath("s.bat"), ScriptOf(dir.path(), kSwap));
        int ends[2];
        // The test plays the window on ends[0], and the child gets the other end. Both are created
        // to close on exec, so neither of these two descriptors reaches the child.
        QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
        if (handed) {
            const int record = ::open(QFile::encodeName(RecordPath(data.path())).constData(),
                                      O_RDONLY | O_CLOEXEC);
            // What is sent stays readable after this end closes, so the child, started later,
            // still receives the record and then meets the end of the stream where the go should
            // be.
            QVERIFY(HandOverDescriptor(ends[0], record));
            ::close(record);
        }
        ::close(ends[0]);
        // dup gives a descriptor that stays open across exec, so the child inherits it under the
        // same number, which goes on its command line. If ends[0] were inherited too, the child
        // would hold the other side open itself and would wait for a go without ever seeing the
        // socket close.
        const int theirs = ::dup(ends[1]);
        ::close(ends[1]);

        const Outcome outcome = Run(
            {"--record-socket", QString::number(theirs), data.filePath("s.bat")}, {}, data.path());
        ::close(theirs);

        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.standardError,
                 QString("tolvane-cmd: nothing was renamed: the batch record did not come.\n"));
        QCOMPARE(Contents(dir.path()), (QStringList{"a=a", "b=b"}));
    }

    // Both rows make the second step of the swap fail: the file of "b" now stands at "kept", and
    // "b" is either taken by another file or free. In both, "a" ends at its own name, since its
    // first step is taken back.
    void recordedCycleStopsAtItsFailedStep_data() {
        QTest::addColumn<bool>("swapped");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("source-swapped") << true << "The file at this name is not the one listed."
                                        << QStringList{"a=a", "b=another", "kept=b"};
        QTest::newRow("source-gone")
            << false << "The file does not exist." << QStringList{"a=a", "kept=b"};
    }
    void recordedCycleStopsAtItsFailedStep() {
        QFETCH(bool, swapped);
        QFETCH(QString, reason);
        QFETCH(QStringList, after);
        QTemporaryDir data;
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("b"), "b");
        // The record takes the identity of "b" before that file is moved away. The file lives on
        // as "kept", so one newly made at "b" cannot have the same inode number.
        Record(data.path(), dir.path(), kSwap, 0, {}, false);
        QVERIFY(QFile::rename(dir.filePath("b"), dir.filePath("kept")));
        if (swapped)
            Put(dir.filePath("b"), "another");
        Put(data.filePath("s.bat"), ScriptOf(dir.path(), kSwap));

        const Outcome outcome =
            Run({"--record", RecordPath(data.path()), data.filePath("s.bat")}, {}, data.path());

        QCOMPARE(outcome.exitCode, 1);
        // There is one message only: the third step is dropped along with its cycle and gets none
        // of its own.
        QCOMPARE(outcome.standardError,
                 "tolvane-cmd: line 2: \"" + dir.filePath("b") + "\" -> \"a\": " + reason + "\n");
        QCOMPARE(Contents(dir.path()), after);
        // Opens the store anew after the child has ended, so the states compared are those it left
        // on the disk.
        JournalStore store =
            JournalStore::Open(QFile::encodeName(data.path() + "/tolvane").toStdString());
        BatchRecord record;
        // Read takes the record's bare file name, not the full path that --record is given.
        QVERIFY(store.Read(QFileInfo(RecordPath(data.path())).fileName().toStdString(), record));
        // The first step was done and then taken back, so it is Undone. The one that failed stays
        // Planned, just like the third, which was not tried.
        QCOMPARE(record.states, (std::vector<StepState>{StepState::Undone, StepState::Planned,
                                                        StepState::Planned}));
    }

    // A record that is not the script's batch refuses the whole run: nothing moves.
    void recordThatDoesNotMatchRefuses_data() {
        // The record holds the single step "a" to "x", and each script departs from it in one way.
        // "%1" stands for the test's folder, which is not known until the test runs.
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("why");
        QTest::newRow("other-name")
            << QByteArray("RENAME \"%1/a\" \"c\"\r\n") << "line 1 is not the record's step 1";
        // The first line does match the record, yet it is not carried out either: the comparison
        // covers the whole script before anything moves.
        QTest::newRow("more-lines")
            << QByteArray("RENAME \"%1/a\" \"x\"\r\nRENAME \"%1/b\" \"y\"\r\n")
            << "the script has 2 lines and the record 1 steps";
        QTest::newRow("other-folder")
            << QByteArray("RENAME \"%1/sub/a\" \"x\"\r\n") << "its folder is another one";
    }
    void recordThatDoesNotMatchRefuses() {
        QFETCH(QByteArray, script);
        QFETCH(QString, why);
        QTemporaryDir data;
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("b"), "b");
        Put(dir.filePath("sub/a"), "sub");
        Record(data.path(), dir.path(), {{"a", "x"}}, -1, {}, false);
        // arg() fills every "%1" in the text, so the script with two lines gets the folder in
        // both.
        Put(data.filePath("s.bat"), QString::fromUtf8(script).arg(dir.path()).toUtf8());

        const Outcome outcome =
            Run({"--record", RecordPath(data.path()), data.filePath("s.bat")}, {}, data.path());

        QCOMPARE(outcome.exitCode, 2);
        QVERIFY2(outcome.standardError.startsWith(
                     "tolvane-cmd: nothing was renamed: the batch record does not match the "
                     "script: "),
                 qPrintable(outcome.standardError));
        QVERIFY2(outcome.standardError.contains(why), qPrintable(outcome.standardError));
        QCOMPARE(Contents(dir.path()), (QStringList{"a=a", "b=b"}));
    }

    void carriesOutOnlyRenameLines() {
        QTemporaryDir dir;
        const QString d = dir.path();
        for (const char* name : {"a.txt", "b.txt", "keep.txt", "100%.txt"})
            Put(d + "/" + name, name);
        const QByteArray script =
            QFile::encodeName("RENAME \"" + d +
                              "/a.txt\" \"A new.txt\"\r\n" // 1: carried out
                              "DEL \"" +
                              d +
                              "/keep.txt\"\r\n" // 2: another command
                              "ren \"" +
                              d + "/b.txt\" \"" + d +
                              "/x.txt\"\r\n" // 3: second name with a folder
                              "RENAME \"" +
                              d +
                              "/100%%.txt\" \"*.txt\"\r\n" // 4: literal names
                              "RENAME \"" +
                              d + "/gone.txt\" \"g.txt\"\r\n"); // 5: missing file
        Put(dir.filePath("script.bat"), script);
        const Outcome outcome = Run({dir.filePath("script.bat")});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(
            outcome.standardError,
            "tolvane-cmd: line 2: Only RENAME and REN lines are carried out; this line is not.\n"
            "tolvane-cmd: line 3: \"" +
                d + "/b.txt\" -> \"" + d +
                "/x.txt\": The new name holds \"/\"; a file is renamed within its own folder.\n"
                "tolvane-cmd: line 5: \"" +
                d + "/gone.txt\" -> \"g.txt\": The file does not exist.\n");
        QCOMPARE(QDir(d).entryList(QDir::Files, QDir::Name),
                 QStringList({"*.txt", "A new.txt", "b.txt", "keep.txt", "script.bat"}));
        // Each file was filled with its old name, so the content tells which file has arrived
        // under the new one.
        QCOMPARE(Read(d + "/A new.txt"), QByteArray("a.txt"));
        QCOMPARE(Read(d + "/*.txt"), QByteArray("100%.txt"));
    }

    void allDoneExitsZero() {
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("s.bat"),
            QFile::encodeName("RENAME \"" + dir.filePath("a") + "\" \"b\"\r\n"));
        const Outcome outcome = Run({dir.filePath("s.bat")});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.standardError, QString());
        QCOMPARE(Read(dir.filePath("b")), QByteArray("a"));
    }

    void progressLinesCountEveryLine() {
        QTemporaryDir dir;
        QByteArray script;
        for (const char* name : {"a", "b", "c"}) {
            Put(dir.filePath(name), name);
            script +=
                QFile::encodeName("RENAME \"" + dir.filePath(name) + "\" \"" + name + "2\"\r\n");
        }
        // A line that is refused still counts: with three renames before it, the last progress
        // line must say 4. It also makes the exit status 1.
        script += "DEL x\r\n";
        Put(dir.filePath("s.bat"), script);
        const Outcome outcome = Run({"--progress", dir.filePath("s.bat")});
        QCOMPARE(outcome.exitCode, 1);
        // Paced: the first line and the last are always there, counts only grow.
        const QStringList lines = outcome.standardOutput.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QString("progress 1"));
        QCOMPARE(lines.last(), QString("progress 4"));
        int last = 0;
        for (const QString& line : lines) {
            QVERIFY2(line.startsWith("progress "), qPrintable(line));
            // The number starts after the 9 characters of "progress ". Text that is no number
            // gives 0 and fails the check below, because the first line has already raised `last`
            // to 1.
            const int count = line.mid(9).toInt();
            QVERIFY(count >= last);
            last = count;
        }
        QCOMPARE(Read(dir.filePath("c2")), QByteArray("c"));
        // Without the option, nothing on standard output.
        QCOMPARE(Run({dir.filePath("s.bat")}).standardOutput, QString());
    }

    void unreadableScript() {
        const Outcome outcome = Run({"/nonexistent/s.bat"});
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(
            outcome.standardError,
            QString("tolvane-cmd: cannot read /nonexistent/s.bat: No such file or directory\n"));
        // With no script named at all, the status is the same as for one that cannot be read.
        QCOMPARE(Run({}).exitCode, 2);
    }

    // Changing the user takes rights that an ordinary account lacks, so setpriv is first tried on
    // the harmless "true", and the test is skipped where that fails.
    void otherUserInReadOnlyFolder() {
        // Root renames inside a mode 0555 folder; another user cannot.
        if (QProcess::execute("setpriv",
                              {"--reuid=65534", "--regid=65534", "--clear-groups", "true"}) != 0)
            QSKIP("setpriv cannot run a program as another user here");
        QTemporaryDir dir;
        // QTemporaryDir gives its folder to the owner alone. The other user needs to enter it to
        // reach the script and the folder inside.
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
        const QString folder = dir.filePath("ro");
        QVERIFY(QDir().mkdir(folder));
        Put(folder + "/a.txt", "a");
        // A rename needs write permission on the folder, not on the file, so taking it from the
        // folder is what makes the rename fail.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
        Put(dir.filePath("s.bat"),
            QFile::encodeName("RENAME \"" + folder + "/a.txt\" \"b.txt\"\r\n"));
        // The other user must be able to read the script; otherwise the run would end with status
        // 2 before it reached the rename.
        QFile::setPermissions(dir.filePath("s.bat"),
                              QFileDevice::ReadOwner | QFileDevice::ReadOther);
        // setpriv replaces itself with tolvane-cmd once the user is changed, so the status and
        // messages collected here are those of tolvane-cmd.
        const Outcome outcome = Run({dir.filePath("s.bat")}, {"setpriv", "--reuid=65534",
                                                              "--regid=65534", "--clear-groups"});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.standardError, "tolvane-cmd: line 1: \"" + folder +
                                            "/a.txt\" -> \"b.txt\": Permission denied.\n");
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
};

// Runs the tests under a QCoreApplication, which needs no display and is enough for QProcess. The
// .moc file is included below because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(InterpreterTest)
#include "InterpreterTest.moc"
