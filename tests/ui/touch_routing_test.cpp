// Touches go to the windows first; the board only gets what no window takes.
#include <gtest/gtest.h>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "tests/support/GameHarness.h"
#include "ui/UIAskBox.h"
#include "ui/UIManager.h"

namespace {

class TouchRouting : public ::testing::Test {
  protected:
    void SetUp() override { game.wait(3.5); }  // stage 1: power (1, 2), bulb (3, 2)
    size_t wires() { return game.board()->getLineList().size(); }
    GameHarness game;
};

TEST_F(TouchRouting, ABoardDragWithOnlyTheHudVisibleLaysAWire) {
    ASSERT_EQ(game.visibleWindows(), std::vector<std::string>{"UIMainHud"});
    game.dragCell(1, 2, 3, 2);
    EXPECT_EQ(wires(), 1u);
}

TEST_F(TouchRouting, ATouchAWindowTookNeverReachesTheBoardNotEvenItsEnd) {
    game.ui()->setShowAskBox_GameEnd(true);
    game.press(game.cellCentre(1, 2));
    // The box goes while the finger is still down: the rest of that touch is still not the
    // board's.
    game.ui()->getUIAskBoxWnd()->setVisible(false);
    game.moveTo(game.cellCentre(2, 2));
    game.moveTo(game.cellCentre(3, 2));
    game.release(game.cellCentre(3, 2));
    EXPECT_EQ(wires(), 0u);
    EXPECT_FALSE(game.gm()->getbUITouch());
    game.dragCell(1, 2, 3, 2);
    EXPECT_EQ(wires(), 1u);
}

}  // namespace
