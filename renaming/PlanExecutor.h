#pragma once

#include "preview/RenameRow.h"
#include "renaming/RenamePlan.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class FileOperations;

// A row that the per-row method could not rename.
struct RowFailure {
    int row = 0;
    QString oldName;
    QString newName;
    QString reason;
    bool operator==(const RowFailure&) const = default;
};

// Told the number of rows dealt with so far, counting the one about to be renamed.
using RenameProgress = std::function<void(int rowNumber)>;
// Told of each row that was refused or failed; the run then goes on.
using RenameFailureReport = std::function<void(const RowFailure&)>;
// Asked before each row (a cycle as a whole); true stops the batch there.
using StopRequest = std::function<bool()>;

// What a batch came to. renamed holds each row whose file now carries its new name, with the
// listed folder as its folder, so the batch can be undone after the window has moved on; rows
// whose new name is their old one are not in it.
struct BatchOutcome {
    std::vector<RenameRow> renamed;
    int failed = 0;   // rows refused, failed, or held back by one that was
    int notTried = 0; // rows not reached because the batch was stopped
};

// Carries out the plan's steps in order with the no-replace rename, in the listed folder (every
// step's row lives there: the plan leaves out any other). A row refused by the plan is reported
// where the row order reaches it, with the rows it holds back named in the same report. A step
// that fails is reported likewise and holds back the steps waiting on it; in a cycle, the steps
// already done are undone in reverse, so no file is left under a temporary name (one that
// cannot be put back is named in the report, with the name it now has). When stopRequested
// answers true, no further row is renamed or reported; a cycle is never stopped halfway.
BatchOutcome CarryOutPlan(const std::vector<RenameRow>& rows, const RenamePlan& plan,
                          const QString& file1Path, FileOperations& ops,
                          const RenameProgress& progress, const RenameFailureReport& failure,
                          const StopRequest& stopRequested = {});

// Undoes the done steps of a cycle, last first, each with the no-replace rename. Returns
// " Could not be put back: a is now named .tolvane-swap-1 (reason)." for any that stayed, or
// empty text.
QString PutBackSteps(const std::vector<RenameStep>& steps, const std::vector<std::size_t>& done,
                     const QString& file1Path, FileOperations& ops);

// The sentences a report adds, each empty for no names: " Rows that wait on it were left as
// they are: b, a." and " The other rows of its cycle were left as they are: b."
QString HeldBackSentence(const QStringList& names);
QString CycleSentence(const QStringList& others);
