/*
 * Steers glibc's heap through its tuning calls.
 */
#include "engine/core/allocator.h"

#include <malloc.h>

namespace engine {

void TuneAllocator() {
    // Setting either threshold also stops glibc from adjusting them by itself.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void ReleaseFreeMemory() {
    malloc_trim(0);
}

}  // namespace engine
