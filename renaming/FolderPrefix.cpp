#include "renaming/FolderPrefix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// Both spellings of a folder compared as the kernel resolves them, so a link or a "/.." on the
// way does not make one folder look like two.
QString Resolved(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

QString FolderPrefix(const QString& listedFolder) {
    if (listedFolder.endsWith(QLatin1Char('/')) || listedFolder.endsWith(QLatin1Char('\\')))
        return listedFolder;
    return listedFolder + QLatin1Char('/');
}

QString OutsideFolderRefusal(const RenameRow& row, const QString& listedFolder) {
    // The same text is the same folder without asking the disk: a batch's own rows (its undo)
    // carry the listed folder as it is spelled, and resolving it costs a readlink for each part
    // of the path, twice a row.
    if (row.folder.isEmpty() || row.folder == listedFolder ||
        Resolved(row.folder) == Resolved(listedFolder))
        return {};
    return QCoreApplication::translate("FolderPrefix",
                                       "The file is in %1, not in the listed folder %2.")
        .arg(row.folder, listedFolder);
}
