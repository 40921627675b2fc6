#pragma once

#include "interpreter/ScriptParser.h"

#include <functional>
#include <string>
#include <vector>

class FileOperations;
class ScriptRecords;

// A script line that was not carried out, and why.
struct FailedLine {
    int lineNumber = 0;
    std::string sourcePath; // empty for a line that names no file
    std::string newName;
    std::string reason;
    bool operator==(const FailedLine&) const = default;
};

// Carries out every command in order with the no-replace rename: the file of the first name gets
// the second name in its own folder. A line that cannot be carried out is skipped and the rest go
// on. `handled`, when given, is told the number of lines dealt with after each one. With
// `records`, the run is recorded before its first rename (see ScriptRecords).
std::vector<FailedLine> RunScript(const std::vector<ScriptCommand>& commands, FileOperations& ops,
                                  const std::function<void(int handled)>& handled = {},
                                  ScriptRecords* records = nullptr);

// The one line on standard error for a failure, read back by the program that started us:
//   tolvane-cmd: line 3: "/photos/a.jpg" -> "b.jpg": A file with that name already exists.
//   tolvane-cmd: line 4: Only RENAME and REN lines are carried out; this line is not.
// Names of a carried-out line never hold a double quote or a line break, so the form is
// unambiguous.
std::string FailureLine(const FailedLine& failure);
