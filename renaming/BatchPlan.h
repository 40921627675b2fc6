#pragma once

#include "platform/FolderSnapshot.h"
#include "preview/ConflictCheck.h"
#include "renaming/RenamePlan.h"
#include "rows/RenameRow.h"

#include <QString>

#include <memory>
#include <vector>

// Every row is renamed inside listedFolder; a command-line row whose file is in another folder
// is refused (OutsideFolderRefusal), and so is a row whose name is not text (NameNotTextReason):
// neither takes part in the plan.

// The plan for the rows against the listed folder as it stands now, read just before. When the
// folder cannot be read, the rows are checked only against each other and each rename reports
// what is wrong.
// Each step carries the identity of its row's file as the folder shows it.
RenamePlan PlanBatch(const std::vector<RenameRow>& rows, const QString& listedFolder);
// The same through the folder held since it was listed, read with the system's calls as `ops`
// makes them. With `current`, a read of the folder known to be the folder as it is now
// (FolderReads::Current), the folder is not read again where every row knows its file; and
// `listIndex`, the list's conflict index over that read (ListConflictIndex), is checked against
// instead of a new one where it still serves the rows (ConflictIndex::Serves). The index is let
// go as soon as it is known not to serve, or once the rows are checked. `listChecks`, the
// verdicts the list's last check against that index gave over the rows as they are now
// (RenameListModel::CurrentConflicts), stand for that check where the index serves.
RenamePlan PlanBatch(const std::vector<RenameRow>& rows, const QString& listedFolder,
                     const FolderHandle& folder, FileOperations& ops,
                     std::shared_ptr<const DirectoryListing> current = nullptr,
                     ConflictIndex listIndex = {},
                     const std::vector<RowCheck>* listChecks = nullptr);
// The same for the script method, which also refuses a row whose names (or the folder's path)
// a script line cannot hold; the rest of the batch goes ahead without it.
RenamePlan PlanScriptBatch(const std::vector<RenameRow>& rows, const QString& listedFolder);
RenamePlan PlanScriptBatch(const std::vector<RenameRow>& rows, const QString& listedFolder,
                           const FolderHandle& folder, FileOperations& ops,
                           std::shared_ptr<const DirectoryListing> current = nullptr,
                           ConflictIndex listIndex = {},
                           const std::vector<RowCheck>* listChecks = nullptr);

// The conflict check's index for the list against the listed folder as it stands now: what the
// window builds when the list is filled or rows go, and after a batch. Rows of another folder
// are checked only against each other.
ConflictIndex ListConflictIndex(const std::vector<RenameRow>& rows, const QString& listedFolder);
// The same against a read of the listed folder made earlier, for rows that changed while the
// folder did not (rows removed from the list); the index shares the read instead of copying its
// names.
ConflictIndex ListConflictIndex(const std::vector<RenameRow>& rows, const QString& listedFolder,
                                std::shared_ptr<const DirectoryListing> read);
