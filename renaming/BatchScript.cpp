/*
 * Writes a plan's steps as the RENAME lines of a batch script. BuildBatchScript (in memory) and
 * WriteBatchFile (to disk) both run CheckScript first, which either refuses the whole script or
 * gives the rows left out of it; ScriptLines then turns the steps into bytes through ScriptBytes.
 * ScriptLines keeps its place between calls, so the text can be drawn in blocks. CreateBatchFile
 * chooses the target, plans, writes and opens the script, in that order, and gathers what there is
 * to tell into one message, or none.
 */
#include "renaming/BatchScript.h"

#include "platform/ProgramLauncher.h"
#include "platform/SafeFileWriter.h"
#include "platform/system/UnitSearch.h"
#include "renaming/BatchFileTarget.h"
#include "renaming/BatchPlan.h"
#include "renaming/FirstNamed.h"
#include "renaming/FolderPrefix.h"
#include "renaming/StoredName.h"
#include "rows/RenameListModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstring>
#include <limits>
#include <string_view>

namespace {

// Rows named in a refusal; the rest are counted.
constexpr std::size_t kRowsNamed = 10;

QString RefusalText() {
    return QCoreApplication::translate(
        "BatchScript",
        "The script was not written, and nothing was renamed: the names of these rows hold a "
        "double quote, a line break or a NUL character, which a script line cannot carry safely.");
}

bool Unscriptable(const QString& text) {
    return !ScriptLineCanHold(text);
}

// A name as a message line shows it: its line breaks and NUL as blanks.
QString Shown(QString name) {
    for (QChar& c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            c = QLatin1Char(' ');
    }
    return name;
}

// Appends to a script's bytes, names as the system stores them (StoredName) with "%" doubled,
// each part straight into room made a few lines ahead: a resize every few dozen lines, not five
// appends a line. The room not taken goes when it is done.
class ScriptBytes {
public:
    explicit ScriptBytes(QByteArray& bytes)
        : bytes(bytes)
        , end(bytes.size()) {}
    // While this object lives, `bytes` may be longer than its text; its size is right only after
    // this cut, so the array is not to be read earlier.
    ~ScriptBytes() { bytes.truncate(end); }
    ScriptBytes(const ScriptBytes&) = delete;
    ScriptBytes& operator=(const ScriptBytes&) = delete;

    void AppendName(QStringView name) { end = PutName(name, Room(NameSpace(name))) - bytes.data(); }

    // RENAME "<prefix><from>" "<to>" CR LF, `prefix` already as the system stores it.
    void AppendLine(QByteArrayView prefix, QStringView from, QStringView to) {
        constexpr QByteArrayView command = "RENAME \"", between = "\" \"", close = "\"\r\n";
        // Room for the whole line is asked for at once: another Room() before the line is done
        // could move the buffer and leave `out` pointing into the old one.
        char* out = Put(Room(command.size() + prefix.size() + NameSpace(from) + between.size() +
                             NameSpace(to) + close.size()),
                        command);
        out = PutName(from, Put(out, prefix));
        out = PutName(to, Put(out, between));
        end = Put(out, close) - bytes.data();
    }

    qsizetype size() const { return end; }

private:
    static constexpr qsizetype kRoomAhead = 4096;

    // Where `most` bytes can be written next.
    char* Room(qsizetype most) {
        // A first line that needs at most 100 bytes brings an empty array to 4196, and the next
        // lines fit without a resize.
        if (bytes.size() - end < most)
            bytes.resize(end + most + kRoomAhead);
        return bytes.data() + end;
    }

    // Room for a name with each of its characters a "%" written twice.
    static qsizetype NameSpace(QStringView name) { return StoredNameSpace(2 * name.size()); }

    static char* Put(char* out, QByteArrayView text) {
        std::memcpy(out, text.data(), std::size_t(text.size()));
        return out + text.size();
    }

    // Most names hold no "%", and are written as they stand; the bytes written are looked
    // through, which is a quarter of the time a search of the text takes.
    static char* PutName(QStringView name, char* out) {
        char* const end = PutStoredName(name, out);
        if (std::memchr(out, '%', std::size_t(end - out)) == nullptr)
            return end;
        // A batch file reads "%%" as one "%", so "50%.txt" has to become "50%%.txt". This pass
        // overwrites the first from the same start; NameSpace counted room for it.
        QString doubled = name.toString();
        return PutStoredName(doubled.replace(QLatin1Char('%'), QLatin1String("%%")), out);
    }

    QByteArray& bytes;
    qsizetype end; // where the bytes written so far end
};

// The rows the script leaves out, or why it cannot be written at all.
struct ScriptCheck {
    QString refusal;
    std::vector<LineFailure> leftOut;
};

ScriptCheck CheckScript(const RenameListModel& list, const QString& listedFolder,
                        const RenamePlan& plan) {
    const QString prefix = FolderPrefix(listedFolder);
    const bool prefixUnscriptable = Unscriptable(prefix);
    const std::vector<RenameRow>& rows = list.rows();
    std::vector<LineFailure> leftOut;
    // A row of another folder, or one the plan refused for the script method, gets no line, so
    // its names cannot harm the script; any other row's names must fit a line.
    const QString unscriptable = ConflictText(rows, {Conflict::ScriptCannotHold});
    std::vector<bool> leftOutRow(rows.size(), false);
    for (const RowRefusal& refusal : plan.refused) {
        const RenameRow& row = rows[size_t(refusal.row)];
        const bool outside = !OutsideFolderRefusal(row, listedFolder).isEmpty();
        // SplitByFolder makes its refusal with this same ConflictText call, so equal text marks a
        // row left out for its names. Were the two texts to differ, such a row would be caught
        // below and stop the whole script.
        leftOutRow[size_t(refusal.row)] = outside || refusal.reason == unscriptable;
        const QString folder = outside ? FolderPrefix(row.folder) : prefix;
        leftOut.push_back({0, folder + row.oldName, row.newName, refusal.reason});
    }
    std::vector<std::size_t> refusedRows;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenameRow& row = rows[i];
        if (!leftOutRow[i] &&
            (prefixUnscriptable || Unscriptable(row.oldName) || Unscriptable(row.newName)))
            refusedRows.push_back(i);
    }
    if (!refusedRows.empty()) {
        // With 12 such rows, ten are named and the last line reads "and 2 more rows."; row numbers
        // count from 1.
        const QStringList refused = FirstNamed(
            refusedRows, kRowsNamed,
            [&](std::size_t i) {
                return QCoreApplication::translate("BatchScript", "row %1: %2")
                    .arg(i + 1)
                    .arg(Shown(rows[i].oldName));
            },
            QCoreApplication::translate("BatchScript", "and %1 more rows."));
        return {RefusalText() + QLatin1Char('\n') + refused.join(QLatin1Char('\n')), {}};
    }
    return {{}, std::move(leftOut)};
}

} // namespace

ScriptLines::ScriptLines(const QString& folder, const std::vector<RenameStep>& steps, Order order)
    : steps(steps)
    , order(order) {
    // Each line repeats the folder, so it is encoded and its "%" doubled once, here. The temporary
    // cuts `prefix` to size as the statement ends.
    ScriptBytes(prefix).AppendName(FolderPrefix(folder));
}

bool ScriptLines::Append(QByteArray& bytes, qsizetype limit) {
    ScriptBytes script(bytes);
    // The limit counts what `bytes` held on entry and is tested before a line, so the text may
    // pass it by part of one. `written` outlasts the call: the next one goes on from there.
    for (; written < steps.size() && script.size() < limit; ++written) {
        // Going back takes the last step first, names swapped. Steps b to c, a to b come out as b
        // to a, then c to b; in forward order c would go to b while b is still taken.
        const bool back = order == Order::Back;
        const RenameStep& step = steps[back ? steps.size() - 1 - written : written];
        script.AppendLine(prefix, back ? step.to : step.from, back ? step.from : step.to);
    }
    return written < steps.size();
}

// The function holds this object's address, so the object must outlive it. A call fills a block to
// about 64 KiB and gives false along with the last lines.
ContentBlocks ScriptLines::Blocks() {
    return [this](QByteArray& block) { return Append(block, 1 << 16); };
}

// An estimate, not a bound: 14 of the 48 bytes are the command, quotes and line end, which leaves
// 34 for the two names.
qsizetype ScriptLines::ExpectedSize() const {
    return qsizetype(steps.size()) * (prefix.size() + 48);
}

// A quote would end the quoted name, and a line break the command. "%" is not among them, since
// PutName doubles it.
bool ScriptLineCanHold(QStringView text) {
    return !HoldsAnyUnit(std::u16string_view(text.utf16(), std::size_t(text.size())),
                         {u'"', u'\r', u'\n', u'\0'});
}

BatchScriptText BuildBatchScript(const RenameListModel& list, const QString& listedFolder,
                                 const RenamePlan& plan) {
    ScriptCheck check = CheckScript(list, listedFolder, plan);
    if (!check.refusal.isEmpty())
        return {{}, check.refusal, {}};
    ScriptLines lines(listedFolder, plan.steps);
    QByteArray bytes;
    bytes.reserve(lines.ExpectedSize());
    // Without a limit to reach, one call writes all the steps, so its result is not needed.
    lines.Append(bytes, std::numeric_limits<qsizetype>::max());
    return {bytes, {}, std::move(check.leftOut)};
}

BatchFileOutcome WriteBatchFile(const QString& strBatchFolder, const QString& fileName,
                                const RenameListModel& list, const QString& listedFolder,
                                const RenamePlan& plan, FileOperations& ops,
                                Durability durability) {
    // Only the script's own place; its lines name listedFolder, which may be another folder.
    const QString folder = strBatchFolder.isEmpty() ? QDir::currentPath() : strBatchFolder;
    const QString scriptPath = FolderPrefix(folder) + fileName;
    ScriptCheck check = CheckScript(list, listedFolder, plan);
    // Checked before anything is written, so a refusal leaves a script already at that path as it
    // is.
    if (!check.refusal.isEmpty())
        return {scriptPath, check.refusal, {}};
    ScriptLines lines(listedFolder, plan.steps);
    return {scriptPath, WriteFileSafely(scriptPath, lines.Blocks(), ops, durability),
            std::move(check.leftOut)};
}

std::optional<Message> CreateBatchFile(const RenameListModel& list, const QString& listedFolder,
                                       FileOperations& ops) {
    const QString folder = QDir::currentPath();
    const BatchFileTarget target = ChooseBatchFileTarget(folder);
    // The names ending in 2 and 999 in this text repeat the first and last number
    // ChooseBatchFileTarget tries; they have to change together.
    if (target.path.isEmpty())
        return Message{QCoreApplication::translate(
                           "BatchScript",
                           "No script was written: %1 and every name from %2 to %3 in that "
                           "folder are files that are not scripts of RENAME lines.")
                           .arg(FolderPrefix(folder) + BatchFileName,
                                QStringLiteral("tolvane-2.bat"), QStringLiteral("tolvane-999.bat")),
                       ProgramTitle, MessageIcon::Warning};
    // PlanBatch, unlike PlanScriptBatch, does not leave out a row for names a line cannot hold, so
    // one such row in the listed folder makes CheckScript refuse the whole script.
    const BatchFileOutcome written =
        WriteBatchFile(folder, QFileInfo(target.path).fileName(), list, listedFolder,
                       PlanBatch(list.rows(), listedFolder), ops);
    QString error = written.error;
    if (error.isEmpty())
        error = OpenInDefaultApplication(written.scriptPath);
    // Left-out rows are named only where writing and opening both gave no error; their text then
    // takes the place of one and makes the message a warning.
    if (error.isEmpty() && !written.leftOut.empty()) {
        QStringList lines{
            QCoreApplication::translate("BatchScript", "These files got no line in the script:")};
        for (const LineFailure& row : written.leftOut)
            lines << QCoreApplication::translate("BatchScript", "%1: %2")
                         .arg(QFileInfo(row.sourcePath).fileName(), row.reason);
        error = lines.join(QLatin1Char('\n'));
    }
    QStringList lines;
    if (target.moved && written.ok())
        lines << QCoreApplication::translate("BatchScript",
                                             "%1 is not a script of RENAME lines, so it was left "
                                             "as it is; the script was written to %2 instead.")
                     .arg(FolderPrefix(folder) + BatchFileName, written.scriptPath);
    if (!error.isEmpty())
        lines << error;
    if (lines.isEmpty())
        return std::nullopt;
    // Information remains for a script that went to another name with nothing else to tell.
    return Message{lines.join(QLatin1Char('\n')), ProgramTitle,
                   error.isEmpty() ? MessageIcon::Information : MessageIcon::Warning};
}
