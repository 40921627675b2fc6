#pragma once

// The benchmarks' clock reading: milliseconds, to the nanosecond the timer keeps.

#include <QElapsedTimer>

namespace bench {

inline double MsSince(const QElapsedTimer& timer) {
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace bench
