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

enum class EntryKind { File, Folder, Other };

// d_type answers for most entries without a system call; only links and file systems that do
// not fill d_type need the stat, which follows the link to what it names.
EntryKind KindOf(int folderFd, const dirent& entry) {
    switch (entry.d_type) {
    case DT_REG:
        return EntryKind::File;
    case DT_DIR:
        return EntryKind::Folder;
    case DT_LNK:
    case DT_UNKNOWN:
        break;
    default:
        return EntryKind::Other;
    }
    struct stat info;
    if (fstatat(folderFd, entry.d_name, &info, 0) != 0)
        return EntryKind::Other;
    return S_ISREG(info.st_mode)   ? EntryKind::File
           : S_ISDIR(info.st_mode) ? EntryKind::Folder
                                   : EntryKind::Other;
}

bool IsDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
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
        if (IsDotOrDotDot(entry->d_name))
            continue;
        QString name = QFile::decodeName(entry->d_name);
        if (entry->d_name[0] == '.') {
            listing.otherNames.push_back(std::move(name));
            continue;
        }
        switch (KindOf(folderFd, *entry)) {
        case EntryKind::File:
            if (!BytesAreText(entry->d_name))
                listing.namesNotText.push_back(name);
            listing.names.push_back(std::move(name));
            break;
        case EntryKind::Folder:
            // A folder whose name is not text could not be opened by its decoded name.
            (BytesAreText(entry->d_name) ? listing.subfolders : listing.otherNames)
                .push_back(std::move(name));
            break;
        case EntryKind::Other:
            listing.otherNames.push_back(std::move(name));
            break;
        }
    }
    closedir(dir);
    // Held while the folder is open: no room left over from growing.
    listing.names.shrink_to_fit();
    return listing;
}
