#pragma once

#include <chrono>
#include <time.h>

// The system's coarse monotonic clock, for pacing (a write or a progress line every few dozen
// milliseconds): read in a few nanoseconds where the precise clock takes 30-50 here, which at
// every step of a batch cost more than the step's own work, and exact to the system's tick
// (4 ms here).
struct CoarseClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<CoarseClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept {
        timespec now;
        ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
        return time_point(std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec));
    }
};
