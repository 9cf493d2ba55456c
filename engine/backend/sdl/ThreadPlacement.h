#pragma once
// Linux puts a thread started early in a process's life on its starter's core, and keeps it there
// until the next balancing of the cores, some milliseconds later, even while others stand idle.
// A helper meant to run beside its starter (the graphics library's load beside the building of
// the first scene) then takes turns with it on one core for most of ten milliseconds. Such a
// helper moves itself off its starter's core once, and may run anywhere again afterwards.

namespace eng::sdl {

// The core the calling thread is running on, or -1 where that cannot be told.
int currentCore();

// Moves the calling thread onto another core it may run on than `core`, then lets it run on all
// those it could before again. Nothing happens for -1, for a core it may not run on, or when that
// core is the only one it may. Returns whether the thread was moved.
bool leaveCore(int core);

}  // namespace eng::sdl
