#pragma once

#include "platform/system/FolderHandle.h"
#include "rows/RareText.h"

#include <QCoreApplication>
#include <QString>

// One row of the rename list. folder is the file's own folder (absolute, no trailing "/") for
// rows given on the command line, and empty for rows of a folder listing. nameNotText is set by
// the listing when the stored name is not valid text in the system's encoding: oldName is then
// only how it looks (QFile::decodeName's U+FFFD in place of the bytes it cannot read), and
// encodeName of it gives other bytes, which may be another file's name.
// fieldProblem is set by a preview pass whose template holds fields (<taken>, <artist>, ...)
// when the row's file lacks one of them or is still being read: the sentence saying so.
struct RenameRow {
    QString oldName;
    QString newName;
    RareText folder;
    bool nameNotText = false;
    // The rules made a name too long for any file system here, so its building stopped just
    // past the longest name: newName is a cut text, too long still, that nothing may shorten
    // into a name the rules never gave.
    bool newNameCut = false;
    RareText fieldProblem = {};
    // The file the row's old name led to when it was listed (unknown for rows of other sources):
    // a batch renames the row only while the name still leads to it.
    FileIdentity file = {};
};

// Why a row with nameNotText is never renamed, by either method; also its tooltip in the list.
inline QString NameNotTextReason() {
    return QCoreApplication::translate(
        "RenameRow",
        "The name is not valid text in this system's encoding, so it cannot be renamed safely.");
}
