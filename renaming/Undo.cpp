#include "renaming/Undo.h"

#include "journal/JournalStore.h"
#include "platform/FileOperationsText.h"
#include "renaming/BatchRecording.h"
#include "renaming/FirstNamed.h"
#include "renaming/FolderPrefix.h"
#include "rows/RenameListModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <utility>

// Files by identity in Qt's hash tables, which keep their entries in blocks: a batch's files
// are counted before every undo and its cycles folded by their files after it, and a node
// allocated for each file (std::unordered_set) took nearly three times the instructions.
static std::size_t qHash(const FileIdentity& file, std::size_t seed = 0) {
    return qHashMulti(seed, file.device, file.inode);
}

namespace {

// Failures named in the message; the rest are counted.
constexpr std::size_t kFailuresNamed = 5;

// The files of the done steps that were undone, each from its first step's name to its last step's:
// the moves of the batch as the list showed them, temporary names of cycles folded away. Only a
// cycle moves a file twice, so only its steps are looked up by file.
std::vector<StoredUndo::File> WentBack(const BatchRecord& record,
                                       const std::vector<std::size_t>& done) {
    std::vector<StoredUndo::File> files;
    files.reserve(done.size());
    QHash<FileIdentity, std::size_t> fileAt;
    for (const std::size_t index : done) {
        if (record.states[index] != StepState::Undone)
            continue;
        const JournalStep& step = record.steps[index];
        if (step.cycle >= 0) {
            if (const auto found = fileAt.constFind(step.file); found != fileAt.cend()) {
                files[*found].to = index;
                continue;
            }
            fileAt.insert(step.file, files.size());
        }
        files.push_back({index, index});
    }
    return files;
}

// Each known file once, and each file not known as one: `fileAt` gives the `count` files of
// steps. Counted in a table of their own, open at twice their number and probed in turn from
// each file's hash: in Qt's QSet each file cost 170 instructions, a third of the question
// before an undo.
template <typename FileAt> int CountFiles(std::size_t count, FileAt fileAt) {
    // Files listed by name were mostly made in that order, so their identities mostly rise:
    // while each known one is above the one before, all are distinct, told without the table,
    // whose every file is a miss of the cache (1.2 ms of 32,767 files).
    const auto before = [](const FileIdentity& a, const FileIdentity& b) {
        return a.device < b.device || (a.device == b.device && a.inode < b.inode);
    };
    FileIdentity last;
    std::size_t rising = 0;
    for (; rising < count; ++rising) {
        const FileIdentity& file = fileAt(rising);
        if (file.known() && last.known() && !before(last, file))
            break;
        if (file.known())
            last = file;
    }
    if (rising == count)
        return int(count);
    const std::size_t size = std::bit_ceil(2 * count + 1);
    std::vector<FileIdentity> table(size); // an unknown identity marks a free place
    int files = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const FileIdentity& file = fileAt(i);
        if (!file.known()) {
            ++files;
            continue;
        }
        std::size_t at = qHash(file) & (size - 1);
        while (table[at].known() && table[at] != file)
            at = (at + 1) & (size - 1);
        if (!table[at].known()) {
            table[at] = file;
            ++files;
        }
    }
    return files;
}

RowFailure FailureOf(const std::vector<JournalStep>& steps, const StepRefusal& refusal) {
    const JournalStep& failing = steps[refusal.step];
    // The file was renamed or removed since the batch.
    QString reason = refusal.error == ENOENT
                         ? QCoreApplication::translate("Undo", "The file no longer exists.")
                         : ReasonText(refusal.error);
    for (const std::size_t stayed : refusal.stranded)
        reason += QCoreApplication::translate("Undo", " %1 stays named %2.")
                      .arg(NameText(steps[stayed].to), NameText(steps[stayed].from));
    if (failing.cycle >= 0)
        reason += QCoreApplication::translate("Undo", " The rest of its cycle was left as it is.");
    return {int(refusal.step), NameText(failing.to), NameText(failing.from), reason};
}

// The undo of a batch whose names a script line cannot hold: the script writer's refusal, and
// an empty script, so an older undo is never run by mistake; the window's undo holds the batch.
BatchFileOutcome WriteRefusedUndoScript(const BatchOutcome& batch, const QString& scriptFolder,
                                        FileOperations& ops) {
    std::vector<RenameRow> rows;
    RenamePlan plan;
    for (const FileMove& move : batch.renamed) {
        plan.steps.push_back({int(rows.size()), move.newName, move.oldName, -1, -1, {}});
        rows.push_back({move.newName, move.oldName, batch.folder});
    }
    RenameListModel list;
    list.AppendRows(std::move(rows));
    BatchFileOutcome written =
        WriteBatchFile(scriptFolder, UndoFileName, list, batch.folder, plan, ops);
    if (!written.ok())
        WriteFileSafely(written.scriptPath, QByteArray(), ops);
    return written;
}

} // namespace

std::vector<RowFailure> UndoSteps(const std::vector<JournalStep>& steps,
                                  const std::vector<std::size_t>& done, const FolderHandle& folder,
                                  FileOperations& ops, const StepMarked& marked, Checks checks) {
    std::vector<RowFailure> failures;
    for (const StepRefusal& refusal : WalkBack(folder.fd(), steps, done, ops, marked, checks))
        failures.push_back(FailureOf(steps, refusal));
    // Named in the order of the batch, as the list showed it.
    std::sort(failures.begin(), failures.end(),
              [](const RowFailure& a, const RowFailure& b) { return a.row < b.row; });
    return failures;
}

int FileCount(const std::vector<JournalStep>& steps, const std::vector<std::size_t>& done) {
    return CountFiles(done.size(),
                      [&](std::size_t i) -> const FileIdentity& { return steps[done[i]].file; });
}

int FileCount(const std::vector<JournalStep>& steps) {
    std::vector<std::size_t> all(steps.size());
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    return FileCount(steps, all);
}

std::vector<RowFailure> UndoRenaming(const BatchOutcome& outcome, const FolderHandle& folder,
                                     FileOperations& ops) {
    std::vector<std::size_t> done(outcome.done.size());
    for (std::size_t i = 0; i < done.size(); ++i)
        done[i] = i;
    return UndoSteps(StoredSteps(outcome.done), done, folder, ops);
}

std::optional<StoredUndo> UndoNewestBatch(JournalStore& store, const FolderHandle& folder,
                                          FileOperations& ops, Checks checks, UndoableBatch asked) {
    std::vector<JournalStore::Entry> newest;
    if (asked.read && asked.read->record.folder == folder.identity() &&
        store.StillNewestUndoable(*asked.read))
        newest.push_back(std::move(*asked.read));
    else
        newest = store.UndoableOf(folder.identity());
    if (newest.empty())
        return std::nullopt;
    BatchRecord& record = newest.front().record;
    const std::vector<std::size_t> done = record.DoneSteps();
    const std::unique_ptr<BatchJournal> journal =
        store.Append(newest.front().name, RecordDurability(folder));
    StoredUndo undo;
    // The record's states follow the marks: a step of a cycle that went back and was carried
    // out again, when the cycle could not go back whole, is done again.
    undo.failures = UndoSteps(
        record.steps, done, folder, ops,
        [&](std::size_t step, StepState state) {
            if (journal != nullptr)
                journal->Mark(step, state);
            record.states[step] = state;
        },
        checks);
    // Only a message that some files could not go back says how many the batch had: a table of
    // 100,000 identities is not built for nothing.
    if (!undo.failures.empty())
        undo.fileCount = FileCount(record.steps, done);
    undo.wentBack = WentBack(record, done);
    undo.record = std::move(newest.front().name);
    undo.stillUndoable = journal == nullptr || record.AnyDone();
    undo.steps = std::move(record.steps);
    return undo;
}

FileMove StoredUndo::Move(std::size_t i) const {
    return {NameText(steps[wentBack[i].from].from), NameText(steps[wentBack[i].to].to)};
}

UndoableBatch NewestUndoable(const JournalStore& store, const FolderHandle& folder) {
    std::vector<JournalStore::Entry> newest = store.UndoableOf(folder.identity());
    if (newest.empty())
        return {};
    const BatchRecord& record = newest.front().record;
    const int fileCount = FileCount(record.steps, record.DoneSteps());
    return {fileCount, std::move(newest.front())};
}

Message UndoMessage(const std::vector<RowFailure>& failures, int fileCount) {
    const QString caption = QCoreApplication::translate("Undo", "Undo last renaming");
    if (failures.empty())
        return {QCoreApplication::translate(
                    "Undo", "Every file of the last renaming has its old name again."),
                caption, MessageIcon::Information};
    QStringList lines{QCoreApplication::translate(
                          "Undo", "%n of %1 files could not go back to their old names:", nullptr,
                          int(failures.size()))
                          .arg(fileCount)};
    lines << FirstNamed(
        failures, kFailuresNamed,
        [](const RowFailure& failure) {
            return QCoreApplication::translate("Undo", "%1 -> %2: %3")
                .arg(failure.oldName, failure.newName, failure.reason);
        },
        QCoreApplication::translate("Undo", "and %1 more."));
    return {lines.join(QLatin1Char('\n')), caption, MessageIcon::Warning};
}

BatchFileOutcome WriteUndoScript(const BatchOutcome& batch, const QString& scriptFolder,
                                 FileOperations& ops) {
    if (!UndoScriptCanHold(batch.folder, batch.done))
        return WriteRefusedUndoScript(batch, scriptFolder, ops);
    return WriteUndoLines(batch.folder, batch.done, scriptFolder, ops);
}

bool UndoScriptCanHold(const QString& folder, const std::vector<RenameStep>& done) {
    if (done.empty())
        return true;
    if (!ScriptLineCanHold(FolderPrefix(folder)))
        return false;
    return std::all_of(done.begin(), done.end(), [](const RenameStep& step) {
        return ScriptLineCanHold(step.from) && ScriptLineCanHold(step.to);
    });
}

BatchFileOutcome WriteUndoLines(const QString& folder, const std::vector<RenameStep>& done,
                                const QString& scriptFolder, FileOperations& ops) {
    const QString scriptPath = FolderPrefix(scriptFolder) + UndoFileName;
    // The done steps walked back, last first: each gives its file the name it had before the
    // step, freed by that step and by the later steps that have gone back by then, so the batch
    // already is the undo's plan and the folder need not be read again for it. Its names are
    // the bytes the system stores, written as they are with "%" doubled.
    ScriptLines lines(folder, done, ScriptLines::Order::Back);
    // The batch's record in the store is what undoes it after a crash; this is its readable
    // copy for the user, not worth a flush to disk before the message.
    return {
        scriptPath, WriteFileSafely(scriptPath, lines.Blocks(), ops, Durability::Transient), {}};
}
