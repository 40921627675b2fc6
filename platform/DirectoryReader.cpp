#include "platform/DirectoryReader.h"

#include "platform/system/FolderEntries.h"
#include "platform/system/TextCheck.h"

#include <QFile>

#include <cstring>

namespace {

void Add(DirectoryListing& listing, int folderFd, const char* name, const FileIdentity& file,
         EntryType type) {
    QString decoded = QFile::decodeName(name);
    if (name[0] == '.') {
        listing.otherNames.push_back(std::move(decoded));
        return;
    }
    switch (FollowedType(folderFd, name, type)) {
    case EntryType::File:
        if (!BytesAreText(name))
            listing.namesNotText.push_back(decoded);
        listing.names.push_back(std::move(decoded));
        listing.files.push_back(file);
        break;
    case EntryType::Folder:
        // A folder whose name is not text could not be opened by its decoded name.
        (BytesAreText(name) ? listing.subfolders : listing.otherNames)
            .push_back(std::move(decoded));
        break;
    default:
        listing.otherNames.push_back(std::move(decoded));
        break;
    }
}

} // namespace

DirectoryListing ReadDirectory(const QString& folder) {
    DirectoryListing listing;
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    const int error = !held.ok()
                          ? held.error()
                          : VisitFolderEntries(held, [&](const char* name, const FileIdentity& file,
                                                         EntryType type) {
                                Add(listing, held.fd(), name, file, type);
                            });
    if (error != 0) {
        // Part of a folder is no listing of it: a name missing from it could be taken.
        listing = {};
        listing.error = error;
        listing.errorText = QString::fromLocal8Bit(std::strerror(error));
        return listing;
    }
    // Held while the folder is open: no room left over from growing.
    listing.names.shrink_to_fit();
    listing.files.shrink_to_fit();
    return listing;
}
