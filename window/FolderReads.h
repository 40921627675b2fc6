#pragma once

#include "platform/DirectoryReader.h"
#include "platform/system/FolderWatch.h"
#include "rows/FileMove.h"

#include <QString>

#include <memory>
#include <vector>

// The last read of the open folder, shared by the folder list (its subfolders), the file list
// (its files) and the conflict check (every name), so that opening a folder of 100,000 files
// reads it once instead of once for each, and holds its names once: the conflict index shares
// the read (Shared) instead of copying it. The read serves again until Forget: whoever may have
// changed the folder (a batch run in it), or means to see it anew, says so. Its files are in
// natural order (SortedRead).
class FolderReads {
public:
    // The held read when it is of `folder`, else a new read of it.
    const DirectoryListing& Of(const QString& folder);
    // The same, for a holder that keeps it: it stays as it is now, whatever the held read takes
    // later (Renamed changes a copy while the read is shared).
    std::shared_ptr<const DirectoryListing> Shared(const QString& folder);
    // The held read of `folder` (whose identity is `identity`) while it is still the folder as it
    // is now: no name has come, gone or moved there since it was read (FolderWatch), and no batch
    // has renamed in it; else nullptr, and the folder must be read anew.
    std::shared_ptr<const DirectoryListing> Current(const QString& folder,
                                                    const FileIdentity& identity) const;
    // The same in natural order, with the file at each name, for a listing of the files: a held
    // read that a batch renamed files in, or whose files were listed already, is read anew.
    const DirectoryListing& InOrder(const QString& folder);
    void Forget();
    // Forgets the held read if it is of `folder`.
    void Forget(const QString& folder);
    // The files of the held read of `folder` are the list's rows now, which carry the file at
    // each name: the read lets those identities go, and a listing after this reads anew.
    void Listed(const QString& folder);
    // A batch of the window renamed these files (old -> new name) in `folder`: the held read of
    // it takes their new names instead of the folder being read and sorted again for the
    // conflict check. The files are no longer in natural order then, so InOrder reads anew.
    void Renamed(const QString& folder, const std::vector<FileMove>& renamed);
    // A batch or an undo is about to rename in `folder`: the held read no longer serves as it
    // stands (Current), and the watch goes now. Each of the batch's own renames would queue two
    // events for it, which cost a tenth of a batch's time on tmpfs.
    void RenamingBegins(const QString& folder);

private:
    QString folder;
    std::shared_ptr<DirectoryListing> read;
    FolderWatch watch;          // set right before the read
    bool listable = true;       // in natural order, each file's identity beside it
    bool followedBatch = false; // a batch's new names were put in
};
