#include "renaming/Undo.h"

#include "preview/RenameListModel.h"
#include "renaming/BatchPlan.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Failures named in the message; the rest are counted.
constexpr std::size_t kFailuresNamed = 5;

QString FolderOf(const std::vector<RenameRow>& renamed) {
    return renamed.empty() ? QString() : renamed.front().folder;
}

} // namespace

std::vector<RenameRow> UndoRows(const std::vector<RenameRow>& renamed) {
    std::vector<RenameRow> rows;
    rows.reserve(renamed.size());
    for (const RenameRow& row : renamed)
        rows.push_back({row.newName, row.oldName, row.folder});
    return rows;
}

std::vector<RowFailure> UndoRenaming(const std::vector<RenameRow>& renamed, FileOperations& ops) {
    const std::vector<RenameRow> rows = UndoRows(renamed);
    const QString folder = FolderOf(renamed);
    std::vector<RowFailure> failures;
    CarryOutPlan(
        rows, PlanBatch(rows, folder), folder, ops, [](int) {},
        [&](const RowFailure& failure) { failures.push_back(failure); });
    return failures;
}

Message UndoMessage(const std::vector<RowFailure>& failures, int fileCount) {
    const QString caption = QCoreApplication::translate("Undo", "Undo last renaming");
    if (failures.empty())
        return {QCoreApplication::translate(
                    "Undo", "Every file of the last renaming has its old name again."),
                caption, MessageIcon::Information};
    QStringList lines{QCoreApplication::translate(
                          "Undo", "%n of %1 files could not go back to their old names:", nullptr,
                          int(failures.size()))
                          .arg(fileCount)};
    for (std::size_t i = 0; i < failures.size() && i < kFailuresNamed; ++i) {
        const RowFailure& failure = failures[i];
        lines << QCoreApplication::translate("Undo", "%1 -> %2: %3")
                     .arg(failure.oldName, failure.newName, failure.reason);
    }
    if (failures.size() > kFailuresNamed)
        lines << QCoreApplication::translate("Undo", "and %1 more.")
                     .arg(failures.size() - kFailuresNamed);
    return {lines.join(QLatin1Char('\n')), caption, MessageIcon::Warning};
}

BatchFileOutcome WriteUndoScript(const std::vector<RenameRow>& renamed, const QString& scriptFolder,
                                 FileOperations& ops) {
    RenameListModel list;
    list.AppendRows(UndoRows(renamed));
    const QString folder = FolderOf(renamed);
    return WriteBatchFile(scriptFolder, UndoFileName, list, folder, PlanBatch(list.rows(), folder),
                          ops);
}
