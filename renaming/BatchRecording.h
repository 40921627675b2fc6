#pragma once

#include "journal/BatchRecord.h"
#include "renaming/RenamePlan.h"

#include <QString>

#include <functional>
#include <future>
#include <memory>
#include <vector>

class BatchJournal;
class FileOperations;
class FolderHandle;
class JournalStore;

// Why a batch did not start, whichever method it was to run by: its record, which lets it be
// undone and recovered after a crash, could not be written, for the reason `error` gives.
QString RecordNotWrittenText(const QString& error);

// The plan's steps made ready for the journal: each step's file, looked up now where the plan
// could not tell it. A cycle's last step moves the file its first step moved.
void KnowStepFiles(RenamePlan& plan, const FolderHandle& folder, FileOperations& ops);

// A plan's step as the journal keeps it, its names as the system stores them; `into` keeps its
// buffers from one step to the next.
void StoreStep(const RenameStep& step, JournalStep& into);
JournalStep StoredStep(const RenameStep& step);
std::vector<JournalStep> StoredSteps(const std::vector<RenameStep>& steps);

// Records the plan's steps in the held folder before its first rename, as durably as
// RecordDurability says for the folder: the journal to mark them in as they are done, or
// nothing with `refusal` saying why. The steps go to the record one by one as it is written:
// the plan is the only form of them a batch holds, and at 100,000 rows a second one is 14 MB
// more at the batch's peak.
// `written` as in JournalStore::Begin.
std::unique_ptr<BatchJournal> BeginBatch(JournalStore& store, const FolderHandle& folder,
                                         const RenamePlan& plan, QString& refusal,
                                         const std::function<void(int)>& written = {});

// A batch's record written (BeginBatch) on a thread of its own, where one can be had, while
// the caller writes the script. The thread is started before the plan is made and waits for
// it: started at the moment it is needed, on a busy machine a new thread first ran when the one
// that started it waited or its time slice ended, so the record's forced write, the longest
// part, began after the script instead of beside it (3.4 ms late in half of the batches of
// 32,767 rows measured); woken from a wait, it runs at once.
class BatchRecorder {
public:
    // `plan` is read only once Planned() says it is made; `written` as in JournalStore::Begin,
    // told on the recorder's thread.
    BatchRecorder(JournalStore& store, const FolderHandle& folder, const RenamePlan& plan,
                  std::function<void(int)> written = {});
    // A record not taken by Journal() goes: nothing ran by it.
    ~BatchRecorder();
    BatchRecorder(const BatchRecorder&) = delete;
    BatchRecorder& operator=(const BatchRecorder&) = delete;

    // The plan is made; from here it is only read until Journal() returns.
    void Planned();
    // Waits for the record: the batch's journal, or nothing with refusal() saying why (nothing
    // and no reason for a plan without steps).
    std::unique_ptr<BatchJournal> Journal();
    const QString& refusal() const { return refusal_; }

private:
    std::promise<bool> planned; // false: the caller left without a plan
    bool told = false;
    QString refusal_;
    std::future<std::unique_ptr<BatchJournal>> recording;
};
