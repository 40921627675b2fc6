#pragma once

#include <QString>

// One row of the rename list. folder is the file's own folder (absolute, no trailing "/") for
// rows given on the command line, and empty for rows of a folder listing.
struct RenameRow {
    QString oldName;
    QString newName;
    QString folder;
};
