// The stars of a clear as the player sees them: popping in one after another on the result
// screen, at most two after a hint (a later clean clear still raises them), and small on every
// cleared stage of the stage grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "tests/board/PlayStart.h"
#include "tests/ui/ResultSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/select_fixture.h"
#include "ui/UISelectMap.h"

using namespace board_test;

namespace {

constexpr int kStage = 43;
constexpr const char* kStarSound = "Sound/407258__star.wav";

// Four bulbs in a row behind the power source, with its solution for the hints.
const char* const kRowOfFour =
    "0#0#1#1#,2#0#2#2#,4#0#2#2#,6#0#2#2#,8#0#2#1#,"
    "100#0#0#192#0#,100#192#0#384#0#,100#384#0#576#0#,100#576#0#768#0#,";

using result_test::result;

int shownStars(GameHarness& game) {
    return static_cast<int>(ui_test::shownNamed(result(game), "result_star").size());
}

int starSounds(GameHarness& game) {
    int n = 0;
    for (const auto& s : game.sounds()) n += s.file == kStarSound;
    return n;
}

// Lays the wires of the row that are not there yet; each is one move.
void layTheRest(GameHarness& game) {
    for (int x = 0; x < 8; x += 2) {
        const bool laid = rules::wireBetween(game.board()->state(), {x, 0}, {x + 2, 0}) >= 0;
        if (!laid) game.dragCell(x, 0, x + 2, 0);
    }
}

// Solves the row in the given number of moves: every wasted move is a wire laid and stepped
// down again.
void solveIn(GameHarness& game, int moves) {
    for (int i = 0; i < moves - 4; ++i) {
        game.dragCell(0, 0, 2, 0);
        game.tapCell(1, 0);
    }
    layTheRest(game);
    ASSERT_TRUE(game.board()->getbClear());
}

// The stage's entry in the stored progress record.
std::string storedEntry(int stars) {
    return "," + std::to_string(kScenarioPackage - 1) + "#" + std::to_string(kStage) + "#0#" +
           std::to_string(stars) + "#,";
}

struct StarsCase {
    int moves, stars;
};

class ResultStars : public testing::TestWithParam<StarsCase> {};

TEST_P(ResultStars, TheEarnedStarsPopInOneAfterAnotherBeforeTapsCount) {
    const StarsCase c = GetParam();
    AssetsCopy::instance().writeMap(kScenarioPackage, kStage, kRowOfFour);
    GameHarness game(playOptions(kScenarioPackage, kStage));
    startPlay(game);
    solveIn(game, c.moves);
    while (!game.isVisible("UIGameResult")) game.step();
    EXPECT_EQ(shownStars(game), 0);
    EXPECT_EQ(ui_test::shownNamed(result(game), "result_star_slot").size(), 3u);

    // Frame by frame: the count goes up by one at a time, with the star sound each time.
    std::vector<int> seen{0};
    while (!game.ui()->getInputReady()) {
        game.step();
        if (shownStars(game) != seen.back()) seen.push_back(shownStars(game));
        ASSERT_EQ(starSounds(game), seen.back());
    }
    std::vector<int> expected;
    for (int n = 0; n <= c.stars; ++n) expected.push_back(n);
    EXPECT_EQ(seen, expected);
    game.wait(1);
    EXPECT_EQ(shownStars(game), c.stars);
    EXPECT_EQ(result(game)->getEarnedStars(), c.stars);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(kScenarioPackage, kStage), c.stars);
}

INSTANTIATE_TEST_SUITE_P(Moves, ResultStars,
                         testing::Values(StarsCase{4, 3}, StarsCase{17, 2}, StarsCase{37, 1}),
                         [](const testing::TestParamInfo<StarsCase>& info) {
                             return "In" + std::to_string(info.param.moves) + "Moves";
                         });

TEST(ResultStars, NoStarSoundsWithTheSoundOff) {
    AssetsCopy::instance().writeMap(kScenarioPackage, kStage, kRowOfFour);
    GameHarness game(playOptions(kScenarioPackage, kStage,
                                 [](eng::Settings& s) { s.setBool("IsSoundOff", true); }));
    startPlay(game);
    solveIn(game, 4);
    game.wait(2);
    EXPECT_EQ(shownStars(game), 3);
    EXPECT_EQ(starSounds(game), 0);
}

// A hint takes the third star; the record keeps the two, in the stored form it always had; the
// same stage replayed cleanly raises it to three, and a hinted clear after that does not take the
// third star back. Then the grid shows the stage's three stars.
TEST(ResultStars, AHintedClearEarnsTwoAndACleanReplayRaisesItToThree) {
    struct Attempt {
        bool hinted;
        int shown, recorded;
    };
    const Attempt attempts[] = {{true, 2, 2}, {false, 3, 3}, {true, 2, 3}};
    AssetsCopy::instance().writeMap(kScenarioPackage, kStage, kRowOfFour);
    GameHarness game(playOptions(kScenarioPackage, kStage));
    startPlay(game);
    for (const Attempt& a : attempts) {
        SCOPED_TRACE(a.hinted ? "with a hint" : "without hints");
        if (game.isVisible("UIGameResult")) {
            ASSERT_TRUE(game.tapPicture("ui/btn_replay0001.png"));
            game.wait(1.2);
            ASSERT_TRUE(game.isVisible("UIMainHud"));
            EXPECT_EQ(game.board()->revealedHintCount(), 0);
        }
        if (a.hinted) {
            ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
            game.wait(0.5);
            ASSERT_EQ(game.board()->revealedHintCount(), 1);
            layTheRest(game);
            ASSERT_TRUE(game.board()->getbClear());
            ASSERT_LE(game.save()->MoveCount, 4);  // few enough for three stars without the hint
        } else {
            solveIn(game, 4);
        }
        game.wait(2);
        ASSERT_TRUE(game.isVisible("UIGameResult"));
        EXPECT_EQ(shownStars(game), a.shown);
        EXPECT_EQ(game.gm()->getStarCount_MapIndex(kScenarioPackage, kStage), a.recorded);
        EXPECT_NE(game.settings().getString("UserMapData").find(storedEntry(a.recorded)),
                  std::string::npos);
    }

    // The back key leads to the grid, where the stage shows its three stars.
    game.key();
    game.wait(2);
    ASSERT_TRUE(game.isVisible("UISelectMap"));
    const eng::Node* grid = game.ui()->getUISelectMapWnd()->getScrollSelectIndex();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(ui_test::shownNamed(grid, "stage_star").size(), 3u);
    EXPECT_TRUE(ui_test::shownNamed(grid, "stage_star_empty").empty());
}

// --- The stage grid -------------------------------------------------------------------------

using select_test::SelectMapTest;

struct GridStars {
    const eng::Node* plate;
    std::vector<const eng::Node*> earned, empty;
};

// The small stars drawn on a stage's slot.
GridStars starsOn(const eng::ScrollView* grid, const UISelectMapIndexItem* item) {
    GridStars found{item->ClearedButton, {}, {}};
    const eng::Rect slot = ui_test::worldRect(item->SlotButton);
    for (const char* name : {"stage_star", "stage_star_empty"})
        for (const eng::Node* star : ui_test::shownNamed(grid, name))
            if (slot.containsPoint(ui_test::worldRect(star).origin))
                (std::string(name) == "stage_star" ? found.earned : found.empty).push_back(star);
    return found;
}

TEST_F(SelectMapTest, EveryClearedStageShowsItsStarsSmallUnderItsNumber) {
    giveStars(1, 1, 3, 1);
    giveStars(1, 4, 6, 2);
    giveStars(1, 7, 9, 3);
    giveStars(1, 12, 12, 2);  // after a gap
    reachGridFromPlay();
    const eng::ScrollView* grid = select()->getScrollSelectIndex();
    const int stars[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 0, 2, 0};
    for (int stage = 1; stage <= 13; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const UISelectMapIndexItem* item = select()->stageItem(stage);
        const GridStars on = starsOn(grid, item);
        const int earned = stars[stage - 1];
        EXPECT_EQ(static_cast<int>(on.earned.size()), earned);
        EXPECT_EQ(static_cast<int>(on.empty.size()), earned > 0 ? 3 - earned : 0);
        const eng::Rect plate = ui_test::worldRect(item->ClearedButton);
        const eng::Rect number = ui_test::worldRect(item->NumberLabel);
        for (const auto* list : {&on.earned, &on.empty})
            for (const eng::Node* star : *list) {
                const eng::Rect r = ui_test::worldRect(star);
                EXPECT_TRUE(plate.containsPoint(r.origin) &&
                            plate.containsPoint({r.maxX(), r.maxY()}));
                EXPECT_FALSE(ui_test::overlap(r, number));
                EXPECT_LT(r.size.width, 30);  // small
            }
    }
}

}  // namespace
