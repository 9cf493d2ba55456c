// Hints bought with coins, undo, and the protection of revealed solution wires.
#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

// Plays hints and undo against maps that carry their own solution records, and reads the outcome
// from the wires, the undo list, the coins and the number labels. A hint step costs 5 coins out of
// the 20 a reset save starts with, so a balance of 15 means one step was paid. Wires revealed by a
// hint are then protected from drags, taps and undo. Several maps hold a spare bulb or an unwired
// power source so that the board stays unsolved, because a solved board takes no more hints.
class HintUndo : public BoardTest {
  protected:
    static int coins() { return UserSaveData::getInstance()->Coins; }
    int revealed() const { return board->revealedHintCount(); }
};

TEST_F(HintUndo, OnAnEmptyBoardTheFirstSolutionRecordIsLaid) {
    // Solution records give their ends in board units: 192 / 96 is column 2, so the first one
    // joins (0,0) and (2,0).
    load("0#0#1#1#,2#0#2#2#,2#3#2#1#,100#0#0#192#0#,100#192#0#192#288#,");
    board->Make_Hint_Line();
    EXPECT_EQ(wireType(0, 0, 2, 0), LINE_SINGLE);
    EXPECT_EQ(wires(), 1);
    EXPECT_EQ(revealed(), 1);
    EXPECT_TRUE(board->hintLinePicture(0)->isVisible());
    EXPECT_TRUE(board->getUndoList().empty());
    EXPECT_EQ(coins(), 15);
    // The bulb of 2 has one wire end, so its label shows the 1 still needed.
    EXPECT_EQ(label(cell(2, 0)), "1");  // evaluated
    EXPECT_EQ(moves(), 0);
}

TEST_F(HintUndo, AWrongTypeIsCorrectedAndThenProtected) {
    load("0#0#1#2#,2#0#2#3#,2#3#2#1#,102#0#0#192#0#,100#192#0#192#288#,");
    // Lays a single wire where the solution, record kind 102, wants a double one.
    dragCells(0, 0, 2, 0);
    board->Make_Hint_Line();
    EXPECT_EQ(wireType(0, 0, 2, 0), LINE_DOUBLE);
    EXPECT_EQ(board->linePicture(0)->getTextureRect().origin.x, 192);
    EXPECT_TRUE(board->getUndoList().empty());
    EXPECT_EQ(coins(), 15);
    EXPECT_EQ(revealed(), 1);

    dragCells(0, 0, 2, 0);  // would take a double wire away
    tapCell(1, 0);          // would step it down
    board->Undo_LineInfo();
    EXPECT_EQ(wireType(0, 0, 2, 0), LINE_DOUBLE);
    EXPECT_EQ(moves(), 2);  // the refused change still counts as a move
}

TEST_F(HintUndo, ANewHintWireRemovesTheWiresItCrossesAndTheNumbersFollow) {
    load(
        "1#3#2#1#,5#3#2#1#,2#1#2#1#,2#5#2#1#,4#1#2#1#,4#5#2#1#,0#0#1#1#,"
        "100#96#288#480#288#,");
    // Both vertical wires pass through row 3, where the solution wire runs from column 1 to column
    // 5.
    dragCells(2, 1, 2, 5);
    dragCells(4, 1, 4, 5);
    board->Make_Hint_Line();
    EXPECT_EQ(wireType(1, 3, 5, 3), LINE_SINGLE);
    EXPECT_EQ(wires(), 1);
    EXPECT_TRUE(board->getUndoList().empty());
    EXPECT_EQ(coins(), 15);
    for (auto [x, y] : {std::pair{2, 1}, {2, 5}, {4, 1}, {4, 5}}) {
        EXPECT_EQ(label(cell(x, y)), "1") << x << "," << y;  // the removed wires no longer count
        EXPECT_EQ(cell(x, y).MainImage->getColor(), eng::Color3B::white());
    }
    EXPECT_EQ(label(cell(1, 3)), "0");  // the hint's wire does
}

TEST_F(HintUndo, StrayWiresGoOneHintStepEach) {
    load("0#0#1#1#,2#0#2#1#,2#3#2#1#,5#3#2#1#,5#6#2#1#,100#0#0#192#0#,100#192#288#480#288#,");
    dragCells(0, 0, 2, 0);
    dragCells(2, 3, 5, 3);
    dragCells(2, 0, 2, 3);
    dragCells(5, 3, 5, 6);
    ASSERT_EQ(wires(), 4);
    // One call takes both stray wires, the ones down columns 2 and 5, and charges 2 x 5 coins.
    board->Make_Hint_Line();
    EXPECT_EQ(wires(), 2);
    EXPECT_EQ(wireType(0, 0, 2, 0), LINE_SINGLE);
    EXPECT_EQ(wireType(2, 3, 5, 3), LINE_SINGLE);
    EXPECT_EQ(coins(), 10);
    EXPECT_EQ(board->getUndoList().size(), 2u);
}

// Without any stored solution every laid wire is a stray one.
TEST_F(HintUndo, WithoutASolutionTheHintClearsTheBoard) {
    load("0#0#1#1#,2#0#2#2#,");
    dragCells(0, 0, 2, 0);
    // The bulb of 2 has one end, so the stage is still open and the hint is accepted.
    ASSERT_FALSE(board->getbClear());
    board->Make_Hint_Line();
    EXPECT_EQ(wires(), 0);
    EXPECT_EQ(coins(), 15);
}

TEST_F(HintUndo, FourCoinsBuyNothing) {
    load("0#0#1#1#,2#0#2#1#,100#0#0#192#0#,");
    // One coin short of the price of a step.
    UserSaveData::getInstance()->Coins = 4;
    board->Make_Hint_Line();
    EXPECT_EQ(wires(), 0);
    EXPECT_EQ(revealed(), 0);
    EXPECT_EQ(coins(), 4);
}

TEST_F(HintUndo, AHintThatSolvesTheStageHandsOnTheClear) {
    load("0#0#1#1#,2#0#2#1#,100#0#0#192#0#,");
    board->Make_Hint_Line();
    EXPECT_TRUE(board->getbClear());
    board->Make_Hint_Line();  // the solved board takes no more hints
    EXPECT_EQ(coins(), 15);
}

TEST_F(HintUndo, UndoTakesBackDoubleThenLay) {
    // The unwired bulb at (0,3) keeps the stage unsolved when the double wire completes the other
    // one.
    load("0#0#1#2#,2#0#2#2#,0#3#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(0, 0, 2, 0);
    board->Undo_LineInfo();
    EXPECT_EQ(wireType(0, 0, 2, 0), LINE_SINGLE);
    EXPECT_EQ(label(cell(2, 0)), "1");
    board->Undo_LineInfo();
    EXPECT_EQ(wires(), 0);
    EXPECT_EQ(label(cell(2, 0)), "2");
    EXPECT_TRUE(board->getUndoList().empty());
    board->Undo_LineInfo();  // nothing left: nothing happens
    // Undo does not give moves back: the two drags still count.
    EXPECT_EQ(moves(), 2);
}

TEST_F(HintUndo, UndoLeavesTheHintsWireAlone) {
    load("0#0#1#1#,2#0#2#2#,2#3#2#2#,100#0#0#192#0#,102#192#0#192#288#,");
    board->Make_Hint_Line();
    // This wire is the player's own, so the first undo removes it; the second must not reach the
    // hint's wire.
    dragCells(2, 3, 2, 0);
    board->Undo_LineInfo();
    board->Undo_LineInfo();
    EXPECT_EQ(wires(), 1);
    EXPECT_EQ(wireType(0, 0, 2, 0), LINE_SINGLE);
}

}  // namespace
