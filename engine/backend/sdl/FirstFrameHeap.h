#pragma once
// Opening SDL's OpenGL renderer on Mesa's llvmpipe allocates some 26 MB on the thread that opens
// it: fresh memory, whose page faults are a good part of the opening. While the OpenGL library
// loads on its helper thread the main thread has nothing else to do, so it touches part of its
// heap ahead, and the heap keeps that until the first frame is shown.
// Only a part: the renderer also takes memory it never touches (big blocks among it, which the
// readied heap serves too while it lasts), and that stays out of the process unless it was
// touched ahead. The first 12 MB make most of the gain for about 1 MB more memory; all 26 MB
// would make a few milliseconds more for 10 MB more.
#include <cstddef>
#include <functional>

namespace eng::sdl {

// What the start readies: see above.
constexpr size_t kRendererHeap = 12u << 20;

// Touches about `bytes` of heap, asking `stop` after each megabyte whether to end sooner, and
// leaves it free in the heap; returns the bytes touched (0 outside glibc).
size_t readyHeap(size_t bytes, const std::function<bool()>& stop);
// The heap shrinks again when its top is freed (see giveBigBlocksBack), and its free pages go.
void endReadyHeap();

// The first frame's big pictures become textures as big as their pixels, which the rasteriser
// clears as it makes them: fresh memory there faults a page at a time in the middle of the first
// frame (about 2 ms for a 720 x 1280 background). So a block of their size is touched while the
// library loads, held, and freed just before the frame makes its textures. glibc serves a block
// from the free ones in its heap before it maps a new one, so the textures take its pages. The
// block itself comes from the heap, not mapped on its own (see giveBigBlocksBack), and the heap
// keeps it once freed until endReadyHeap(). Nothing happens outside glibc.
class ReadiedBlock {
  public:
    ReadiedBlock() = default;
    ~ReadiedBlock();  // hands the block over if it is still held
    ReadiedBlock(const ReadiedBlock&) = delete;
    ReadiedBlock& operator=(const ReadiedBlock&) = delete;

    // Touches and holds about `bytes` of heap (nothing for 0 or more than the heap serves).
    void ready(size_t bytes);
    bool held() const { return block_ != nullptr; }
    // Frees the block, for the next allocations to take.
    void handOver();

  private:
    void* block_ = nullptr;  // owned
};

}  // namespace eng::sdl
