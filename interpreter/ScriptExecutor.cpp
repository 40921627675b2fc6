#include "interpreter/ScriptExecutor.h"

#include "platform/FileOperations.h"
#include "platform/NewNameCheck.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace {

// Why the line's names cannot be renamed; empty when they can. The first name must name a file
// in a folder, not the folder itself; the second must be a bare name.
QString NamesRefusal(const QString& sourcePath, qsizetype nameStart, const QString& newName) {
    const QStringView name = QStringView(sourcePath).mid(nameStart);
    if (name.isEmpty() || name == u"." || name == u"..")
        return QStringLiteral("The first name does not name a file.");
    return NewNameRefusal(newName);
}

// The folder the renames run in. When every line names its folder from the root, the current
// folder means nothing to the script, and each line is renamed from inside its folder by bare
// names, so the kernel walks no path for either name (a tenth of a rename on tmpfs). Otherwise
// every line is renamed from the current folder by the names it gives. The current folder is
// the one the run started in again at the end.
class RenameFolder {
public:
    RenameFolder(FileOperations& ops, const std::vector<ScriptCommand>& commands)
        : ops(ops)
        , canMove(std::all_of(commands.begin(), commands.end(),
                              [](const ScriptCommand& command) {
                                  return !command.refusal.isEmpty() ||
                                         command.sourcePath.startsWith(QLatin1Char('/'));
                              }) &&
                  ops.CurrentFolder(home) == 0) {}
    ~RenameFolder() {
        if (moved)
            ops.ChangeFolder(home);
    }
    RenameFolder(const RenameFolder&) = delete;
    RenameFolder& operator=(const RenameFolder&) = delete;

    // Whether the renames of `folder` (ending in "/") can use bare names.
    bool Enter(QByteArrayView folder) {
        if (!canMove)
            return false;
        if (folder != inside) {
            inside =
                ops.ChangeFolder(folder.toByteArray()) == 0 ? folder.toByteArray() : QByteArray();
            moved = moved || !inside.isEmpty();
        }
        return !inside.isEmpty();
    }

private:
    FileOperations& ops;
    QByteArray home;
    const bool canMove;
    QByteArray inside; // empty: in no folder of the script
    bool moved = false;
};

} // namespace

std::vector<LineFailure> RunScript(const std::vector<ScriptCommand>& commands,
                                   FileOperations& ops) {
    std::vector<LineFailure> failures;
    // Each folder is listed once, at its first line: a source that the listing does not show
    // as a possible folder then needs no lstat of its own. In a folder that could not be read
    // whole, every source is looked at.
    struct Listing {
        bool whole = false;
        QSet<QByteArray> possibleFolders;
    };
    QHash<QByteArray, Listing> listings;
    Listing* listed = nullptr;
    QByteArray listedFolder;
    RenameFolder renameFolder(ops, commands);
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
            const QByteArray name = from.sliced(byteNameStart);
            const QByteArrayView folder = QByteArrayView(from).first(byteNameStart);
            const bool bare = renameFolder.Enter(folder);
            if (listed == nullptr || folder != listedFolder) {
                listedFolder = folder.toByteArray();
                const auto known = listings.find(listedFolder);
                listed = known != listings.end() ? &*known : &listings[listedFolder];
                if (known == listings.end())
                    listed->whole = ops.ListPossibleFolders(listedFolder.isEmpty() ? QByteArray(".")
                                                                                   : listedFolder,
                                                            listed->possibleFolders) == 0;
            }
            const bool noFolder = listed->whole && !listed->possibleFolders.contains(name);
            const QByteArray newName = QFile::encodeName(command.newName);
            reason = bare ? ops.RenameNoReplace(name, newName, noFolder).reason
                          : ops.RenameNoReplace(from, listedFolder + newName, noFolder).reason;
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
