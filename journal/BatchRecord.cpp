#include "journal/BatchRecord.h"

#include <algorithm>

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

class Reader {
public:
    explicit Reader(std::string_view bytes)
        : bytes(bytes) {}

    bool Number(std::uint64_t& value, int count) {
        if (bytes.size() - at < std::size_t(count))
            return false;
        value = 0;
        for (int i = 0; i < count; ++i)
            value |= std::uint64_t(std::uint8_t(bytes[at + i])) << (8 * i);
        at += std::size_t(count);
        return true;
    }
    // The length-prefixed string, into `text` unless it is null.
    bool String(std::string* text) {
        std::uint64_t size = 0;
        if (!Number(size, 4) || size > kLongestString || bytes.size() - at < size)
            return false;
        if (text != nullptr)
            text->assign(bytes.substr(at, size));
        at += size;
        return true;
    }
    bool Identity(FileIdentity& identity) {
        return Number(identity.device, 8) && Number(identity.inode, 8);
    }
    bool Literal(std::string_view text) {
        if (bytes.substr(at, text.size()) != text)
            return false;
        at += text.size();
        return true;
    }
    std::size_t Left() const { return bytes.size() - at; }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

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
    PutString(out, step.from);
    PutString(out, step.to);
    PutIdentity(out, step.file);
    PutNumber(out, std::uint32_t(step.cycle), 4);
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
    std::string out(1, char(state));
    PutNumber(out, step, 4);
    return out;
}

std::string EncodeEndMark() {
    return EncodeMark(StepState(kEndMark), 0);
}

bool DecodeRecordFolder(std::string_view bytes, BatchRecord& record) {
    Reader reader(bytes);
    std::uint64_t version = 0;
    record = {};
    return reader.Literal(kMagic) && reader.Number(version, 4) && version == kVersion &&
           reader.String(&record.folderPath) && reader.Identity(record.folder);
}

bool DecodeRecord(std::string_view bytes, BatchRecord& record, StepNames names) {
    Reader reader(bytes);
    std::uint64_t version = 0;
    std::uint64_t time = 0;
    std::uint64_t count = 0;
    record = {};
    if (!reader.Literal(kMagic) || !reader.Number(version, 4) || version != kVersion ||
        !reader.String(&record.folderPath) || !reader.Identity(record.folder) ||
        !reader.Number(time, 8) || !reader.Number(count, 4))
        return false;
    record.time = std::int64_t(time);
    // Each step takes at least 28 bytes: a count beyond what is left is damage, not a plan.
    if (count > reader.Left() / 28)
        return false;
    record.steps.resize(count);
    for (JournalStep& step : record.steps) {
        std::uint64_t cycle = 0;
        const bool kept = names == StepNames::Kept;
        if (!reader.String(kept ? &step.from : nullptr) ||
            !reader.String(kept ? &step.to : nullptr) || !reader.Identity(step.file) ||
            !reader.Number(cycle, 4))
            return false;
        step.cycle = std::int32_t(std::uint32_t(cycle));
    }
    record.states.assign(count, StepState::Planned);
    return ApplyMarks(bytes.substr(bytes.size() - reader.Left()), record.states, record.ended);
}

bool ApplyMarks(std::string_view marks, std::vector<StepState>& states, bool& ended) {
    Reader reader(marks);
    while (reader.Left() >= 5) {
        std::uint64_t kind = 0;
        std::uint64_t step = 0;
        reader.Number(kind, 1);
        reader.Number(step, 4);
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
