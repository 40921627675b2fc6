#pragma once

#include "journal/BatchRecord.h"
#include "renaming/RenamePlan.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class FileOperations;
class FolderHandle;

// The step just past the cycle that starts at plan step `first`. A cycle's steps move its first
// row's file to a temporary name, then each other row once, then that file to its new name.
std::size_t CycleEnd(const RenamePlan& plan, std::size_t first);

// What a cycle came to, the same for both ways of renaming: it runs whole or not at all. When a
// step of it failed, the steps already done go back, last first, each only while the file at
// the name it was given is the row's file, so no file keeps a temporary name and none of the
// cycle's rows is renamed.
struct CycleOutcome {
    // One step a row of the cycle (the first row's move to the temporary name stands for it):
    // every row when all the steps ran, else none.
    std::vector<std::size_t> renamed;
    // The step that failed, if one did, and the steps of the cycle's other rows, left as they are.
    std::optional<std::size_t> failedStep;
    std::vector<std::size_t> leftAsTheyAre;
    // " Could not be put back: a is now named .tolvane-swap-1 (reason)." for the done steps that
    // stayed; empty when all went back.
    QString stranded;
};

// Settles the cycle at plan step `first`, given the steps of it that were done and the first that
// failed (none: every step ran). `putBack` is told each step that went back.
CycleOutcome SettleCycle(const RenamePlan& plan, std::size_t first,
                         const std::vector<std::size_t>& done,
                         std::optional<std::size_t> failedStep, const FolderHandle& folder,
                         FileOperations& ops, const std::function<void(std::size_t)>& putBack);
