// The gift box after a first clear of a twentieth stage: 5 coins, all input held for 2.5 s, then
// the clear sequence goes on once. A replay brings no gift.
#include <gtest/gtest.h>

#include "engine/Particles.h"
#include "tests/board/PlayStart.h"
#include "ui/UIManager.h"

using namespace board_test;

namespace {

// A multiple of 20, so a first clear here earns the box; at a stage such as 41 the result screen
// opens after 0.8 s with no hold.
constexpr int kStage = 40;
const char* const kOneWire = "0#0#1#1#,2#0#2#1#,100#0#0#192#0#,";

// Looks only at the board's direct children and tells the clear's particles from others by their
// z-order of 20000, so a clear sequence that ran twice would count 2.
int sparkles(CLightMap* board) {
    int n = 0;
    for (const auto& child : board->getChildren())
        if (dynamic_cast<eng::ParticleSystem*>(child.get()) && child->getLocalZOrder() == 20000)
            ++n;
    return n;
}

int plays(GameHarness& game, const std::string& file) {
    int n = 0;
    for (const auto& sound : game.sounds()) n += sound.file == file;
    return n;
}

TEST(PlayGiftBox, FirstClearOfAStageOfTwentyBringsTheGiftBox) {
    AssetsCopy::instance().writeMap(kScenarioPackage, kStage, kOneWire);
    GameHarness game(playOptions(kScenarioPackage, kStage));
    startPlay(game);
    // Read before the drag, because the coins are paid as soon as the wire clears the stage.
    const int coins = game.save()->Coins;
    game.dragCell(0, 0, 2, 0);

    EXPECT_TRUE(game.isVisible("UIEffect_GiftBox"));
    EXPECT_EQ(game.save()->Coins, coins + 5);
    // Held: no screen, button or key reacts while the box plays.
    for (int i = 0; i < 5; ++i) {
        // Five rounds of 0.4 s make 2.0 s, still inside the 2.5 s hold.
        game.wait(0.4);
        EXPECT_FALSE(game.ui()->getInputReady());
        game.key();
        game.tap({240, 400});
    }
    EXPECT_FALSE(game.isVisible("UIAskBox"));
    EXPECT_EQ(sparkles(game.board()), 0);
    game.wait(0.45);  // 2.5 s after the clear
    EXPECT_FALSE(game.isVisible("UIEffect_GiftBox"));
    EXPECT_EQ(sparkles(game.board()), 1);
    EXPECT_FALSE(game.isVisible("UIGameResult"));
    game.wait(0.8);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
    // Time for a wrongly repeated sequence to show itself as a second sparkle or win sound.
    game.wait(2.0);
    EXPECT_EQ(sparkles(game.board()), 1);
    EXPECT_EQ(plays(game, "Sound/Win.wav"), 1);
    // One bulb in one move scores 100 - 5 = 95, at least 80 percent, hence three stars.
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(kScenarioPackage, kStage), 3);
}

TEST(PlayGiftBox, AReplayBringsNoGift) {
    AssetsCopy::instance().writeMap(kScenarioPackage, kStage, kOneWire);
    GameHarness game(playOptions(kScenarioPackage, kStage, [](eng::Settings& s) {
        // A stored two-star record makes the coming clear a replay.
        s.setString("UserMapData", "1,20,6#40#0#2#,");
    }));
    startPlay(game);
    ASSERT_EQ(game.gm()->getStarCount_MapIndex(kScenarioPackage, kStage), 2);
    const int coins = game.save()->Coins;
    game.dragCell(0, 0, 2, 0);
    EXPECT_FALSE(game.isVisible("UIEffect_GiftBox"));
    EXPECT_EQ(game.save()->Coins, coins);
    // With no box to wait for, the sparkle is there right after the drag.
    EXPECT_EQ(sparkles(game.board()), 1);
    game.wait(0.8);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
}

}  // namespace
