#pragma once

#include "renaming/Message.h"

#include <QString>

#include <functional>

class RenameListModel;

// Every occurrence of `search` in `text` replaced by `replace`: exact and case-sensitive, found
// from the left, non-overlapping, inserted text never searched again. An empty search text leaves
// the text as it is (QString::replace would insert `replace` between every two characters).
QString ReplaceAll(const QString& text, const QString& search, const QString& replace);

// Told the number of rows done after each row.
using ReplaceProgress = std::function<void(int rowsDone)>;

// ReplaceAll over column 1 of every row, each row written back, except a name cut for being too
// long (RenameRow::newNameCut), which stays as it is; one change notice for the column.
void SearchAndReplace(RenameListModel& list, const QString& search, const QString& replace,
                      const ReplaceProgress& progress);

Message SearchReplaceFinishedMessage();
