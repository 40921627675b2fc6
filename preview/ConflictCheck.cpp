#include "preview/ConflictCheck.h"

#include <QFile>
#include <QHash>
#include <QSet>

namespace {

// The rows of one folder, with the names they and the folder's files take. Names are compared
// as the file system compares them: case-folded where it ignores case.
struct FolderGroup {
    const FolderNames* disk = nullptr;
    QSet<QString> present;
    QHash<QString, int> renamerOf; // a name -> the first row that renames the file of that name
    QHash<QString, int> takers;    // a new name -> how many rows end up with it

    bool ignoresCase() const { return disk != nullptr && disk->ignoresCase; }
    QString Key(const QString& name) const { return ignoresCase() ? name.toCaseFolded() : name; }
};

Conflict FormOf(const QString& name) {
    if (name.isEmpty())
        return Conflict::EmptyName;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return Conflict::DotName;
    if (name.contains(QLatin1Char('/')))
        return Conflict::HoldsSlash;
    if (name.contains(QChar(0)))
        return Conflict::HoldsNul;
    // A UTF-16 unit takes at most three bytes as stored, so only long names need encoding.
    if (name.size() * 3 > kMaxNameBytes && QFile::encodeName(name).size() > kMaxNameBytes)
        return Conflict::TooLong;
    return Conflict::None;
}

// Rows of a command-line list may come from several folders; a folder listing has one.
std::vector<FolderGroup> GroupRows(const std::vector<RenameRow>& rows,
                                   const std::vector<FolderNames>& folders,
                                   std::vector<int>& groupOfRow) {
    std::vector<FolderGroup> groups;
    QHash<QString, int> groupOfFolder;
    for (const FolderNames& folder : folders) {
        if (groupOfFolder.contains(folder.folder))
            continue;
        groupOfFolder.insert(folder.folder, int(groups.size()));
        groups.push_back({&folder, {}, {}, {}});
    }
    groupOfRow.resize(rows.size());
    const QString* lastFolder = nullptr;
    int lastGroup = -1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString& folder = rows[i].folder;
        if (lastFolder == nullptr || folder != *lastFolder) {
            auto found = groupOfFolder.constFind(folder);
            if (found == groupOfFolder.cend()) {
                found = groupOfFolder.insert(folder, int(groups.size()));
                groups.push_back({});
            }
            lastFolder = &folder;
            lastGroup = found.value();
        }
        groupOfRow[i] = lastGroup;
    }
    for (FolderGroup& group : groups) {
        if (group.disk == nullptr)
            continue;
        group.present.reserve(qsizetype(group.disk->names.size()));
        for (const QString& name : group.disk->names)
            group.present.insert(group.Key(name));
    }
    return groups;
}

// A row waiting on a row that cannot be renamed cannot be renamed either; so, in turn, can the
// row waiting on it. Each row is walked once: a chain is settled as a whole.
void HoldBackChains(std::vector<RowCheck>& checks, const std::vector<bool>& noOp) {
    enum : unsigned char { Unseen, OnPath, Settled };
    std::vector<unsigned char> state(checks.size(), Unseen);
    std::vector<int> path;
    for (std::size_t start = 0; start < checks.size(); ++start) {
        if (noOp[start] || checks[start].conflict != Conflict::None || state[start] == Settled)
            continue;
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

std::vector<RowCheck> CheckConflicts(const std::vector<RenameRow>& rows,
                                     const std::vector<FolderNames>& folders) {
    const std::size_t count = rows.size();
    std::vector<RowCheck> checks(count);
    std::vector<bool> noOp(count, false);
    std::vector<int> groupOfRow;
    std::vector<FolderGroup> groups = GroupRows(rows, folders, groupOfRow);
    std::vector<QString> newKeys(count);

    for (std::size_t i = 0; i < count; ++i) {
        const RenameRow& row = rows[i];
        FolderGroup& group = groups[size_t(groupOfRow[i])];
        noOp[i] = row.newName == row.oldName;
        Conflict conflict = noOp[i] ? Conflict::None : FormOf(row.newName);
        if (conflict == Conflict::None)
            newKeys[i] = group.Key(row.newName);
        if (!newKeys[i].isEmpty())
            ++group.takers[newKeys[i]];
        if (noOp[i])
            continue;
        const QString oldKey = group.Key(row.oldName);
        if (conflict == Conflict::None && group.disk != nullptr && !group.present.contains(oldKey))
            conflict = Conflict::FileMissing;
        // Every row that renames its file is recorded, refused or not: its file keeps its old
        // name until it moves, so a row that wants that name has to wait on it.
        const auto renamer = group.renamerOf.constFind(oldKey);
        if (renamer == group.renamerOf.cend())
            group.renamerOf.insert(oldKey, int(i));
        else if (conflict == Conflict::None)
            conflict = Conflict::SameFile;
        checks[i].conflict = conflict;
    }

    for (std::size_t i = 0; i < count; ++i) {
        if (noOp[i] || checks[i].conflict != Conflict::None)
            continue;
        const FolderGroup& group = groups[size_t(groupOfRow[i])];
        if (group.takers.value(newKeys[i]) > 1) {
            checks[i].conflict = Conflict::SameNewName;
            continue;
        }
        const int renamer = group.renamerOf.value(newKeys[i], -1);
        // Without a listing, the rows' own old names are the files known to be there.
        const bool taken =
            group.disk != nullptr ? group.present.contains(newKeys[i]) : renamer >= 0;
        if (!taken)
            continue;
        if (renamer < 0)
            checks[i].conflict = Conflict::TargetExists;
        else
            checks[i].waitsOn = renamer;
    }

    HoldBackChains(checks, noOp);
    return checks;
}

QString ConflictText(const std::vector<RenameRow>& rows, const RowCheck& check) {
    switch (check.conflict) {
    case Conflict::None:
        return {};
    case Conflict::EmptyName:
        return QStringLiteral("The new name is empty.");
    case Conflict::DotName:
        return QStringLiteral("The new name cannot be \".\" or \"..\".");
    case Conflict::HoldsSlash:
        return QStringLiteral("The new name holds \"/\".");
    case Conflict::HoldsNul:
        return QStringLiteral("The new name holds a NUL character.");
    case Conflict::TooLong:
        return QStringLiteral("The new name is longer than the file system allows (255 bytes).");
    case Conflict::FileMissing:
        return QStringLiteral("The file no longer exists.");
    case Conflict::SameFile:
        return QStringLiteral("Another row renames the same file.");
    case Conflict::SameNewName:
        return QStringLiteral("Another row gets the same new name.");
    case Conflict::TargetExists:
        return QStringLiteral("A file of that name exists and no row moves it away.");
    case Conflict::HeldBack:
        return QStringLiteral("Waits on row %1 (%2), which cannot be renamed.")
            .arg(check.waitsOn + 1)
            .arg(rows[size_t(check.waitsOn)].oldName);
    }
    return {};
}
