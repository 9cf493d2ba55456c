// A stage left unfinished is found as it was on coming back: through the stage grid, and after a
// restart of the game; a retry and a clear start it afresh.
#include <gtest/gtest.h>

#include <functional>

#include "core/KeptBoard.h"
#include "tests/board/PlayStart.h"
#include "ui/UISelectMap.h"

using namespace board_test;

namespace {

constexpr int kPackage = 1, kStage = 10;

struct Played {
    std::vector<rules::Wire> wires;
    int revealed = 0, moves = 0;
};

Played playedOn(GameHarness& game) {
    return {game.board()->getLineList(), game.board()->revealedHintCount(), game.save()->MoveCount};
}

void expectSame(const Played& now, const Played& before) {
    EXPECT_EQ(now.wires, before.wires);
    EXPECT_EQ(now.revealed, before.revealed);
    EXPECT_EQ(now.moves, before.moves);
}

eng::Vec2 centreOf(const eng::Node* n) {
    const eng::Size s = n->getContentSize();
    return n->convertToWorldSpace({s.width / 2, s.height / 2});
}

// From the stage grid the player has just reached, the same stage again shows the board as left.
void expectBoardBackFromTheStageGrid(GameHarness& game, const Played& played) {
    game.wait(1.5);
    ASSERT_TRUE(game.isVisible("UISelectMap"));
    game.tap(centreOf(game.ui()->getUISelectMapWnd()->stageItem(kStage)->SlotButton));
    game.wait(1.1);
    ASSERT_TRUE(game.isVisible("UIMainHud"));
    expectSame(playedOn(game), played);
}

TEST(KeptBoard, TheBoardComesBackAfterBackAndAfterARestart) {
    testing_support::TempFolder data;
    GameOptions options = playOptions(kPackage, kStage);
    options.dataDir = data.path().string();
    Played played;
    {
        GameHarness game(options);
        startPlay(game);
        const std::vector<rules::Wire> solution = game.board()->getHintLineList();
        ASSERT_GE(solution.size(), 3u);
        game.save()->Coins = 20;
        game.dragCell(solution[0].a.x, solution[0].a.y, solution[0].b.x, solution[0].b.y);
        ASSERT_TRUE(game.tapPicture("ui/btn_hint0001.png"));
        played = playedOn(game);
        ASSERT_FALSE(played.wires.empty());
        ASSERT_EQ(played.revealed, 1);

        // Back to the stage grid, then the same stage again.
        giveStars(game, kPackage, 1, kStage - 1);
        ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png"));
        expectBoardBackFromTheStageGrid(game, played);
    }
    {
        GameHarness game(options);  // the game quit and started again
        startPlay(game);
        expectSame(playedOn(game), played);
        ASSERT_TRUE(game.tapPicture("ui/btn_reset0001.png"));  // a retry starts afresh ...
        game.wait(0.5);
        EXPECT_TRUE(game.board()->getLineList().empty());
    }
    {
        GameHarness game(options);  // ... and so does the next start
        startPlay(game);
        EXPECT_TRUE(game.board()->getLineList().empty());
        EXPECT_EQ(game.board()->revealedHintCount(), 0);
        EXPECT_FALSE(game.settings().has(keptBoardKey(kPackage)));
    }
}

// Every way from the play screen to the stage grid keeps the board: the HUD's Back and the
// phone's back key.
TEST(KeptBoard, EveryWayToTheStageGridKeepsTheBoard) {
    const std::function<void(GameHarness&)> ways[] = {
        [](GameHarness& game) { ASSERT_TRUE(game.tapPicture("ui/btn_back_b0001.png")); },
        [](GameHarness& game) { game.key(); },
    };
    for (const auto& leave : ways) {
        GameHarness game(playOptions(kPackage, kStage));
        startPlay(game);
        const std::vector<rules::Wire> solution = game.board()->getHintLineList();
        game.dragCell(solution[0].a.x, solution[0].a.y, solution[0].b.x, solution[0].b.y);
        const Played played = playedOn(game);
        giveStars(game, kPackage, 1, kStage - 1);
        leave(game);
        expectBoardBackFromTheStageGrid(game, played);
    }
}

TEST(KeptBoard, AClearLeavesNothingKept) {
    GameHarness game(playOptions(kPackage, kStage));
    startPlay(game);
    const std::vector<rules::Wire> solution = game.board()->getHintLineList();
    game.dragCell(solution[0].a.x, solution[0].a.y, solution[0].b.x, solution[0].b.y);
    EXPECT_TRUE(game.settings().has(keptBoardKey(kPackage)));
    for (const rules::Wire& w : solution)
        for (int i = (&w == &solution[0] ? 1 : 0); i < (w.type == LINE_SINGLE ? 1 : 2); ++i)
            game.dragCell(w.a.x, w.a.y, w.b.x, w.b.y);
    ASSERT_TRUE(game.board()->getbClear());
    EXPECT_FALSE(game.settings().has(keptBoardKey(kPackage)));
}

// Settings written before boards were kept, or a kept board that is not one: a fresh start.
TEST(KeptBoard, AnUnreadableKeptBoardStartsAfresh) {
    for (const char* text : {"", "nonsense", "1 0|100 0 0 8 8|", "1 0||7"}) {
        GameHarness game(playOptions(kPackage, kStage, [&](eng::Settings& s) {
            if (*text) s.setString(keptBoardKey(kPackage), text);
        }));
        startPlay(game);
        EXPECT_TRUE(game.board()->getLineList().empty()) << text;
        EXPECT_EQ(game.save()->MoveCount, 0) << text;
    }
}

}  // namespace
