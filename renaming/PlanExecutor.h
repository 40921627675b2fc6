#pragma once

#include "journal/BatchRecord.h"
#include "journal/StepWalk.h"
#include "renaming/RenamePlan.h"
#include "rows/FileMove.h"
#include "rows/RenameRow.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class FileOperations;
class FolderHandle;
class JournalStore;

// A row that could not be renamed (or, in an undo, could not go back).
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

// What a batch came to. renamed holds the move of each row whose file now carries its new name,
// in `folder`, the listed folder; rows whose new name is their old one are not in it. done holds
// the plan's steps carried out, in order, each with its file's identity: what an undo walks back.
struct BatchOutcome {
    QString folder;
    std::vector<FileMove> renamed;
    std::vector<RenameStep> done;
    int failed = 0;     // rows refused, failed, or held back by one that was
    int notTried = 0;   // rows not reached because the batch was stopped
    std::string record; // the batch's record in the store; empty when none was kept
    QString stopped;    // why the batch did not start at all; empty when it ran
    // Every planned step's names fit an undo script's lines (UndoScriptCanHold), found while
    // the batch ran; then the done steps need no check of their own.
    bool undoLinesFit = false;
};

// The steps marked in `kept`, in their order, in the vector that held them all: a batch's steps
// are not needed once it is over, and a second vector of them would add to its peak memory.
std::vector<RenameStep> KeptSteps(std::vector<RenameStep> steps, const std::vector<bool>& kept);

// Carries out the plan's steps in order in the held folder, by single names, each only while
// the entry at its source is still the row's file. The plan is recorded durably in `store`
// before the first step (nothing is renamed when it cannot be) and each step is marked as it is
// done; a batch that renamed nothing leaves no record. A row refused by the plan is reported where
// the row order reaches it, with the rows it holds back named in the same report. A step that fails
// is reported likewise and holds back the steps waiting on it; in a cycle, the steps already done
// are put back, last first, each only while the file at the temporary name is the row's file (one
// that cannot be put back is named in the report, with the name it now has). When stopRequested
// answers true, no further row is renamed or reported; a cycle is never stopped halfway.
// With the checks Behind, a step is told renamed, or reported when its file was a stranger (given
// its name back), a few rows after its rename; a step that waits on it, a refusal and a failed
// call are told after it, as in line. Such a row renamed before a stop is reported after it.
BatchOutcome CarryOutPlan(const std::vector<RenameRow>& rows, RenamePlan plan,
                          const FolderHandle& folder, FileOperations& ops, JournalStore& store,
                          const RenameProgress& progress, const RenameFailureReport& failure,
                          const StopRequest& stopRequested = {}, Checks checks = Checks::InLine);

// The sentences a report adds, each empty for no names: " Rows that wait on it were left as
// they are: b, a." and " The other rows of its cycle were left as they are: b."
QString HeldBackSentence(const QStringList& names);
QString CycleSentence(const QStringList& others);

// A stored name as the list shows it.
QString NameText(const std::string& stored);
