#pragma once

#include "renaming/BatchPlan.h"
#include "renaming/BatchScript.h"
#include "rows/RenameListModel.h"

#include <QString>

// The script the "&Batch File" button writes for the list: that of the rows' plan against the
// listed folder as it stands now.
inline BatchScriptText ButtonScript(const RenameListModel& list, const QString& listedFolder) {
    return BuildBatchScript(list, listedFolder, PlanBatch(list.rows(), listedFolder));
}

// The same written as tolvane.bat in `folder` (empty: the current folder).
inline BatchFileOutcome WriteButtonScript(const QString& folder, const RenameListModel& list,
                                          const QString& listedFolder, FileOperations& ops) {
    return WriteBatchFile(folder, BatchFileName, list, listedFolder,
                          PlanBatch(list.rows(), listedFolder), ops);
}
