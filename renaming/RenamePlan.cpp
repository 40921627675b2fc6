#include "renaming/RenamePlan.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Temporary names, ".tolvane-swap-N" with the lowest N free in the folder. A name is free when
// no entry of the folder and no row of it, before or after, carries it (as the folder compares
// names), so no step can meet it.
class TemporaryNames {
public:
    TemporaryNames(const std::vector<RenameRow>& rows, const std::vector<FolderNames>& folders)
        : rows(rows)
        , folders(folders) {}

    QString In(const QString& folder) {
        QSet<QString>& used = Used(folder);
        int& number = nextNumber[folder];
        QString name;
        do
            name = QStringLiteral(".tolvane-swap-%1").arg(++number);
        while (used.contains(name));
        used.insert(name);
        return name;
    }

private:
    // Built once per folder, on its first cycle.
    QSet<QString>& Used(const QString& folder) {
        const auto found = used.find(folder);
        if (found != used.end())
            return found.value();
        QSet<QString>& names = used[folder];
        bool ignoresCase = false;
        for (const FolderNames& listed : folders) {
            if (listed.folder != folder)
                continue;
            ignoresCase = listed.ignoresCase;
            ForEachNameRun(listed, [&](const std::vector<QString>& run) {
                for (const QString& name : run)
                    names.insert(ignoresCase ? name.toCaseFolded() : name);
            });
        }
        for (const RenameRow& row : rows) {
            if (row.folder != folder)
                continue;
            names.insert(ignoresCase ? row.oldName.toCaseFolded() : row.oldName);
            names.insert(ignoresCase ? row.newName.toCaseFolded() : row.newName);
        }
        return names;
    }

    const std::vector<RenameRow>& rows;
    const std::vector<FolderNames>& folders;
    QHash<QString, QSet<QString>> used;
    QHash<QString, int> nextNumber;
};

// Whether the check's caller refused a row (CheckConflicts' `refused`), which its names alone
// would not have.
bool RefusesAny(const std::vector<RowCheck>& checks) {
    return std::any_of(checks.begin(), checks.end(), [](const RowCheck& check) {
        return check.conflict == Conflict::OutsideFolder ||
               check.conflict == Conflict::ScriptCannotHold;
    });
}

// The rows' verdicts: `checked` where it was made against `index` and that serves them, else
// the rows checked against `index` where it serves them, else against an index of their own
// (held in `made`); either index is let go before the steps are planned. At 32,767 rows the
// check took 3 ms of the 5 that planning a batch took, to give the list's marks once more.
const std::vector<RowCheck>& Checked(const std::vector<RenameRow>& rows,
                                     const std::vector<FolderNames>& folders, ConflictIndex index,
                                     const std::vector<RowCheck>* checked,
                                     std::vector<RowCheck>& made) {
    if (!index.Serves(rows, folders)) {
        index = {};
        made = CheckConflicts(rows, folders);
        return made;
    }
    if (checked != nullptr && checked->size() == rows.size() && !RefusesAny(*checked))
        return *checked;
    made = CheckConflicts(rows, index);
    return made;
}

} // namespace

RenamePlan PlanRenames(const std::vector<RenameRow>& rows, const std::vector<FolderNames>& folders,
                       ConflictIndex index, const std::vector<RowCheck>* checked) {
    std::vector<RowCheck> made;
    const std::vector<RowCheck>& checks = Checked(rows, folders, std::move(index), checked, made);
    RenamePlan plan;
    plan.steps.reserve(rows.size());
    TemporaryNames temporaries(rows, folders);
    // A byte a row, not a bit: it is looked at two or three times a row.
    std::vector<unsigned char> planned(rows.size(), 0);
    std::vector<int> chain;
    int cycles = 0;

    const auto add = [&](int row, const QString& from, const QString& to, int waitsOn, int cycle) {
        plan.steps.push_back({row, from, to, waitsOn, cycle, rows[size_t(row)].file});
        planned[size_t(row)] = 1;
    };

    for (std::size_t start = 0; start < rows.size(); ++start) {
        const RowCheck& check = checks[start];
        if (check.conflict != Conflict::None) {
            plan.refused.push_back({int(start), ConflictText(rows, check),
                                    check.conflict == Conflict::HeldBack ? check.waitsOn : -1});
            continue;
        }
        if (planned[start])
            continue;
        // Most rows wait on nothing still to come: their step is the row itself.
        const int waitsOn = check.waitsOn;
        if (waitsOn < 0 || (waitsOn != int(start) && planned[size_t(waitsOn)])) {
            add(int(start), rows[start].oldName, rows[start].newName, waitsOn, -1);
            continue;
        }
        // Follow what this row waits on until a row that waits on nothing still to come, or
        // back to this row: each row has at most one row waiting on it, so a walk never meets
        // a row planned on another walk except at its end.
        chain.assign(1, int(start));
        bool cycle = false;
        while (true) {
            const int next = checks[size_t(chain.back())].waitsOn;
            if (next < 0 || planned[size_t(next)])
                break;
            if (next == int(start)) {
                cycle = true;
                break;
            }
            chain.push_back(next);
        }
        if (!cycle) {
            for (auto row = chain.rbegin(); row != chain.rend(); ++row) {
                const RenameRow& entry = rows[size_t(*row)];
                add(*row, entry.oldName, entry.newName, checks[size_t(*row)].waitsOn, -1);
            }
            continue;
        }
        // chain[0] waits on chain[1], ..., the last waits on chain[0]: free chain[0]'s name
        // first, then each row once the name it takes is free, chain[0] last.
        const RenameRow& first = rows[start];
        const QString temporary = temporaries.In(first.folder);
        const int id = cycles++;
        add(int(start), first.oldName, temporary, -1, id);
        for (auto row = chain.rbegin(); row != chain.rend() - 1; ++row)
            add(*row, rows[size_t(*row)].oldName, rows[size_t(*row)].newName, -1, id);
        add(int(start), temporary, first.newName, -1, id);
    }
    return plan;
}
