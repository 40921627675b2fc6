/*
 * Marks, row by row, what a batch would refuse because of its folder or, for the script method,
 * its names.
 */
#include "renaming/KnownRefusals.h"

#include "renaming/BatchScript.h"
#include "renaming/FolderPrefix.h"

bool ScriptCannotHoldRow(const RenameRow& row, bool folderHolds) {
    return !folderHolds || !ScriptLineCanHold(row.oldName) || !ScriptLineCanHold(row.newName);
}

std::vector<Conflict> KnownRefusals(const std::vector<RenameRow>& rows, const QString& listedFolder,
                                    bool scriptMethod) {
    const bool folderHolds = ScriptLineCanHold(FolderPrefix(listedFolder));
    std::vector<Conflict> refused;
    // Rows come in runs of one folder; each run's folder is resolved once (a lookup on disk),
    // since this runs at every preview.
    const QString* lastFolder = nullptr;
    bool lastOutside = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RenameRow& row = rows[i];
        // The pointer stays valid because the rows are not changed during the walk; a null one
        // makes the first row resolve its folder.
        if (lastFolder == nullptr || row.folder != *lastFolder) {
            lastFolder = &row.folder.text();
            lastOutside = !OutsideFolderRefusal(row, listedFolder).isEmpty();
        }
        Conflict conflict = Conflict::None;
        // The folder is tested first, so a row that fails both tests is marked OutsideFolder.
        if (lastOutside)
            conflict = Conflict::OutsideFolder;
        else if (scriptMethod && ScriptCannotHoldRow(row, folderHolds))
            conflict = Conflict::ScriptCannotHold;
        if (conflict == Conflict::None)
            continue;
        // Sized at the first refusal, so indexes match the rows and those already passed read
        // None.
        if (refused.empty())
            refused.resize(rows.size(), Conflict::None);
        refused[i] = conflict;
    }
    return refused;
}
