#pragma once

#include "platform/DirectoryLookup.h"
#include "rows/FileMove.h"
#include "rows/RenameRow.h"
#include "sources/PathSplit.h"

#include <QStringList>
#include <vector>

// The rows of command-line use and the folder that the drive and folder lists move to.
//
// Arguments are taken as the user's shell or file manager gave them; a relative one counts from
// the current folder. An existing file whose path holds no "." (/home/u/Makefile) is split as a
// file: taking it as a folder would list it with an empty name and move the folder list into
// a file.

// Rows for arguments 0..nLastArg: the stored long name (GetLongFileName) split to its bare name,
// `folder` the file's own folder (absolute, no trailing "/" but for the root), and the file found
// there now. An argument that cannot be found gives a row with empty texts.
std::vector<RenameRow> CommandLineRows(const QStringList& args, int nLastArg,
                                       const DirectoryLookup& lookup);

// The split of argument 0: its strDrive and strPath are where ApplyCommandLine moves Drive1 and
// Dir1.
PathParts CommandLineFolder(const QStringList& args, const DirectoryLookup& lookup);

// After a batch or its undo: each argument that names a moved file (`moves`, old -> new name,
// both in `folder`) names it under its new name, so a fresh listing finds it.
void FollowMovedArguments(QStringList& args, const std::vector<FileMove>& moves,
                          const QString& folder);
