#pragma once

#include <QString>

#include <optional>

// A script line that was not carried out, and why, as tolvane-cmd reports it on standard error;
// also a row that got no line at all (line 0).
struct LineFailure {
    int lineNumber = 0;
    QString sourcePath; // empty for a line that names no file
    QString newName;
    QString reason;
    bool operator==(const LineFailure&) const = default;
};

// One line of tolvane-cmd's report read back:
//   tolvane-cmd: line 3: "/photos/a.jpg" -> "b.jpg": A file with that name already exists.
//   tolvane-cmd: line 4: Only RENAME and REN lines are carried out; this line is not.
// The reason comes back in the user's language (SystemReasonText). Nothing for a line of
// another form.
std::optional<LineFailure> ParseFailureLine(const QString& line);
