// A page cannot start programs. The desktop host's link opener (xdg-open) is never used in the
// browser, where the page opens links itself, but it is still linked in: it fails as on a
// system without the program.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}
