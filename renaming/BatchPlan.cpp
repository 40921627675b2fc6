#include "renaming/BatchPlan.h"

#include "platform/FolderSnapshot.h"
#include "renaming/BatchScript.h"
#include "renaming/FolderPrefix.h"
#include "renaming/KnownRefusals.h"

#include <QFile>
#include <QHash>

#include <algorithm>

namespace {

// The rows that live in the listed folder, as rows of it, and the refusals of the others.
struct InsideRows {
    std::vector<RenameRow> rows;
    std::vector<int> rowOf; // the list's row of each
    std::vector<RowRefusal> outside;
};

// For the script method, a row whose names a script line cannot hold is refused too.
InsideRows SplitByFolder(const std::vector<RenameRow>& rows, const QString& listedFolder,
                         bool scriptMethod = false) {
    const bool folderHolds = ScriptLineCanHold(FolderPrefix(listedFolder));
    InsideRows inside;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenameRow& row = rows[i];
        QString refusal =
            row.nameNotText ? NameNotTextReason() : OutsideFolderRefusal(row, listedFolder);
        if (refusal.isEmpty() && scriptMethod && row.newName != row.oldName &&
            ScriptCannotHoldRow(row, folderHolds))
            refusal = ConflictText(rows, {Conflict::ScriptCannotHold});
        if (!refusal.isEmpty()) {
            inside.outside.push_back({int(i), refusal, -1});
            continue;
        }
        inside.rows.push_back({rows[i].oldName, rows[i].newName, {}});
        inside.rowOf.push_back(int(i));
    }
    return inside;
}

// The plan of the inside rows in the list's row numbers, the outside rows' refusals merged in.
RenamePlan InListRows(RenamePlan plan, const InsideRows& inside) {
    const auto listRow = [&](int row) { return row < 0 ? row : inside.rowOf[std::size_t(row)]; };
    for (RenameStep& step : plan.steps) {
        step.row = listRow(step.row);
        step.waitsOn = listRow(step.waitsOn);
    }
    for (RowRefusal& refusal : plan.refused) {
        refusal.row = listRow(refusal.row);
        refusal.waitsOn = listRow(refusal.waitsOn);
    }
    plan.refused.insert(plan.refused.end(), inside.outside.begin(), inside.outside.end());
    std::sort(plan.refused.begin(), plan.refused.end(),
              [](const RowRefusal& a, const RowRefusal& b) { return a.row < b.row; });
    return plan;
}

// Each step gets the identity of the file its row listed; a row that listed none (a row of the
// command line, a list edited by hand) that of the file at its old name in the snapshot (its
// names and, in step with them, its files).
void AddIdentities(RenamePlan& plan, const std::vector<RenameRow>& rows,
                   const std::vector<QString>& names, const std::vector<FileIdentity>& files) {
    QHash<QString, FileIdentity> fileAt;
    for (RenameStep& step : plan.steps) {
        const RenameRow& row = rows[std::size_t(step.row)];
        if (row.file.known()) {
            step.file = row.file;
            continue;
        }
        if (fileAt.isEmpty()) {
            fileAt.reserve(qsizetype(names.size()));
            for (std::size_t i = 0; i < names.size(); ++i)
                fileAt.insert(names[i], files[i]);
        }
        step.file = fileAt.value(row.oldName);
    }
}

RenamePlan PlanFor(const std::vector<RenameRow>& rows, const QString& listedFolder,
                   const FolderHandle& folder, FileOperations& ops, bool scriptMethod,
                   std::shared_ptr<const DirectoryListing> current, ConflictIndex listIndex,
                   const std::vector<RowCheck>* listChecks) {
    std::vector<FolderNames> folders;
    FolderSnapshot snapshot;
    const bool everyFileKnown = std::all_of(rows.begin(), rows.end(),
                                            [](const RenameRow& row) { return row.file.known(); });
    // A read that is still the folder as it is now serves as well as a new one, where no row
    // needs the file at its name looked up in it (the read let its files go once listed).
    if (current != nullptr && current->ok() && everyFileKnown) {
        const bool ignoresCase = ReadIgnoresCase(folder, *current);
        folders.push_back({{}, {}, ignoresCase, std::move(current)});
    } else {
        // An index of another read serves nothing: it goes before the new read is made.
        listIndex = {};
        snapshot = ReadFolderSnapshot(folder, ops);
        // The check takes the snapshot's names, not a copy of them.
        if (snapshot.ok())
            folders.push_back({{}, std::move(snapshot.names), snapshot.ignoresCase});
    }
    RenamePlan plan;
    // A folder listing, the common case, is planned as it stands, without a copy of its rows:
    // its steps carry their rows' files already.
    const bool folderHolds = !scriptMethod || ScriptLineCanHold(FolderPrefix(listedFolder));
    if (folderHolds && std::all_of(rows.begin(), rows.end(), [&](const RenameRow& row) {
            return row.folder.isEmpty() && !row.nameNotText &&
                   !(scriptMethod && ScriptCannotHoldRow(row, true));
        })) {
        plan = PlanRenames(rows, folders, std::move(listIndex), listChecks);
        if (everyFileKnown)
            return plan;
    } else {
        // The list's index numbers every row, not the inside ones alone.
        listIndex = {};
        const InsideRows inside = SplitByFolder(rows, listedFolder, scriptMethod);
        plan = InListRows(PlanRenames(inside.rows, folders), inside);
    }
    AddIdentities(plan, rows, folders.empty() ? snapshot.names : folders.front().names,
                  snapshot.files);
    return plan;
}

FolderHandle Opened(const QString& listedFolder) {
    return FolderHandle::Open(QFile::encodeName(listedFolder).toStdString());
}

} // namespace

RenamePlan PlanBatch(const std::vector<RenameRow>& rows, const QString& listedFolder) {
    PosixFileOperations ops;
    return PlanFor(rows, listedFolder, Opened(listedFolder), ops, false, nullptr, {}, nullptr);
}

RenamePlan PlanBatch(const std::vector<RenameRow>& rows, const QString& listedFolder,
                     const FolderHandle& folder, FileOperations& ops,
                     std::shared_ptr<const DirectoryListing> current, ConflictIndex listIndex,
                     const std::vector<RowCheck>* listChecks) {
    return PlanFor(rows, listedFolder, folder, ops, false, std::move(current), std::move(listIndex),
                   listChecks);
}

RenamePlan PlanScriptBatch(const std::vector<RenameRow>& rows, const QString& listedFolder) {
    PosixFileOperations ops;
    return PlanFor(rows, listedFolder, Opened(listedFolder), ops, true, nullptr, {}, nullptr);
}

RenamePlan PlanScriptBatch(const std::vector<RenameRow>& rows, const QString& listedFolder,
                           const FolderHandle& folder, FileOperations& ops,
                           std::shared_ptr<const DirectoryListing> current, ConflictIndex listIndex,
                           const std::vector<RowCheck>* listChecks) {
    return PlanFor(rows, listedFolder, folder, ops, true, std::move(current), std::move(listIndex),
                   listChecks);
}

ConflictIndex ListConflictIndex(const std::vector<RenameRow>& rows, const QString& listedFolder) {
    return ListConflictIndex(rows, listedFolder,
                             std::make_shared<const DirectoryListing>(ReadDirectory(listedFolder)));
}

ConflictIndex ListConflictIndex(const std::vector<RenameRow>& rows, const QString& listedFolder,
                                std::shared_ptr<const DirectoryListing> read) {
    std::vector<FolderNames> folders;
    if (!read->ok())
        return ConflictIndex(rows, std::move(folders));
    const bool ignoresCase = ReadIgnoresCase(listedFolder, *read);
    // The rows' folders as the check groups them: empty for a listing; a command-line row's own
    // folder where that is the listed one.
    const QString* last = nullptr;
    for (const RenameRow& row : rows) {
        if (last != nullptr && row.folder == *last)
            continue;
        last = &row.folder.text();
        const bool listed = std::any_of(folders.begin(), folders.end(), [&](const FolderNames& f) {
            return f.folder == row.folder;
        });
        if (!listed && OutsideFolderRefusal(row, listedFolder).isEmpty())
            folders.push_back({row.folder, {}, ignoresCase, read});
    }
    return ConflictIndex(rows, std::move(folders));
}
