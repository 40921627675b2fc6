#pragma once

#include <QString>

// A path split by text rules alone, without looking at the file system. Both separators count
// ("\" of drive paths, "/" of POSIX paths); ":" is none.
struct PathParts {
    QString fileName; // empty when the path is taken as a folder
    QString strDrive; // up to and including the first ":", else empty
    QString strPath;  // the folder part, ending in "\" or "/", or empty
};

// A path is taken as a folder when it ends in a separator or holds no "." anywhere; strPath is
// then the path with a separator appended where it has none ("/" for a path beginning with "/",
// else "\"). Otherwise the file name is the text after the last separator.
PathParts GetFileName(const QString& sNewFullPath);

// The split of a path known to name a file: the file name is the text after the last
// separator, dots or none.
PathParts SplitFilePath(const QString& path);
