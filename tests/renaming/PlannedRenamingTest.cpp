#include "platform/system/FileOperations.h"
#include "renaming/BatchPlan.h"
#include "renaming/BatchReport.h"
#include "renaming/BatchScript.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "renaming/Undo.h"
#include "rows/RenameListModel.h"
#include "tests/support/BothMethods.h"
#include "tests/support/ButtonScript.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestRows.h"
#include "tests/support/VfatMount.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each file holds its own name, so "name=content" shows where every file went.
QStringList Fixture(const QString& folder, const QStringList& names) {
    for (const QString& name : names)
        Put(folder + "/" + name, name.toUtf8());
    return Contents(folder);
}

QStringList ShiftedUp(int count, bool ascending) {
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << QString("IMG_%1|IMG_%2")
                    .arg(i, 3, 10, QLatin1Char('0'))
                    .arg(i + 1, 3, 10, QLatin1Char('0'));
    if (!ascending)
        std::reverse(rows.begin(), rows.end());
    return rows;
}

QStringList Numbered(int first, int last) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << QString("IMG_%1").arg(i, 3, 10, QLatin1Char('0'));
    return names;
}

FolderHandle Held(const QString& folder) {
    return FolderHandle::Open(QFile::encodeName(folder).toStdString());
}

// The undo through the function for the per-row executor and through the undo script, run by
// tolvane-cmd, for the script executor; returns what the user is told.
QString Undo(const QString& executor, const BatchOutcome& outcome, const QString& folder,
             const QString& scripts, FileOperations& ops) {
    if (executor == "script") {
        const BatchFileOutcome written = WriteUndoScript(outcome, scripts, ops);
        if (!written.ok())
            return written.error;
        return RunInterpreter(TOLVANE_CMD, written.scriptPath).succeeded() ? "ran" : "failed";
    }
    return UndoMessage(UndoRenaming(outcome, Held(folder), ops), int(outcome.renamed.size())).text;
}

// A plan as lines: steps "from>to", then refusals "old: reason".
QStringList Shown(const RenamePlan& plan, const std::vector<RenameRow>& rows) {
    QStringList lines;
    for (const RenameStep& step : plan.steps)
        lines << step.from + ">" + step.to;
    for (const RowRefusal& refusal : plan.refused)
        lines << rows[std::size_t(refusal.row)].oldName + ": " + refusal.reason;
    return lines;
}

// Rows of `rows` in `folder`, each knowing its file, as a listing's rows do.
std::vector<RenameRow> ListedRows(const FolderHandle& folder, const QStringList& rows) {
    PosixFileOperations ops;
    std::vector<RenameRow> listed = Rows(rows);
    for (RenameRow& row : listed) {
        FileOperations::Identity file;
        if (ops.StatAt(folder.fd(), QFile::encodeName(row.oldName).toStdString(), file) == 0)
            row.file = file.file();
    }
    return listed;
}

const QString kFinished = "Finished Renaming Files";
const QString kUndone = "Every file of the last renaming has its old name again.";

} // namespace

class PlannedRenamingTest : public QObject {
    Q_OBJECT

private slots:
    void batches_data();
    void batches();
    void failedStepOfACycleIsUndone_data();
    void failedStepOfACycleIsUndone();
    void undoLeavesAFileRenamedSinceAndNamesIt();
    void stopEndsTheBatchBetweenRowsNeverInACycle_data();
    void stopEndsTheBatchBetweenRowsNeverInACycle();
    void closingMessages_data();
    void closingMessages();
    void plannedScriptIsWhatRuns();
    void caseOnlyRenameOnFat();
    void currentReadServesThePlan();
    void keptStepsKeepTheirOrder_data();
    void keptStepsKeepTheirOrder();
    void listIndexServesThePlanOnlyWhileItNumbersTheRows_data();
    void listIndexServesThePlanOnlyWhileItNumbersTheRows();
    void listMarksStandForThePlansCheck_data();
    void listMarksStandForThePlansCheck();
};

void PlannedRenamingTest::batches_data() {
    QTest::addColumn<QString>("executor");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("perRowShown");
    QTest::addColumn<QString>("scriptShown");

    const auto both = [](const char* name, const QStringList& files, const QStringList& rows,
                         const QStringList& after, const QStringList& perRowShown,
                         const QString& scriptShown) {
        for (const char* executor : kBothMethods)
            QTest::addRow("%s/%s", executor, name)
                << executor << files << rows << after << perRowShown << scriptShown;
    };
    QStringList shifted;
    for (int i = 2; i <= 101; ++i)
        shifted << QString("IMG_%1=IMG_%2")
                       .arg(i, 3, 10, QLatin1Char('0'))
                       .arg(i - 1, 3, 10, QLatin1Char('0'));

    both("swap", {"a", "b"}, {"a|b", "b|a"}, {"a=b", "b=a"}, {kFinished},
         "Finished renaming files!");
    // The undo script doubles each "%", which tolvane-cmd halves again.
    both("swap-of-names-with-percent", {"50%", "x%%y"}, {"50%|x%%y", "x%%y|50%"},
         {"50%=x%%y", "x%%y=50%"}, {kFinished}, "Finished renaming files!");
    both("three-cycle", {"a", "b", "c", "x"}, {"a|b", "b|c", "c|a"}, {"a=c", "b=a", "c=b", "x=x"},
         {kFinished}, "Finished renaming files!");
    both("shift-by-one/ascending", Numbered(1, 100), ShiftedUp(100, true), shifted, {kFinished},
         "Finished renaming files!");
    both("shift-by-one/descending", Numbered(1, 100), ShiftedUp(100, false), shifted, {kFinished},
         "Finished renaming files!");
    both("duplicates-both-refused", {"a", "b", "c"}, {"a|x", "b|x", "c|y"}, {"a=a", "b=b", "y=c"},
         {"Cannot rename a to x: Another row gets the same new name.",
          "Cannot rename b to x: Another row gets the same new name.", kFinished},
         "2 of 3 files could not be renamed:\n"
         "a -> x: Another row gets the same new name.\n"
         "b -> x: Another row gets the same new name.");
    both("existing-untouched-target", {"a", "b", "c"}, {"a|c", "b|d"}, {"a=a", "c=c", "d=b"},
         {"Cannot rename a to c: A file of that name exists and no row moves it away.", kFinished},
         "1 of 2 files could not be renamed:\n"
         "a -> c: A file of that name exists and no row moves it away.");
    both("refused-link-holds-back-its-chain", {"a", "b", "c", "d"}, {"a|b", "b|c", "c|", "d|e"},
         {"a=a", "b=b", "c=c", "e=d"},
         {"Cannot rename c to : The new name is empty. Rows that wait on it were left as they "
          "are: b, a.",
          kFinished},
         "3 of 4 files could not be renamed:\n"
         "a -> b: Waits on row 2 (b), which cannot be renamed.\n"
         "b -> c: Waits on row 3 (c), which cannot be renamed.\n"
         "c -> : The new name is empty.");
}

void PlannedRenamingTest::batches() {
    QFETCH(QString, executor);
    QFETCH(QStringList, files);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, after);
    QFETCH(QStringList, perRowShown);
    QFETCH(QString, scriptShown);
    QTemporaryDir dir;
    QTemporaryDir scripts;
    const QStringList before = Fixture(dir.path(), files);
    RenameListModel list;
    Fill(list, rows);
    PosixFileOperations ops;

    const MethodRun run = RunMethod(executor, list, dir.path(), ops);

    QCOMPARE(run.shown, executor == "script" ? QStringList{scriptShown} : perRowShown);
    QCOMPARE(Contents(dir.path()), after);
    QCOMPARE(Undo(executor, run.outcome, dir.path(), scripts.path(), ops),
             executor == "script" ? QString("ran") : kUndone);
    QCOMPARE(Contents(dir.path()), before);
}

void PlannedRenamingTest::failedStepOfACycleIsUndone_data() {
    QTest::addColumn<QString>("executor");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("per-row") << "per-row"
                             << QStringList{"Cannot rename b to c: Permission denied. The other "
                                            "rows of its cycle were left as they are: a, c.",
                                            kFinished};
    QTest::newRow("script") << "script"
                            << QStringList{"3 of 3 files could not be renamed:\n"
                                           "b -> c: Permission denied.\n"
                                           "a -> b: Its cycle was undone, since b could not be "
                                           "renamed.\n"
                                           "c -> a: Its cycle was undone, since b could not be "
                                           "renamed."};
}

// a -> b -> c -> a runs as a -> temporary, c -> a, b -> c, temporary -> b; b cannot move (an
// immutable file), after c -> a has run.
void PlannedRenamingTest::failedStepOfACycleIsUndone() {
    QFETCH(QString, executor);
    QFETCH(QStringList, shown);
    QTemporaryDir dir;
    QTemporaryDir scripts;
    const QStringList before = Fixture(dir.path(), {"a", "b", "c"});
    if (QProcess::execute("chattr", {"+i", dir.filePath("b")}) != 0)
        QSKIP("chattr +i does not work on this file system");
    RenameListModel list;
    Fill(list, {"a|b", "b|c", "c|a"});
    PosixFileOperations ops;

    const MethodRun run = RunMethod(executor, list, dir.path(), ops);
    QProcess::execute("chattr", {"-i", dir.filePath("b")});

    QCOMPARE(run.shown, shown);
    QCOMPARE(Contents(dir.path()), before);
    QCOMPARE(run.outcome.failed, 3);
    QVERIFY(run.outcome.renamed.empty());
}

void PlannedRenamingTest::undoLeavesAFileRenamedSinceAndNamesIt() {
    QTemporaryDir dir;
    Fixture(dir.path(), {"a", "b"});
    RenameListModel list;
    Fill(list, {"a|x", "b|y"});
    PosixFileOperations ops;
    const BatchOutcome outcome = RenameRecordedRowByRow(
        list, dir.path(), ops, [](int) {}, [](const RowFailure&) {});
    QVERIFY(QFile::rename(dir.filePath("y"), dir.filePath("z")));

    const std::vector<RowFailure> failures = UndoRenaming(outcome, Held(dir.path()), ops);

    QCOMPARE(UndoMessage(failures, 2),
             (Message{"1 of 2 files could not go back to their old names:\n"
                      "y -> b: The file no longer exists.",
                      "Undo last renaming", MessageIcon::Warning}));
    QCOMPARE(Contents(dir.path()), (QStringList{"a=a", "z=b"}));
}

// A stop asked for while a row is at hand ends the batch after that row; the rows of a cycle
// under way still all move, so no file keeps a temporary name.
void PlannedRenamingTest::stopEndsTheBatchBetweenRowsNeverInACycle_data() {
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("stopAtRow"); // the progress call (from 1) during which stop is asked
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<int>("notTried");
    QTest::newRow("plain/after-the-first")
        << QStringList{"a|x", "b|y", "c|z"} << 1 << QStringList{"b=b", "c=c", "x=a"} << 2;
    QTest::newRow("plain/at-the-last")
        << QStringList{"a|x", "b|y", "c|z"} << 3 << QStringList{"x=a", "y=b", "z=c"} << 0;
    QTest::newRow("cycle/finished-first")
        << QStringList{"a|b", "b|a", "c|z"} << 1 << QStringList{"a=b", "b=a", "c=c"} << 1;
}

void PlannedRenamingTest::stopEndsTheBatchBetweenRowsNeverInACycle() {
    QFETCH(QStringList, rows);
    QFETCH(int, stopAtRow);
    QFETCH(QStringList, contents);
    QFETCH(int, notTried);
    QTemporaryDir dir;
    Fixture(dir.path(), {"a", "b", "c"});
    RenameListModel list;
    Fill(list, rows);
    PosixFileOperations ops;
    bool stop = false;
    const BatchOutcome outcome = RenameRecordedRowByRow(
        list, dir.path(), ops, [&](int row) { stop = stop || row == stopAtRow; },
        [](const RowFailure&) { QFAIL("no row fails"); }, [&] { return stop; });
    QCOMPARE(Contents(dir.path()), contents);
    QCOMPARE(outcome.notTried, notTried);
    QCOMPARE(int(outcome.renamed.size()), int(rows.size()) - notTried);
}

void PlannedRenamingTest::closingMessages_data() {
    QTest::addColumn<int>("renamed");
    QTest::addColumn<int>("notTried");
    QTest::addColumn<bool>("stopped");
    QTest::addColumn<int>("skipped");
    QTest::addColumn<QString>("text");
    QTest::newRow("each-failure-had-its-box") << 3 << 0 << false << 0 << kFinished;
    QTest::newRow("skip-all/few") << 1 << 0 << false << 2
                                  << kFinished + "\nFiles that could not be renamed: 2\n"
                                                 "f1 -> n1: The file no longer exists.\n"
                                                 "f2 -> n2: The file no longer exists.";
    QTest::newRow("skip-all/many-counted")
        << 0 << 0 << false << 7
        << kFinished + "\nFiles that could not be renamed: 7\n"
                       "f1 -> n1: The file no longer exists.\nf2 -> n2: The file no longer "
                       "exists.\nf3 -> n3: The file no longer exists.\nf4 -> n4: The file no "
                       "longer exists.\nf5 -> n5: The file no longer exists.\nand 2 more.";
    QTest::newRow("stop") << 4 << 16 << true << 0
                          << QString("Stopped. Files renamed: 4; rows not tried: 16.");
    QTest::newRow("stop-after-skip-all")
        << 1 << 5 << true << 1
        << QString("Stopped. Files renamed: 1; rows not tried: 5.\nFiles that could not be "
                   "renamed: 1\nf1 -> n1: The file no longer exists.");
}

void PlannedRenamingTest::closingMessages() {
    QFETCH(int, renamed);
    QFETCH(int, notTried);
    QFETCH(bool, stopped);
    QFETCH(int, skipped);
    QFETCH(QString, text);
    BatchOutcome outcome;
    outcome.renamed.resize(std::size_t(renamed));
    outcome.notTried = notTried;
    std::vector<RowFailure> failures;
    for (int i = 1; i <= skipped; ++i)
        failures.push_back(
            {i, QString("f%1").arg(i), QString("n%1").arg(i), "The file no longer exists."});
    const Message message = RowBatchClosingMessage(outcome, stopped, failures);
    QCOMPARE(message.text, text);
    QCOMPARE(message.caption, QString("Rename status"));
}

// The script of "&Batch File" and of the script method holds the planned steps, temporary name
// included, and leaves out a refused row, which the outcome names.
void PlannedRenamingTest::plannedScriptIsWhatRuns() {
    QTemporaryDir dir;
    QTemporaryDir scripts;
    Fixture(dir.path(), {"a", "b", "c", "d"});
    RenameListModel list;
    Fill(list, {"a|b", "b|a", "c|d"});
    PosixFileOperations ops;

    const BatchFileOutcome written = WriteButtonScript(scripts.path(), list, dir.path(), ops);

    QCOMPARE(written.error, QString());
    QFile script(written.scriptPath);
    QVERIFY(script.open(QIODevice::ReadOnly));
    const QString prefix = dir.path() + "/";
    QCOMPARE(script.readAll(),
             ("RENAME \"" + prefix + "a\" \".tolvane-swap-1\"\r\n" + "RENAME \"" + prefix +
              "b\" \"a\"\r\n" + "RENAME \"" + prefix + ".tolvane-swap-1\" \"b\"\r\n")
                 .toUtf8());
    QCOMPARE(written.leftOut.size(), std::size_t(1));
    QCOMPARE(written.leftOut[0].sourcePath, prefix + "c");
    QCOMPARE(written.leftOut[0].reason,
             QString("A file of that name exists and no row moves it away."));
}

// On a FAT mount a change of case goes through a temporary name. fusefat offers no rename that
// refuses an existing target, so the rename itself is refused there; the file must come
// through whole under its old name, with no temporary name left.
void PlannedRenamingTest::caseOnlyRenameOnFat() {
    VfatMount fat;
    if (fat.path().isEmpty())
        QSKIP(qPrintable(fat.skipReason()));
    Put(fat.path() + "/photo.jpg", "photo");
    Put(fat.path() + "/Other.txt", "other");
    RenameListModel list;
    Fill(list, {"photo.jpg|Photo.JPG", "Other.txt|OTHER.TXT"});

    const RenamePlan plan = PlanBatch(list.rows(), fat.path());
    QStringList steps;
    for (const RenameStep& step : plan.steps)
        steps << step.from + ">" + step.to;
    QCOMPARE(steps, (QStringList{"photo.jpg>.tolvane-swap-1", ".tolvane-swap-1>Photo.JPG",
                                 "Other.txt>.tolvane-swap-2", ".tolvane-swap-2>OTHER.TXT"}));

    PosixFileOperations ops;
    QStringList shown;
    const BatchOutcome outcome = RenameRecordedRowByRow(
        list, fat.path(), ops, [](int) {},
        [&](const RowFailure& failure) { shown << failure.oldName; });
    QStringList after = Contents(fat.path());
    if (outcome.failed == 0) {
        // A rename that works here carries the case change out.
        QCOMPARE(after, (QStringList{"OTHER.TXT=other", "Photo.JPG=photo"}));
        return;
    }
    QCOMPARE(shown, (QStringList{"photo.jpg", "Other.txt"}));
    after.sort(Qt::CaseInsensitive);
    QCOMPARE(after, (QStringList{"Other.txt=other", "photo.jpg=photo"}));
}

// A read known to be the folder as it is now serves the plan in place of a new read: a name it
// holds is taken. A row that does not know its file needs it looked up, so the folder is read.
void PlannedRenamingTest::currentReadServesThePlan() {
    QTemporaryDir dir;
    Fixture(dir.path(), {"a.txt"});
    const FolderHandle held = Held(dir.path());
    PosixFileOperations ops;
    FileOperations::Identity file;
    QCOMPARE(ops.StatAt(held.fd(), "a.txt", file), 0);
    auto current = std::make_shared<DirectoryListing>(ReadDirectory(dir.path()));
    current->otherNames.push_back("b.txt");
    std::vector<RenameRow> rows{{"a.txt", "b.txt", {}}};
    rows[0].file = file.file();

    QCOMPARE(PlanBatch(rows, dir.path(), held, ops, current).refused.size(), std::size_t(1));
    QCOMPARE(PlanScriptBatch(rows, dir.path(), held, ops, current).refused.size(), std::size_t(1));
    QCOMPARE(PlanBatch(rows, dir.path(), held, ops).refused.size(), std::size_t(0));
    rows[0].file = {};
    QCOMPARE(PlanBatch(rows, dir.path(), held, ops, current).refused.size(), std::size_t(0));
}

void PlannedRenamingTest::listIndexServesThePlanOnlyWhileItNumbersTheRows_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("indexedRows");
    QTest::addColumn<QStringList>("madeSince"); // files made after the index's read
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("planned"); // steps "from>to", refusals "old: reason"

    const QString exists = "a: A file of that name exists and no row moves it away.";
    QTest::newRow("serves/chain") << QStringList{"a", "b"} << QStringList{"a|b", "b|c"}
                                  << QStringList{} << QStringList{"a|b", "b|c"}
                                  << QStringList{"b>c", "a>b"};
    QTest::newRow("serves/cycle") << QStringList{"a", "b"} << QStringList{"a|b", "b|a"}
                                  << QStringList{} << QStringList{"a|b", "b|a"}
                                  << QStringList{"a>.tolvane-swap-1", "b>a", ".tolvane-swap-1>b"};
    // The index holds the old names only: the new names may have changed since.
    QTest::newRow("serves/new-names-changed")
        << QStringList{"a", "b"} << QStringList{"a|x", "b|y"} << QStringList{}
        << QStringList{"a|b", "b|z"} << QStringList{"b>z", "a>b"};
    QTest::newRow("serves/target-exists")
        << QStringList{"a", "b"} << QStringList{"a|b"} << QStringList{} << QStringList{"a|b"}
        << QStringList{exists};
    // Checked against the index of a|x, c|y, b would be refused as a file that is gone.
    QTest::newRow("stale/old-names")
        << QStringList{"a", "b"} << QStringList{"a|x", "c|y"} << QStringList{}
        << QStringList{"a|x", "b|a"} << QStringList{"a>x", "b>a"};
    QTest::newRow("stale/row-added") << QStringList{"a", "b"} << QStringList{"b|a"} << QStringList{}
                                     << QStringList{"b|a", "a|x"} << QStringList{"a>x", "b>a"};
    // Checked against the index of the read before c was made, a -> c would go ahead.
    QTest::newRow("stale/read") << QStringList{"a", "b"} << QStringList{"a|c"} << QStringList{"c"}
                                << QStringList{"a|c"} << QStringList{exists};
}

// The list's conflict index, handed to the plan, is checked against only while it is the index
// of these rows over the read the plan uses; otherwise the plan checks as without it.
void PlannedRenamingTest::listIndexServesThePlanOnlyWhileItNumbersTheRows() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, indexedRows);
    QFETCH(QStringList, madeSince);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, planned);

    QTemporaryDir dir;
    Fixture(dir.path(), files);
    auto read = std::make_shared<const DirectoryListing>(ReadDirectory(dir.path()));
    const ConflictIndex index = ListConflictIndex(Rows(indexedRows), dir.path(), read);
    if (!madeSince.isEmpty()) {
        Fixture(dir.path(), madeSince);
        read = std::make_shared<const DirectoryListing>(ReadDirectory(dir.path()));
    }
    const FolderHandle held = Held(dir.path());
    PosixFileOperations ops;
    const std::vector<RenameRow> listed = ListedRows(held, rows);
    QVERIFY(std::all_of(listed.begin(), listed.end(),
                        [](const RenameRow& row) { return row.file.known(); }));
    QCOMPARE(Shown(PlanBatch(listed, dir.path(), held, ops, read, index), listed), planned);
    QCOMPARE(Shown(PlanScriptBatch(listed, dir.path(), held, ops, read, index), listed), planned);
    QCOMPARE(Shown(PlanBatch(listed, dir.path(), held, ops, read), listed), planned);
}

void PlannedRenamingTest::listMarksStandForThePlansCheck_data() {
    // Empty: the check's own marks; otherwise marks that refuse row b so, and hold a back.
    QTest::addColumn<QString>("decoy");
    QTest::addColumn<bool>("fileMadeSince");
    QTest::addColumn<QStringList>("planned");

    const QStringList chain{"b>c", "a>b"};
    const QStringList refused{"a: Waits on row 2 (b), which cannot be renamed.",
                              "b: A file of that name exists and no row moves it away."};
    QTest::newRow("own marks") << "" << false << chain;
    // Marks that differ from what a check would give show that the check was not made again.
    QTest::newRow("taken") << "target-exists" << false << refused;
    // A refusal is the caller's: the plan of the rows alone checks them again.
    QTest::newRow("refusal/script") << "script-cannot-hold" << false << chain;
    QTest::newRow("refusal/outside") << "outside-folder" << false << chain;
    // Marks against the index of an older read of the folder (before c) are not taken.
    QTest::newRow("read since") << "" << true << refused;
}

// The list's marks, made against the list's index over the rows as they are, stand for the
// plan's own check while that index serves; otherwise the plan checks as without them.
void PlannedRenamingTest::listMarksStandForThePlansCheck() {
    QFETCH(QString, decoy);
    QFETCH(bool, fileMadeSince);
    QFETCH(QStringList, planned);

    QTemporaryDir dir;
    Fixture(dir.path(), {"a", "b"});
    const FolderHandle held = Held(dir.path());
    const std::vector<RenameRow> listed = ListedRows(held, {"a|b", "b|c"});
    auto read = std::make_shared<const DirectoryListing>(ReadDirectory(dir.path()));
    const ConflictIndex index = ListConflictIndex(listed, dir.path(), read);
    std::vector<RowCheck> checks = CheckConflicts(listed, index);
    if (!decoy.isEmpty()) {
        const Conflict conflict = decoy == "target-exists"        ? Conflict::TargetExists
                                  : decoy == "script-cannot-hold" ? Conflict::ScriptCannotHold
                                                                  : Conflict::OutsideFolder;
        checks[1] = {conflict, NameProblem::None, -1};
        checks[0] = {Conflict::HeldBack, NameProblem::None, 1};
    }
    if (fileMadeSince) {
        Fixture(dir.path(), {"c"});
        read = std::make_shared<const DirectoryListing>(ReadDirectory(dir.path()));
    }
    PosixFileOperations ops;
    QCOMPARE(Shown(PlanBatch(listed, dir.path(), held, ops, read, index, &checks), listed),
             planned);
    QCOMPARE(Shown(PlanScriptBatch(listed, dir.path(), held, ops, read, index, &checks), listed),
             planned);
}

void PlannedRenamingTest::keptStepsKeepTheirOrder_data() {
    QTest::addColumn<QString>("marks"); // y: kept, n: left out, one a step
    QTest::addColumn<QString>("kept");  // the rows of the steps kept
    QTest::newRow("all") << "yyyy"
                         << "0 1 2 3";
    QTest::newRow("none") << "nnn"
                          << "";
    QTest::newRow("first-left-out") << "nyyy"
                                    << "1 2 3";
    QTest::newRow("last-left-out") << "yyyn"
                                   << "0 1 2";
    QTest::newRow("some-of-each") << "ynnyny"
                                  << "0 3 5";
    QTest::newRow("no-steps") << ""
                              << "";
}

void PlannedRenamingTest::keptStepsKeepTheirOrder() {
    QFETCH(QString, marks);
    QFETCH(QString, kept);
    std::vector<RenameStep> steps;
    std::vector<bool> marked;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        steps.push_back({int(i), QString("a%1").arg(i), QString("b%1").arg(i), -1, -1, {}});
        marked.push_back(marks[i] == 'y');
    }
    QStringList rows;
    for (const RenameStep& step : KeptSteps(steps, marked)) {
        QCOMPARE(step.from, QString("a%1").arg(step.row));
        QCOMPARE(step.to, QString("b%1").arg(step.row));
        rows << QString::number(step.row);
    }
    QCOMPARE(rows.join(' '), kept);
}

QTEST_GUILESS_MAIN(PlannedRenamingTest)
#include "PlannedRenamingTest.moc"
