#pragma once
// A number that is the whole of a text, read as std::from_chars reads it ("C" locale, no leading
// '+' or spaces, no hex). Some standard libraries (the browser build's) read only integers with
// from_chars; this reads floating-point numbers the same way on all of them.
#include <string_view>

namespace eng {

// The first character that is not part of the number; `text.data() + text.size()` when the
// whole text was read. Null when there is no number at the start, or it is out of range.
const char* readNumber(std::string_view text, double& out);
const char* readNumber(std::string_view text, float& out);

// The same through strtod, which readNumber uses where from_chars reads no floating point; its
// own so that it is tested against from_chars where both exist.
const char* readNumberWithStrtod(std::string_view text, double& out);
const char* readNumberWithStrtod(std::string_view text, float& out);

}  // namespace eng
