// Recording clears, opening stages and packages, and the step to the next stage.
#include <gtest/gtest.h>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "tests/support/GameHarness.h"
#include "ui/UIAskBox.h"
#include "ui/UIManager.h"

namespace {

// Drives the progress rules through GameManager without playing a board. A clear is recorded for
// the package in the save and the stage in the manager, so both must be set before
// Save_MapClearData, as the fixture's clear does. Packages and stages count from 1 there and in
// the lookups, while stageRecords() is indexed from 0. The tests after the fixture's own start
// their game themselves, let the first stage begin and then step time to watch a stage change or a
// restart.
class Progression : public ::testing::Test {
  protected:
    void clear(int package, int stage, int stars, int score = 100) {
        game.save()->PackageIndex = package;
        game.gm()->setNowLevel(stage);
        game.gm()->Save_MapClearData(stars, score);
    }
    GameHarness game;
};

TEST_F(Progression, FirstClearOfStage60MarksThePackageCleared) {
    clear(2, 60, 1);
    EXPECT_TRUE(game.gm()->getbIsNowPackageClear());
    game.gm()->setbIsNowPackageClear(false);
    // The higher score makes this a better clear, but stage 60 already had a star, so the package
    // is not announced again.
    clear(2, 60, 3, 200);
    EXPECT_FALSE(game.gm()->getbIsNowPackageClear());
}

TEST_F(Progression, AchievementsOnlyInPackageOneAndOnlySignedIn) {
    clear(1, 10, 2);
    EXPECT_TRUE(game.games().achievements.empty());
    game.games().signedIn = true;
    clear(2, 10, 2);
    clear(1, 3, 1);
    clear(1, 3, 3, 500);  // not a first clear
    EXPECT_EQ(game.games().achievements, std::vector<std::string>{"First step"});
    // Stage 10 was first cleared while signed out. Wiping its stars alone is enough to make the
    // next clear count as a first one.
    game.gm()->stageRecords()[0][9].Stars = 0;
    clear(1, 10, 1);
    EXPECT_EQ(game.games().achievements, (std::vector<std::string>{"First step", "Congrats"}));
}

// A score of 0 does not beat the stored best of 0, so the 2 stars are not taken over, yet the
// package mark is raised and the record written.
TEST_F(Progression, AClearWithoutScoreSavesButLeavesTheStageUncleared) {
    clear(1, 60, 2, 0);
    EXPECT_TRUE(game.gm()->getbIsNowPackageClear());
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 60), 0);
    EXPECT_FALSE(game.settings().getString("UserMapData").empty());
}

TEST_F(Progression, LowerScoreNeverLowersTheStars) {
    clear(1, 5, 3, 300);
    clear(1, 5, 1, 200);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 5), 3);
    // Score decides, not stars: 301 beats 300, so 2 stars replace 3.
    clear(1, 5, 2, 301);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 5), 2);
}

TEST_F(Progression, AClearReadBackAtStartIsNeverLoweredByAPoorerReplay) {
    // As the stored record gives it back after a restart: stars kept, best score 0.
    game.gm()->stageRecords()[0][4] = StageRecord{5, 3, 0};
    // 200 beats the stored best of 0, which alone would bring the stars down to 1; with no score
    // known from the earlier run, the 3 stars must hold.
    clear(1, 5, 1, 200);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 5), 3);
    clear(1, 5, 3, 250);
    EXPECT_EQ(game.gm()->stageRecords()[0][4].BestScore, 250);
    clear(1, 5, 2, 260);  // within the run the score rules again
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 5), 2);
}

TEST_F(Progression, OutOfRangeClearChangesAndSavesNothing) {
    clear(8, 1, 3);
    clear(1, 61, 3);
    // The key does not exist at all, so neither the start nor the refused clears wrote a record.
    EXPECT_FALSE(game.settings().has("UserMapData"));
}

TEST_F(Progression, StagesAndPackagesOpenInOrder) {
    // With nothing cleared, 0 is open and 1 is not, although the game starts on stage 1. The
    // second number is therefore not simply the stage about to be played.
    EXPECT_TRUE(game.gm()->getIsOpened_MapIndex(1, 0));
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(1, 1));
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(1, 61));
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(8, 1));
    EXPECT_TRUE(game.gm()->getIsOpened_MapIndex(1));
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(8));
    for (int s = 1; s <= 59; ++s) clear(1, s, 1);
    EXPECT_EQ(game.gm()->getClearMapCount_MapSubIndex(1), 59);
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(2));
    // Stars below 0 count as a clear of the stage but do not open the next package.
    clear(1, 60, -1);
    EXPECT_EQ(game.gm()->getClearMapCount_MapSubIndex(1), 60);
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(2));
    // The score must exceed the 100 left by the clear with -1 stars for the single star to be
    // recorded.
    clear(1, 60, 1, 200);
    EXPECT_TRUE(game.gm()->getIsOpened_MapIndex(2));
    EXPECT_FALSE(game.gm()->getIsOpened_MapIndex(3));
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 60), 1);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(8, 1), 0);
    EXPECT_EQ(game.gm()->getClearMapCount_MapSubIndex(9), 0);
}

struct NextCase {
    int package, stage;
    int nextPackage, nextStage;
};

class NextStage : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextStage, FollowsOnHalfASecondLater) {
    const NextCase& c = GetParam();
    GameHarness game;
    game.wait(3);  // the first stage has started by itself
    game.save()->PackageIndex = c.package;
    game.gm()->setNowLevel(c.stage);
    // Any count other than 0 will do; it makes the reset after the change visible.
    game.save()->MoveCount = 9;
    game.gm()->ResetGame_NextStage();
    EXPECT_FALSE(game.ui()->getInputReady());
    // Stops one frame of a sixtieth of a second short of the half second, so the old stage must
    // still stand and the single step below must bring the change.
    game.wait(0.5 - 1.0 / 60);
    EXPECT_EQ(game.gm()->getNowLevel(), c.stage);
    game.step();
    EXPECT_EQ(game.save()->PackageIndex, c.nextPackage);
    EXPECT_EQ(game.save()->StageIndex, c.nextStage);
    EXPECT_EQ(game.gm()->getNowLevel(), c.nextStage);
    EXPECT_EQ(game.save()->MoveCount, 0);
    EXPECT_TRUE(game.isVisible("UIMainHud"));
}

// Covers a step within a package, a step into the next package, and the end of package 7, which
// goes back to its own first stage.
INSTANTIATE_TEST_SUITE_P(Cases, NextStage,
                         ::testing::Values(NextCase{1, 4, 1, 5}, NextCase{3, 60, 4, 1},
                                           NextCase{7, 60, 7, 1}));

TEST(NextStageBeyondTheLastPackage, ShowsTheNoticeAndThePackageList) {
    GameHarness game;
    game.wait(3);
    // Package 8 does not exist; the step must bring the index back to 7 rather than leave it out
    // of range.
    game.save()->PackageIndex = 8;
    game.gm()->setNowLevel(3);
    game.gm()->ResetGame_NextStage();
    game.wait(0.5);
    EXPECT_EQ(game.save()->PackageIndex, 7);
    EXPECT_TRUE(game.isVisible("UIAskBox"));
    EXPECT_EQ(game.ui()->getUIAskBoxWnd()->getPopupType(), UIAskBox::kNotice);
    game.wait(0.5);  // the package list slides in
    EXPECT_TRUE(game.isVisible("UISelectMap"));
}

TEST(Restart, KeepsTheStageAndItsColour) {
    GameHarness game;
    game.wait(3);
    int colour = game.gm()->getBackGroundIndex();
    // One restart could keep the colour by luck if it were drawn anew; twenty in a row hardly
    // could.
    for (int i = 0; i < 20; ++i) {
        game.gm()->ResetGame();
        EXPECT_EQ(game.gm()->getNowLevel(), 1);
        EXPECT_EQ(game.gm()->getBackGroundIndex(), colour);
    }
}

}  // namespace
