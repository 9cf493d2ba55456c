/*
 * Reads a file to its end through one descriptor and gives back either all its bytes or an errno
 * value, which why() puts into words.
 */
#include "engine/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

std::string FileRead::why() const {
    if (bytes) return "";
    if (error == EINVAL) return "it is not a plain file";
    if (error == EISDIR) return "it is a folder";
    return std::strerror(error);
}

FileRead readWholeFile(const std::string& path) {
    FileRead r;
    // Not blocking: opening a pipe would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct stat st {};
    // A folder opens read-only without error, so the type is checked on the open descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return r;
    }
    std::string data;
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Saved before close(), which may overwrite errno.
            r.error = errno;
            ::close(fd);
            return r;
        }
        if (n == 0) break;
        data.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    // Set only at end of file, so no partial data gets out; an empty file gives an empty string.
    r.bytes = std::move(data);
    return r;
}

}  // namespace eng
