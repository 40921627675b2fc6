#include "renaming/RowRenamer.h"

#include "platform/FileOperations.h"
#include "platform/NewNameCheck.h"
#include "preview/RenameListModel.h"
#include "renaming/FolderPrefix.h"

int RenameRowByRow(const RenameListModel& list, const QString& file1Path, FileOperations& ops,
                   const RenameProgress& progress, const RenameFailureReport& failure) {
    const QString prefix = FolderPrefix(file1Path);
    const std::vector<RenameRow>& rows = list.rows();
    int failed = 0;
    for (int i = 0; i < int(rows.size()); ++i) {
        const RenameRow& row = rows[size_t(i)];
        progress(i + 1);
        QString reason = OutsideFolderRefusal(row, file1Path);
        if (reason.isEmpty())
            reason = NewNameRefusal(row.newName);
        if (reason.isEmpty())
            reason = ops.RenameNoReplace(prefix + row.oldName, prefix + row.newName).reason;
        if (reason.isEmpty())
            continue;
        ++failed;
        failure({i, row.oldName, row.newName, reason});
    }
    return failed;
}

Message RowFailureMessage(const RowFailure& failure) {
    return {QStringLiteral("Cannot rename %1 to %2: %3")
                .arg(failure.oldName, failure.newName, failure.reason),
            QStringLiteral("Error Renaming File"), MessageIcon::Warning};
}

Message RowRenameFinishedMessage() {
    return {QStringLiteral("Finished Renaming Files"), QStringLiteral("Rename status"),
            MessageIcon::Information};
}
