#pragma once

#include <QString>
#include <QStringList>

// What the command line asks of the window program: show the window on the files handed over,
// or print the help or the version and end without a window. The options are read before any
// window or display exists, so `tolvane --help` works on a text console. "--" ends the options:
// a file named "--help" is handed over as `tolvane -- --help`. The files keep the texts they
// came with, since each names a file by its bytes.
struct ProgramOptions {
    enum class Action { ShowWindow, PrintHelp, PrintVersion, Refuse };
    Action action = Action::ShowWindow;
    QStringList files;
    // What to print: the help or version text on standard output, the refusal on standard error.
    QString output;
};

// `arguments` without the program's name, as ProgramArguments decodes them.
ProgramOptions ParseProgramOptions(const QStringList& arguments);
