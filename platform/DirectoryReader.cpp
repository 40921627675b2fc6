#include "platform/DirectoryReader.h"

#include "platform/system/FolderEntries.h"
#include "platform/system/TextCheck.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>

namespace {

// The stored names of the files, back to back in one buffer, each ended by its NUL: about a
// quarter of what their decoded texts cost, and one block that goes back whole once they are
// decoded.
class StoredNames {
public:
    void Add(const char* name) {
        starts.push_back(std::uint32_t(bytes.size()));
        bytes.append(name, std::strlen(name) + 1);
    }
    std::size_t size() const { return starts.size(); }
    const char* at(std::size_t i) const { return bytes.data() + starts[i]; }
    std::size_t length(std::size_t i) const {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
        return end - starts[i] - 1;
    }

private:
    std::string bytes;
    std::vector<std::uint32_t> starts;
};

void Add(DirectoryListing& listing, StoredNames& files, int folderFd, const char* name,
         const FileIdentity& file, EntryType type) {
    if (name[0] == '.') {
        listing.otherNames.push_back(QFile::decodeName(name));
        return;
    }
    switch (FollowedType(folderFd, name, type)) {
    case EntryType::File:
        files.Add(name);
        listing.files.push_back(file);
        break;
    case EntryType::Folder:
        // A folder whose name is not text could not be opened by its decoded name.
        (BytesAreText(name) ? listing.subfolders : listing.otherNames)
            .push_back(QFile::decodeName(name));
        break;
    default:
        listing.otherNames.push_back(QFile::decodeName(name));
        break;
    }
}

} // namespace

DirectoryListing ReadDirectory(const QString& folder) {
    return ReadDirectory(folder, [](std::size_t count, const DecodedName&) {
        std::vector<std::size_t> order(count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        return order;
    });
}

DirectoryListing ReadDirectory(const QString& folder, const FileOrder& order) {
    DirectoryListing listing;
    StoredNames stored;
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    const int error = !held.ok()
                          ? held.error()
                          : VisitFolderEntries(held, [&](const char* name, const FileIdentity& file,
                                                         EntryType type) {
                                Add(listing, stored, held.fd(), name, file, type);
                            });
    if (error != 0) {
        // Part of a folder is no listing of it: a name missing from it could be taken.
        listing = {};
        listing.error = error;
        listing.errorText = QString::fromLocal8Bit(std::strerror(error));
        return listing;
    }
    // The order asks for each name once (and again where two tie): an ASCII name, the common
    // case, is widened into one text used again for the next, as decodeName would give it,
    // without a text made for each.
    QString ascii;
    const std::vector<std::size_t> positions = order(stored.size(), [&](std::size_t i) {
        const char* name = stored.at(i);
        const std::size_t length = stored.length(i);
        if (std::any_of(name, name + length, [](char c) { return (c & 0x80) != 0; }))
            return QFile::decodeName(name);
        ascii.resize(qsizetype(length));
        std::copy(name, name + length, ascii.data());
        return ascii;
    });
    std::vector<FileIdentity> files;
    files.reserve(positions.size());
    listing.names.reserve(positions.size());
    for (const std::size_t i : positions) {
        listing.names.push_back(QFile::decodeName(stored.at(i)));
        if (!BytesAreText(stored.at(i)))
            listing.namesNotText.push_back(listing.names.back());
        files.push_back(listing.files[i]);
    }
    listing.files = std::move(files);
    return listing;
}
