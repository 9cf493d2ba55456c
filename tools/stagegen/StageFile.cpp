/*
 * Reads and writes whole files in binary mode, so line ends pass through unchanged, and builds the
 * numbered path of a stage.
 */
#include "tools/stagegen/StageFile.h"

#include <fstream>
#include <sstream>

namespace stagegen {

namespace fs = std::filesystem;

std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool writeText(const fs::path& path, const std::string& text) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below. A failed write returns first,
        // leaving any earlier file at the path as it was.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    fs::rename(temporary, path, ec);
    return !ec;
}

fs::path stagePath(const fs::path& dir, int package, int stage) {
    return dir / std::to_string(package) / (std::to_string(stage) + ".map");
}

}  // namespace stagegen
