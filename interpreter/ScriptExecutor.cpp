#include "interpreter/ScriptExecutor.h"

#include "platform/FileOperations.h"
#include "platform/NewNameCheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace {

// Why the line's names cannot be renamed; empty when they can. The first name must name a file
// in a folder, not the folder itself; the second must be a bare name.
QString NamesRefusal(const QString& sourcePath, qsizetype nameStart, const QString& newName) {
    const QStringView name = QStringView(sourcePath).mid(nameStart);
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("The first name does not name a file.");
    return NewNameRefusal(newName);
}

} // namespace

std::vector<LineFailure> RunScript(const std::vector<ScriptCommand>& commands,
                                   FileOperations& ops) {
    std::vector<LineFailure> failures;
    // Each folder is listed once, at its first line: a source the listing shows to be no
    // folder then needs no lstat of its own. A folder that cannot be listed lists nothing, so
    // its sources are each looked at.
    QHash<QByteArray, QSet<QByteArray>> noFoldersIn;
    for (const ScriptCommand& command : commands) {
        if (!command.refusal.isEmpty()) {
            failures.push_back({command.lineNumber, {}, {}, command.refusal});
            continue;
        }
        const qsizetype nameStart = command.sourcePath.lastIndexOf(QLatin1Char('/')) + 1;
        QString reason = NamesRefusal(command.sourcePath, nameStart, command.newName);
        if (reason.isEmpty()) {
            const QByteArray from = QFile::encodeName(command.sourcePath);
            const qsizetype byteNameStart = from.lastIndexOf('/') + 1;
            const QByteArray folder = from.left(byteNameStart);
            auto listed = noFoldersIn.find(folder);
            if (listed == noFoldersIn.end()) {
                listed = noFoldersIn.insert(folder, {});
                ops.ListNonFolders(folder.isEmpty() ? QByteArray(".") : folder, *listed);
            }
            const bool noFolder =
                listed->contains(QByteArrayView(from).sliced(byteNameStart).toByteArray());
            reason =
                ops.RenameNoReplace(from, folder + QFile::encodeName(command.newName), noFolder)
                    .reason;
        }
        if (!reason.isEmpty())
            failures.push_back({command.lineNumber, command.sourcePath, command.newName, reason});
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
