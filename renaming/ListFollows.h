#pragma once

#include "renaming/Undo.h"
#include "rows/FileMove.h"
#include "rows/RenameRow.h"

#include <QString>

#include <vector>

// The list follows the files: after a batch it shows the names the files have on disk, so a
// second "&Ok" does not find every row gone and reopening nothing is needed.

// Each row of the listed folder whose file the batch renamed (`renamed`, old -> new as the batch
// outcome gives them) gets that new name as its old name, and keeps it as its new name. Rows the
// batch left out keep their state. Returns how many rows changed.
int FollowRenames(std::vector<RenameRow>& rows, const std::vector<FileMove>& renamed,
                  const QString& listedFolder);

// After an undo: each row whose file got its old name back (`undone`'s files that went back)
// shows that old name again; its new name stays (the batch's own, unless a rule changed since).
// Returns the files' moves as they went, from the batch's name to the one given back, in the
// order of `undone.wentBack`.
std::vector<FileMove> FollowUndo(std::vector<RenameRow>& rows, const StoredUndo& undone,
                                 const QString& listedFolder);
