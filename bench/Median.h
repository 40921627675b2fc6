#pragma once

// The figure the benchmarks report of their repeated runs: one slow run on a noisy machine
// moves it less than it moves a mean.

#include <algorithm>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace bench
