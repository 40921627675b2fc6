/*
 * Turns a row's verdict into the sentence shown for it. The switch gives a fixed text or one
 * filled from the rows: the listed row's folder, or the problem or old name of the row in waitsOn.
 * The rows must be those the check ran on, because waitsOn indexes them without a range check.
 */
#include "rows/RowCheck.h"

#include "platform/FileOperationsText.h"

#include <QCoreApplication>

QString ConflictText(const std::vector<RenameRow>& rows, const RowCheck& check) {
    // -1 stands for an unknown row; the OutsideFolder text then has an empty folder name.
    return ConflictText(rows, -1, check);
}

QString ConflictText(const std::vector<RenameRow>& rows, int row, const RowCheck& check) {
    switch (check.conflict) {
    case Conflict::None:
        return {};
    case Conflict::OutsideFolder:
        return QCoreApplication::translate("ConflictCheck",
                                           "The file is in %1, not in the listed folder.")
            .arg(row < 0 ? QString() : rows[size_t(row)].folder.text());
    case Conflict::ScriptCannotHold:
        return QCoreApplication::translate(
            "ConflictCheck",
            "A script line cannot hold this name; the API(slow) method can rename it.");
    case Conflict::FieldMissing:
    case Conflict::FieldsPending:
        return rows[size_t(check.waitsOn)].fieldProblem;
    case Conflict::BadName:
        return NameProblemReason(check.nameProblem);
    case Conflict::FileMissing:
        return QCoreApplication::translate("ConflictCheck", "The file no longer exists.");
    case Conflict::SameFile:
        return QCoreApplication::translate("ConflictCheck", "Another row renames the same file.");
    case Conflict::SameNewName:
        return QCoreApplication::translate("ConflictCheck", "Another row gets the same new name.");
    case Conflict::TargetExists:
        return QCoreApplication::translate("ConflictCheck",
                                           "A file of that name exists and no row moves it away.");
    case Conflict::HeldBack:
        // Rows count from 0 here and from 1 in the text: waitsOn 4 reads "row 5". The old name
        // goes in last, so a "%1" inside it is not taken for a place marker.
        return QCoreApplication::translate("ConflictCheck",
                                           "Waits on row %1 (%2), which cannot be renamed.")
            .arg(check.waitsOn + 1)
            .arg(rows[size_t(check.waitsOn)].oldName);
    }
    return {};
}
