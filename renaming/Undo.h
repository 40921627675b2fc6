#pragma once

#include "journal/BatchRecord.h"
#include "journal/JournalStore.h"
#include "journal/StepWalk.h"
#include "platform/SafeFileWriter.h"
#include "renaming/BatchScript.h"
#include "renaming/Message.h"
#include "renaming/PlanExecutor.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class FileOperations;
class FolderHandle;

// The undo of a batch walks its done steps back, last first, in the folder held since it was
// listed: each step goes back only while the file at its new name is the file it renamed and its
// old name is free, so nothing is ever overwritten and a file put there since is never moved.
// The steps of a cycle go back together: when one of them cannot, those already back are
// renamed forward again, so no file is left at a temporary name. A step that could not go back
// stays in the record, and a later undo tries it again.

// Undoes steps[done...] (in the order they were done); returns a failure for each file that
// could not go back, named by its current name and its old one. `checks`: where each rename
// back is checked (WalkBack).
std::vector<RowFailure> UndoSteps(const std::vector<JournalStep>& steps,
                                  const std::vector<std::size_t>& done, const FolderHandle& folder,
                                  FileOperations& ops, const StepMarked& marked = {},
                                  Checks checks = Checks::InLine);

// The files the steps moved (a cycle's first file counts once): the given ones, or all.
int FileCount(const std::vector<JournalStep>& steps, const std::vector<std::size_t>& done);
int FileCount(const std::vector<JournalStep>& steps);

// The undo of a batch just carried out (BatchOutcome::done).
std::vector<RowFailure> UndoRenaming(const BatchOutcome& outcome, const FolderHandle& folder,
                                     FileOperations& ops);

// The newest batch of the held folder that still has steps done, undone from the store; its
// record keeps the steps that could not go back. Nothing when there is no such batch.
struct StoredUndo {
    std::vector<RowFailure> failures;
    int fileCount = 0; // the batch's files, counted where some could not go back
    // Each file that went back, as the batch moved it, in the batch's order: from the name it
    // has again, steps[from].from, to the batch's name for it, steps[to].to (a cycle's
    // temporary name folded away), in the listed folder. Held as the record's bytes, not made
    // text: the list's rows hold the batch's names already (FollowUndo).
    struct File {
        std::size_t from = 0;
        std::size_t to = 0;
    };
    std::vector<JournalStep> steps;
    std::vector<File> wentBack;
    // The batch's record, and whether it still has steps done: those that could not go back,
    // or all where its marks could not be written.
    std::string record;
    bool stillUndoable = false;

    // wentBack[i] as the list shows it: oldName the name it has again, newName the batch's.
    FileMove Move(std::size_t i) const;
};
// The newest undoable batch of the held folder, read for the question before its undo: how many
// files it would give back (0 for none), and its record, which the undo takes instead of reading
// it again while it is still the folder's newest undoable batch as it was read (another window
// or tolvane-cmd may have undone it or made a newer one while the question waited).
struct UndoableBatch {
    int fileCount = 0;
    std::optional<JournalStore::Entry> read;
};
UndoableBatch NewestUndoable(const JournalStore& store, const FolderHandle& folder);

std::optional<StoredUndo> UndoNewestBatch(JournalStore& store, const FolderHandle& folder,
                                          FileOperations& ops, Checks checks = Checks::InLine,
                                          UndoableBatch asked = {});

// "Undo last renaming" when every file went back; otherwise how many of `fileCount` did not,
// the first few named with their reasons.
Message UndoMessage(const std::vector<RowFailure>& failures, int fileCount);

inline const QString UndoFileName = QStringLiteral("tolvane-undo.bat");

// The undo of `batch` (its files renamed and its steps done) as a script "tolvane-undo.bat" in
// scriptFolder, its done steps walked back last first, so that tolvane-cmd can undo the batch
// after the window has closed. No rows, or names a script line cannot hold (the outcome then
// names the error): an empty script, so an older undo cannot be run by mistake.
BatchFileOutcome WriteUndoScript(const BatchOutcome& batch, const QString& scriptFolder,
                                 FileOperations& ops);
// Whether the undo script of the done steps in `folder` can hold their names (and the folder's).
bool UndoScriptCanHold(const QString& folder, const std::vector<RenameStep>& done);
// The undo script of done steps that it can hold; an empty script where `done` is.
BatchFileOutcome WriteUndoLines(const QString& folder, const std::vector<RenameStep>& done,
                                const QString& scriptFolder, FileOperations& ops);
