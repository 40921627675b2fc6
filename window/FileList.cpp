#include "window/FileList.h"

#include "sources/FolderListing.h"
#include "window/FolderReads.h"

FileList::FileList(FolderReads& folderReads, QObject* parent)
    : QObject(parent)
    , reads(folderReads) {}

void FileList::SetPath(const QString& folder) {
    Relist();
    if (folder == path) {
        return;
    }
    path = folder;
    emit PathChange();
}

void FileList::SetPattern(const QString& newPattern) {
    pattern = newPattern;
    Relist();
}

void FileList::Relist() {
    // A listing already made came from the held read, which is then as old as it is: the next
    // one reads the folder anew. Nothing listed since the folder was opened: its read serves.
    if (listed)
        reads.Forget(path);
    listed = false;
    listing.reset();
}

void FileList::ReleaseListing() const {
    listing.reset();
    reads.Listed(path);
}

const FolderFiles& FileList::Files() const {
    if (!listing) {
        listing = ListedFiles(reads.InOrder(path), pattern);
        listed = true;
    }
    return *listing;
}
