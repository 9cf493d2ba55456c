#pragma once
// Runs a check in a child process that cannot read what only a file's owner may read, so tests
// of "cannot be opened" work as root too: there the child drops to the user "nobody" first.
// The check returns true when it holds; the child's exit status carries that back.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace testing_support {

constexpr uid_t kNobody = 65534;

inline bool holdsUnprivileged(const std::function<bool()>& check) {
    const pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Lets the unprivileged child into a folder (and write in it, when asked).
inline void openToOthers(const std::filesystem::path& dir, bool writable = false) {
    using std::filesystem::perms;
    std::filesystem::permissions(
        dir,
        perms::others_read | perms::others_exec | (writable ? perms::others_write : perms::none),
        std::filesystem::perm_options::add);
}

}  // namespace testing_support
