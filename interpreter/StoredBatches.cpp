/*
 * Undoes or recovers the recorded renames of one folder from the command line. Both entry points
 * open the folder and the record store through Open, look up batches by the folder's identity
 * rather than its path, hand the moving to WalkBack or RecoverBatch, and print what was refused
 * through Report. The folder stays open throughout, since the moves work on its descriptor.
 */
#include "interpreter/StoredBatches.h"

#include "journal/JournalStore.h"
#include "journal/Recovery.h"
#include "platform/system/FileOperations.h"

#include <cstdio>
#include <cstring>

namespace {

struct Opened {
    FolderHandle folder;
    JournalStore store;
    bool ok = false;
};

Opened Open(const std::string& folder, const std::string& privateFolder) {
    // Both are opened before either is checked, but at most one message is printed, the folder's
    // first.
    Opened opened{FolderHandle::Open(folder), JournalStore::Open(privateFolder), false};
    if (!opened.folder.ok())
        std::fprintf(stderr, "tolvane-cmd: cannot open the folder %s: %s\n", folder.c_str(),
                     std::strerror(opened.folder.error()));
    else if (!opened.store.ok())
        std::fprintf(stderr, "tolvane-cmd: the batch records cannot be used: %s\n",
                     opened.store.error().c_str());
    else
        opened.ok = true;
    return opened;
}

void Report(const std::vector<JournalStep>& steps, const std::vector<StepRefusal>& refusals,
            bool back) {
    // `refusal.step` counts within the whole record, not within the done steps. For a step from
    // "a" to "b", `back` prints "b" -> "a", the direction that was tried.
    for (const StepRefusal& refusal : refusals) {
        const JournalStep& step = steps[refusal.step];
        const std::string& from = back ? step.to : step.from;
        const std::string& to = back ? step.from : step.to;
        std::fprintf(stderr, "tolvane-cmd: \"%s\" -> \"%s\": %s\n", from.c_str(), to.c_str(),
                     FileOperations::ReasonFor(refusal.error).c_str());
        for (const std::size_t stayed : refusal.stranded)
            std::fprintf(stderr, "tolvane-cmd: \"%s\" stays named \"%s\".\n",
                         steps[stayed].from.c_str(), steps[stayed].to.c_str());
    }
}

} // namespace

int UndoNewestBatch(const std::string& folder, const std::string& privateFolder,
                    FileOperations& ops) {
    Opened opened = Open(folder, privateFolder);
    if (!opened.ok)
        return 2;
    const std::vector<JournalStore::Entry> newest =
        opened.store.UndoableOf(opened.folder.identity());
    if (newest.empty()) {
        std::printf("tolvane-cmd: no renaming of %s is left to undo.\n", folder.c_str());
        return 1;
    }
    const BatchRecord& record = newest.front().record;
    const std::unique_ptr<BatchJournal> journal =
        opened.store.Append(newest.front().name, RecordDurability(opened.folder));
    // Without the journal no file is moved, since the steps walked back are marked in it.
    if (journal == nullptr) {
        std::fprintf(stderr, "tolvane-cmd: the last renaming of %s is being undone elsewhere.\n",
                     folder.c_str());
        return 1;
    }
    // Steps never done, or already marked undone, are left out, so neither is moved back.
    const std::vector<std::size_t> done = record.DoneSteps();
    std::size_t back = 0;
    const std::vector<StepRefusal> refusals = WalkBack(
        opened.folder.fd(), record.steps, done, ops,
        [&](std::size_t step, StepState s) {
            // Every state WalkBack reports is marked, but only Undone is counted. With three done
            // steps, two moved back and one refused, the output says 2 of 3 and the status is 1.
            journal->Mark(step, s);
            back += s == StepState::Undone ? 1 : 0;
        },
        Checks::Behind);
    Report(record.steps, refusals, true);
    std::printf("tolvane-cmd: %zu of %zu renames undone.\n", back, done.size());
    return refusals.empty() ? 0 : 1;
}

int RecoverBatches(const std::string& folder, const std::string& privateFolder, bool finish,
                   FileOperations& ops) {
    Opened opened = Open(folder, privateFolder);
    if (!opened.ok)
        return 2;
    const std::vector<JournalStore::Entry> unfinished =
        opened.store.UnfinishedOf(opened.folder.identity());
    if (unfinished.empty()) {
        std::printf("tolvane-cmd: no renaming of %s stopped before its end.\n", folder.c_str());
        return 0;
    }
    int status = 0;
    // One busy or refused batch sets the status to 1 for good, while the batches after it are
    // still handled.
    for (const JournalStore::Entry& batch : unfinished) {
        const Recovery recovery =
            RecoverBatch(opened.store, batch, opened.folder.fd(), ops, finish);
        if (recovery.busy) {
            std::fprintf(stderr, "tolvane-cmd: a renaming of %s is still running; left alone.\n",
                         folder.c_str());
            status = 1;
            continue;
        }
        // Rolling back goes from the new name to the old, so the names are swapped unless
        // finishing.
        Report(batch.record.steps, recovery.refusals, !finish);
        std::printf("tolvane-cmd: a renaming that stopped after %zu of %zu steps was %s.\n",
                    recovery.stepsDone, batch.record.steps.size(),
                    finish ? "finished" : "rolled back");
        if (!recovery.refusals.empty())
            status = 1;
    }
    return status;
}
