#pragma once

#include <QStringView>

// A name as the system stores it (QFile::encodeName), written straight into a caller's buffer:
// a batch stores each of its names twice, in its record and in its script, and QFile::encodeName
// or the system's encoder costs an allocation a name in Qt 6.4, ten times the copy of its bytes.
// Most names are ASCII, whose bytes are their characters in the system's encoding: those are
// narrowed in place, the rest go through the encoder.

// The most bytes a name of `length` characters takes.
qsizetype StoredNameSpace(qsizetype length);
// Writes `name` at `out`, which has room for StoredNameSpace(name.size()) bytes; returns where
// it ends.
char* PutStoredName(QStringView name, char* out);
