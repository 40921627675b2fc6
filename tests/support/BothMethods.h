#pragma once

#include "journal/JournalStore.h"
#include "platform/system/FolderHandle.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "rows/RenameListModel.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// For tests that run each case through both ways of renaming, named as their data rows name
// them: "per-row" renames row by row, each failure its own dialog; "script" writes the plan as a
// script that tolvane-cmd (TOLVANE_CMD, set by the test's build) carries out.
inline const char* const kBothMethods[] = {"per-row", "script"};

// What a method came to: the texts the user is shown (each failure's dialog, then the closing
// message; or the script's one message) and the batch's outcome.
struct MethodRun {
    QStringList shown;
    BatchOutcome outcome;
};

// The script method as the window runs it, the batch recorded in a throw-away store first, so
// the interpreter checks each line by the identity of its file; the scripts go to scriptFolder.
inline ScriptBatch RunRecordedScript(const RenameListModel& list, const QString& folder,
                                     const QString& scriptFolder, FileOperations& ops,
                                     const QString& interpreter = TOLVANE_CMD,
                                     const ScriptProgress& progress = {}) {
    QTemporaryDir data;
    JournalStore store = JournalStore::Open(QFile::encodeName(data.filePath("data")).toStdString());
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    return RunBatchScript(list, folder, held, scriptFolder, interpreter, ops, store, progress);
}

// The per-row method as the window runs it, the batch recorded in a throw-away store first.
inline BatchOutcome RenameRecordedRowByRow(const RenameListModel& list, const QString& folder,
                                           FileOperations& ops, const RenameProgress& progress,
                                           const RenameFailureReport& failure,
                                           const StopRequest& stopRequested = {}) {
    QTemporaryDir data;
    JournalStore store = JournalStore::Open(QFile::encodeName(data.filePath("data")).toStdString());
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    return RenameRowByRow(list.rows(), folder, held, ops, store, progress, failure, stopRequested);
}

// Renames the list's rows in `folder` as the window does.
inline MethodRun RunMethod(const QString& method, const RenameListModel& list,
                           const QString& folder, FileOperations& ops) {
    if (method == "script") {
        QTemporaryDir scripts;
        ScriptBatch batch = RunRecordedScript(list, folder, scripts.path(), ops);
        return {{batch.message.text}, std::move(batch.outcome)};
    }
    MethodRun run;
    run.outcome = RenameRecordedRowByRow(
        list, folder, ops, [](int) {},
        [&](const RowFailure& failure) { run.shown << RowFailureMessage(failure).text; });
    run.shown << RowRenameFinishedMessage().text;
    return run;
}
