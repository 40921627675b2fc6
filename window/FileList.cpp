#include "window/FileList.h"

#include "sources/FolderListing.h"

FileList::FileList(QObject* parent)
    : QObject(parent) {}

void FileList::SetPath(const QString& folder) {
    listing.reset();
    if (folder == path) {
        return;
    }
    path = folder;
    emit PathChange();
}

void FileList::SetPattern(const QString& newPattern) {
    pattern = newPattern;
    listing.reset();
}

const FolderFiles& FileList::Files() const {
    if (!listing) {
        listing = ListFolderFiles(path, pattern);
    }
    return *listing;
}
