#include "platform/system/Pages.h"

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// `advice` for the whole pages of `unit` bytes inside `size` bytes at `at`.
void Advise(void* at, std::size_t size, std::uintptr_t unit, int advice) {
    const std::uintptr_t start = (std::uintptr_t(at) + unit - 1) & ~(unit - 1);
    const std::uintptr_t end = (std::uintptr_t(at) + size) & ~(unit - 1);
    if (start < end)
        ::madvise(reinterpret_cast<void*>(start), end - start, advice);
}

} // namespace

void AskForHugePages(void* at, std::size_t size) {
    Advise(at, size, std::uintptr_t(kHugePage), MADV_HUGEPAGE);
}

void MakePages(void* at, std::size_t size) {
    Advise(at, size, std::uintptr_t(::sysconf(_SC_PAGESIZE)), MADV_POPULATE_WRITE);
}
