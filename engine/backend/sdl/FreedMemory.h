#pragma once
// Gives the pages of freed memory back to the system. Pictures come and go with the screens: a
// decoded background is megabytes, animation frames hundreds of kilobytes, the renderer's
// textures as much again, and they are freed in another order than they came. glibc's malloc
// keeps the pages of freed blocks inside its heap, and after the first big block is freed it
// puts later big ones there too, so a process would hold on to the peak of every screen it has
// shown. Called when pictures were let go; it takes well under a millisecond. Nothing where the
// C library has no such call.
#include <cstddef>

namespace eng::sdl {

// Blocks this big and bigger are mapped on their own once giveBigBlocksBack() ran.
constexpr size_t kBigBlockBytes = 1u << 20;

void returnFreedMemory();
// From now on blocks of a megabyte and more (textures, pages, decoded pictures) are mapped on
// their own and unmapped when freed, instead of staying in the heap after the first of them
// goes; smaller blocks, such as those the renderer takes every frame, are left as they were.
void giveBigBlocksBack();

}  // namespace eng::sdl
