#pragma once

#include "preview/RenameRow.h"

#include <QString>

#include <vector>

// What stands in one folder that rows live in, as read just before the check: every entry's
// name (hidden ones and folders too, since any of them blocks a new name), and whether the
// folder's file system ignores case. folder is the RenameRow::folder of its rows: empty for the
// listed folder. About a folder that is not given nothing is known: its rows are checked only
// against each other.
struct FolderNames {
    QString folder;
    std::vector<QString> names;
    bool ignoresCase = false;
};

// Why a row cannot be renamed as it stands. The order is the order of the checks: a row gets
// the first that applies.
enum class Conflict : unsigned char {
    None,
    EmptyName,
    DotName,
    HoldsSlash,
    HoldsNul,
    TooLong,
    FileMissing,
    SameFile,
    SameNewName,
    TargetExists,
    HeldBack,
};

// The check's verdict on one row. waitsOn is the row whose file now carries this row's new name
// and must move away first (-1 when none; the row itself for a change of case only on a file
// system that ignores case); for a row held back, it is the row it waits on.
struct RowCheck {
    Conflict conflict = Conflict::None;
    int waitsOn = -1;
    bool operator==(const RowCheck&) const = default;
};

// Names as the folder's file system stores them are at most this many bytes.
constexpr int kMaxNameBytes = 255;

// Checks every row's new name against the name rules, the other rows and the files of its
// folder, with hash sets only (no pairwise comparison), so a list of 100,000 rows costs a few
// milliseconds. A row whose new name equals its old name is never a conflict. A row waiting on
// a row that cannot be renamed is held back, along its whole chain.
std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>& rows,
                                     const std::vector<FolderNames>& folders);

// The reason as a sentence for a tooltip or a message; empty for Conflict::None.
QString ConflictText(const std::vector<RenameRow>& rows, const RowCheck& check);
