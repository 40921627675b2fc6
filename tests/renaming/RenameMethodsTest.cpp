/*
 * Runs rename tables on real files in temporary folders and compares the messages shown and the
 * folder contents afterwards. The shared tables go through RunMethod once per executor, so
 * renaming row by row and renaming by script must leave the same files, while Expected builds the
 * different message texts of each. Files are mostly written with their own name as content, so an
 * entry such as "b=a" shows which file ended up at which name. The other slots call
 * RenameRecordedRowByRow, RunRecordedScript or the message functions directly, for progress, start
 * failures and wording that the tables do not reach.
 */
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "rows/RenameListModel.h"
#include "sources/FolderListing.h"
#include "tests/support/BothMethods.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <cerrno>

namespace {

struct Failure {
    QString oldName;
    QString newName;
    QString reason;
};

// The texts expected for the failures, spelled out as the user reads them.
QStringList Expected(const QString& executor, const QList<QStringList>& failures, int rows) {
    QStringList shown;
    // The per-row method shows one message for each failure and then the finishing one, which
    // comes even if rows failed. Two failures therefore give three entries.
    if (executor == "per-row") {
        for (const QStringList& f : failures)
            shown << "Cannot rename " + f[0] + " to " + f[1] + ": " + f[2];
        return shown << "Finished Renaming Files";
    }
    // Every other executor name is taken as the script method, which shows a single message for
    // the whole batch.
    if (failures.isEmpty())
        return {"Finished renaming files!"};
    // Names are appended with + and not through arg(), so a "%1" inside a file name stays as it
    // is. All failures are listed here, while ScriptRunMessage names only the first five, so a
    // table case should not have more than five.
    QString text = QString("%1 of %2 files could not be renamed:").arg(failures.size()).arg(rows);
    for (const QStringList& f : failures)
        text += "\n" + f[0] + " -> " + f[1] + ": " + f[2];
    return {text};
}

// Both reasons are compared letter for letter, so a change of wording in the planner has to be
// made here too.
const QString kExists = "A file of that name exists and no row moves it away.";
const QString kSameNew = "Another row gets the same new name.";

} // namespace

// Old -> new tables on a real folder, every case through both methods.
class RenameMethodsTest : public QObject {
    Q_OBJECT

private slots:
    void renames_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QStringList>("files");
        // Each row is written "old|new". The after column holds "name=content" entries in the
        // order in which Contents returns them, since the lists are compared element by element.
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<QStringList>>("failures");
        // Adds the same case once per method, with the method's name in front, so a failure report
        // tells which of the two went wrong.
        const auto both = [](const char* name, const QStringList& files, const QStringList& rows,
                             const QStringList& after, const QList<QStringList>& failures) {
            for (const char* executor : kBothMethods)
                QTest::addRow("%s/%s", executor, name)
                    << executor << files << rows << after << failures;
        };
        both("plain", {"a.txt", "c.txt", "x.txt"}, {"a.txt|b.txt", "c.txt|d.txt"},
             {"b.txt=a.txt", "d.txt=c.txt", "x.txt=x.txt"}, {});
        // A row whose new name equals its old one counts as done. It must not be refused because
        // its own file already holds the target name.
        both("unchanged-row-is-no-failure", {"a.txt"}, {"a.txt|a.txt"}, {"a.txt=a.txt"}, {});
        // b.txt is in the folder but has no row, so nothing will free its name and the row is
        // refused instead of overwriting it.
        both("collision-refused", {"a.txt", "b.txt"}, {"a.txt|b.txt"},
             {"a.txt=a.txt", "b.txt=b.txt"}, {{"a.txt", "b.txt", kExists}});
        // Neither target is free at the start, but each is freed by the other row, so this must
        // not be refused as a collision. The contents prove that the files really changed places.
        both("swap-carried-out", {"a", "b"}, {"a|b", "b|a"}, {"a=b", "b=a"}, {});
        // Neither row wins: if the first were renamed to c, the result would depend on the order
        // of the list.
        both("same-new-name-twice-both-refused", {"a", "b"}, {"a|c", "b|c"}, {"a=a", "b=b"},
             {{"a", "c", kSameNew}, {"b", "c", kSameNew}});
        // The failing row comes first in the list, which shows that the row after it is still
        // carried out.
        both("missing-source-others-go-on", {"b"}, {"gone|x", "b|y"}, {"y=b"},
             {{"gone", "x", "The file no longer exists."}});
        // These signs have a meaning in batch scripts, and "%1" also in Qt's arg(). The second
        // file checks that blanks at the start and the end of a name survive.
        both("names/signs-and-blanks", {"100% & ^ !.txt", " lead"},
             {"100% & ^ !.txt|%1 %% &x^!.txt", " lead|trail  "},
             {"%1 %% &x^!.txt=100% & ^ !.txt", "trail  = lead"}, {});
        // The character written as \U00010428 lies beyond the 16-bit range: QString holds it as
        // two units and UTF-8 as four bytes, so code that cuts or converts names unit by unit
        // would break it.
        both("names/unicode", {QStringLiteral("Zoë.txt")},
             {QStringLiteral("Zoë.txt|Ωμέγα \U00010428.TXT")},
             {QStringLiteral("Ωμέγα \U00010428.TXT=Zoë.txt")}, {});
        // Names that are refused whatever the folder holds. Failures are expected in row order,
        // and an empty new name still appears in the message as an empty text.
        both(
            "refused/new-names", {"a", "b", "c", "d"}, {"a|", "b|.", "c|..", "d|sub/d"},
            {"a=a", "b=b", "c=c", "d=d"},
            {{"a", "", "The new name is empty."},
             {"b", ".", "The new name cannot be \".\" or \"..\"."},
             {"c", "..", "The new name cannot be \".\" or \"..\"."},
             {"d", "sub/d", "The new name holds \"/\"; a file is renamed within its own folder."}});
        // With no rows at all both methods still show their finishing message, and the file that
        // is there stays untouched.
        both("empty-list", {"a"}, {}, {"a=a"}, {});
    }
    void renames() {
        QFETCH(QString, executor);
        QFETCH(QStringList, files);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, after);
        QFETCH(QList<QStringList>, failures);
        QTemporaryDir dir;
        // The content is the original name, which is how the after column can tell a moved file
        // from one that was merely replaced.
        for (const QString& name : files)
            Put(dir.filePath(name), name.toUtf8());
        RenameListModel list;
        Fill(list, rows);
        PosixFileOperations ops;
        const QStringList shown = RunMethod(executor, list, dir.path(), ops).shown;
        QCOMPARE(shown, Expected(executor, failures, int(rows.size())));
        QCOMPARE(Contents(dir.path()), after);
        QCOMPARE(list.ListCount(), int(rows.size())); // the list is left as it was
    }

    void readOnlyFolder_data() {
        QTest::addColumn<QString>("executor");
        QTest::newRow("per-row") << "per-row";
        QTest::newRow("script") << "script";
    }
    void readOnlyFolder() {
        QFETCH(QString, executor);
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        // The immutable flag stops changes to the folder's entries even for root, which plain
        // permission bits would not. Setting it needs privileges and a file system that supports
        // it, so the test is skipped if chattr fails or cannot be started. The file has to be put
        // there before this.
        if (QProcess::execute("chattr", {"+i", dir.path()}) != 0)
            QSKIP("chattr +i does not work on this file system");
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        const QStringList shown = RunMethod(executor, list, dir.path(), ops).shown;
        // The flag is cleared before the first comparison, because a failing QCOMPARE leaves the
        // function at once and the temporary folder could then not be deleted.
        QProcess::execute("chattr", {"-i", dir.path()});
        QCOMPARE(shown, Expected(executor, {{"a", "b", "Permission denied."}}, 1));
        QCOMPARE(Contents(dir.path()), QStringList{"a=a"});
    }

    // A command-line row remembers its file's folder; the listed folder may hold another file of
    // the same name, which must not be renamed in its place.
    void commandLineRowOfAnotherFolderRefused() {
        for (const char* executor : kBothMethods) {
            QTemporaryDir listed;
            QTemporaryDir other;
            // Both folders hold a file named c with different contents, so renaming the wrong one
            // would show in the comparisons below.
            Put(listed.filePath("a"), "listed a");
            Put(listed.filePath("c"), "listed c");
            Put(other.filePath("c"), "other c");
            RenameListModel list;
            // The third field is the folder the row remembers. The first row belongs to the listed
            // folder and is renamed, the second does not and is refused.
            list.AppendRows({{"a", "b", listed.path()}, {"c", "d", other.path()}});
            PosixFileOperations ops;
            const QStringList shown = RunMethod(executor, list, listed.path(), ops).shown;
            const QString reason = "The file is in " + other.path() +
                                   ", not in the listed folder " + listed.path() + ".";
            QCOMPARE(shown, Expected(executor, {{"c", "d", reason}}, 2));
            // The inner parentheses keep the macro from splitting the braced list at its comma.
            // Lists of one entry do without them.
            QCOMPARE(Contents(listed.path()), (QStringList{"b=listed a", "c=listed c"}));
            QCOMPARE(Contents(other.path()), QStringList{"c=other c"});
        }
    }

    void perRowProgressBeforeEachRow() {
        // Records the order of progress steps and renames; one row fails with an injected fault.
        struct Recording : PosixFileOperations {
            // Has to be set before the batch starts, as the override below writes through it
            // without a check.
            QStringList* log = nullptr;
            int RenameAt2NoReplace(int folder, const std::string& from,
                                   const std::string& to) override {
                *log << "rename " + QString::fromStdString(from).section('/', -1);
                // Returning an error number reports a failure without touching the disk, so b
                // keeps its name. The last part after a slash is used, which works for a bare name
                // and for a path alike.
                return QString::fromStdString(from).section('/', -1) == "b"
                           ? ENOSPC
                           : PosixFileOperations::RenameAt2NoReplace(folder, from, to);
            }
        };
        QTemporaryDir dir;
        for (const char* name : {"a", "b", "c"})
            Put(dir.filePath(name), name);
        RenameListModel list;
        Fill(list, {"a|x", "b|y", "c|z"});
        QStringList log;
        Recording ops;
        ops.log = &log;
        // Progress steps count from 1 and come before the rename they announce. The failure of b
        // is reported between its own rename and the step of the next row, and c is still renamed.
        const BatchOutcome outcome = RenameRecordedRowByRow(
            list, dir.path(), ops, [&](int step) { log << QString("progress %1").arg(step); },
            [&](const RowFailure& failure) { log << RowFailureMessage(failure).text; });
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(log, QStringList({"progress 1", "rename a", "progress 2", "rename b",
                                   "Cannot rename b to y: There is no space left on the device.",
                                   "progress 3", "rename c"}));
        QCOMPARE(Contents(dir.path()), QStringList({"b=b", "x=a", "z=c"}));
    }

    void perRowEmptyListTouchesNothing() {
        // The folder does not exist, yet an empty list must give no failure. Both callbacks raise
        // the same counter, so a call of either one fails the test.
        RenameListModel list;
        PosixFileOperations ops;
        int calls = 0;
        QCOMPARE(RenameRecordedRowByRow(
                     list, "/nonexistent", ops, [&](int) { ++calls; },
                     [&](const RowFailure&) { ++calls; })
                     .failed,
                 0);
        QCOMPARE(calls, 0);
    }

    void messages() {
        QCOMPARE(RowRenameFinishedMessage(),
                 (Message{"Finished Renaming Files", "Rename status", MessageIcon::Information}));
        QCOMPARE(RowFailureMessage({0, "a b.txt", "c.txt", "Permission denied."}),
                 (Message{"Cannot rename a b.txt to c.txt: Permission denied.",
                          "Error Renaming File", MessageIcon::Warning}));
        // A run without failures or errors gets a title and an icon of its own. The row count of 3
        // does not appear in its text.
        QCOMPARE(ScriptRunMessage({}, 3),
                 (Message{"Finished renaming files!", "Tolvane", MessageIcon::None}));
    }

    void scriptRunMessage_data() {
        QTest::addColumn<int>("fileFailures");
        QTest::addColumn<QString>("startError");
        QTest::addColumn<QString>("otherErrors");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << ""
                             << ""
                             << "1 of 9 files could not be renamed:\nf1 -> n1: Permission denied.";
        // Only five failures are named: of 7, the text lists f1 to f5 and closes with the
        // remaining 7 - 5 = 2.
        QTest::newRow("first-five-named")
            << 7 << ""
            << ""
            << "7 of 9 files could not be renamed:\n"
               "f1 -> n1: Permission denied.\nf2 -> n2: Permission denied.\n"
               "f3 -> n3: Permission denied.\nf4 -> n4: Permission denied.\n"
               "f5 -> n5: Permission denied.\nand 2 more.";
        // The reason for the early stop comes first and the count of failed files follows it, so
        // neither hides the other.
        QTest::newRow("crash")
            << 1 << "The renaming stopped before its end: /x/tolvane-cmd crashed."
            << ""
            << "The renaming stopped before its end: /x/tolvane-cmd crashed.\n"
               "1 of 9 files could not be renamed:\nf1 -> n1: Permission denied.";
        // With no file failures the count line is left out, but the message is still a warning and
        // not the one of a finished run.
        QTest::newRow("other-errors") << 0 << ""
                                      << "tolvane-cmd: cannot read /s: Permission denied"
                                      << "tolvane-cmd: cannot read /s: Permission denied";
    }
    void scriptRunMessage() {
        QFETCH(int, fileFailures);
        QFETCH(QString, startError);
        QFETCH(QString, otherErrors);
        QFETCH(QString, text);
        ScriptRun run;
        run.startError = startError;
        run.otherErrors = otherErrors;
        // Each failure holds a line number, a path, a new name and a reason. The path "/p/f1" has
        // to appear in the text as "f1", without its folder.
        for (int i = 1; i <= fileFailures; ++i)
            run.failures.push_back(
                {i, QString("/p/f%1").arg(i), QString("n%1").arg(i), "Permission denied."});
        QCOMPARE(ScriptRunMessage(run, 9), (Message{text, "Rename status", MessageIcon::Warning}));
    }

    void scriptLineWithoutFile() {
        ScriptRun run;
        run.failures.push_back({4, {}, {}, "A RENAME line takes exactly two names."});
        QCOMPARE(ScriptRunMessage(run, 2).text,
                 QString("1 of 2 files could not be renamed:\nline 4: A RENAME line takes exactly "
                         "two names."));
    }

    void interpreterMissing() {
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        RenameListModel list;
        Fill(list, {"a|b"});
        PosixFileOperations ops;
        // Two things are missing here, the folder for scripts and the interpreter. The script is
        // written first, so the missing folder is what gets reported.
        const Message message = RunRecordedScript(list, dir.path(), dir.filePath("scripts"), ops,
                                                  dir.filePath("none/tolvane-cmd"))
                                    .message;
        // The script of a run has a name of its own.
        QVERIFY2(message.text.startsWith("The file " + dir.path() + "/scripts/tolvane-run-"),
                 qPrintable(message.text));
        QVERIFY2(message.text.endsWith(".bat could not be written: The file does not exist."),
                 qPrintable(message.text));
        // Once the folder exists the script can be written, and the second run gets as far as the
        // missing interpreter.
        QVERIFY(QDir().mkdir(dir.filePath("scripts")));
        QCOMPARE(RunRecordedScript(list, dir.path(), dir.filePath("scripts"), ops,
                                   dir.filePath("none/tolvane-cmd"))
                     .message.text,
                 "The renaming could not be started: " + dir.path() +
                     "/none/tolvane-cmd is missing or cannot be run.");
        QCOMPARE(Contents(dir.path()), QStringList{"a=a"});
    }

    void scriptRunTellsItsProgress() {
        QTemporaryDir dir;
        QTemporaryDir scripts;
        RenameListModel list;
        for (const char* name : {"a", "b", "c"}) {
            Put(dir.filePath(name), name);
            list.AppendRows({{name, QString(name) + "2", {}}});
        }
        PosixFileOperations ops;
        QList<int> told;
        const ScriptBatch batch = RunRecordedScript(list, dir.path(), scripts.path(), ops,
                                                    TOLVANE_CMD, [&](int lines) { told << lines; });
        QCOMPARE(batch.message.text, QString("Finished renaming files!"));
        // The number of calls is left open: the test asks for at least one, for counts that never
        // go down and for a last count equal to the three rows. The check for an empty list has to
        // come before last(), which needs an element.
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.last(), 3);
        QVERIFY(std::is_sorted(told.begin(), told.end()));
        QCOMPARE(Contents(dir.path()), QStringList({"a2=a", "b2=b", "c2=c"}));
    }

    void scriptLeavesOutWhatALineCannotHold() {
        QTemporaryDir dir;
        QTemporaryDir scripts;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("c"), "c");
        RenameListModel list;
        // The double quote in the second new name cannot be put into a script line. That row alone
        // is reported, and the message points to the other method; the first row is renamed as
        // usual.
        Fill(list, {"a|b", "c|d\"e"});
        PosixFileOperations ops;
        QCOMPARE(RunRecordedScript(list, dir.path(), scripts.path(), ops).message,
                 (Message{"1 of 2 files could not be renamed:\nc -> d\"e: A script line cannot "
                          "hold this name; the API(slow) method can rename it.",
                          "Rename status", MessageIcon::Warning}));
        QCOMPARE(Contents(dir.path()), QStringList({"b=a", "c=c"}));
    }

    // Between the listing and "&Ok" another program puts other files at the listed names: a row
    // renames the file it listed or nothing, whatever now carries its name.
    void fileChangedAfterListingIsRefused_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QList<QStringList>>("failures");
        const QString notListed = "The file at this name is not the one listed.";
        for (const char* executor : kBothMethods) {
            // Only a.txt is now a different file. b.txt is still the listed one and goes on to
            // y.txt.
            QTest::addRow("%s/replaced", executor)
                << executor << "replaced" << QStringList{"a.txt=intruder", "y.txt=b.txt"}
                << QList<QStringList>{{"a.txt", "x.txt", notListed}};
            // Both names still exist, but each holds the other's file, so checking names alone
            // would let both rows through.
            QTest::addRow("%s/swapped", executor)
                << executor << "swapped" << QStringList{"a.txt=b.txt", "b.txt=a.txt"}
                << QList<QStringList>{{"a.txt", "x.txt", notListed}, {"b.txt", "y.txt", notListed}};
        }
    }
    void fileChangedAfterListingIsRefused() {
        QFETCH(QString, executor);
        QFETCH(QString, change);
        QFETCH(QStringList, after);
        QFETCH(QList<QStringList>, failures);
        QTemporaryDir dir;
        Put(dir.filePath("a.txt"), "a.txt");
        Put(dir.filePath("b.txt"), "b.txt");
        RenameListModel list;
        // The rows come from a real listing and not from Fill, because the refusal depends on
        // which file was found at each name. The lines below take a.txt to be the first row and
        // b.txt the second.
        list.AppendRows(ListedRows(ListFolderFiles(dir.path(), "*.*")));
        list.rows()[0].newName = "x.txt";
        list.rows()[1].newName = "y.txt";
        list.NewNamesChanged();
        if (change == "replaced") {
            // The intruder is created while the old a.txt still exists, so the two cannot share an
            // inode number. Removing a.txt first could let the new file get the freed number and
            // look like the listed one.
            Put(dir.filePath("intruder"), "intruder");
            QVERIFY(QFile::remove(dir.filePath("a.txt")));
            QVERIFY(QFile::rename(dir.filePath("intruder"), dir.filePath("a.txt")));
        } else {
            // QFile::rename does not overwrite an existing file, so the swap needs a third name.
            // The files themselves stay the same and only their names change.
            QVERIFY(QFile::rename(dir.filePath("a.txt"), dir.filePath("t")));
            QVERIFY(QFile::rename(dir.filePath("b.txt"), dir.filePath("a.txt")));
            QVERIFY(QFile::rename(dir.filePath("t"), dir.filePath("b.txt")));
        }
        PosixFileOperations ops;
        const QStringList shown = RunMethod(executor, list, dir.path(), ops).shown;
        QCOMPARE(shown, Expected(executor, failures, 2));
        QCOMPARE(Contents(dir.path()), after);
    }
};

// Runs without a GUI application object, so no display is needed. The moc output is included below
// because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(RenameMethodsTest)
#include "RenameMethodsTest.moc"
