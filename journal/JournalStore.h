#pragma once

#include "journal/BatchRecord.h"
#include "platform/system/CoarseClock.h"
#include "platform/system/Durability.h"
#include "platform/system/OwnedDescriptor.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class FolderHandle;

// The open record of one batch, taking its progress marks. Marks are buffered and written every
// kMarksPerWrite marks or kWriteInterval, and forced to disk at most every kSyncInterval, so a
// killed process loses at most the marks of the last write interval and a power loss those of
// the last sync interval; nothing depends on them (recovery finds files by identity). A forced
// write is a commit of the disk's journal, which the renames of the batch wait behind: ten a
// second cost a tenth of a batch of 100,000 files on ext4. A Transient record is never forced.
class BatchJournal {
public:
    static constexpr std::size_t kMarksPerWrite = 256;
    static constexpr std::chrono::milliseconds kWriteInterval{20};
    static constexpr std::chrono::milliseconds kSyncInterval{1000};

    // `marksFrom`: where the record's marks begin (the size of its fixed part), 0 when unknown.
    BatchJournal(int historyFd, int fd, std::string name, std::size_t marksFrom = 0,
                 Durability durability = Durability::Flushed);
    ~BatchJournal();
    BatchJournal(const BatchJournal&) = delete;
    BatchJournal& operator=(const BatchJournal&) = delete;

    void Mark(std::size_t step, StepState state);
    // The run reached its end: the marks so far and the end mark are written (not forced to
    // disk, so the message does not wait on the disk), and the oldest batches beyond
    // JournalStore::kKept go.
    void End();
    // The batch renamed nothing: its record goes, and the history is as it was before it.
    void Discard();
    const std::string& name() const { return name_; }
    std::size_t marksFrom() const { return marksFrom_; }
    // The open record, for a process that carries the batch out on the journal's behalf.
    int descriptor() const { return fd; }

private:
    void Write();

    int historyFd;
    int fd;
    std::string name_;
    std::size_t marksFrom_;
    Durability durability;
    std::string pending;
    std::size_t pendingMarks = 0;
    CoarseClock::time_point lastWrite;
    CoarseClock::time_point lastSync;
};

// The batches of one user: one record file a batch in `history/` of the private folder (mode
// 0700, never through a link), newest first. The same records are the journal that a crash
// leaves behind and the undo history.
class JournalStore {
public:
    // Batches kept; older ones are removed when a new one ends.
    static constexpr std::size_t kKept = 50;

    // `privateFolder` and its history/ are made (0700) where missing; a link at either, or a
    // folder that others can reach or that belongs to another user, is refused.
    static JournalStore Open(const std::string& privateFolder);

    bool ok() const { return history.get() >= 0; }
    const std::string& error() const { return error_; }

    struct Entry {
        std::string name;
        BatchRecord record;
        // The record's file and the bytes of it decoded: a record is only ever appended to,
        // so while its file still has this size it holds what was decoded.
        FileIdentity file;
        std::size_t size = 0;
    };
    // Every readable record, newest first; with `folder`, only that folder's.
    std::vector<Entry> Load(const FileIdentity* folder = nullptr) const;
    // The newest batch of the folder `folder` that ran to its end and still has a step done;
    // nothing when there is none.
    std::vector<Entry> UndoableOf(const FileIdentity& folder) const;
    // Whether `read` (an entry of UndoableOf) is still what UndoableOf would give: no newer
    // batch of its folder is undoable, and its record has not changed since it was read.
    bool StillNewestUndoable(const Entry& read) const;
    // Whether the folder has such a batch, told from the records' marks without their steps;
    // the record `passOver` (a batch just undone whole) is not read.
    bool HasUndoable(const FileIdentity& folder, const std::string& passOver = {}) const;
    // The batches of the folder that stopped before their end.
    std::vector<Entry> UnfinishedOf(const FileIdentity& folder) const;

    // Writes the plan before the batch's first step, durably (fsync of the record and of the
    // folder) unless `durability` (RecordDurability) is Transient; nullptr and `error` when it
    // cannot be written.
    std::unique_ptr<BatchJournal> Begin(const BatchRecord& plan, std::string& error,
                                        Durability durability = Durability::Flushed);
    // The same for a plan whose steps are not held as journal steps: `header`'s own steps are
    // not used; `appendStep(index, out)` appends the bytes of each of the `stepCount` steps in
    // order to `out`, as EncodeStep (or StepBytes) gives them. The record is written a block at
    // a time. `written` is told the record's descriptor once all of it is written, before it is
    // forced to disk: it may be read from then on, but not trusted before Begin returns it.
    using StepAppender = std::function<void(std::size_t, std::string&)>;
    std::unique_ptr<BatchJournal> Begin(const BatchRecord& header, std::size_t stepCount,
                                        const StepAppender& appendStep, std::string& error,
                                        Durability durability,
                                        const std::function<void(int)>& written = {});
    // The record `name` opened again for more marks (an undo, a recovery), forced to disk as
    // `durability` says; nullptr while the process that runs the batch (or another undo of it)
    // still holds it.
    std::unique_ptr<BatchJournal> Append(const std::string& name,
                                         Durability durability = Durability::Flushed);
    // The record `name` as it stands, with the marks written so far; false when unreadable.
    bool Read(const std::string& name, BatchRecord& record) const;
    // Only the marks written so far to the open batch's record, which has `stepCount` steps:
    // what a batch needs to learn which steps ran, without reading its plan back. False when
    // they cannot be read.
    bool ReadStates(const BatchJournal& journal, std::size_t stepCount,
                    std::vector<StepState>& states) const;

private:
    // Each readable record, newest first (with `folder`, only that folder's; never
    // `passOver`), decoded by `decode` as far as the caller needs it, until `visit` answers
    // false.
    using Decoder = std::function<bool(std::string_view, BatchRecord&)>;
    void VisitRecords(const FileIdentity* folder, const Decoder& decode,
                      const std::function<bool(Entry&)>& visit,
                      const std::string& passOver = {}) const;

    OwnedDescriptor history; // the history folder
    std::string error_;
};

// How durably the record of a batch in `folder` is written: a power loss takes the files of a
// folder held in memory with it and leaves nothing to recover, so their record needs to outlive
// only the process, and the disk's journal commit of a forced write (4-10 ms) is spared.
Durability RecordDurability(const FolderHandle& folder);

// The whole record behind `fd` (read from its start, whatever its offset) with its marks.
bool ReadRecord(int fd, BatchRecord& record);

// $XDG_DATA_HOME/tolvane, else ~/.local/share/tolvane: where the window keeps its private files.
std::string PrivateDataFolder();
