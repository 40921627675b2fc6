#pragma once

#include "platform/DirectoryLookup.h"

#include <QString>

// The path under which the file system stores each component of `shortFileName`, one lookup
// per component, each made on a prefix of the path as given. A drive path ("C:\DOCS\A~1.TXT")
// keeps its first two characters as given and "\" separators; any other path keeps "/"
// separators and its leading "/", and empty components ("//") are passed over. Empty text when
// some component cannot be found, even when the ones before it were.
QString GetLongFileName(const QString& shortFileName, const DirectoryLookup& lookup);

// A drive path: a letter, ":" and "\" ("C:\DOCS"). Any other text is a POSIX path, "C:f" too:
// a colon is an ordinary character in a Linux name.
bool IsDrivePath(const QString& path);
