#pragma once

#include "journal/BatchRecord.h"
#include "platform/system/ArrivalChecks.h"

#include <cstddef>
#include <optional>
#include <string>

class FileOperations;

// The checks behind a walk's renames (ArrivalChecks), and which groups of steps go in line
// instead: a cycle, a step with no known file or nothing to move, and the steps right after a
// wait, since in a chain each step takes the name the step before it freed, and a wait at
// every step would cost more than the checks it saves. The outcomes of the checks behind are
// told, in the order of the moves, from InLine, Move and Drain.
class ChecksBehind {
public:
    ChecksBehind(int folder, FileOperations& ops, ArrivalChecks::Outcome outcome);

    // Whether the group of `size` steps that begins with `step`, its file going from `from` to
    // `to`, goes in line; first waits for the checks the group must see done. The names must
    // stay as they are until the Move that may follow.
    bool InLine(const JournalStep& step, const std::string& from, const std::string& to,
                std::size_t size);
    // Moves the file of the single step `step` (told as `id`), which InLine was last asked about
    // and answered false for, and hands its check over; the error when it did not move.
    int Move(std::size_t id, const JournalStep& step);
    // Waits for every check under way and tells its outcome.
    void Drain();

private:
    static constexpr std::size_t kInLineAfterWait = 256;

    const int folder;
    FileOperations& ops;
    ArrivalChecks checks;
    std::optional<ArrivalChecks::Names> asked; // the names InLine was last asked about
    std::size_t inLineLeft = 0;                // steps still to go in line after a wait
};
