/*
 * Turns the argument list into one action and the text that goes with it, and leaves printing and
 * exiting to the caller. The parser is told of its options and the positional FILE first, then one
 * chain of cases picks the result: a parse error, help, version, or else the files. The file list
 * is filled in only in that last case, where the output stays empty.
 */
#include "platform/ProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#ifndef TOLVANE_VERSION
#error "TOLVANE_VERSION is set by the build"
#endif

namespace {

const char* const ProgramName = "tolvane";

} // namespace

ProgramOptions ParseProgramOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "ProgramOptions",
        "Renames many files of one folder in one go. Started with two or more files, the\n"
        "window lists just those files; otherwise it lists the current folder."));
    const QCommandLineOption help(
        {"h", "help"}, QCoreApplication::translate("ProgramOptions", "Print this help and exit."));
    const QCommandLineOption version(
        {"v", "version"},
        QCoreApplication::translate("ProgramOptions", "Print the version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QCoreApplication::translate("ProgramOptions", "FILE"),
        QCoreApplication::translate("ProgramOptions",
                                    "A file to rename; two or more are listed instead of the\n"
                                    "current folder. \"--\" ends the options, so a file named\n"
                                    "like an option can follow it."),
        QCoreApplication::translate("ProgramOptions", "[--] [FILE...]"));

    ProgramOptions options;
    // QCommandLineParser takes the first entry for the program's name and skips it, so one is put
    // in front; without it the first file or option would be lost. parse reports an error to its
    // caller, where process would end the program.
    if (!parser.parse(QStringList{ProgramName} + arguments)) {
        options.action = ProgramOptions::Action::Refuse;
        options.output = QStringLiteral("%1: %2\n").arg(ProgramName, parser.errorText()) +
                         QCoreApplication::translate(
                             "ProgramOptions", "Try 'tolvane --help' for more information.\n");
    } else if (parser.isSet(help)) {
        // Help is asked for before version, so "-v -h" prints the help.
        options.action = ProgramOptions::Action::PrintHelp;
        // Qt's usage line names the running executable (or a placeholder before the application
        // exists); the help names the program as the user starts it.
        const QString text = parser.helpText();
        // Only the first line is exchanged: the text from its line break on stays as Qt laid it
        // out.
        options.output = QCoreApplication::translate("ProgramOptions",
                                                     "Usage: tolvane [options] [--] [FILE...]") +
                         text.mid(text.indexOf('\n'));
    } else if (parser.isSet(version)) {
        options.action = ProgramOptions::Action::PrintVersion;
        options.output = QStringLiteral("%1 %2\n").arg(ProgramName, TOLVANE_VERSION);
    } else {
        options.files = parser.positionalArguments();
    }
    return options;
}
