/*
 * Opens a folder by path or by name inside a parent; both ways hand the raw result of the open to
 * Adopt, which makes it a handle with identity and file system type, or one carrying the errno.
 */
#include "platform/system/FolderHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

FolderHandle FolderHandle::Adopt(int fd, std::string path) {
    FolderHandle handle;
    handle.path_ = std::move(path);
    if (fd < 0) {
        handle.error_ = errno;
        return handle;
    }
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        handle.error_ = errno;
        ::close(fd);
        return handle;
    }
    handle.fd_ = OwnedDescriptor(fd);
    handle.identity_ = {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
    struct statfs system;
    // A failure here keeps the handle usable: the type stays 0 and inMemory answers false.
    if (::fstatfs(fd, &system) == 0)
        handle.fileSystemType_ = long(system.f_type);
    return handle;
}

bool FolderHandle::inMemory() const {
    return fileSystemType_ == TMPFS_MAGIC || fileSystemType_ == RAMFS_MAGIC;
}

FolderHandle FolderHandle::Open(const std::string& path) {
    return Adopt(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), path);
}

FolderHandle FolderHandle::OpenChild(int parent, const std::string& name) {
    // With O_DIRECTORY, a link at the name fails with ENOTDIR.
    return Adopt(::openat(parent, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                 name);
}
