#include "journal/JournalStore.h"

#include "platform/system/FileOperations.h"
#include "platform/system/FolderEntries.h"
#include "platform/system/FolderHandle.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::string_view kSuffix = ".tvj";

// Everything behind `fd` from `at` on, whatever its offset.
bool ReadFrom(int fd, off_t at, std::string& bytes) {
    // Read straight into place, sized at once: a record of 100,000 steps, grown 64 KiB at a
    // time, is copied over and over.
    struct stat status;
    const std::size_t expected =
        ::fstat(fd, &status) == 0 && status.st_size > at ? std::size_t(status.st_size - at) : 0;
    std::size_t filled = bytes.size();
    // A byte more than expected: the read that finds the end needs room for one.
    bytes.resize(filled + expected + 1);
    while (true) {
        if (filled == bytes.size())
            bytes.resize(filled + (1 << 16));
        const ssize_t got = ::pread(fd, bytes.data() + filled, bytes.size() - filled, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            bytes.resize(filled);
            return got == 0;
        }
        filled += std::size_t(got);
        at += got;
    }
}

// The whole record behind `fd` (whatever its offset), mapped where it can be: read into a
// fresh buffer, each page of it is a fault (1.9 ms for a record of 32,767 steps; mapped at once,
// 0.2 ms). A record is only ever appended to, never cut short, so the mapping stays whole while
// it is decoded; marks appended after it are not seen, as by a read a moment earlier.
class RecordBytes {
public:
    explicit RecordBytes(int fd) {
        struct stat status;
        const bool stated = ::fstat(fd, &status) == 0;
        if (stated)
            file_ = {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
        if (stated && S_ISREG(status.st_mode) && status.st_size > 0) {
            void* const mapped = ::mmap(nullptr, std::size_t(status.st_size), PROT_READ,
                                        MAP_PRIVATE | MAP_POPULATE, fd, 0);
            if (mapped != MAP_FAILED) {
                mapping = mapped;
                size = std::size_t(status.st_size);
                return;
            }
        }
        readWhole = ReadFrom(fd, 0, read);
    }
    ~RecordBytes() {
        if (mapping != nullptr)
            ::munmap(mapping, size);
    }
    RecordBytes(const RecordBytes&) = delete;
    RecordBytes& operator=(const RecordBytes&) = delete;

    bool ok() const { return mapping != nullptr || readWhole; }
    std::string_view view() const {
        return mapping != nullptr ? std::string_view(static_cast<const char*>(mapping), size)
                                  : std::string_view(read);
    }
    // The record's file; unknown where it could not be told.
    const FileIdentity& file() const { return file_; }

private:
    FileIdentity file_;
    void* mapping = nullptr;
    std::size_t size = 0;
    std::string read;
    bool readWhole = false;
};

// A folder of our own, opened without following a link at its name; made 0700 where missing.
int OpenPrivateFolder(int parent, const char* name, std::string& error) {
    if (::mkdirat(parent, name, 0700) != 0 && errno != EEXIST) {
        error = std::string(name) + ": " + std::strerror(errno);
        return -1;
    }
    const int fd = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        error = std::string(name) + (errno == ELOOP || errno == ENOTDIR
                                         ? ": it is a link or not a folder."
                                         : std::string(": ") + std::strerror(errno));
        return -1;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0 || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0) {
        error = std::string(name) + ": it belongs to another user or others can reach it.";
        ::close(fd);
        return -1;
    }
    return fd;
}

std::string NewRecordName() {
    static std::mt19937_64 generator{std::random_device{}()};
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    char name[64];
    std::snprintf(name, sizeof name, "%016llx-%08x",
                  static_cast<unsigned long long>(now.tv_sec) * 1000000000ULL +
                      static_cast<unsigned long long>(now.tv_nsec),
                  static_cast<unsigned>(generator() & 0xffffffffU));
    return name + std::string(kSuffix);
}

// The record names of the folder, newest first.
std::vector<std::string> RecordNames(int folder) {
    std::vector<std::string> names;
    VisitFolderEntries(folder, [&](const char* entry, const FileIdentity&, EntryType) {
        const std::string_view name = entry;
        if (name.size() > kSuffix.size() && name.ends_with(kSuffix))
            names.emplace_back(name);
    });
    std::sort(names.rbegin(), names.rend());
    return names;
}

// The record `name` of the history folder `history`, opened; -1 where it cannot be, or where
// `folder` is given and its first bytes name another folder, so that it is passed over without
// being read whole.
int OpenRecordOf(int history, const std::string& name, const FileIdentity* folder) {
    const int record = ::openat(history, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (record < 0 || folder == nullptr)
        return record;
    char head[8192];
    const ssize_t got = ::pread(record, head, sizeof head, 0);
    BatchRecord found;
    if (DecodeRecordFolder(std::string_view(head, got > 0 ? std::size_t(got) : 0), found) &&
        found.folder != *folder) {
        ::close(record);
        return -1;
    }
    return record;
}

// A batch of `folder` that ran to its end and still has a step done.
bool Undoable(const BatchRecord& record, const FileIdentity& folder) {
    return record.folder == folder && record.ended && record.AnyDone();
}

// The newest `kept` records stay; a batch that old is past any undo a user would ask for.
void Prune(int folder, std::size_t kept) {
    const std::vector<std::string> names = RecordNames(folder);
    for (std::size_t i = kept; i < names.size(); ++i)
        ::unlinkat(folder, names[i].c_str(), 0);
}

} // namespace

BatchJournal::BatchJournal(int historyFd, int fd, std::string name, std::size_t marksFrom,
                           Durability durability)
    : historyFd(historyFd)
    , fd(fd)
    , name_(std::move(name))
    , marksFrom_(marksFrom)
    , durability(durability)
    , lastWrite(CoarseClock::now())
    , lastSync(lastWrite) {}

BatchJournal::~BatchJournal() {
    if (fd < 0)
        return;
    Write();
    ::close(fd);
}

void BatchJournal::Mark(std::size_t step, StepState state) {
    pending += EncodeMark(state, std::uint32_t(step));
    if (++pendingMarks >= kMarksPerWrite || CoarseClock::now() - lastWrite >= kWriteInterval)
        Write();
}

void BatchJournal::Write() {
    const auto now = CoarseClock::now();
    if (!pending.empty())
        WriteWhole(fd, pending);
    pending.clear();
    pendingMarks = 0;
    lastWrite = now;
    if (durability == Durability::Flushed && now - lastSync >= kSyncInterval) {
        ::fdatasync(fd);
        lastSync = now;
    }
}

void BatchJournal::End() {
    pending += EncodeEndMark();
    Write();
    Prune(historyFd, JournalStore::kKept);
}

void BatchJournal::Discard() {
    if (fd < 0)
        return;
    ::close(fd);
    fd = -1;
    ::unlinkat(historyFd, name_.c_str(), 0);
}

JournalStore JournalStore::Open(const std::string& privateFolder) {
    JournalStore store;
    if (privateFolder.empty()) {
        store.error_ = "There is no folder for private files (is HOME set?).";
        return store;
    }
    // The parents are ordinary folders of the user's home; only the last two parts are ours.
    for (std::size_t slash = privateFolder.find('/', 1); slash != std::string::npos;
         slash = privateFolder.find('/', slash + 1))
        ::mkdir(privateFolder.substr(0, slash).c_str(), 0755);
    const std::size_t cut = privateFolder.find_last_of('/');
    const std::string parentPath = cut == 0 ? "/" : privateFolder.substr(0, cut);
    const int parent = ::open(parentPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0) {
        store.error_ = parentPath + ": " + std::strerror(errno);
        return store;
    }
    const int own = OpenPrivateFolder(parent, privateFolder.c_str() + cut + 1, store.error_);
    ::close(parent);
    if (own < 0)
        return store;
    store.history = OwnedDescriptor(OpenPrivateFolder(own, "history", store.error_));
    ::close(own);
    return store;
}

void JournalStore::VisitRecords(const FileIdentity* folder, const Decoder& decode,
                                const std::function<bool(Entry&)>& visit,
                                const std::string& passOver) const {
    if (!ok())
        return;
    for (std::string& name : RecordNames(history.get())) {
        if (name == passOver)
            continue;
        const int record = OpenRecordOf(history.get(), name, folder);
        if (record < 0)
            continue;
        const RecordBytes bytes(record);
        ::close(record);
        Entry entry{std::move(name), {}, bytes.file(), bytes.view().size()};
        if (bytes.ok() && decode(bytes.view(), entry.record) && !visit(entry))
            return;
    }
}

std::vector<JournalStore::Entry> JournalStore::Load(const FileIdentity* folder) const {
    std::vector<Entry> entries;
    VisitRecords(folder, DecodeRecord, [&](Entry& entry) {
        entries.push_back(std::move(entry));
        return true;
    });
    return entries;
}

std::vector<JournalStore::Entry> JournalStore::UndoableOf(const FileIdentity& folder) const {
    // Newest first: the records older than the first undoable one are not read.
    std::vector<Entry> undoable;
    VisitRecords(&folder, DecodeRecord, [&](Entry& entry) {
        if (!Undoable(entry.record, folder))
            return true;
        undoable.push_back(std::move(entry));
        return false;
    });
    return undoable;
}

bool JournalStore::StillNewestUndoable(const Entry& read) const {
    if (!ok() || !read.file.known())
        return false;
    const FileIdentity& folder = read.record.folder;
    // Newest first: only the records newer than the one read are looked at, by their marks.
    for (const std::string& name : RecordNames(history.get())) {
        if (name < read.name)
            return false; // it went
        const int record = OpenRecordOf(history.get(), name, &folder);
        if (record < 0)
            continue;
        struct stat status;
        const bool stated = ::fstat(record, &status) == 0;
        if (name == read.name) {
            ::close(record);
            return stated &&
                   FileIdentity{std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)} ==
                       read.file &&
                   std::size_t(status.st_size) == read.size;
        }
        const RecordBytes bytes(record);
        ::close(record);
        BatchRecord newer;
        if (bytes.ok() && DecodeRecordStates(bytes.view(), newer) && Undoable(newer, folder))
            return false;
    }
    return false;
}

bool JournalStore::HasUndoable(const FileIdentity& folder, const std::string& passOver) const {
    bool found = false;
    const auto decode = [](std::string_view bytes, BatchRecord& record) {
        return DecodeRecordStates(bytes, record);
    };
    VisitRecords(
        &folder, decode,
        [&](Entry& entry) {
            found = Undoable(entry.record, folder);
            return !found;
        },
        passOver);
    return found;
}

std::vector<JournalStore::Entry> JournalStore::UnfinishedOf(const FileIdentity& folder) const {
    std::vector<Entry> unfinished;
    for (Entry& entry : Load(&folder)) {
        if (entry.record.folder == folder && !entry.record.ended)
            unfinished.push_back(std::move(entry));
    }
    return unfinished;
}

std::unique_ptr<BatchJournal> JournalStore::Begin(const BatchRecord& plan, std::string& error,
                                                  Durability durability) {
    return Begin(
        plan, plan.steps.size(),
        [&](std::size_t index, std::string& out) { EncodeStep(plan.steps[index], out); }, error,
        durability);
}

std::unique_ptr<BatchJournal> JournalStore::Begin(const BatchRecord& header, std::size_t stepCount,
                                                  const StepAppender& appendStep,
                                                  std::string& error, Durability durability,
                                                  const std::function<void(int)>& written) {
    if (!ok()) {
        error = error_;
        return nullptr;
    }
    const std::string name = NewRecordName();
    const std::string temporary = "." + name + ".new";
    const int record = ::openat(history.get(), temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (record < 0) {
        error = std::strerror(errno);
        return nullptr;
    }
    // Held while the batch runs: a recovery never takes on a batch that is still going.
    ::flock(record, LOCK_EX | LOCK_NB);
    std::size_t fixedPart = 0;
    int failure = 0;
    {
        // A block at a time: whole, the record of 100,000 steps is 7 MB more at the batch's
        // peak of memory.
        constexpr std::size_t kBlock = 1 << 16;
        std::string block;
        block.reserve(kBlock + 1024);
        const auto write = [&] {
            fixedPart += block.size();
            failure = WriteWhole(record, block);
            block.clear();
        };
        EncodeRecordHeader(header, stepCount, block);
        for (std::size_t index = 0; index < stepCount && failure == 0; ++index) {
            appendStep(index, block);
            if (block.size() >= kBlock)
                write();
        }
        if (failure == 0)
            write();
    }
    if (failure == 0 && written)
        written(record);
    const bool flushed = durability == Durability::Flushed;
    if (failure == 0 && flushed && ::fsync(record) != 0)
        failure = errno;
    if (failure == 0 && ::renameat2(history.get(), temporary.c_str(), history.get(), name.c_str(),
                                    RENAME_NOREPLACE) != 0)
        failure = errno;
    if (failure != 0) {
        ::close(record);
        ::unlinkat(history.get(), temporary.c_str(), 0);
        error = std::strerror(failure);
        return nullptr;
    }
    if (flushed)
        ::fsync(history.get());
    ::lseek(record, 0, SEEK_END);
    return std::make_unique<BatchJournal>(history.get(), record, name, fixedPart, durability);
}

Durability RecordDurability(const FolderHandle& folder) {
    return folder.inMemory() ? Durability::Transient : Durability::Flushed;
}

std::unique_ptr<BatchJournal> JournalStore::Append(const std::string& name, Durability durability) {
    if (!ok())
        return nullptr;
    const int record =
        ::openat(history.get(), name.c_str(), O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
    if (record < 0)
        return nullptr;
    return std::make_unique<BatchJournal>(history.get(), record, name, 0, durability);
}

bool JournalStore::Read(const std::string& name, BatchRecord& record) const {
    if (!ok())
        return false;
    const int opened = ::openat(history.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return false;
    const bool read = ReadRecord(opened, record);
    ::close(opened);
    return read;
}

bool JournalStore::ReadStates(const BatchJournal& journal, std::size_t stepCount,
                              std::vector<StepState>& states) const {
    if (!ok() || journal.marksFrom() == 0)
        return false;
    const int opened =
        ::openat(history.get(), journal.name().c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (opened < 0)
        return false;
    std::string marks;
    const bool read = ReadFrom(opened, off_t(journal.marksFrom()), marks);
    ::close(opened);
    states.assign(stepCount, StepState::Planned);
    bool ended = false;
    return read && ApplyMarks(marks, states, ended);
}

bool ReadRecord(int fd, BatchRecord& record) {
    const RecordBytes bytes(fd);
    return bytes.ok() && DecodeRecord(bytes.view(), record);
}

std::string PrivateDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && data[0] == '/')
        return std::string(data) + "/tolvane";
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/')
        return {};
    return std::string(home) + "/.local/share/tolvane";
}
