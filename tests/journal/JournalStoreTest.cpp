/*
 * Runs JournalStore on real folders inside a QTemporaryDir and checks what can be read back from
 * the history it keeps there. A test opens a store, begins a batch from a made-up record, marks
 * steps and then ends or discards the batch, and the store's queries must agree with those marks.
 * Batches are looked up by the identity of their folder, so tests tell them apart by device and
 * inode numbers alone. An undo is imitated by appending Undone marks to a kept record under its
 * entry's name. Other tests cover which folders get a forced record, how many batches stay, and
 * which planted folders make opening fail.
 */
#include "journal/JournalStore.h"
#include "platform/system/FolderHandle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>

// QTest keeps the values of a data table by their meta-type, so Durability has to be declared as
// one before it can be a column.
Q_DECLARE_METATYPE(Durability)

namespace {

// The steps name files that exist nowhere, since the store keeps records without renaming
// anything. Plan(folder, 2) gives f0 to g0 for file {1, 100} and f1 to g1 for file {1, 101}, both
// with -1, outside any cycle.
BatchRecord Plan(FileIdentity folder, int steps) {
    BatchRecord record;
    record.folderPath = "/somewhere";
    record.folder = folder;
    for (int i = 0; i < steps; ++i)
        record.steps.push_back(
            {"f" + std::to_string(i), "g" + std::to_string(i), {1, std::uint64_t(100 + i)}, -1});
    return record;
}

// A fresh QTemporaryDir has neither "data" nor "tolvane" in it, so a test that opens the store
// straight away also relies on the missing folders being made.
std::string Private(const QTemporaryDir& dir) {
    return QFile::encodeName(dir.filePath("data/tolvane")).toStdString();
}

} // namespace

class JournalStoreTest : public QObject {
    Q_OBJECT

private slots:
    // A record left to the page cache is written, named and read back as a forced one is.
    void batchIsKeptWithItsMarks_data() {
        QTest::addColumn<Durability>("durability");
        QTest::newRow("flushed") << Durability::Flushed;
        QTest::newRow("transient") << Durability::Transient;
    }

    void batchIsKeptWithItsMarks() {
        QFETCH(Durability, durability);
        QTemporaryDir dir;
        JournalStore store = JournalStore::Open(Private(dir));
        QVERIFY2(store.ok(), store.error().c_str());
        const FileIdentity folder{1, 2};
        std::string error;
        {
            // The block ends before the history is queried again, so the later checks work without
            // `journal`, from what the store kept.
            const auto journal = store.Begin(Plan(folder, 3), error, durability);
            QVERIFY(journal != nullptr);
            // Written before the first step: a crash now leaves an unfinished batch.
            QCOMPARE(store.UnfinishedOf(folder).size(), std::size_t(1));
            // A begun batch with no mark has nothing to take back: it counts as unfinished but not
            // as undoable.
            QVERIFY(store.UndoableOf(folder).empty());
            QVERIFY(!store.HasUndoable(folder));
            journal->Mark(0, StepState::Done);
            // Step 1 is left out on purpose. It must come back as Planned between two Done steps,
            // which shows that a mark belongs to its step number and not to its place in the order
            // of marks.
            journal->Mark(2, StepState::Done);
            journal->End();
            // The marks alone, as the batch reads them back once the interpreter is done.
            std::vector<StepState> states;
            // The 3 is the number of steps in the plan; the result has one state for each of them,
            // marked or not.
            QVERIFY(store.ReadStates(*journal, 3, states));
            QVERIFY(states ==
                    (std::vector<StepState>{StepState::Done, StepState::Planned, StepState::Done}));
        }
        const std::vector<JournalStore::Entry> undoable = store.UndoableOf(folder);
        QCOMPARE(undoable.size(), std::size_t(1));
        QVERIFY(undoable[0].record.states ==
                (std::vector<StepState>{StepState::Done, StepState::Planned, StepState::Done}));
        QVERIFY(store.HasUndoable(folder));
        QVERIFY(store.StillNewestUndoable(undoable[0]));
        QVERIFY(store.UnfinishedOf(folder).empty());
        // Every plan has the same path, "/somewhere", so only the inode differs here: a match by
        // path would wrongly find the batch.
        QVERIFY(store.UndoableOf({1, 3}).empty());
        QVERIFY(!store.HasUndoable({1, 3}));

        // An undo that got one step back marks it; the other stays to be tried again.
        store.Append(undoable[0].name)->Mark(0, StepState::Undone);
        // The entry was loaded before the new mark, with two steps done. The record has changed
        // since, so the old entry no longer passes, although its batch can still be undone.
        QVERIFY(!store.StillNewestUndoable(undoable[0]));
        // The states are now Undone, Planned, Done, which leaves one step to take back. Once step
        // 2 is marked too, the batch stops being undoable.
        QCOMPARE(store.UndoableOf(folder).at(0).record.DoneCount(), std::size_t(1));
        QVERIFY(store.HasUndoable(folder));
        store.Append(undoable[0].name)->Mark(2, StepState::Undone);
        QVERIFY(store.UndoableOf(folder).empty());
        QVERIFY(!store.HasUndoable(folder));
        QCOMPARE(QFileInfo(dir.filePath("data/tolvane/history")).permissions() &
                     (QFile::ReadGroup | QFile::ReadOther),
                 QFileDevice::Permissions());
    }

    // Only a folder whose files a power loss takes with it has its record left unforced.
    void recordOfAFolderInMemoryIsNotForced() {
        struct statfs system;
        // What these folders are mounted on depends on the machine, so an unsuitable one skips the
        // test instead of failing it. A skip here also leaves out the disk half below.
        if (::statfs("/dev/shm", &system) != 0 || system.f_type != TMPFS_MAGIC)
            QSKIP("/dev/shm is not a tmpfs here");
        QCOMPARE(RecordDurability(FolderHandle::Open("/dev/shm")), Durability::Transient);
        const QByteArray disk = QFile::encodeName(QDir::currentPath());
        if (::statfs(disk.constData(), &system) != 0 || system.f_type == TMPFS_MAGIC)
            QSKIP("the test's folder is on a tmpfs");
        QCOMPARE(RecordDurability(FolderHandle::Open(disk.toStdString())), Durability::Flushed);
    }

    void discardedBatchLeavesTheHistoryAsItWas() {
        QTemporaryDir dir;
        JournalStore store = JournalStore::Open(Private(dir));
        std::string error;
        store.Begin(Plan({1, 2}, 1), error)->End();
        const std::vector<JournalStore::Entry> before = store.Load();
        // Begin has already written a record by the time it returns, so Discard has a file to take
        // away again. The batch ended before it must stay the only entry, under the same name.
        store.Begin(Plan({1, 2}, 2), error)->Discard();
        const std::vector<JournalStore::Entry> after = store.Load();
        QCOMPARE(after.size(), before.size());
        QCOMPARE(after[0].name, before[0].name);
        // Hidden files are counted as well, so a leftover under a dot name would show. The one
        // file expected is the record of the ended batch.
        QCOMPARE(
            QDir(dir.filePath("data/tolvane/history")).entryList(QDir::Files | QDir::Hidden).size(),
            1);
    }

    void oldestBatchesGo() {
        QTemporaryDir dir;
        JournalStore store = JournalStore::Open(Private(dir));
        std::string error;
        // The folder's inode doubles as the batch's number, from 1 to kKept + 5, so the entries
        // left tell which batches were dropped.
        for (std::size_t i = 0; i < JournalStore::kKept + 5; ++i)
            store.Begin(Plan({1, i + 1}, 1), error)->End();
        const std::vector<JournalStore::Entry> kept = store.Load();
        QCOMPARE(kept.size(), JournalStore::kKept);
        // Load gives the newest batch first. Five more than the limit were written, so numbers 1
        // to 5 are gone and the last entry is number 6.
        QCOMPARE(kept.front().record.folder, (FileIdentity{1, JournalStore::kKept + 5}));
        QCOMPARE(kept.back().record.folder, (FileIdentity{1, 6}));
    }

    void linkOrSharedFolderRefused_data() {
        QTest::addColumn<QString>("plant");
        QTest::newRow("link-at-history") << "history-link";
        QTest::newRow("link-at-private-folder") << "private-link";
        QTest::newRow("history-readable-by-others") << "history-0755";
    }
    // Each row spoils one thing before the store is opened. Open must then report an error rather
    // than use the folder or follow the link.
    void linkOrSharedFolderRefused() {
        QFETCH(QString, plant);
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
        QVERIFY(QDir().mkpath(dir.filePath("data")));
        if (plant == "private-link") {
            QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("data/tolvane")));
        } else {
            QVERIFY(QDir().mkpath(dir.filePath("data/tolvane")));
            // The private folder gets owner-only permissions, so that the history inside it is the
            // only thing left to refuse.
            QVERIFY(QFile::setPermissions(dir.filePath("data/tolvane"),
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            if (plant == "history-link")
                QVERIFY(
                    QFile::link(dir.filePath("elsewhere"), dir.filePath("data/tolvane/history")));
            else
                QCOMPARE(::mkdir(QFile::encodeName(dir.filePath("data/tolvane/history")), 0755), 0);
        }
        const JournalStore store = JournalStore::Open(Private(dir));
        QVERIFY(!store.ok());
        QVERIFY(!store.error().empty());
        // For the two link rows this shows that nothing was created through the link before it was
        // refused.
        QVERIFY(QDir(dir.filePath("elsewhere")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(JournalStoreTest)
#include "JournalStoreTest.moc"
