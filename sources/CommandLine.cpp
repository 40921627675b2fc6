#include "sources/CommandLine.h"

namespace {

QStringList OneEmptyTextWhenNone(QStringList arguments) {
    if (arguments.isEmpty())
        arguments.append(QString());
    return arguments;
}

} // namespace

QStringList GetCommandLine(const QString& text) {
    QStringList arguments;
    bool inArgument = false;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t') {
            inArgument = false;
            continue;
        }
        if (!inArgument) {
            if (arguments.size() == kMaxArguments)
                break;
            arguments.append(QString());
            inArgument = true;
        }
        arguments.last().append(c);
    }
    return OneEmptyTextWhenNone(std::move(arguments));
}

QStringList ArgumentsFromArgv(const QStringList& argsWithoutProgram) {
    QStringList arguments;
    for (const QString& argument : argsWithoutProgram) {
        if (!argument.isEmpty())
            arguments.append(argument);
    }
    return OneEmptyTextWhenNone(std::move(arguments));
}
