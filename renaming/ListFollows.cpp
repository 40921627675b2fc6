#include "renaming/ListFollows.h"

#include "renaming/FolderPrefix.h"

#include <QHash>

#include <algorithm>

namespace {

// Each file's move, old -> new as the batch gives them, taken forward or back.
enum class Moves { Forward, Back };

// Hands each row of the listed folder whose old name a file left by its move to `shown` with
// the move (from, to); `shown` says whether it changed the row.
template <typename Shown>
int Follow(std::vector<RenameRow>& rows, const std::vector<FileMove>& batch, Moves direction,
           const QString& listedFolder, Shown shown) {
    const auto from = [&](const FileMove& move) -> const QString& {
        return direction == Moves::Forward ? move.oldName : move.newName;
    };
    const auto to = [&](const FileMove& move) -> const QString& {
        return direction == Moves::Forward ? move.newName : move.oldName;
    };
    int changed = 0;
    // A folder listing names each file once, and a batch moves its files in the rows' order
    // but where some waited on others: one walk finds most moves, a table of the rest the
    // others. Rows of the command line may name a file twice: every move is looked up.
    std::size_t next = 0;
    std::vector<bool> followed;
    if (std::all_of(rows.begin(), rows.end(),
                    [](const RenameRow& row) { return row.folder.isEmpty(); })) {
        followed.assign(rows.size(), false);
        for (std::size_t i = 0; i < rows.size() && next < batch.size(); ++i) {
            RenameRow& row = rows[i];
            if (row.nameNotText || row.oldName != from(batch[next]))
                continue;
            followed[i] = true;
            if (shown(row, from(batch[next]), to(batch[next])))
                ++changed;
            ++next;
        }
        if (next == batch.size())
            return changed;
    }
    QHash<QString, QString> moves;
    moves.reserve(qsizetype(batch.size() - next));
    for (std::size_t i = next; i < batch.size(); ++i)
        moves.insert(from(batch[i]), to(batch[i]));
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
        if (shown(row, move.key(), move.value()))
            ++changed;
    }
    return changed;
}

} // namespace

int FollowRenames(std::vector<RenameRow>& rows, const std::vector<FileMove>& renamed,
                  const QString& listedFolder) {
    return Follow(rows, renamed, Moves::Forward, listedFolder,
                  [](RenameRow& row, const QString&, const QString& now) {
                      if (row.newName != now)
                          return false;
                      row.oldName = now;
                      return true;
                  });
}

int FollowUndo(std::vector<RenameRow>& rows, const std::vector<FileMove>& undone,
               const QString& listedFolder) {
    return Follow(rows, undone, Moves::Back, listedFolder,
                  [](RenameRow& row, const QString&, const QString& back) {
                      row.oldName = back;
                      return true;
                  });
}
