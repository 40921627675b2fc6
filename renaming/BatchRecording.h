#pragma once

#include "journal/BatchRecord.h"

#include <QString>

#include <memory>
#include <vector>

class BatchJournal;
class FolderHandle;
class JournalStore;

// Why a batch did not start, whichever method it was to run by: its record, which lets it be
// undone and recovered after a crash, could not be written, for the reason `error` gives.
QString RecordNotWrittenText(const QString& error);

// Records the batch's steps in the held folder durably before its first rename: the journal to
// mark them in as they are done, or nothing with `refusal` saying why. The steps are lent to
// the record while it is written, not copied: at 100,000 rows a copy is 14 MB more at the
// batch's peak.
std::unique_ptr<BatchJournal> BeginBatch(JournalStore& store, const FolderHandle& folder,
                                         std::vector<JournalStep>& steps, QString& refusal);
