#pragma once
// Reading "--name value" options of a command.

#include <cstdint>
#include <optional>
#include <string>

#include "tools/stagegen/Commands.h"

namespace stagegen {

class Options {
  public:
    // Options are "--name value" pairs (or "-o value"); anything else is an error.
    explicit Options(const Args& args);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    std::optional<std::string> text(const std::string& name);
    // A whole number; a malformed one sets the error.
    std::optional<std::int64_t> number(const std::string& name);
    // "WxH"; a malformed one sets the error.
    std::optional<std::pair<int, int>> size(const std::string& name);
    // Sets the error for options no one asked for.
    void finish();

  private:
    std::vector<std::pair<std::string, std::string>> values_;
    std::vector<bool> used_;
    std::string error_;
};

}  // namespace stagegen
