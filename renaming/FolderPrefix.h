#pragma once

#include "preview/RenameRow.h"

#include <QString>

// The folder put in front of a bare name: the path unchanged when it already ends in a separator
// ("/" here, "\" in a drive path), otherwise the path followed by "/".
QString FolderPrefix(const QString& file1Path);

// The file of a row: a row given on the command line lives in its own folder, which need not be
// the listed one (a file manager hands over files from several folders); any other row lives in
// the listed folder, whose prefix is given.
QString SourcePath(const RenameRow& row, const QString& folderPrefix);
QString TargetPath(const RenameRow& row, const QString& folderPrefix);
