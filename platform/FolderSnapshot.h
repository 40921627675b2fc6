#pragma once

#include "platform/DirectoryReader.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"

#include <QString>

#include <vector>

// What a folder holds before a batch is planned in it: the name of every entry but "." and
// "..", hidden files and folders included (any of them blocks a new name, and a temporary name
// must miss them all), and whether its file system ignores case when it looks a name up.
struct FolderSnapshot {
    std::vector<QString> names;
    std::vector<FileIdentity> files; // the file at each name (unknown where it could not be told)
    bool ignoresCase = false;
    int error = 0;     // errno of opening the folder, 0 when it was read
    QString errorText; // strerror of error, empty when it was read

    bool ok() const { return error == 0; }
};

// Read through the held folder, by single names, with the system's calls as `ops` makes them.
FolderSnapshot ReadFolderSnapshot(const FolderHandle& folder, FileOperations& ops);
FolderSnapshot ReadFolderSnapshot(const QString& folder);

// Whether the file system of `folder` finds a name in another case. Asked of the folder itself
// where one of `names` (its entries) holds an ASCII letter: is that name found with its letters'
// case swapped, where no entry of that name is listed? ext4 folders with case folding and FUSE
// mounts of FAT, NTFS or exFAT answer only so. Otherwise from the file system's type.
bool FolderIgnoresCase(const FolderHandle& folder, const std::vector<QString>& names);
bool FolderIgnoresCase(const QString& folder, const std::vector<QString>& names);
// The same for `folder` with every entry of a read of it, files, subfolders and the rest alike.
bool ReadIgnoresCase(const QString& folder, const DirectoryListing& read);
bool ReadIgnoresCase(const FolderHandle& folder, const DirectoryListing& read);
