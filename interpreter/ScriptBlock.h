#pragma once

#include <cstddef>
#include <memory>

// Gives a script's block back: pages of its own (mappedSize bytes of them, the block `offset`
// bytes into them) or the heap's.
struct ScriptBlockRelease {
    std::size_t mappedSize = 0; // 0 for a block from the heap
    std::size_t offset = 0;
    void operator()(char* bytes) const;
};

// A block a script's bytes are read into.
using ScriptBlock = std::unique_ptr<char[], ScriptBlockRelease>;

// A block of `size` bytes, left as they come. A large one gets pages of its own, each made where
// it is first written: by the threads that read a script in chunks side by side (ReadScript),
// each taking the faults of its own part. Made all at once before the read, on one thread, they
// held back every other thread's start and mapping meanwhile. From 2 MiB on they are huge pages
// where the system gives them, a fault for each 2 MiB instead of each 4 KiB: those faults were
// most of the read of a large script (100,000 lines: about 21 to 17 ms from start to exit).
ScriptBlock NewScriptBlock(std::size_t size);
