#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"
#include "renaming/BatchRecording.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "renaming/Undo.h"
#include "rows/RenameListModel.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString kNotListed = QStringLiteral("The file at this name is not the one listed.");
const QString kUndone = QStringLiteral("Every file of the last renaming has its old name again.");

FolderHandle Held(const QString& folder) {
    return FolderHandle::Open(QFile::encodeName(folder).toStdString());
}

// A listed folder with its own private folder for the batch records, as one window has them.
class Session {
public:
    Session()
        : folder(dir.filePath("listed"))
        , scripts(dir.filePath("private")) {
        QDir().mkpath(folder);
        QDir().mkpath(scripts);
        store = JournalStore::Open(QFile::encodeName(dir.filePath("data/tolvane")).toStdString());
    }

    void Files(const QStringList& names) {
        for (const QString& name : names)
            Put(folder + "/" + name, name.toUtf8());
        held = Held(folder);
    }

    // A batch by either method, with the failures and the message shown.
    QStringList Rename(const QString& executor, const QStringList& rows) {
        RenameListModel list;
        Fill(list, rows);
        if (executor == "script")
            return {
                RunBatchScript(list, folder, held, scripts, TOLVANE_CMD, ops, store).message.text};
        QStringList shown;
        RenameRowByRow(
            list.rows(), folder, held, ops, store, [](int) {},
            [&](const RowFailure& failure) { shown << RowFailureMessage(failure).text; });
        return shown;
    }

    QString Undo() {
        const std::optional<StoredUndo> undo = UndoNewestBatch(store, held, ops);
        return undo ? UndoMessage(undo->failures, undo->fileCount).text : "nothing to undo";
    }

    int Undoable() const { return NewestUndoable(store, held).fileCount; }
    // What the window's action asks, from the records' marks alone.
    bool AnyUndoable() const { return store.HasUndoable(held.identity()); }

    QTemporaryDir dir;
    QString folder;
    QString scripts;
    JournalStore store;
    FolderHandle held;
    PosixFileOperations ops;
};

void BothMethods() {
    QTest::addColumn<QString>("executor");
}

} // namespace

class BatchHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // After a batch, another file (or a link) is put at a new name: the undo leaves it where it
    // is, names it, and gives every other file its name back.
    void undoLeavesAFileThatIsNotTheOneRenamed_data() {
        QTest::addColumn<QString>("executor");
        QTest::addColumn<QString>("planted");
        for (const char* executor : {"per-row", "script"}) {
            QTest::addRow("%s/other-file", executor) << executor << "file";
            QTest::addRow("%s/link", executor) << executor << "link";
        }
    }
    void undoLeavesAFileThatIsNotTheOneRenamed() {
        QFETCH(QString, executor);
        QFETCH(QString, planted);
        Session session;
        session.Files({"a", "b", "c"});
        session.Rename(executor, {"a|N_1", "b|N_2", "c|N_3"});
        const QString n2 = session.folder + "/N_2";
        QVERIFY(QFile::rename(n2, session.folder + "/kept"));
        if (planted == "file")
            Put(n2, "someone else's");
        else
            QVERIFY(QFile::link(session.folder + "/N_3", n2));

        QCOMPARE(session.Undo(), "1 of 3 files could not go back to their old names:\n"
                                 "N_2 -> b: " +
                                     kNotListed);

        QStringList expected{"a=a", "c=c", "kept=b"};
        if (planted == "file")
            expected.prepend("N_2=someone else's");
        else
            QVERIFY(QFileInfo(n2).isSymLink());
        QCOMPARE(Contents(session.folder), expected);
        QVERIFY(!QFile::exists(session.folder + "/b"));
    }

    // The listed folder is moved away and a decoy with the same names put at its path while the
    // batch runs (here while the first row's error box is open): the rest of the batch and its
    // undo happen in the folder that was listed, and the decoy is never touched.
    void folderReplacedDuringTheBatch() {
        Session session;
        session.Files({"a", "b", "keep"});
        RenameListModel list;
        Fill(list, {"a|keep", "b|y"});
        const QString moved = session.dir.filePath("moved");
        QStringList shown;
        RenameRowByRow(
            list.rows(), session.folder, session.held, session.ops, session.store, [](int) {},
            [&](const RowFailure& failure) {
                shown << failure.oldName;
                QVERIFY(QDir().rename(session.folder, moved));
                QVERIFY(QDir().mkpath(session.folder));
                Put(session.folder + "/a", "decoy a");
                Put(session.folder + "/b", "decoy b");
            });
        QCOMPARE(shown, QStringList{"a"});
        QCOMPARE(Contents(moved), (QStringList{"a=a", "keep=keep", "y=b"}));

        QCOMPARE(session.Undo(), kUndone);
        QCOMPARE(Contents(moved), (QStringList{"a=a", "b=b", "keep=keep"}));
        QCOMPARE(Contents(session.folder), (QStringList{"a=decoy a", "b=decoy b"}));
    }

    // A script batch runs only when both its script and its record are written: when either
    // cannot be, nothing is renamed, the script's failure is told first, and the history is left
    // without a record of a batch that never ran.
    void scriptBatchNeedsItsScriptAndItsRecord_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("scriptsLeft");
        const QString noScript =
            "The file %1/tolvane-run-N.bat could not be written: The file does not exist.";
        QTest::newRow("script") << "script" << noScript << QStringList{};
        QTest::newRow("record") << "record"
                                << "Nothing was renamed: the record of the batch, which lets it "
                                   "be undone, could not be written (No such file or directory)."
                                << QStringList{"tolvane.bat"};
        QTest::newRow("both") << "both" << noScript << QStringList{};
    }
    void scriptBatchNeedsItsScriptAndItsRecord() {
        QFETCH(QString, fault);
        QFETCH(QString, shown);
        QFETCH(QStringList, scriptsLeft);
        Session session;
        session.Files({"a", "b"});
        const QString history = session.dir.filePath("data/tolvane/history");
        if (fault != "record")
            QVERIFY(QDir(session.scripts).removeRecursively());
        // The store holds its history folder open: a new record in it can no longer be made.
        if (fault != "script")
            QVERIFY(QDir().rmdir(history));

        QStringList messages = session.Rename("script", {"a|x", "b|a"});
        messages.replaceInStrings(QRegularExpression("tolvane-run-\\d+-[0-9a-f]{8}\\.bat"),
                                  "tolvane-run-N.bat");
        QCOMPARE(messages, QStringList{shown.contains("%1") ? shown.arg(session.scripts) : shown});
        QCOMPARE(Contents(session.folder), (QStringList{"a=a", "b=b"}));
        const auto entries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(history).entryList(entries), QStringList{});
        QCOMPARE(QDir(session.scripts).entryList(entries), scriptsLeft);
        QCOMPARE(session.Undoable(), 0);
    }

    // A batch left before its record was taken (a fault on the way out) ran nothing by it:
    // the record goes, and a record's thread never told of the plan ends without one.
    void recorderLeftEarlyLeavesNoRecord_data() {
        QTest::addColumn<bool>("planned");
        QTest::newRow("planned-record-not-taken") << true;
        QTest::newRow("never-planned") << false;
    }
    void recorderLeftEarlyLeavesNoRecord() {
        QFETCH(bool, planned);
        Session session;
        session.Files({"a"});
        {
            RenamePlan plan;
            BatchRecorder recorder(session.store, session.held, plan);
            plan.steps = {{0, "a", "b", -1, -1, {}}};
            if (planned)
                recorder.Planned();
        }
        const auto entries = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        QCOMPARE(QDir(session.dir.filePath("data/tolvane/history")).entryList(entries),
                 QStringList{});
        QCOMPARE(Contents(session.folder), QStringList{"a=a"});
    }

    // Each batch that renamed something is kept; undo takes the newest first, then the one
    // before it. A batch that renamed nothing (a stale list, nothing to change, no rows)
    // leaves the history as it was.
    void historyOfBatches_data() {
        BothMethods();
        QTest::newRow("per-row") << "per-row";
        QTest::newRow("script") << "script";
    }
    void historyOfBatches() {
        QFETCH(QString, executor);
        Session session;
        session.Files({"a", "b"});
        session.Rename(executor, {"a|b1", "b|b2"});
        session.Rename(executor, {"b1|c1"});
        QCOMPARE(session.Undoable(), 1);

        session.Rename(executor, {"a|b1", "b|b2"}); // the list of the first batch again
        session.Rename(executor, {"c1|c1", "b2|b2"});
        session.Rename(executor, {});
        QCOMPARE(session.Undoable(), 1);

        QCOMPARE(session.Undo(), kUndone);
        QCOMPARE(Contents(session.folder), (QStringList{"b1=a", "b2=b"}));
        QCOMPARE(session.Undoable(), 2);
        QVERIFY(session.AnyUndoable()); // behind the newest batch, undone whole
        QCOMPARE(session.Undo(), kUndone);
        QCOMPARE(Contents(session.folder), (QStringList{"a=a", "b=b"}));
        QCOMPARE(session.Undoable(), 0);
        QVERIFY(!session.AnyUndoable());
        QCOMPARE(session.Undo(), "nothing to undo");
    }

    // A step that could not go back stays in the record: once the obstacle is gone, the same
    // undo is asked again and finishes.
    void failedUndoStays() {
        Session session;
        session.Files({"a", "b"});
        session.Rename("per-row", {"a|x", "b|y"});
        Put(session.folder + "/a", "in the way");

        QCOMPARE(session.Undo(), "1 of 2 files could not go back to their old names:\n"
                                 "x -> a: A file with that name already exists.");
        QCOMPARE(session.Undoable(), 1);
        QVERIFY(session.AnyUndoable());
        QVERIFY(QFile::remove(session.folder + "/a"));
        QCOMPARE(session.Undo(), kUndone);
        QCOMPARE(Contents(session.folder), (QStringList{"a=a", "b=b"}));
        QCOMPARE(session.Undoable(), 0);
    }

    // tolvane-undo.bat is written only when every name fits a script line; otherwise it is left
    // empty, so an older undo is never run by mistake, and the window's undo holds the batch.
    void undoScriptOnlyWhenEveryNameFits() {
        Session session;
        Put(session.scripts + "/tolvane-undo.bat", "RENAME \"/older/x\" \"a\"\r\n");
        BatchOutcome batch;
        batch.folder = session.folder;
        batch.renamed = {{"a", "say \"hi\""}};
        batch.done = {{0, "a", "say \"hi\"", -1, -1, {}}};
        const BatchFileOutcome written = WriteUndoScript(batch, session.scripts, session.ops);
        QVERIFY(!written.ok());
        QCOMPARE(Read(session.scripts + "/tolvane-undo.bat"), QByteArray());
    }

    // tolvane-cmd marks c's step and the swap's first step done, then fails the swap's second
    // step and ends without putting a back (as when it is stopped in between): the window puts a
    // back, and the record says so, so the undo counts and gives back c alone (left marked done,
    // the swap's step would count a second file and fail as one no longer there).
    void cycleStepPutBackAfterTheRunIsNotLeftDone() {
        Session session;
        session.Files({"a", "b", "c"});
        const QString interpreter = session.dir.filePath("stops-in-the-swap.py");
        // Its arguments: --record-socket N script, the record's descriptor coming on socket N and
        // then the go; a mark is a byte of state and four of step.
        Put(interpreter, ("#!/usr/bin/python3\nimport os, socket, sys\nos.chdir('" +
                          session.folder + "')\n" + R"(
window = socket.socket(fileno=int(sys.argv[2]))
_, handed, _, _ = socket.recv_fds(window, 1, 1)
record = os.open('/dev/fd/%d' % handed[0], os.O_WRONLY | os.O_APPEND)
if window.recv(1) != b'\x01':
    sys.exit(2)
os.rename('c', 'd')
os.write(record, b'\x01\x00\x00\x00\x00')
os.rename('a', '.tolvane-swap-1')
os.write(record, b'\x01\x01\x00\x00\x00')
sys.stderr.write('tolvane-cmd: line 3: Permission denied\n')
sys.exit(1)
)")
                             .toUtf8());
        QVERIFY(QFile::setPermissions(interpreter, QFile::ReadOwner | QFile::ExeOwner));
        RenameListModel list;
        Fill(list, {"c|d", "a|b", "b|a"});

        RunBatchScript(list, session.folder, session.held, session.scripts, interpreter,
                       session.ops, session.store);

        QCOMPARE(Contents(session.folder), (QStringList{"a=a", "b=b", "d=c"}));
        QCOMPARE(session.Undoable(), 1);
        QCOMPARE(session.Undo(), kUndone);
        QCOMPARE(Contents(session.folder), (QStringList{"a=a", "b=b", "c=c"}));
    }

    // b is swapped for another file after the plan, before tolvane-cmd starts: the second
    // step of the swap is refused (b is not the file the batch recorded), the cycle stops
    // there, tolvane-cmd puts a back by identity, and the window reads from the record that
    // nothing was renamed.
    void scriptCycleStoppedAtItsFailedStep() {
        Session session;
        session.Files({"a", "b"});
        const QString racer = session.dir.filePath("racer.sh");
        Put(racer,
            ("#!/bin/sh\nmv '" + session.folder + "/b' '" + session.folder +
             "/kept'\necho another > '" + session.folder + "/b'\nexec '" TOLVANE_CMD "' \"$@\"\n")
                .toUtf8());
        QVERIFY(QFile::setPermissions(racer, QFile::ReadOwner | QFile::ExeOwner));
        RenameListModel list;
        Fill(list, {"a|b", "b|a"});

        const QString shown = RunBatchScript(list, session.folder, session.held, session.scripts,
                                             racer, session.ops, session.store)
                                  .message.text;

        QCOMPARE(shown, "2 of 2 files could not be renamed:\n"
                        "b -> a: " +
                            kNotListed +
                            "\n"
                            "a -> b: Its cycle was undone, since b could not be renamed.");
        QCOMPARE(Contents(session.folder), (QStringList{"a=a", "b=another\n", "kept=b"}));
        QCOMPARE(session.Undoable(), 0);
    }

    // A swap goes back whole or not at all: when one file of it cannot go back, the others
    // keep their new names and none is left at a temporary name.
    void cycleUndoneWholeOrNotAtAll() {
        Session session;
        session.Files({"a", "b", "c"});
        session.Rename("per-row", {"a|b", "b|c", "c|a"});
        QCOMPARE(Contents(session.folder), (QStringList{"a=c", "b=a", "c=b"}));
        QVERIFY(QFile::rename(session.folder + "/c", session.folder + "/c-moved"));
        Put(session.folder + "/c", "someone else's");

        const QString shown = session.Undo();

        QVERIFY2(shown.contains("c -> b: " + kNotListed), qPrintable(shown));
        QCOMPARE(Contents(session.folder),
                 (QStringList{"a=c", "b=a", "c=someone else's", "c-moved=b"}));
        QCOMPARE(session.Undoable(), 3);
    }
};

QTEST_GUILESS_MAIN(BatchHistoryTest)
#include "BatchHistoryTest.moc"
