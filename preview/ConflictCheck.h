#pragma once

#include "platform/DirectoryReader.h"
#include "preview/NameTable.h"
#include "rows/RenameRow.h"
#include "rows/RowCheck.h"

#include <QString>

#include <memory>
#include <vector>

// What stands in one folder that rows live in, as read just before the check: every entry's
// name (hidden ones and folders too, since any of them blocks a new name), and whether the
// folder's file system ignores case. folder is the RenameRow::folder of its rows: empty for the
// listed folder. About a folder that is not given nothing is known: its rows are checked only
// against each other. The names are given one by one, or as a read of the folder, every entry of
// which counts: shared, not copied, so that a big folder's names are held once, for the window
// and the index alike; the index keeps the read as it was (nothing may change a read it holds).
struct FolderNames {
    QString folder;
    std::vector<QString> names;
    bool ignoresCase = false;
    std::shared_ptr<const DirectoryListing> read = {};
};

// Each run of a folder's names: those given one by one, then the entries of its read.
template <typename Visit> void ForEachNameRun(const FolderNames& folder, Visit visit) {
    visit(folder.names);
    if (folder.read != nullptr) {
        for (const auto* run :
             {&folder.read->names, &folder.read->subfolders, &folder.read->otherNames})
            visit(*run);
    }
}

// What the check knows before it looks at a new name: which folder each row lives in, the
// names each folder holds, and each row's old name among them. Building it takes about as long
// as a check; it depends on the rows' old names and the folders only, never on the rules, so
// one index serves every preview and every edit of column 1 until the list is filled anew,
// rows are removed, or a folder is read again. It keeps the folders' names it is given (moved
// in or shared, they cost nothing more) and its own reference to each row's old name that is not
// among them: a row's old name is almost always a name of its folder already.
class ConflictIndex {
public:
    ConflictIndex() = default;
    explicit ConflictIndex(const std::vector<RenameRow>& rows, std::vector<FolderNames> folders);

    // Built for a list of this many rows.
    std::size_t rowCount() const { return oldNameOfRow.size(); }
    // Whether the index is the one these rows over these folders would give: the rows have the
    // old names and folders it numbered, and the folders are the ones it keeps, each with the
    // same names or the very same read (a read never changes while it is shared). An index kept
    // from an earlier check serves a later one only then; checking costs a comparison of each
    // row's old name, a fraction of building the index anew.
    bool Serves(const std::vector<RenameRow>& rows, const std::vector<FolderNames>& folders) const;

private:
    friend std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>&, const ConflictIndex&,
                                                const std::vector<Conflict>&);
    friend std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>&,
                                                const std::vector<FolderNames>&);

    // For one check over folders that outlive it: their names are viewed where they are, not
    // kept (a planned batch's snapshot of the folder is not copied once more).
    struct Borrowed {};
    ConflictIndex(const std::vector<RenameRow>& rows, const std::vector<FolderNames>& folders,
                  Borrowed);
    void Number(const std::vector<RenameRow>& rows, const std::vector<FolderNames>& folders);

    int GroupOf(std::size_t row) const { return groupOfRow.empty() ? 0 : groupOfRow[row]; }

    std::vector<int> groupOfRow;           // empty while every row is in group 0
    std::vector<unsigned char> groupKnown; // a listing was given for the folder; looked at a row
    std::vector<bool> groupIgnoresCase;
    // The characters the table looks at: the folders' names, and the rows' old names not there.
    std::vector<FolderNames> keptFolders;
    std::vector<QString> keptNames;
    NameTable table;
    std::vector<bool> present; // by name number: the folder holds that name
    std::vector<int> oldNameOfRow;
};

// Checks every row's new name against the name rules, the other rows and the files of its
// folder, with hash tables only (no pairwise comparison). A row whose new name equals its old
// name is never a conflict. A row waiting on a row that cannot be renamed is held back, along
// its whole chain. The index must have been built for these rows. `refused`, when not empty,
// holds one entry a row: a refusal the caller knows already (OutsideFolder, ScriptCannotHold),
// which takes the place of whatever the names would give, or Conflict::None.
std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>& rows, const ConflictIndex& index,
                                     const std::vector<Conflict>& refused = {});
// The same with an index built for this check alone.
std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>& rows,
                                     const std::vector<FolderNames>& folders);
