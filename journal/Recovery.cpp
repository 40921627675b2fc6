/*
 * Takes up a stopped batch: reopens its record, corrects the marks by what DoneByIdentity finds in
 * the folder, then lets CarryOn or WalkBack move the files, with each move marked through the same
 * journal.
 */
#include "journal/Recovery.h"

Recovery RecoverBatch(JournalStore& store, const JournalStore::Entry& batch, int folder,
                      FileOperations& ops, bool finish) {
    Recovery recovery;
    const std::unique_ptr<BatchJournal> journal = store.Append(batch.name);
    if (journal == nullptr) {
        recovery.busy = true;
        return recovery;
    }
    const std::vector<JournalStep>& steps = batch.record.steps;
    const std::vector<bool> done = DoneByIdentity(folder, steps, ops);
    // The marks are brought in line with what was found, before anything moves.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The record's states must be as many as its steps; a mark that already agrees is not
        // written again.
        if (done[i] != (batch.record.states[i] == StepState::Done))
            journal->Mark(i, done[i] ? StepState::Done : StepState::Undone);
        recovery.stepsDone += done[i] ? 1 : 0;
    }
    const StepMarked marked = [&](std::size_t step, StepState state) {
        journal->Mark(step, state);
        ++recovery.moved;
    };
    recovery.refusals = finish ? CarryOn(folder, steps, done, ops, marked)
                               : WalkBack(folder, steps, DoneSteps(done), ops, marked);
    // Reached with refusals too, so a partly recovered batch is closed as well.
    journal->End();
    return recovery;
}
