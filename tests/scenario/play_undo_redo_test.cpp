// Undo and redo through the HUD's buttons: every change of the player goes back and forth, hints
// stay out, and a retry is one step that undo takes back.
#include <gtest/gtest.h>

#include "board/UIMainHud.h"
#include "tests/board/PlayStart.h"

using namespace board_test;

namespace {

// Power (0, 0) of 1; bulbs (2, 0) of 2, (4, 0) of 2 and (4, 2) of 1; the stored solution runs
// along the row and up.
const char* const kRow =
    "0#0#1#1#,2#0#2#2#,4#0#2#2#,4#2#2#1#,100#0#0#192#0#,100#192#0#384#0#,100#384#0#384#192#,";

class UndoRedo : public testing::Test {
  protected:
    UndoRedo()
        : game((AssetsCopy::instance().writeMap(kScenarioPackage, 53, kRow),
                playOptions(kScenarioPackage, 53))) {}
    void SetUp() override { startPlay(game); }

    CLightMap* board() { return game.board(); }
    std::vector<rules::Wire> wires() { return board()->getLineList(); }
    void undo() { ASSERT_TRUE(game.tapPicture("ui/btn_cancel0001.png")); }
    void redo() { ASSERT_TRUE(game.tapPicture("ui/btn_redo0001.png")); }
    bool lit(const eng::MenuItemImage* button) {
        return button->getColor() == eng::Color3B{255, 255, 255};
    }
    UIMainHud* hud() { return game.ui()->getUIMainHudWnd(); }

    GameHarness game;
};

using W = rules::Wire;

TEST_F(UndoRedo, EveryChangeGoesBackAndThenForthAgain) {
    EXPECT_FALSE(lit(hud()->getUndoButton()));
    EXPECT_FALSE(lit(hud()->getRedoButton()));
    // Lay, lay, double, take away by a third drag, step down by a tap under the wire.
    game.dragCell(2, 0, 4, 0);
    game.dragCell(0, 0, 2, 0);
    game.dragCell(0, 0, 2, 0);
    game.dragCell(0, 0, 2, 0);
    game.tapCell(3, 0);
    const std::vector<std::vector<W>> seen = {
        {},
        {{100, {2, 0}, {4, 0}}},
        {{100, {2, 0}, {4, 0}}, {100, {0, 0}, {2, 0}}},
        {{100, {2, 0}, {4, 0}}, {102, {0, 0}, {2, 0}}},
        {{100, {2, 0}, {4, 0}}},
        {},
    };
    ASSERT_EQ(wires(), seen[5]);
    EXPECT_EQ(game.save()->MoveCount, 4);
    for (int i = 4; i >= 0; --i) {
        undo();
        EXPECT_EQ(wires(), seen[i]) << "after undo to " << i;
    }
    EXPECT_FALSE(lit(hud()->getUndoButton()));
    EXPECT_TRUE(lit(hud()->getRedoButton()));
    undo();  // nothing left to take back
    EXPECT_EQ(wires(), seen[0]);
    EXPECT_EQ(board()->cell(2, 0).NumberLabel->getString(), "2");
    for (int i = 1; i <= 5; ++i) {
        redo();
        EXPECT_EQ(wires(), seen[i]) << "after redo to " << i;
    }
    EXPECT_FALSE(lit(hud()->getRedoButton()));
    EXPECT_EQ(game.save()->MoveCount, 4);  // undo and redo are no moves

    // A new move after an undo: what was undone cannot come back.
    undo();
    game.dragCell(0, 0, 2, 0);
    EXPECT_FALSE(lit(hud()->getRedoButton()));
    redo();
    EXPECT_EQ(wires(), (std::vector<W>{{100, {2, 0}, {4, 0}}, {100, {0, 0}, {2, 0}}}));
    EXPECT_EQ(board()->cell(2, 0).NumberLabel->getString(), " ");
}

TEST_F(UndoRedo, HintsStayOutOfUndo) {
    game.save()->Coins = 20;
    game.dragCell(2, 0, 4, 0);
    ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));  // lays the power's wire
    ASSERT_EQ(wires().size(), 2u);
    undo();
    EXPECT_EQ(wires(), (std::vector<W>{{100, {0, 0}, {2, 0}}}));
    undo();
    EXPECT_EQ(wires(), (std::vector<W>{{100, {0, 0}, {2, 0}}}));
    EXPECT_EQ(board()->revealedHintCount(), 1);
    redo();  // the player's wire comes back where it was
    EXPECT_EQ(wires(), (std::vector<W>{{100, {2, 0}, {4, 0}}, {100, {0, 0}, {2, 0}}}));
    EXPECT_EQ(board()->cell(2, 0).NumberLabel->getString(), " ");
}

TEST_F(UndoRedo, RetryIsOneStepThatUndoTakesBack) {
    game.save()->Coins = 20;
    game.dragCell(2, 0, 4, 0);
    game.tapCell(3, 0);
    game.dragCell(2, 0, 4, 0);
    ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
    const std::vector<W> played = wires();
    ASSERT_EQ(played.size(), 2u);
    ASSERT_EQ(game.save()->MoveCount, 2);

    ASSERT_TRUE(game.tapPicture("ui/btn_reset0001.png"));
    game.wait(1.0);
    EXPECT_TRUE(wires().empty());
    EXPECT_EQ(board()->revealedHintCount(), 0);
    EXPECT_EQ(game.save()->MoveCount, 0);
    EXPECT_TRUE(lit(hud()->getUndoButton()));

    undo();
    EXPECT_EQ(wires(), played);
    EXPECT_EQ(board()->revealedHintCount(), 1);  // the bought hint is back and protects its wire
    EXPECT_EQ(game.save()->MoveCount, 2);
    EXPECT_EQ(game.save()->Coins, 15);
    game.dragCell(0, 0, 2, 0);
    EXPECT_EQ(wires(), played);
    EXPECT_TRUE(lit(hud()->getRedoButton()));
    redo();  // the retry again
    EXPECT_TRUE(wires().empty());
}

}  // namespace
