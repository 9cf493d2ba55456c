// A player's first launch and a returning player's start, as they see them.
#include <gtest/gtest.h>

#include "board/CLightMap.h"
#include "board/rules/MapFile.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "tests/support/GameHarness.h"
#include "ui/UIFirstPage.h"
#include "ui/UIManager.h"

namespace {

// Gives the names the type that visibleWindows() is compared with. The comparison is by position,
// so the order of the windows counts too.
std::vector<std::string> windows(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}

// The cells the board should show for a stage file, as (x, y, kind).
std::vector<std::tuple<int, int, int>> cellsOfStage(int package, int stage) {
    // The file is read through the running app, so a GameHarness must exist before this is called.
    auto text = eng::App::instance().assets().read("map/" + std::to_string(package) + "/" +
                                                   std::to_string(stage) + ".map");
    std::vector<std::tuple<int, int, int>> out;
    // A missing file gives an empty list. The caller has to rule that out, or an empty board would
    // match it.
    if (!text) return out;
    for (const auto& c : rules::parseMap(*text).cells) out.emplace_back(c.x, c.y, c.kind);
    // The file may list its cells in another order than the board is scanned, so both lists are
    // sorted before they are compared.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::tuple<int, int, int>> cellsOnBoard(const CLightMap& board) {
    std::vector<std::tuple<int, int, int>> out;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) {
            int type = board.cell(x, y).Type;
            // Empty squares are left out, as the expected list holds only the cells named in the
            // file.
            if (type == CELL_EMPTY) continue;
            // A lit bulb is still the bulb of the file.
            int kind = type == CELL_BULB_ON       ? CELL_BULB
                       : type == CELL_QUESTION_ON ? CELL_QUESTION
                                                  : type;
            out.emplace_back(x, y, kind);
        }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(FirstLaunch, StartsStageOneByItselfAndHidesTheTitle) {
    GameHarness game;
    EXPECT_EQ(game.visibleWindows(), windows({"UIFirstPage"}));
    // Stops one frame short of 2.3 s, so the single step below pins the start to its exact frame.
    game.wait(2.3 - 1.0 / 60);
    EXPECT_FALSE(game.isVisible("UIMainHud"));

    game.step();
    EXPECT_EQ(game.save()->PackageIndex, 1);
    EXPECT_EQ(game.save()->StageIndex, 1);
    EXPECT_EQ(game.gm()->getNowLevel(), 1);
    // For a moment both windows are up: the title is still visible when the board appears, and is
    // gone half a second later.
    EXPECT_EQ(game.visibleWindows(), windows({"UIMainHud", "UIFirstPage"}));
    ASSERT_NE(game.board(), nullptr);
    auto expected = cellsOfStage(1, 1);
    // Guards the comparison below, which two empty lists would pass.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(cellsOnBoard(*game.board()), expected);

    game.wait(0.5);
    EXPECT_EQ(game.visibleWindows(), windows({"UIMainHud"}));
}

TEST(FirstLaunch, TitleIsCompleteWhenShownAgain) {
    GameHarness game;
    // 2.3 s to the automatic start and 0.6 s more for the title to go, so its parts are examined
    // while it is hidden.
    game.wait(2.3 + 0.6);
    UIFirstPage* title = game.ui()->getUIFirstPageWnd();
    EXPECT_EQ(title->getLogo()->getOpacity(), 255);
    EXPECT_EQ(title->getPlayButton()->getOpacity(), 255);
    // A button left half faded when the title went away would still be faint the next time it is
    // shown.
    for (auto* b : title->getSmallButtons()) EXPECT_EQ(b->getOpacity(), 255);
    EXPECT_TRUE(title->getPlayGlow()->isVisible());
}
