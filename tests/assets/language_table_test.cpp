// The shipped language table, read by the game's own reader: every text number a screen asks for
// must find words, and the table's "Index" column must agree with the numbers the game counts
// (kept rows from 1), so an editor adding a row in the middle is caught here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/CCSVReader.h"

namespace {

std::vector<std::string> shippedTexts(std::vector<int>* indexColumn) {
    std::ifstream in(std::filesystem::path(WATTSOME_ASSETS_DIR) / "Language_en.csv",
                     std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const std::string bytes = s.str();
    CCSVReader reader(",");
    EXPECT_EQ(reader.CSVRead(bytes.c_str()), 1);
    std::vector<std::string> texts;
    for (int row = 1; row < reader.rowCount(); ++row) {
        if (const char* text = reader.getDataChar(row, "Text")) {
            texts.emplace_back(text);
            indexColumn->push_back(static_cast<int>(reader.getDataVal(row, "Index")));
        }
    }
    return texts;
}

}  // namespace

TEST(LanguageTable, EveryNumberTheScreensUseHasWords) {
    std::vector<int> index;
    const auto texts = shippedTexts(&index);
    std::vector<int> used = {1,  2,  3,  6,  7,  10, 15, 19, 20, 22, 27, 28, 32,
                             33, 43, 44, 45, 47, 48, 49, 51, 52, 53, 54, 55, 69,
                             70, 71, 76, 78, 79, 81, 82, 88, 89, 90, 91, 92, 93};
    for (int n = 100; n <= 106; ++n) used.push_back(n);  // package names
    for (int n = 130; n <= 136; ++n) used.push_back(n);  // package subtitles
    for (int n = 182; n <= 189; ++n) used.push_back(n);  // review and quit buttons
    ASSERT_GE(texts.size(), 189u);
    for (int n : used) {
        const std::string& text = texts[static_cast<size_t>(n - 1)];
        EXPECT_FALSE(text.empty()) << "text " << n;
        // A stray CR would show as a box after the word: the file must keep CR LF line ends.
        EXPECT_EQ(text.find('\r'), std::string::npos) << "text " << n;
    }
}

TEST(LanguageTable, IndexColumnMatchesTheNumbersTheGameCounts) {
    std::vector<int> index;
    const auto texts = shippedTexts(&index);
    for (size_t i = 0; i < index.size(); ++i) EXPECT_EQ(index[i], static_cast<int>(i + 1));
}
