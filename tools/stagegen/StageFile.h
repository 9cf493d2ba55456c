#pragma once
// Reading and writing stage files on disk.

#include <filesystem>
#include <optional>
#include <string>

#include "board/rules/Stage.h"

namespace stagegen {

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readText(const std::filesystem::path& path);

// Writes through a temporary file and a rename, so a stopped run never leaves half a stage.
bool writeText(const std::filesystem::path& path, const std::string& text);

// DIR/P/S.map
std::filesystem::path stagePath(const std::filesystem::path& dir, int package, int stage);

}  // namespace stagegen
