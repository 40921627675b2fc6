#pragma once

#include "platform/system/FolderHandle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One rename of a batch as the journal keeps it: the file `file` goes from `from` to `to`, both
// single names in the batch's folder. The steps of one cycle share `cycle` (-1 for none); a
// cycle's first file appears twice, to its temporary name and from it.
struct JournalStep {
    std::string from;
    std::string to;
    FileIdentity file;
    std::int32_t cycle = -1;
    bool operator==(const JournalStep&) const = default;
};

enum class StepState : std::uint8_t { Planned = 0, Done = 1, Undone = 2 };

// A batch: where it ran, what it planned, and how far it got, as the marks appended to its
// record say. The marks are written in batches, so after a crash the last few may be missing;
// recovery finds each file by its identity and never relies on them alone.
struct BatchRecord {
    std::string folderPath; // bytes, as the window or tolvane-cmd opened it
    FileIdentity folder;
    std::int64_t time = 0; // seconds since the epoch
    std::vector<JournalStep> steps;
    std::vector<StepState> states; // one a step
    bool ended = false;            // the run reached its end (it did not stop mid-way)

    bool AnyDone() const;
    std::size_t DoneCount() const;
    // The numbers of the steps marked done, in order: what an undo walks back.
    std::vector<std::size_t> DoneSteps() const;
};

// The record's fixed part, written before the first step: magic, version, the folder, the time
// and every step, each string length-prefixed so that any name the file system allows is kept
// exactly (quotes, line breaks, bytes that are not text).
std::string EncodeRecord(const BatchRecord& record);
// The same fixed part as it is written a piece at a time, so that it need not be whole in
// memory: the header (the folder, the time and the number of steps) first, then each step
// appended in order.
void EncodeRecordHeader(const BatchRecord& header, std::size_t stepCount, std::string& out);
void EncodeStep(const JournalStep& step, std::string& out);

// A step appended to a record's bytes as EncodeStep appends it, for names not held as bytes:
// each is written straight into room made for the whole step, so a batch stores its steps
// without a copy of their names and with one resize of the record's buffer a step. For `from`,
// then `to`: the name written at Name(), NameEnd where it ends; then End.
class StepBytes {
public:
    // Room for a step whose two names take at most `namesMost` bytes.
    StepBytes(std::string& out, std::size_t namesMost);
    // Where the next name goes, valid until End.
    char* Name() { return at + 4; }
    void NameEnd(char* end);
    void End(const FileIdentity& file, std::int32_t cycle);

private:
    std::string& out;
    char* at;
};

// A progress mark appended after the fixed part: one byte of kind and four of step number.
std::string EncodeMark(StepState state, std::uint32_t step);
std::string EncodeEndMark();

// Only the folder's path and identity, from the first bytes of a record: enough to pass over the
// records of other folders without reading them whole. False when the bytes do not hold them.
bool DecodeRecordFolder(std::string_view bytes, BatchRecord& record);

// The record with its marks applied; false for bytes that are not a whole record (a torn last
// mark is ignored: marks are appended one after another).
bool DecodeRecord(std::string_view bytes, BatchRecord& record);
// The same without the steps: `steps` stays empty and `states` has one a step. Enough to tell
// whether a batch has anything to undo, without a step held for it. With `files`, each step's
// file too, in order: enough to count the batch's files, at 16 bytes a step instead of a step's
// 88.
bool DecodeRecordStates(std::string_view bytes, BatchRecord& record,
                        std::vector<FileIdentity>* files = nullptr);

// The marks alone (the bytes after a record's fixed part) applied to `states`, one a step, and
// `ended`; false where a mark is no mark.
bool ApplyMarks(std::string_view marks, std::vector<StepState>& states, bool& ended);
