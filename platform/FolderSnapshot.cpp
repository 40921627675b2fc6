#include "platform/FolderSnapshot.h"

#include "platform/system/FolderEntries.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

// File systems that compare names without case, by their statfs magic: FAT, exFAT, NTFS (the
// old driver and ntfs3), SMB shares, HFS+.
bool TypeIgnoresCase(long type) {
    switch (static_cast<unsigned long>(type) & 0xffffffffUL) {
    case 0x4d44UL:     // msdos, vfat
    case 0x2011bab0UL: // exfat
    case 0x5346544eUL: // ntfs
    case 0x7366746eUL: // ntfs3
    case 0xff534d42UL: // cifs
    case 0xfe534d42UL: // smb2
    case 0x517bUL:     // smb
    case 0x482bUL:     // hfs+
        return true;
    default:
        return false;
    }
}

QByteArray CaseSwapped(const QByteArray& name) {
    QByteArray swapped = name;
    for (char& c : swapped) {
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return swapped;
}

bool HasAsciiLetter(const QByteArray& name) {
    for (char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return true;
    }
    return false;
}

} // namespace

FolderSnapshot ReadFolderSnapshot(const QString& folder) {
    return SnapshotOf(folder, ReadDirectory(folder));
}

FolderSnapshot SnapshotOf(const QString& folder, const DirectoryListing& listing) {
    FolderSnapshot snapshot;
    snapshot.error = listing.error;
    snapshot.errorText = listing.errorText;
    if (!listing.ok())
        return snapshot;
    snapshot.names.reserve(listing.names.size() + listing.subfolders.size() +
                           listing.otherNames.size());
    for (const auto* part : {&listing.names, &listing.subfolders, &listing.otherNames})
        snapshot.names.insert(snapshot.names.end(), part->begin(), part->end());
    snapshot.ignoresCase = FolderIgnoresCase(folder, snapshot.names);
    return snapshot;
}

FolderSnapshot ReadFolderSnapshot(const FolderHandle& folder, FileOperations& ops) {
    FolderSnapshot snapshot;
    snapshot.error =
        !folder.ok() ? folder.error()
                     : ops.ReadFolder(folder.fd(),
                                      [&](const char* name, const FileIdentity& file, EntryType) {
                                          snapshot.names.push_back(QFile::decodeName(name));
                                          snapshot.files.push_back(file);
                                      });
    if (snapshot.error != 0) {
        // Part of a folder is no snapshot of it: a name missing from it could be taken.
        snapshot.names.clear();
        snapshot.files.clear();
        snapshot.errorText = QString::fromLocal8Bit(std::strerror(snapshot.error));
        return snapshot;
    }
    snapshot.ignoresCase = FolderIgnoresCase(folder, snapshot.names);
    return snapshot;
}

bool FolderIgnoresCase(const FolderHandle& folder, const std::vector<QString>& names) {
    for (const QString& name : names) {
        const QByteArray stored = QFile::encodeName(name);
        if (!HasAsciiLetter(stored))
            continue;
        // An entry of its own under the swapped name answers for itself. Inode numbers cannot
        // decide it: FUSE numbers each name it is asked for anew.
        const QByteArray swapped = CaseSwapped(stored);
        const QString swappedName = QFile::decodeName(swapped);
        if (std::find(names.begin(), names.end(), swappedName) != names.end())
            return false;
        struct stat info;
        return fstatat(folder.fd(), swapped.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
    }
    struct statfs info;
    return fstatfs(folder.fd(), &info) == 0 && TypeIgnoresCase(info.f_type);
}

bool FolderIgnoresCase(const QString& folder, const std::vector<QString>& names) {
    return FolderIgnoresCase(FolderHandle::Open(QFile::encodeName(folder).toStdString()), names);
}
