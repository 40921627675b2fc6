#include "renaming/ListFollows.h"

#include "renaming/FolderPrefix.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// Hands each row of the listed folder whose old name a file left by its move to `shown`
// with the move's number, of the batch's `count`: `left(i, name)` tells whether move i left
// the name `name`, and `leftName(i)` makes that name; `shown` says whether it changed the row.
template <typename Left, typename LeftName, typename Shown>
int Follow(std::vector<RenameRow>& rows, std::size_t count, Left left, LeftName leftName,
           const QString& listedFolder, Shown shown) {
    int changed = 0;
    // A folder listing names each file once, and a batch moves its files in the rows' order
    // but where some waited on others: one walk finds most moves, a table of the rest the
    // others. Rows of the command line may name a file twice: every move is looked up.
    std::size_t next = 0;
    std::vector<bool> followed;
    if (std::all_of(rows.begin(), rows.end(),
                    [](const RenameRow& row) { return row.folder.isEmpty(); })) {
        followed.assign(rows.size(), false);
        for (std::size_t i = 0; i < rows.size() && next < count; ++i) {
            RenameRow& row = rows[i];
            if (row.nameNotText || !left(next, row.oldName))
                continue;
            followed[i] = true;
            if (shown(row, next))
                ++changed;
            ++next;
        }
        if (next == count)
            return changed;
    }
    QHash<QString, std::size_t> moves;
    moves.reserve(qsizetype(count - next));
    for (std::size_t i = next; i < count; ++i)
        moves.insert(leftName(i), i);
    // Rows come in runs of one folder; each run's folder is resolved once.
    const QString* lastFolder = nullptr;
    bool inside = false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RenameRow& row = rows[i];
        if (!followed.empty() && followed[i])
            continue;
        if (lastFolder == nullptr || row.folder != *lastFolder) {
            lastFolder = &row.folder.text();
            inside = OutsideFolderRefusal(row, listedFolder).isEmpty();
        }
        const auto move = moves.constFind(row.oldName);
        if (!inside || row.nameNotText || move == moves.cend())
            continue;
        if (shown(row, move.value()))
            ++changed;
    }
    return changed;
}

// Whether the bytes are ASCII, told eight at a time: a byte at a time took half of matching a
// file of an undo to its row.
bool Ascii(const std::string& bytes) {
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t eight = 0;
        std::memcpy(&eight, bytes.data() + i, 8);
        bits |= eight;
    }
    for (; i < bytes.size(); ++i)
        bits |= static_cast<unsigned char>(bytes[i]);
    return (bits & 0x8080808080808080ULL) == 0;
}

// Whether the stored name `stored` is shown as `name` (NameText), told without making the text
// where the name is ASCII, as most are: each file of an undo is matched to its row so.
bool ShownAs(const std::string& stored, const QString& name) {
    if (Ascii(stored))
        return name == QLatin1StringView(stored.data(), qsizetype(stored.size()));
    return name == NameText(stored);
}

} // namespace

int FollowRenames(std::vector<RenameRow>& rows, const std::vector<FileMove>& renamed,
                  const QString& listedFolder) {
    return Follow(
        rows, renamed.size(),
        [&](std::size_t i, const QString& name) { return renamed[i].oldName == name; },
        [&](std::size_t i) { return renamed[i].oldName; }, listedFolder,
        [&](RenameRow& row, std::size_t i) {
            const QString& now = renamed[i].newName;
            if (row.newName != now)
                return false;
            row.oldName = now;
            return true;
        });
}

std::vector<FileMove> FollowUndo(std::vector<RenameRow>& rows, const StoredUndo& undone,
                                 const QString& listedFolder) {
    const auto stored = [&](std::size_t i) -> const std::string& {
        return undone.steps[undone.wentBack[i].to].to;
    };
    std::vector<FileMove> moves(undone.wentBack.size());
    std::vector<bool> made(moves.size(), false);
    Follow(
        rows, moves.size(),
        [&](std::size_t i, const QString& name) { return ShownAs(stored(i), name); },
        [&](std::size_t i) { return NameText(stored(i)); }, listedFolder,
        [&](RenameRow& row, std::size_t i) {
            // The row's text of the batch's name becomes the move's, taken over without a
            // count of its users: only the name given back is made.
            if (!made[i]) {
                moves[i].oldName = std::move(row.oldName);
                moves[i].newName = NameText(undone.steps[undone.wentBack[i].from].from);
                made[i] = true;
            }
            row.oldName = moves[i].newName;
            return true;
        });
    // Files no row shows (their rows were taken off the list) went back all the same.
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (!made[i]) {
            FileMove move = undone.Move(i);
            moves[i] = {std::move(move.newName), std::move(move.oldName)};
        }
    }
    return moves;
}
