#pragma once
// Line breaking shared by every text measurer (and any renderer that wants the same lines): lines
// end at '\n' and, when a wrap width is given, at the last space that keeps a line within it. A
// word wider than the width on its own is cut between characters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// width(text) gives the width of one line of text, in the same units as wrapWidth.
std::vector<std::string> breakLines(std::string_view text, float wrapWidth,
                                    const std::function<float(std::string_view)>& width);

// Number of UTF-8 code points (a stray byte counts as one).
size_t utf8Length(std::string_view text);

}  // namespace eng
