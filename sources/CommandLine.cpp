/*
 * Copies the arguments that are not empty, then adds one empty text if none is left: {"", "a"}
 * gives {"a"}, {""} gives {""}.
 */
#include "sources/CommandLine.h"

namespace {

QStringList OneEmptyTextWhenNone(QStringList arguments) {
    if (arguments.isEmpty())
        arguments.append(QString());
    return arguments;
}

} // namespace

QStringList ArgumentsFromArgv(const QStringList& argsWithoutProgram) {
    QStringList arguments;
    for (const QString& argument : argsWithoutProgram) {
        if (!argument.isEmpty())
            arguments.append(argument);
    }
    return OneEmptyTextWhenNone(std::move(arguments));
}
