#pragma once

#include <QString>

class RenameListModel;

// The rules as the window's controls hold them: spaceRule is the space option's caption ("0",
// "1", "2"; any other text counts as "0"), templateSwitch the template check box's value,
// caseMode the case combo's index (-1 when nothing is selected). startNumber is always 0..9999:
// the start-number field accepts only such text.
struct PreviewRules {
    QString spaceRule = "0";
    int templateSwitch = 0;
    QString templateText;
    int startNumber = 1;
    int caseMode = -1;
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
PreviewOutcome UpdatePreview(RenameListModel& list, const PreviewRules& rules, int nLastArg);
