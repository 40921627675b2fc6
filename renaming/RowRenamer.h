#pragma once

#include "renaming/Message.h"
#include "renaming/PlanExecutor.h"

#include <QString>

class FileOperations;
class RenameListModel;

// The "API(slow)" method: one no-replace rename per row, each in the listed folder (or its own
// folder for a command-line row), carried out as planned against the folders as they stand:
// a row runs after the row whose file has its new name, a cycle goes through a temporary
// name, and a row with a conflict is refused without a call, with the rows waiting on it. When
// no row waits on another the rows run in row order, one call each.
BatchOutcome RenameRowByRow(const RenameListModel& list, const QString& file1Path,
                            FileOperations& ops, const RenameProgress& progress,
                            const RenameFailureReport& failure,
                            const StopRequest& stopRequested = {});

// The error dialog for a failed row, naming the file and the reason.
Message RowFailureMessage(const RowFailure& failure);

// Shown when the loop is done, whatever happened to the rows (each failure had its dialog).
Message RowRenameFinishedMessage();
