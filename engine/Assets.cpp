#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/Services.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Names come from data files and the command line: only plain relative names are taken.
bool isPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        if (name.compare(start, slash - start, "..") == 0 && slash - start == 2) return false;
        start = slash + 1;
    }
    return true;
}

bool isUnder(const fs::path& p, const fs::path& root) {
    auto [r, q] = std::mismatch(root.begin(), root.end(), p.begin(), p.end());
    // A root ending in a separator has a last, empty element.
    return r == root.end() || (r->empty() && std::next(r) == root.end());
}

}  // namespace

void Assets::setRoot(const std::string& dir) {
    root_ = dir;
}

std::string Assets::fullPath(const std::string& name) const {
    if (!isPlainRelativeName(name)) return "";
    std::error_code ec;
    const fs::path root = root_.empty() ? fs::path(".") : fs::path(root_);
    // Symbolic links inside the folder may point anywhere: the target decides.
    if (resolvedFor_ != root_ || resolvedRoot_.empty()) {
        const fs::path realRoot = fs::weakly_canonical(root, ec);
        if (ec) return "";
        resolvedFor_ = root_;
        resolvedRoot_ = realRoot.string();
    }
    // Below the resolved root a name without links is its own real path (names hold no ".."):
    // one look at each of its few parts instead of resolving the whole path again.
    fs::path walked(resolvedRoot_);
    bool linkFound = false;
    for (const fs::path& part : fs::path(name).lexically_normal()) {
        if (part.empty() || part == ".") continue;
        walked /= part;
        struct stat st {};
        if (::lstat(walked.c_str(), &st) != 0) return "";
        if (S_ISLNK(st.st_mode)) {
            linkFound = true;
            break;
        }
    }
    if (!linkFound) return walked.string();
    const fs::path full = root / name;
    if (!fs::exists(full, ec)) return "";
    const fs::path realRoot(resolvedRoot_);
    const fs::path real = fs::weakly_canonical(full, ec);
    if (ec || !isUnder(real, realRoot)) return "";
    return real.string();
}

std::optional<std::string> Assets::read(const std::string& name) const {
    return readUpTo(name, std::string::npos);
}

std::optional<std::string> Assets::readStart(const std::string& name, size_t bytes) const {
    return readUpTo(name, bytes);
}

std::optional<std::string> Assets::readUpTo(const std::string& name, size_t bytes) const {
    const std::string path = fullPath(name);
    if (path.empty()) return std::nullopt;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string data;
    char buf[65536];
    size_t n;
    while (data.size() < bytes &&
           (n = std::fread(buf, 1, std::min(sizeof buf, bytes - data.size()), f)) > 0)
        data.append(buf, n);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return data;
}

}  // namespace eng
