#pragma once

#include <QString>

// Where "&Batch File" may write its script in a folder. A tolvane.bat written there before (empty,
// or nothing but RENAME lines, edited or not) is rewritten; any other file of that name (another
// script, a document, a link, a folder) is the user's and is never replaced: the script then goes
// to the first of tolvane-2.bat, tolvane-3.bat, ... that is free or is such a script itself.

// Whether the entry at `path` may be replaced by a script: nothing there, or a regular file
// (not a link) whose every line is blank or a RENAME or REN line.
bool ReplaceableByScript(const QString& path);

struct BatchFileTarget {
    QString path;       // empty when no name is free
    bool moved = false; // not the usual name: a file of the user's stands there
};

BatchFileTarget ChooseBatchFileTarget(const QString& folder);
