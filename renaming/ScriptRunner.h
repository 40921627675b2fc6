#pragma once

#include "renaming/LineFailure.h"
#include "renaming/Message.h"
#include "renaming/PlanExecutor.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <future>
#include <memory>
#include <vector>

struct DirectoryListing;
class FileOperations;
class FolderHandle;
class JournalStore;
class RenameListModel;

// tolvane-cmd beside the running program, as installed and as built.
QString InterpreterPath();

// What a run of tolvane-cmd came to.
struct ScriptRun {
    QString startError;                // the run did not happen or did not end normally
    std::vector<LineFailure> failures; // the lines it could not carry out
    QString otherErrors;               // standard error that is not a line failure
    bool stoppedEarly = false;         // killed or crashed: its standard error may be cut short
    bool succeeded() const {
        return startError.isEmpty() && failures.empty() && otherErrors.isEmpty();
    }
};

// Told how many of the script's lines the interpreter has dealt with so far.
using ScriptProgress = std::function<void(int linesDone)>;

// Runs `interpreterPath scriptPath` and waits for it: only its end tells whether every line was
// carried out. With `record` (--record FILE or --record-socket N), tolvane-cmd carries the script
// out as the steps of that batch record and marks their progress there; without it, the caller
// records the run. `started` runs once the interpreter has started, before the wait. With
// `progress`, the interpreter reports its lines as it goes (--progress) and the wait runs the
// event loop, so a window stays painted meanwhile (and keeps its input away).
ScriptRun RunInterpreter(const QString& interpreterPath, const QString& scriptPath,
                         const QStringList& record = {}, const ScriptProgress& progress = {},
                         const std::function<void()>& started = {});

// "Finished renaming files!" only when every line was carried out; otherwise how many of
// `fileCount` files were not renamed, the first few named with their reasons.
Message ScriptRunMessage(const ScriptRun& run, int fileCount);

// The "Shell" method: the rows' plan written as a script into scriptFolder, carried out by the
// interpreter, the outcome as a message that names the rows refused or failed. When the script
// cannot be written nothing is started. The interpreter stops a cycle at its failed line and puts
// its done steps back; what it could not put back is put back afterwards, so no file keeps a
// temporary name.
struct ScriptBatch {
    Message message;
    BatchOutcome outcome;
    // The run's script becoming tolvane.bat beside it, on a second thread, waited for when the
    // batch goes.
    std::future<void> scriptKept;
};
// The batch's plan is recorded in `store` before the script runs; the interpreter checks each
// line against it by identity and marks there the steps it carried out, and the outcome is read
// back from it. No script runs unrecorded: without its record a line could rename whatever file
// now carries its name.
// `current`: a read of the folder still as it is now, which the plan may use instead of reading
// it again, `listIndex`, the list's conflict index over it, which the plan may check against
// instead of building one, and `listChecks`, the list's verdicts against that index, which may
// stand for the check (see PlanScriptBatch).
ScriptBatch RunBatchScript(const RenameListModel& list, const QString& listedFolder,
                           const FolderHandle& folder, const QString& scriptFolder,
                           const QString& interpreterPath, FileOperations& ops, JournalStore& store,
                           const ScriptProgress& progress = {},
                           std::shared_ptr<const DirectoryListing> current = nullptr,
                           ConflictIndex listIndex = {},
                           const std::vector<RowCheck>* listChecks = nullptr);
// The same in the private script folder with the installed interpreter, its progress told.
ScriptBatch RunBatchScript(const RenameListModel& list, const QString& listedFolder,
                           const FolderHandle& folder, JournalStore& store,
                           const ScriptProgress& progress = {},
                           std::shared_ptr<const DirectoryListing> current = nullptr,
                           ConflictIndex listIndex = {},
                           const std::vector<RowCheck>* listChecks = nullptr);
