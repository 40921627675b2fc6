/*
 * Keeps one batch record for each folder a script renames in. Plan gathers the commands, Begin
 * writes the records, Done marks renames as they happen and End closes the records. `steps` leads
 * from a command's number to its folder and its step there.
 */
#include "interpreter/ScriptRecords.h"

#include "platform/system/FileOperations.h"

#include <ctime>

void ScriptRecords::Plan(const FolderHandle& folder, std::size_t command, const std::string& name,
                         const std::string& newName, FileOperations& ops) {
    // Folders are told apart by the handle's address; Begin reads the handle again, so it must
    // live until then.
    std::size_t at = 0;
    while (at < folders.size() && folders[at].folder != &folder)
        ++at;
    if (at == folders.size()) {
        Folder added{&folder, {}, nullptr, false};
        added.record.folderPath = folder.path();
        added.record.folder = folder.identity();
        added.record.time = std::int64_t(std::time(nullptr));
        folders.push_back(std::move(added));
    }
    FileOperations::Identity found;
    FileIdentity file;
    if (ops.StatAt(folder.fd(), name, found) == 0 && !found.folder)
        file = found.file();
    // Planning commands 0 and 3 leaves entries 1 and 2 unplanned, and Done passes over those.
    if (steps.size() <= command)
        steps.resize(command + 1);
    steps[command] = {at, folders[at].record.steps.size(), true};
    folders[at].record.steps.push_back({name, newName, file, -1});
}

bool ScriptRecords::Begin(std::string& error) {
    for (Folder& folder : folders) {
        folder.journal = store.Begin(folder.record, error, RecordDurability(*folder.folder));
        if (folder.journal == nullptr)
            return false;
    }
    return true;
}

void ScriptRecords::Done(std::size_t command) {
    if (command >= steps.size() || !steps[command].planned)
        return;
    Folder& folder = folders[steps[command].folder];
    if (folder.journal == nullptr)
        return;
    const JournalStep& step = folder.record.steps[steps[command].step];
    // A name renamed to itself gets no mark, so it cannot keep a record from being discarded in
    // End.
    if (step.from == step.to)
        return;
    folder.journal->Mark(steps[command].step, StepState::Done);
    folder.anyDone = true;
}

void ScriptRecords::End() {
    for (Folder& folder : folders) {
        // Begin stops at its first failure, so some folders may have no journal.
        if (folder.journal == nullptr)
            continue;
        if (folder.anyDone)
            folder.journal->End();
        else
            folder.journal->Discard();
        folder.journal.reset();
    }
}
