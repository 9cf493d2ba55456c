// Fitting the occupied part of the grid onto the screen, and the finishing zoom.
#include <vector>

#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

// Checks how a loaded board is scaled and placed, how it zooms once solved, and what its lit bulbs
// show. The fit depends on the cells the map occupies, so the maps are chosen for their extent,
// and the drags serve to reach the solved state. Expected values are spelled out as arithmetic on
// the cell pitch of 96 and the screen size.
class Fitting : public BoardTest {};

TEST_F(Fitting, ScaleAndPlaceFollowTheOccupiedExtent) {
    struct Case {
        const char* name;
        const char* map;
        eng::Size screen;
        float scale;
        eng::Vec2 middle;  // board units
    };
    // The scale is the visible width less 40, over the larger span plus one cell: 440 / (576 + 96)
    // for the first map. The single column would give 440 / 192, about 2.29, and is held at 1.2.
    const std::vector<Case> cases = {
        // columns 1..5, rows 2..8: span 384 x 576, both fits use the visible width
        {"part", "1#2#1#1#,5#8#2#1#,", {480, 800}, 440.0f / 672, {288, 480}},
        {"full grid", "0#0#1#1#,8#8#2#1#,", {480, 800}, 440.0f / 864, {384, 384}},
        {"one column", "4#3#1#1#,4#4#2#1#,", {480, 800}, 1.2f, {384, 336}},
        {"tall phone", "0#0#1#1#,8#8#2#1#,", {1080, 2340}, (1080 / 2.925f - 40) / 864, {384, 384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scene is shared by all cases, so the earlier board has to leave before the next one
        // is added.
        if (board) board->removeFromParent();
        eng::App::instance().setScreenSize(c.screen);
        load(c.map);
        const eng::Vec2 o = eng::App::instance().visibleOrigin();
        const eng::Size v = eng::App::instance().visibleSize();
        EXPECT_NEAR(board->getScale(), c.scale, 1e-4);
        const float s = board->getScale();
        EXPECT_NEAR(board->getPositionX(), o.x + v.width / 2 - c.middle.x * s, 1e-3);
        EXPECT_NEAR(board->getPositionY(), o.y + v.height / 2 + 46 - c.middle.y * s, 1e-3);
    }
}

TEST_F(Fitting, TheSolvedBoardShrinksAndRises) {
    load("1#2#1#1#,5#2#2#1#,0#8#1#1#,0#5#2#1#,");
    const float fitted = board->getScale();
    dragCells(1, 2, 5, 2);
    dragCells(0, 8, 0, 5);
    ASSERT_TRUE(board->getbClear());
    frames(29);
    EXPECT_FLOAT_EQ(board->getScale(), fitted);  // the zoom waits 0.5 s
    frames(19);
    // Columns 0..5 and rows 2..8 have their middle at (240, 480), the point the zoom keeps centred
    // sideways.
    const float s = 0.8f * fitted;
    EXPECT_NEAR(board->getScale(), s, 1e-5);
    // The middle of cells (0..5, 2..8) sits 56 above the screen's middle.
    EXPECT_NEAR(board->getPositionY(), 400 + 56 - 480 * s, 1e-3);
    EXPECT_NEAR(board->getPositionX(), 240 - 240 * s, 1e-3);
}

TEST_F(Fitting, LitBulbsGlowAndSparkle) {
    load("0#0#1#1#,2#0#2#2#,4#0#2#1#,");
    dragCells(0, 0, 2, 0);
    dragCells(2, 0, 4, 0);
    ASSERT_TRUE(board->getbClear());
    for (int x : {2, 4}) {
        const MapInfo& bulb = cell(x, 0);
        ASSERT_NE(bulb.ClearParticle, nullptr);
        EXPECT_EQ(bulb.ClearParticle->getPosition(), eng::Vec2(96.0f * x, 20));
        EXPECT_EQ(bulb.ClearParticle->getLocalZOrder(), 20000);
        EXPECT_TRUE(bulb.GlowCImage->isVisible());
        EXPECT_EQ(bulb.GlowCImage->getColor(), (eng::Color3B{100, 100, 100}));
        EXPECT_FALSE(bulb.NumberLabel->isVisible());
    }
    // The power source is no bulb and gets no sparkle.
    EXPECT_EQ(cell(0, 0).ClearParticle, nullptr);
    frames(60);  // the pulse has brightened it again
    EXPECT_GT(cell(2, 0).GlowCImage->getColor().r, 240);
}

}  // namespace
