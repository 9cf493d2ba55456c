#include <algorithm>

#include "engine/Services.h"
#include "engine/TextLayout.h"

namespace eng {

// Without a rasteriser, an average glyph of a proportional face: a little over half the size
// wide, lines a quarter of the size apart.
Size TextMetrics::measure(const std::string& font, float size, const std::string& text,
                          float wrapWidth) {
    (void)font;
    const float advance = 0.55f * size;
    auto width = [advance](std::string_view line) {
        return advance * static_cast<float>(utf8Length(line));
    };
    std::vector<std::string> lines = breakLines(text, wrapWidth, width);
    float w = 0;
    for (const std::string& line : lines) w = std::max(w, width(line));
    return {w, 1.25f * size * static_cast<float>(lines.size())};
}

}  // namespace eng
