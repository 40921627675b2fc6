#pragma once

#include <QString>
#include <vector>

// The files of one folder as the file list shows them: regular files and links to regular files,
// no names beginning with ".", no folders, sockets, devices or pipes. A plain readdir + fstatat,
// since QDir costs about three times as much here and silently drops names that are not valid
// UTF-8. Names come back in the order of the folder; sorting is the caller's choice.
// A stored name that is not valid text in the system's encoding is still listed, as
// QFile::decodeName gives it (U+FFFD for each byte it cannot read); since encodeName of that
// text gives other bytes, possibly another file's name, the decoded text is also put in
// namesNotText, so the name is never used to reach the file. Almost always empty.
struct DirectoryListing {
    std::vector<QString> names;
    std::vector<QString> namesNotText;
    int error = 0;     // errno of opening the folder, 0 when it was read
    QString errorText; // strerror of error, empty when it was read

    bool ok() const { return error == 0; }
};

DirectoryListing ReadDirectory(const QString& folder);
