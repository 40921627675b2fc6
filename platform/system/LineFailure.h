#pragma once

// A script line that was not carried out, and why: tolvane-cmd holds its texts as the system
// stores them (Text = std::string) and reports each on standard error (FailureLine); the window
// reads them back as text (ParseFailureLine, Text = QString), and also counts a row that got no
// line at all as one (line 0).
template <typename Text> struct LineFailureOf {
    int lineNumber = 0;
    Text sourcePath; // empty for a line that names no file
    Text newName;
    Text reason;
    bool operator==(const LineFailureOf&) const = default;
};
