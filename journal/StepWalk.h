#pragma once

#include "journal/BatchRecord.h"

#include <functional>
#include <vector>

class FileOperations;

// The moves over a batch's recorded steps that an undo and a recovery make, in the batch's
// folder by single names, each step only while the file at its source is the step's file.

// A step that was refused, with the errno (or FileOperations::NotTheListedFile); `stranded`
// names the steps of its cycle that could not be brought back to where they were.
struct StepRefusal {
    std::size_t step = 0;
    int error = 0;
    std::vector<std::size_t> stranded;
};

// Told (step, Undone) for a step walked back and (step, Done) for one carried out.
using StepMarked = std::function<void(std::size_t step, StepState state)>;

// Where the file each rename moved is checked: right after the rename, or on a second thread
// behind the renames (ArrivalChecks), which `ops` must allow. Behind, a step is told done a
// little after its rename; what ends up where, and what is refused, is the same.
enum class Checks { InLine, Behind };

// Walks the done steps (in the order they were done) back, last first: the file at a step's
// new name goes back to its old name, never over anything. The steps of one cycle go back
// together: when one of them cannot, those already back are carried out again, so no file is
// left at a temporary name.
std::vector<StepRefusal> WalkBack(int folder, const std::vector<JournalStep>& steps,
                                  const std::vector<std::size_t>& done, FileOperations& ops,
                                  const StepMarked& marked = {}, Checks checks = Checks::InLine);

// Carries out the steps not yet done (done[i] false), in order. When a step of a cycle fails,
// the cycle's steps done so far are walked back.
std::vector<StepRefusal> CarryOn(int folder, const std::vector<JournalStep>& steps,
                                 const std::vector<bool>& done, FileOperations& ops,
                                 const StepMarked& marked = {}, Checks checks = Checks::InLine);

// Which steps have been carried out, told by where each file is now: of the names a file takes
// through its steps, the one that holds it (by identity) ends what it has done. Progress marks
// are not needed, so marks lost in a crash cost nothing.
std::vector<bool> DoneByIdentity(int folder, const std::vector<JournalStep>& steps,
                                 FileOperations& ops);

// The done steps in order, for WalkBack.
std::vector<std::size_t> DoneSteps(const std::vector<bool>& done);
