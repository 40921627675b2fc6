/*
 * Cuts a path at its last separator, once GetFileName has ruled out that the text means a folder.
 */
#include "sources/PathSplit.h"

namespace {

bool IsSeparator(QChar c) {
    return c == u'\\' || c == u'/';
}

QString DriveOf(const QString& path) {
    const qsizetype colon = path.indexOf(u':');
    return colon < 0 ? QString() : path.left(colon + 1);
}

} // namespace

PathParts SplitFilePath(const QString& path) {
    qsizetype lastSeparator = path.size() - 1;
    while (lastSeparator >= 0 && !IsSeparator(path[lastSeparator]))
        --lastSeparator;
    // Without a separator the index ends at -1: the whole text is the file name and strPath is
    // empty.
    return {path.mid(lastSeparator + 1), DriveOf(path), path.left(lastSeparator + 1)};
}

PathParts GetFileName(const QString& sNewFullPath) {
    const bool endsInSeparator = !sNewFullPath.isEmpty() && IsSeparator(sNewFullPath.back());
    // A dot in a folder's name counts too: "/a.b/c" gives the file "c".
    if (!endsInSeparator && sNewFullPath.contains(u'.'))
        return SplitFilePath(sNewFullPath);
    QString folder = sNewFullPath;
    if (!endsInSeparator)
        folder += sNewFullPath.startsWith(u'/') ? u'/' : u'\\';
    return {QString(), DriveOf(sNewFullPath), folder};
}
