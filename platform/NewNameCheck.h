#pragma once

#include <QString>

// The one place that decides whether a new name can be given to a file in its own folder, as
// the desktop shell decides it: a bare name, not empty, not "." or "..", without "/" (that would
// move the file to another folder) and without NUL (the system would cut the name there).
// Returns the reason as a sentence, or an empty text when the name can be used.
QString NewNameRefusal(const QString& newName);
