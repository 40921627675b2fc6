#pragma once

#include "rows/RenameListModel.h"

#include <QStringList>

// Rows given as "old|new", or "old|new|own folder" for a row from the command line.
inline std::vector<RenameRow> Rows(const QStringList& rows) {
    std::vector<RenameRow> parsed;
    for (const QString& row : rows)
        parsed.push_back({row.section('|', 0, 0), row.section('|', 1, 1), row.section('|', 2, 2)});
    return parsed;
}

inline void Fill(RenameListModel& list, const QStringList& rows) {
    list.AppendRows(Rows(rows));
}
