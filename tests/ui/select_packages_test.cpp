// The package list as the player sees it: open and locked packages, counts, crowns, the header
// total, and taps that open a package's grid or do nothing.
#include "tests/ui/select_fixture.h"

namespace {

using select_test::SelectMapTest;

constexpr eng::Color4B kGrey{130, 130, 130, 255};
constexpr eng::Color4B kWhite{255, 255, 255, 255};

// The count label of a row: the only label on the row whose text ends in "/60".
const eng::Label* countLabelOf(const eng::ScrollView* list, const UISelectMapSubIndexItem* item) {
    for (const auto& child : list->getInnerContainer()->children()) {
        auto* label = dynamic_cast<const eng::Label*>(child.get());
        if (!label || label->getString().find("/60") == std::string::npos) continue;
        if (std::abs(label->getPositionY() + 2 - item->SlotButton->getPositionY()) < 0.01f)
            return label;
    }
    return nullptr;
}

TEST_F(SelectMapTest, ANewPlayerSeesOnlyTheFirstPackageOpen) {
    reachPackageList();
    UISelectMap* s = select();
    const UISelectMapSubIndexItem* first = s->packageItem(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SlotButton->getOpacity(), 255);
    EXPECT_FALSE(first->LockMark->isVisible());
    EXPECT_FALSE(first->LockedSlot->isVisible());
    EXPECT_EQ(first->NameLabel->getTextColor(), kWhite);
    const eng::Label* count = countLabelOf(s->getPackageList(), first);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getString(), "0/60");
    EXPECT_TRUE(count->isVisible());

    for (int n = 2; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const UISelectMapSubIndexItem* locked = s->packageItem(n);
        EXPECT_EQ(locked->SlotButton->getOpacity(), 0);
        EXPECT_TRUE(locked->LockMark->isVisible());
        EXPECT_TRUE(locked->LockedSlot->isVisible());
        EXPECT_EQ(locked->NameLabel->getTextColor(), kGrey);
        EXPECT_EQ(locked->SubtitleLabel->getTextColor(), kGrey);
        EXPECT_FALSE(countLabelOf(s->getPackageList(), locked)->isVisible());
    }
    EXPECT_EQ(s->getHeaderTotal()->getString(), "0");
    EXPECT_TRUE(s->getHeaderStar()->isVisible());
    EXPECT_EQ(s->getHeaderTitle()->getString(), game.gm()->getText_at_Index(76));
}

TEST_F(SelectMapTest, TapsOnALockedPackageDoNothing) {
    reachPackageList();
    const int before = clicks();
    // Package 2 is the second row, inside the list's window from the start.
    tapInList(select()->packageItem(2)->SlotButton, select()->getPackageList());
    game.wait(1.0);
    EXPECT_EQ(clicks(), before);
    EXPECT_TRUE(select()->isPackageListVisible());
    EXPECT_EQ(select()->getScrollSelectIndex(), nullptr);
}

TEST_F(SelectMapTest, ATapOnAnOpenPackageOpensItsGridAtOnce) {
    reachGridFromPlay();
    giveStars(1, 1, 60);
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    game.wait(1.0);
    const int before = clicks();
    tapInList(select()->packageItem(2)->SlotButton, select()->getPackageList());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(game.save()->PackageIndex, 2);
    EXPECT_FALSE(select()->isPackageListVisible());
    ASSERT_NE(select()->getScrollSelectIndex(), nullptr);
    EXPECT_TRUE(select()->isVisible());
    EXPECT_EQ(select()->getHeaderTitle()->getString(), game.gm()->getText_at_Index(101));
    EXPECT_FALSE(select()->getHeaderTotal()->isVisible());
    EXPECT_FALSE(select()->getHeaderStar()->isVisible());
    // The grid of package 2 shows its own (empty) progress.
    EXPECT_TRUE(select()->stageItem(2)->Cover->isVisible());
}

// Package 2 opens exactly when all sixty stages of package 1 have stars.
class SelectMapOpening : public SelectMapTest, public ::testing::WithParamInterface<int> {};

TEST_P(SelectMapOpening, PackageTwoNeedsAllSixtyStagesOfPackageOne) {
    const int cleared = GetParam();
    reachGridFromPlay();
    giveStars(1, 1, cleared);
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    game.wait(1.0);
    const UISelectMapSubIndexItem* first = select()->packageItem(1);
    const UISelectMapSubIndexItem* second = select()->packageItem(2);
    const bool open = cleared == 60;
    EXPECT_EQ(second->LockMark->isVisible(), !open);
    EXPECT_EQ(second->SlotButton->getOpacity(), open ? 255 : 0);
    // A finished package shows the complete button and the crown instead of badge and count.
    EXPECT_EQ(first->CompleteButton->isVisible(), open);
    EXPECT_EQ(first->Crown->isVisible(), open);
    EXPECT_EQ(first->SlotButton->getOpacity(), open ? 0 : 255);
    const eng::Label* count = countLabelOf(select()->getPackageList(), first);
    EXPECT_EQ(count->isVisible(), !open);
    EXPECT_EQ(count->getString(), std::to_string(cleared) + "/60");
    EXPECT_EQ(select()->getHeaderTotal()->getString(), std::to_string(cleared));

    tapInList(second->SlotButton, select()->getPackageList());
    EXPECT_EQ(select()->isPackageListVisible(), !open);
}

INSTANTIATE_TEST_SUITE_P(Cleared, SelectMapOpening, ::testing::Values(59, 60));

TEST_F(SelectMapTest, TheHeaderTotalCountsEveryPackageAndTheStarSitsBesideIt) {
    reachGridFromPlay();
    giveStars(1, 1, 60);
    giveStars(2, 1, 45);
    giveStars(5, 3, 3);  // a stray record in a locked package still counts
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    game.wait(1.0);
    const eng::Label* total = select()->getHeaderTotal();
    EXPECT_EQ(total->getString(), "106");
    const float leftEdge = total->getPositionX() - total->getContentSize().width / 2;
    EXPECT_FLOAT_EQ(select()->getHeaderStar()->getPositionX(), leftEdge - 20);
}

// Rows are 95 high with 10 between and the list can scroll 210: the current package's row is
// brought into view, the list resting at its bottom once the row lies beyond that.
class SelectMapListPosition : public SelectMapTest,
                              public ::testing::WithParamInterface<std::pair<int, float>> {};

TEST_P(SelectMapListPosition, TheListOpensWithTheCurrentPackageInView) {
    const auto [package, percent] = GetParam();
    reachGridFromPlay();
    game.save()->PackageIndex = package;
    ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
    game.wait(1.0);
    const eng::ScrollView* list = select()->getPackageList();
    EXPECT_FLOAT_EQ(list->getScrolledPercentVertical(), percent);
    EXPECT_TRUE(
        list->worldViewRect().containsPoint(centreOf(select()->packageItem(package)->SlotButton)));
}

INSTANTIATE_TEST_SUITE_P(Packages, SelectMapListPosition,
                         ::testing::Values(std::pair{1, 0.0f}, std::pair{2, 50.0f},
                                           std::pair{3, 100.0f}, std::pair{7, 100.0f}));

}  // namespace
