/*
 * Runs rename batches against faults made on a real Linux file system, then compares both the
 * messages shown and the folder's contents. A case fills a temporary folder and usually a row
 * list, brings about its fault, runs the batch per row, by script or through tolvane-cmd, and
 * reads the folder back. Faults come from changes on disk, from guard objects that hold a
 * condition for their lifetime, or from a PosixFileOperations subclass handed to the run. Guards
 * are declared after the folders they act on, so they are undone first.
 */
#include "tests/reliability/RawFolder.h"

#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/BatchScript.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "rows/RenameListModel.h"
#include "tests/support/BothMethods.h"
#include "tests/support/ButtonScript.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <functional>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder of three files, each holding its own name.
RawFolder::Contents ThreeFiles() {
    // Content equal to the original name makes a file traceable after a rename: {"m.txt", "b.txt"}
    // in an expectation reads as "b.txt is now called m.txt".
    return {{"a.txt", "a.txt"}, {"b.txt", "b.txt"}, {"keep.txt", "keep.txt"}};
}

// QVERIFY leaves the function it stands in, which is why this returns void. A failed Put ends Make
// and is recorded as a failure, but the caller carries on after the call.
void Make(const QString& folder, const RawFolder::Contents& contents) {
    for (const auto& [name, content] : contents)
        QVERIFY(RawFolder::Put(folder, name, content));
}

// A temporary folder that starts with ThreeFiles().
struct ThreeFileFolder : RawFolder::TempDir {
    ThreeFileFolder() { Make(path(), ThreeFiles()); }
};

// Wraps the one message of a script run in a list, so it compares with the same QStringList form
// that the per-row method yields.
QStringList RunScript(const RenameListModel& list, const QString& folder, FileOperations& ops,
                      const QString& scriptFolder) {
    return {RunRecordedScript(list, folder, scriptFolder, ops).message.text};
}

// Runs with the plain system calls, for faults that are already on disk before the batch starts.
// Cases that put the fault into the calls themselves pass their own operations to RunMethod
// instead.
QStringList Run(const QString& executor, const RenameListModel& list, const QString& folder) {
    PosixFileOperations ops;
    return RunMethod(executor, list, folder, ops).shown;
}

// chattr +i for the life of the guard: even root can then neither add, remove nor rename an
// entry of the folder.
class Immutable {
public:
    // QProcess::execute gives a negative number when chattr cannot be started or crashes, and its
    // exit status otherwise, so comparing with 0 covers a missing tool as well as a refused flag.
    // A caller must test ok before relying on the folder being locked.
    explicit Immutable(const QString& path)
        : path(path)
        , ok(QProcess::execute("chattr", {"+i", path}) == 0) {}
    // The flag has to go before the folder itself does: while it is set, no entry can be removed,
    // so the temporary folder could not be cleared away. A flag that was never set is left alone.
    ~Immutable() {
        if (ok)
            QProcess::execute("chattr", {"-i", path});
    }
    // A copy would clear the flag when it went, while the first guard still counted on it.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    const QString path;
    const bool ok;
};

// A tmpfs of one page mounted over a folder, filled up, for the life of the guard.
class FullDisk {
public:
    // The member path is declared before ok and so is set first; the mount call needs that,
    // because this->path is the byte array and the bare name is the QString parameter.
    explicit FullDisk(const QString& path)
        : path(path.toUtf8())
        , ok(::mount("tolvane-test", this->path.constData(), "tmpfs", 0, "size=4k") == 0) {
        // The filler is 8192 bytes and the file system holds 4096, so Put has to fail for the disk
        // to count as full. A filler that fits turns ok to false, and the caller then skips its
        // case instead of testing a disk with room.
        if (ok)
            ok = !RawFolder::Put(path, "filler", QByteArray(8192, 'f'));
    }
    // MNT_DETACH takes the mount out of the folder tree at once, even if something still has a
    // file open on it; a plain unmount would fail as busy.
    ~FullDisk() { ::umount2(path.constData(), MNT_DETACH); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    const QByteArray path;
    bool ok;
};

// The real rename, with something done to the folder just before the call for one path:
// another program at work between the plan and the rename.
class InterferingOperations : public PosixFileOperations {
public:
    // What to do to the folder; an empty function means no interference. It is cleared after its
    // one use.
    std::function<void()> before;
    // The last component of the source path that sets off the interference, without any folder
    // part.
    std::string when;

    // The comparison uses what follows the last slash, so "sub/a.txt" and "a.txt" both match
    // "a.txt": without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole
    // string. The real call comes after the interference and therefore meets the changed folder.
    int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) override {
        if (before && from.substr(from.rfind('/') + 1) == when) {
            before();
            // Cleared so that a second rename from the same name, such as a retry, does not repeat
            // the change.
            before = nullptr;
        }
        return PosixFileOperations::RenameAt2NoReplace(folder, from, to);
    }
};

// The real calls, but the folder cannot be read (an I/O error, a folder the user may enter and
// change but not list).
class UnreadableFolderOperations : public PosixFileOperations {
public:
    // Returns the error number without calling the visitor once, so the caller gets no partial
    // list of names. The other calls stay real, and renames in the folder still work.
    int ReadFolder(int, const FolderEntryVisit&) override { return EIO; }
};

struct Interpreted {
    int exitCode;
    QStringList standardError;
};

// Runs tolvane-cmd as a separate process and waits without a time limit; a negative timeout
// switches off the usual one. Standard error is cut into lines, and SkipEmptyParts drops the empty
// piece after the last newline, so "x\n" gives one entry and not two.
Interpreted Interpret(const QStringList& arguments) {
    QProcess process;
    process.start(TOLVANE_CMD, arguments);
    process.waitForFinished(-1);
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardError()).split('\n', Qt::SkipEmptyParts)};
}

// Two wordings exist for a taken name, and they tell when it was found out: this one is expected
// if the file is there before the batch is planned, kTaken if the rename call itself runs into it.
// In the same way kNoLonger belongs to the plan and "The file does not exist." to the call.
const QString kTakenByFile = QStringLiteral("A file of that name exists and no row moves it away.");
const QString kTaken = QStringLiteral("A file with that name already exists.");
const QString kNoLonger = QStringLiteral("The file no longer exists.");
const QString kDenied = QStringLiteral("Permission denied.");
const QString kNotAFile = QStringLiteral("A folder stands in its place.");

} // namespace

// Faults of the file system and of other programs, each ending with every file's content intact
// and a message that says what happened.
class FaultsTest : public QObject {
    Q_OBJECT

private slots:
    // The folder changes after the preview: the file of a row goes or is renamed, or the
    // new name of a row appears.
    void folderChangedAfterThePreview_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("shown");
        const QString perRowA = "Cannot rename a.txt to n.txt: ";
        const QString scriptA = "1 of 2 files could not be renamed:\na.txt -> n.txt: ";
        const QString perRowDone = "Finished Renaming Files";
        // Adds two data rows for one change, because the methods report differently: per row there
        // is a message for the refused row and then the closing one, by script a single message
        // with a count. The change "source-deleted" gives "per-row/source-deleted" and
        // "script/source-deleted".
        const auto both = [&](const char* change, const QString& reason) {
            QTest::addRow("per-row/%s", change)
                << "per-row" << change << QStringList{perRowA + reason, perRowDone};
            QTest::addRow("script/%s", change)
                << "script" << change << QStringList{scriptA + reason};
        };
        both("source-deleted", kNoLonger);
        both("source-renamed", kNoLonger);
        both("source-replaced-by-folder", kNotAFile);
        both("target-created", kTakenByFile);
    }
    void folderChangedAfterThePreview() {
        QFETCH(QString, executor);
        QFETCH(QString, change);
        QFETCH(QStringList, shown);
        ThreeFileFolder dir;
        RenameListModel list;
        Fill(list, {"a.txt|n.txt", "b.txt|m.txt"});
        // Common to the four changes: the row for b.txt goes through even though the row for a.txt
        // is refused. The branches below add what becomes of a.txt and n.txt.
        RawFolder::Contents expected = {{"m.txt", "b.txt"}, {"keep.txt", "keep.txt"}};
        const QByteArray a = RawFolder::Path(dir.path(), "a.txt");
        if (change == "source-deleted") {
            QCOMPARE(::unlink(a.constData()), 0);
        } else if (change == "source-renamed") {
            QCOMPARE(::rename(a.constData(), RawFolder::Path(dir.path(), "a2.txt").constData()), 0);
            expected["a2.txt"] = "a.txt";
        } else if (change == "source-replaced-by-folder") {
            QCOMPARE(::unlink(a.constData()), 0);
            QCOMPARE(::mkdir(a.constData(), 0755), 0);
            // RawFolder::Read reports a subfolder with this marker in place of content, so the
            // check also proves that the folder was not renamed to n.txt.
            expected["a.txt"] = "<folder>";
            expected.erase("n.txt");
        } else {
            // Foreign content under the new name shows whether the file was overwritten: a.txt
            // moved over it would leave "a.txt" as the content of n.txt.
            QVERIFY(RawFolder::Put(dir.path(), "n.txt", "someone else's"));
            expected["a.txt"] = "a.txt";
            expected["n.txt"] = "someone else's";
        }
        QCOMPARE(Run(executor, list, dir.path()), shown);
        COMPARE_FOLDER(RawFolder::Read(dir.path()), expected);
    }

    // The folder cannot be read when the batch is planned: nothing tells the plan which names are
    // free, so each step finds out by the rename itself. The swap goes through, the row whose new
    // name a file carries is refused, and every file keeps its content.
    void folderThatCannotBeReadWhenPlanned() {
        ThreeFileFolder dir;
        RenameListModel list;
        Fill(list, {"a.txt|b.txt", "b.txt|a.txt", "keep.txt|taken"});
        QVERIFY(RawFolder::Put(dir.path(), "taken", "someone else's"));
        UnreadableFolderOperations ops;
        QCOMPARE(
            RunMethod("per-row", list, dir.path(), ops).shown,
            (QStringList{"Cannot rename keep.txt to taken: " + kTaken, "Finished Renaming Files"}));
        // The swap shows as crossed contents: a.txt now holds "b.txt" and b.txt holds "a.txt". The
        // refused row leaves both keep.txt and taken as they were.
        COMPARE_FOLDER(RawFolder::Read(dir.path()),
                       (RawFolder::Contents{{"a.txt", "b.txt"},
                                            {"b.txt", "a.txt"},
                                            {"keep.txt", "keep.txt"},
                                            {"taken", "someone else's"}}));
    }

    // The same changes in the instant between the plan and the rename itself, where only the
    // no-replace rename stands between the batch and a lost file.
    void folderChangedDuringTheRun_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        // The reasons differ from those for the same changes made before the run, since here the
        // plan has already read the folder and found nothing wrong; the error of the rename call
        // is what gets reported.
        QTest::newRow("target-created") << "create" << kTaken;
        QTest::newRow("source-deleted") << "delete" << QString("The file does not exist.");
    }
    void folderChangedDuringTheRun() {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        ThreeFileFolder dir;
        RenameListModel list;
        Fill(list, {"a.txt|n.txt", "b.txt|m.txt"});
        InterferingOperations ops;
        // Sets off the change at the first rename whose source is a.txt, by which time the batch
        // has been planned.
        ops.when = "a.txt";
        RawFolder::Contents expected = {{"m.txt", "b.txt"}, {"keep.txt", "keep.txt"}};
        if (change == "create") {
            // The QVERIFY inside returns from the lambda and not from the test, so the rename that
            // set it off still takes place; the failure is recorded all the same.
            ops.before = [&] { QVERIFY(RawFolder::Put(dir.path(), "n.txt", "someone else's")); };
            expected["a.txt"] = "a.txt";
            expected["n.txt"] = "someone else's";
        } else {
            ops.before = [&] {
                QCOMPARE(::unlink(RawFolder::Path(dir.path(), "a.txt").constData()), 0);
            };
        }
        QCOMPARE(
            RunMethod("per-row", list, dir.path(), ops).shown,
            (QStringList{"Cannot rename a.txt to n.txt: " + reason, "Finished Renaming Files"}));
        COMPARE_FOLDER(RawFolder::Read(dir.path()), expected);
    }

    void readOnlyFolder_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("per-row") << "per-row"
                                 << QStringList{"Cannot rename a.txt to n.txt: " + kDenied,
                                                "Cannot rename b.txt to m.txt: " + kDenied,
                                                "Finished Renaming Files"};
        QTest::newRow("script") << "script"
                                << QStringList{"2 of 2 files could not be renamed:\n"
                                               "a.txt -> n.txt: " +
                                               kDenied + "\nb.txt -> m.txt: " + kDenied};
    }
    void readOnlyFolder() {
        QFETCH(QString, executor);
        QFETCH(QStringList, shown);
        ThreeFileFolder dir;
        RenameListModel list;
        Fill(list, {"a.txt|n.txt", "b.txt|m.txt"});
        // Declared after dir and thus destroyed before it, which unlocks the folder in time for
        // its removal. An immutable folder can still be read, so the check at the end works while
        // the lock is on.
        const Immutable readOnly(dir.path());
        if (!readOnly.ok)
            QSKIP("chattr +i does not work here (not root, or a file system without it)");
        QCOMPARE(Run(executor, list, dir.path()), shown);
        COMPARE_FOLDER(RawFolder::Read(dir.path()), ThreeFiles());
    }

    // The script cannot be written: nothing is started, nothing renamed, no temporary file left.
    void scriptFolderCannotTakeTheScript_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("reason");
        QTest::newRow("disk-full") << "full"
                                   << "There is no space left on the device.";
        QTest::newRow("read-only") << "immutable" << kDenied;
    }
    void scriptFolderCannotTakeTheScript() {
        QFETCH(QString, fault);
        QFETCH(QString, reason);
        ThreeFileFolder dir;
        RawFolder::TempDir scripts;
        RenameListModel list;
        Fill(list, {"a.txt|n.txt", "b.txt|m.txt"});
        PosixFileOperations ops;
        // Stays empty in the immutable case, where nothing was put into the folder. The full disk
        // replaces it with what the filler left behind.
        RawFolder::Contents scriptFolderBefore;
        // Pointers, because a case sets up just one of the two guards. They stand after scripts,
        // so the mount or the flag is gone before that folder is removed.
        std::unique_ptr<FullDisk> full;
        std::unique_ptr<Immutable> immutable;
        if (fault == "full") {
            full = std::make_unique<FullDisk>(scripts.path());
            if (!full->ok)
                QSKIP("a tmpfs cannot be mounted here (the test must run as root)");
            // Read after the disk was filled: the failed filler may have left a file with part of
            // its bytes, and that must not be taken for a leftover of the script.
            scriptFolderBefore = RawFolder::Read(scripts.path());
        } else {
            immutable = std::make_unique<Immutable>(scripts.path());
            if (!immutable->ok)
                QSKIP("chattr +i does not work here (not root, or a file system without it)");
        }
        const QString scriptPath = scripts.path() + "/tolvane.bat";
        // The script of a run has a name of its own.
        const QStringList shown = RunScript(list, dir.path(), ops, scripts.path());
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("The file " + scripts.path() + "/tolvane-run-") &&
                     shown[0].endsWith(".bat could not be written: " + reason),
                 qPrintable(shown[0]));
        // The second way to write a script uses the fixed name tolvane.bat, so the whole message
        // can be compared here, while the run's own script name is checked by its beginning and
        // end.
        const BatchFileOutcome written = WriteButtonScript(scripts.path(), list, dir.path(), ops);
        QCOMPARE(written.error, "The file " + scriptPath + " could not be written: " + reason);
        COMPARE_FOLDER(RawFolder::Read(dir.path()), ThreeFiles());
        COMPARE_FOLDER(RawFolder::Read(scripts.path()), scriptFolderBefore);
    }

    // The private script folder replaced by a link to a folder of someone else's files: refused
    // before anything is written there, and nothing renamed.
    void scriptFolderReplacedByALink() {
        ThreeFileFolder dir;
        RawFolder::TempDir data;
        RawFolder::TempDir elsewhere;
        // The file bears a script's name on purpose: had the link been followed and a script
        // written under that name, "victim" would be gone from it.
        Make(elsewhere.path(), {{"tolvane.bat", "victim"}});
        // Kept because the variable belongs to the whole process and would leak into later cases.
        // A null array means it was not set at all, which differs from set to an empty value.
        const QByteArray savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        const QString privateFolder = data.path() + "/" + QCoreApplication::applicationName();
        QCOMPARE(
            ::symlink(elsewhere.path().toUtf8().constData(), privateFolder.toUtf8().constData()),
            0);
        RenameListModel list;
        Fill(list, {"a.txt|n.txt"});
        const FolderHandle folder = FolderHandle::Open(dir.path().toStdString());
        JournalStore store =
            JournalStore::Open(QFile::encodeName(data.path() + "/store").toStdString());
        const QString shown = RunBatchScript(list, dir.path(), folder, store).message.text;
        // Put back before the comparisons below, since a failed QCOMPARE returns at once and would
        // skip it. An unset variable is removed again and not set to an empty text.
        if (savedDataHome.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", savedDataHome);
        QCOMPARE(shown, "The private script folder " + privateFolder +
                            " is not used: it is a link, which could lead anywhere.");
        COMPARE_FOLDER(RawFolder::Read(dir.path()), ThreeFiles());
        COMPARE_FOLDER(RawFolder::Read(elsewhere.path()),
                       (RawFolder::Contents{{"tolvane.bat", "victim"}}));
    }

    // A link planted at the script's own name is replaced, never written through.
    void scriptNameTakenByALink() {
        ThreeFileFolder dir;
        RawFolder::TempDir scripts;
        RawFolder::TempDir elsewhere;
        Make(elsewhere.path(), {{"victim", "victim"}});
        const QByteArray victim = RawFolder::Path(elsewhere.path(), "victim");
        QCOMPARE(::symlink(victim.constData(),
                           RawFolder::Path(scripts.path(), "tolvane.bat").constData()),
                 0);
        RenameListModel list;
        Fill(list, {"a.txt|n.txt"});
        PosixFileOperations ops;
        QCOMPARE(RunScript(list, dir.path(), ops, scripts.path()),
                 QStringList{"Finished renaming files!"});
        COMPARE_FOLDER(RawFolder::Read(elsewhere.path()),
                       (RawFolder::Contents{{"victim", "victim"}}));
        COMPARE_FOLDER(RawFolder::Read(dir.path()),
                       (RawFolder::Contents{
                           {"n.txt", "a.txt"}, {"b.txt", "b.txt"}, {"keep.txt", "keep.txt"}}));
    }

    // tolvane-cmd given a script that is not one of ours: every line it cannot carry out named on
    // standard error, the others carried out, nothing else touched, and its exit status.
    void interpreterGivenAHostileScript() {
        ThreeFileFolder dir;
        RawFolder::TempDir scripts;
        const QByteArray d = dir.path().toUtf8();
        // Two different files whose names decode to the same text: the first holds a genuine
        // U+FFFD, the second a byte that is not UTF-8 and is replaced by U+FFFD. Renaming by
        // decoded text could therefore move the wrong one.
        Make(dir.path(), {{"pair\xef\xbf\xbd.txt", "valid"}, {"pair\xff.txt", "invalid"}});
        // Just the RENAME of a.txt can succeed. DEL and echo are other commands, the control bytes
        // and pair\xff are not valid UTF-8, gone.txt does not exist, and one line lacks its
        // closing quote. The last two fail on the new name: keep.txt is still there because DEL
        // was not obeyed, and "../b.txt" would leave the folder.
        const QByteArray script = "DEL \"" + d + "/keep.txt\"\r\n" +                  // 1
                                  "echo off & del *.*\r\n" +                          // 2
                                  "RENAME \"" + d + "/a.txt\" \"n.txt\"\r\n" +        // 3
                                  "\x01\x02\x7f garbage \x80\r\n" +                   // 4
                                  "RENAME \"" + d + "/gone.txt\" \"g.txt\"\r\n" +     // 5
                                  "RENAME \"" + d + "/b.txt\r\n" +                    // 6
                                  "RENAME \"" + d + "/pair\xff.txt\" \"p.txt\"\r\n" + // 7
                                  "RENAME \"" + d + "/b.txt\" \"keep.txt\"\r\n" +     // 8
                                  "RENAME \"" + d + "/b.txt\" \"../b.txt\"\r\n";      // 9
        QVERIFY(RawFolder::Put(scripts.path(), "s.bat", script));
        const Interpreted run = Interpret({scripts.path() + "/s.bat"});
        // Status 1 means the script was read but some lines were not carried out; a script that
        // cannot be read gives 2, as the next case checks.
        QCOMPARE(run.exitCode, 1);
        const QString only = "Only RENAME and REN lines are carried out; this line is not.";
        const QString notText = "The line is not valid text in this system's encoding, so its "
                                "names cannot be used safely.";
        const QString f = dir.path();
        // Eight messages for nine lines, in script order; the rename that worked says nothing. The
        // garbage line is reported as invalid text and not as an unknown command, so the encoding
        // is judged before the command word.
        QCOMPARE(run.standardError,
                 (QStringList{"tolvane-cmd: line 1: " + only, "tolvane-cmd: line 2: " + only,
                              "tolvane-cmd: line 4: " + notText,
                              "tolvane-cmd: line 5: \"" + f +
                                  "/gone.txt\" -> \"g.txt\": The file does not exist.",
                              "tolvane-cmd: line 6: A name has no closing double quote.",
                              "tolvane-cmd: line 7: " + notText,
                              "tolvane-cmd: line 8: \"" + f + "/b.txt\" -> \"keep.txt\": " + kTaken,
                              "tolvane-cmd: line 9: \"" + f +
                                  "/b.txt\" -> \"../b.txt\": The new name holds \"/\"; a file "
                                  "is renamed within its own folder."}));
        RawFolder::Contents expected = ThreeFiles();
        expected.erase("a.txt");
        expected["n.txt"] = "a.txt";
        expected["pair\xef\xbf\xbd.txt"] = "valid";
        expected["pair\xff.txt"] = "invalid";
        COMPARE_FOLDER(RawFolder::Read(dir.path()), expected);
    }

    void interpreterGivenNoScript_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << "missing" << QString(": No such file or directory");
        QTest::newRow("a-folder") << "folder" << QString(": Is a directory");
    }
    void interpreterGivenNoScript() {
        QFETCH(QString, what);
        QFETCH(QString, error);
        ThreeFileFolder dir;
        // For "folder" the test folder itself is handed over as the script: the path exists but
        // has no text to read. Both cases are to end before any rename.
        const QString path = what == "missing" ? dir.path() + "/none.bat" : dir.path();
        const Interpreted run = Interpret({path});
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.standardError, QStringList{"tolvane-cmd: cannot read " + path + error});
        COMPARE_FOLDER(RawFolder::Read(dir.path()), ThreeFiles());
    }
};

// Starts the tests with a QCoreApplication and no display, which also supplies the application
// name used above for the private folder. A slot with a matching _data slot runs once for each row
// that one adds.
QTEST_GUILESS_MAIN(FaultsTest)
#include "FaultsTest.moc"
