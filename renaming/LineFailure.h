#pragma once

#include "platform/system/LineFailure.h"

#include <QString>

#include <optional>

// A failed line as the window reads it back, or a row that got no line.
using LineFailure = LineFailureOf<QString>;

// One line of tolvane-cmd's report read back:
//   tolvane-cmd: line 3: "/photos/a.jpg" -> "b.jpg": A file with that name already exists.
//   tolvane-cmd: line 4: Only RENAME and REN lines are carried out; this line is not.
// The reason comes back in the user's language (SystemReasonText). Nothing for a line of
// another form.
std::optional<LineFailure> ParseFailureLine(const QString& line);
