#include "engine/backend/sdl/FreedMemory.h"

// Any C library header says which C library this is; without one __GLIBC__ is never defined.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::sdl {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void giveBigBlocksBack() {
#if defined(__GLIBC__)
    // One heap for every thread: the helpers (the driver's loader, the decoder, the renderer's
    // own) would each get a heap of their own, whose freed pages stay with them.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBigBlockBytes));
    // A big block freed before now may have raised the heap's own threshold for giving its top
    // back; it goes back to glibc's first value.
    mallopt(M_TRIM_THRESHOLD, 128 << 10);
#endif
}

}  // namespace eng::sdl
