#pragma once

#include "journal/BatchRecord.h"
#include "renaming/RenamePlan.h"

#include <QString>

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

// Records the plan's steps in the held folder durably before its first rename: the journal to
// mark them in as they are done, or nothing with `refusal` saying why. The steps go to the
// record one by one as it is written: the plan is the only form of them a batch holds, and at
// 100,000 rows a second one is 14 MB more at the batch's peak.
std::unique_ptr<BatchJournal> BeginBatch(JournalStore& store, const FolderHandle& folder,
                                         const RenamePlan& plan, QString& refusal);
