#include "renaming/FolderPrefix.h"

QString FolderPrefix(const QString& file1Path) {
    if (file1Path.endsWith(QLatin1Char('/')) || file1Path.endsWith(QLatin1Char('\\')))
        return file1Path;
    return file1Path + QLatin1Char('/');
}

namespace {

QString RowPrefix(const RenameRow& row, const QString& folderPrefix) {
    return row.folder.isEmpty() ? folderPrefix : FolderPrefix(row.folder);
}

} // namespace

QString SourcePath(const RenameRow& row, const QString& folderPrefix) {
    return RowPrefix(row, folderPrefix) + row.oldName;
}

QString TargetPath(const RenameRow& row, const QString& folderPrefix) {
    return RowPrefix(row, folderPrefix) + row.newName;
}
