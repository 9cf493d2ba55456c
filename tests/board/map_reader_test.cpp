// Reading stage files into cells, pictures and the hidden solution.
#include "tests/board/BoardFixture.h"

using namespace board_test;

namespace {

// Feeds stage files to the board and checks the cells, pictures and hidden solution that come out.
// A cell record reads column, row, kind, number; a solution record reads 100 for a single or 102
// for a double wire, then both ends in board units of 96 per cell. Records end with a comma, and
// bad ones are skipped without spoiling the rest. Most tests write their map through load, while
// loadShipped opens whatever file is already in the copied assets.
class MapReader : public BoardTest {};

TEST_F(MapReader, ReadsCellsAndTheHiddenSolution) {
    // The solution runs from (96, 0) to (96, 768), which is cell (1,0) to cell (1,8) after
    // dividing by 96.
    load("1#0#1#0#,1#8#2#1#,100#96#0#96#768#,");
    EXPECT_EQ(cell(1, 0).Type, CELL_POWER);
    EXPECT_EQ(cell(1, 8).Type, CELL_BULB);
    EXPECT_EQ(cell(1, 8).Number, 1);
    EXPECT_EQ(board->getBulbCount(), 1);
    ASSERT_EQ(board->getHintLineList().size(), 1u);
    const rules::Wire& hint = board->getHintLineList()[0];
    EXPECT_EQ(hint.type, LINE_SINGLE);
    EXPECT_EQ(hint.a, (rules::Cell{1, 0}));
    EXPECT_EQ(hint.b, (rules::Cell{1, 8}));
    const eng::Sprite* picture = board->hintLinePicture(0);
    // The solution is read at load but stays hidden until a hint reveals it.
    EXPECT_FALSE(picture->isVisible());
    EXPECT_EQ(picture->getTextureRect(), eng::Rect(0, 0, 96, 96));
    // Vertical: centred between the cells, stretched over 8 cells, turned upright.
    EXPECT_EQ(picture->getPosition(), eng::Vec2(96, 384));
    EXPECT_FLOAT_EQ(picture->getScaleX(), 8);
    EXPECT_FLOAT_EQ(picture->getRotation(), 90);
    EXPECT_EQ(picture->getLocalZOrder(), 510);
    EXPECT_TRUE(board->getLineList().empty());
}

TEST_F(MapReader, CellPicturesFollowTheirKind) {
    load("0#0#1#2#,2#0#3#1#,4#0#4#2#,6#0#4#0#,");
    const MapInfo& power = cell(0, 0);
    EXPECT_EQ(power.MainImage->getTexture(), "light/light.png");
    EXPECT_EQ(bodyFrame(power), 0);
    EXPECT_EQ(power.BulbOffImage, nullptr);
    EXPECT_EQ(power.GlowAImage, nullptr);
    EXPECT_EQ(label(power), "2");

    const MapInfo& bulb = cell(2, 0);  // kind 3 in the file reads as an unlit bulb
    EXPECT_EQ(bulb.Type, CELL_BULB);
    EXPECT_EQ(bulb.MainImage->getTexture(), "light/light3.png");
    EXPECT_EQ(bodyFrame(bulb), 96);
    EXPECT_EQ(bulb.MainImage->getLocalZOrder(), 1000);
    EXPECT_EQ(bulb.BulbOffImage->getTexture(), "light/bulb_off_blue.png");
    EXPECT_EQ(bulb.BulbOffImage->getLocalZOrder(), 800);
    EXPECT_FALSE(bulb.GlowAImage->isVisible());
    EXPECT_EQ(bulb.GlowAImage->getPosition(), eng::Vec2(192, 7));
    EXPECT_EQ(bulb.GlowCImage->getOpacity(), 100);
    EXPECT_EQ(label(bulb), "1");
    // Unlike the glow above, the label is not placed in board coordinates: the bulb stands at x
    // 192, its label at 48.
    EXPECT_EQ(bulb.NumberLabel->getPosition(), eng::Vec2(48, 53.333336f));

    const MapInfo& hidden = cell(4, 0);
    EXPECT_EQ(label(hidden), "?");
    EXPECT_EQ(hidden.GlowCImage->getColor(), eng::Color3B::black());
    EXPECT_EQ(label(cell(6, 0)), "<none>");  // number 0: no label at all
    // Kinds 3 and 4 both count as bulbs, even the one with number 0; the power source does not.
    EXPECT_EQ(board->getBulbCount(), 3);
}

TEST_F(MapReader, SolutionBeforeItsCellsAndATruncatedLastRecord) {
    // The solution comes before the cells it joins, so reading must not depend on the order of
    // records.
    load("102#0#0#192#0#,0#0#1#2#,2#0#2#2#,4#4#2#3#");
    ASSERT_EQ(board->getHintLineList().size(), 1u);
    EXPECT_EQ(board->getHintLineList()[0].type, LINE_DOUBLE);
    const eng::Sprite* picture = board->hintLinePicture(0);
    // The double frame of a hint picture starts at 96, whereas a laid double wire uses 192.
    EXPECT_EQ(picture->getTextureRect().origin.x, 96);
    EXPECT_EQ(picture->getPosition(), eng::Vec2(96, 0));
    EXPECT_FLOAT_EQ(picture->getScaleX(), 2);
    EXPECT_EQ(cell(4, 4).Type, CELL_EMPTY);  // no closing comma: ignored
    EXPECT_EQ(board->getBulbCount(), 1);
}

TEST_F(MapReader, RecordsOutsideTheLimitsAreSkipped) {
    // Skipped in turn: column 9 beyond the grid's 0..8, unknown kind 7, a second record for (0,0),
    // a wire end at 100 that is no cell centre, and a wire from a cell to itself. The last record
    // is valid and must still be read.
    load(
        "0#0#1#1#,9#0#2#1#,1#1#7#1#,0#0#2#3#,2#0#2#1#,100#0#0#100#0#,100#192#0#192#0#,"
        "100#0#0#192#0#,");
    EXPECT_EQ(cell(0, 0).Type, CELL_POWER);  // listed twice: the first stays
    EXPECT_EQ(cell(1, 1).Type, CELL_EMPTY);
    EXPECT_EQ(board->getBulbCount(), 1);
    EXPECT_EQ(board->getHintLineList().size(), 1u);
}

TEST_F(MapReader, MissingFileShowsTheMessageAndLeavesAnEmptyBoard) {
    // The asset copy is shared by the whole test program, so the file is removed first; load would
    // write it again.
    AssetsCopy::instance().removeMap(kFixturePackage, 59);
    loadShipped(kFixturePackage, 59);
    const auto& shown = eng::App::instance().messageBox().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Name fail");
    EXPECT_EQ(shown[0].title, "file name error");
    EXPECT_EQ(board->getBulbCount(), 0);
    EXPECT_TRUE(board->getHintLineList().empty());
    EXPECT_GT(board->getScale(), 0);  // placed as the whole grid
    tapCell(4, 4);                    // play goes on, nothing breaks
    EXPECT_FALSE(board->getbClear());
}

TEST_F(MapReader, EmptyFileGivesAnEmptyBoardWithoutMessage) {
    load("");
    EXPECT_TRUE(eng::App::instance().messageBox().shown().empty());
    EXPECT_EQ(board->getBulbCount(), 0);
}

TEST_F(MapReader, FloorTilesAlternateAndEveryCellHasItsRectangle) {
    load("0#0#1#1#,");
    const auto children = board->getChildren();
    auto tileAt = [&](eng::Vec2 at) -> std::string {
        for (const auto& child : children) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
            // Floor tiles lie below z-order 81, which keeps the bodies and glows at the same spot
            // out of the search.
            if (sprite && sprite->getLocalZOrder() < 81 && sprite->getPosition() == at)
                return sprite->getTexture();
        }
        return "";
    };
    EXPECT_EQ(tileAt({0, 0}), "light/tile_a.png");
    EXPECT_EQ(tileAt({96, 0}), "light/tile_b.png");
    // Rectangles are centred on their cell: 8 x 96 - 48 = 720.
    EXPECT_EQ(cell(8, 8).Rect, eng::Rect(720, 720, 96, 96));
    EXPECT_EQ(cell(0, 0).Rect, eng::Rect(-48, -48, 96, 96));
}

TEST_F(MapReader, PackageAndStageNameTheFile) {
    loadShipped(2, 7);
    EXPECT_TRUE(eng::App::instance().messageBox().shown().empty());
    EXPECT_GT(board->getBulbCount(), 0);
}

}  // namespace
