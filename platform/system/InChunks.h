#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <system_error>
#include <thread>
#include <vector>

// How many chunks `items` are cut into so that each holds at least `leastPerChunk` of them: one
// below that, where a thread's start costs more than it saves, and never more than a few, as
// a machine shared with other work has them.
inline std::size_t ChunkCount(std::size_t items, std::size_t leastPerChunk) {
    constexpr std::size_t kMostChunks = 4;
    const std::size_t cores = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    return std::clamp<std::size_t>(items / leastPerChunk, 1, std::min(cores, kMostChunks));
}

// Where chunk `chunk` of `chunks` as even as can be over `items` begins; chunk `chunks`, one past
// the last, begins at `items`.
inline std::size_t ChunkStart(std::size_t items, std::size_t chunks, std::size_t chunk) {
    return items * chunk / chunks;
}

// `work(chunk)` for each chunk from 0 to `chunks`, all of them done on return: one alone here,
// several each on a thread of its own while this one waits. A thread is often started on the
// core of the thread that starts it, and runs there only once that one waits: with a chunk of
// its own here, the last chunk began only after it. A chunk that gets no thread is run here, so
// that none is left undone. `work` must not throw.
template <typename Work> void InChunks(std::size_t chunks, const Work& work) {
    if (chunks == 1) {
        work(std::size_t(0));
        return;
    }
    std::vector<std::thread> threads;
    threads.reserve(chunks);
    for (std::size_t chunk = 0; chunk < chunks; ++chunk) {
        try {
            threads.emplace_back(std::cref(work), chunk);
        } catch (const std::system_error&) {
            work(chunk);
        }
    }
    for (std::thread& thread : threads)
        thread.join();
}
