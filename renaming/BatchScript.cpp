#include "renaming/BatchScript.h"

#include "platform/ProgramLauncher.h"
#include "platform/SafeFileWriter.h"
#include "preview/RenameListModel.h"
#include "renaming/BatchPlan.h"
#include "renaming/FolderPrefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

// Rows named in a refusal; the rest are counted.
constexpr int RowsNamed = 10;

const QString RefusalText = QStringLiteral(
    "The script was not written, and nothing was renamed: the names of these rows hold a double "
    "quote, a line break or a NUL character, which a script line cannot carry safely.");

bool Unscriptable(const QString& text) {
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
            c == QChar(0))
            return true;
    }
    return false;
}

// A name as a message line shows it: its line breaks and NUL as blanks.
QString Shown(QString name) {
    for (QChar& c : name) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QChar(0))
            c = QLatin1Char(' ');
    }
    return name;
}

// Appends the text with "%" doubled; most names hold none, and are appended whole.
void AppendScripted(QString& script, const QString& text) {
    if (!text.contains(QLatin1Char('%'))) {
        script += text;
        return;
    }
    for (const QChar c : text) {
        script += c;
        if (c == QLatin1Char('%'))
            script += c;
    }
}

} // namespace

BatchScriptText BuildBatchScript(const RenameListModel& list, const QString& file1Path) {
    return BuildBatchScript(list, file1Path, RowOrderPlan(list.rows(), file1Path));
}

BatchScriptText BuildBatchScript(const RenameListModel& list, const QString& file1Path,
                                 const RenamePlan& plan) {
    const QString prefix = FolderPrefix(file1Path);
    const bool prefixUnscriptable = Unscriptable(prefix);
    const std::vector<RenameRow>& rows = list.rows();
    std::vector<LineFailure> leftOut;
    std::vector<bool> outside(rows.size(), false);
    for (const RowRefusal& refusal : plan.refused) {
        const RenameRow& row = rows[size_t(refusal.row)];
        outside[size_t(refusal.row)] = !OutsideFolderRefusal(row, file1Path).isEmpty();
        const QString folder = outside[size_t(refusal.row)] ? FolderPrefix(row.folder) : prefix;
        leftOut.push_back({0, folder + row.oldName, row.newName, refusal.reason});
    }
    QStringList refused;
    qsizetype refusedCount = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RenameRow& row = rows[i];
        if (outside[i] ||
            (!prefixUnscriptable && !Unscriptable(row.oldName) && !Unscriptable(row.newName)))
            continue;
        if (++refusedCount <= RowsNamed)
            refused << QStringLiteral("row %1: %2").arg(i + 1).arg(Shown(row.oldName));
    }
    if (refusedCount > RowsNamed)
        refused << QStringLiteral("and %1 more rows.").arg(refusedCount - RowsNamed);
    if (refusedCount > 0)
        return {{}, RefusalText + QLatin1Char('\n') + refused.join(QLatin1Char('\n')), {}};

    QString text;
    text.reserve(qsizetype(plan.steps.size()) * (prefix.size() + 48));
    for (const RenameStep& step : plan.steps) {
        text += QLatin1String("RENAME \"");
        AppendScripted(text, prefix);
        AppendScripted(text, step.from);
        text += QLatin1String("\" \"");
        AppendScripted(text, step.to);
        text += QLatin1String("\"\r\n");
    }
    return {QFile::encodeName(text), {}, std::move(leftOut)};
}

BatchFileOutcome WriteBatchFile(const QString& strBatchFolder, const RenameListModel& list,
                                const QString& file1Path, FileOperations& ops,
                                Durability durability) {
    return WriteBatchFile(strBatchFolder, BatchFileName, list, file1Path,
                          PlanBatch(list.rows(), file1Path), ops, durability);
}

BatchFileOutcome WriteBatchFile(const QString& strBatchFolder, const QString& fileName,
                                const RenameListModel& list, const QString& file1Path,
                                const RenamePlan& plan, FileOperations& ops,
                                Durability durability) {
    const QString folder = strBatchFolder.isEmpty() ? QDir::currentPath() : strBatchFolder;
    const QString scriptPath = FolderPrefix(folder) + fileName;
    const BatchScriptText script = BuildBatchScript(list, file1Path, plan);
    if (!script.ok())
        return {scriptPath, script.refusal, {}};
    return {scriptPath, WriteFileSafely(scriptPath, script.bytes, ops, durability), script.leftOut};
}

std::optional<Message> CreateBatchFile(const RenameListModel& list, const QString& file1Path,
                                       FileOperations& ops) {
    const BatchFileOutcome written = WriteBatchFile({}, list, file1Path, ops);
    QString error = written.error;
    if (error.isEmpty())
        error = OpenInDefaultApplication(written.scriptPath);
    if (error.isEmpty() && !written.leftOut.empty()) {
        QStringList lines{QStringLiteral("These files got no line in the script:")};
        for (const LineFailure& row : written.leftOut)
            lines << QStringLiteral("%1: %2").arg(QFileInfo(row.sourcePath).fileName(), row.reason);
        error = lines.join(QLatin1Char('\n'));
    }
    if (error.isEmpty())
        return std::nullopt;
    return Message{error, ProgramTitle, MessageIcon::Warning};
}
