// Stepping back through the stage select: grid, package list, title, with the back button and
// with the back key, and the 0.7 s in which the package list's opening ignores both.
#include "tests/ui/select_fixture.h"
#include "ui/UIFirstPage.h"

namespace {

using select_test::SelectMapTest;

enum class Via { Button, Key };

class SelectMapBack : public SelectMapTest, public ::testing::WithParamInterface<Via> {
  protected:
    void back() {
        if (GetParam() == Via::Button)
            ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
        else
            game.key();
    }
};

TEST_P(SelectMapBack, FromTheGridToThePackagesToTheTitle) {
    reachGridFromPlay();
    const int start = clicks();

    back();
    EXPECT_EQ(clicks(), start + 1);  // the key presses the same button
    EXPECT_EQ(select()->getScrollSelectIndex(), nullptr);
    EXPECT_TRUE(select()->isPackageListVisible());
    EXPECT_FALSE(game.ui()->getInputReady());
    game.wait(0.7);
    EXPECT_TRUE(game.ui()->getInputReady());
    EXPECT_EQ(game.visibleWindows(), std::vector<std::string>{"UISelectMap"});

    back();
    EXPECT_EQ(clicks(), start + 2);
    EXPECT_FALSE(select()->isPackageListVisible());
    EXPECT_FALSE(game.ui()->getInputReady());  // the transition covers the change
    EXPECT_TRUE(select()->isVisible());
    game.wait(0.5);
    EXPECT_EQ(game.visibleWindows(), std::vector<std::string>{"UIFirstPage"});
    game.wait(0.6);
    EXPECT_TRUE(game.ui()->getInputReady());

    // On the title with nothing open, the back key asks whether to quit.
    game.key();
    EXPECT_TRUE(game.isVisible("UIAskBox"));
}

INSTANTIATE_TEST_SUITE_P(Select, SelectMapBack, ::testing::Values(Via::Button, Via::Key),
                         [](const auto& info) {
                             return std::string(info.param == Via::Button ? "Button" : "Key");
                         });

TEST_F(SelectMapTest, ThePackageListsOpeningIgnoresBack) {
    reachGridFromPlay();
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    const int afterFirst = clicks();
    game.wait(0.5);
    game.key();
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    EXPECT_EQ(clicks(), afterFirst);
    game.wait(1.0);
    EXPECT_TRUE(select()->isPackageListVisible());
    EXPECT_TRUE(select()->isVisible());
    EXPECT_FALSE(game.isVisible("UIFirstPage"));
}

// From the play screen the back key plays the transition and opens the grid under it.
TEST_F(SelectMapTest, TheBackKeyOnThePlayScreenOpensTheGrid) {
    game.wait(4.1);
    ASSERT_TRUE(game.tapPicture("ui/btn_title_play0001.png"));
    game.wait(1.1);
    game.key();
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_FALSE(game.ui()->getInputReady());
    ASSERT_NE(select()->getScrollSelectIndex(), nullptr);
    EXPECT_FALSE(select()->isVisible());  // shown once the transition covers the screen
    game.wait(0.5);
    EXPECT_TRUE(select()->isVisible());
    EXPECT_EQ(select()->getHeaderTitle()->getString(), game.gm()->getText_at_Index(100));
    // The grid slides in after a second and settles at its place.
    game.wait(1.0);
    const eng::Vec2 rest = select()->getScrollSelectIndex()->getPosition();
    EXPECT_FLOAT_EQ(rest.x, 240);
    EXPECT_FLOAT_EQ(rest.y, 440);
}

}  // namespace
