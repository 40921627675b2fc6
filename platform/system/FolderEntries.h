#pragma once

#include "platform/system/FolderHandle.h"

#include <string>
#include <vector>

// One entry of a folder as one readdir shows it, with the identity of the file at the name.
struct FolderEntry {
    std::string name;
    FileIdentity file;
    bool possibleFolder = false; // a folder, or a type the file system does not give
};

// Every entry of the held folder but "." and "..", read through its descriptor. Identities come
// from readdir's inode and the folder's device; where the file system gives other numbers to
// stat than to readdir (overlayfs, FUSE without stable inodes; one fstatat tells), each entry is
// looked at with fstatat. 0 or the errno of the failure.
int ReadFolderEntries(const FolderHandle& folder, std::vector<FolderEntry>& entries);
