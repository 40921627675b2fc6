#include "renaming/ScriptRunner.h"

#include "journal/JournalStore.h"
#include "journal/StepWalk.h"
#include "platform/ScriptFolder.h"
#include "platform/system/DescriptorHandOver.h"
#include "platform/system/FileOperations.h"
#include "platform/system/InBackground.h"
#include "platform/system/OwnedDescriptor.h"
#include "renaming/BatchPlan.h"
#include "renaming/BatchRecording.h"
#include "renaming/BatchScript.h"
#include "renaming/CycleOutcome.h"
#include "renaming/FirstNamed.h"
#include "renaming/FolderPrefix.h"
#include "renaming/Undo.h"
#include "rows/RenameListModel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <fcntl.h>
#include <future>
#include <memory>
#include <optional>
#include <unistd.h>

namespace {

// Failures named in the message; the rest are counted.
constexpr std::size_t kFailuresNamed = 5;

Message Warning(const QString& text) {
    return {text, QCoreApplication::translate("ScriptRunner", "Rename status"),
            MessageIcon::Warning};
}

QString Described(const LineFailure& failure) {
    if (failure.sourcePath.isEmpty())
        return QCoreApplication::translate("ScriptRunner", "line %1: %2")
            .arg(failure.lineNumber)
            .arg(failure.reason);
    return QCoreApplication::translate("ScriptRunner", "%1 -> %2: %3")
        .arg(QFileInfo(failure.sourcePath).fileName(), failure.newName, failure.reason);
}

} // namespace

QString InterpreterPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tolvane-cmd");
}

ScriptRun RunInterpreter(const QString& interpreterPath, const QString& scriptPath,
                         const QStringList& record, const ScriptProgress& progress,
                         const std::function<void()>& started) {
    ScriptRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    if (!progress)
        process.setStandardOutputFile(QProcess::nullDevice());
    // The window records the batch itself.
    QStringList arguments = record.isEmpty() ? QStringList{QStringLiteral("--recorded")} : record;
    if (progress)
        arguments << QStringLiteral("--progress");
    process.start(interpreterPath, arguments << scriptPath);
    if (!process.waitForStarted(-1)) {
        run.startError = QCoreApplication::translate(
                             "ScriptRunner",
                             "The renaming could not be started: %1 is missing or cannot be run.")
                             .arg(interpreterPath);
        return run;
    }
    if (started)
        started();
    if (progress) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::readyReadStandardOutput, &loop, [&] {
            while (process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith("progress "))
                    progress(line.mid(9).toInt());
            }
        });
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    }
    process.waitForFinished(-1);
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList others;
    for (const QString& line : lines) {
        if (const std::optional<LineFailure> failure = ParseFailureLine(line))
            run.failures.push_back(*failure);
        else
            others << line;
    }
    run.otherErrors = others.join(QLatin1Char('\n'));
    run.stoppedEarly = process.exitStatus() != QProcess::NormalExit;
    if (run.stoppedEarly)
        run.startError = QCoreApplication::translate(
                             "ScriptRunner", "The renaming stopped before its end: %1 crashed.")
                             .arg(interpreterPath);
    else if (process.exitCode() != 0 && run.failures.empty() && run.otherErrors.isEmpty())
        run.otherErrors = QCoreApplication::translate("ScriptRunner", "%1 ended with status %2.")
                              .arg(interpreterPath)
                              .arg(process.exitCode());
    return run;
}

Message ScriptRunMessage(const ScriptRun& run, int fileCount) {
    if (run.succeeded())
        return {QCoreApplication::translate("ScriptRunner", "Finished renaming files!"),
                ProgramTitle, MessageIcon::None};
    QStringList lines;
    if (!run.startError.isEmpty())
        lines << run.startError;
    if (!run.failures.empty()) {
        lines << QCoreApplication::translate("ScriptRunner",
                                             "%n of %1 files could not be renamed:", nullptr,
                                             int(run.failures.size()))
                     .arg(fileCount);
        lines << FirstNamed(run.failures, kFailuresNamed, Described,
                            QCoreApplication::translate("ScriptRunner", "and %1 more."));
    }
    if (!run.otherErrors.isEmpty())
        lines << run.otherErrors;
    return Warning(lines.join(QLatin1Char('\n')));
}

namespace {

// The failure line of each step, by its line number; nullptr for a step without one. Most runs
// have no failed line, and then no table is made: at 32,767 steps its fresh pages alone cost
// a quarter of a millisecond.
class FailureOfStep {
public:
    FailureOfStep(const RenamePlan& plan, const std::vector<LineFailure>& lineFailures) {
        if (lineFailures.empty())
            return;
        table.assign(plan.steps.size(), nullptr);
        for (const LineFailure& failure : lineFailures) {
            if (failure.lineNumber >= 1 && std::size_t(failure.lineNumber) <= plan.steps.size())
                table[std::size_t(failure.lineNumber - 1)] = &failure;
        }
    }
    const LineFailure* operator[](std::size_t step) const {
        return table.empty() ? nullptr : table[step];
    }

private:
    std::vector<const LineFailure*> table;
};

// The interpreter's failures in terms of rows: a step's line stands for its row, a row held
// back by a failed row says so, and the steps of a cycle with a failed line still done (`ran`)
// are undone so that no file keeps a temporary name. Fills `outcome` with the rows renamed and
// `doneSteps` with the steps done.
std::vector<LineFailure> RowFailures(const std::vector<RenameRow>& rows, const RenamePlan& plan,
                                     const std::vector<LineFailure>& lineFailures,
                                     const std::vector<StepState>& recorded,
                                     const QString& listedFolder, const FolderHandle& folder,
                                     FileOperations& ops, BatchOutcome& outcome,
                                     std::vector<bool>& doneSteps) {
    const FailureOfStep failureOfStep(plan, lineFailures);
    // Whether the interpreter carried out a step and did not put it back, as its marks say;
    // without them, whether its line did not fail. A name given its own name again is not
    // marked: it ran when its line did not fail.
    const auto ran = [&](std::size_t step) {
        return !recorded.empty() && plan.steps[step].from != plan.steps[step].to
                   ? recorded[step] == StepState::Done
                   : failureOfStep[step] == nullptr;
    };
    const QString prefix = FolderPrefix(listedFolder);
    std::vector<bool> failed(rows.size(), false);
    std::vector<LineFailure> failures;
    const auto fail = [&](const RenameStep& step, const QString& reason) {
        failed[std::size_t(step.row)] = true;
        const RenameRow& row = rows[std::size_t(step.row)];
        failures.push_back(
            {int(&step - plan.steps.data()) + 1, prefix + row.oldName, row.newName, reason});
    };
    const auto renamed = [&](int row) {
        const RenameRow& entry = rows[std::size_t(row)];
        if (entry.newName != entry.oldName)
            outcome.renamed.push_back({entry.oldName, entry.newName});
    };
    std::vector<bool> stepDone(plan.steps.size(), false);
    // Most batches rename every row: grown instead, the vector would hold half as much again.
    outcome.renamed.reserve(rows.size());
    for (std::size_t index = 0; index < plan.steps.size();) {
        const RenameStep& step = plan.steps[index];
        if (step.cycle < 0) {
            if (ran(index)) {
                renamed(step.row);
                // A name given its own name again moved nothing.
                stepDone[index] = step.from != step.to;
            } else if (step.waitsOn >= 0 && failed[std::size_t(step.waitsOn)])
                fail(step, QCoreApplication::translate(
                               "ScriptRunner", "It waits on %1, which could not be renamed.")
                               .arg(rows[std::size_t(step.waitsOn)].oldName));
            else
                fail(step,
                     failureOfStep[index] != nullptr
                         ? failureOfStep[index]->reason
                         : QCoreApplication::translate("ScriptRunner", "It was not carried out."));
            ++index;
            continue;
        }
        const std::size_t end = CycleEnd(plan, index);
        std::vector<std::size_t> done;
        std::optional<std::size_t> failedStep;
        for (std::size_t member = index; member < end; ++member) {
            if (ran(member))
                done.push_back(member);
            if (failureOfStep[member] != nullptr && !failedStep)
                failedStep = member;
        }
        for (const std::size_t member : done)
            stepDone[member] = true;
        const CycleOutcome cycle =
            SettleCycle(plan, index, done, failedStep, folder, ops,
                        [&](std::size_t member) { stepDone[member] = false; });
        for (const std::size_t member : cycle.renamed)
            renamed(plan.steps[member].row);
        if (cycle.failedStep) {
            const RenameStep& failing = plan.steps[*cycle.failedStep];
            fail(failing, failureOfStep[*cycle.failedStep]->reason + cycle.stranded);
            // Each row of the cycle is counted and named, as the message counts files.
            for (const std::size_t member : cycle.leftAsTheyAre)
                fail(plan.steps[member],
                     QCoreApplication::translate(
                         "ScriptRunner", "Its cycle was undone, since %1 could not be renamed.")
                         .arg(rows[std::size_t(failing.row)].oldName));
        }
        index = end;
    }
    outcome.failed = int(std::count(failed.begin(), failed.end(), true) + plan.refused.size());
    doneSteps = std::move(stepDone);
    return failures;
}

// The interpreter's marks in the batch record, one a step; none where it cannot be read back.
std::vector<StepState> RecordedStates(const JournalStore& store, const BatchJournal* journal,
                                      std::size_t stepCount) {
    std::vector<StepState> states;
    if (journal == nullptr || !store.ReadStates(*journal, stepCount, states))
        states.clear();
    return states;
}

// The record ends up saying which steps are done: the interpreter's marks (`recorded`) already
// say it for most, and only the steps they get wrong are marked again. Those are the steps done
// with no mark of it (the record could not be read back, the run was killed before its marks
// were written) and the steps marked done that were put back after the run (a cycle the
// interpreter left open). Marking every done step again cost 2 ms at 32,767 rows.
void MarkWhatTheRunDidNotSay(BatchJournal& journal, const std::vector<StepState>& recorded,
                             const std::vector<bool>& doneSteps) {
    for (std::size_t index = 0; index < doneSteps.size(); ++index) {
        const bool markedDone = !recorded.empty() && recorded[index] == StepState::Done;
        if (doneSteps[index] != markedDone)
            journal.Mark(index, doneSteps[index] ? StepState::Done : StepState::Undone);
    }
}

// After a run that stopped early (killed, crashed), what ran is told by where each file is now,
// not by the interpreter's report; a cycle it left open goes back, so no file keeps a temporary
// name. Fills `outcome` with the rows renamed and `doneSteps` with the steps done.
void OutcomeByIdentity(const std::vector<RenameRow>& rows, const RenamePlan& plan,
                       const FolderHandle& folder, FileOperations& ops, BatchOutcome& outcome,
                       std::vector<bool>& doneSteps) {
    // A run that stopped early is rare: its steps are stored anew only here.
    const std::vector<JournalStep> steps = StoredSteps(plan.steps);
    std::vector<bool> done = DoneByIdentity(folder.fd(), steps, ops);
    for (std::size_t first = 0; first < steps.size();) {
        const std::size_t end = steps[first].cycle >= 0 ? CycleEnd(plan, first) : first + 1;
        std::vector<std::size_t> doneHere;
        for (std::size_t i = first; i < end; ++i) {
            if (done[i])
                doneHere.push_back(i);
        }
        if (!doneHere.empty() && doneHere.size() < end - first)
            WalkBack(folder.fd(), steps, doneHere, ops, [&](std::size_t step, StepState state) {
                done[step] = state == StepState::Done;
            });
        first = end;
    }
    // A row is renamed when every step of it ran: a cycle's first row has two.
    std::vector<int> stepsLeft(rows.size(), -1);
    outcome.renamed.reserve(rows.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        int& left = stepsLeft[std::size_t(plan.steps[i].row)];
        left = (left < 0 ? 0 : left) + (done[i] ? 0 : 1);
        doneSteps[i] = done[i] && steps[i].from != steps[i].to;
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (stepsLeft[row] == 0 && rows[row].newName != rows[row].oldName)
            outcome.renamed.push_back({rows[row].oldName, rows[row].newName});
    }
    outcome.failed = int(rows.size() - outcome.renamed.size());
}

// Room for `count` moves in pages already taken, for the rows a run renames. A fresh page costs
// 3-4 us here (its fault and its zeroing), and a move a row of 32,767 rows takes 384 of them,
// 1.4 ms: taken while tolvane-cmd renames, they are no longer part of what the message waits for.
void RoomInTakenPages(std::vector<FileMove>& moves, std::size_t count) {
    moves.resize(count);
    moves.clear();
}

// The run's script, read through `fd`, kept at `last` once the run is over. Replacing the last
// run's script there frees that one's pages, 2-5 ms at 32,767 rows, which the message need not
// wait for: it is done on a second thread (where one can be had), which the batch's outcome
// waits for when it goes.
std::future<void> KeepScript(int fd, QByteArray name, QByteArray last) {
    return InBackground([fd, name, last] {
        if (fd >= 0)
            ::close(fd);
        if (::rename(name.constData(), last.constData()) != 0)
            ::unlink(name.constData());
    });
}

} // namespace

ScriptBatch RunBatchScript(const RenameListModel& list, const QString& listedFolder,
                           const FolderHandle& folder, const QString& scriptFolder,
                           const QString& interpreterPath, FileOperations& ops, JournalStore& store,
                           const ScriptProgress& progress,
                           std::shared_ptr<const DirectoryListing> current, ConflictIndex listIndex,
                           const std::vector<RowCheck>* listChecks) {
    ScriptBatch batch;
    batch.outcome.folder = listedFolder;
    // The plan's record is written and forced to disk on a second thread while this one writes
    // the script, so the wait on the disk overlaps the script's work; its thread waits for the
    // plan from the start. Leaving this function by any way waits for the thread.
    // tolvane-cmd starts once the script is written and reads it while the record goes to disk:
    // it gets the record's descriptor over a socket once the record is written, reads it while
    // it is forced to disk, and renames nothing before the go that follows once it is there.
    // Without a socket, the record is waited for first and inherited as a descriptor, as the
    // script is.
    OwnedDescriptor ours, theirs;
    const bool handOver = HandOverSockets(ours, theirs);
    RenamePlan plan;
    BatchRecorder recorder(store, folder, plan, [&, handOver](int record) {
        if (handOver)
            HandOverDescriptor(ours.get(), record);
    });
    plan = PlanScriptBatch(list.rows(), listedFolder, folder, ops, std::move(current),
                           std::move(listIndex), listChecks);
    KnowStepFiles(plan, folder, ops);
    recorder.Planned();
    // The script is read back at once and rewritten at the next run: forcing it to disk first
    // would only add a journal commit.
    // A name of its own for each run, so two windows never run each other's script.
    const QString runName =
        QStringLiteral("tolvane-run-%1-%2.bat")
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    const BatchFileOutcome written =
        WriteBatchFile(scriptFolder, runName, list, listedFolder, plan, ops, Durability::Transient);
    if (!written.ok()) {
        // Nothing runs, so the batch leaves no record (the recorder discards it).
        batch.message = Warning(written.error);
        return batch;
    }
    // tolvane-cmd reads the script through the descriptor opened here, so a file put at its
    // name in between is never what runs. Once the run is over the script becomes tolvane.bat
    // there, the last run's script for a user who wants to see what ran.
    const QByteArray scriptName = QFile::encodeName(written.scriptPath);
    const int scriptFd = ::open(scriptName.constData(), O_RDONLY | O_NOFOLLOW);
    const struct Kept {
        int fd;
        const QByteArray& name;
        QByteArray last;
        std::future<void>& keeping;
        ~Kept() { keeping = KeepScript(fd, name, last); }
    } kept{scriptFd, scriptName, QFile::encodeName(FolderPrefix(scriptFolder) + BatchFileName),
           batch.scriptKept};
    const QString scriptToRun =
        scriptFd >= 0 ? QStringLiteral("/dev/fd/%1").arg(scriptFd) : written.scriptPath;
    std::unique_ptr<BatchJournal> journal;
    bool recordTaken = false;
    const auto takeRecord = [&] {
        journal = recorder.Journal();
        recordTaken = true;
    };
    QStringList record;
    if (!plan.steps.empty() && handOver)
        record = QStringList{QStringLiteral("--record-socket"), QString::number(theirs.get())};
    else if (!plan.steps.empty()) {
        takeRecord();
        if (journal != nullptr) {
            theirs = OwnedDescriptor(::dup(journal->descriptor()));
            record = QStringList{QStringLiteral("--record"),
                                 QStringLiteral("/dev/fd/%1").arg(theirs.get())};
        }
    }
    ScriptRun run;
    if (plan.steps.empty() || !record.isEmpty())
        run = RunInterpreter(interpreterPath, scriptToRun, record, progress, [&] {
            if (ours.get() >= 0) {
                // tolvane-cmd holds its end now: ours alone tells it whether the record is on
                // disk.
                theirs = {};
                takeRecord();
                if (journal != nullptr)
                    SendGo(ours.get());
                ours = {};
            }
            RoomInTakenPages(batch.outcome.renamed, list.rows().size());
            // Asked of every planned step now, not of the done ones on the undo script's
            // thread once the run is over: the message waited 0.5-1.5 ms for that at 32,767
            // rows, where the window waits for tolvane-cmd here.
            batch.outcome.undoLinesFit = UndoScriptCanHold(listedFolder, plan.steps);
        });
    // A run that did not start was never handed the record.
    if (!recordTaken)
        takeRecord();
    if (!plan.steps.empty() && journal == nullptr) {
        batch.message = Warning(recorder.refusal());
        batch.outcome.failed = list.ListCount();
        return batch;
    }
    // A run that did not start, or did not get to its lines, tells nothing of the files.
    std::vector<LineFailure> failures;
    std::vector<bool> doneSteps(plan.steps.size(), false);
    const std::vector<StepState> recorded = RecordedStates(store, journal.get(), plan.steps.size());
    if (run.stoppedEarly) {
        OutcomeByIdentity(list.rows(), plan, folder, ops, batch.outcome, doneSteps);
        run.failures.clear();
        run.otherErrors.clear();
        if (std::find(doneSteps.begin(), doneSteps.end(), true) != doneSteps.end())
            run.startError +=
                QLatin1Char(' ') + QCoreApplication::translate(
                                       "ScriptRunner",
                                       "%1 of %2 files were renamed before it stopped; "
                                       "\"Undo last renaming\" gives them their old names back.")
                                       .arg(batch.outcome.renamed.size())
                                       .arg(list.ListCount());
    } else if (run.startError.isEmpty() && (run.otherErrors.isEmpty() || !run.failures.empty()))
        failures = RowFailures(list.rows(), plan, run.failures, recorded, listedFolder, folder, ops,
                               batch.outcome, doneSteps);
    else
        batch.outcome.failed = list.ListCount();
    if (journal != nullptr) {
        // tolvane-cmd appended its marks through a descriptor of its own: the window's go after
        // them, not over them.
        ::lseek(journal->descriptor(), 0, SEEK_END);
        MarkWhatTheRunDidNotSay(*journal, recorded, doneSteps);
    }
    batch.outcome.done = KeptSteps(std::move(plan.steps), doneSteps);
    if (journal != nullptr) {
        if (batch.outcome.done.empty())
            journal->Discard();
        else {
            journal->End();
            batch.outcome.record = journal->name();
        }
    }
    run.failures = written.leftOut;
    run.failures.insert(run.failures.end(), failures.begin(), failures.end());
    batch.message = ScriptRunMessage(run, list.ListCount());
    return batch;
}

ScriptBatch RunBatchScript(const RenameListModel& list, const QString& listedFolder,
                           const FolderHandle& folder, JournalStore& store,
                           const ScriptProgress& progress,
                           std::shared_ptr<const DirectoryListing> current, ConflictIndex listIndex,
                           const std::vector<RowCheck>* listChecks) {
    const ScriptFolder scripts = PrivateScriptFolder();
    if (!scripts.ok())
        return {Warning(scripts.error), {}, {}};
    PosixFileOperations ops;
    return RunBatchScript(list, listedFolder, folder, scripts.path, InterpreterPath(), ops, store,
                          progress, std::move(current), std::move(listIndex), listChecks);
}
