#include "engine/backend/sdl/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng::sdl {

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng::sdl
