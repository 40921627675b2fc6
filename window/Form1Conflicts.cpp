// The conflicts marked in the list, and the list's context menu: select them, undo a batch.
#include "window/Form1.h"

#include "journal/Recovery.h"
#include "platform/FileOperationsText.h"
#include "platform/ScriptFolder.h"
#include "renaming/BatchPlan.h"
#include "renaming/KnownRefusals.h"
#include "renaming/ListFollows.h"
#include "renaming/Undo.h"
#include "renaming/UndoScriptInBackground.h"
#include "rows/RenameListModel.h"
#include "sources/CommandLineFiles.h"
#include "window/FileList.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QAction>
#include <QFile>
#include <QItemSelection>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>

void Form1::CreateListActions() {
    actionSelectConflicts = new QAction(tr("Select conflicting rows"), ListBox1);
    actionSelectConflicts->setObjectName("actionSelectConflicts");
    actionUndo = new QAction(tr("Undo last renaming"), ListBox1);
    actionUndo->setObjectName("actionUndo");
    actionUndo->setShortcut(QKeySequence::Undo);
    // Anywhere in the window; a focused text field keeps Ctrl+Z for its own text.
    actionUndo->setShortcutContext(Qt::WindowShortcut);
    actionUndo->setEnabled(false);
    actionReload = new QAction(tr("Reload"), ListBox1);
    actionReload->setObjectName("actionReload");
    actionReload->setShortcut(QKeySequence::Refresh);
    actionReload->setShortcutContext(Qt::WindowShortcut);
    ListBox1->addAction(actionSelectConflicts);
    ListBox1->addAction(actionUndo);
    ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actionSelectConflicts, &QAction::triggered, this, &Form1::SelectConflictingRows);
    connect(actionUndo, &QAction::triggered, this, &Form1::UndoLastRenaming);
    connect(actionReload, &QAction::triggered, this, &Form1::Reload);
    pendingConflictCheck = new QTimer(this);
    pendingConflictCheck->setSingleShot(true);
    pendingConflictCheck->setInterval(0);
    connect(pendingConflictCheck, &QTimer::timeout, this, &Form1::MarkConflicts);
}

void Form1::ScheduleConflictCheck() {
    pendingConflictCheck->start();
}

void Form1::RunPendingConflictCheck() {
    if (pendingConflictCheck->isActive())
        MarkConflicts();
}

void Form1::MarkConflicts() {
    pendingConflictCheck->stop();
    RenameListModel& list = ListBox1->Model();
    if (folderSnapshotStale || conflictIndex.rowCount() != list.rows().size()) {
        folderSnapshotStale = false;
        // The old index goes before the new one is built, and with it the read it shared, where
        // that has been forgotten: a big folder's names are held once, by the read.
        conflictIndex = {};
        conflictIndex =
            ListConflictIndex(list.rows(), File1->Path(), folderReads.Shared(File1->Path()));
    }
    list.SetConflicts(
        CheckConflicts(list.rows(), conflictIndex,
                       KnownRefusals(list.rows(), File1->Path(), Option1->isChecked())));
}

void Form1::SelectConflictingRows() {
    RunPendingConflictCheck();
    const std::vector<int> rows = ListBox1->Model().ConflictingRows();
    // One range for each run of adjacent rows, so a long list is selected in one go.
    QItemSelection selection;
    const RenameListModel& model = ListBox1->Model();
    for (std::size_t first = 0; first < rows.size();) {
        std::size_t last = first;
        while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1)
            ++last;
        selection.select(model.index(rows[first], 0), model.index(rows[last], 1));
        first = last + 1;
    }
    QItemSelectionModel* selected = ListBox1->selectionModel();
    selected->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (!rows.empty()) {
        const QModelIndex firstRow = model.index(rows.front(), 0);
        selected->setCurrentIndex(firstRow, QItemSelectionModel::NoUpdate);
        ListBox1->scrollTo(firstRow);
    }
}

void Form1::FollowUndoneMoves(const StoredUndo& undo) {
    FollowMovedFiles(FollowUndo(ListBox1->Model().rows(), undo, File1->Path()),
                     undo.failures.empty());
}

void Form1::FollowMovedFiles(const std::vector<FileMove>& forward, bool allMoved) {
    ListBox1->Model().NamesChanged();
    // The index is made again from the read (folderSnapshotStale); let go now, it leaves the read
    // unshared, so the read takes the new names without a copy of it.
    conflictIndex = {};
    if (start.nLastArg > 0)
        FollowMovedArguments(commandLine, forward, File1->Path());
    // When every planned move happened, the folder's read takes the new names, so the conflict
    // check need not read and sort the folder again; otherwise it is read anew.
    if (allMoved)
        folderReads.Renamed(File1->Path(), forward);
    else
        folderReads.Forget(File1->Path());
    folderSnapshotStale = true;
    File1->ReleaseListing();
}

void Form1::Reload() {
    folderReads.Forget(File1->Path());
    File1->SetPattern(File1->Pattern());
    LoadFileList();
    UpdatePreview();
}

JournalStore* Form1::Journal() {
    if (journal.ok())
        return &journal;
    const ScriptFolder folder = PrivateScriptFolder();
    if (!folder.ok()) {
        journalError = folder.error;
        return nullptr;
    }
    journal = JournalStore::Open(QFile::encodeName(folder.path).toStdString());
    journalError = QString::fromLocal8Bit(journal.error().c_str());
    return journal.ok() ? &journal : nullptr;
}

void Form1::UpdateUndoAction() {
    JournalStore* const store = Journal();
    actionUndo->setEnabled(store != nullptr && listedFolder.ok() &&
                           store->HasUndoable(listedFolder.identity()));
}

bool Form1::RecoverUnfinishedBatches() {
    if (!listedFolder.ok() || listedFolder.identity() == recoveryOffered)
        return false;
    recoveryOffered = listedFolder.identity();
    JournalStore* const store = Journal();
    if (store == nullptr)
        return false;
    bool moved = false;
    for (const JournalStore::Entry& batch : store->UnfinishedOf(listedFolder.identity())) {
        const bool finish = messages.Confirm(
            tr("A renaming of %1 files in this folder stopped before its end. Finish it?\n\n"
               "Yes gives every file its planned name, No gives every file its old name back.")
                .arg(FileCount(batch.record.steps)),
            tr("Unfinished renaming"));
        const Recovery recovery =
            RecoverBatch(*store, batch, listedFolder.fd(), fileOperations, finish);
        if (recovery.busy)
            continue;
        moved = moved || recovery.moved > 0;
        if (!recovery.refusals.empty()) {
            QStringList named;
            for (const StepRefusal& refusal : recovery.refusals) {
                const JournalStep& step = batch.record.steps[refusal.step];
                named << QStringLiteral("%1 -> %2: %3")
                             .arg(NameText(step.from), NameText(step.to),
                                  ReasonText(refusal.error));
            }
            Show({tr("These files could not be moved and keep the names they have now:\n%1")
                      .arg(named.mid(0, 5).join(QLatin1Char('\n'))),
                  tr("Unfinished renaming"), MessageIcon::Warning});
        }
    }
    return moved;
}

QString Form1::RememberBatch(BatchOutcome& outcome) {
    QString note;
    // A write of the one before is over before this one begins.
    undoScript.reset();
    // A batch that renamed nothing leaves the undo of the one before it as it was. This batch's
    // undo, and no older one, is for tolvane-cmd after the window has closed; it is written while
    // the list follows the batch and the message is read.
    if (!outcome.renamed.empty()) {
        const auto writeUndoScript = [&] {
            if (const ScriptFolder folder = PrivateScriptFolder(); folder.ok())
                undoScript = std::make_unique<UndoScriptInBackground>(
                    outcome.folder, std::move(outcome.done), folder.path, fileOperations,
                    outcome.undoLinesFit);
        };
        // The undo script's thread reads the names whose share counts the rows and the folder's
        // read change, and with both at once each kept taking the other's cache lines (32,767
        // rows took 2.2 ms instead of 1.0 after the API method). It starts once the rows have
        // their names; its check of them, where one is needed (Fits), runs while the folder's
        // read takes them, else it starts after that too.
        FollowRenames(ListBox1->Model().rows(), outcome.renamed, File1->Path());
        if (!outcome.undoLinesFit)
            writeUndoScript();
        FollowMovedFiles(outcome.renamed, outcome.failed == 0);
        if (outcome.undoLinesFit)
            writeUndoScript();
    } else if (outcome.failed != 0)
        folderReads.Forget();
    if (undoScript != nullptr && !undoScript->Fits())
        note = QLatin1Char('\n') +
               tr("Some names cannot be written as script lines; \"Undo last renaming\" in "
                  "the window holds this batch.");
    // A batch kept in the store is the folder's newest undoable one: the store need not be read.
    if (outcome.record.empty())
        UpdateUndoAction();
    else
        actionUndo->setEnabled(true);
    // The marks follow once the event loop runs, under the closing message, which they need
    // not hold up.
    folderSnapshotStale = true;
    ScheduleConflictCheck();
    return note;
}

void Form1::FinishUndoScript(bool tell) {
    if (undoScript == nullptr)
        return;
    const BatchFileOutcome written = undoScript->Wait();
    undoScript.reset();
    if (tell && !written.ok())
        Show({written.error + QLatin1Char('\n') +
                  tr("\"Undo last renaming\" in the window holds this batch."),
              tr("Rename status"), MessageIcon::Warning});
}

void Form1::UndoLastRenaming() {
    JournalStore* const store = Journal();
    if (store == nullptr || !listedFolder.ok())
        return;
    UndoableBatch asked = NewestUndoable(*store, listedFolder);
    const int count = asked.fileCount;
    if (count == 0)
        return;
    const QString question =
        count == 1 ? tr("Give the file of the last renaming its old name back?")
                   : tr("Give the %1 files of the last renaming their old names back?").arg(count);
    if (!messages.Confirm(question, tr("Undo last renaming")))
        return;
    folderReads.RenamingBegins(File1->Path());
    std::optional<StoredUndo> undo =
        UndoNewestBatch(*store, listedFolder, fileOperations, Checks::Behind, std::move(asked));
    // The undo script goes empty, so the undone batch cannot be undone again from it: written
    // beside the list's update and the message, as a batch's own undo script is.
    undoScript.reset();
    if (const ScriptFolder folder = PrivateScriptFolder(); folder.ok())
        undoScript = std::make_unique<UndoScriptInBackground>(QString(), std::vector<RenameStep>{},
                                                              folder.path, fileOperations);
    if (undo) {
        FollowUndoneMoves(*undo);
        // A batch undone whole is not read again to learn that it cannot be undone.
        actionUndo->setEnabled(undo->stillUndoable ||
                               store->HasUndoable(listedFolder.identity(), undo->record));
    } else {
        MarkFolderChanged();
        UpdateUndoAction();
    }
    ScheduleConflictCheck();
    if (undo)
        Show(UndoMessage(undo->failures, undo->fileCount));
    FinishUndoScript(false);
}
