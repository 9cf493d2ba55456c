// The first stages of package 1: dotted guides, and the stage where wires are only taken away.
#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

// Checks the extras that the opening stages of package 1 put on the board: dotted guide rows, a
// stage that starts with too many wires, and bouncing bulbs. The tests load the shipped stages, so
// their cell coordinates and counts depend on those files and must follow if the stages change.
// Stage 3 reverses the usual play, as its wires are stepped down by taps until the numbers fit.
class Tutorial : public BoardTest {};

TEST_F(Tutorial, StageOneShowsOneDottedRowAndANewWireHidesIt) {
    loadShipped(1, 1);
    const float d = eng::imageSize("light/dotline_one.png").width;
    // Twelve dots start at x 129 and advance by the dot's width plus a gap of 6, along row 2 (y
    // 192). They begin transparent and lie just under the cell bodies, whose z-order is 1000.
    for (int i = 0; i < 12; ++i) {
        eng::Sprite* dot = board->dotLineImage(i);
        ASSERT_NE(dot, nullptr);
        EXPECT_EQ(dot->getPosition(), eng::Vec2(192 - 63 + i * (d + 6), 192));
        EXPECT_EQ(dot->getOpacity(), 0);
        EXPECT_EQ(dot->getLocalZOrder(), 999);
    }
    EXPECT_EQ(board->dotLineImage(12), nullptr);
    frames(25);  // the first dot has faded in
    EXPECT_GT(board->dotLineImage(0)->getOpacity(), 200);
    dragCells(1, 2, 3, 2);
    EXPECT_FALSE(board->dotLineImage(0)->isVisible());
    EXPECT_EQ(board->dotLineImage(0)->getNumberOfRunningActions(), 0u);
}

TEST_F(Tutorial, StageTwoShowsTwoRows) {
    loadShipped(1, 2);
    // The rows lie 9 above and 9 below row 2's centre, with dots 0..11 in the first and 12..23 in
    // the second.
    EXPECT_EQ(board->dotLineImage(0)->getPositionY(), 201);
    EXPECT_EQ(board->dotLineImage(12)->getPositionY(), 183);
    EXPECT_EQ(board->dotLineImage(23)->getPositionX(), board->dotLineImage(11)->getPositionX());
}

TEST_F(Tutorial, OtherPackagesGetNoGuides) {
    // The arguments are stage 1, package 2. This map replaces that stage in the shared asset copy
    // for the rest of the program.
    load("1#2#1#0#,3#2#2#1#,", 1, 2);
    EXPECT_EQ(board->dotLineImage(0), nullptr);
}

TEST_F(Tutorial, StageThreeIsSolvedByTakingWiresAway) {
    loadShipped(1, 3);
    // Every solution wire starts laid double and blinking; every bulb starts over-full.
    ASSERT_EQ(wires(), 3);
    for (size_t i = 0; i < board->getLineList().size(); ++i) {
        EXPECT_EQ(board->getLineList()[i].type, LINE_DOUBLE);
        EXPECT_GT(board->linePicture(i)->getNumberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(board->getUndoList().empty());
    EXPECT_EQ(cell(3, 1).MainImage->getColor(), (eng::Color3B{255, 49, 88}));
    EXPECT_FALSE(cell(3, 1).NumberLabel->isVisible());

    dragCells(3, 1, 3, 2);  // a bulb selects nothing
    EXPECT_EQ(board->getSelectBeginInfo(), nullptr);
    EXPECT_EQ(wireType(3, 1, 3, 2), LINE_DOUBLE);
    EXPECT_EQ(moves(), 0);

    tapCell(2, 1);  // under the wire from the power source, where the arrow points
    // The stepped wire is found by its type, so the test does not rely on the order of the wire
    // list.
    const eng::Sprite* stepped = nullptr;
    for (size_t i = 0; i < board->getLineList().size(); ++i)
        if (board->getLineList()[i].type == LINE_SINGLE) stepped = board->linePicture(i);
    ASSERT_NE(stepped, nullptr);
    EXPECT_EQ(wireType(1, 1, 3, 1), LINE_SINGLE);
    EXPECT_EQ(stepped->getOpacity(), 255);
    EXPECT_EQ(stepped->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(board->getbClear());

    tapCell(2, 2);
    EXPECT_EQ(wireType(1, 2, 3, 2), LINE_SINGLE);
    EXPECT_EQ(wireType(3, 1, 3, 2), LINE_DOUBLE);
    // Bulb (3,1) started with 2 + 2 wire ends and now has 1 + 2, so the wire between the bulbs
    // stays double.
    EXPECT_TRUE(board->getbClear());
}

TEST_F(Tutorial, StageSixBouncesTheBulbsOfThree) {
    loadShipped(1, 6);
    int bouncing = 0;
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            if (cell(x, y).Number == 3) {
                EXPECT_GT(cell(x, y).MainImage->getNumberOfRunningActions(), 0u);
                ++bouncing;
            } else if (cell(x, y).MainImage) {
                EXPECT_EQ(cell(x, y).MainImage->getNumberOfRunningActions(), 0u);
            }
    // Keeps the loop from passing on a stage without a 3.
    EXPECT_GT(bouncing, 0);
}

}  // namespace
