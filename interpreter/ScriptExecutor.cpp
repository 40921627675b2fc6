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

// The folder the renames run in. Lines of a folder given from the root are renamed from inside
// it by their bare names, so the kernel walks no path for either name (a tenth of a rename on
// tmpfs); a line given from the current folder is renamed from there. The current folder is the
// one the run started in again at the end.
class RenameFolder {
public:
    explicit RenameFolder(FileOperations& ops)
        : ops(ops)
        , canMove(ops.CurrentFolder(home) == 0) {}
    ~RenameFolder() {
        if (!inside.isEmpty())
            ops.ChangeFolder(home);
    }
    RenameFolder(const RenameFolder&) = delete;
    RenameFolder& operator=(const RenameFolder&) = delete;

    // Whether the renames of `folder` (ending in "/", or empty) can use bare names.
    bool Enter(QByteArrayView folder) {
        if (folder == inside)
            return !inside.isEmpty();
        if (!inside.isEmpty())
            ops.ChangeFolder(home);
        inside.clear();
        if (canMove && folder.startsWith('/') && ops.ChangeFolder(folder.toByteArray()) == 0)
            inside = folder.toByteArray();
        return !inside.isEmpty();
    }

private:
    FileOperations& ops;
    QByteArray home;
    const bool canMove;
    QByteArray inside; // empty: in home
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
    RenameFolder renameFolder(ops);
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
            // Entered first, so that a folder given from the current one is listed from there.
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
