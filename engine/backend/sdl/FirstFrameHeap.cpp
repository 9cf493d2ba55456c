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
// Room for the small blocks made between the hand-over and the textures (a texture's own record,
// say), which may be cut from the freed block first.
constexpr size_t kHandOverSlack = 256u << 10;
// The most glibc lets the threshold for mapped blocks be on 64-bit systems.
constexpr size_t kHeapBlockLimit = 32u << 20;

// How much free top the heap keeps while the start readies it; 0: glibc's own amount.
size_t keptTop = 0;

// Freeing up to `bytes` at the top of the heap does not shrink it until endReadyHeap().
void keepHeapTop(size_t bytes) {
    if (bytes <= keptTop) return;
    keptTop = bytes;
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(bytes));
}
}  // namespace
#endif

size_t readyHeap(size_t bytes, const std::function<bool()>& stop) {
#if defined(__GLIBC__)
    if (bytes == 0) return 0;
    // Freeing what is touched here does not shrink the heap.
    keepHeapTop(2 * bytes + kStep);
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

ReadiedBlock::~ReadiedBlock() {
    handOver();
}

void ReadiedBlock::ready(size_t bytes) {
#if defined(__GLIBC__)
    if (block_ || bytes == 0 || bytes + kHandOverSlack >= kHeapBlockLimit) return;
    const size_t size = bytes + kHandOverSlack;
    // Freed at the hand-over, it may join the heap's free top: that must not be given back.
    keepHeapTop(2 * size);
    // From the heap, not mapped on its own: a mapped block freed is unmapped, pages and all.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(size + kPage));
    block_ = std::malloc(size);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kBigBlockBytes));
    if (!block_) return;
    for (size_t page = 0; page < size; page += kPage) static_cast<volatile char*>(block_)[page] = 0;
#else
    (void)bytes;
#endif
}

void ReadiedBlock::handOver() {
    std::free(block_);
    block_ = nullptr;
}

void endReadyHeap() {
#if defined(__GLIBC__)
    keptTop = 0;
#endif
    giveBigBlocksBack();
    // What the renderer and the first frame freed again, or never took, leaves the process.
    returnFreedMemory();
}

}  // namespace eng::sdl
