#pragma once

#include <vector>

class RenameListModel;

// The key code of the Delete key as the list's KeyDown reports it.
inline constexpr int kDeleteKeyCode = 46;

// Removes every selected row (indexes in any order; repeats, as a selection of both columns
// gives, count once) in one linear pass, and lowers nLastArg by one per removed row, also below
// zero. Returns the number of rows removed.
int RemoveSelectedRows(RenameListModel& list, const std::vector<int>& selectedRows, int& nLastArg);
