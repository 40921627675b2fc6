#pragma once

#include "platform/SafeFileWriter.h"
#include "renaming/BatchScript.h"
#include "renaming/Message.h"
#include "renaming/PlanExecutor.h"

#include <QString>

#include <vector>

class FileOperations;

// The undo of the last batch, from the rows it renamed (BatchOutcome::renamed, each with the
// folder it was renamed in): every file that still carries its new name gets its old name back,
// planned and carried out like a batch, so the same no-replace rules hold and chains and cycles
// are undone in an order that works. A file renamed since, or whose old name has been taken
// since, stays as it is and is named.

// The rows of the undo: new name -> old name, in the same folder.
std::vector<RenameRow> UndoRows(const std::vector<RenameRow>& renamed);

// Carries the undo out now; returns the rows that could not go back.
std::vector<RowFailure> UndoRenaming(const std::vector<RenameRow>& renamed, FileOperations& ops);

// "Undo last renaming" when every file went back; otherwise how many of `fileCount` did not,
// the first few named with their reasons.
Message UndoMessage(const std::vector<RowFailure>& failures, int fileCount);

inline const QString UndoFileName = QStringLiteral("tolvane-undo.bat");

// The undo as a script "tolvane-undo.bat" in scriptFolder, planned against the folder as it
// stands now (right after the batch), so that tolvane-cmd can undo the batch after the window
// has closed. No rows: an empty script, so an older undo cannot be run by mistake.
BatchFileOutcome WriteUndoScript(const std::vector<RenameRow>& renamed, const QString& scriptFolder,
                                 FileOperations& ops);
