#pragma once

#include "platform/system/OwnedDescriptor.h"

#include <cstdint>
#include <string>

// Which file a name reached: its device and inode. An inode of 0 means not known.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool known() const { return inode != 0; }
    bool operator==(const FileIdentity&) const = default;
};

// A folder held open (O_PATH) by the exact bytes of its path, with its identity. Every lookup,
// check and rename of a batch goes through the descriptor by single names, so a folder renamed
// or replaced at its path meanwhile is never followed to its new occupant, and no path longer
// than one name reaches the system.
class FolderHandle {
public:
    // The folder at `path` (a link to a folder is followed: the user chose the path).
    static FolderHandle Open(const std::string& path);
    // The folder `name` inside `parent`, never through a link at that name.
    static FolderHandle OpenChild(int parent, const std::string& name);

    bool ok() const { return fd_.get() >= 0; }
    int error() const { return error_; } // errno of the failed open, 0 when open
    int fd() const { return fd_.get(); }
    const FileIdentity& identity() const { return identity_; }
    const std::string& path() const { return path_; } // as opened, for messages and records
    // The statfs type of the folder's file system, told once when it is opened; 0 when unknown.
    long fileSystemType() const { return fileSystemType_; }
    // Whether the folder's files are held in memory (tmpfs, ramfs), so that a power loss takes
    // them with it.
    bool inMemory() const;

private:
    static FolderHandle Adopt(int fd, std::string path);

    OwnedDescriptor fd_;
    int error_ = 0;
    FileIdentity identity_;
    std::string path_;
    long fileSystemType_ = 0;
};
