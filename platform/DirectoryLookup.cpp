#include "platform/DirectoryLookup.h"

#include "platform/system/FolderEntries.h"
#include "platform/system/TextCheck.h"

#include <QByteArray>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

FileIdentity EntryAt(const char* path) {
    struct stat info;
    if (lstat(path, &info) != 0)
        return {};
    return {std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)};
}

// The entry of the folder that is the file `target`. A hard link of the same file in the same
// folder must not stand in for the name asked for, so an entry whose name is the asked name wins
// over the first match. The identities of the folder's read serve first; a mount point's entry
// carries the inode of the folder beneath the mount, which only a stat of each name passes by.
QByteArray FindEntry(int folderFd, const FileIdentity& target, const QByteArray& askedName) {
    QByteArray firstMatch;
    bool askedFound = false;
    const auto consider = [&](const char* name) {
        if (askedName == name)
            askedFound = true;
        else if (firstMatch.isEmpty())
            firstMatch = name;
    };
    VisitFolderEntries(folderFd, [&](const char* name, const FileIdentity& file, EntryType) {
        if (file == target)
            consider(name);
    });
    if (!askedFound && firstMatch.isEmpty()) {
        VisitFolderEntries(folderFd, [&](const char* name, const FileIdentity&, EntryType) {
            struct stat info;
            if (fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                FileIdentity{std::uint64_t(info.st_dev), std::uint64_t(info.st_ino)} == target)
                consider(name);
        });
    }
    return askedFound ? askedName : firstMatch;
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
    const FileIdentity target = EntryAt(encoded.constData());
    const FolderHandle folder = FolderHandle::Open(parent.toStdString());
    if (!target.known() || !folder.ok())
        return {};
    const QByteArray stored = FindEntry(folder.fd(), target, askedName);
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
    return EntryAt(QFile::encodeName(path).constData());
}
