#include "platform/FileOperations.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A file system without the flag (old FUSE, some network file systems) answers one of these.
bool FlagUnsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

QByteArray FolderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray() : path.left(slash + 1);
}

} // namespace

FileResult FileOperations::RenameNoReplace(const QString& from, const QString& to) {
    return RenameNoReplace(QFile::encodeName(from), QFile::encodeName(to), false);
}

FileResult FileOperations::RenameNoReplace(const QByteArray& from, const QByteArray& to,
                                           bool listedAsNoFolder) {
    const int error = RenameNoReplaceBytes(from, to, listedAsNoFolder);
    return {error, error == 0 ? QString() : ReasonFor(error)};
}

int FileOperations::RenameNoReplaceBytes(const QByteArray& from, const QByteArray& to,
                                         bool listedAsNoFolder) {
    // Only files are renamed: a folder that has taken a listed file's name since the listing is
    // not that file. A name given its own name again is already where it should be.
    if (!listedAsNoFolder) {
        Identity source;
        if (const int error = Lstat(from, source); error != 0)
            return error;
        if (source.folder)
            return EISDIR;
    }
    if (from == to)
        return 0;
    const int error = MoveNoReplace(from, to);
    return error == EEXIST ? RenameCaseOnly(from, to) : error;
}

int FileOperations::MoveNoReplace(const QByteArray& from, const QByteArray& to) {
    int error = RenameAt2NoReplace(from, to);
    if (!FlagUnsupported(error))
        return error;
    // link refuses an existing target just as the flag does; a plain rename would replace it.
    // Where links are refused too (fusefat), no rename here is safe, and the reason says so.
    error = Link(from, to);
    if (error == EPERM || error == EOPNOTSUPP)
        return EOPNOTSUPP;
    if (error != 0)
        return error;
    error = Unlink(from);
    if (error != 0)
        Unlink(to);
    return error;
}

// On a file system that ignores case, the new name of a case-only rename finds the file itself,
// so the no-replace rename refuses it. Only when both names reach the same file and that file
// has one link (no second name that a rename could lose) is it the same entry; it then goes
// through a temporary name in the folder, each step without replacing anything.
int FileOperations::RenameCaseOnly(const QByteArray& from, const QByteArray& to) {
    Identity source;
    Identity target;
    if (Lstat(from, source) != 0 || Lstat(to, target) != 0 || source.device != target.device ||
        source.inode != target.inode || source.links != 1)
        return EEXIST;
    const QByteArray folder = FolderOf(to);
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QByteArray temporary =
            folder + ".tolvane-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
        int error = MoveNoReplace(from, temporary);
        if (error == EEXIST)
            continue;
        if (error != 0)
            return error;
        error = MoveNoReplace(temporary, to);
        if (error != 0)
            MoveNoReplace(temporary, from);
        return error;
    }
    return EEXIST;
}

QString FileOperations::ReasonFor(int error) {
    switch (error) {
    case EEXIST:
    case ENOTEMPTY:
        return QStringLiteral("A file with that name already exists.");
    case ENOENT:
        return QStringLiteral("The file does not exist.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission denied.");
    case EROFS:
        return QStringLiteral("The file system is read-only.");
    case ENOSPC:
        return QStringLiteral("There is no space left on the device.");
    case EDQUOT:
        return QStringLiteral("The disk quota is exhausted.");
    case ENAMETOOLONG:
        return QStringLiteral("The name is too long.");
    case EISDIR:
        return QStringLiteral("A folder stands in its place.");
    case ENOTDIR:
        return QStringLiteral("A part of the path is not a folder.");
    case EBUSY:
        return QStringLiteral("The file is in use.");
    case EOPNOTSUPP:
        return QStringLiteral(
            "This file system cannot rename a file without the risk of replacing another one.");
    case EIO:
        return QStringLiteral("An input/output error occurred.");
    default:
        return QString::fromLocal8Bit(std::strerror(error)) + QLatin1Char('.');
    }
}

int PosixFileOperations::RenameAt2NoReplace(const QByteArray& from, const QByteArray& to) {
    return ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0
               ? 0
               : errno;
}

int PosixFileOperations::Link(const QByteArray& from, const QByteArray& to) {
    return ::link(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int PosixFileOperations::Unlink(const QByteArray& path) {
    return ::unlink(path.constData()) == 0 ? 0 : errno;
}

int PosixFileOperations::RenameReplacing(const QByteArray& from, const QByteArray& to) {
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

int PosixFileOperations::Lstat(const QByteArray& path, Identity& identity) {
    struct stat status;
    if (::lstat(path.constData(), &status) != 0)
        return errno;
    identity = {quint64(status.st_dev), quint64(status.st_ino), quint64(status.st_nlink),
                S_ISDIR(status.st_mode)};
    return 0;
}

int PosixFileOperations::ListPossibleFolders(const QByteArray& folder, QSet<QByteArray>& names) {
    DIR* dir = ::opendir(folder.constData());
    if (dir == nullptr)
        return errno;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr)
            break;
        if (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)
            names.insert(QByteArray(entry->d_name));
    }
    const int error = errno;
    ::closedir(dir);
    return error;
}

int PosixFileOperations::CurrentFolder(QByteArray& path) {
    char* current = ::getcwd(nullptr, 0);
    if (current == nullptr)
        return errno;
    path = current;
    std::free(current);
    return 0;
}

int PosixFileOperations::ChangeFolder(const QByteArray& path) {
    return ::chdir(path.constData()) == 0 ? 0 : errno;
}

int PosixFileOperations::OpenExclusive(const QByteArray& path, int mode, int& fd) {
    fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    return fd >= 0 ? 0 : errno;
}

int PosixFileOperations::WriteAll(int fd, const QByteArray& data) {
    const char* next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        next += written;
        left -= written;
    }
    return 0;
}

int PosixFileOperations::Sync(int fd) {
    return ::fsync(fd) == 0 ? 0 : errno;
}

int PosixFileOperations::Close(int fd) {
    return ::close(fd) == 0 ? 0 : errno;
}
