/*
 * Rebuilds a path from stored names by looking up ever longer prefixes of the path as given. Drive
 * and POSIX paths have a loop each, and either loop gives up at the first prefix not found.
 */
#include "sources/LongFileName.h"

#include <QStringList>

bool IsDrivePath(const QString& path) {
    return path.size() >= 3 && path[0].isLetter() && path[1] == u':' && path[2] == u'\\';
}

namespace {

QString LongDrivePath(const QString& shortFileName, const DirectoryLookup& lookup) {
    // The added separator closes the last component, so the loop looks it up like the others:
    // "C:\DOCS" becomes "C:\DOCS\", cut at 7.
    const QString s = shortFileName + u'\\';
    QString longTail;
    // From the fourth character on: past the drive letter, the ":" and the first "\".
    for (qsizetype p = s.indexOf(u'\\', 3); p >= 0; p = s.indexOf(u'\\', p + 1)) {
        const QString stored = lookup.StoredName(s.left(p));
        if (stored.isEmpty())
            return {};
        longTail += u'\\' + stored;
    }
    return s.left(2) + longTail;
}

QString LongPosixPath(const QString& path, const DirectoryLookup& lookup) {
    const QString s = path + u'/';
    const bool absolute = path.startsWith(u'/');
    QStringList stored;
    qsizetype componentStart = absolute ? 1 : 0;
    for (qsizetype p = s.indexOf(u'/', componentStart); p >= 0; p = s.indexOf(u'/', p + 1)) {
        // Nothing lies between two separators in a row: "/a//b" looks up "/a", then "/a//b", and
        // gives "/a/b" if the names are stored so.
        if (p > componentStart) {
            const QString name = lookup.StoredName(s.left(p));
            if (name.isEmpty())
                return {};
            stored.append(name);
        }
        componentStart = p + 1;
    }
    return (absolute ? QStringLiteral("/") : QString()) + stored.join(u'/');
}

} // namespace

QString GetLongFileName(const QString& shortFileName, const DirectoryLookup& lookup) {
    return IsDrivePath(shortFileName) ? LongDrivePath(shortFileName, lookup)
                                      : LongPosixPath(shortFileName, lookup);
}
