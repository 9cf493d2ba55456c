#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/NumberText.h"

namespace {

// Texts a stage sheet, a particle file or a script could hold, well formed or not.
const char* const kTexts[] = {
    "0",      "12",     "-3.5",   "0.25",  ".5",     "5.",    "1e3",   "1E-3",     "-0",   "1e400",
    "-1e400", "1e-400", "3.4e39", "1e-50", "1e-310", "1e39",  "1e-39", "inf",      "-inf", "nan",
    "",       "-",      "+1",     " 1",    "1 ",     "0x1p3", "0x10",  "1.2.3",    "abc",  "--1",
    "-.5",    "e5",     "12abc",  "1e",    "1e+",    "7e-1x", "-x",    "infinity", "1,5"};

template <class T>
void expectSameAsFromChars(const std::string& text) {
    T viaFromChars = 42, viaStrtod = 42;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), viaFromChars);
    const char* expected = ec == std::errc() ? end : nullptr;
    const char* got = eng::readNumberWithStrtod(text, viaStrtod);
    EXPECT_EQ(got, expected) << "'" << text << "'";
    if (expected && got) {
        if (std::isnan(viaFromChars))
            EXPECT_TRUE(std::isnan(viaStrtod)) << "'" << text << "'";
        else
            EXPECT_EQ(viaStrtod, viaFromChars) << "'" << text << "'";
    }
}

// The browser build reads numbers with strtod; it must accept and refuse exactly what the desktop
// build's from_chars does, or a file would load in one and not the other.
TEST(NumberText, StrtodReadsExactlyWhatFromCharsReads) {
    for (const char* text : kTexts) {
        expectSameAsFromChars<double>(text);
        expectSameAsFromChars<float>(text);
    }
}

TEST(NumberText, ReadNumberStopsWhereTheNumberEnds) {
    double v = 0;
    const std::string text = "2.5}";
    EXPECT_EQ(eng::readNumber(text, v), text.data() + 3);
    EXPECT_EQ(v, 2.5);
    EXPECT_EQ(eng::readNumber("x", v), nullptr);
}

}  // namespace
