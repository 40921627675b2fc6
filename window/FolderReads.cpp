#include "window/FolderReads.h"

const DirectoryListing& FolderReads::Of(const QString& wanted) {
    if (!read || wanted != folder) {
        folder = wanted;
        read = ReadDirectory(folder);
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
