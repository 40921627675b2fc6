#include "platform/DirectoryLookup.h"

#include "platform/system/TextCheck.h"

#include <QByteArray>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Scans the folder for the entry that is the file `target`. A hard link of the same file in the
// same folder must not stand in for the name asked for, so an entry whose name is the asked
// name wins over the first match. The first pass trusts d_ino to skip the stat of every other
// entry; a mount point or an overlay file system reports another d_ino than stat does, so a
// second pass stats every entry.
QByteArray FindEntry(DIR* dir, const struct stat& target, const QByteArray& askedName) {
    const int folderFd = dirfd(dir);
    QByteArray firstMatch;
    for (bool trustInode : {true, false}) {
        rewinddir(dir);
        while (const dirent* entry = readdir(dir)) {
            if (trustInode && entry->d_ino != target.st_ino)
                continue;
            struct stat info;
            if (fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
                !SameEntry(info, target))
                continue;
            if (askedName == entry->d_name)
                return askedName;
            if (firstMatch.isEmpty())
                firstMatch = entry->d_name;
        }
        if (!firstMatch.isEmpty())
            return firstMatch;
    }
    return {};
}

} // namespace

QString StoredNameLookup::StoredName(const QString& path) const {
    QByteArray encoded = QFile::encodeName(path);
    while (encoded.size() > 1 && encoded.endsWith('/'))
        encoded.chop(1);
    const qsizetype slash = encoded.lastIndexOf('/');
    const QByteArray askedName = encoded.mid(slash + 1);
    if (askedName.isEmpty())
        return {};
    const QByteArray parent = slash < 0    ? QByteArray(".")
                              : slash == 0 ? QByteArray("/")
                                           : encoded.left(slash);
    struct stat target;
    if (lstat(encoded.constData(), &target) != 0)
        return {};
    DIR* dir = opendir(parent.constData());
    if (dir == nullptr)
        return {};
    const QByteArray stored = FindEntry(dir, target, askedName);
    closedir(dir);
    // A stored name that is not valid text has no text that leads back to it (a leading
    // byte-order mark is dropped, bad bytes become U+FFFD): its text would name another file.
    return BytesAreText(std::string_view(stored.constData(), std::size_t(stored.size())))
               ? QFile::decodeName(stored)
               : QString();
}

bool StoredNameLookup::IsFile(const QString& path) const {
    struct stat info;
    return stat(QFile::encodeName(path).constData(), &info) == 0 && !S_ISDIR(info.st_mode);
}

FileIdentity StoredNameLookup::IdentityOf(const QString& path) const {
    struct stat info;
    if (lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}
