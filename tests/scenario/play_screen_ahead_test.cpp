// The pictures the title readies for the play screen name the colour background its first board
// then shows: on a first launch and on a returning player's Play, whatever the seed. Asking for
// them draws nothing from the shared sequence, so the run goes on exactly as it would have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/App.h"
#include "tests/support/GameHarness.h"

namespace {

enum class Start { FirstLaunch, ReturningPlay };

GameOptions startOf(Start start, uint32_t seed) {
    GameOptions options;
    options.seed = seed;
    if (start == Start::ReturningPlay)
        options.presetSettings = [](eng::Settings& s) {
            s.setInt("PlayMapIndex", 5);
            s.setInt("PlayPackageIndex", 2);
        };
    return options;
}

// Until the first board is up: the first launch starts it by itself, a returning player by the
// title's Play button once the opening is over.
void untilTheFirstBoard(GameHarness& game, Start start) {
    if (start == Start::FirstLaunch) {
        game.wait(2.4);
    } else {
        game.wait(4.5);
        game.tap({240, 364});
    }
}

std::string shownBackground(GameHarness& game) {
    return GameManager::playScreenBackgrounds().at(
        static_cast<size_t>(game.gm()->getBackGroundIndex()));
}

// The shared sequence's next draws, read off a copy.
std::vector<int> nextDraws() {
    eng::Random copy = eng::App::instance().random();
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(copy.nextInt(0, 1000));
    return draws;
}

}  // namespace

TEST(PlayScreenAhead, ReadiedPicturesHoldTheBackgroundTheFirstBoardShows) {
    for (Start start : {Start::FirstLaunch, Start::ReturningPlay}) {
        std::set<std::string> seen;
        for (uint32_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE("seed " + std::to_string(seed) +
                         (start == Start::FirstLaunch ? ", first launch" : ", returning player"));
            GameHarness game(startOf(start, seed));
            // When the program asks: its second frame.
            game.step(2);
            const std::vector<std::string> readied = game.gm()->playScreenPictures();
            untilTheFirstBoard(game, start);
            ASSERT_NE(game.board(), nullptr);
            const std::string shown = shownBackground(game);
            EXPECT_NE(std::find(readied.begin(), readied.end(), shown), readied.end());
            // Exactly one colour is asked for: all five would be memory for nothing.
            for (const std::string& other : GameManager::playScreenBackgrounds()) {
                if (other == shown) continue;
                EXPECT_EQ(std::find(readied.begin(), readied.end(), other), readied.end());
            }
            seen.insert(shown);
        }
        // Not one colour whatever the seed, which would hold without any reading ahead.
        EXPECT_GT(seen.size(), 1u);
    }
}

TEST(PlayScreenAhead, AskingDrawsNothingFromTheSharedSequence) {
    auto run = [](bool ask) {
        GameHarness game(startOf(Start::FirstLaunch, 3));
        for (int frame = 0; frame < 150; ++frame) {
            if (ask) (void)game.gm()->playScreenPictures();
            game.step();
        }
        EXPECT_NE(game.board(), nullptr);
        return std::pair{game.gm()->getBackGroundIndex(), nextDraws()};
    };
    const auto asked = run(true);
    EXPECT_EQ(asked, run(false));
}
