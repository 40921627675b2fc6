#pragma once

#include "preview/RuleModes.h"

#include <QString>

#include <vector>

class RenameListModel;
class RowFields;

// The rules of a preview pass, as the window reads them from its controls. templateText counts
// only with templateOn. startNumber is always 0..9999: the start-number field accepts only such
// text.
struct PreviewRules {
    SpaceMode space = SpaceMode::Off;
    bool templateOn = false;
    QString templateText;
    int startNumber = 1;
    CaseMode caseMode = CaseMode::NotChosen;
};

// The new name of one row: space rule, split into base and extension, template, case rule, in
// that order. With the template on, a name without a dot becomes the template's result alone.
QString NewName(const QString& oldName, int nOutIndex, const PreviewRules& rules);

// rulesEnabled covers the frames of the template, case, filter and search-and-replace rules
// with their controls; okEnabled and batchEnabled the two action buttons.
struct ControlStates {
    bool rulesEnabled;
    bool okEnabled;
    bool batchEnabled;
};

ControlStates EnableControls(const PreviewRules& rules);
ControlStates DisableControls();

struct PreviewOutcome {
    int rowCount;
    QString fileCountText;
    ControlStates controls;
};

// Recomputes column 1 of rows 0..n-1 (n = nLastArg + 1 in command-line use, when nLastArg > 0,
// else the list's row count) and empties it for any row beyond, with one change notification
// for the whole column.
// With fields, a template's fields (<taken>, <artist>, ...) take their values from it: a row
// still being read gets the pending name "…", a row whose file lacks a field gets the name
// without it; either way the row's fieldProblem says why (and the conflict check refuses it).
PreviewOutcome UpdatePreview(RenameListModel& list, const PreviewRules& rules, int nLastArg,
                             RowFields* fields = nullptr);

// The same for the given rows alone, whose fields have just been read; one change
// notification. Rows beyond the preview's rows are left alone.
void UpdateRows(RenameListModel& list, const PreviewRules& rules, int nLastArg,
                const std::vector<int>& rows, RowFields& fields);

// What a row shows while its fields are being read.
inline const QString PendingName = QStringLiteral("\u2026");
