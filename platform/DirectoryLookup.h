#pragma once

#include "platform/system/FolderHandle.h"

#include <QString>

// The stored name of a path's last component: the name under which the file system keeps the
// entry that the path resolves to (the stored case on a case-insensitive file system, the long
// name behind a short one on vfat). An interface so that drive paths of another system can be
// answered by a stand-in. IsFile lets the command-line rows tell a file whose path holds no "."
// from a folder, which text alone cannot.
class DirectoryLookup {
public:
    virtual ~DirectoryLookup() = default;

    // The stored name of the last component, or empty text when the path cannot be found or the
    // stored name is not valid text.
    virtual QString StoredName(const QString& path) const = 0;

    // Whether the path names something that exists and is no folder (links followed): a file
    // whose path holds no "." is still a file.
    virtual bool IsFile(const QString& path) const = 0;

    // The file at the path itself (a link's own identity, never what it names); unknown when
    // nothing is there.
    virtual FileIdentity IdentityOf(const QString& path) const = 0;
};

// lstat the path, then in its parent folder the entry with the same device and inode gives the
// stored name. Hidden entries are found like any other.
class StoredNameLookup final : public DirectoryLookup {
public:
    QString StoredName(const QString& path) const override;
    bool IsFile(const QString& path) const override;
    FileIdentity IdentityOf(const QString& path) const override;
};
