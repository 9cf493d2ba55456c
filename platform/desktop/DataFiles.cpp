/*
 * Appends, replaces and reads whole files, reporting failure through the return value. Both
 * writers go through writeAll and count a file as written only if its close succeeds too.
 */
#include "platform/desktop/DataFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "engine/FileRead.h"
#include "engine/Services.h"

namespace desktop {

namespace {
bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // write may take fewer bytes than asked: if 4 of 10 go out, done becomes 4 and the next
        // turn sends the other 6.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

bool appendLine(const std::string& path, const std::string& line) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, line + "\n");
    return ::close(fd) == 0 && ok;
}

bool writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::path target(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The bytes must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even when the write failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> readFile(const std::string& path) {
    eng::FileRead r = eng::readWholeFile(path);
    // A missing file gives an empty result without a log line; other failures are logged.
    if (!r.bytes && !r.missing()) eng::log("cannot read " + path + ": " + r.why());
    return std::move(r.bytes);
}

}  // namespace desktop
