/*
 * Reports the calling thread's core and can push the thread off a given core by narrowing its
 * affinity mask for a moment. Where Linux affinity calls are not compiled in, the same two
 * functions answer -1 and false.
 */
#include "engine/backend/sdl/ThreadPlacement.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <pthread.h>
#include <sched.h>
#define WATTSOME_THREAD_PLACEMENT 1
#endif

namespace eng::sdl {

#if defined(WATTSOME_THREAD_PLACEMENT)

int currentCore() {
    return sched_getcpu();
}

bool leaveCore(int core) {
    // Also turns away the -1 that currentCore gives for an unknown core.
    if (core < 0 || core >= CPU_SETSIZE) return false;
    const pthread_t self = pthread_self();
    cpu_set_t allowed;
    if (pthread_getaffinity_np(self, sizeof allowed, &allowed) != 0) return false;
    if (!CPU_ISSET(core, &allowed) || CPU_COUNT(&allowed) < 2) return false;
    cpu_set_t others = allowed;
    CPU_CLR(core, &others);
    // The kernel moves the thread before the call returns; widening the set again moves nothing.
    if (pthread_setaffinity_np(self, sizeof others, &others) != 0) return false;
    const bool moved = sched_getcpu() != core;
    // Without this the thread would stay barred from `core` for good.
    pthread_setaffinity_np(self, sizeof allowed, &allowed);
    return moved;
}

#else

int currentCore() {
    return -1;
}

bool leaveCore(int) {
    return false;
}

#endif

}  // namespace eng::sdl
