#pragma once

#include "rows/RenameRow.h"
#include "rows/RowCheck.h"

#include <QString>

#include <vector>

// The refusals the window can tell before a batch from the rows alone, to mark them with the
// conflicts (CheckConflicts' `refused`): a command-line row whose file is in another folder
// than the listed one, and, for the script method, a row whose names (or the listed folder's
// path) a script line cannot hold. Empty when no row is refused, the common case.
std::vector<Conflict> KnownRefusals(const std::vector<RenameRow>& rows, const QString& listedFolder,
                                    bool scriptMethod);

// Whether the script method must refuse the row: a name of its own, or the listed folder's path
// (folderHolds false), that a script line cannot hold.
bool ScriptCannotHoldRow(const RenameRow& row, bool folderHolds);
