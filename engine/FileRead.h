#pragma once
// Whole-file reads of the player's own files (stored settings, saved games, scripts) that say why
// they failed instead of throwing: a folder, a pipe or a file without read permission gives
// the reason, so a caller can tell "cannot be opened" from "read and damaged".
#include <cerrno>
#include <optional>
#include <string>

namespace eng {

struct FileRead {
    std::optional<std::string> bytes;  // the whole file, when it was read
    int error = 0;                     // errno when it was not (EISDIR for a folder, EINVAL for
                                       // anything else that is not a plain file)
    bool missing() const { return !bytes && error == ENOENT; }
    std::string why() const;  // the reason in words, for messages and the log
};

FileRead readWholeFile(const std::string& path);

}  // namespace eng
