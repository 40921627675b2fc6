#pragma once

#include "platform/system/NewNameCheck.h"
#include "rows/RenameRow.h"

#include <QString>

#include <vector>

// Why a row cannot be renamed as it stands. The order is the order of the checks: a row gets
// the first that applies.
enum class Conflict : unsigned char {
    None,
    // Known from the row and the chosen method alone, before any name is looked at (see the
    // `refused` argument of CheckConflicts).
    OutsideFolder,
    ScriptCannotHold,
    FieldMissing,  // the template's field has no value for this file: RenameRow::fieldProblem
    FieldsPending, // the file's fields are still being read
    BadName,       // the new name itself cannot be used: RowCheck::nameProblem says why
    FileMissing,
    SameFile,
    SameNewName,
    TargetExists,
    HeldBack,
};

// The check's verdict on one row. waitsOn is the row whose file now carries this row's new name
// and must move away first (-1 when none; the row itself for a change of case only on a file
// system that ignores case); for a row held back, it is the row it waits on; for a row whose
// fields are missing or pending, the row itself.
struct RowCheck {
    Conflict conflict = Conflict::None;
    NameProblem nameProblem = NameProblem::None; // for Conflict::BadName
    int waitsOn = -1; // last, so that a row's verdict takes 8 bytes, not 12
    bool operator==(const RowCheck&) const = default;
};

// The reason of row `row` as a sentence for a tooltip or a message; empty for Conflict::None.
QString ConflictText(const std::vector<RenameRow>& rows, int row, const RowCheck& check);
// The same where the row is not known (a check that never gives OutsideFolder).
QString ConflictText(const std::vector<RenameRow>& rows, const RowCheck& check);
