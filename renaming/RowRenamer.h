#pragma once

#include "renaming/Message.h"

#include <QString>

#include <functional>

class FileOperations;
class RenameListModel;

// A row that the per-row method could not rename.
struct RowFailure {
    int row = 0;
    QString oldName;
    QString newName;
    QString reason;
    bool operator==(const RowFailure&) const = default;
};

// Told i + 1 just before row i is renamed.
using RenameProgress = std::function<void(int rowNumber)>;
// Told of each row that was refused or failed; the loop then goes on with the next row.
using RenameFailureReport = std::function<void(const RowFailure&)>;

// The "API(slow)" method: one no-replace rename per row, in row order, every row of the list,
// each in the listed folder (or its own folder for a command-line row). A new name that the
// shell would refuse (empty, ".", "..", holding "/") is refused without a call. Returns the
// number of rows that failed.
int RenameRowByRow(const RenameListModel& list, const QString& file1Path, FileOperations& ops,
                   const RenameProgress& progress, const RenameFailureReport& failure);

// The error dialog for a failed row, naming the file and the reason.
Message RowFailureMessage(const RowFailure& failure);

// Shown when the loop is done, whatever happened to the rows (each failure had its dialog).
Message RowRenameFinishedMessage();
