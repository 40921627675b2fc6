// The buttons that rename, write the script or edit the new names, and the list's Delete key.
#include "window/Form1.h"

#include "renaming/BatchRecording.h"
#include "renaming/BatchReport.h"
#include "renaming/BatchScript.h"
#include "renaming/RowRemoval.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "renaming/SearchReplace.h"
#include "rows/RenameListModel.h"
#include "window/BatchInputGuard.h"
#include "window/EventPump.h"
#include "window/FileList.h"
#include "window/MessagePresenter.h"
#include "window/PacedProgress.h"
#include "window/RenameListView.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>

#include <utility>

namespace {

MessagePresenter::Icon IconOf(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information:
        return MessagePresenter::Icon::Information;
    case MessageIcon::Warning:
        return MessagePresenter::Icon::Warning;
    case MessageIcon::None:
        break;
    }
    return MessagePresenter::Icon::None;
}

} // namespace

void Form1::Show(const Message& message) {
    messages.ShowMessage(message.text, message.caption, IconOf(message.icon));
}

void Form1::Command1_Click() {
    if (FieldsStillPending())
        return;
    // Without its record a batch could be neither undone nor recovered after a crash, and the
    // interpreter could not check that each line renames the file the user saw.
    JournalStore* const store = Journal();
    if (store == nullptr) {
        Show({RecordNotWrittenText(journalError), tr("Rename status"), MessageIcon::Warning});
        return;
    }
    // The batch plans against the folder as it is now, and the marks are made again after it
    // (its end always calls RememberBatch): a check still pending would run in the batch's event
    // loop against the folder as it was. The read the list was made from serves the plan while
    // nothing has changed in the folder since (else the plan reads it anew), and so does the
    // index of it, where it still numbers the rows: it is handed to the plan, not kept, since
    // held through the batch it would only add to the batch's peak of memory. Both are let go
    // with the plan, so the read can take the batch's new names afterwards without a copy.
    pendingConflictCheck->stop();
    ConflictIndex listIndex = std::exchange(conflictIndex, {});
    // The marks, made against that index, stand for the plan's own check while they are those
    // of the rows as they are (the list is not touched until the plan is made).
    const std::vector<RowCheck>* const listChecks = ListBox1->Model().CurrentConflicts();
    folderSnapshotStale = true;
    std::shared_ptr<const DirectoryListing> current =
        folderReads.Current(File1->Path(), listedFolder.identity());
    folderReads.RenamingBegins(File1->Path());
    if (Option1->isChecked()) {
        batchRunning = true;
        ScriptBatch batch;
        {
            const BatchInputGuard guard(*this);
            const int rows = ListBox1->ListCount();
            PacedProgress progress(*ProgressBar1, rows);
            // The script has a line for each row, and one more for each cycle.
            batch = RunBatchScript(
                ListBox1->Model(), File1->Path(), listedFolder, *store,
                [&](int lines) { progress.Step(std::min(lines, rows)); }, std::move(current),
                std::move(listIndex), listChecks);
        }
        batchRunning = false;
        ProgressBar1->setValue(0);
        Message message = batch.message;
        message.text += RememberBatch(batch.outcome);
        if (closeAfterBatch) {
            FinishUndoScript(false);
            close();
            return;
        }
        Show(message);
        FinishUndoScript(true);
        return;
    }
    ProgressBar1->setMinimum(0);
    BatchOutcome outcome;
    std::vector<RowFailure> skipped;
    bool skipAll = false;
    batchRunning = true;
    stopRequested = false;
    {
        const BatchInputGuard guard(*this);
        PacedProgress progress(*ProgressBar1, ListBox1->ListCount());
        EventPump events;
        outcome = RenameRowByRow(
            ListBox1->Model().rows(), File1->Path(), listedFolder, fileOperations, *store,
            [&](int rowNumber) {
                progress.Step(rowNumber);
                events.Pump();
            },
            [&](const RowFailure& failure) {
                // A row renamed before a stop whose check fails is told after it: asking
                // whether to go on would come too late.
                if (skipAll || stopRequested) {
                    skipped.push_back(failure);
                    return;
                }
                progress.Pause();
                const Message message = RowFailureMessage(failure);
                switch (messages.AskAfterFailure(message.text, message.caption)) {
                case MessagePresenter::FailureChoice::GoOn:
                    break;
                case MessagePresenter::FailureChoice::SkipAll:
                    skipAll = true;
                    break;
                case MessagePresenter::FailureChoice::Stop:
                    stopRequested = true;
                    break;
                }
                progress.Resume();
            },
            [&] { return stopRequested; }, std::move(current), std::move(listIndex), Checks::Behind,
            listChecks);
    }
    batchRunning = false;
    const bool stopped = stopRequested;
    const QString undoNote = RememberBatch(outcome);
    if (closeAfterBatch) {
        FinishUndoScript(false);
        close();
        return;
    }
    if (!outcome.stopped.isEmpty()) {
        Show({outcome.stopped, tr("Rename status"), MessageIcon::Warning});
        return;
    }
    Message closing = RowBatchClosingMessage(outcome, stopped, skipped);
    closing.text += undoNote;
    Show(closing);
    FinishUndoScript(true);
    ProgressBar1->setValue(0);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (batchRunning) {
        stopRequested = true;
        closeAfterBatch = true;
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void Form1::cmdCreateBatch_Click() {
    if (FieldsStillPending())
        return;
    if (const auto message = CreateBatchFile(ListBox1->Model(), File1->Path(), fileOperations)) {
        Show(*message);
    }
}

void Form1::Command3_Click() {
    {
        PacedProgress progress(*ProgressBar1, ListBox1->ListCount());
        SearchAndReplace(ListBox1->Model(), Text2->text(), Text3->text(),
                         [&](int rowsDone) { progress.Step(rowsDone); });
    }
    MarkConflicts();
    Show(SearchReplaceFinishedMessage());
    ProgressBar1->setValue(0);
    Text2->clear();
    Text3->clear();
}

void Form1::ListBox1_KeyDown(int keyCode, int /*shift*/) {
    if (keyCode == kDeleteKeyCode) {
        RemoveSelectedRows(ListBox1->Model(), ListBox1->SelectedRows(), start.nLastArg);
        MarkConflicts();
    }
}
