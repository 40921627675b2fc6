#pragma once

#include <iterator>

// The names of the step that comes next (a plan's or a record's: anything with `from` and `to`)
// asked of memory before this step's rename, which they then arrive behind: read cold right
// after a rename, they were most of what a step's own work on them cost (storing them for the
// rename, hashing them for the step's check).
template <typename Step> void FetchNames(const Step& next) {
    __builtin_prefetch(std::data(next.from));
    __builtin_prefetch(std::data(next.to));
}
