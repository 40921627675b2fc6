#pragma once

#include <QString>
#include <QStringList>

// The argument list of the command line: never empty (no arguments give a list of one empty
// text), so its last index is the number of arguments less one.

// The arguments as the kernel hands them (argv without the program's name), each one whole,
// blanks included: a file manager passes every file as one argument, and splitting at blanks
// would break every path that holds one. Empty arguments are dropped. All of them are kept: a
// file manager may hand over thousands of files, and none may be left out unseen.
QStringList ArgumentsFromArgv(const QStringList& argsWithoutProgram);
