// Every way out of a window lands on a screen with a way on, and the back key always does
// something: after the last package, after a package's first full clear, and on a bare board.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "tests/board/PlayStart.h"
#include "ui/UIAskBox.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

using namespace board_test;

namespace {

const char* const kOneWire = "0#0#1#1#,2#0#2#1#,100#0#0#192#0#,";
constexpr const char* kNext = "ui/btn_nex0001.png";

// Solves stage 60 of the package and waits until the result screen takes its tap.
void clearStage60(GameHarness& game, int package, bool allPackagesDone) {
    AssetsCopy::instance().writeMap(package, 60, kOneWire);
    startPlay(game);
    if (allPackagesDone)
        for (int p = 1; p <= 7; ++p) giveStars(game, p, 1, 60);
    game.dragCell(0, 0, 2, 0);
    game.wait(2.5 + 0.8 + 0.5);
    ASSERT_TRUE(game.isVisible("UIGameResult"));
    ASSERT_TRUE(game.ui()->getInputReady());
}

// The package list is on screen and takes the player on: its back button leads to the title.
void expectPackageListWithAWayOn(GameHarness& game) {
    game.wait(1.0);
    ASSERT_TRUE(game.isVisible("UISelectMap"));
    ASSERT_TRUE(game.ui()->getUISelectMapWnd()->isPackageListVisible());
    EXPECT_FALSE(game.isVisible("UIAskBox"));
    game.key();
    game.wait(1.2);
    EXPECT_TRUE(game.isVisible("UIFirstPage"));
}

// How the player gets from the last stage of the last package to the all-packages notice.
enum class ToNotice { ResultTap, NextOnPackageClear };

void PrintTo(ToNotice way, std::ostream* out) {
    *out << (way == ToNotice::ResultTap ? "result tap" : "Next on the package-cleared overlay");
}

class AfterTheLastPackage : public ::testing::TestWithParam<ToNotice> {};

TEST_P(AfterTheLastPackage, TheBackKeyOnTheNoticeLeadsToThePackageList) {
    const bool firstClear = GetParam() == ToNotice::NextOnPackageClear;
    GameHarness game(playOptions(7, 60));
    clearStage60(game, 7, !firstClear);
    game.tap({240, 400});
    if (firstClear) {
        game.wait(2.1);
        ASSERT_TRUE(game.isVisible("UIEffect_PackClear"));
        ASSERT_TRUE(game.tapPicture(kNext));
    }
    game.wait(0.6);
    ASSERT_TRUE(game.isVisible("UIAskBox"));
    ASSERT_EQ(game.ui()->getUIAskBoxWnd()->getPopupType(), UIAskBox::kNotice);

    game.key();
    expectPackageListWithAWayOn(game);
}

INSTANTIATE_TEST_SUITE_P(Flows, AfterTheLastPackage,
                         ::testing::Values(ToNotice::ResultTap, ToNotice::NextOnPackageClear));

TEST(NoDeadEnd, TheBackKeyOnABareBoardOpensTheStageSelect) {
    GameHarness game(playOptions(1, 5));
    startPlay(game);
    game.ui()->setShowMainWnd(false);  // nothing left on screen but the board
    game.key();
    game.wait(1.0);
    EXPECT_TRUE(game.isVisible("UISelectMap"));
}

TEST(NoDeadEnd, BackOnAPackagesFirstClearResultStillBringsItsOverlayAndAchievement) {
    GameHarness game(
        playOptions(3, 60, [](eng::Settings& s) { s.setBool("IsGoogleLoginGetCoin", true); }));
    game.games().connect();
    clearStage60(game, 3, false);

    game.key();
    game.wait(2.1);
    ASSERT_TRUE(game.isVisible("UIEffect_PackClear"));
    const auto& got = game.games().achievements;
    EXPECT_NE(std::find(got.begin(), got.end(), "Pack C"), got.end());

    ASSERT_TRUE(game.tapPicture(kNext));
    EXPECT_EQ(game.save()->PackageIndex, 4);
    EXPECT_EQ(game.save()->StageIndex, 1);
    expectPackageListWithAWayOn(game);
}

TEST(NoDeadEnd, TheBackKeyOnAnOverlayDoesWhatItsButtonDoes) {
    GameHarness game(playOptions(1, 5));
    startPlay(game);
    game.ui()->setShow_Effect_GiftAd(true, 5);
    game.wait(2.0);
    game.key();
    EXPECT_FALSE(game.isVisible("UIEffect_GiftAd"));
    EXPECT_TRUE(game.isVisible("UIMainHud"));
}

}  // namespace
