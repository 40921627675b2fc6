#include "platform/system/FolderEntries.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool Stat(int folder, const std::string& name, FolderEntry& entry) {
    struct stat status;
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    entry.file = {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
    entry.possibleFolder = S_ISDIR(status.st_mode);
    return true;
}

} // namespace

int ReadFolderEntries(const FolderHandle& folder, std::vector<FolderEntry>& entries) {
    const int listing = ::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return errno;
    DIR* dir = ::fdopendir(listing);
    if (dir == nullptr) {
        const int error = errno;
        ::close(listing);
        return error;
    }
    int error = 0;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            error = errno;
            break;
        }
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        entries.push_back({entry->d_name,
                           {folder.identity().device, std::uint64_t(entry->d_ino)},
                           entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN});
    }
    ::closedir(dir);
    if (error != 0 || entries.empty())
        return error;
    // One entry tells whether readdir's numbers are stat's; if not, every entry is asked.
    FolderEntry probe;
    if (Stat(folder.fd(), entries.front().name, probe) && probe.file == entries.front().file)
        return 0;
    for (FolderEntry& entry : entries) {
        if (!Stat(folder.fd(), entry.name, entry))
            entry.file = {};
    }
    return 0;
}
