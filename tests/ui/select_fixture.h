#pragma once
// A returning player on the stage select, reached the way a player gets there: Play on the
// title, then back from the play screen. Stars are given straight to the game manager's records
// before a list opens, since every list is rebuilt from them when it is shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/Button.h"
#include "tests/support/GameHarness.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

namespace select_test {

inline GameOptions returningPlayer(int stage = 1, int package = 1) {
    GameOptions options;
    options.presetSettings = [stage, package](eng::Settings& s) {
        s.setInt("PlayMapIndex", stage);
        s.setInt("PlayPackageIndex", package);
    };
    return options;
}

class SelectMapTest : public ::testing::Test {
  protected:
    explicit SelectMapTest(GameOptions options = returningPlayer()) : game(std::move(options)) {}

    UISelectMap* select() { return game.ui()->getUISelectMapWnd(); }

    void giveStars(int package, int from, int to, int stars = 3) {
        auto& list = game.gm()->stageRecords()[static_cast<size_t>(package - 1)];
        for (int s = from; s <= to; ++s) list[static_cast<size_t>(s - 1)].Stars = stars;
    }

    // Play on the title, then the HUD's back button: the grid of the current package.
    void reachGridFromPlay() {
        game.wait(4.1);
        ASSERT_TRUE(game.tapPicture("ui/btn_title_play0001.png"));
        game.wait(1.1);
        ASSERT_TRUE(game.isVisible("UIMainHud"));
        ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
        game.wait(1.5);
        ASSERT_TRUE(game.isVisible("UISelectMap"));
        ASSERT_NE(select()->getScrollSelectIndex(), nullptr);
    }

    // One step further back: the package list.
    void reachPackageList() {
        reachGridFromPlay();
        ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
        game.wait(1.0);
        ASSERT_TRUE(select()->isPackageListVisible());
    }

    static eng::Vec2 centreOf(const eng::Node* n) {
        eng::Size s = n->getContentSize();
        return n->convertToWorldSpace({s.width / 2, s.height / 2});
    }

    // Taps a button of a list where the player sees it; it must lie inside the list's window.
    void tapInList(const eng::Button* button, const eng::ScrollView* list) {
        ASSERT_NE(button, nullptr);
        const eng::Vec2 at = centreOf(button);
        ASSERT_TRUE(list->worldViewRect().containsPoint(at)) << "not on screen: " << at.y;
        game.tap(at);
    }

    int clicks() { return ui_test::clicks(game); }

    GameHarness game;
};

}  // namespace select_test
