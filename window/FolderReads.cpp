#include "window/FolderReads.h"

#include "sources/FolderListing.h"

const DirectoryListing& FolderReads::Of(const QString& wanted) {
    if (!read || wanted != folder) {
        folder = wanted;
        read = SortedRead(folder);
    }
    return *read;
}

void FolderReads::Forget() {
    read.reset();
}

void FolderReads::Forget(const QString& readFolder) {
    if (readFolder == folder)
        read.reset();
}
