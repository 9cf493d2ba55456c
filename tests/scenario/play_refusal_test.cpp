// A drag that would cross a wire is refused visibly and audibly: the wire in the way flashes red
// for a moment and a sound of its own plays.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/board/PlayStart.h"

using namespace board_test;

namespace {

// An upright wire's cells (3, 1) and (3, 5); a row of bulbs across it at (1, 3) and (5, 3).
const char* const kCross = "3#1#2#1#,3#5#2#1#,1#3#2#1#,5#3#2#1#,0#0#1#1#,";

int played(GameHarness& game, const std::string& file) {
    return static_cast<int>(std::count_if(game.sounds().begin(), game.sounds().end(),
                                          [&](const eng::SoundPlay& s) { return s.file == file; }));
}

TEST(PlayRefusal, ACrossingDragFlashesTheWireInTheWayAndBuzzes) {
    AssetsCopy::instance().writeMap(kScenarioPackage, 54, kCross);
    GameHarness game(playOptions(kScenarioPackage, 54));
    startPlay(game);
    game.dragCell(3, 1, 3, 5);
    ASSERT_EQ(game.board()->getLineList().size(), 1u);
    const eng::Sprite* upright = game.board()->linePicture(0);
    EXPECT_EQ(upright->getColor(), eng::Color3B::white());
    EXPECT_EQ(played(game, "Sound/Refuse.wav"), 0);

    game.dragCell(1, 3, 5, 3);  // across the upright wire
    EXPECT_EQ(game.board()->getLineList().size(), 1u);
    EXPECT_EQ(game.save()->MoveCount, 1);
    EXPECT_EQ(played(game, "Sound/Refuse.wav"), 1);
    EXPECT_EQ(upright->getColor(), (eng::Color3B{255, 49, 88}));
    game.wait(0.6);
    EXPECT_EQ(upright->getColor(), eng::Color3B::white());

    // Laying and doubling a wire never buzz.
    game.dragCell(3, 1, 3, 5);
    EXPECT_EQ(played(game, "Sound/Refuse.wav"), 1);
}

}  // namespace
