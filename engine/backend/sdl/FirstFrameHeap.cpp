#include "engine/backend/sdl/FirstFrameHeap.h"

// Any C library header says which C library this is; without one __GLIBC__ is never defined.
#include <cstdlib>

#include "engine/backend/sdl/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::sdl {

#if defined(__GLIBC__)
namespace {
constexpr size_t kPage = 4096;
// Under the threshold for big blocks (giveBigBlocksBack), so taken from the heap.
constexpr size_t kBlock = 256u << 10;
constexpr size_t kStep = 1u << 20;  // between two looks at `stop`
}  // namespace
#endif

size_t readyHeap(size_t bytes, const std::function<bool()>& stop) {
#if defined(__GLIBC__)
    if (bytes == 0) return 0;
    // Freeing what is touched here does not shrink the heap.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * bytes + kStep));
    void* chain = nullptr;  // the blocks, each holding the one before
    size_t touched = 0;
    while (touched < bytes) {
        auto* block = static_cast<char*>(std::malloc(kBlock));
        if (!block) break;
        for (size_t page = 0; page < kBlock; page += kPage)
            static_cast<volatile char*>(block)[page] = 0;
        *reinterpret_cast<void**>(block) = chain;
        chain = block;
        touched += kBlock;
        if (stop && touched % kStep == 0 && stop()) break;
    }
    // Last first, so that the blocks join the free top of the heap again.
    while (chain) {
        void* before = *static_cast<void**>(chain);
        std::free(chain);
        chain = before;
    }
    return touched;
#else
    (void)bytes;
    (void)stop;
    return 0;
#endif
}

void endReadyHeap() {
    giveBigBlocksBack();
    // What the renderer and the first frame freed again, or never took, leaves the process.
    returnFreedMemory();
}

}  // namespace eng::sdl
