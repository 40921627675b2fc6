#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"
#include "renaming/RowRenamer.h"
#include "renaming/Undo.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestRows.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <set>

Q_DECLARE_METATYPE(Checks)

namespace {

const QString kNotListed = QStringLiteral("The file at this name is not the one listed.");

QString Numbered(const char* prefix, int number) {
    return prefix + QString::number(number).rightJustified(4, '0');
}

// The rows of `count` numbered files, each to `newPrefix` and its number plus `shift`.
QStringList NumberedRows(const char* prefix, const char* newPrefix, int count, int shift = 0) {
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << Numbered(prefix, i) + "|" + Numbered(newPrefix, i + shift);
    return rows;
}

// A listed folder of files named by `prefix` and a number, with its own store for the records.
class Folder {
public:
    Folder(const char* prefix, int count)
        : path(dir.filePath("listed"))
        , store(JournalStore::Open(QFile::encodeName(dir.filePath("data/tolvane")).toStdString())) {
        QDir().mkpath(path);
        for (int i = 0; i < count; ++i)
            Put(File(Numbered(prefix, i)), Numbered(prefix, i).toUtf8());
        held = FolderHandle::Open(QFile::encodeName(path).toStdString());
    }

    QString File(const QString& name) const { return path + "/" + name; }

    // The file of `name` moved aside to kept<number> and a stranger put at its name, as another
    // program could do while the batch runs.
    void Stranger(const QString& name, int number) {
        QVERIFY(QFile::rename(File(name), File(Numbered("kept", number))));
        Put(File(name), "stranger");
    }

    // The batch by rows; `started` runs when the first row is about to be renamed, `failed` for
    // each report. The reports are kept as "old name: reason".
    BatchOutcome Rename(const QStringList& rows, Checks checks,
                        const std::function<void()>& started,
                        const std::function<void()>& failed = {}) {
        bool stop = false;
        return RenameRowByRow(
            Rows(rows), path, held, ops, store,
            [&](int row) {
                if (row == 1)
                    started();
            },
            [&](const RowFailure& failure) {
                reports << failure.oldName + ": " + failure.reason;
                if (failed)
                    failed();
                stop = stopOnFailure;
            },
            [&] { return stop; }, nullptr, {}, checks);
    }

    QTemporaryDir dir;
    QString path;
    JournalStore store;
    FolderHandle held;
    PosixFileOperations ops;
    QStringList reports;
    bool stopOnFailure = false;
};

} // namespace

// The rows of a batch by rows, each rename checked right after it or on a second thread behind
// the renames: the same files end up at the same names, and the same rows are reported, in the
// same order; a stop still holds every row after the one it was asked at.
class RowByRowChecksTest : public QObject {
    Q_OBJECT

private slots:
    void checks_data() {
        QTest::addColumn<Checks>("checks");
        QTest::newRow("in-line") << Checks::InLine;
        QTest::newRow("behind") << Checks::Behind;
    }

    // More rows than the checks behind hold at once; strangers put at three names once the
    // batch has begun, and the file of the row after the first one taken away.
    void strangersAreReportedInRowOrder_data() { checks_data(); }
    void strangersAreReportedInRowOrder() {
        QFETCH(Checks, checks);
        constexpr int kFiles = 3000;
        Folder folder("f", kFiles);
        const QStringList rows = NumberedRows("f", "g", kFiles);
        const std::set<int> strangers{7, 1500, kFiles - 1};
        constexpr int kGone = 8;

        const BatchOutcome outcome = folder.Rename(rows, checks, [&] {
            for (const int i : strangers)
                folder.Stranger(Numbered("f", i), i);
            QVERIFY(QFile::remove(folder.File(Numbered("f", kGone))));
        });

        const QStringList expected{"f0007: " + kNotListed, "f0008: The file does not exist.",
                                   "f1500: " + kNotListed,
                                   Numbered("f", kFiles - 1) + ": " + kNotListed};
        QCOMPARE(folder.reports, expected);
        QCOMPARE(outcome.failed, 4);
        QCOMPARE(outcome.renamed.size(), std::size_t(kFiles - 4));
        for (int i = 0; i < kFiles; ++i) {
            const bool stranger = strangers.count(i) != 0;
            if (i != kGone)
                QCOMPARE(Read(folder.File(Numbered(stranger ? "f" : "g", i))),
                         stranger ? QByteArray("stranger") : Numbered("f", i).toUtf8());
        }
    }

    // A renumbering (n to n+1, from the top) is a chain: each row takes the name the row before
    // it freed. A stranger in its middle goes back, and the rows below it, which wait on it, are
    // held back and named in its report.
    void aStrangerHoldsBackTheRestOfTheChain_data() { checks_data(); }
    void aStrangerHoldsBackTheRestOfTheChain() {
        QFETCH(Checks, checks);
        constexpr int kFiles = 600;
        constexpr int kStranger = 342;
        Folder folder("a", kFiles);
        const QStringList rows = NumberedRows("a", "a", kFiles, 1);

        const BatchOutcome outcome =
            folder.Rename(rows, checks, [&] { folder.Stranger(Numbered("a", kStranger), 0); });

        QCOMPARE(folder.reports.size(), 1);
        QVERIFY2(folder.reports[0].startsWith(Numbered("a", kStranger) + ": " + kNotListed +
                                              " Rows that wait on it were left as they are: " +
                                              Numbered("a", kStranger - 1)),
                 qPrintable(folder.reports[0]));
        QCOMPARE(outcome.renamed.size(), std::size_t(kFiles - 1 - kStranger));
        QCOMPARE(Read(folder.File(Numbered("a", kStranger))), QByteArray("stranger"));
        for (int i = 0; i < kFiles; ++i) {
            if (i != kStranger)
                QCOMPARE(Read(folder.File(Numbered("a", i < kStranger ? i : i + 1))),
                         Numbered("a", i).toUtf8());
        }
    }

    // Stopped at the report of a stranger: no row is renamed after the stop, every row renamed
    // before it is in the outcome, and the undo gives each its old name back. Behind, the report
    // comes a few rows late, so those rows are renamed too.
    void aStopHoldsAtTheReport_data() { checks_data(); }
    void aStopHoldsAtTheReport() {
        QFETCH(Checks, checks);
        constexpr int kFiles = 3000;
        constexpr int kStranger = 7;
        Folder folder("f", kFiles);
        const QStringList rows = NumberedRows("f", "g", kFiles);
        folder.stopOnFailure = true;
        int renamedAtReport = -1;

        const BatchOutcome outcome = folder.Rename(
            rows, checks, [&] { folder.Stranger(Numbered("f", kStranger), kStranger); },
            [&] { renamedAtReport = int(QDir(folder.path).entryList({"g*"}).size()); });

        QCOMPARE(folder.reports, QStringList{"f0007: " + kNotListed});
        QCOMPARE(int(outcome.renamed.size()), renamedAtReport);
        if (checks == Checks::InLine)
            QCOMPARE(renamedAtReport, kStranger);
        QVERIFY(renamedAtReport >= kStranger);
        QCOMPARE(outcome.failed, 1);
        QCOMPARE(outcome.notTried, kFiles - 1 - renamedAtReport);
        for (const FileMove& move : outcome.renamed)
            QCOMPARE(Read(folder.File(move.newName)), move.oldName.toUtf8());

        QVERIFY(UndoNewestBatch(folder.store, folder.held, folder.ops));
        for (int i = 0; i < kFiles; ++i) {
            if (i != kStranger)
                QCOMPARE(Read(folder.File(Numbered("f", i))), Numbered("f", i).toUtf8());
        }
        QCOMPARE(Read(folder.File(Numbered("f", kStranger))), QByteArray("stranger"));
    }
};

QTEST_GUILESS_MAIN(RowByRowChecksTest)
#include "RowByRowChecksTest.moc"
