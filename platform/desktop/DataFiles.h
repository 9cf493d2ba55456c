#pragma once
// Small file helpers of the desktop stand-ins, all inside the data folder.
#include <optional>
#include <string>

namespace desktop {

// Appends one line (a newline is added); false when the file cannot be written.
bool appendLine(const std::string& path, const std::string& line);
// Writes a temporary file beside `path`, syncs it and renames it over `path`, so a crash leaves
// the old or the new file, never a torn one. Folders are made as needed.
bool writeFileAtomically(const std::string& path, const std::string& bytes);
std::optional<std::string> readFile(const std::string& path);

}  // namespace desktop
