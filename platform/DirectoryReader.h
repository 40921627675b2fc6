#pragma once

#include "platform/system/FolderHandle.h"

#include <QString>

#include <functional>
#include <vector>

// One read of a folder, for everything the window shows of it and checks against it: the files
// as the file list shows them (regular files and links to regular files, no names beginning
// with "."), the subfolders as the folder list shows them (folders and links to folders, no
// names beginning with "."), and every other entry but "." and "..", since any name blocks a new
// name (a subfolder whose name is not valid text is among those: it could not be opened by its
// decoded name). With each file comes the identity of the file at its name when it was read: a
// batch renames a row only while its name still leads to that file, so a file put in its place
// after the listing is never the one renamed. The folder's one readdir loop (VisitFolderEntries),
// trusting d_type, with an fstatat only for links and file systems that do not fill it in: QDir
// costs about three times as much here, reads the folder again for each filter, and silently
// drops names that are not valid UTF-8. Names come back in the order of the folder; sorting is
// the caller's choice. A stored file name that is not valid text in the system's encoding is
// still listed, as QFile::decodeName gives it (U+FFFD for each byte it cannot read); since
// encodeName of that text gives other bytes, possibly another file's name, the decoded text is
// also put in namesNotText, so the name is never used to reach the file. Almost always empty.
struct DirectoryListing {
    std::vector<QString> names;
    std::vector<FileIdentity> files; // the file at each of names, in step with it
    std::vector<QString> namesNotText;
    std::vector<QString> subfolders;
    std::vector<QString> otherNames;
    int error = 0;     // errno of opening the folder, 0 when it was read
    QString errorText; // strerror of error, empty when it was read

    bool ok() const { return error == 0; }
};

DirectoryListing ReadDirectory(const QString& folder);

// The files' names as a read finds them, before they are decoded: `at(i)` decodes the i-th.
using DecodedName = std::function<QString(std::size_t)>;
// The positions of `count` names (decoded by `nameAt`) in the order they are to be listed.
using FileOrder =
    std::function<std::vector<std::size_t>(std::size_t count, const DecodedName& nameAt)>;
// The same with the files in `order`, which is given their names before they are decoded for
// the listing: each name is then decoded once, in its place in that order, so that the names
// lie in memory as they are listed, and no second copy of them is made to lay them out.
DirectoryListing ReadDirectory(const QString& folder, const FileOrder& order);
