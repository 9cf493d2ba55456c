// The last stage of a package: the resume point moves on, and the package-cleared overlay leads
// to the next package, or to the notice after the last one.
#include <gtest/gtest.h>

#include "tests/board/PlayStart.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

using namespace board_test;

namespace {

const char* const kOneWire = "0#0#1#1#,2#0#2#1#,100#0#0#192#0#,";

// Clears stage 60 of the package for the first time and waits for the result's tap to count.
void clearStage60(GameHarness& game) {
    startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(2.5 + 0.8 + 0.5);  // gift box, glow, then the result's count-up
    ASSERT_TRUE(game.isVisible("UIGameResult"));
    ASSERT_TRUE(game.ui()->getInputReady());
}

TEST(PlayPackageClear, NextLeadsToTheFollowingPackage) {
    AssetsCopy::instance().writeMap(3, 60, kOneWire);
    GameHarness game(playOptions(3, 60));
    clearStage60(game);
    EXPECT_EQ(game.settings().getInt("PlayMapIndex"), 1);
    EXPECT_EQ(game.settings().getInt("PlayPackageIndex"), 4);
    EXPECT_TRUE(game.gm()->getbIsNowPackageClear());

    game.tap({240, 400});
    EXPECT_TRUE(game.isVisible("UIEffect_PackClear"));
    game.wait(0.6);
    EXPECT_FALSE(game.isVisible("UIGameResult"));
    game.wait(1.5);
    ASSERT_TRUE(game.tapPicture("ui/btn_nex0001.png"));
    EXPECT_FALSE(game.isVisible("UIEffect_PackClear"));
    EXPECT_TRUE(game.isVisible("UISelectMap"));
    EXPECT_FALSE(game.board()->isVisible());
    EXPECT_EQ(game.save()->PackageIndex, 4);
    EXPECT_EQ(game.save()->StageIndex, 1);
}

TEST(PlayPackageClear, AfterTheLastPackageNextBringsTheNotice) {
    AssetsCopy::instance().writeMap(7, 60, kOneWire);
    GameHarness game(playOptions(7, 60));
    clearStage60(game);
    EXPECT_EQ(game.settings().getInt("PlayMapIndex"), 1);
    EXPECT_EQ(game.settings().getInt("PlayPackageIndex"), 7);

    game.tap({240, 400});
    game.wait(2.1);
    ASSERT_TRUE(game.tapPicture("ui/btn_nex0001.png"));
    EXPECT_TRUE(game.isVisible("UIAskBox"));
    EXPECT_EQ(game.save()->PackageIndex, 7);
    EXPECT_EQ(game.save()->StageIndex, 60);
}

}  // namespace
