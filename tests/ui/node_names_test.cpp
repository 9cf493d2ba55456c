// Every thing a player sees on every window carries a name the code gave it, so tests and tools
// can find it in the dump's "nodes" without knowing picture files: a new button or text that
// is left unnamed would go by its picture's file name or as "label" and is caught here.
#include <gtest/gtest.h>

#include <string>

#include "app/DumpNodes.h"
#include "platform/HostBridge.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIAskBox.h"
#include "ui/UIManager.h"

using namespace ui_test;

namespace {

// Looks once every opening and pop-in has ended.
void expectEveryThingNamed(GameHarness& game, const std::string& where, double settle = 2.0) {
    game.wait(settle);
    std::string unnamed;
    for (const SeenNode& n : seenNodes())
        if (!n.ownName) unnamed += " " + n.window + ":" + n.name;
    EXPECT_EQ(unnamed, "") << where;
}

// Opens one window over the title, looks, and closes it again.
void lookAt(GameHarness& game, const std::string& where, void (UIManager::*show)(bool)) {
    (game.ui()->*show)(true);
    expectEveryThingNamed(game, where);
    (game.ui()->*show)(false);
}

TEST(NodeNames, EveryWindowAroundTheTitleNamesWhatItShows) {
    GameHarness game(returningPlayer(1, 1));
    game.wait(4.1);
    expectEveryThingNamed(game, "title");
    lookAt(game, "options", &UIManager::setShow_Popup_Option);
    lookAt(game, "game services, signed out", &UIManager::setShow_Popup_Google);
    lookAt(game, "sign-in invitation", &UIManager::setShow_Popup_GoogleSignIn);
    lookAt(game, "all-packages notice", &UIManager::setShowAskBox_ResumeWnd);
    lookAt(game, "quit question", &UIManager::setShowAskBox_GameEnd);
    game.ui()->setShowAskBox_ReviewFirst(true);
    expectEveryThingNamed(game, "review question");
    game.ui()->getUIAskBoxWnd()->setting_AskBox_Review_Ok();
    expectEveryThingNamed(game, "review: rate");
    game.ui()->getUIAskBoxWnd()->setting_AskBox_Review_No();
    expectEveryThingNamed(game, "review: mail");
    game.ui()->getUIAskBoxWnd()->setVisible(false);

    ASSERT_TRUE(game.tapPicture(kPlay));
    expectEveryThingNamed(game, "play screen");
    game.ui()->setShow_Effect_GiftBox(true);
    expectEveryThingNamed(game, "gift box", 1.3);  // its panel rests, before it closes itself
    game.wait(3.0);
    game.key();
    expectEveryThingNamed(game, "stage grid");
    game.key();
    expectEveryThingNamed(game, "package list");
    host::AppActivity_RewardTypeCall(0);
    expectEveryThingNamed(game, "coin overlay");
}

TEST(NodeNames, TheResultAndTheCelebrationsNameWhatTheyShow) {
    GameOptions options = returningPlayer(1, 1);
    options.presetFakes = [](FakeHost&, FakeGameServices& games) { games.signedIn = true; };
    GameHarness game(options);
    game.wait(4.1);
    lookAt(game, "game services, signed in", &UIManager::setShow_Popup_Google);
    ASSERT_TRUE(game.tapPicture(kPlay));
    game.wait(1.2);
    game.dragCell(1, 2, 3, 2);
    game.wait(1.0);
    expectEveryThingNamed(game, "result");
    game.ui()->setShow_Effect_PackClear(true);
    expectEveryThingNamed(game, "package cleared");
}

}  // namespace
