// The teaching stages of package 1 on every screen shape: their caption covers no cell of the
// board, and on the stepping-down stage the arrow's tip stays on the empty cell under the wire
// to tap, all through its bounce.
#include <gtest/gtest.h>

#include <string>

#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/Tutorial.h"
#include "tests/support/GameHarness.h"
#include "ui/UIManager.h"

namespace {

// Height over width runs from 1 for the square to about 2.2 for 1440 by 3200, so the layout is
// tried with very little and with plenty of room above and below the board.
constexpr eng::Size kShapes[] = {{480, 800},   {720, 1280},  {1080, 2340}, {1440, 3200},
                                 {1200, 1600}, {1536, 2048}, {800, 800}};
// Must be one of rules::kCaptionedStages, or the loop never reaches the arrow checks.
constexpr int kArrowStage = 3;
// The arrow picture's tip, in its own pixels from the lower left corner.
const eng::Vec2 kArrowTip{36, 10};

// The stored stage makes the game open at the title, from where the test taps Play. The lambda
// copies stage because it is called after this function has returned.
GameOptions startingAt(int stage, eng::Size screen) {
    GameOptions options;
    options.screen = screen;
    options.presetSettings = [=](eng::Settings& s) {
        s.setInt("PlayMapIndex", stage);
        s.setInt("PlayPackageIndex", 1);
        s.setBool("IsShowReview", true);
        s.setBool("IsGoogleLoginGetCoin", true);
    };
    return options;
}

struct Box {
    float left, bottom, right, top;
    // Strict comparisons: boxes that merely share an edge do not overlap, so a caption may touch a
    // cell.
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // Edges count here, so a point on the line between two cells lies in both.
    bool contains(eng::Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
};

// Takes the smaller and larger value of two opposite corners, so left stays below right even for a
// mirrored node. It suits nodes that are not turned at an angle.
Box worldBox(const eng::Node* node) {
    const eng::Size size = node->getContentSize();
    const eng::Vec2 a = node->convertToWorldSpace({0, 0});
    const eng::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Box cellBox(CLightMap* board, int x, int y) {
    const eng::Vec2 c = board->cellCentreInWorld(x, y);
    // Half the distance to the next column: centres at 100 and 140 give 20, so the cell reaches
    // from 80 to 120. For x = 8 this asks for column 9, so cellCentreInWorld must also answer one
    // past the board.
    const float half = (board->cellCentreInWorld(x + 1, y).x - c.x) / 2;
    return {c.x - half, c.y - half, c.x + half, c.y + half};
}

// Whether a laid wire passes over the empty cell (x, y).
bool underAWire(CLightMap* board, int x, int y) {
    for (const rules::Wire& wire : board->getLineList()) {
        const rules::Cell a = wire.a, b = wire.b;
        // The ends do not count, and may come in either order. A wire from (6,4) to (2,4) passes
        // over x = 3, 4 and 5 in row 4.
        const bool row = a.y == y && b.y == y && std::min(a.x, b.x) < x && x < std::max(a.x, b.x);
        const bool column =
            a.x == x && b.x == x && std::min(a.y, b.y) < y && y < std::max(a.y, b.y);
        if (row || column) return true;
    }
    return false;
}

TEST(TutorialLayout, CaptionsCoverNoCellAndTheArrowStaysOnTheCellToTap) {
    for (eng::Size shape : kShapes) {
        for (int stage : rules::kCaptionedStages) {
            SCOPED_TRACE(std::to_string(static_cast<int>(shape.width)) + "x" +
                         std::to_string(static_cast<int>(shape.height)) + " stage " +
                         std::to_string(stage));
            GameHarness game(startingAt(stage, shape));
            game.wait(4.1);
            // Found by its picture, since the button's position changes with the screen shape.
            ASSERT_TRUE(game.tapPicture("ui/btn_title_play0001.png"));
            game.wait(1.5);
            CLightMap* board = game.board();
            ASSERT_NE(board, nullptr);
            UIMainHud* hud = game.ui()->getUIMainHudWnd();
            ASSERT_TRUE(hud->getTutoTextImage()->isVisible());
            // Captions are rows of one picture, each 100 pixels high: row 2 starts at 200.
            EXPECT_EQ(hud->getTutoTextImage()->getTextureRect().origin.y,
                      rules::captionRow(stage) * 100.0f);
            const Box caption = worldBox(hud->getTutoTextImage());
            for (int x = 0; x < 9; ++x) {
                for (int y = 0; y < 9; ++y) {
                    // A caption may lie over empty cells; only occupied ones must stay clear.
                    if (board->cell(x, y).Type == CELL_EMPTY) continue;
                    EXPECT_FALSE(cellBox(board, x, y).overlaps(caption))
                        << "cell " << x << "," << y << " lies under the caption";
                }
            }
            if (stage != kArrowStage) continue;
            eng::Sprite* arrow = hud->getArrowImage();
            ASSERT_TRUE(arrow->isVisible());
            // One bounce and its pause, looked at every few frames.
            for (int frame = 0; frame < 140; frame += 7, game.step(7)) {
                const eng::Vec2 tip = arrow->convertToWorldSpace(kArrowTip);
                int found = 0;
                for (int x = 0; x < 9; ++x) {
                    for (int y = 0; y < 9; ++y) {
                        if (!cellBox(board, x, y).contains(tip)) continue;
                        ++found;
                        EXPECT_EQ(board->cell(x, y).Type, CELL_EMPTY) << x << "," << y;
                        EXPECT_TRUE(underAWire(board, x, y)) << x << "," << y;
                    }
                }
                // A tip on a shared edge is found in two cells, and both must then be empty and
                // under a wire; none at all means it left the board.
                EXPECT_GE(found, 1) << "the arrow points off the board";
            }
        }
    }
}

}  // namespace
