#pragma once

#include "journal/JournalStore.h"
#include "journal/StepWalk.h"

class FileOperations;

// A batch that stopped before its end (the process was killed, the machine lost power) is
// taken up again from its record: where each file is now is told by identity, never by the
// progress marks alone; then the batch is rolled back (every file to its old name) or finished
// (every file to its planned name). Either way no file is left at a temporary name, and the
// record is closed, so the batch is not offered again (a finished one can then be undone).
struct Recovery {
    bool busy = false;         // the batch is still running, or being recovered elsewhere
    std::size_t moved = 0;     // steps walked back or carried out now
    std::size_t stepsDone = 0; // steps found done before the recovery
    std::vector<StepRefusal> refusals;
};

Recovery RecoverBatch(JournalStore& store, const JournalStore::Entry& batch, int folder,
                      FileOperations& ops, bool finish);
