/*
 * Sorts groups of renames into those done in line and those checked behind; Move relies on the
 * names InLine stored just before.
 */
#include "journal/ChecksBehind.h"

#include "platform/system/FileOperations.h"

#include <algorithm>
#include <utility>

ChecksBehind::ChecksBehind(int folder, FileOperations& ops, ArrivalChecks::Outcome outcome)
    : folder(folder)
    , ops(ops)
    , checks(folder, ops, std::move(outcome)) {}

bool ChecksBehind::InLine(const JournalStep& step, const std::string& from, const std::string& to,
                          std::size_t size) {
    asked.emplace(from, to);
    if (step.cycle >= 0 ? checks.Drain() : checks.WaitFor(*asked))
        inLineLeft = kInLineAfterWait + size;
    const bool inLine = inLineLeft > 0 || step.cycle >= 0 || !step.file.known() || from == to;
    // After a wait, a group of 1 takes 257 down to 256 for later steps; the min keeps the unsigned
    // count from wrapping.
    inLineLeft -= std::min(inLineLeft, size);
    return inLine;
}

int ChecksBehind::Move(std::size_t id, const JournalStep& step) {
    const int error = ops.MoveListed(folder, *asked->from, *asked->to, step.file);
    // A failed move hands over no check, so its error is reported only here.
    if (error == 0)
        checks.Moved(id, *asked, step.file);
    return error;
}

void ChecksBehind::Drain() {
    checks.Drain();
}
