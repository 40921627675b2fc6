#pragma once

#include "interpreter/ScriptParser.h"
#include "journal/BatchRecord.h"
#include "platform/system/LineFailure.h"
#include "platform/system/OwnedDescriptor.h"

#include <functional>
#include <string>
#include <vector>

class FileOperations;
class ScriptRecords;

// Carries out every command in order with the no-replace rename: the file of the first name gets
// the second name in its own folder. A line that cannot be carried out is skipped and the rest go
// on. `handled`, when given, is told the number of lines dealt with after each one. With
// `records`, the run is recorded before its first rename (see ScriptRecords).
std::vector<LineFailureOf<std::string>>
RunScript(const ParsedScript& commands, FileOperations& ops,
          const std::function<void(int handled)>& handled = {}, ScriptRecords* records = nullptr);

// A batch record opened for its marks and read whole.
struct OpenedRecord {
    OwnedDescriptor fd;
    BatchRecord record;
    std::string refusal; // why it cannot be used; empty when it can
};

// The batch record at `recordPath` (the window passes the record it wrote, as /dev/fd/N).
OpenedRecord OpenRecord(const char* recordPath);

// Why the script is not the batch of `record`, or an empty text: line N must be the record's step
// N with the same names, every line in the folder of the first, and the batch must not have run.
std::string RecordMismatch(const ParsedScript& commands, const BatchRecord& record);

// Carries the script out as the steps of the opened batch record: line N must be the record's
// step N with the same names in the record's folder, and its rename goes only while the file at
// its source is the step's file. Progress is marked in the record. A cycle stops at its first
// failed step, and the steps of it already done go back by identity, so no file keeps a
// temporary name. Returns why the record cannot be used with this script (nothing is renamed
// then), or an empty text. The record's descriptor is taken; its steps stay where they are.
// With `go`, the first rename waits for it once the record and the script match: the refusal
// it answers renames nothing, an empty one lets the run go on.
std::string RunAgainstRecord(const ParsedScript& commands, OpenedRecord& record,
                             FileOperations& ops, std::vector<LineFailureOf<std::string>>& failures,
                             const std::function<void(int handled)>& handled = {},
                             const std::function<std::string()>& go = {});

// The one line on standard error for a failure, read back by the program that started us:
//   tolvane-cmd: line 3: "/photos/a.jpg" -> "b.jpg": A file with that name already exists.
//   tolvane-cmd: line 4: Only RENAME and REN lines are carried out; this line is not.
// Names of a carried-out line never hold a double quote or a line break, so the form is
// unambiguous.
std::string FailureLine(const LineFailureOf<std::string>& failure);
