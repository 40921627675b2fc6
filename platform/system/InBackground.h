#pragma once

#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

// `work` run on a thread of its own, which the future's wait (or its end) waits for; run here
// and now where no thread can be had, so that it is never left undone.
template <typename Work> auto InBackground(Work work) -> std::future<decltype(work())> {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
        using Result = decltype(work());
        std::promise<Result> done;
        if constexpr (std::is_void_v<Result>) {
            work();
            done.set_value();
        } else
            done.set_value(work());
        return done.get_future();
    }
}
