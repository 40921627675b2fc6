#include "renaming/ListFollows.h"

#include "renaming/FolderPrefix.h"

#include <QHash>

namespace {

// Each file's move, old -> new as the batch gives them, taken forward or back.
enum class Moves { Forward, Back };

// Hands each row of the listed folder whose old name a file left by its move to `shown` with
// the move (from, to); `shown` says whether it changed the row.
template <typename Shown>
int Follow(std::vector<RenameRow>& rows, const std::vector<RenameRow>& batch, Moves direction,
           const QString& listedFolder, Shown shown) {
    QHash<QString, QString> moves;
    for (const RenameRow& step : batch) {
        if (direction == Moves::Forward)
            moves.insert(step.oldName, step.newName);
        else
            moves.insert(step.newName, step.oldName);
    }
    int changed = 0;
    // Rows come in runs of one folder; each run's folder is resolved once.
    const QString* lastFolder = nullptr;
    bool inside = false;
    for (RenameRow& row : rows) {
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

int FollowRenames(std::vector<RenameRow>& rows, const std::vector<RenameRow>& renamed,
                  const QString& listedFolder) {
    return Follow(rows, renamed, Moves::Forward, listedFolder,
                  [](RenameRow& row, const QString&, const QString& now) {
                      if (row.newName != now)
                          return false;
                      row.oldName = now;
                      return true;
                  });
}

int FollowUndo(std::vector<RenameRow>& rows, const std::vector<RenameRow>& undone,
               const QString& listedFolder) {
    return Follow(rows, undone, Moves::Back, listedFolder,
                  [](RenameRow& row, const QString&, const QString& back) {
                      row.oldName = back;
                      return true;
                  });
}
