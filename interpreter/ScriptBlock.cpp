#include "interpreter/ScriptBlock.h"

#include "platform/system/Pages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace {

// Below this a block comes from the heap: its pages are few, and often made already.
constexpr std::size_t kOwnPagesFrom = std::size_t(256) << 10;

// `size` bytes of pages of its own.
ScriptBlock Mapped(std::size_t size) {
    void* const pages =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return ScriptBlock(static_cast<char*>(pages), ScriptBlockRelease{size, 0});
}

} // namespace

void ScriptBlockRelease::operator()(char* bytes) const {
    if (mappedSize == 0)
        delete[] bytes;
    else
        ::munmap(bytes - offset, mappedSize);
}

ScriptBlock NewScriptBlock(std::size_t size) {
    if (size < kOwnPagesFrom)
        return ScriptBlock(new char[size]);
    if (size < kHugePage)
        return Mapped(size);
    // Mapped with room to start the block on a huge page's boundary.
    const std::size_t hugeSize = (size + kHugePage - 1) & ~(kHugePage - 1);
    const std::size_t mappedSize = hugeSize + kHugePage;
    ScriptBlock pages = Mapped(mappedSize);
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(pages.release());
    const std::uintptr_t aligned = (start + kHugePage - 1) & ~std::uintptr_t(kHugePage - 1);
    char* const bytes = reinterpret_cast<char*>(aligned);
    AskForHugePages(bytes, hugeSize);
    return ScriptBlock(bytes, ScriptBlockRelease{mappedSize, std::size_t(aligned - start)});
}
