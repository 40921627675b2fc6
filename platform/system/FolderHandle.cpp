#include "platform/system/FolderHandle.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

FolderHandle::~FolderHandle() {
    if (fd_ >= 0)
        ::close(fd_);
}

FolderHandle::FolderHandle(FolderHandle&& other) noexcept
    : fd_(std::exchange(other.fd_, -1))
    , error_(other.error_)
    , identity_(other.identity_)
    , path_(std::move(other.path_)) {}

FolderHandle& FolderHandle::operator=(FolderHandle&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        error_ = other.error_;
        identity_ = other.identity_;
        path_ = std::move(other.path_);
    }
    return *this;
}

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
    handle.fd_ = fd;
    handle.identity_ = {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
    return handle;
}

FolderHandle FolderHandle::Open(const std::string& path) {
    return Adopt(::open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC), path);
}

FolderHandle FolderHandle::OpenChild(int parent, const std::string& name) {
    return Adopt(::openat(parent, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC),
                 name);
}
