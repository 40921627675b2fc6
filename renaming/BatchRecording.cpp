/*
 * Takes a plan's steps into the journal's record of the batch. BeginBatch writes each step's file
 * as the plan holds it, so KnowStepFiles has to run first where an identity may be missing.
 * BatchRecorder runs BeginBatch behind a promise: its task waits until Planned() or the destructor
 * answers, and Journal() collects the result. Store, folder and plan are held by reference and
 * must outlive the recorder.
 */
#include "renaming/BatchRecording.h"

#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/StoredName.h"

#include <QCoreApplication>

#include <ctime>

namespace {

// A name as QFile::encodeName gives it, straight into `into`'s buffer, which keeps its room
// from one step to the next.
void StoreName(const QString& name, std::string& into) {
    into.resize(std::size_t(StoredNameSpace(name.size())));
    char* const end = PutStoredName(name, into.data());
    into.resize(std::size_t(end - into.data()));
}

} // namespace

QString RecordNotWrittenText(const QString& error) {
    return QCoreApplication::translate("PlanExecutor",
                                       "Nothing was renamed: the record of the batch, which lets "
                                       "it be undone, could not be written (%1).")
        .arg(error);
}

void KnowStepFiles(RenamePlan& plan, const FolderHandle& folder, FileOperations& ops) {
    std::size_t cycleStart = 0;
    std::string name;
    for (std::size_t i = 0; i < plan.steps.size(); ++i) {
        RenameStep& step = plan.steps[i];
        // Relies on a cycle's steps standing next to each other: a cycle number unlike that of the
        // step before marks a first step.
        if (step.cycle >= 0 && (i == 0 || plan.steps[i - 1].cycle != step.cycle))
            cycleStart = i;
        // The first step's file has not moved yet, so a lookup at this step's `from` would miss
        // it. In a swap by way of t (a to t, b to a, t to b) the third step has the first one's
        // row and takes its file.
        if (step.cycle >= 0 && i != cycleStart && step.row == plan.steps[cycleStart].row)
            step.file = plan.steps[cycleStart].file;
        if (step.file.known())
            continue;
        FileOperations::Identity found;
        StoreName(step.from, name);
        // A failed lookup or a folder leaves the identity unknown; the step stays in the plan.
        if (ops.StatAt(folder.fd(), name, found) == 0 && !found.folder)
            step.file = found.file();
    }
}

void StoreStep(const RenameStep& step, JournalStep& into) {
    StoreName(step.from, into.from);
    StoreName(step.to, into.to);
    into.file = step.file;
    into.cycle = step.cycle;
}

JournalStep StoredStep(const RenameStep& step) {
    JournalStep stored;
    StoreStep(step, stored);
    return stored;
}

std::vector<JournalStep> StoredSteps(const std::vector<RenameStep>& steps) {
    std::vector<JournalStep> stored;
    stored.reserve(steps.size());
    for (const RenameStep& step : steps)
        stored.push_back(StoredStep(step));
    return stored;
}

std::unique_ptr<BatchJournal> BeginBatch(JournalStore& store, const FolderHandle& folder,
                                         const RenamePlan& plan, QString& refusal,
                                         const std::function<void(int)>& written) {
    BatchRecord header;
    header.folderPath = folder.path();
    header.folder = folder.identity();
    header.time = std::int64_t(std::time(nullptr));
    std::string error;
    std::unique_ptr<BatchJournal> journal = store.Begin(
        header, plan.steps.size(),
        [&](std::size_t index, std::string& out) {
            const RenameStep& step = plan.steps[index];
            StepBytes bytes(out, std::size_t(StoredNameSpace(step.from.size()) +
                                             StoredNameSpace(step.to.size())));
            bytes.NameEnd(PutStoredName(step.from, bytes.Name()));
            bytes.NameEnd(PutStoredName(step.to, bytes.Name()));
            bytes.End(step.file, step.cycle);
        },
        error, RecordDurability(folder), written);
    if (journal == nullptr)
        refusal = RecordNotWrittenText(QString::fromLocal8Bit(error.c_str()));
    return journal;
}

BatchRecorder::BatchRecorder(JournalStore& store, const FolderHandle& folder,
                             const RenamePlan& plan, std::function<void(int)> written) {
    // Without a thread to be had, the task is deferred and runs inside the get() of Journal() or
    // of the destructor.
    recording =
        std::async(std::launch::async | std::launch::deferred,
                   [this, &store, &folder, &plan, written = std::move(written),
                    made = planned.get_future()]() mutable -> std::unique_ptr<BatchJournal> {
                       if (!made.get() || plan.steps.empty())
                           return nullptr;
                       return BeginBatch(store, folder, plan, refusal_, written);
                   });
}

BatchRecorder::~BatchRecorder() {
    // Unanswered, the task would wait on the promise for good, and the get() below with it.
    if (!told)
        planned.set_value(false);
    // No longer valid once Journal() has taken the result, so a journal handed over is not
    // discarded.
    if (recording.valid()) {
        if (const std::unique_ptr<BatchJournal> journal = recording.get())
            journal->Discard();
    }
}

void BatchRecorder::Planned() {
    told = true;
    planned.set_value(true);
}

// To be called once and after Planned(): earlier, the wait would not end. refusal() is settled
// when this returns.
std::unique_ptr<BatchJournal> BatchRecorder::Journal() {
    return recording.get();
}
