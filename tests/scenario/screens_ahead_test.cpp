// A screen that comes in through a change (a stage after the result screen or the title's Play,
// the title after the package list, the package list after the package-cleared overlay) has its
// backgrounds asked for ahead, while the screen before it still shows: each background new to its
// first frame. Changes through the darkening transition ask only once the screen has darkened, when
// the screen left behind no longer holds what it stopped drawing. Nothing big is asked for in vain:
// one colour background, the one the new board shows, and no tutorial caption for a stage without
// one.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "engine/App.h"
#include "tests/board/PlayStart.h"
#include "tests/support/GameHarness.h"
#include "ui/UIManager.h"

namespace {

bool isBackground(const std::string& name) {
    return name.rfind("ui/bg_", 0) == 0;
}

bool isColour(const std::string& name) {
    return name.rfind("ui/bg_color_", 0) == 0;
}

void solve(GameHarness& game) {
    const std::vector<rules::Wire> solution = game.board()->getHintLineList();
    for (const rules::Wire& w : solution)
        for (int i = 0; i < (w.type == LINE_SINGLE ? 1 : 2); ++i)
            game.dragCell(w.a.x, w.a.y, w.b.x, w.b.y, 4);
}

// Stage 0: a first launch.
GameOptions resumeAt(int stage, uint32_t seed) {
    GameOptions options;
    options.seed = seed;
    if (stage > 0)
        options.presetSettings = [=](eng::Settings& s) {
            s.setInt("PlayMapIndex", stage);
            s.setInt("PlayPackageIndex", 1);
        };
    return options;
}

void playFromTitle(GameHarness& game) {
    game.wait(4.5);
    game.tap({240, 364});
    game.wait(2);
}

void toPackageList(GameHarness& game) {
    playFromTitle(game);
    game.key();
    game.wait(1.5);
    game.key();
    game.wait(1.5);
}

// The pictures the last frame drew.
std::set<std::string> drawnNow() {
    std::set<std::string> drawn;
    for (const eng::DrawCommand& c : eng::App::instance().drawList().commands())
        if (c.kind == eng::DrawKind::Sprite && c.opacity > 0) drawn.emplace(c.texture);
    return drawn;
}

struct Change {
    const char* name;
    int resumeStage;  // 0: a first launch
    // Up to the screen the change leaves; then the step that starts the change.
    std::function<void(GameHarness&)> before, start;
    const char* comesIn;  // the window whose first frame is looked at
    bool throughDark;     // the darkening transition: nothing is asked for before it darkens
    const char* covering = nullptr;  // a window over it until its first frame, if any
};

void tapResult(GameHarness& g) {
    g.tap({240, 400});
}

const Change kChanges[] = {
    {"the result to a stage with a caption", 0,
     [](GameHarness& g) {
         g.wait(3);
         solve(g);
         g.wait(4);
     },
     tapResult, "UIMainHud", true},
    {"the result to a stage without one", 4,
     [](GameHarness& g) {
         playFromTitle(g);
         solve(g);
         g.wait(4);
     },
     tapResult, "UIMainHud", true},
    {"the title's Play to the stage", 4, [](GameHarness& g) { g.wait(4.5); },
     [](GameHarness& g) {
         g.tap({240, 364});
     },
     "UIMainHud", true, "UIFirstPage"},
    {"the package list to the title", 4, toPackageList, [](GameHarness& g) { g.key(); },
     "UIFirstPage", false},
};

}  // namespace

TEST(ScreensAhead, AScreenComingInHasItsBackgroundsAskedForAheadAndNothingInVain) {
    for (const Change& change : kChanges) {
        for (uint32_t seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(std::string(change.name) + ", seed " + std::to_string(seed));
            GameHarness game(resumeAt(change.resumeStage, seed));
            change.before(game);
            ASSERT_FALSE(game.isVisible(change.comesIn));
            (void)game.gm()->takePicturesAhead();
            std::set<std::string> asked;
            auto take = [&] {
                for (const std::string& name : game.gm()->takePicturesAhead()) asked.insert(name);
            };
            const std::set<std::string> shownBefore = drawnNow();
            change.start(game);
            take();
            const int darkFrame = static_cast<int>(UIManager::kCutDarkensAfter * 60) - 1;
            auto cameIn = [&] {
                return game.isVisible(change.comesIn) &&
                       !(change.covering && game.isVisible(change.covering));
            };
            for (int i = 0; i < 240 && !cameIn(); ++i, take()) {
                if (change.throughDark && i < darkFrame) {
                    EXPECT_TRUE(asked.empty()) << "asked for " << i << " frames in";
                }
                game.step();
            }
            ASSERT_TRUE(cameIn());

            const std::set<std::string> drawn = drawnNow();
            for (const std::string& name : drawn) {
                if (isBackground(name) && !shownBefore.count(name)) {
                    EXPECT_TRUE(asked.count(name)) << name << " was not asked for";
                }
            }
            if (std::string(change.comesIn) != "UIMainHud") continue;
            for (const std::string& name : asked) {
                if (isColour(name) || name == "ui/text_tuto.png") {
                    EXPECT_TRUE(drawn.count(name)) << name << " was asked for in vain";
                }
            }
        }
    }
}

TEST(ScreensAhead, ThePackageClearedOverlayReadiesThePackageList) {
    board_test::AssetsCopy::instance().writeMap(3, 60, "0#0#1#1#,2#0#2#1#,100#0#0#192#0#,");
    GameHarness game(board_test::playOptions(3, 60));
    board_test::startPlay(game);
    game.dragCell(0, 0, 2, 0);
    game.wait(3.8);  // gift box, glow, then the result's count-up
    game.tap({240, 400});
    ASSERT_TRUE(game.isVisible("UIEffect_PackClear"));
    std::set<std::string> asked;
    for (int i = 0; i < 130; ++i, game.step())
        for (const std::string& name : game.gm()->takePicturesAhead()) asked.insert(name);
    const std::set<std::string> shownBefore = drawnNow();
    ASSERT_TRUE(game.tapPicture("ui/btn_nex0001.png"));
    ASSERT_TRUE(game.isVisible("UISelectMap"));
    int backgrounds = 0;
    for (const std::string& name : drawnNow()) {
        if (!isBackground(name) || shownBefore.count(name)) continue;
        ++backgrounds;
        EXPECT_TRUE(asked.count(name)) << name << " was not asked for";
    }
    EXPECT_EQ(backgrounds, 1) << "the package list's own";
}
