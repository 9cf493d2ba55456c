// The stage grid as the player sees it: the six looks of a stage, which taps start a stage, where
// the grid opens, and a drag that scrolls instead of starting anything.
#include <vector>

#include "engine/Sprite.h"
#include "tests/ui/select_fixture.h"
#include "ui/UISelectMap_Layout.h"

namespace {

using select_test::SelectMapTest;

struct Range {
    // Both ends count, as giveStars runs up to and including the last stage: {1, 7} stars seven
    // stages and {10, 10} just one.
    int from, to;
};

// What a stage shows; the bonus picture is not part of the record, so it is looked up.
struct Look {
    bool cleared, slotOpaque, cover, lock, number, bonus;
    bool operator==(const Look&) const = default;
};

// gtest prints a value through its operator<<, so a failed comparison names the six fields instead
// of dumping bytes.
std::ostream& operator<<(std::ostream& os, const Look& l) {
    return os << "{cleared " << l.cleared << ", slot " << l.slotOpaque << ", cover " << l.cover
              << ", lock " << l.lock << ", number " << l.number << ", bonus " << l.bonus << "}";
}

// Finds the bonus picture by texture and place, since the item holds no pointer to it. It must
// share the slot's column to within half a unit but may sit up to 55 above or below the slot's
// centre. A hidden picture counts as none.
bool hasBonusPicture(const eng::ScrollView* grid, const UISelectMapIndexItem* item) {
    for (const auto& child : grid->getInnerContainer()->children()) {
        auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
        if (!sprite || sprite->getTexture() != "ui/icon_bonus0001.png" || !sprite->isVisible())
            continue;
        const eng::Vec2 slot = item->SlotButton->getPosition();
        if (std::abs(sprite->getPositionX() - slot.x) < 0.5f &&
            std::abs(sprite->getPositionY() - slot.y) < 55)
            return true;
    }
    return false;
}

// The slot is judged by its opacity and the other parts by visibility. Anything under 255 counts
// as not opaque, so a half-faded slot would fail a playable look.
Look lookOf(const eng::ScrollView* grid, const UISelectMapIndexItem* item) {
    return {item->ClearedButton->isVisible(), item->SlotButton->getOpacity() == 255,
            item->Cover->isVisible(),         item->LockMark->isVisible(),
            item->NumberLabel->isVisible(),   hasBonusPicture(grid, item)};
}

// The values follow the field order of Look: cleared, slot, cover, lock, number, bonus. The bonus
// picture stands in for the number, and on a locked stage for the lock as well. A cleared bonus
// stage shows its number and no picture, so it shares kCleared.
constexpr Look kCleared{true, false, false, false, true, false};
constexpr Look kPlayable{false, true, false, false, true, false};
constexpr Look kPlayableBonus{false, true, false, false, false, true};
constexpr Look kLocked{false, false, true, true, false, false};
constexpr Look kLockedBonus{false, false, true, false, false, true};

struct LookCase {
    const char* name;
    std::vector<Range> starred;
    int stage;
    Look expected;
};

class StageLooks : public SelectMapTest, public ::testing::WithParamInterface<LookCase> {};

// The stars go in before the grid is reached, because the grid is built from the records. Two
// stars here and one in StageTaps show that a stage counts as cleared without a full three.
TEST_P(StageLooks, AStageLooksAsItsStarsAndItsNeighbourSay) {
    const LookCase& c = GetParam();
    for (const Range& r : c.starred) giveStars(1, r.from, r.to, 2);
    reachGridFromPlay();
    const eng::ScrollView* grid = select()->getScrollSelectIndex();
    EXPECT_EQ(lookOf(grid, select()->stageItem(c.stage)), c.expected);
    // The text is checked even where the label is hidden: a locked stage 9 must still hold "9".
    EXPECT_EQ(select()->stageItem(c.stage)->NumberLabel->getString(), std::to_string(c.stage));
}

// A stage with stars is cleared; one without is playable if it is the first or if the stage just
// before it has stars, and locked otherwise. With {1, 7} and {10, 10}, stage 10 is cleared and 11
// playable, while 9 stays locked because 8 has no stars. Starring 8 as well makes 9 playable.
// Stages 20 and 60 check the same rule on bonus stages.
INSTANTIATE_TEST_SUITE_P(
    Grid, StageLooks,
    ::testing::Values(LookCase{"Cleared", {{1, 7}}, 7, kCleared},
                      LookCase{"FirstOfANewPlayer", {}, 1, kPlayable},
                      LookCase{"FirstWhenCleared", {{1, 1}}, 1, kCleared},
                      LookCase{"Next", {{1, 7}}, 8, kPlayable},
                      LookCase{"LockedAfterTheNext", {{1, 7}}, 9, kLocked},
                      LookCase{"LockedAtTheEnd", {{1, 7}}, 59, kLocked},
                      LookCase{"LockedBonus", {{1, 7}}, 20, kLockedBonus},
                      LookCase{"LockedLastBonus", {{1, 7}}, 60, kLockedBonus},
                      LookCase{"NextBonus", {{1, 19}}, 20, kPlayableBonus},
                      LookCase{"ClearedBonus", {{1, 20}}, 20, kCleared},
                      LookCase{"ClearedAfterAGap", {{1, 7}, {10, 10}}, 10, kCleared},
                      LookCase{"LockedInTheGap", {{1, 7}, {10, 10}}, 9, kLocked},
                      LookCase{"NextAfterAGap", {{1, 7}, {10, 10}}, 11, kPlayable},
                      LookCase{"GapClosedFromBelow", {{1, 8}, {10, 10}}, 9, kPlayable}),
    [](const auto& info) { return std::string(info.param.name); });

struct TapCase {
    const char* name;
    std::vector<Range> starred;
    int stage;
    bool starts;
};

class StageTaps : public SelectMapTest, public ::testing::WithParamInterface<TapCase> {};

// The grid opens at the current stage, 1 here, and tapInList refuses a point outside the window,
// so a new case needs a stage that is on screen without scrolling.
TEST_P(StageTaps, OnlyStagesWithoutACoverStart) {
    const TapCase& c = GetParam();
    for (const Range& r : c.starred) giveStars(1, r.from, r.to, 1);
    reachGridFromPlay();
    const int before = clicks();
    const UISelectMapIndexItem* item = select()->stageItem(c.stage);
    // On a cleared stage the slot is transparent and the cleared button is the one the player
    // sees, so the tap is aimed at whichever of the two shows.
    const eng::Button* button =
        item->ClearedButton->isVisible() ? item->ClearedButton : item->SlotButton;
    tapInList(button, select()->getScrollSelectIndex());
    if (!c.starts) {
        // A full second passes before the checks, so a start that came late would be caught too.
        game.wait(1.0);
        EXPECT_EQ(clicks(), before);
        EXPECT_FALSE(game.isVisible("UIMainHud"));
        EXPECT_TRUE(select()->getScrollSelectIndex()->isVisible());
        EXPECT_TRUE(select()->isVisible());
        return;
    }
    // These effects are checked with no wait after the tap: the level, the saved stage, the HUD
    // and the hidden grid all have to be in place at once. Only the window itself lingers.
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(game.gm()->getNowLevel(), c.stage);
    EXPECT_EQ(game.save()->StageIndex, c.stage);
    EXPECT_TRUE(game.isVisible("UIMainHud"));
    EXPECT_FALSE(select()->getScrollSelectIndex()->isVisible());
    // 0.5 - 1/60 is 29/60 s, one frame short of half a second, so the window must still be up here
    // and gone after the single step that follows.
    game.wait(0.5 - 1.0 / 60);
    EXPECT_TRUE(select()->isVisible());
    game.step();
    EXPECT_FALSE(select()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Grid, StageTaps,
    ::testing::Values(TapCase{"Next", {{1, 7}}, 8, true}, TapCase{"Cleared", {{1, 7}}, 3, true},
                      TapCase{"Locked", {{1, 7}}, 9, false},
                      TapCase{"LockedBonus", {{1, 7}}, 20, false},
                      TapCase{"NextBonus", {{1, 19}}, 20, true},
                      TapCase{"ClearedAfterAGap", {{1, 7}, {10, 10}}, 10, true},
                      TapCase{"NextAfterAGap", {{1, 7}, {10, 10}}, 11, true},
                      TapCase{"InTheGap", {{1, 7}, {10, 10}}, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Stage 32 ends row 7: the grid opens with that row in view, in any package's grid.
class GridPosition : public SelectMapTest {
  protected:
    GridPosition() : SelectMapTest(select_test::returningPlayer(32, 1)) {}
};

TEST_F(GridPosition, TheGridOpensAtTheRowOfTheCurrentStage) {
    // All sixty are needed for the second half of the test: package 2 stays locked until every
    // stage of package 1 has stars.
    giveStars(1, 1, 60);
    reachGridFromPlay();
    // The stage slots are 118 high, so p = 98: o = int(1810 - 540 - 49) = 1221 and
    // t = int(1810 - 101 * 7 - 540 - 49) = 514.
    const float expected = 100.0f - 100.0f * 514 / 1221;
    // The expected value comes to about 57.9 percent. The check on the slot's centre below makes
    // sure that this scroll really brings stage 32 into view.
    const eng::ScrollView* grid = select()->getScrollSelectIndex();
    EXPECT_NEAR(grid->getScrolledPercentVertical(), expected, 1e-3);
    EXPECT_TRUE(grid->worldViewRect().containsPoint(centreOf(select()->stageItem(32)->SlotButton)));

    // The current stage number counts in the grid of another package too.
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    // Longer than the 0.7 s in which the list's opening keeps input off, so the tap on package 2
    // counts.
    game.wait(1.0);
    tapInList(select()->packageItem(2)->SlotButton, select()->getPackageList());
    game.wait(1.0);
    EXPECT_EQ(game.save()->PackageIndex, 2);
    // Opening package 2 saves the package but leaves the stage at 32, hence the same percentage
    // although this package has no stars.
    EXPECT_NEAR(select()->getScrollSelectIndex()->getScrolledPercentVertical(), expected, 1e-3);
}

TEST_F(SelectMapTest, ADragOnTheGridScrollsAndStartsNothing) {
    giveStars(1, 1, 7);
    reachGridFromPlay();
    eng::ScrollView* grid = select()->getScrollSelectIndex();
    const float before = grid->getInnerOffset();
    const int clicksBefore = clicks();
    // Stage 8 is the one playable next, so a drag mistaken for a tap would start it. On a locked
    // stage the test would pass for the wrong reason.
    const eng::Vec2 from = centreOf(select()->stageItem(8)->SlotButton);
    game.drag(from, from + eng::Vec2{0, 200});
    game.wait(1.0);
    // Half of the 200 dragged is enough, which leaves room for the list to settle during the wait.
    EXPECT_GT(grid->getInnerOffset(), before + 100);
    EXPECT_EQ(clicks(), clicksBefore);
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_EQ(game.save()->StageIndex, 1);
    EXPECT_TRUE(grid->isVisible());
}

// A list rebuilt under a finger leaves that finger's button gone: its release does nothing.
TEST_F(SelectMapTest, AReleaseAfterTheGridWasReplacedStartsNothing) {
    giveStars(1, 1, 7);
    reachGridFromPlay();
    // Worked out before the key press, since the item and its button go away with the grid.
    const eng::Vec2 at = centreOf(select()->stageItem(8)->SlotButton);
    game.press(at);
    game.key();  // back to the package list: the grid and its records go
    // The finger has not moved since the press, so with the button still there this would be a
    // plain tap that starts stage 8.
    game.release(at);
    game.wait(1.0);
    EXPECT_EQ(select()->getScrollSelectIndex(), nullptr);
    EXPECT_FALSE(game.isVisible("UIMainHud"));
    EXPECT_EQ(game.save()->StageIndex, 1);
}

}  // namespace
