/*
 * Works out row orders as lists of row numbers without moving any row itself. OrderedRows makes
 * one key per row up front and sorts the numbers by it; MovedRows starts from the order as it is
 * and swaps neighbours.
 */
#include "metadata/RowOrder.h"

#include <algorithm>
#include <numeric>

namespace {

// The key of a row for an order; rows without one go after the rest.
struct Key {
    bool missing;
    qint64 value;
    int rank;
    // false sorts before true, so rows without a key end up last. The rank, different for each
    // row, settles equal values and makes the result definite although std::sort is not stable.
    bool operator<(const Key& other) const {
        return std::tie(missing, value, rank) < std::tie(other.missing, other.value, other.rank);
    }
};

Key KeyOf(RowOrder by, const RowMetadata& fields, int row, int rank) {
    const FileStamp& stamp = fields.Stamp(row);
    switch (by) {
    case RowOrder::DateTaken: {
        const QDateTime& taken = fields.Of(row).taken;
        if (taken.isValid())
            return {false, taken.toMSecsSinceEpoch(), rank};
        // Nanoseconds become milliseconds to compare with the date taken: 5'000'000 gives 5.
        return {!stamp.valid(), stamp.valid() ? stamp.modifiedNs / 1'000'000 : 0, rank};
    }
    case RowOrder::Modified:
        return {!stamp.valid(), stamp.valid() ? stamp.modifiedNs : 0, rank};
    case RowOrder::Size:
        return {!stamp.valid(), stamp.size, rank};
    // Equal keys leave the order to rank alone.
    case RowOrder::Name:
    case RowOrder::ByHand:
        break;
    }
    return {false, 0, rank};
}

} // namespace

std::vector<int> OrderedRows(RowOrder by, const std::vector<int>& rank, const RowMetadata& fields) {
    std::vector<Key> keys(rank.size());
    for (std::size_t row = 0; row < rank.size(); ++row)
        keys[row] = KeyOf(by, fields, int(row), rank[row]);
    std::vector<int> order(rank.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return keys[std::size_t(a)] < keys[std::size_t(b)]; });
    return order;
}

// Rows 1 and 2 of four moved up: 1 swaps with 0, then 2 with the place just freed, giving 1, 2, 0,
// 3. With 0 and 1 selected neither moves.
std::vector<int> MovedRows(int rowCount, const std::vector<int>& selected, int step) {
    std::vector<int> order(std::size_t(std::max(rowCount, 0)));
    std::iota(order.begin(), order.end(), 0);
    std::vector<bool> chosen(order.size(), false);
    for (const int row : selected)
        if (row >= 0 && row < rowCount)
            chosen[std::size_t(row)] = true;
    // Up: from the top down, so a block moves as one; down: from the bottom up.
    for (int i = 0; i < rowCount; ++i) {
        const int place = step < 0 ? i : rowCount - 1 - i;
        const int beside = place + (step < 0 ? -1 : 1);
        if (!chosen[std::size_t(place)] || beside < 0 || beside >= rowCount ||
            chosen[std::size_t(beside)])
            continue;
        std::swap(order[std::size_t(place)], order[std::size_t(beside)]);
        chosen[std::size_t(beside)] = true;
        chosen[std::size_t(place)] = false;
    }
    return order;
}
