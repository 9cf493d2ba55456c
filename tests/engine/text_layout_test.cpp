/*
 * Checks how text is split into lines and how its size is estimated. The first test runs a table
 * through breakLines with a width function that counts characters, so wrap widths read as
 * character counts and 0 means no wrapping. The second asks TextMetrics for whole sizes.
 */
#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/TextLayout.h"

namespace {

using Lines = std::vector<std::string>;

// Every character one unit wide.
float unitWidth(std::string_view s) {
    // Counts characters, not bytes: the accented word in the table has five bytes but is 3 wide,
    // so it fits a wrap of 3.
    return static_cast<float>(eng::utf8Length(s));
}

struct Case {
    const char* text;
    float wrap;
    Lines lines;
};

TEST(TextLayoutTest, BreaksAtLineEndsAndWrapsByWords) {
    const Case cases[] = {
        {"", 0, {}},
        {"one", 0, {"one"}},
        {"one\ntwo\n", 0, {"one", "two", ""}},
        {"a\r\nb", 0, {"a", "b"}},
        {"one two three", 7, {"one two", "three"}},
        {"one two three", 6, {"one", "two", "three"}},
        {"one two three", 100, {"one two three"}},
        {"abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
        {"ab cdefgh", 4, {"ab", "cdef", "gh"}},
        {"  indented text", 10, {"  indented", "text"}},
        {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", 3, {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"}},
        {"x\n\ny z", 1, {"x", "", "y", "z"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::breakLines(c.text, c.wrap, unitWidth), c.lines) << c.text << " @" << c.wrap;
}

TEST(TextLayoutTest, TheEstimateUsesAverageGlyphsAndLineHeights) {
    eng::TextMetrics m;
    // At size 20 a glyph counts as 11 wide and a line as 25 high, so four glyphs give 44 by 25.
    // Wrapped at 60, "ab cd" takes 55 and "ef" moves to a second line.
    EXPECT_EQ(m.measure("f.ttf", 20, "abcd", 0), (eng::Size{44, 25}));
    EXPECT_EQ(m.measure("f.ttf", 20, "ab\nabcd", 0), (eng::Size{44, 50}));
    EXPECT_EQ(m.measure("f.ttf", 20, "ab cd ef", 60), (eng::Size{55, 50}));
    EXPECT_EQ(m.measure("f.ttf", 20, "", 0), (eng::Size{0, 0}));
}

}  // namespace
