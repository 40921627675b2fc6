#include "renaming/BatchRecording.h"

#include "journal/JournalStore.h"
#include "platform/system/FolderHandle.h"

#include <QCoreApplication>

#include <ctime>

QString RecordNotWrittenText(const QString& error) {
    return QCoreApplication::translate("PlanExecutor",
                                       "Nothing was renamed: the record of the batch, which lets "
                                       "it be undone, could not be written (%1).")
        .arg(error);
}

std::unique_ptr<BatchJournal> BeginBatch(JournalStore& store, const FolderHandle& folder,
                                         std::vector<JournalStep>& steps, QString& refusal) {
    BatchRecord record;
    record.folderPath = folder.path();
    record.folder = folder.identity();
    record.time = std::int64_t(std::time(nullptr));
    record.steps = std::move(steps);
    std::string error;
    std::unique_ptr<BatchJournal> journal = store.Begin(record, error);
    steps = std::move(record.steps);
    if (journal == nullptr)
        refusal = RecordNotWrittenText(QString::fromLocal8Bit(error.c_str()));
    return journal;
}
