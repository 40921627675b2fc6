#pragma once

#include "platform/system/FolderHandle.h"

#include <functional>

// What kind of entry a name is, as readdir tells it without a system call. Link and Unknown say
// nothing of what the name leads to: a link may name a file or a folder, and some file systems
// give no type at all.
enum class EntryType : unsigned char { File, Folder, Link, Unknown, Other };

// The folder's one readdir loop: every entry but "." and "..", read through the held folder's
// descriptor, handed to `visit` as it is read (its name lives only for the call). Identities
// come from readdir's inode and the folder's device; where the file system gives other numbers
// to stat than to readdir (overlayfs, FUSE without stable inodes; an fstatat of the first entry
// tells), every entry is looked at with fstatat, which also gives its type. 0 or the errno of
// the failure.
using FolderEntryVisit = std::function<void(const char* name, const FileIdentity& file, EntryType)>;
int VisitFolderEntries(const FolderHandle& folder, const FolderEntryVisit& visit);
// The same for a folder descriptor of the caller's own.
int VisitFolderEntries(int folderFd, const FolderEntryVisit& visit);

// What a link, or an entry of a file system that gives no type, leads to (the name looked up
// with the link followed); any other type as it is. Other where nothing can be reached.
EntryType FollowedType(int folderFd, const char* name, EntryType type);
