#include "renaming/ListFollows.h"

#include "renaming/FolderPrefix.h"

#include <QHash>

namespace {

// Hands each row of the listed folder whose old name is a key of `moves` to `shown` with the
// move (from, to); `shown` says whether it changed the row.
template <typename Shown>
int Follow(std::vector<RenameRow>& rows, const QHash<QString, QString>& moves,
           const QString& listedFolder, Shown shown) {
    int changed = 0;
    // Rows come in runs of one folder; each run's folder is resolved once.
    const QString* lastFolder = nullptr;
    bool inside = false;
    for (RenameRow& row : rows) {
        if (lastFolder == nullptr || row.folder != *lastFolder) {
            lastFolder = &row.folder;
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
    QHash<QString, QString> moves;
    for (const RenameRow& step : renamed)
        moves.insert(step.oldName, step.newName);
    return Follow(rows, moves, listedFolder,
                  [](RenameRow& row, const QString&, const QString& now) {
                      if (row.newName != now)
                          return false;
                      row.oldName = now;
                      return true;
                  });
}

int FollowUndo(std::vector<RenameRow>& rows, const std::vector<RenameRow>& undone,
               const QString& listedFolder) {
    QHash<QString, QString> moves;
    for (const RenameRow& step : undone)
        moves.insert(step.newName, step.oldName);
    return Follow(rows, moves, listedFolder,
                  [](RenameRow& row, const QString&, const QString& back) {
                      row.oldName = back;
                      return true;
                  });
}
