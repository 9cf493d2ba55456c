/*
 * Splits the arguments into name and value pairs, then answers typed lookups that mark each pair
 * they find as used. Callers ask for every option they know before finish(), which reports any
 * pair left unmarked. A failed lookup returns nothing, as an absent option does, so only ok()
 * tells the two apart.
 */
#include "tools/stagegen/Options.h"

#include <cerrno>
#include <cstdlib>

namespace stagegen {

Options::Options(const Args& args) {
    for (size_t i = 0; i < args.size(); i += 2) {
        if (args[i].empty() || args[i][0] != '-' || i + 1 >= args.size()) {
            error_ = "expected an option and its value at '" + args[i] + "'";
            return;
        }
        values_.push_back({args[i], args[i + 1]});
        used_.push_back(false);
    }
}

std::optional<std::string> Options::text(const std::string& name) {
    for (size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].first == name) {
            used_[i] = true;
            return values_[i].second;
        }
    }
    return std::nullopt;
}

std::optional<std::int64_t> Options::number(const std::string& name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long n = std::strtoll(value->c_str(), &end, 10);
    // An empty value also leaves end at the terminator, so it needs its own test; "12x" stops at
    // the x.
    if (value->empty() || *end != '\0' || errno == ERANGE) {
        error_ = name + " needs a whole number, not '" + *value + "'";
        return std::nullopt;
    }
    return n;
}

std::optional<std::pair<int, int>> Options::size(const std::string& name) {
    const auto value = text(name);
    if (!value) return std::nullopt;
    const size_t x = value->find('x');
    int w = 0, h = 0;
    bool good = x != std::string::npos && x > 0 && x + 1 < value->size() && x <= 1 &&
                value->size() - x - 1 <= 1;
    if (good) {
        w = (*value)[0] - '0';
        h = (*value)[x + 1] - '0';
        // Both sides are one character by now, and any non-digit falls outside 1..9 too.
        good = w >= 1 && w <= 9 && h >= 1 && h <= 9;
    }
    if (!good) {
        error_ = name + " needs WxH with sides 1..9, not '" + *value + "'";
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

void Options::finish() {
    // Stops at the first error, so an earlier one is not overwritten.
    for (size_t i = 0; i < values_.size() && ok(); ++i) {
        if (!used_[i]) error_ = "unknown option " + values_[i].first;
    }
}

}  // namespace stagegen
