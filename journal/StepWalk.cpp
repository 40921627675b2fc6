#include "journal/StepWalk.h"

#include "journal/ChecksBehind.h"
#include "platform/system/FetchNames.h"
#include "platform/system/FileOperations.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

void Mark(const StepMarked& marked, std::size_t step, StepState state) {
    if (marked)
        marked(step, state);
}

int Forward(int folder, const JournalStep& step, FileOperations& ops) {
    return ops.RenameListed(folder, step.from, step.to, step.file);
}

int Back(int folder, const JournalStep& step, FileOperations& ops) {
    return ops.RenameListed(folder, step.to, step.from, step.file);
}

} // namespace

namespace {

// One past the last step of the cycle or the single step that begins at `first`.
std::size_t GroupEnd(const std::vector<JournalStep>& steps, std::size_t first) {
    std::size_t end = first + 1;
    if (steps[first].cycle >= 0) {
        while (end < steps.size() && steps[end].cycle == steps[first].cycle)
            ++end;
    }
    return end;
}

// Carries out the steps [first, end), each checked right after its rename.
void CarryOnInLine(int folder, const std::vector<JournalStep>& steps, const std::vector<bool>& done,
                   std::size_t first, std::size_t end, FileOperations& ops,
                   const StepMarked& marked, std::vector<StepRefusal>& refusals) {
    std::vector<std::size_t> doneHere;
    for (std::size_t index = first; index < end; ++index) {
        if (done[index]) {
            doneHere.push_back(index);
            continue;
        }
        if (const int error = Forward(folder, steps[index], ops); error != 0) {
            StepRefusal refusal{index, error, {}};
            // A cycle stops whole: what it did goes back.
            if (steps[index].cycle >= 0)
                for (const StepRefusal& stayed : WalkBack(folder, steps, doneHere, ops, marked))
                    refusal.stranded.push_back(stayed.step);
            refusals.push_back(std::move(refusal));
            break;
        }
        Mark(marked, index, StepState::Done);
        doneHere.push_back(index);
    }
}

// The same with the checks of single steps of known files behind the renames. A step waits for
// the checks that name one of its names, and a cycle for all of them, so each sees the folder as
// the steps before it left it, as in line.
void CarryOnChecksBehind(int folder, const std::vector<JournalStep>& steps,
                         const std::vector<bool>& done, FileOperations& ops,
                         const StepMarked& marked, std::vector<StepRefusal>& refusals) {
    ChecksBehind behind(folder, ops, [&](std::size_t step, int error) {
        if (error == 0)
            Mark(marked, step, StepState::Done);
        else
            refusals.push_back({step, error, {}});
    });
    for (std::size_t first = 0, end = 0; first < steps.size(); first = end) {
        end = GroupEnd(steps, first);
        if (end < steps.size())
            FetchNames(steps[end]);
        const JournalStep& step = steps[first];
        if (step.cycle < 0 && done[first])
            continue;
        if (behind.InLine(step, step.from, step.to, end - first)) {
            CarryOnInLine(folder, steps, done, first, end, ops, marked, refusals);
            continue;
        }
        if (const int error = behind.Move(first, step); error != 0)
            refusals.push_back({first, error, {}});
    }
    behind.Drain();
    // Refused as in line: in the order of the steps.
    std::stable_sort(refusals.begin(), refusals.end(),
                     [](const StepRefusal& a, const StepRefusal& b) { return a.step < b.step; });
}

// Where the cycle or the single step that ends at `end` (a place in `done`) begins.
std::size_t GroupStart(const std::vector<JournalStep>& steps, const std::vector<std::size_t>& done,
                       std::size_t end) {
    std::size_t first = end - 1;
    const int cycle = steps[done[first]].cycle;
    if (cycle >= 0) {
        while (first > 0 && steps[done[first - 1]].cycle == cycle)
            --first;
    }
    return first;
}

// Walks the done steps at [first, end) of `done` back, last first, each checked right after its
// rename. A cycle that cannot go back whole is carried out again.
void WalkBackInLine(int folder, const std::vector<JournalStep>& steps,
                    const std::vector<std::size_t>& done, std::size_t first, std::size_t end,
                    FileOperations& ops, const StepMarked& marked,
                    std::vector<StepRefusal>& refusals) {
    for (std::size_t at = end; at > first; --at) {
        const std::size_t index = done[at - 1];
        const int error = Back(folder, steps[index], ops);
        if (error == 0) {
            Mark(marked, index, StepState::Undone);
            continue;
        }
        StepRefusal refusal{index, error, {}};
        for (std::size_t redo = at; redo < end; ++redo) {
            if (Forward(folder, steps[done[redo]], ops) == 0)
                Mark(marked, done[redo], StepState::Done);
            else
                refusal.stranded.push_back(done[redo]);
        }
        refusals.push_back(std::move(refusal));
        return;
    }
}

// The same with the checks of single steps behind the renames, as CarryOnChecksBehind makes
// them.
void WalkBackChecksBehind(int folder, const std::vector<JournalStep>& steps,
                          const std::vector<std::size_t>& done, FileOperations& ops,
                          const StepMarked& marked, std::vector<StepRefusal>& refusals) {
    // Each refusal with its place in `done`, so that they are told in the walk's order.
    std::vector<std::pair<std::size_t, StepRefusal>> refused;
    ChecksBehind behind(folder, ops, [&](std::size_t at, int error) {
        if (error == 0)
            Mark(marked, done[at], StepState::Undone);
        else
            refused.push_back({at, {done[at], error, {}}});
    });
    for (std::size_t end = done.size(), first = 0; end > 0; end = first) {
        first = GroupStart(steps, done, end);
        if (first > 0)
            FetchNames(steps[done[first - 1]]);
        const JournalStep& step = steps[done[first]];
        if (behind.InLine(step, step.to, step.from, end - first)) {
            std::vector<StepRefusal> group;
            WalkBackInLine(folder, steps, done, first, end, ops, marked, group);
            for (StepRefusal& refusal : group) {
                std::size_t at = first;
                while (done[at] != refusal.step)
                    ++at;
                refused.push_back({at, std::move(refusal)});
            }
            continue;
        }
        if (const int error = behind.Move(first, step); error != 0)
            refused.push_back({first, {done[first], error, {}}});
    }
    behind.Drain();
    std::stable_sort(refused.begin(), refused.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [at, refusal] : refused)
        refusals.push_back(std::move(refusal));
}

} // namespace

std::vector<StepRefusal> WalkBack(int folder, const std::vector<JournalStep>& steps,
                                  const std::vector<std::size_t>& done, FileOperations& ops,
                                  const StepMarked& marked, Checks checks) {
    std::vector<StepRefusal> refusals;
    if (checks == Checks::Behind) {
        WalkBackChecksBehind(folder, steps, done, ops, marked, refusals);
        return refusals;
    }
    for (std::size_t end = done.size(), first = 0; end > 0; end = first) {
        first = GroupStart(steps, done, end);
        WalkBackInLine(folder, steps, done, first, end, ops, marked, refusals);
    }
    return refusals;
}

std::vector<StepRefusal> CarryOn(int folder, const std::vector<JournalStep>& steps,
                                 const std::vector<bool>& done, FileOperations& ops,
                                 const StepMarked& marked, Checks checks) {
    std::vector<StepRefusal> refusals;
    if (checks == Checks::Behind) {
        CarryOnChecksBehind(folder, steps, done, ops, marked, refusals);
        return refusals;
    }
    for (std::size_t first = 0, end = 0; first < steps.size(); first = end) {
        end = GroupEnd(steps, first);
        CarryOnInLine(folder, steps, done, first, end, ops, marked, refusals);
    }
    return refusals;
}

std::vector<bool> DoneByIdentity(int folder, const std::vector<JournalStep>& steps,
                                 FileOperations& ops) {
    std::vector<bool> done(steps.size(), false);
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::size_t>> stepsOfFile;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i].file.known())
            stepsOfFile[{steps[i].file.device, steps[i].file.inode}].push_back(i);
    }
    FileOperations::Identity found;
    for (const auto& [file, indexes] : stepsOfFile) {
        const FileIdentity identity{file.first, file.second};
        // From the file's last name back: the first name that holds it ends what it has done.
        for (std::size_t at = indexes.size(); at > 0; --at) {
            const JournalStep& step = steps[indexes[at - 1]];
            if (ops.StatAt(folder, step.to, found) == 0 && found.file() == identity) {
                for (std::size_t i = 0; i < at; ++i)
                    done[indexes[i]] = true;
                break;
            }
        }
    }
    return done;
}

std::vector<std::size_t> DoneSteps(const std::vector<bool>& done) {
    std::vector<std::size_t> steps;
    for (std::size_t i = 0; i < done.size(); ++i) {
        if (done[i])
            steps.push_back(i);
    }
    return steps;
}
