#pragma once

#include "rows/RenameRow.h"

#include <QString>

// The folder put in front of a bare name: the path unchanged when it already ends in a separator
// ("/" here, "\" in a drive path), otherwise the path followed by "/".
QString FolderPrefix(const QString& listedFolder);

// Every row is renamed inside the listed folder. A row given on the command line remembers its
// file's own folder; when that is another folder (a file manager hands over files from several
// folders, or the user opened another folder since), the listed folder's same-named file is not
// the row's file, so the row is refused. Returns the reason, or empty text for a row that may go.
QString OutsideFolderRefusal(const RenameRow& row, const QString& listedFolder);
