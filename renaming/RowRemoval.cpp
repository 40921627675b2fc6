/*
 * Turns a selection in any order into one ascending removal from the list, and keeps the caller's
 * count in step.
 */
#include "renaming/RowRemoval.h"

#include "rows/RenameListModel.h"

int RemoveSelectedRows(RenameListModel& list, const std::vector<int>& selectedRows, int& nLastArg) {
    const int count = list.ListCount();
    // One flag per row sorts and drops repeats: 3, 1, 3 becomes 1, 3.
    std::vector<bool> selected(size_t(count), false);
    for (const int row : selectedRows) {
        if (row >= 0 && row < count)
            selected[size_t(row)] = true;
    }
    std::vector<int> ascending;
    for (int row = 0; row < count; ++row) {
        if (selected[size_t(row)])
            ascending.push_back(row);
    }
    if (!ascending.empty())
        list.RemoveRows(ascending);
    nLastArg -= int(ascending.size());
    return int(ascending.size());
}
