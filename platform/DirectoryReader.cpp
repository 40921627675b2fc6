#include "platform/DirectoryReader.h"

#include "platform/system/TextCheck.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// d_type answers for most entries without a system call; only links and file systems that do
// not fill d_type need the stat, which follows the link to what it names.
bool IsListedFile(int folderFd, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info;
    return fstatat(folderFd, entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

} // namespace

DirectoryListing ReadDirectory(const QString& folder) {
    DirectoryListing listing;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (dir == nullptr) {
        listing.error = errno;
        listing.errorText = QString::fromLocal8Bit(std::strerror(listing.error));
        return listing;
    }
    const int folderFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        if (!IsListedFile(folderFd, *entry))
            continue;
        QString name = QFile::decodeName(entry->d_name);
        if (!BytesAreText(entry->d_name))
            listing.namesNotText.push_back(name);
        listing.names.push_back(std::move(name));
    }
    closedir(dir);
    return listing;
}
