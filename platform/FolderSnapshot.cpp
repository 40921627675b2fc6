#include "platform/FolderSnapshot.h"

#include "platform/system/FolderEntries.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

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

// The names come in parts (a read's files, subfolders and other entries), each searched in place.
bool IgnoresCase(const FolderHandle& folder,
                 std::initializer_list<const std::vector<QString>*> parts) {
    const auto listed = [&](const QString& name) {
        return std::any_of(parts.begin(), parts.end(), [&](const std::vector<QString>* part) {
            return std::find(part->begin(), part->end(), name) != part->end();
        });
    };
    for (const std::vector<QString>* part : parts) {
        for (const QString& name : *part) {
            const QByteArray stored = QFile::encodeName(name);
            if (!HasAsciiLetter(stored))
                continue;
            // An entry of its own under the swapped name answers for itself. Inode numbers
            // cannot decide it: FUSE numbers each name it is asked for anew.
            const QByteArray swapped = CaseSwapped(stored);
            if (listed(QFile::decodeName(swapped)))
                return false;
            struct stat info;
            return fstatat(folder.fd(), swapped.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        }
    }
    return TypeIgnoresCase(folder.fileSystemType());
}

} // namespace

FolderSnapshot ReadFolderSnapshot(const QString& folder) {
    PosixFileOperations ops;
    return ReadFolderSnapshot(FolderHandle::Open(QFile::encodeName(folder).toStdString()), ops);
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
    return IgnoresCase(folder, {&names});
}

bool FolderIgnoresCase(const QString& folder, const std::vector<QString>& names) {
    return FolderIgnoresCase(FolderHandle::Open(QFile::encodeName(folder).toStdString()), names);
}

bool ReadIgnoresCase(const QString& folder, const DirectoryListing& read) {
    return ReadIgnoresCase(FolderHandle::Open(QFile::encodeName(folder).toStdString()), read);
}

bool ReadIgnoresCase(const FolderHandle& folder, const DirectoryListing& read) {
    return IgnoresCase(folder, {&read.names, &read.subfolders, &read.otherNames});
}
