#pragma once

#include "interpreter/ScriptParser.h"

#include <QString>

#include <optional>
#include <vector>

class FileOperations;

// A script line that was not carried out, and why.
struct LineFailure {
    int lineNumber = 0;
    QString sourcePath; // empty for a line that names no file
    QString newName;
    QString reason;
    bool operator==(const LineFailure&) const = default;
};

// Carries out every command in order with the no-replace rename: the file of the first name gets
// the second name in its own folder. A line that cannot be carried out is skipped and the rest go
// on.
std::vector<LineFailure> RunScript(const std::vector<ScriptCommand>& commands, FileOperations& ops);

// The one line on standard error for a failure, read back by the program that started us:
//   tolvane-cmd: line 3: "/photos/a.jpg" -> "b.jpg": A file with that name already exists.
//   tolvane-cmd: line 4: Only RENAME and REN lines are carried out; this line is not.
// Names of a carried-out line never hold a double quote or a line break, so the form is
// unambiguous.
QString FailureLine(const LineFailure& failure);
std::optional<LineFailure> ParseFailureLine(const QString& line);
