#pragma once
// Gives the pages of freed memory back to the system. Pictures come and go with the screens: a
// decoded background is megabytes, animation frames hundreds of kilobytes, the renderer's
// textures as much again, and they are freed in another order than they came. glibc's malloc
// keeps the pages of freed blocks inside its heap, and after the first big block is freed it
// puts later big ones there too, so a process would hold on to the peak of every screen it has
// shown. Called when pictures were let go; it takes well under a millisecond. Nothing where the
// C library has no such call.
namespace eng::sdl {

void returnFreedMemory();

}  // namespace eng::sdl
