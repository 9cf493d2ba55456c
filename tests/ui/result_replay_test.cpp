// The result screen's Replay: the same stage again, never also the continue tap, only while taps
// count, and on every screen shape wholly on screen beside "tap to continue", clear of the texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/App.h"
#include "tests/board/PlayStart.h"
#include "tests/ui/ResultSupport.h"
#include "tests/ui/UiTestSupport.h"

using namespace board_test;

namespace {

using result_test::clearAndWaitForTheResult;
using result_test::kOneWire;
using result_test::result;

constexpr const char* kReplay = "ui/btn_replay0001.png";

// The maps are written before the game is built. The following stage gets one too, so a tap
// wrongly taken as "continue" would have a stage to go to and would show up as a changed stage
// number: for stage 5, both 5 and 6 are written. Stage 60 ends a package and has no successor.
GameOptions stageWithNext(int package, int stage, eng::Size screen = {480, 800}) {
    AssetsCopy::instance().writeMap(package, stage, kOneWire);
    if (stage < 60) AssetsCopy::instance().writeMap(package, stage + 1, kOneWire);
    GameOptions options = playOptions(package, stage);
    options.screen = screen;
    return options;
}

// What the player sees a little later: the stage, whether it is a fresh attempt, the screens.
struct After {
    int stage;
    bool freshBoard;
    bool resultShown, hudShown;
};

// Marks the solved board, so a new one is told apart even at the same address.
void markSolvedBoard(GameHarness& game) {
    // The name stays with this board object, so a board that still carries it is the old attempt.
    game.board()->setName("the solved attempt");
}

After afterAWhile(GameHarness& game) {
    game.wait(2);
    // Both conditions are needed: the name rules out the old board left in place, and the clear
    // flag rules out a new board that is already solved.
    const bool fresh =
        game.board()->getName() != "the solved attempt" && !game.board()->getbClear();
    return {game.save()->StageIndex, fresh, game.isVisible("UIGameResult"),
            game.isVisible("UIMainHud")};
}

TEST(ResultReplay, StartsTheSameStageAgainAndIsNotAlsoTheContinueTap) {
    GameHarness game(stageWithNext(3, 5));
    clearAndWaitForTheResult(game);
    markSolvedBoard(game);
    // Compared right after the tap and again two seconds later. If the same touch also counted as
    // the continue tap, a second click would raise the later count to clicks + 2.
    const int clicks = ui_test::clicks(game);
    ASSERT_TRUE(game.tapPicture(kReplay));
    EXPECT_EQ(ui_test::clicks(game), clicks + 1);
    const After after = afterAWhile(game);
    EXPECT_EQ(after.stage, 5);
    EXPECT_TRUE(after.freshBoard);
    EXPECT_FALSE(after.resultShown);
    EXPECT_TRUE(after.hudShown);
    EXPECT_EQ(game.save()->MoveCount, 0);
    EXPECT_EQ(ui_test::clicks(game), clicks + 1);

    // The stage plays as before and its result offers Replay again.
    game.dragCell(0, 0, 2, 0);
    game.wait(2);
    EXPECT_TRUE(game.isVisible("UIGameResult"));
    EXPECT_TRUE(game.findPicture(kReplay, nullptr));
}

// The finger goes down on Replay and is lifted 200 to the left and 300 higher. Neither the button
// nor the continue tap may take it, so the result screen must still stand over the solved board.
TEST(ResultReplay, APressThatLeavesTheButtonDoesNothing) {
    GameHarness game(stageWithNext(3, 5));
    clearAndWaitForTheResult(game);
    eng::Vec2 at;
    ASSERT_TRUE(game.findPicture(kReplay, &at));
    markSolvedBoard(game);
    game.press(at);
    game.moveTo({at.x - 200, at.y + 300});
    game.release({at.x - 200, at.y + 300});
    const After after = afterAWhile(game);
    EXPECT_EQ(after.stage, 5);
    EXPECT_FALSE(after.freshBoard);
    EXPECT_TRUE(after.resultShown);
}

struct BlockedCase {
    const char* name;
    int package, stage;
    double waitAfterClear;  // then Replay is pressed where it is drawn
};

class ReplayBlocked : public testing::TestWithParam<BlockedCase> {};

// During the opening taps do not count yet; with the review question open it must be answered
// first.
TEST_P(ReplayBlocked, DoesNothing) {
    // The clear is played step by step here because each case needs its own wait before pressing.
    const BlockedCase& c = GetParam();
    GameHarness game(stageWithNext(c.package, c.stage));
    startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(c.waitAfterClear);
    ASSERT_TRUE(game.isVisible("UIGameResult"));
    markSolvedBoard(game);
    const int clicks = ui_test::clicks(game);
    eng::Vec2 at;
    // The button must be found even though it is blocked: the cases are about a Replay that is
    // visible but does not react.
    ASSERT_TRUE(game.findPicture(kReplay, &at));
    game.tap(at);
    const After after = afterAWhile(game);
    EXPECT_EQ(ui_test::clicks(game), clicks);
    EXPECT_EQ(after.stage, c.stage);
    EXPECT_FALSE(after.freshBoard);
    EXPECT_TRUE(after.resultShown);
}

// After 0.9 s the result is up but its opening still ignores taps. After 1.5 s the opening is
// over, so in the second case only the question raised by stage 30 of package 1 can hold the press
// back.
INSTANTIATE_TEST_SUITE_P(Result, ReplayBlocked,
                         testing::Values(BlockedCase{"DuringTheOpening", 3, 5, 0.9},
                                         BlockedCase{"UnderTheReviewQuestion", 1, 30, 1.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clear that completes a package goes on to its celebration only.
TEST(ResultReplay, NotOfferedWhenTheClearCompletesThePackage) {
    GameHarness game(stageWithNext(2, 60));
    // Stages 1 to 59 already have stars, so clearing stage 60 is what completes the package.
    giveStars(game, 2, 1, 59);
    clearAndWaitForTheResult(game);
    EXPECT_FALSE(game.findPicture(kReplay, nullptr));
    game.tap({240, 400});
    game.wait(1);
    EXPECT_TRUE(game.isVisible("UIEffect_PackClear"));
}

// --- Every screen shape ------------------------------------------------------------------------

class ReplayOnEveryShape : public testing::TestWithParam<eng::Size> {};

// Recognises the continue picture by its texture among the window's direct children. Returns null
// when there is none, which the caller has to check.
const eng::Sprite* continueWords(UIGameResult* window) {
    for (const auto& child : window->children())
        if (auto* s = dynamic_cast<const eng::Sprite*>(child.get());
            s && s->getTexture() == "ui/btn_next_glow.png")
            return s;
    return nullptr;
}

// Touching an edge still counts as inside.
bool inside(const eng::Rect& outer, const eng::Rect& r) {
    return r.minX() >= outer.minX() && r.maxX() <= outer.maxX() && r.minY() >= outer.minY() &&
           r.maxY() <= outer.maxY();
}

TEST_P(ReplayOnEveryShape, ReplayAndStarsLieOnScreenClearOfTheTextsAndReplayWorks) {
    GameHarness game(stageWithNext(3, 5, GetParam()));
    clearAndWaitForTheResult(game);
    game.wait(1);
    const eng::App& app = eng::App::instance();
    // Read after the game has been built with this case's screen size, so the rectangle belongs to
    // the shape under test.
    const eng::Rect visible{app.visibleOrigin(), app.visibleSize()};

    UIGameResult* window = result(game);
    const eng::Rect replay = ui_test::worldRect(window->getReplayButton());
    EXPECT_TRUE(inside(visible, replay));
    std::vector<eng::Rect> texts;
    // The casts give two different label types one common pointer type for the list. Hidden labels
    // are left out, since their rectangles would report overlaps nobody can see.
    for (const eng::Node* label : {static_cast<const eng::Node*>(window->getPercentLabel()),
                                   static_cast<const eng::Node*>(window->getClearedText())})
        if (ui_test::shown(label)) texts.push_back(ui_test::worldRect(label));
    // The words themselves, not the glow around them.
    if (const eng::Sprite* glow = continueWords(window); glow && ui_test::shown(glow)) {
        const eng::Rect r = ui_test::worldRect(glow);
        // The words reach 125 units to either side of the middle at the picture's own size, scaled
        // here to the size drawn. Drawn at 1.5 times its size, half is 187.5 and the text box 375
        // wide; its height is the middle half of the glow.
        const float half = 125 * r.size.width / glow->getContentSize().width;
        texts.push_back(
            {r.midX() - half, r.midY() - r.size.height / 4, 2 * half, r.size.height / 2});
    }
    for (const eng::Rect& text : texts) EXPECT_FALSE(ui_test::overlap(replay, text));

    const auto stars = ui_test::shownNamed(window, "result_star");
    // The single-move clear earns all three stars, so the widest row of stars is measured.
    EXPECT_EQ(stars.size(), 3u);
    for (const eng::Node* star : stars) {
        const eng::Rect r = ui_test::worldRect(star);
        EXPECT_TRUE(inside(visible, r));
        EXPECT_FALSE(ui_test::overlap(r, replay));
        for (const eng::Rect& text : texts) EXPECT_FALSE(ui_test::overlap(r, text));
    }

    markSolvedBoard(game);
    // Tapped at the middle of the measured rectangle, which ties the layout checked above to the
    // place that really takes the touch.
    game.tap({replay.midX(), replay.midY()});
    const After after = afterAWhile(game);
    EXPECT_EQ(after.stage, 5);
    EXPECT_TRUE(after.freshBoard);
}

// The shapes run from a square to a screen more than twice as high as wide, with two 3:4 tablets
// in between.
INSTANTIATE_TEST_SUITE_P(Shapes, ReplayOnEveryShape,
                         testing::Values(eng::Size{480, 800}, eng::Size{720, 1280},
                                         eng::Size{1080, 2340}, eng::Size{1440, 3200},
                                         eng::Size{1200, 1600}, eng::Size{1536, 2048},
                                         eng::Size{800, 800}),
                         [](const testing::TestParamInfo<eng::Size>& info) {
                             // Converting to int first gives "480x800"; std::to_string of a float
                             // would add a decimal point, which test names may not contain.
                             return std::to_string(static_cast<int>(info.param.width)) + "x" +
                                    std::to_string(static_cast<int>(info.param.height));
                         });

}  // namespace
