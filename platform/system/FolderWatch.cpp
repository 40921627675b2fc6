#include "platform/system/FolderWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>

#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// Local file systems, by their statfs magic, where every change to a folder passes through
// this kernel and so reaches its watches: ext2/3/4, xfs, btrfs, tmpfs, f2fs.
bool KernelSeesEveryChange(long type) {
    switch (static_cast<unsigned long>(type) & 0xffffffffUL) {
    case 0xef53UL:
    case 0x58465342UL:
    case 0x9123683eUL:
    case 0x01021994UL:
    case 0xf2f52010UL:
        return true;
    default:
        return false;
    }
}

// A name made, removed or moved in or out, and the folder itself removed or moved; the contents
// and attributes of its files do not change what a batch plans against.
constexpr std::uint32_t kChanges =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

void CloseAside(int fd) {
    if (fd < 0)
        return;
    try {
        std::thread([fd] { ::close(fd); }).detach();
    } catch (const std::system_error&) {
        ::close(fd);
    }
}

} // namespace

FolderWatch::~FolderWatch() {
    CloseAside(inotify.release());
}

FolderWatch& FolderWatch::operator=(FolderWatch&& other) noexcept {
    if (this != &other) {
        CloseAside(inotify.release());
        inotify = std::move(other.inotify);
        watched = other.watched;
    }
    return *this;
}

FolderWatch FolderWatch::Start(const std::string& path) {
    FolderWatch watch;
    OwnedDescriptor inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    const int fd = inotify.get();
    if (fd < 0)
        return watch;
    struct statfs system;
    struct stat folder;
    // The folder is looked at after the watch is set: one put at the path in between is not
    // the watched one, and the watched one has then moved away, which the watch tells.
    if (::inotify_add_watch(fd, path.c_str(), kChanges | IN_ONLYDIR) < 0 ||
        ::statfs(path.c_str(), &system) != 0 || !KernelSeesEveryChange(system.f_type) ||
        ::stat(path.c_str(), &folder) != 0)
        return watch;
    watch.inotify = std::move(inotify);
    watch.watched = {std::uint64_t(folder.st_dev), std::uint64_t(folder.st_ino)};
    return watch;
}

bool FolderWatch::Unchanged(const FileIdentity& folder) const {
    if (inotify.get() < 0 || !folder.known() || folder != watched)
        return false;
    // Any event at all, a lost one (the queue overflowed) included, is a change.
    pollfd pending{inotify.get(), POLLIN, 0};
    return ::poll(&pending, 1, 0) == 0;
}
