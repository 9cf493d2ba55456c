// Laying, doubling, removing and refusing wires by touch, and what the finger sees meanwhile.
#include <vector>

#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

// Drives the board with presses, moves and releases, and checks which wires result, how many moves
// are counted and what is drawn under the finger. A press picks the start cell, moves choose the
// end cell along one axis, and the release lays, doubles or removes the wire between them. A press
// on an empty cell instead steps down a wire lying over it. Tests that depend on exact distances
// call unscale after loading, because loading sets the board's scale. An unwired power source in
// several maps keeps the stage from being solved midway.
class TouchWires : public BoardTest {};

// A cross of bulbs around (4, 4), with room for drags in every direction.
const char* const kCross = "4#4#2#2#,7#4#2#1#,1#4#2#1#,4#7#2#1#,4#1#2#1#,0#0#1#1#,";

TEST_F(TouchWires, DragThresholdsAndTheDiagonalTie) {
    struct Case {
        eng::Vec2 offset;
        int endX, endY;  // -1: no wire
    };
    // An offset of 30 is too short and 31 is enough. At equal offsets the vertical axis wins, so
    // (40, 40) reaches (4,7) and not (7,4).
    const std::vector<Case> cases = {
        {{31, 0}, 7, 4},  {{30, 0}, -1, -1}, {{-31, 5}, 1, 4}, {{0, 31}, 4, 7},
        {{0, -31}, 4, 1}, {{0, 30}, -1, -1}, {{40, 40}, 4, 7}, {{40, -40}, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << ", " << c.offset.y);
        if (board) board->removeFromParent();
        load(kCross);
        unscale();
        // A single move jumps straight to the offset, so no intermediate point can choose the end.
        drag(centre(4, 4), centre(4, 4) + c.offset, 1);
        if (c.endX < 0) {
            EXPECT_EQ(wires(), 0);
            EXPECT_EQ(moves(), 0);
        } else {
            EXPECT_EQ(wireType(4, 4, c.endX, c.endY), LINE_SINGLE);
            EXPECT_EQ(moves(), 1);
        }
    }
}

TEST_F(TouchWires, ThreeDragsGiveSingleDoubleNothing) {
    load(kCross);
    dragCells(4, 4, 7, 4);
    EXPECT_EQ(wireType(4, 4, 7, 4), LINE_SINGLE);
    // Doubling keeps the same sprite and changes its frame, so this pointer serves until the third
    // drag removes the wire.
    eng::Sprite* line = board->linePicture(0);
    EXPECT_EQ(line->getTextureRect(), eng::Rect(0, 0, 96, 96));
    dragCells(7, 4, 4, 4);  // the other way round is the same wire
    EXPECT_EQ(wireType(4, 4, 7, 4), LINE_DOUBLE);
    EXPECT_EQ(line->getTextureRect(), eng::Rect(192, 0, 96, 96));
    EXPECT_EQ(board->getUndoList().size(), 2u);
    dragCells(4, 4, 7, 4);
    EXPECT_EQ(wires(), 0);
    EXPECT_EQ(board->getUndoList().size(), 3u);  // the removal can be taken back too
    EXPECT_EQ(moves(), 3);
}

TEST_F(TouchWires, NewWireGrowsOutOfItsStartCell) {
    load(kCross);
    dragCells(4, 4, 4, 7);
    eng::Sprite* picture = board->linePicture(0);
    EXPECT_FLOAT_EQ(picture->getRotation(), 90);
    EXPECT_EQ(picture->getLocalZOrder(), 500);
    // Gives the growing animation time to finish. The picture then sits midway between rows 4 and
    // 7, (384 + 672) / 2 = 528, stretched over 3 cells; its x scale runs along the wire even when
    // it is turned upright.
    frames(20);
    EXPECT_EQ(picture->getPosition(), eng::Vec2(384, 528));
    EXPECT_FLOAT_EQ(picture->getScaleX(), 3);
    EXPECT_FLOAT_EQ(picture->getScaleY(), 1);
}

TEST_F(TouchWires, CrossingIsRefusedTouchingAnEndIsNot) {
    load("3#1#2#2#,3#5#2#2#,1#3#2#1#,5#3#2#1#,1#5#2#1#,0#0#1#1#,");
    dragCells(3, 1, 3, 5);
    ASSERT_EQ(moves(), 1);
    // Would cross the vertical wire in the middle, at (3,3).
    dragCells(1, 3, 5, 3);
    EXPECT_EQ(wireType(1, 3, 5, 3), 0);
    EXPECT_EQ(moves(), 1);  // a refused drag counts nothing
    EXPECT_EQ(board->getSelectBeginInfo(), nullptr);
    // Ends on (3,5), where the vertical wire also ends; sharing an end is no crossing.
    dragCells(1, 5, 3, 5);
    EXPECT_EQ(wireType(1, 5, 3, 5), LINE_SINGLE);
    EXPECT_EQ(moves(), 2);
}

TEST_F(TouchWires, PressingAnEmptyCellStepsTheWireOverItDown) {
    load("2#2#2#2#,6#2#2#2#,0#0#1#1#,");
    dragCells(2, 2, 6, 2);
    dragCells(2, 2, 6, 2);
    ASSERT_EQ(wireType(2, 2, 6, 2), LINE_DOUBLE);
    // The press lands between the bulbs, on a cell the wire merely passes over.
    tapCell(4, 2);
    EXPECT_EQ(wireType(2, 2, 6, 2), LINE_SINGLE);
    EXPECT_EQ(board->getUndoList().size(), 3u);  // stepping down is a step undo takes back
    tapCell(3, 2);
    EXPECT_EQ(wires(), 0);
    EXPECT_EQ(board->getUndoList().size(), 4u);
    EXPECT_EQ(moves(), 2);  // stepping down is no move
    tapCell(4, 2);          // nothing left to step down
    EXPECT_EQ(wires(), 0);
}

TEST_F(TouchWires, VerticalWireStepsDownToo) {
    load("2#1#2#1#,2#6#2#1#,0#0#1#1#,");
    dragCells(2, 1, 2, 6);
    tapCell(2, 4);
    EXPECT_EQ(wires(), 0);
}

TEST_F(TouchWires, ReleaseActsOnTheLastChosenEnd) {
    load(kCross);
    unscale();
    // Out to the right, then back over the start cell and released there.
    eng::Touch touch(1, world(centre(4, 4)));
    board->Check_Click_Map_Begin(&touch);
    touch.moveTo(world(centre(4, 4) + eng::Vec2(60, 0)));
    board->Check_Click_Map_Move(&touch);
    // Only 5 units from the start, under the drag threshold, so the end chosen by the move before
    // is kept.
    touch.moveTo(world(centre(4, 4) + eng::Vec2(5, 0)));
    board->Check_Click_Map_Move(&touch);
    board->Check_Click_Map(&touch);
    EXPECT_EQ(wireType(4, 4, 7, 4), LINE_SINGLE);
}

TEST_F(TouchWires, DragsThatFindNothingLayNothing) {
    load("1#1#2#1#,5#1#2#1#,0#5#1#1#,");
    dragCells(1, 1, 1, 0);             // nothing below
    drag(centre(3, 3), centre(5, 1));  // starts on an empty cell
    drag({-900, -900}, centre(5, 1));  // starts outside the board
    drag(centre(1, 1), {50000, 96});   // leaves the window far to the right
    // Of the four drags just the last one lays a wire: y 96 is row 1, and the bulb at (5,1) is
    // found on the way however far the finger goes.
    EXPECT_EQ(wireType(1, 1, 5, 1), LINE_SINGLE);
    EXPECT_EQ(wires(), 1);
    EXPECT_EQ(moves(), 1);
    EXPECT_EQ(board->getSelectBeginInfo(), nullptr);
    EXPECT_EQ(board->getMissSelectBeginInfo(), nullptr);
}

TEST_F(TouchWires, PreviewFollowsTheFingerOnTheAxisUpToTheEndCell) {
    load(kCross);
    unscale();
    eng::Touch touch(1, world(centre(4, 4)));
    board->Check_Click_Map_Begin(&touch);
    EXPECT_FLOAT_EQ(cell(4, 4).MainImage->getScale(), 1.3f);
    ASSERT_EQ(eng::App::instance().audio().played().size(), 1u);
    EXPECT_EQ(eng::App::instance().audio().played()[0].file, "Sound/Bulb.wav");

    // The finger is 96 to the right and 16 up, so the horizontal axis is chosen and the 16 is
    // dropped. The preview spans 384 to 480, with its middle at 432.
    touch.moveTo(world({480, 400}));
    board->Check_Click_Map_Move(&touch);
    eng::Sprite* preview = board->touchLineImage();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->getPosition(), eng::Vec2(432, 384));
    EXPECT_FLOAT_EQ(preview->getRotation(), 0);
    EXPECT_FLOAT_EQ(preview->getScaleX(), 96 / preview->getContentSize().width);
    EXPECT_EQ(board->fingerImage()->getPosition(), eng::Vec2(480, 384));
    ASSERT_NE(board->touchParticle(), nullptr);
    EXPECT_EQ(board->touchParticle()->config().texture, "light/fire.png");

    touch.moveTo(world({2000, 380}));  // held at the end cell's centre
    board->Check_Click_Map_Move(&touch);
    EXPECT_EQ(board->fingerImage()->getPosition(), eng::Vec2(672, 384));

    // Now 6 sideways against 184 down: the same press switches axis, and the end becomes (4,1).
    touch.moveTo(world({390, 200}));  // now downward
    board->Check_Click_Map_Move(&touch);
    EXPECT_FLOAT_EQ(preview->getRotation(), 90);

    board->Check_Click_Map(&touch);
    EXPECT_FALSE(preview->isVisible());
    EXPECT_FALSE(board->fingerImage()->isVisible());
    EXPECT_EQ(board->touchParticle(), nullptr);
    EXPECT_FLOAT_EQ(cell(4, 4).MainImage->getScale(), 1.0f);
    EXPECT_EQ(wireType(4, 4, 4, 1), LINE_SINGLE);
}

TEST_F(TouchWires, ASolvedBoardTakesNoMoreTouches) {
    load("0#0#1#1#,3#0#2#1#,");
    dragCells(0, 0, 3, 0);
    ASSERT_TRUE(board->getbClear());
    // Neither a drag that would double the wire nor a tap that would remove it has any effect
    // after the clear.
    dragCells(0, 0, 3, 0);
    tapCell(1, 0);
    EXPECT_EQ(wireType(0, 0, 3, 0), LINE_SINGLE);
    EXPECT_EQ(moves(), 1);
}

}  // namespace
