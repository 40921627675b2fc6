#pragma once

#include "platform/system/FolderHandle.h"
#include "platform/system/OwnedDescriptor.h"

#include <string>

// Whether the entries of a folder may have changed since a moment: an inotify watch on the
// folder, set before the folder is read, so that a read taken after it can serve again while
// nothing has come, instead of the folder being read anew. Only where the kernel itself sees
// every change (the local file systems); on a network or FUSE mount, or where no watch could be
// set, it always answers that they may have changed.
class FolderWatch {
public:
    FolderWatch() = default;
    // The descriptor of a watch that goes is closed on a thread of its own: the close waits for
    // the kernel to retire the watch, 5-20 ms here, which would hold up a batch's start and each
    // read of a folder.
    ~FolderWatch();
    FolderWatch(FolderWatch&& other) noexcept = default;
    FolderWatch& operator=(FolderWatch&& other) noexcept;

    // Watches the folder at `path` from now on.
    static FolderWatch Start(const std::string& path);

    // True while no name has come, gone or moved in the folder `folder` since Start, and the
    // folder itself is where it was (`folder` is the one watched).
    bool Unchanged(const FileIdentity& folder) const;

private:
    OwnedDescriptor inotify;
    FileIdentity watched;
};
