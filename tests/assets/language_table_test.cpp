// The shipped language table, read by the game's own reader: every row the game names must find
// words of its own, and the table's "Index" column must agree with the numbers the game counts
// (kept rows from 1), so an editor adding a row in the middle is caught here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/rules/Progression.h"
#include "core/CCSVReader.h"
#include "core/TextId.h"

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

TEST(LanguageTable, EveryNamedRowHasItsOwnWords) {
    std::vector<int> index;
    const auto texts = shippedTexts(&index);
    std::vector<TextId> used(kNamedTexts.begin(), kNamedTexts.end());
    for (int p = 1; p <= rules::kPackages; ++p) {
        used.push_back(packageName(p));
        used.push_back(packageSubtitle(p));
    }
    for (TextId id : used) {
        const int n = static_cast<int>(id);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, static_cast<int>(texts.size())) << "text " << n;
        const std::string& text = texts[static_cast<size_t>(n - 1)];
        EXPECT_FALSE(text.empty()) << "text " << n;
        // The rows nobody shows hold the game's name as a stand-in: a name that lands on one
        // has lost its row.
        EXPECT_NE(text, "Wattsome") << "text " << n;
        // A stray CR would show as a box after the word: the file must keep CR LF line ends.
        EXPECT_EQ(text.find('\r'), std::string::npos) << "text " << n;
    }
}

TEST(LanguageTable, IndexColumnMatchesTheNumbersTheGameCounts) {
    std::vector<int> index;
    const auto texts = shippedTexts(&index);
    for (size_t i = 0; i < index.size(); ++i) EXPECT_EQ(index[i], static_cast<int>(i + 1));
}
