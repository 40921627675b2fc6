/*
 * Lists a folder through its open descriptor, handing each entry's name, identity and type to a
 * callback, and resolves links and untyped entries to what they lead to. The inode and type from
 * readdir serve as long as that inode matches fstatat's for the first entry that can be looked up;
 * otherwise each entry takes an fstatat of its own.
 */
#include "platform/system/FolderEntries.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EntryType TypeOfDirent(unsigned char type) {
    switch (type) {
    case DT_REG:
        return EntryType::File;
    case DT_DIR:
        return EntryType::Folder;
    case DT_LNK:
        return EntryType::Link;
    case DT_UNKNOWN:
        return EntryType::Unknown;
    default:
        return EntryType::Other;
    }
}

EntryType TypeOfMode(mode_t mode) {
    return S_ISREG(mode)   ? EntryType::File
           : S_ISDIR(mode) ? EntryType::Folder
           : S_ISLNK(mode) ? EntryType::Link
                           : EntryType::Other;
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The entry as stat sees it; false when it is gone meanwhile.
bool StatEntry(int folder, const char* name, FileIdentity& file, EntryType& type) {
    struct stat status;
    if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    file = {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
    type = TypeOfMode(status.st_mode);
    return true;
}

} // namespace

int VisitFolderEntries(const FolderHandle& folder, const FolderEntryVisit& visit) {
    return VisitFolderEntries(folder.fd(), visit);
}

int VisitFolderEntries(int folderFd, const FolderEntryVisit& visit) {
    struct stat folder;
    if (::fstat(folderFd, &folder) != 0)
        return errno;
    // An O_PATH descriptor, as FolderHandle holds, cannot be read from, so the folder is opened
    // again through it; the caller's descriptor stays open and untouched.
    const int listing = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return errno;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        const int error = errno;
        ::close(listing);
        return error;
    }
    enum class Numbers { Untold, Readdir, Stat } numbers = Numbers::Untold;
    int error = 0;
    while (true) {
        // A null from readdir means the end or a failure, told apart only by errno; visit and
        // fstatat may have set it, so it is cleared each round.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (IsDotOrDotDot(entry->d_name))
            continue;
        FileIdentity file{std::uint64_t(folder.st_dev), std::uint64_t(entry->d_ino)};
        EntryType type = TypeOfDirent(entry->d_type);
        if (numbers == Numbers::Untold) {
            FileIdentity stated;
            EntryType statedType;
            // An entry gone before its stat tells nothing: the next one is asked.
            if (StatEntry(folderFd, entry->d_name, stated, statedType))
                numbers = stated == file ? Numbers::Readdir : Numbers::Stat;
        }
        // An entry that vanished is still visited, with inode 0 and the type readdir gave, as
        // StatEntry writes nothing on failure.
        if (numbers == Numbers::Stat && !StatEntry(folderFd, entry->d_name, file, type))
            file = {};
        visit(entry->d_name, file, type);
    }
    ::closedir(dir);
    // After a failure, the entries read before it have already been visited.
    return error;
}

EntryType FollowedType(int folderFd, const char* name, EntryType type) {
    if (type != EntryType::Link && type != EntryType::Unknown)
        return type;
    struct stat info;
    if (::fstatat(folderFd, name, &info, 0) != 0)
        return EntryType::Other;
    return TypeOfMode(info.st_mode);
}
