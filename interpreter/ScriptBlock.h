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

// A block of `size` bytes, left as they come. A large one gets pages of its own, every one made
// before it is returned: read into pages not yet made, tolvane-cmd took each page's fault inside
// the read, and 10 MB of script (100,000 lines) took a third longer to read.
ScriptBlock NewScriptBlock(std::size_t size);
