#pragma once

#include <string>

class FileOperations;

// tolvane-cmd --undo and --recover over the window's batch records, for a user without a window
// (over ssh, or after the window is gone). Each returns the exit status: 0 when every file is
// where it should be, 1 when some file could not be moved (each named on standard error) or
// there was nothing to do, 2 when the folder or the records cannot be used.

// The newest batch of `folder` not yet undone, undone as the window's "Undo last renaming"
// does it.
int UndoNewestBatch(const std::string& folder, const std::string& privateFolder,
                    FileOperations& ops);

// Every batch of `folder` that stopped before its end, rolled back (or, with `finish`,
// finished).
int RecoverBatches(const std::string& folder, const std::string& privateFolder, bool finish,
                   FileOperations& ops);
