#include "renaming/PlanExecutor.h"

#include "journal/ChecksBehind.h"
#include "journal/JournalStore.h"
#include "platform/FileOperationsText.h"
#include "platform/system/FetchNames.h"
#include "renaming/BatchRecording.h"
#include "renaming/CycleOutcome.h"

#include <QFile>

#include <algorithm>
#include <memory>
#include <optional>

#include <QCoreApplication>

namespace {

// Names listed in one report; the rest are counted.
constexpr qsizetype kNamesListed = 5;

QString Listed(const QStringList& names) {
    QString text = names.mid(0, kNamesListed).join(QStringLiteral(", "));
    if (names.size() > kNamesListed)
        text += QCoreApplication::translate("PlanExecutor", " and %1 more")
                    .arg(names.size() - kNamesListed);
    return text;
}

class Executor {
public:
    Executor(const std::vector<RenameRow>& rows, RenamePlan plan, const FolderHandle& folder,
             FileOperations& ops, const RenameProgress& progress,
             const RenameFailureReport& failure, const StopRequest& stopRequested, Checks checks)
        : rows(rows)
        , plan(std::move(plan))
        , folder(folder)
        , ops(ops)
        , progress(progress)
        , failure(failure)
        , stopRequested(stopRequested)
        , dependantOf(rows.size(), -1)
        , failed(rows.size(), false)
        , stepDone(this->plan.steps.size(), false) {
        if (checks == Checks::Behind && !this->plan.steps.empty())
            behind.emplace(folder.fd(), ops,
                           [this](std::size_t index, int error) { Checked(index, error); });
    }

    BatchOutcome Run(JournalStore& store) {
        outcome.folder = NameText(folder.path());
        KnowStepFiles(plan, folder, ops);
        if (!plan.steps.empty() && !Begin(store))
            return std::move(outcome);
        // Most batches rename every row: grown instead, the vector would hold half as much again.
        outcome.renamed.reserve(rows.size());
        // Each row has at most one row waiting on it, so the rows a failure holds back form a
        // chain that is walked from the failing row.
        for (const RenameStep& step : plan.steps) {
            if (step.waitsOn >= 0)
                dependantOf[size_t(step.waitsOn)] = step.row;
        }
        for (const RowRefusal& refusal : plan.refused) {
            failed[size_t(refusal.row)] = true;
            if (refusal.waitsOn >= 0)
                dependantOf[size_t(refusal.waitsOn)] = refusal.row;
        }
        for (std::size_t step = 0; step < plan.steps.size();) {
            if (step + 1 < plan.steps.size())
                FetchNames(plan.steps[step + 1]);
            ReportRefusalsBefore(plan.steps[step].row);
            if (StopAsked())
                break;
            step = plan.steps[step].cycle >= 0 ? RunCycle(step) : RunStep(step);
        }
        // A row renamed before a stop whose check then fails is still reported.
        TellChecked();
        ReportRefusalsBefore(int(rows.size()));
        if (StopAsked())
            outcome.notTried = int(rows.size()) - handled;
        for (const bool rowFailed : failed)
            outcome.failed += rowFailed ? 1 : 0;
        outcome.done = KeptSteps(std::move(plan.steps), stepDone);
        if (journal != nullptr) {
            if (outcome.done.empty())
                journal->Discard();
            else {
                journal->End();
                outcome.record = journal->name();
            }
        }
        return std::move(outcome);
    }

private:
    bool StopAsked() const { return stopRequested && stopRequested(); }

    bool Begin(JournalStore& store) {
        journal = BeginBatch(store, folder, plan, outcome.stopped);
        if (journal != nullptr)
            return true;
        outcome.failed = int(rows.size());
        return false;
    }

    // Renames the step that `stored` holds, checked in line.
    QString Rename(std::size_t index) {
        const QString reason = StoredNameRefusal(stored.to);
        if (!reason.isEmpty())
            return reason;
        const int error = ops.RenameListed(folder.fd(), stored.from, stored.to, stored.file);
        if (error != 0)
            return ReasonText(error);
        // A name given its own name again moved nothing, and there is nothing to undo.
        if (stored.from != stored.to) {
            stepDone[index] = true;
            if (journal != nullptr)
                journal->Mark(index, StepState::Done);
        }
        return {};
    }

    // The outcome of a step's check behind its rename, told in the order of the steps.
    void Checked(std::size_t index, int error) {
        const int row = plan.steps[index].row;
        if (error != 0) {
            Report(row, ReasonText(error));
            return;
        }
        // A step that moves nothing is never checked behind.
        stepDone[index] = true;
        if (journal != nullptr)
            journal->Mark(index, StepState::Done);
        Renamed(row);
    }

    // Tells every check still under way, so what follows is told after it, in row order.
    void TellChecked() {
        if (behind)
            behind->Drain();
    }

    // Puts the single step in `stored`; whether its check goes behind its rename. Where it goes
    // in line, the checks before it are told first.
    bool StoredGoesBehind(std::size_t index) {
        StoreStep(plan.steps[index], stored);
        if (!behind)
            return false;
        if (!behind->InLine(stored, stored.from, stored.to, 1))
            return true;
        behind->Drain();
        return false;
    }

    void Renamed(int row) {
        const RenameRow& entry = rows[size_t(row)];
        if (entry.newName != entry.oldName)
            outcome.renamed.push_back({entry.oldName, entry.newName});
    }

    // A refused row is reported where the row order reaches it, as a failed call would be;
    // a row held back is named in the report of the row it waits on.
    void ReportRefusalsBefore(int row) {
        for (; nextRefusal < plan.refused.size() && plan.refused[nextRefusal].row < row &&
               !StopAsked();
             ++nextRefusal) {
            const RowRefusal& refusal = plan.refused[nextRefusal];
            if (refusal.waitsOn >= 0)
                continue;
            TellChecked();
            if (StopAsked())
                break;
            progress(++handled);
            Report(refusal.row, refusal.reason);
        }
    }

    // The row's report names the rows held back with it, which are then done with.
    void Report(int row, const QString& reason) {
        QStringList held;
        for (int next = dependantOf[size_t(row)]; next >= 0; next = dependantOf[size_t(next)]) {
            held << rows[size_t(next)].oldName;
            failed[size_t(next)] = true;
        }
        failed[size_t(row)] = true;
        handled += int(held.size());
        const RenameRow& entry = rows[size_t(row)];
        failure({row, entry.oldName, entry.newName, reason + HeldBackSentence(held)});
    }

    std::size_t RunStep(std::size_t index) {
        const RenameStep& step = plan.steps[index];
        // Behind, a failed check of a step this one waits on is told by now.
        const bool checkedBehind = StoredGoesBehind(index);
        if (StopAsked())
            return index; // asked in a report told just now
        if (failed[size_t(step.row)])
            return index + 1;
        progress(++handled);
        if (!checkedBehind) {
            const QString reason = Rename(index);
            if (reason.isEmpty())
                Renamed(step.row);
            else
                Report(step.row, reason);
            return index + 1;
        }
        QString reason = StoredNameRefusal(stored.to);
        if (reason.isEmpty()) {
            const int error = behind->Move(index, stored);
            if (error == 0)
                return index + 1; // the rest when its check is told
            reason = ReasonText(error);
        }
        TellChecked();
        Report(step.row, reason);
        return index + 1;
    }

    // A cycle's first row moves to a temporary name first and to its new name last; the other
    // steps are the other rows, once each. Its report names the rows left with it.
    std::size_t RunCycle(std::size_t first) {
        TellChecked();
        if (StopAsked())
            return first;
        const std::size_t end = CycleEnd(plan, first);
        const int rowsBefore = handled;
        std::vector<std::size_t> done;
        std::optional<std::size_t> failedStep;
        QString reason;
        for (std::size_t index = first; index < end && !failedStep; ++index) {
            if (index + 1 < end)
                progress(++handled);
            StoreStep(plan.steps[index], stored);
            reason = Rename(index);
            if (reason.isEmpty())
                done.push_back(index);
            else
                failedStep = index;
        }
        const CycleOutcome cycle =
            SettleCycle(plan, first, done, failedStep, folder, ops, [&](std::size_t index) {
                stepDone[index] = false;
                if (journal != nullptr)
                    journal->Mark(index, StepState::Undone);
            });
        for (const std::size_t member : cycle.renamed)
            Renamed(plan.steps[member].row);
        if (!cycle.failedStep)
            return end;
        QStringList others;
        for (const std::size_t member : cycle.leftAsTheyAre) {
            const int row = plan.steps[member].row;
            failed[size_t(row)] = true;
            others << rows[size_t(row)].oldName;
        }
        const int failedRow = plan.steps[*cycle.failedStep].row;
        failed[size_t(failedRow)] = true;
        handled = rowsBefore + int(end - first - 1);
        const RenameRow& entry = rows[size_t(failedRow)];
        failure({failedRow, entry.oldName, entry.newName,
                 reason + CycleSentence(others) + cycle.stranded});
        return end;
    }

    const std::vector<RenameRow>& rows;
    RenamePlan plan;
    const FolderHandle& folder;
    FileOperations& ops;
    const RenameProgress& progress;
    const RenameFailureReport& failure;
    const StopRequest& stopRequested;
    JournalStep stored; // the step being renamed, its buffers kept from one step to the next
    std::unique_ptr<BatchJournal> journal;
    std::optional<ChecksBehind> behind;
    std::vector<int> dependantOf;
    std::vector<bool> failed;
    std::vector<bool> stepDone;
    int handled = 0;
    std::size_t nextRefusal = 0;
    BatchOutcome outcome;
};

} // namespace

std::vector<RenameStep> KeptSteps(std::vector<RenameStep> steps, const std::vector<bool>& kept) {
    // Most batches keep every step: those before the first one left out stay where they are.
    std::size_t next = std::size_t(std::find(kept.begin(), kept.end(), false) - kept.begin());
    for (std::size_t index = next; index < steps.size(); ++index) {
        if (kept[index])
            steps[next++] = std::move(steps[index]);
    }
    steps.resize(next);
    return steps;
}

BatchOutcome CarryOutPlan(const std::vector<RenameRow>& rows, RenamePlan plan,
                          const FolderHandle& folder, FileOperations& ops, JournalStore& store,
                          const RenameProgress& progress, const RenameFailureReport& failure,
                          const StopRequest& stopRequested, Checks checks) {
    return Executor(rows, std::move(plan), folder, ops, progress, failure, stopRequested, checks)
        .Run(store);
}

QString CycleSentence(const QStringList& others) {
    if (others.isEmpty())
        return {};
    return QCoreApplication::translate("PlanExecutor",
                                       " The other rows of its cycle were left as they are: %1.")
        .arg(Listed(others));
}

QString HeldBackSentence(const QStringList& names) {
    if (names.isEmpty())
        return {};
    return QCoreApplication::translate("PlanExecutor",
                                       " Rows that wait on it were left as they are: %1.")
        .arg(Listed(names));
}

QString NameText(const std::string& stored) {
    // An undo names every file it moved, twice. Most names are ASCII, which decodeName would
    // only widen: widened here, they cost a quarter of the system decoder's call.
    QString text(qsizetype(stored.size()), Qt::Uninitialized);
    char16_t* const widened = reinterpret_cast<char16_t*>(text.data());
    unsigned char bits = 0;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        const auto byte = static_cast<unsigned char>(stored[i]);
        bits |= byte;
        widened[i] = byte;
    }
    if (bits < 0x80)
        return text;
    // Decoded where it lies.
    return QFile::decodeName(QByteArray::fromRawData(stored.data(), qsizetype(stored.size())));
}
