#pragma once

#include "metadata/RowMetadata.h"

#include <vector>

// The orders of the list's context menu. Name is the listing's own order (natural order for a
// folder, the file manager's order for files handed over); ByHand is where Ctrl+Up and
// Ctrl+Down left the rows.
enum class RowOrder { Name, DateTaken, Modified, Size, ByHand };

// The rows ordered: order[i] is the row that comes to place i. rank is each row's place in the
// listing's order, which breaks ties, so the result never depends on the order before. By date
// taken, a file without one goes by its modification time (as <date> does); a file that cannot
// be looked at goes last. The fields must be known for every row (none pending).
std::vector<int> OrderedRows(RowOrder by, const std::vector<int>& rank, const RowMetadata& fields);

// The selected rows moved one place up (step -1) or down (+1) as a block each: a selected row
// swaps with the unselected row beside it; one already at the edge, or behind a selected row
// that cannot move, stays. As order[i] = the row that comes to place i.
std::vector<int> MovedRows(int rowCount, const std::vector<int>& selected, int step);
