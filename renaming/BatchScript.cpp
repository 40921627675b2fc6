#include "renaming/BatchScript.h"

#include "platform/ProgramLauncher.h"
#include "platform/SafeFileWriter.h"
#include "preview/RenameListModel.h"
#include "renaming/FolderPrefix.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

// Rows named in a refusal; the rest are counted.
constexpr int RowsNamed = 10;

const QString RefusalLead = QStringLiteral("The script was not written, and nothing was renamed: ");
const QString RefusalWhy = QStringLiteral(
    "a double quote, a line break or a NUL character, which a script line cannot carry safely.");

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

QString Scripted(const QString& text) {
    QString doubled = text;
    return doubled.replace(QLatin1Char('%'), QLatin1String("%%"));
}

} // namespace

BatchScriptText BuildBatchScript(const RenameListModel& list, const QString& file1Path) {
    const QString prefix = FolderPrefix(file1Path);
    const std::vector<RenameRow>& rows = list.rows();
    QStringList refused;
    qsizetype refusedCount = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!Unscriptable(SourcePath(rows[i], prefix)) && !Unscriptable(rows[i].newName))
            continue;
        if (++refusedCount <= RowsNamed)
            refused << QStringLiteral("row %1: %2").arg(i + 1).arg(Shown(rows[i].oldName));
    }
    if (refusedCount > RowsNamed)
        refused << QStringLiteral("and %1 more rows.").arg(refusedCount - RowsNamed);
    if (refusedCount > 0)
        return {{},
                RefusalLead + QStringLiteral("the names of these rows hold ") + RefusalWhy +
                    QLatin1Char('\n') + refused.join(QLatin1Char('\n'))};

    QString text;
    for (const RenameRow& row : rows) {
        text += QLatin1String("RENAME \"") + Scripted(SourcePath(row, prefix)) +
                QLatin1String("\" \"") + Scripted(row.newName) + QLatin1String("\"\r\n");
    }
    return {QFile::encodeName(text), {}};
}

BatchFileOutcome WriteBatchFile(const QString& strBatchFolder, const RenameListModel& list,
                                const QString& file1Path, FileOperations& ops) {
    const QString folder = strBatchFolder.isEmpty() ? QDir::currentPath() : strBatchFolder;
    const QString scriptPath = FolderPrefix(folder) + BatchFileName;
    const BatchScriptText script = BuildBatchScript(list, file1Path);
    if (!script.ok())
        return {scriptPath, script.refusal};
    return {scriptPath, WriteFileSafely(scriptPath, script.bytes, ops)};
}

std::optional<Message> CreateBatchFile(const RenameListModel& list, const QString& file1Path,
                                       FileOperations& ops) {
    const BatchFileOutcome written = WriteBatchFile({}, list, file1Path, ops);
    QString error = written.error;
    if (error.isEmpty())
        error = OpenInDefaultApplication(written.scriptPath);
    if (error.isEmpty())
        return std::nullopt;
    return Message{error, ProgramTitle, MessageIcon::Warning};
}
