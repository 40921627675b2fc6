#include "journal/BatchRecord.h"

#include "platform/system/InChunks.h"
#include "platform/system/Pages.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::string_view kMagic = "TLVJRNL\n";
constexpr std::uint32_t kVersion = 1;
constexpr std::uint8_t kEndMark = 0xEE;
// A name is at most 255 bytes and a folder path at most a few pages; anything bigger is damage.
constexpr std::uint64_t kLongestString = 1 << 20;

void PutNumber(std::string& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += char((value >> (8 * i)) & 0xff);
}

void PutString(std::string& out, std::string_view text) {
    PutNumber(out, text.size(), 4);
    out += text;
}

void PutIdentity(std::string& out, const FileIdentity& identity) {
    PutNumber(out, identity.device, 8);
    PutNumber(out, identity.inode, 8);
}

// A little-endian number of `Count` bytes at `at`, in room made beforehand, on a
// little-endian machine by one store: a step's four numbers were a third of its writing.
template <int Count> char* PutNumberAt(char* at, std::uint64_t value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(at, &value, Count);
    } else {
        for (int i = 0; i < Count; ++i)
            at[i] = char((value >> (8 * i)) & 0xff);
    }
    return at + Count;
}

class Reader {
public:
    explicit Reader(std::string_view bytes)
        : bytes(bytes) {}

    // A little-endian number of `Count` bytes, on a little-endian machine by one load: a
    // record of 100,000 steps holds 600,000 numbers, and a byte at a time was half its decode.
    template <int Count, typename Value> bool Read(Value& value) {
        if (bytes.size() - at < std::size_t(Count))
            return false;
        std::uint64_t gathered = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&gathered, bytes.data() + at, Count);
        } else {
            for (int i = 0; i < Count; ++i)
                gathered |= std::uint64_t(std::uint8_t(bytes[at + std::size_t(i)])) << (8 * i);
        }
        value = Value(gathered);
        at += std::size_t(Count);
        return true;
    }
    // The length-prefixed string, as a view into the bytes.
    bool String(std::string_view& text) {
        std::uint32_t size = 0;
        if (!Read<4>(size) || size > kLongestString || bytes.size() - at < size)
            return false;
        text = bytes.substr(at, size);
        at += size;
        return true;
    }
    bool String(std::string& text) {
        std::string_view view;
        if (!String(view))
            return false;
        text = std::string(view);
        return true;
    }
    bool Identity(FileIdentity& identity) {
        return Read<8>(identity.device) && Read<8>(identity.inode);
    }
    bool Skip(std::size_t count) {
        if (bytes.size() - at < count)
            return false;
        at += count;
        return true;
    }
    bool Literal(std::string_view text) {
        if (bytes.substr(at, text.size()) != text)
            return false;
        at += text.size();
        return true;
    }
    std::size_t Left() const { return bytes.size() - at; }
    std::string_view Rest() const { return bytes.substr(at); }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

// A step's fields after its names: its file's identity and its cycle.
constexpr std::size_t kStepTail = 16 + 4;
// Below this many steps a record is decoded on one thread: a thread's start costs more.
constexpr std::size_t kLeastStepsPerChunk = 4096;

// `count` steps from `reader` into `steps`, in chunks side by side for a record of many: each
// name is a string of its own, an allocation for most new names, which was most of a decode. A
// first pass over the names' lengths alone finds where each chunk's steps begin, and checks
// that every step fits.
bool DecodeSteps(Reader& reader, std::uint32_t count, std::vector<JournalStep>& steps) {
    const std::size_t chunks = ChunkCount(count, kLeastStepsPerChunk);
    const auto firstOf = [&](std::size_t chunk) { return ChunkStart(count, chunks, chunk); };
    std::vector<std::string_view> runs(chunks);
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        const std::string_view rest = reader.Rest();
        for (std::size_t i = firstOf(chunk); i < firstOf(chunk + 1); ++i) {
            std::string_view name;
            if (!reader.String(name) || !reader.String(name) || !reader.Skip(kStepTail))
                return false;
        }
        runs[chunk] = rest.substr(0, rest.size() - reader.Left());
    }
    // The steps' pages are made side by side first, huge where they can be: made as the steps
    // are, a fault at a time on one thread, they were most of a decode.
    steps.reserve(count);
    AskForHugePages(steps.data(), count * sizeof(JournalStep));
    InChunks(chunks, [&](std::size_t chunk) {
        MakePages(steps.data() + firstOf(chunk),
                  (firstOf(chunk + 1) - firstOf(chunk)) * sizeof(JournalStep));
    });
    steps.resize(count);
    InChunks(chunks, [&](std::size_t chunk) {
        // Every read here succeeds: the pass above went over the same bytes.
        Reader run(runs[chunk]);
        for (std::size_t i = firstOf(chunk); i < firstOf(chunk + 1); ++i) {
            JournalStep& step = steps[i];
            std::string_view from;
            std::string_view to;
            run.String(from);
            run.String(to);
            run.Identity(step.file);
            run.Read<4>(step.cycle);
            step.from.assign(from);
            step.to.assign(to);
        }
    });
    return true;
}

// The record with its steps, or without them and then, with `files`, each step's file.
bool Decode(std::string_view bytes, BatchRecord& record, bool withSteps,
            std::vector<FileIdentity>* files) {
    Reader reader(bytes);
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    record = {};
    if (!reader.Literal(kMagic) || !reader.Read<4>(version) || version != kVersion ||
        !reader.String(record.folderPath) || !reader.Identity(record.folder) ||
        !reader.Read<8>(record.time) || !reader.Read<4>(count))
        return false;
    // Each step takes at least 28 bytes: a count beyond what is left is damage, not a plan.
    if (count > reader.Left() / 28)
        return false;
    if (withSteps) {
        if (!DecodeSteps(reader, count, record.steps))
            return false;
    } else {
        if (files != nullptr)
            files->assign(count, {});
        for (std::uint32_t i = 0; i < count; ++i) {
            FileIdentity file;
            std::string_view name;
            // The names and the cycle are passed over.
            if (!reader.String(name) || !reader.String(name) || !reader.Identity(file) ||
                !reader.Skip(4))
                return false;
            if (files != nullptr)
                (*files)[i] = file;
        }
    }
    record.states.assign(count, StepState::Planned);
    return ApplyMarks(reader.Rest(), record.states, record.ended);
}

} // namespace

bool BatchRecord::AnyDone() const {
    return std::find(states.begin(), states.end(), StepState::Done) != states.end();
}

std::size_t BatchRecord::DoneCount() const {
    return std::size_t(std::count(states.begin(), states.end(), StepState::Done));
}

std::vector<std::size_t> BatchRecord::DoneSteps() const {
    std::vector<std::size_t> done;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i] == StepState::Done)
            done.push_back(i);
    }
    return done;
}

void EncodeRecordHeader(const BatchRecord& header, std::size_t stepCount, std::string& out) {
    out += kMagic;
    PutNumber(out, kVersion, 4);
    PutString(out, header.folderPath);
    PutIdentity(out, header.folder);
    PutNumber(out, std::uint64_t(header.time), 8);
    PutNumber(out, stepCount, 4);
}

void EncodeStep(const JournalStep& step, std::string& out) {
    StepBytes bytes(out, step.from.size() + step.to.size());
    for (const std::string* name : {&step.from, &step.to}) {
        char* const at = bytes.Name();
        std::memcpy(at, name->data(), name->size());
        bytes.NameEnd(at + name->size());
    }
    bytes.End(step.file, step.cycle);
}

StepBytes::StepBytes(std::string& out, std::size_t namesMost)
    : out(out) {
    const std::size_t size = out.size();
    out.resize(size + 4 + 4 + namesMost + 16 + 4);
    at = out.data() + size;
}

void StepBytes::NameEnd(char* end) {
    PutNumberAt<4>(at, std::size_t(end - at - 4));
    at = end;
}

void StepBytes::End(const FileIdentity& file, std::int32_t cycle) {
    at = PutNumberAt<4>(PutNumberAt<8>(PutNumberAt<8>(at, file.device), file.inode),
                        std::uint32_t(cycle));
    // The room the names did not take goes.
    out.resize(std::size_t(at - out.data()));
}

std::string EncodeRecord(const BatchRecord& record) {
    // Sized at once: grown as it is written, a record of 100,000 steps would pass through
    // buffers of twice and three times its size.
    std::size_t size = kMagic.size() + 4 + 4 + record.folderPath.size() + 16 + 8 + 4;
    for (const JournalStep& step : record.steps)
        size += 4 + step.from.size() + 4 + step.to.size() + 16 + 4;
    std::string out;
    out.reserve(size);
    EncodeRecordHeader(record, record.steps.size(), out);
    for (const JournalStep& step : record.steps)
        EncodeStep(step, out);
    return out;
}

std::string EncodeMark(StepState state, std::uint32_t step) {
    // A mark for every rename of a batch: its number is put by one store, as a step's are.
    std::string out(5, char(state));
    PutNumberAt<4>(out.data() + 1, step);
    return out;
}

std::string EncodeEndMark() {
    return EncodeMark(StepState(kEndMark), 0);
}

bool DecodeRecordFolder(std::string_view bytes, BatchRecord& record) {
    Reader reader(bytes);
    std::uint32_t version = 0;
    record = {};
    return reader.Literal(kMagic) && reader.Read<4>(version) && version == kVersion &&
           reader.String(record.folderPath) && reader.Identity(record.folder);
}

bool DecodeRecord(std::string_view bytes, BatchRecord& record) {
    return Decode(bytes, record, true, nullptr);
}

bool DecodeRecordStates(std::string_view bytes, BatchRecord& record,
                        std::vector<FileIdentity>* files) {
    return Decode(bytes, record, false, files);
}

bool ApplyMarks(std::string_view marks, std::vector<StepState>& states, bool& ended) {
    Reader reader(marks);
    while (reader.Left() >= 5) {
        std::uint8_t kind = 0;
        std::uint32_t step = 0;
        reader.Read<1>(kind);
        reader.Read<4>(step);
        if (kind == kEndMark)
            ended = true;
        else if ((kind == std::uint8_t(StepState::Done) ||
                  kind == std::uint8_t(StepState::Undone)) &&
                 step < states.size())
            states[step] = StepState(kind);
        else
            return false;
    }
    return true;
}
