#include "interpreter/ScriptBlock.h"

#include <new>
#include <sys/mman.h>

namespace {

// Below this a block comes from the heap: its pages are few, and often made already.
constexpr std::size_t kOwnPagesFrom = std::size_t(256) << 10;

} // namespace

void ScriptBlockRelease::operator()(char* bytes) const {
    if (mappedSize == 0)
        delete[] bytes;
    else
        ::munmap(bytes, mappedSize);
}

ScriptBlock NewScriptBlock(std::size_t size) {
    if (size < kOwnPagesFrom)
        return ScriptBlock(new char[size]);
    void* const pages =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    return ScriptBlock(static_cast<char*>(pages), ScriptBlockRelease{size});
}
