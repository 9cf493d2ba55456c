#include "engine/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <type_traits>

namespace eng {

namespace {

bool startsNumber(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'i' || c == 'I' || c == 'n' ||
           c == 'N';
}

// strtod reads more than from_chars does (leading spaces, '+', hex): those are refused first,
// and it reads only up to a hex prefix, as from_chars does.
template <class T>
const char* readWithStrtod(std::string_view text, T& out) {
    if (text.empty() || !startsNumber(text.front())) return nullptr;
    if (text.front() == '-' && (text.size() == 1 || !startsNumber(text[1]) || text[1] == '-'))
        return nullptr;
    std::string copy(text);
    const size_t hex = copy.find_first_of("xX");
    if (hex != std::string::npos) copy.resize(hex);
    errno = 0;
    char* end = nullptr;
    const T value = std::is_same_v<T, float> ? std::strtof(copy.c_str(), &end)
                                             : std::strtod(copy.c_str(), &end);
    if (end == copy.c_str()) return nullptr;
    // Too large for the type, or so small it became zero: from_chars reads nothing then (tiny
    // numbers that stay above zero it reads).
    if (errno == ERANGE && (value == 0 || std::isinf(value))) return nullptr;
    out = value;
    return text.data() + (end - copy.c_str());
}

template <class T>
const char* read(std::string_view text, T& out) {
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() ? end : nullptr;
#else
    return readWithStrtod(text, out);
#endif
}

}  // namespace

const char* readNumber(std::string_view text, double& out) {
    return read(text, out);
}

const char* readNumber(std::string_view text, float& out) {
    return read(text, out);
}

const char* readNumberWithStrtod(std::string_view text, double& out) {
    return readWithStrtod(text, out);
}

const char* readNumberWithStrtod(std::string_view text, float& out) {
    return readWithStrtod(text, out);
}

}  // namespace eng
