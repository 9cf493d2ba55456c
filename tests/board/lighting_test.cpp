// Numbers, tints and lit bulbs after each change of the wires.
#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

constexpr eng::Color3B kGold{255, 202, 38};
constexpr eng::Color3B kRed{255, 49, 88};
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kMetUnpowered{150, 165, 200};

class Lighting : public BoardTest {
  protected:
    bool lit(int x, int y) const {
        const int type = cell(x, y).Type;
        return type == CELL_BULB_ON || type == CELL_QUESTION_ON;
    }
};

TEST_F(Lighting, DoubleWireToThePowerSourceLightsABulbOfTwo) {
    load("0#0#1#0#,2#0#2#2#,");
    dragCells(0, 0, 2, 0);
    EXPECT_FALSE(lit(2, 0));
    EXPECT_EQ(label(cell(2, 0)), "1");
    dragCells(0, 0, 2, 0);
    EXPECT_TRUE(lit(2, 0));
    EXPECT_EQ(cell(2, 0).MainImage->getColor(), kGold);
    EXPECT_EQ(bodyFrame(cell(2, 0)), 192);
    EXPECT_TRUE(cell(2, 0).GlowAImage->isVisible());
    EXPECT_EQ(label(cell(2, 0)), " ");
    EXPECT_EQ(bodyFrame(cell(0, 0)), 0);  // a power source of number 0 never changes
    EXPECT_TRUE(board->getbClear());
}

TEST_F(Lighting, TwoPowerSourcesLightABulbOfTwo) {
    load("0#0#1#1#,2#0#2#2#,4#0#1#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(2, 0, 4, 0);
    EXPECT_TRUE(lit(2, 0));
    EXPECT_EQ(cell(0, 0).MainImage->getColor(), kGold);  // its number reached, next to a lit bulb
    EXPECT_TRUE(board->getbClear());
}

TEST_F(Lighting, AChainLightsThroughItsFirstBulb) {
    load("0#0#1#1#,2#0#2#2#,4#0#2#1#,");
    dragCells(2, 0, 4, 0);  // away from the power first
    EXPECT_FALSE(lit(4, 0));
    dragCells(0, 0, 2, 0);
    EXPECT_TRUE(lit(2, 0));
    EXPECT_TRUE(lit(4, 0));
    EXPECT_TRUE(board->getbClear());
}

TEST_F(Lighting, ABulbShortOfItsNumberPassesNoPower) {
    load("0#0#1#1#,2#0#2#3#,4#0#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(2, 0, 4, 0);
    EXPECT_FALSE(lit(2, 0));
    EXPECT_FALSE(lit(4, 0));
    EXPECT_EQ(bodyFrame(cell(2, 0)), 96);
    EXPECT_EQ(cell(2, 0).MainImage->getColor(), kWhite);
    EXPECT_EQ(label(cell(2, 0)), "1");
    // Its own number is reached, but no power comes: grey, the plain body and "0", never gold.
    EXPECT_EQ(cell(4, 0).MainImage->getColor(), kMetUnpowered);
    EXPECT_EQ(bodyFrame(cell(4, 0)), 96);
    EXPECT_EQ(label(cell(4, 0)), "0");
    EXPECT_FALSE(board->getbClear());
}

TEST_F(Lighting, TooManyEndsTurnABulbRed) {
    load("0#0#1#2#,2#0#2#1#,0#4#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(0, 0, 2, 0);
    EXPECT_EQ(cell(2, 0).MainImage->getColor(), kRed);
    EXPECT_EQ(bodyFrame(cell(2, 0)), 192);
    EXPECT_EQ(label(cell(2, 0)), "-1");  // its excess, readable without the red
    EXPECT_FALSE(lit(2, 0));
}

TEST_F(Lighting, AHiddenNumberOverFullShowsNoCount) {
    load("0#0#1#2#,2#0#4#1#,0#4#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(0, 0, 2, 0);
    EXPECT_EQ(label(cell(2, 0)), "-?");
    EXPECT_EQ(cell(2, 0).MainImage->getColor(), kRed);
}

TEST_F(Lighting, AHiddenNumberShowsUntilItIsReachedAndCounts) {
    load("0#0#1#2#,2#0#4#2#,");
    dragCells(0, 0, 2, 0);
    EXPECT_EQ(label(cell(2, 0)), "?");
    EXPECT_FALSE(board->getbClear());
    dragCells(0, 0, 2, 0);
    EXPECT_EQ(label(cell(2, 0)), " ");
    EXPECT_EQ(cell(2, 0).Type, CELL_QUESTION_ON);
    EXPECT_TRUE(board->getbClear());
}

TEST_F(Lighting, ASecondPowerSourceWithoutWiresPreventsTheClear) {
    load("0#0#1#1#,2#0#2#1#,0#4#1#1#,");
    dragCells(0, 0, 2, 0);
    EXPECT_TRUE(lit(2, 0));
    EXPECT_FALSE(board->getbClear());
}

// A bulb that has just lost its power but keeps its number of wire ends looks unpowered, in
// whichever order the numbers and the lighting are shown after the move.
TEST_F(Lighting, AfterAThirdDragABulbWithoutPowerShowsItsMetMark) {
    load("0#0#1#2#,2#0#2#3#,4#0#2#1#,0#4#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(0, 0, 2, 0);
    dragCells(2, 0, 4, 0);
    ASSERT_TRUE(lit(4, 0));
    dragCells(0, 0, 2, 0);  // the double wire goes
    EXPECT_FALSE(lit(4, 0));
    EXPECT_EQ(bodyFrame(cell(4, 0)), 96);
    EXPECT_EQ(cell(4, 0).MainImage->getColor(), kMetUnpowered);
    EXPECT_EQ(label(cell(4, 0)), "0");
    EXPECT_FALSE(cell(4, 0).GlowAImage->isVisible());
}

TEST_F(Lighting, AfterASteppingDownABulbWithoutPowerShowsItsMetMark) {
    load("0#0#1#1#,2#0#2#2#,4#0#2#1#,0#4#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(2, 0, 4, 0);
    ASSERT_TRUE(lit(4, 0));
    tapCell(1, 0);  // the wire from the power source goes
    EXPECT_FALSE(lit(4, 0));
    EXPECT_EQ(bodyFrame(cell(4, 0)), 96);
    EXPECT_EQ(cell(4, 0).MainImage->getColor(), kMetUnpowered);
    EXPECT_EQ(label(cell(4, 0)), "0");
}

}  // namespace
