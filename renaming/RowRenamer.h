#pragma once

#include "renaming/Message.h"
#include "renaming/PlanExecutor.h"

#include <QString>

#include <memory>

struct DirectoryListing;
class FileOperations;
class FolderHandle;
class JournalStore;

// The "API(slow)" method: one no-replace rename per row, each in the listed folder (a
// command-line row whose file is in another folder is refused), carried out as planned against
// the folders as they stand: a row runs after the row whose file has its new name, a cycle goes
// through a temporary name, and a row with a conflict is refused without a call, with the rows
// waiting on it. When no row waits on another the rows run in row order, one call each.
// The rows are those of the listed folder, held since it was listed; the batch is recorded in
// `store` first (see CarryOutPlan). `current`: a read of the folder still as it is now, which
// the plan may use instead of reading it again, and `listIndex`, the list's conflict index over
// it, which the plan may check against instead of building one, and `listChecks`, the list's
// verdicts against that index, which may stand for the check (see PlanBatch). `checks` tells
// where each rename is checked (see CarryOutPlan).
BatchOutcome RenameRowByRow(const std::vector<RenameRow>& rows, const QString& listedFolder,
                            const FolderHandle& folder, FileOperations& ops, JournalStore& store,
                            const RenameProgress& progress, const RenameFailureReport& failure,
                            const StopRequest& stopRequested = {},
                            std::shared_ptr<const DirectoryListing> current = nullptr,
                            ConflictIndex listIndex = {}, Checks checks = Checks::InLine,
                            const std::vector<RowCheck>* listChecks = nullptr);

// The error dialog for a failed row, naming the file and the reason.
Message RowFailureMessage(const RowFailure& failure);

// Shown when the loop is done, whatever happened to the rows (each failure had its dialog).
Message RowRenameFinishedMessage();
