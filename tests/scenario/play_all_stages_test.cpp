// Every shipped stage, played as a player would: its stored solution dragged wire by wire
// through real touches (the tutorial stage whose wires start laid double: stepped down by
// pressing the empty cells under them), the result screen's tap leading to the next stage.
// Each stage must clear, with the stars its number of moves earns.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/CLightMap.h"
#include "board/rules/Rules.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "tests/support/GameHarness.h"
#include "ui/UIManager.h"

namespace {

// A returning player at this stage, with the review and the sign-in bonus behind them, so no
// question interrupts the run.
GameOptions resumeAt(int package, int stage) {
    GameOptions options;
    options.presetSettings = [=](eng::Settings& s) {
        s.setInt("PlayMapIndex", stage);
        s.setInt("PlayPackageIndex", package);
        s.setBool("IsShowReview", true);
        s.setBool("IsGoogleLoginGetCoin", true);
    };
    return options;
}

bool waitFor(GameHarness& game, int frames, const std::function<bool()>& done) {
    for (int i = 0; i < frames && !done(); ++i) game.step();
    return done();
}

int starsFor(int bulbs, int moves) {
    const int score = bulbs * 100 - moves * 5;
    const int percent = static_cast<int>(static_cast<float>(score) / (bulbs * 100) * 100);
    return percent >= 80 ? 3 : percent >= 55 ? 2 : 1;
}

struct Centre {
    int x, y;
};

// An empty cell under the wire, halfway between its ends.
std::optional<Centre> emptyCellUnder(CLightMap* board, const rules::Wire& wire) {
    const rules::Cell a = wire.a, b = wire.b;
    for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x)
        for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
            if (board->cell(x, y).Type == CELL_EMPTY) return Centre{x, y};
    return std::nullopt;
}

// Lays the stored solution; returns the moves it took, or -1 when it could not be laid.
int playSolution(GameHarness& game, int package, int stage) {
    CLightMap* board = game.board();
    // A copy: the board's lists change while we play.
    const std::vector<rules::Wire> solution = board->getHintLineList();
    if (package == 1 && stage == 3) {
        const std::vector<rules::Wire> laid = board->getLineList();
        for (size_t i = 0; i < solution.size() && i < laid.size(); ++i) {
            if (solution[i].type != LINE_SINGLE) continue;
            const auto under = emptyCellUnder(board, laid[i]);
            if (!under) return -1;
            game.tapCell(under->x, under->y);
        }
        return 0;
    }
    int moves = 0;
    for (const rules::Wire& wire : solution) {
        const rules::Cell a = wire.a, b = wire.b;
        const int times = wire.type == LINE_SINGLE ? 1 : 2;
        for (int i = 0; i < times; ++i, ++moves) game.dragCell(a.x, a.y, b.x, b.y, 4);
    }
    return moves;
}

// One package per test, so that CTest plays the packages side by side.
class PlayAllStages : public ::testing::TestWithParam<int> {};

TEST_P(PlayAllStages, EveryShippedStageClearsWithTheStarsOfItsMoves) {
    const int package = GetParam();
    std::unique_ptr<GameHarness> game;
    for (int stage = 1; stage <= 60; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(package) + "/" + std::to_string(stage));
        if (!game) {
            game = std::make_unique<GameHarness>(resumeAt(package, stage));
            game->wait(4.1);
            ASSERT_TRUE(game->tapPicture("ui/btn_title_play0001.png"));
        }
        const bool ready = waitFor(*game, 120, [&] {
            return game->board() && game->save()->StageIndex == stage &&
                   !game->board()->getbClear() && game->ui()->getInputReady();
        });
        ASSERT_TRUE(ready);
        ASSERT_GT(game->board()->getBulbCount(), 0);
        const int bulbs = game->board()->getBulbCount();
        const int moves = playSolution(*game, package, stage);
        EXPECT_GE(moves, 0) << "the stored solution could not be laid";
        if (!game->board()->getbClear()) {
            ADD_FAILURE() << "did not clear";
            game.reset();  // start afresh at the next stage
            continue;
        }
        EXPECT_EQ(game->save()->MoveCount, moves);
        const bool result = waitFor(*game, 300, [&] {
            return game->isVisible("UIGameResult") && game->ui()->getInputReady();
        });
        ASSERT_TRUE(result);
        EXPECT_EQ(game->gm()->getStarCount_MapIndex(package, stage), starsFor(bulbs, moves));
        if (stage < 60) game->tap({240, 400});  // on to the next stage
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, PlayAllStages, ::testing::Range(1, 8),
                         [](const auto& info) { return "Package" + std::to_string(info.param); });

}  // namespace
