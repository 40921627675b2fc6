#include "interpreter/ScriptExecutor.h"

#include "platform/FileOperations.h"
#include "platform/NewNameCheck.h"

#include <QRegularExpression>

namespace {

// The file of the first name: a name in a folder, not the folder itself.
QString SourceRefusal(const QString& sourcePath) {
    const QString name = sourcePath.mid(sourcePath.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("The first name does not name a file.");
    return {};
}

} // namespace

std::vector<LineFailure> RunScript(const std::vector<ScriptCommand>& commands,
                                   FileOperations& ops) {
    std::vector<LineFailure> failures;
    for (const ScriptCommand& command : commands) {
        QString reason = command.refusal;
        if (reason.isEmpty())
            reason = SourceRefusal(command.sourcePath);
        if (reason.isEmpty())
            reason = NewNameRefusal(command.newName);
        if (reason.isEmpty()) {
            const QString folder =
                command.sourcePath.left(command.sourcePath.lastIndexOf(QLatin1Char('/')) + 1);
            reason = ops.RenameNoReplace(command.sourcePath, folder + command.newName).reason;
        }
        if (reason.isEmpty())
            continue;
        if (command.refusal.isEmpty())
            failures.push_back({command.lineNumber, command.sourcePath, command.newName, reason});
        else
            failures.push_back({command.lineNumber, {}, {}, reason});
    }
    return failures;
}

QString FailureLine(const LineFailure& failure) {
    if (failure.sourcePath.isEmpty() && failure.newName.isEmpty())
        return QStringLiteral("tolvane-cmd: line %1: %2")
            .arg(failure.lineNumber)
            .arg(failure.reason);
    return QStringLiteral("tolvane-cmd: line %1: \"%2\" -> \"%3\": %4")
        .arg(QString::number(failure.lineNumber), failure.sourcePath, failure.newName,
             failure.reason);
}

std::optional<LineFailure> ParseFailureLine(const QString& line) {
    static const QRegularExpression form(
        QStringLiteral("^tolvane-cmd: line (\\d+): (?:\"([^\"]*)\" -> \"([^\"]*)\": )?(.*)$"));
    const QRegularExpressionMatch match = form.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    return LineFailure{match.captured(1).toInt(), match.captured(2), match.captured(3),
                       match.captured(4)};
}
