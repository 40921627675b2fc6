/*
 * Runs a batch in two stages, planning and then carrying out, and words the messages shown for it.
 * The planner settles order and refusals; the executor gets its finished plan with the same rows,
 * folder and file operations.
 */
#include "renaming/RowRenamer.h"

#include "renaming/BatchPlan.h"

#include <QCoreApplication>

BatchOutcome RenameRowByRow(const std::vector<RenameRow>& rows, const QString& listedFolder,
                            const FolderHandle& folder, FileOperations& ops, JournalStore& store,
                            const RenameProgress& progress, const RenameFailureReport& failure,
                            const StopRequest& stopRequested,
                            std::shared_ptr<const DirectoryListing> current,
                            ConflictIndex listIndex, Checks checks,
                            const std::vector<RowCheck>* listChecks) {
    // The plan is complete before CarryOutPlan is entered, so its step and row indexes must refer
    // to these same rows, unchanged in between.
    return CarryOutPlan(rows,
                        PlanBatch(rows, listedFolder, folder, ops, std::move(current),
                                  std::move(listIndex), listChecks),
                        folder, ops, store, progress, failure, stopRequested, checks);
}

Message RowFailureMessage(const RowFailure& failure) {
    // The three texts go in with one arg call, which does not search inserted text again: a file
    // named "%2" keeps its name in the message.
    return {QCoreApplication::translate("RowRenamer", "Cannot rename %1 to %2: %3")
                .arg(failure.oldName, failure.newName, failure.reason),
            QCoreApplication::translate("RowRenamer", "Error Renaming File"), MessageIcon::Warning};
}

Message RowRenameFinishedMessage() {
    return {QCoreApplication::translate("RowRenamer", "Finished Renaming Files"),
            QCoreApplication::translate("RowRenamer", "Rename status"), MessageIcon::Information};
}
