// Every screen and pop-up on every screen shape, read from what the player sees (the dump's
// "nodes"): each button and picture lies wholly on screen, no text is hidden under a picture or
// another text, and the tutorial caption covers no cell of the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/DumpNodes.h"
#include "platform/HostBridge.h"
#include "tests/board/PlayStart.h"
#include "ui/UIAskBox.h"
#include "ui/UIEffect_GiftBox.h"
#include "ui/UIManager.h"

using namespace board_test;

namespace {

// --- The screens -------------------------------------------------------------------------------

// A full 9 x 9 board: the largest the game fits.
const char* const kFullBoard =
    "0#0#1#1#,8#0#2#1#,0#8#2#1#,8#8#2#1#,4#4#2#1#,100#0#0#768#0#,100#0#0#0#768#,"
    "100#768#0#768#768#,";
constexpr int kFullBoardStage = 57;

struct Screen {
    const char* name;
    int package = 0, stage = 0;  // the resume point the game starts with
    bool signedIn = false;
    // From the title after its opening to the screen.
    std::function<void(GameHarness&)> reach;
    double settle = 2.0;  // then every opening and pop-in has ended
};

void play(GameHarness& game) {
    if (!game.tapPicture("ui/btn_title_play0001.png")) ADD_FAILURE() << "no Play button";
    game.wait(1.2);
}

std::function<void(GameHarness&)> then(std::function<void(GameHarness&)> first,
                                       std::function<void(GameHarness&)> second) {
    return [=](GameHarness& game) {
        first(game);
        second(game);
    };
}

void solveFirstStage(GameHarness& game) {
    play(game);
    game.dragCell(1, 2, 3, 2);
    game.wait(3.0);
}

const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = {
        {"Title", 1, 5, false, [](GameHarness&) {}},
        {"QuitQuestion", 1, 5, false, [](GameHarness& g) { g.key(); }},
        {"TitleOptions", 1, 5, false, [](GameHarness& g) { g.ui()->setShow_Popup_Option(true); }},
        {"GameServicesSignedOut", 1, 5, false,
         [](GameHarness& g) { g.ui()->setShow_Popup_Google(true); }},
        {"GameServicesSignedIn", 1, 5, true,
         [](GameHarness& g) { g.ui()->setShow_Popup_Google(true); }},
        {"Tutorial1", 1, 1, false, play},
        {"Tutorial2", 1, 2, false, play},
        {"Tutorial3", 1, 3, false, play},
        {"Tutorial4", 1, 4, false, play},
        {"Tutorial6", 1, 6, false, play},
        {"FullBoard", kScenarioPackage, kFullBoardStage, false, play},
        {"PlayOptions", 1, 5, false,
         then(play, [](GameHarness& g) { g.ui()->setShow_Popup_Option(true); })},
        {"StageGrid", 1, 5, false, then(play, [](GameHarness& g) { g.key(); })},
        {"PackageList", 1, 5, false,
         then(play,
              [](GameHarness& g) {
                  g.key();
                  g.wait(2.0);
                  g.key();
              })},
        {"Result", 1, 1, false, solveFirstStage},
        {"SignInInvitation", 1, 1, false,
         then(solveFirstStage, [](GameHarness& g) { g.ui()->setShow_Popup_GoogleSignIn(true); })},
        {"Notice", 1, 5, false, [](GameHarness& g) { g.ui()->setShowAskBox_ResumeWnd(true); }},
        {"ReviewFirst", 1, 5, false,
         [](GameHarness& g) { g.ui()->setShowAskBox_ReviewFirst(true); }},
        {"ReviewRate", 1, 5, false,
         [](GameHarness& g) {
             g.ui()->setShowAskBox_ReviewFirst(true);
             g.ui()->getUIAskBoxWnd()->setting_AskBox_Review_Ok();
         }},
        {"ReviewMail", 1, 5, false,
         [](GameHarness& g) {
             g.ui()->setShowAskBox_ReviewFirst(true);
             g.ui()->getUIAskBoxWnd()->setting_AskBox_Review_No();
         }},
        {"CoinOverlay", 1, 5, false,
         then(play, [](GameHarness&) { host::AppActivity_RewardTypeCall(0); })},
        {"SignInBonus", 1, 5, false,
         [](GameHarness& g) {
             g.ui()->setShow_Popup_Google(true);
             g.games().connect();
         }},
        // Looked at while its panel rests at the centre, before it closes itself.
        {"GiftBox", 1, 5, false,
         then(play, [](GameHarness& g) { g.ui()->setShow_Effect_GiftBox(true); }), 1.3},
        {"PackageCleared", 1, 5, false,
         then(solveFirstStage, [](GameHarness& g) { g.ui()->setShow_Effect_PackClear(true); })},
    };
    return all;
}

// --- The checks --------------------------------------------------------------------------------

constexpr float kSlack = 0.5f;  // rounding of the drawn bounds

bool overlap(const eng::Rect& a, const eng::Rect& b, float by = 2.0f) {
    const float w = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float h = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return w > by && h > by;
}

bool contains(const eng::Rect& outer, const eng::Rect& inner) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

std::string describe(const SeenNode& n) {
    std::ostringstream out;
    out << n.window << " " << n.kind << " '" << n.name << "' [" << n.rect.origin.x << ", "
        << n.rect.origin.y << ", " << n.rect.size.width << ", " << n.rect.size.height << "]";
    return out.str();
}

struct Seen {
    std::vector<SeenNode> nodes;
    eng::Rect visible;
};

Seen look() {
    eng::App& app = eng::App::instance();
    return {seenNodes(), eng::Rect(app.visibleOrigin(), app.visibleSize())};
}

std::vector<std::string> buttonsOffScreen(const Seen& s) {
    std::vector<std::string> faults;
    for (const SeenNode& n : s.nodes)
        if (n.kind == "button" && !contains(s.visible, n.rect))
            faults.push_back(describe(n) + " is not wholly on screen");
    return faults;
}

// Pictures lie wholly on screen too, but for those drawn wider or taller than the visible area
// (backgrounds, backdrops, glows behind a whole screen), which reach past it by design.
std::vector<std::string> picturesOffScreen(const Seen& s) {
    std::vector<std::string> faults;
    for (const SeenNode& n : s.nodes) {
        const bool screenWide = n.rect.size.width >= s.visible.size.width - kSlack ||
                                n.rect.size.height >= s.visible.size.height - kSlack;
        if (n.kind == "picture" && !screenWide && !contains(s.visible, n.rect))
            faults.push_back(describe(n) + " is not wholly on screen");
    }
    return faults;
}

// A picture as large as the screen is a backdrop or background: what lies under the last one
// is dimmed on purpose, and every text may lie on it.
bool coversScreen(const SeenNode& n, const eng::Rect& visible) {
    return n.kind == "picture" && contains(n.rect, visible);
}

// The first thing drawn above the last backdrop or background.
size_t aboveLastBackdrop(const Seen& s) {
    size_t from = 0;
    for (size_t i = 0; i < s.nodes.size(); ++i)
        if (coversScreen(s.nodes[i], s.visible)) from = i + 1;
    return from;
}

// Texts above the last backdrop must be readable: nothing drawn over them, no other text
// touching them, and under them only a picture or button that holds them whole (a panel, a
// slot, the button a caption names).
std::vector<std::string> hiddenTexts(const Seen& s) {
    std::vector<std::string> faults;
    const size_t from = aboveLastBackdrop(s);
    for (size_t i = from; i < s.nodes.size(); ++i) {
        const SeenNode& text = s.nodes[i];
        if (text.kind != "label") continue;
        for (size_t j = from; j < s.nodes.size(); ++j) {
            const SeenNode& other = s.nodes[j];
            if (j == i || other.kind == "cell" || !overlap(text.rect, other.rect)) continue;
            if (other.kind == "label") {
                if (j > i) faults.push_back(describe(text) + " runs into " + describe(other));
            } else if (j > i) {
                faults.push_back(describe(text) + " is hidden under " + describe(other));
            } else if (!contains(other.rect, text.rect)) {
                faults.push_back(describe(text) + " runs over the edge of " + describe(other));
            }
        }
    }
    return faults;
}

// The board's cells lie clear of the tutorial caption, and of every button and text of the
// screen they are played on.
std::vector<std::string> coveredCells(const Seen& s) {
    std::vector<std::string> faults;
    const size_t from = aboveLastBackdrop(s);
    for (size_t i = from; i < s.nodes.size(); ++i) {
        const SeenNode& over = s.nodes[i];
        const bool caption = over.name == "tutorial_caption";
        if (!caption && (over.window != "UIMainHud" || over.kind == "picture")) continue;
        for (const SeenNode& cell : s.nodes)
            if (cell.kind == "cell" && overlap(cell.rect, over.rect, caption ? 0 : 2))
                faults.push_back(describe(cell) + " lies under " + describe(over));
    }
    return faults;
}

// --- The table: every screen on every shape ----------------------------------------------------

struct Shape {
    const char* name;
    eng::Size pixels;
};

const Shape kShapes[] = {
    {"Design480x800", {480, 800}},     {"Phone720x1280", {720, 1280}},
    {"Tall1080x2340", {1080, 2340}},   {"Tall1440x3200", {1440, 3200}},
    {"Tablet1200x1600", {1200, 1600}}, {"Tablet1536x2048", {1536, 2048}},
    {"Square800x800", {800, 800}},
};

struct Case {
    Shape shape;
    size_t screen;
};

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Shape& shape : kShapes)
        for (size_t i = 0; i < screens().size(); ++i) cases.push_back({shape, i});
    return cases;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.shape.name << " " << screens()[c.screen].name;
}

class Layout : public ::testing::TestWithParam<Case> {};

TEST_P(Layout, ButtonsAndPicturesOnScreenTextsReadableAndNoCellUnderTheCaption) {
    const Screen& screen = screens()[GetParam().screen];
    AssetsCopy::instance().writeMap(kScenarioPackage, kFullBoardStage, kFullBoard);
    GameOptions options = playOptions(screen.package, screen.stage, [](eng::Settings& s) {
        s.setBool("IsGoogleLoginGetCoin", false);
    });
    options.screen = GetParam().shape.pixels;
    const bool signedIn = screen.signedIn;
    options.presetFakes = [signedIn](FakeHost&, FakeGameServices& games) {
        games.signedIn = signedIn;
    };
    GameHarness game(options);
    game.wait(4.1);
    screen.reach(game);
    game.wait(screen.settle);

    const Seen seen = look();
    std::vector<std::string> faults = buttonsOffScreen(seen);
    for (auto more : {picturesOffScreen(seen), hiddenTexts(seen), coveredCells(seen)})
        faults.insert(faults.end(), more.begin(), more.end());
    std::string all;
    for (const std::string& f : faults) all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << all;
}

INSTANTIATE_TEST_SUITE_P(EveryShape, Layout, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.shape.name) + "_" +
                                    screens()[info.param.screen].name;
                         });

}  // namespace

// On the design's own screen the windows are exactly as laid out: no window is fitted, also
// those whose buttons are placed only when they open (the result screen's Replay).
TEST(DesignScreen, EveryWindowKeepsItsOwnScaleAndPlace) {
    GameHarness game(playOptions(1, 1));
    game.wait(4.1);
    solveFirstStage(game);
    for (const auto& child : game.ui()->children()) {
        if (!*game.ui()->windowClassName(child.get())) continue;
        EXPECT_EQ(child->getScale(), 1.0f) << game.ui()->windowClassName(child.get());
        EXPECT_EQ(child->getPosition(), eng::Vec2(0, 0)) << game.ui()->windowClassName(child.get());
    }
}
