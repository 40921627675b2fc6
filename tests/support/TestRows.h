#pragma once

#include "preview/RenameListModel.h"

#include <QStringList>

// Rows given as "old|new", or "old|new|own folder" for a row from the command line.
inline void Fill(RenameListModel& list, const QStringList& rows) {
    std::vector<RenameRow> filled;
    for (const QString& row : rows)
        filled.push_back({row.section('|', 0, 0), row.section('|', 1, 1), row.section('|', 2, 2)});
    list.AppendRows(std::move(filled));
}
