#include "renaming/Undo.h"

#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

JournalStep Step(std::uint64_t inode, std::int32_t cycle = -1) {
    return {"from", "to", {0x801, inode}, cycle};
}

// A listed folder whose files a batch has renamed, with the batch's record, every step done.
class RenamedFolder {
public:
    RenamedFolder()
        : store(JournalStore::Open(QFile::encodeName(dir.filePath("data/tolvane")).toStdString())) {
        QDir().mkpath(dir.filePath("listed"));
        held = FolderHandle::Open(QFile::encodeName(dir.filePath("listed")).toStdString());
    }

    // A file made at `name`, by the bytes of its name.
    FileIdentity Make(const std::string& name) {
        ::close(::openat(held.fd(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644));
        return At(name);
    }
    FileIdentity At(const std::string& name) {
        FileOperations::Identity found;
        return ops.StatAt(held.fd(), name, found) == 0 ? found.file() : FileIdentity{};
    }
    // "a" and "b" swapped through a temporary name, and the swap recorded as done: the files
    // of a and b, now at "b" and "a".
    std::pair<FileIdentity, FileIdentity> RecordedSwap() {
        const FileIdentity a = Make("b");
        const FileIdentity b = Make("a");
        const bool recorded = Record(
            {{"a", ".tolvane-swap-1", a, 0}, {"b", "a", b, 0}, {".tolvane-swap-1", "b", a, 0}});
        return recorded ? std::pair{a, b} : std::pair<FileIdentity, FileIdentity>{};
    }
    bool Record(const std::vector<JournalStep>& steps) {
        BatchRecord plan;
        plan.folderPath = held.path();
        plan.folder = held.identity();
        plan.steps = steps;
        std::string error;
        const std::unique_ptr<BatchJournal> journal = store.Begin(plan, error);
        if (journal == nullptr)
            return false;
        for (std::size_t i = 0; i < steps.size(); ++i)
            journal->Mark(i, StepState::Done);
        journal->End();
        return true;
    }
    std::optional<StoredUndo> Undo() { return UndoNewestBatch(store, held, ops); }

    QTemporaryDir dir;
    JournalStore store;
    FolderHandle held;
    PosixFileOperations ops;
};

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

private slots:
    // The batch's files, as the question before an undo counts them: each file once, however
    // many of its names the batch moved.
    void filesCountedOnceEach_data() {
        QTest::addColumn<QList<int>>("inodes"); // a step each, 0 for a file not known
        QTest::addColumn<QList<int>>("cycles");
        QTest::addColumn<QList<int>>("done");
        QTest::addColumn<int>("files");
        QTest::newRow("one-file-a-step")
            << QList{5, 6, 7} << QList{-1, -1, -1} << QList{0, 1, 2} << 3;
        QTest::newRow("cycle-first-file-twice")
            << QList{5, 6, 5} << QList{0, 0, 0} << QList{0, 1, 2} << 2;
        QTest::newRow("hard-links-one-file") << QList{5, 5} << QList{-1, -1} << QList{0, 1} << 1;
        QTest::newRow("unknown-files-each-count")
            << QList{0, 0, 5} << QList{-1, -1, -1} << QList{0, 1, 2} << 3;
        QTest::newRow("only-steps-done") << QList{5, 6, 7} << QList{-1, -1, -1} << QList{0, 2} << 2;
        QTest::newRow("not-in-the-order-made")
            << QList{7, 5, 6} << QList{-1, -1, -1} << QList{0, 1, 2} << 3;
        QTest::newRow("rising-then-an-earlier-file-again")
            << QList{5, 6, 7, 6} << QList{-1, -1, -1, -1} << QList{0, 1, 2, 3} << 3;
    }
    void filesCountedOnceEach() {
        QFETCH(QList<int>, inodes);
        QFETCH(QList<int>, cycles);
        QFETCH(QList<int>, done);
        QFETCH(int, files);
        std::vector<JournalStep> steps;
        for (qsizetype i = 0; i < inodes.size(); ++i)
            steps.push_back(Step(std::uint64_t(inodes[i]), cycles[i]));
        QCOMPARE(FileCount(steps, std::vector<std::size_t>(done.begin(), done.end())), files);
    }

    // The files that went back are named as the list shows names, whatever bytes their names
    // are, and each is at its old name again.
    void wentBackNamedAsTheListShowsThem_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("oldName");
        QTest::addColumn<QString>("newName");
        QTest::newRow("ascii") << QByteArray("IMG_1.jpg") << QByteArray("Trip 0001_IMG_1.jpg")
                               << "IMG_1.jpg"
                               << "Trip 0001_IMG_1.jpg";
        QTest::newRow("utf-8") << QByteArray("\xc3\x84rger.txt")
                               << QByteArray("Gr\xc3\xbc\xc3\x9f Gott.txt") << QString("Ärger.txt")
                               << QString("Grüß Gott.txt");
        QTest::newRow("bytes-not-text")
            << QByteArray("\xff.jpg") << QByteArray("a.jpg") << QString("\uFFFD.jpg") << "a.jpg";
    }
    void wentBackNamedAsTheListShowsThem() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, oldName);
        QFETCH(QString, newName);
        RenamedFolder folder;
        const FileIdentity file = folder.Make(to.toStdString());
        QVERIFY(folder.Record({{from.toStdString(), to.toStdString(), file, -1}}));

        const std::optional<StoredUndo> undo = folder.Undo();

        QVERIFY(undo && undo->failures.empty());
        QCOMPARE(undo->wentBack.size(), std::size_t(1));
        QCOMPARE(undo->Move(0).oldName, oldName);
        QCOMPARE(undo->Move(0).newName, newName);
        QCOMPARE(folder.At(from.toStdString()), file);
    }

    // A swap went through a temporary name; the list showed it as two files trading names, and
    // its undo is the same two moves.
    void swapWentBackAsTheListShowedIt() {
        RenamedFolder folder;
        const auto [a, b] = folder.RecordedSwap();
        QVERIFY(a.known() && b.known());

        const std::optional<StoredUndo> undo = folder.Undo();

        QVERIFY(undo && undo->failures.empty());
        QCOMPARE(undo->wentBack.size(), std::size_t(2));
        QCOMPARE(undo->Move(0), (FileMove{"a", "b"}));
        QCOMPARE(undo->Move(1), (FileMove{"b", "a"}));
        QCOMPARE(folder.At("a"), a);
        QCOMPARE(folder.At("b"), b);
    }

    // A cycle whose files cannot all go back is carried out again whole: none of its files
    // went back, and the list is not told that one did.
    void cycleCarriedOutAgainDidNotGoBack() {
        RenamedFolder folder;
        const auto [a, b] = folder.RecordedSwap();
        QVERIFY(a.known() && b.known());
        // Another file at "a" since (made while b's file still is, so it is another inode):
        // b's step cannot go back.
        const FileIdentity other = folder.Make("c");
        QCOMPARE(::renameat(folder.held.fd(), "c", folder.held.fd(), "a"), 0);

        const std::optional<StoredUndo> undo = folder.Undo();

        QVERIFY(undo);
        QCOMPARE(undo->failures.size(), std::size_t(1));
        QCOMPARE(undo->wentBack.size(), std::size_t(0));
        QVERIFY(undo->stillUndoable);
        QCOMPARE(folder.At("a"), other);
        QCOMPARE(folder.At("b"), a);
    }

    // The record read for the question is undone only while nothing changed the store since:
    // otherwise the undo is what it would be without the question.
    void askedBatchTakenWhileStillTheNewest_data() {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QStringList>("wentBack"); // old names given back by the asked undo
        QTest::addColumn<QStringList>("nowAt");    // where the files are after it
        QTest::newRow("nothing") << "" << QStringList{"a1", "a2"} << QStringList{"a1", "a2"};
        QTest::newRow("undone-by-another-window")
            << "undo" << QStringList{} << QStringList{"a1", "a2"};
        QTest::newRow("one-step-undone-by-another-window")
            << "undo-one" << QStringList{"a2"} << QStringList{"a1", "a2"};
        QTest::newRow("newer-batch")
            << "newer" << QStringList{"a3"} << QStringList{"x1", "x2", "a3"};
    }
    void askedBatchTakenWhileStillTheNewest() {
        QFETCH(QString, meanwhile);
        QFETCH(QStringList, wentBack);
        QFETCH(QStringList, nowAt);
        RenamedFolder folder;
        const FileIdentity one = folder.Make("x1");
        QVERIFY(folder.Record({{"a1", "x1", one, -1}, {"a2", "x2", folder.Make("x2"), -1}}));
        UndoableBatch asked = NewestUndoable(folder.store, folder.held);
        QCOMPARE(asked.fileCount, 2);

        if (meanwhile == "undo") {
            QVERIFY(folder.Undo());
        } else if (meanwhile == "undo-one") {
            QCOMPARE(::renameat(folder.held.fd(), "x1", folder.held.fd(), "a1"), 0);
            folder.store.Append(asked.read->name)->Mark(0, StepState::Undone);
        } else if (meanwhile == "newer") {
            QVERIFY(folder.Record({{"a3", "x3", folder.Make("x3"), -1}}));
        }
        const std::optional<StoredUndo> undo = UndoNewestBatch(
            folder.store, folder.held, folder.ops, Checks::InLine, std::move(asked));

        QStringList named;
        if (undo) {
            QVERIFY(undo->failures.empty());
            for (std::size_t i = 0; i < undo->wentBack.size(); ++i)
                named << undo->Move(i).oldName;
        }
        QCOMPARE(named, wentBack);
        for (const QString& name : nowAt)
            QVERIFY2(folder.At(name.toStdString()).known(), qPrintable(name));
        QCOMPARE(folder.At("a1"), meanwhile == "newer" ? FileIdentity{} : one);
    }
};

QTEST_GUILESS_MAIN(UndoTest)
#include "UndoTest.moc"
