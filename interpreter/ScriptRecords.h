#pragma once

#include "journal/JournalStore.h"

#include <memory>
#include <string>
#include <vector>

class FileOperations;

// A script run by hand is recorded like a window's batch: one record for each folder of the
// script, written before the first rename, with each file's identity as it is at the start, so
// that a run cut short can be recovered (tolvane-cmd --recover) and a finished one undone
// (tolvane-cmd --undo).
class ScriptRecords {
public:
    explicit ScriptRecords(JournalStore& store)
        : store(store) {}

    // Command `command` renames `name` to `newName` in `folder`.
    void Plan(const FolderHandle& folder, std::size_t command, const std::string& name,
              const std::string& newName, FileOperations& ops);
    // Writes every record; false with `error` when one cannot be written.
    bool Begin(std::string& error);
    void Done(std::size_t command);
    // Closes the records; one whose batch renamed nothing goes.
    void End();

private:
    struct Folder {
        const FolderHandle* folder;
        BatchRecord record;
        std::unique_ptr<BatchJournal> journal;
        bool anyDone = false;
    };
    struct Step {
        std::size_t folder = 0;
        std::size_t step = 0;
        bool planned = false;
    };

    JournalStore& store;
    std::vector<Folder> folders;
    std::vector<Step> steps; // by command
};
