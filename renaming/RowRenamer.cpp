#include "renaming/RowRenamer.h"

#include "platform/system/FolderHandle.h"
#include "renaming/BatchPlan.h"
#include "rows/RenameListModel.h"

#include <QCoreApplication>
#include <QFile>

BatchOutcome RenameRowByRow(const std::vector<RenameRow>& rows, const QString& listedFolder,
                            const FolderHandle& folder, FileOperations& ops, JournalStore* store,
                            const RenameProgress& progress, const RenameFailureReport& failure,
                            const StopRequest& stopRequested) {
    return CarryOutPlan(rows, PlanBatch(rows, listedFolder, folder, ops), folder, ops, store, progress,
                        failure, stopRequested);
}

BatchOutcome RenameRowByRow(const RenameListModel& list, const QString& listedFolder,
                            FileOperations& ops, const RenameProgress& progress,
                            const RenameFailureReport& failure, const StopRequest& stopRequested) {
    const FolderHandle folder = FolderHandle::Open(QFile::encodeName(listedFolder).toStdString());
    return RenameRowByRow(list.rows(), listedFolder, folder, ops, nullptr, progress, failure,
                          stopRequested);
}

Message RowFailureMessage(const RowFailure& failure) {
    return {QCoreApplication::translate("RowRenamer", "Cannot rename %1 to %2: %3")
                .arg(failure.oldName, failure.newName, failure.reason),
            QCoreApplication::translate("RowRenamer", "Error Renaming File"), MessageIcon::Warning};
}

Message RowRenameFinishedMessage() {
    return {QCoreApplication::translate("RowRenamer", "Finished Renaming Files"),
            QCoreApplication::translate("RowRenamer", "Rename status"), MessageIcon::Information};
}
