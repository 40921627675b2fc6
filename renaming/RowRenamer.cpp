#include "renaming/RowRenamer.h"

#include "preview/RenameListModel.h"
#include "renaming/BatchPlan.h"

#include <QCoreApplication>

BatchOutcome RenameRowByRow(const RenameListModel& list, const QString& file1Path,
                            FileOperations& ops, const RenameProgress& progress,
                            const RenameFailureReport& failure, const StopRequest& stopRequested) {
    const std::vector<RenameRow>& rows = list.rows();
    return CarryOutPlan(rows, PlanBatch(rows, file1Path), file1Path, ops, progress, failure,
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
