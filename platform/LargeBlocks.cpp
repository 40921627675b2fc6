#include "platform/LargeBlocks.h"

#include <malloc.h>

void GiveLargeBlocksBackWhenFreed() {
    // Setting the threshold at all stops glibc from moving it.
    ::mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}
