/*
 * Settles a cycle of renames after its steps were tried, so that it counts as done whole or not at
 * all. SettleCycle finds the cycle's extent with CycleEnd and sorts its rows by whether a step
 * failed. Only after a failure does it rename the done steps back, collecting a text for those
 * that would not go.
 */
#include "renaming/CycleOutcome.h"

#include "platform/FileOperationsText.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/BatchRecording.h"
#include "renaming/PlanExecutor.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Undoes the done steps, last first, each by identity; the texts keep the context translators
// know them by.
QString PutBackSteps(const RenamePlan& plan, const std::vector<std::size_t>& done,
                     const FolderHandle& folder, FileOperations& ops,
                     const std::function<void(std::size_t)>& putBack) {
    QStringList stranded;
    for (auto index = done.rbegin(); index != done.rend(); ++index) {
        const JournalStep step = StoredStep(plan.steps[*index]);
        // Last first matters: after a -> temporary, b -> a, the name a is free for the first file
        // only once the second is b again.
        const int error = ops.RenameListed(folder.fd(), step.to, step.from, step.file);
        if (error == 0) {
            putBack(*index);
            continue;
        }
        // A failure here does not end the loop; the earlier steps are still tried, and putBack is
        // not told of this one.
        stranded << QCoreApplication::translate("PlanExecutor", "%1 is now named %2 (%3)")
                        .arg(NameText(step.from), NameText(step.to), ReasonText(error));
    }
    if (stranded.isEmpty())
        return {};
    return QCoreApplication::translate("PlanExecutor", " Could not be put back: %1.")
        .arg(stranded.join(QStringLiteral("; ")));
}

} // namespace

std::size_t CycleEnd(const RenamePlan& plan, std::size_t first) {
    std::size_t end = first;
    while (end < plan.steps.size() && plan.steps[end].cycle == plan.steps[first].cycle)
        ++end;
    return end;
}

CycleOutcome SettleCycle(const RenamePlan& plan, std::size_t first,
                         const std::vector<std::size_t>& done,
                         std::optional<std::size_t> failedStep, const FolderHandle& folder,
                         FileOperations& ops, const std::function<void(std::size_t)>& putBack) {
    CycleOutcome outcome;
    outcome.failedStep = failedStep;
    // The last step is the first row's again.
    const std::size_t end = CycleEnd(plan, first);
    // With steps 0 to 2 for two rows, end is 3 and members 0 and 1 stand for the rows. Rows are
    // compared, not indexes, because a failed step 2 belongs to member 0's row.
    for (std::size_t member = first; member + 1 < end; ++member) {
        if (!failedStep)
            outcome.renamed.push_back(member);
        else if (plan.steps[member].row != plan.steps[*failedStep].row)
            outcome.leftAsTheyAre.push_back(member);
    }
    if (failedStep)
        outcome.stranded = PutBackSteps(plan, done, folder, ops, putBack);
    return outcome;
}
