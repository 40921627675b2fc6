#pragma once

#include <cstddef>
#include <memory>

// Gives a script's block back: pages of its own (mappedSize bytes of them) or the heap's.
struct ScriptBlockRelease {
    std::size_t mappedSize = 0; // 0 for a block from the heap
    void operator()(char* bytes) const;
};

// A block a script's bytes are read into.
using ScriptBlock = std::unique_ptr<char[], ScriptBlockRelease>;

// A block of `size` bytes, left as they come. A large one gets pages of its own, each made where
// it is first written: by the threads that read a script in chunks side by side (ReadScript),
// each taking the faults of its own part. Made all at once before the read, on one thread, they
// held back every other thread's start and mapping meanwhile.
ScriptBlock NewScriptBlock(std::size_t size);
