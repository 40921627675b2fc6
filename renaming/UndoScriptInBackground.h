#pragma once

#include "renaming/BatchScript.h"
#include "renaming/RenamePlan.h"

#include <QString>

#include <future>
#include <vector>

class FileOperations;

// The undo script of a batch (WriteUndoScript) written on a second thread while the window
// follows the batch in its list and shows its message: at 32,767 rows its 2.6 MB took 7-12 ms,
// and replacing the last batch's script frees that one's pages. Whether a script line can hold
// the batch's names is told first (Fits), so the message can say so; where one cannot, the
// script is left empty. Nothing reads or rewrites the script until Wait(), or the destructor,
// has waited for it.
class UndoScriptInBackground {
public:
    // `done`, the batch's done steps in `folder`, is taken over; `ops` must outlive the write.
    // knownToFit: the names were found to fit already (BatchOutcome::undoLinesFit).
    UndoScriptInBackground(QString folder, std::vector<RenameStep> done, QString scriptFolder,
                           FileOperations& ops, bool knownToFit = false);
    ~UndoScriptInBackground();
    UndoScriptInBackground(const UndoScriptInBackground&) = delete;
    UndoScriptInBackground& operator=(const UndoScriptInBackground&) = delete;

    // Waits only until the names have been checked.
    bool Fits();
    // Waits until the script is written; what writing it came to.
    BatchFileOutcome Wait();

private:
    BatchFileOutcome Write();

    const QString folder;
    std::vector<RenameStep> done;
    const QString scriptFolder;
    FileOperations& ops;
    const bool knownToFit;
    std::promise<bool> checked;
    std::future<bool> checking;
    bool fits = false;
    std::future<BatchFileOutcome> writing;
    BatchFileOutcome written;
};
