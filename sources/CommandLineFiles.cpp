#include "sources/CommandLineFiles.h"

#include "sources/LongFileName.h"

#include <QDir>
#include <QHash>

namespace {

QString AbsoluteArgument(const QString& argument) {
    if (argument.isEmpty() || IsDrivePath(argument) || argument.startsWith(u'/'))
        return argument;
    // Joined by hand: QDir takes a path beginning with ":" for a Qt resource, already absolute.
    return QDir::cleanPath(QDir::currentPath() + u'/' + argument);
}

PathParts SplitArgumentPath(const QString& path, const DirectoryLookup& lookup) {
    PathParts parts = GetFileName(path);
    if (parts.fileName.isEmpty() && !path.isEmpty() && !path.endsWith(u'/') && lookup.IsFile(path))
        parts = SplitFilePath(path);
    return parts;
}

QString FolderWithoutSeparator(const QString& strPath) {
    return strPath.size() > 1 ? strPath.chopped(1) : strPath;
}

// An argument whose bytes were not valid text carries U+FFFD in their place, and its text leads
// to other bytes, possibly another file's name, so it is never looked up: the row shows the name
// as it reads, marked, and is never renamed. A stored name that really holds U+FFFD cannot be
// told from it and is marked too.
RenameRow NotTextRow(const QString& path) {
    const PathParts parts = SplitFilePath(path);
    if (parts.fileName.isEmpty())
        return {}; // names no file, like an argument that cannot be found
    RenameRow row;
    row.oldName = parts.fileName;
    row.folder = FolderWithoutSeparator(parts.strPath);
    row.nameNotText = true;
    return row;
}

} // namespace

std::vector<RenameRow> CommandLineRows(const QStringList& args, int nLastArg,
                                       const DirectoryLookup& lookup) {
    std::vector<RenameRow> rows;
    const int last = std::min(nLastArg, int(args.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        if (args[k].contains(QChar::ReplacementCharacter)) {
            rows.push_back(NotTextRow(AbsoluteArgument(args[k])));
            continue;
        }
        const QString longName = GetLongFileName(AbsoluteArgument(args[k]), lookup);
        const PathParts parts = SplitArgumentPath(longName, lookup);
        RenameRow row;
        row.oldName = parts.fileName;
        if (!parts.fileName.isEmpty()) {
            row.folder = FolderWithoutSeparator(parts.strPath);
            row.file = lookup.IdentityOf(longName);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

PathParts CommandLineFolder(const QStringList& args, const DirectoryLookup& lookup) {
    const QString first = args.isEmpty() ? QString() : AbsoluteArgument(args.first());
    return SplitArgumentPath(first, lookup);
}

void FollowMovedArguments(QStringList& args, const std::vector<FileMove>& moves,
                          const QString& folder) {
    const auto joined = [](const QString& folder, const QString& name) {
        return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
    };
    QHash<QString, QString> movedTo;
    for (const FileMove& move : moves)
        movedTo.insert(joined(folder, move.oldName), joined(folder, move.newName));
    for (QString& arg : args) {
        const auto found = movedTo.constFind(QDir::cleanPath(AbsoluteArgument(arg)));
        if (found != movedTo.cend())
            arg = found.value();
    }
}
