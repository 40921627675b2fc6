#include "preview/ConflictCheck.h"

#include "metadata/RowFields.h"
#include "platform/FileOperationsText.h"
#include "preview/NameTable.h"

#include <QHash>

#include <algorithm>
#include <array>

namespace {

// How many names ahead a pass over the name table fetches the cell it will need.
constexpr std::size_t kPrefetchAhead = 16;

RowCheck FormOf(const RenameRow& row) {
    if (!row.fieldProblem.isEmpty())
        return {row.fieldProblem == PendingReason() ? Conflict::FieldsPending
                                                    : Conflict::FieldMissing};
    const NameProblem problem = NewNameProblem(row.newName);
    return {problem == NameProblem::None ? Conflict::None : Conflict::BadName, problem};
}

// The hash of each name of a pass, made kPrefetchAhead names before its turn so that its cell
// can be fetched meanwhile (the memory waits then overlap instead of adding up): a ring of them,
// not a vector of one a name.
template <typename HashOf> class HashesAhead {
public:
    HashesAhead(std::size_t count, HashOf hashOf)
        : count(count)
        , hashOf(std::move(hashOf)) {
        for (std::size_t i = 0; i < std::min(count, kPrefetchAhead); ++i)
            ring[i] = this->hashOf(i);
    }
    // The hash of name i, asked for i = 0, 1, 2, ... in turn; `fetch` is given the hash of the
    // name kPrefetchAhead places on.
    template <typename Fetch> std::uint64_t Take(std::size_t i, Fetch fetch) {
        std::uint64_t& slot = ring[i % kPrefetchAhead];
        const std::uint64_t hash = slot;
        if (i + kPrefetchAhead < count) {
            slot = hashOf(i + kPrefetchAhead);
            fetch(slot);
        }
        return hash;
    }

private:
    std::size_t count;
    HashOf hashOf;
    std::array<std::uint64_t, kPrefetchAhead> ring{};
};

// Rows of a command-line list may come from several folders; a folder listing has one. Each
// group is a folder: what is known of it on disk, or nothing. groupOfRow stays empty while every
// row is in group 0, as the rows of a listing are.
std::vector<const FolderNames*> GroupRows(const std::vector<RenameRow>& rows,
                                          const std::vector<FolderNames>& folders,
                                          std::vector<int>& groupOfRow) {
    std::vector<const FolderNames*> groups;
    QHash<QString, int> groupOfFolder;
    for (const FolderNames& folder : folders) {
        if (groupOfFolder.contains(folder.folder))
            continue;
        groupOfFolder.insert(folder.folder, int(groups.size()));
        groups.push_back(&folder);
    }
    groupOfRow.clear();
    for (std::size_t start = 0; start < rows.size();) {
        const RareText& folder = rows[start].folder;
        auto found = groupOfFolder.constFind(folder);
        if (found == groupOfFolder.cend()) {
            found = groupOfFolder.insert(folder, int(groups.size()));
            groups.push_back(nullptr);
        }
        const int group = found.value();
        // The run of rows of this folder, which most often share its text (every row of a
        // listing the one empty text).
        std::size_t end = start + 1;
        while (end < rows.size() &&
               (rows[end].folder.SharesTextWith(folder) || rows[end].folder == folder))
            ++end;
        if (group != 0 && groupOfRow.empty())
            groupOfRow.resize(rows.size(), 0);
        if (!groupOfRow.empty())
            std::fill(groupOfRow.begin() + qsizetype(start), groupOfRow.begin() + qsizetype(end),
                      group);
        start = end;
    }
    return groups;
}

// A row waiting on a row that cannot be renamed cannot be renamed either; so, in turn, can the
// row waiting on it. Each row is walked once: a chain is settled as a whole. (A row that keeps
// its name waits on nothing and nothing waits on it: it is settled free on the spot.)
void HoldBackChains(std::vector<RowCheck>& checks) {
    enum : unsigned char { Unseen, OnPath, Settled };
    std::vector<unsigned char> state(checks.size(), Unseen);
    std::vector<int> path;
    for (std::size_t start = 0; start < checks.size(); ++start) {
        if (checks[start].conflict != Conflict::None || state[start] == Settled)
            continue;
        // Most rows wait on nothing (or on themselves, for a change of case only): free.
        const int waitsOn = checks[start].waitsOn;
        if (waitsOn < 0 || waitsOn == int(start)) {
            state[start] = Settled;
            continue;
        }
        path.clear();
        bool held = false;
        int row = int(start);
        while (true) {
            if (checks[size_t(row)].conflict != Conflict::None) {
                held = true;
                break;
            }
            if (state[size_t(row)] != Unseen) // settled free, or a cycle closed on this path
                break;
            state[size_t(row)] = OnPath;
            path.push_back(row);
            const int next = checks[size_t(row)].waitsOn;
            if (next < 0 || next == row)
                break;
            row = next;
        }
        for (int member : path) {
            state[size_t(member)] = Settled;
            if (held)
                checks[size_t(member)].conflict = Conflict::HeldBack;
        }
    }
}

} // namespace

ConflictIndex::ConflictIndex(const std::vector<RenameRow>& rows, std::vector<FolderNames> folders)
    : keptFolders(std::move(folders)) {
    Number(rows, keptFolders);
}

ConflictIndex::ConflictIndex(const std::vector<RenameRow>& rows,
                             const std::vector<FolderNames>& folders, Borrowed) {
    Number(rows, folders);
}

void ConflictIndex::Number(const std::vector<RenameRow>& rows,
                           const std::vector<FolderNames>& folders) {
    const std::vector<const FolderNames*> groups = GroupRows(rows, folders, groupOfRow);
    std::size_t presentCount = 0;
    for (const FolderNames* disk : groups) {
        groupKnown.push_back(disk != nullptr);
        groupIgnoresCase.push_back(disk != nullptr && disk->ignoresCase);
        if (disk != nullptr)
            ForEachNameRun(*disk,
                           [&](const std::vector<QString>& run) { presentCount += run.size(); });
    }
    // The distinct names: a listed folder's rows bring no names of their own but for files gone
    // since the folder was read; rows of a folder without a listing bring all of theirs.
    std::size_t unlistedRows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        unlistedRows += groups[std::size_t(GroupOf(i))] == nullptr;
    table = NameTable(presentCount + unlistedRows, groupIgnoresCase);
    const auto numberAll = [&](auto nameAt, auto groupAt, std::size_t count, bool kept, auto use) {
        HashesAhead hashes(count, [&](std::size_t i) { return table.Hash(groupAt(i), nameAt(i)); });
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t hash =
                hashes.Take(i, [&](std::uint64_t ahead) { table.Prefetch(ahead); });
            const QString& name = nameAt(i);
            const int id = table.Intern(groupAt(i), name, hash);
            if (std::size_t(id) == present.size()) {
                // The table holds a view of the characters; a copy of the text keeps them where
                // the folders' names do not.
                if (!kept)
                    keptNames.push_back(name);
                present.push_back(false);
            }
            use(i, id);
        }
    };
    for (std::size_t group = 0; group < groups.size(); ++group) {
        if (groups[group] == nullptr)
            continue;
        ForEachNameRun(*groups[group], [&](const std::vector<QString>& names) {
            numberAll([&](std::size_t i) -> const QString& { return names[i]; },
                      [&](std::size_t) { return int(group); }, names.size(), true,
                      [&](std::size_t, int id) { present[std::size_t(id)] = true; });
        });
    }
    oldNameOfRow.resize(rows.size());
    numberAll([&](std::size_t i) -> const QString& { return rows[i].oldName; },
              [&](std::size_t i) { return GroupOf(i); }, rows.size(), false,
              [&](std::size_t i, int id) { oldNameOfRow[i] = id; });
}

bool ConflictIndex::Serves(const std::vector<RenameRow>& rows,
                           const std::vector<FolderNames>& folders) const {
    if (rows.size() != rowCount() || folders.size() != keptFolders.size())
        return false;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const FolderNames& given = folders[i];
        const FolderNames& kept = keptFolders[i];
        if (given.folder != kept.folder || given.ignoresCase != kept.ignoresCase ||
            given.read != kept.read || given.names != kept.names)
            return false;
    }
    std::vector<int> groups;
    GroupRows(rows, folders, groups);
    if (groups != groupOfRow)
        return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // A listed row's old name is most often the very characters the table views, those of
        // the read it was listed from: the same characters are the same name, uncompared.
        const QStringView numbered = table.Name(oldNameOfRow[i]);
        const QString& oldName = rows[i].oldName;
        const bool same = numbered.data() == oldName.data() && numbered.size() == oldName.size();
        if (!same && numbered != oldName)
            return false;
    }
    return true;
}

std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>& rows, const ConflictIndex& index,
                                     const std::vector<Conflict>& refused) {
    Q_ASSERT(rows.size() == index.rowCount());
    Q_ASSERT(refused.empty() || refused.size() == rows.size());
    const std::size_t count = rows.size();
    std::vector<RowCheck> checks(count);
    std::vector<bool> keepsName(count, false);
    // A new name that is an old name or a file of the folder has that name's number; the others
    // are numbered after them in a table of their own, so the index's table is never copied.
    const NameTable& knownNames = index.table;
    const std::size_t known = std::size_t(knownNames.size());
    std::size_t changed = 0; // rows whose new name may be a name no file or row has yet
    for (std::size_t i = 0; i < count; ++i) {
        const RenameRow& row = rows[i];
        if (row.fieldProblem.isEmpty() && row.newName == row.oldName) {
            keepsName[i] = true;
            continue;
        }
        ++changed;
        checks[i] = FormOf(row);
        if (checks[i].conflict == Conflict::FieldMissing ||
            checks[i].conflict == Conflict::FieldsPending)
            checks[i].waitsOn = int(i);
    }
    // Rows that keep their names meet nothing: a list just opened needs no tables at all.
    if (changed == 0)
        return checks;
    // The number of the new name of each row that changes it and is not refused by the end of
    // the first pass, -1 for every other row: only those are looked at again.
    std::vector<int> newId(count, -1);
    // Sized by the rows that change, not all of them: a list just opened, whose new names are its
    // old ones, needs no room for new names at all.
    NameTable table(changed, index.groupIgnoresCase);
    // The first row that renames a name's file, for the names a file may have: the old names.
    std::vector<int> renamer(known, -1);
    // How many rows end up with a name: none, one, or more than one (2).
    std::vector<unsigned char> takers(known + changed, 0);
    // A refused row's new name still joins the table, as a name the row's file would take.
    HashesAhead hashes(count, [&](std::size_t i) {
        return checks[i].conflict == Conflict::None
                   ? knownNames.Hash(index.GroupOf(i), rows[i].newName)
                   : 0;
    });
    for (std::size_t i = 0; i < count; ++i) {
        const RenameRow& row = rows[i];
        const int group = index.GroupOf(i);
        const std::uint64_t hash = hashes.Take(i, [&](std::uint64_t ahead) {
            knownNames.Prefetch(ahead);
            table.Prefetch(ahead);
        });
        Conflict conflict = checks[i].conflict;
        int id = -1;
        if (conflict == Conflict::None) {
            id = knownNames.Find(group, row.newName, hash);
            if (id < 0)
                id = int(known) + table.Intern(group, row.newName, hash);
            unsigned char& taken = takers[std::size_t(id)];
            taken = std::min(taken + 1, 2);
        }
        if (keepsName[i])
            continue;
        if (!refused.empty() && refused[i] != Conflict::None)
            conflict = refused[i];
        const std::size_t oldId = std::size_t(index.oldNameOfRow[i]);
        if (conflict == Conflict::None && index.groupKnown[std::size_t(group)] &&
            !index.present[oldId])
            conflict = Conflict::FileMissing;
        // Every row that renames its file is recorded, refused or not: its file keeps its old
        // name until it moves, so a row that wants that name has to wait on it.
        if (renamer[oldId] < 0)
            renamer[oldId] = int(i);
        else if (conflict == Conflict::None)
            conflict = Conflict::SameFile;
        checks[i].conflict = conflict;
        if (conflict == Conflict::None)
            newId[i] = id;
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (newId[i] < 0)
            continue;
        const std::size_t id = std::size_t(newId[i]);
        if (takers[id] > 1) {
            checks[i].conflict = Conflict::SameNewName;
            continue;
        }
        // A name numbered after the index's is neither a file of a folder nor an old name.
        if (id >= known)
            continue;
        // Without a listing, the rows' own old names are the files known to be there.
        const int mover = renamer[id];
        const bool listed = index.groupKnown[std::size_t(index.GroupOf(i))];
        const bool taken = listed ? bool(index.present[id]) : mover >= 0;
        if (!taken)
            continue;
        if (mover < 0)
            checks[i].conflict = Conflict::TargetExists;
        else
            checks[i].waitsOn = mover;
    }

    HoldBackChains(checks);
    return checks;
}

std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>& rows,
                                     const std::vector<FolderNames>& folders) {
    return CheckConflicts(rows, ConflictIndex(rows, folders, ConflictIndex::Borrowed{}));
}
