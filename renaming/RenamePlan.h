#pragma once

#include "platform/system/FolderHandle.h"
#include "preview/ConflictCheck.h"
#include "rows/RenameRow.h"

#include <QString>

#include <vector>

// One rename of a batch: the file `from` gets the name `to`, both bare names in the folder of
// rows[row]. A step runs only when the step of waitsOn (a row whose file carried `to`) has run;
// when that one failed, this one is held back too. The steps of one cycle share `cycle`: they
// go through a temporary name, so they succeed together or are undone together. `file` is the
// row's file as the folder showed it when the batch was planned (unknown: not looked up); a
// plan gives each step its row's RenameRow::file.
struct RenameStep {
    int row = 0;
    QString from;
    QString to;
    int waitsOn = -1;
    int cycle = -1;
    FileIdentity file;
    bool operator==(const RenameStep&) const = default;
};

// A row left out of the plan, with the conflict that keeps it out as a sentence. A row held
// back by another keeps the row it waits on in waitsOn (-1 for any other conflict).
struct RowRefusal {
    int row = 0;
    QString reason;
    int waitsOn = -1;
    bool operator==(const RowRefusal&) const = default;
};

struct RenamePlan {
    std::vector<RenameStep> steps;
    std::vector<RowRefusal> refused; // in row order
};

// The order in which a batch can run without ever replacing a file. A row whose new name is
// another row's old name runs after that row; a cycle (a->b, b->a, and a change of case only
// where the file system ignores case) moves its first row's file to a temporary name that no
// file has and no row takes, runs the others, then gives it its new name. A row with a
// conflict is left out, and so is every row waiting on it. When no row waits on another, the
// steps are the rows themselves in row order; rows whose new name is their old name keep their
// step (a script still lists them). Deterministic; linear in the number of rows.
// `index`, when it serves these rows over these folders (ConflictIndex::Serves), is checked
// against instead of an index built anew; it goes once the rows are checked, as a built one would.
// `checked`, the verdicts a check of these rows as they are now against that index gave (the
// list's marks), is taken instead of checking them again where the index serves and no row was
// refused in them (a refusal is the check's caller's, not the plan's).
RenamePlan PlanRenames(const std::vector<RenameRow>& rows, const std::vector<FolderNames>& folders,
                       ConflictIndex index = {}, const std::vector<RowCheck>* checked = nullptr);
