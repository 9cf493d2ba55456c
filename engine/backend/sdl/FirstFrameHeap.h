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

}  // namespace eng::sdl
