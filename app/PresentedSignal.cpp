#include "app/PresentedSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Services.h"

namespace {
constexpr const char* kVariable = "WATTSOME_PRESENTED_FD";

// A plain decimal descriptor number above the standard three, or -1.
int descriptorFrom(const std::string& text) {
    int fd = -1;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, fd);
    if (error != std::errc() || at != end || fd <= 2) return -1;
    return fd;
}
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
    void signal() {
        if (fd < 0) return;
        const char byte = 1;
        while (write(fd, &byte, 1) < 0 && errno == EINTR) {
        }
        close(fd);
        fd = -1;
    }
};
}  // namespace

std::function<void()> presentedSignalFromEnvironment() {
    const char* value = std::getenv(kVariable);
    if (!value) return {};
    const std::string text = value;
    unsetenv(kVariable);
    const int fd = descriptorFrom(text);
    if (fd < 0 || fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
        eng::log(std::string(kVariable) + " = \"" + text + "\" names no open descriptor; ignored");
        return {};
    }
    // Shared by the copies a std::function makes: one byte between them, and the descriptor is
    // closed when the byte is sent or the last copy goes (a run that presented nothing).
    auto pipe = std::make_shared<Descriptor>(fd);
    return [pipe] { pipe->signal(); };
}
