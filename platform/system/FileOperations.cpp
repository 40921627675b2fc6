#include "platform/system/FileOperations.h"

#include "platform/system/TranslatableText.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file system without the flag (old FUSE, some network file systems) answers one of these.
bool FlagUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name no one else is likely to be using, for the middle step of a case-only rename.
std::string TemporaryName() {
    static std::mt19937_64 generator{std::random_device{}()};
    std::uint64_t value = generator();
    std::string name = ".tolvane-";
    do {
        name += "0123456789abcdefghijklmnopqrstuvwxyz"[value % 36];
        value /= 36;
    } while (value != 0);
    return name;
}

// The sentences for the errors a rename or a write meets; any other error is told in the
// system's own words.
struct KnownReason {
    int error;
    const char* reason;
};
constexpr KnownReason kKnownReasons[] = {
    {EEXIST, QT_TRANSLATE_NOOP("SystemReason", "A file with that name already exists.")},
    {ENOTEMPTY, QT_TRANSLATE_NOOP("SystemReason", "A file with that name already exists.")},
    {ENOENT, QT_TRANSLATE_NOOP("SystemReason", "The file does not exist.")},
    {EACCES, QT_TRANSLATE_NOOP("SystemReason", "Permission denied.")},
    {EPERM, QT_TRANSLATE_NOOP("SystemReason", "Permission denied.")},
    {EROFS, QT_TRANSLATE_NOOP("SystemReason", "The file system is read-only.")},
    {ENOSPC, QT_TRANSLATE_NOOP("SystemReason", "There is no space left on the device.")},
    {EDQUOT, QT_TRANSLATE_NOOP("SystemReason", "The disk quota is exhausted.")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("SystemReason", "The name is too long.")},
    {EISDIR, QT_TRANSLATE_NOOP("SystemReason", "A folder stands in its place.")},
    {ENOTDIR, QT_TRANSLATE_NOOP("SystemReason", "A part of the path is not a folder.")},
    {EBUSY, QT_TRANSLATE_NOOP("SystemReason", "The file is in use.")},
    {EOPNOTSUPP,
     QT_TRANSLATE_NOOP(
         "SystemReason",
         "This file system cannot rename a file without the risk of replacing another one.")},
    {EIO, QT_TRANSLATE_NOOP("SystemReason", "An input/output error occurred.")},
    {FileOperations::NotTheListedFile,
     QT_TRANSLATE_NOOP("SystemReason", "The file at this name is not the one listed.")},
};

// Why the entry `found` at a source name is not the file to rename; 0 when it is. Only files are
// listed, so a folder there is never the listed file.
int NotListed(const FileOperations::Identity& found, const FileIdentity& listed) {
    if (found.folder)
        return EISDIR;
    return listed.known() && found.file() != listed ? FileOperations::NotTheListedFile : 0;
}

} // namespace

int FileOperations::RenameNoReplace(const std::string& from, const std::string& to) {
    // Only files are renamed: a folder that has taken a listed file's name since the listing is
    // not that file. A name given its own name again is already where it should be.
    Identity source;
    if (const int error = StatAt(AT_FDCWD, from, source); error != 0)
        return error;
    if (source.folder)
        return EISDIR;
    if (from == to)
        return 0;
    const int error = MoveNoReplace(AT_FDCWD, from, to);
    return error == EEXIST ? RenameCaseOnly(AT_FDCWD, from, to) : error;
}

int FileOperations::RenameListed(int folder, const std::string& from, const std::string& to,
                                 const FileIdentity& listed, FileIdentity* moved) {
    // With the listed file known, the file that arrives at `to` is checked right after the
    // rename, one lookup a step instead of one before and one after: a stranger at `from` (put
    // there since the listing, or between any check and the rename) is then the file that
    // arrived, and goes back as below. Without it, the file at `from` right before the rename is
    // the one to move.
    FileIdentity expected = listed;
    if (!listed.known() || from == to) {
        Identity source;
        if (const int error = StatAt(folder, from, source); error != 0)
            return error;
        if (const int refusal = NotListed(source, listed); refusal != 0)
            return refusal;
        if (moved != nullptr)
            *moved = source.file();
        if (from == to)
            return 0;
        expected = source.file();
    }
    if (const int error = MoveListed(folder, from, to, listed); error != 0)
        return error;
    const int error = CheckArrival(folder, from, to, expected);
    if (error == 0 && moved != nullptr)
        *moved = expected;
    return error;
}

int FileOperations::MoveListed(int folder, const std::string& from, const std::string& to,
                               const FileIdentity& listed) {
    int error = MoveNoReplace(folder, from, to);
    if (error != 0 && listed.known()) {
        // Nothing moved. A stranger at `from` is the better reason, and is never taken through
        // a temporary name for a change of case below.
        Identity source;
        if (StatAt(folder, from, source) == 0)
            if (const int refusal = NotListed(source, listed); refusal != 0)
                return refusal;
    }
    if (error == EEXIST)
        error = RenameCaseOnly(folder, from, to);
    return error;
}

int FileOperations::CheckArrival(int folder, const std::string& from, const std::string& to,
                                 const FileIdentity& listed) {
    Identity arrived;
    if (StatAt(folder, to, arrived) == 0 && NotListed(arrived, listed) == 0)
        return 0;
    // Another file has just been renamed instead of ours. It gets its name back (never over
    // anything) and the step fails.
    MoveNoReplace(folder, to, from);
    return arrived.folder ? EISDIR : NotTheListedFile;
}

int FileOperations::MoveNoReplace(int folder, const std::string& from, const std::string& to) {
    int error = RenameAt2NoReplace(folder, from, to);
    if (!FlagUnsupported(error))
        return error;
    // link refuses an existing target just as the flag does; a plain rename would replace it.
    error = LinkAt(folder, from, to);
    if (error == EPERM || error == EOPNOTSUPP)
        return MoveOntoReservation(folder, from, to);
    if (error != 0)
        return error;
    // Some FUSE file systems (sshfs) number each name on its own: the new link shows as another
    // file, and nothing after could tell the moved file from a stranger's. The link is taken back
    // and the name reserved instead, since a rename there keeps the file's number.
    Identity linked, source;
    if (StatAt(folder, to, linked) != 0 || StatAt(folder, from, source) != 0 ||
        linked.file() != source.file()) {
        if (const int unlinked = UnlinkAt(folder, to); unlinked != 0)
            return unlinked;
        return MoveOntoReservation(folder, from, to);
    }
    error = UnlinkAt(folder, from);
    if (error != 0)
        UnlinkAt(folder, to);
    return error;
}

// Where neither the flag nor links work (fusefat, old FUSE, some network mounts), the new name is
// reserved first with an empty file of our own, which refuses an existing name atomically; the
// plain rename then replaces only that reservation, checked to be still ours right before. A
// failed rename removes the reservation again. What remains open is the instant between that
// check and the rename, in which another program could replace the reservation.
int FileOperations::MoveOntoReservation(int folder, const std::string& from,
                                        const std::string& to) {
    if (const int error = CreateAt(folder, to); error != 0)
        return error == EPERM || error == EOPNOTSUPP ? EOPNOTSUPP : error;
    Identity reserved;
    if (StatAt(folder, to, reserved) != 0)
        return EEXIST;
    const auto stillOurs = [&] {
        Identity now;
        return StatAt(folder, to, now) == 0 && now.file() == reserved.file();
    };
    if (!stillOurs())
        return EEXIST;
    const int error = RenameAtReplacing(folder, from, to);
    if (error != 0 && stillOurs())
        UnlinkAt(folder, to);
    return error;
}

// On a file system that ignores case, the new name of a case-only rename finds the file itself,
// so the no-replace rename refuses it. Only when both names reach the same file and that file
// has one link (no second name that a rename could lose) is it the same entry; it then goes
// through a temporary name in the folder, each step without replacing anything.
int FileOperations::RenameCaseOnly(int folder, const std::string& from, const std::string& to) {
    Identity source;
    Identity target;
    if (StatAt(folder, from, source) != 0 || StatAt(folder, to, target) != 0 ||
        source.device != target.device || source.inode != target.inode || source.links != 1)
        return EEXIST;
    const std::string prefix = FolderOf(to);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const std::string temporary = prefix + TemporaryName();
        int error = MoveNoReplace(folder, from, temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        error = MoveNoReplace(folder, temporary, to);
        if (error != 0)
            MoveNoReplace(folder, temporary, from);
        return error;
    }
    return EEXIST;
}

std::string FileOperations::ReasonFor(int error) {
    for (const KnownReason& known : kKnownReasons) {
        if (known.error == error)
            return known.reason;
    }
    return std::string(std::strerror(error)) + '.';
}

int PosixFileOperations::RenameAt2NoReplace(int folder, const std::string& from,
                                            const std::string& to) {
    return ::renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0 ? 0 : errno;
}

int PosixFileOperations::LinkAt(int folder, const std::string& from, const std::string& to) {
    return ::linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0 ? 0 : errno;
}

int PosixFileOperations::UnlinkAt(int folder, const std::string& name) {
    return ::unlinkat(folder, name.c_str(), 0) == 0 ? 0 : errno;
}

int PosixFileOperations::RenameReplacing(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int PosixFileOperations::RenameAtReplacing(int folder, const std::string& from,
                                           const std::string& to) {
    return ::renameat(folder, from.c_str(), folder, to.c_str()) == 0 ? 0 : errno;
}

int PosixFileOperations::CreateAt(int folder, const std::string& name) {
    const int fd =
        ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    ::close(fd);
    return 0;
}

int PosixFileOperations::StatAt(int folder, const std::string& name, Identity& identity) {
    struct stat status;
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    identity = {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino),
                std::uint64_t(status.st_nlink), S_ISDIR(status.st_mode)};
    return 0;
}

int PosixFileOperations::ReadFolder(int folder, const FolderEntryVisit& visit) {
    return VisitFolderEntries(folder, visit);
}

int PosixFileOperations::OpenExclusive(const std::string& path, int mode, int& fd) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    return fd >= 0 ? 0 : errno;
}

int PosixFileOperations::WriteAll(int fd, std::string_view data) {
    return WriteWhole(fd, data);
}

int WriteWhole(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data.remove_prefix(std::size_t(written));
    }
    return 0;
}

int PosixFileOperations::Sync(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int PosixFileOperations::Close(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}
