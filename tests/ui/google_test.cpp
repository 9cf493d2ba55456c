// The game-service pop-up and the sign-in invitation: their two looks, sign-in and sign-out with
// the stored choice, achievements after a lost connection, and the invitation closing.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "engine/App.h"
#include "tests/support/GameHarness.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIPopup_GoogleSignIn.h"

namespace {

// Checks the game-service pop-up and the sign-in invitation against a fake service whose state and
// recorded calls the tests control. Taps go to fixed offsets from the screen's centre, and results
// are read from the windows, the service calls, the click sounds and the settings file. Setting
// signedIn changes the service without telling the open window, while connect() also reports back.
// The tests rely on that difference to show when a window refreshes: on opening, on a press or on
// a report.
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGrey{130, 130, 130};

// The stored stage makes the title wait for a tap; without one, stage 1 would start by itself and
// the title's button could not be reached.
GameOptions returningPlayer() {
    GameOptions options;
    options.presetSettings = [](eng::Settings& s) {
        s.setInt("PlayMapIndex", 5);
        s.setInt("PlayPackageIndex", 1);
    };
    return options;
}

class GooglePopup : public ::testing::Test {
  protected:
    GooglePopup() : game(returningPlayer()) {}

    UIPopup_Google* popup() { return game.ui()->getUIPopup_Google(); }
    UIPopup_GoogleSignIn* invitation() { return game.ui()->getUIPopup_GoogleSignIn(); }
    // Includes the visible origin, so the offsets below still hit their buttons when the visible
    // area does not begin at zero.
    eng::Vec2 centre() {
        eng::App& app = eng::App::instance();
        return app.visibleOrigin() +
               eng::Vec2{app.visibleSize().width / 2, app.visibleSize().height / 2};
    }
    // The sign-in and sign-out buttons share this place; whichever is visible receives the tap.
    eng::Vec2 signRow() { return centre() + eng::Vec2{0, 60}; }
    eng::Vec2 achievementsRow() { return centre() + eng::Vec2{0, -20}; }
    eng::Vec2 invitationButton() { return centre() + eng::Vec2{0, 130}; }
    eng::Vec2 cancel() { return centre() + eng::Vec2{0, -280}; }

    // The title's game-service button, once the title's opening is over; then the entry.
    void open() {
        // Slightly more than the opening's 4 s, so the button is in place when tapped.
        game.wait(4.1);
        game.tap({centre().x - 160, eng::App::instance().visibleOrigin().y + 111});
        // A failed ASSERT leaves only open(), not the test that called it, so later failures in
        // the same test may merely follow from this one.
        ASSERT_TRUE(popup()->isVisible());
        // Lets the pop-up finish its entry before a test taps a row.
        game.wait(1.0);
    }

    int clicks() { return ui_test::clicks(game); }

    // Reads the file again, so a choice kept only in memory would fail.
    bool storedBool(const std::string& key) { return ui_test::storedBool(game, key); }

    // Each row has two buttons for one place, so exactly one of each pair must be visible; both
    // are checked to catch a pair shown or hidden together.
    void expectSignedInLook(bool signedIn) {
        EXPECT_EQ(popup()->getSignOutButton()->isVisible(), signedIn);
        EXPECT_EQ(popup()->getSignInButton()->isVisible(), !signedIn);
        EXPECT_EQ(popup()->getAchieveOnButton()->isVisible(), signedIn);
        EXPECT_EQ(popup()->getAchieveOffButton()->isVisible(), !signedIn);
        const eng::Color3B colour = signedIn ? kWhite : kGrey;
        EXPECT_EQ(popup()->getAchieveIcon()->getColor(), colour);
        EXPECT_EQ(popup()->getAchieveLabel()->getColor(), colour);
        EXPECT_EQ(popup()->getSignLabel()->getString(),
                  game.gm()->getText_at_Index(signedIn ? 93 : 92));
    }

    GameHarness game;
};

TEST_F(GooglePopup, SignedInShowsSignOutAndTheActiveAchievements) {
    // Set before opening, because the pop-up takes its look from the service when it is shown.
    game.games().signedIn = true;
    open();
    expectSignedInLook(true);
    const int before = clicks();
    game.tap(achievementsRow());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(game.games().count("showAchievements"), 1);
    EXPECT_EQ(game.games().count("signin"), 0);
}

TEST_F(GooglePopup, SignedOutShowsSignInAndAGreyAchievementsRowThatDoesNothing) {
    open();
    expectSignedInLook(false);
    const int before = clicks();
    // The total number of calls is compared, so a service call of any name would be noticed, not
    // just the expected ones.
    const size_t calls = game.games().calls.size();
    game.tap(achievementsRow());
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(game.games().calls.size(), calls);
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(GooglePopup, AchievementsAfterALostConnectionSignInAgain) {
    game.games().signedIn = true;
    open();
    // The pop-up still has its signed-in look, so the tap lands on the active button. That button
    // must ask the service again and sign in rather than open the achievements.
    game.games().signedIn = false;  // the connection dropped while the pop-up was open
    game.tap(achievementsRow());
    EXPECT_EQ(game.games().count("signin"), 1);
    EXPECT_EQ(game.games().count("showAchievements"), 0);
}

TEST_F(GooglePopup, SignInStartsTheSignInAndRemembersTheChoice) {
    open();
    const int before = clicks();
    game.tap(signRow());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(game.games().count("signin"), 1);
    // The choice is stored at the press, before the connection has succeeded.
    EXPECT_TRUE(storedBool("IsGoogleLogin"));
    EXPECT_TRUE(popup()->isVisible());
    expectSignedInLook(false);  // until the connection reports back

    // Reports the connection to the open pop-up; after a frame its look changes without a press,
    // and it stays open.
    game.games().connect();
    game.step();
    expectSignedInLook(true);
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(GooglePopup, SignOutKeepsTheLookUntilPressedAgainOrReopened) {
    game.games().signedIn = true;
    open();
    game.tap(signRow());
    EXPECT_EQ(game.games().count("signout"), 1);
    // The stored choice changes at once even though the look does not.
    EXPECT_FALSE(storedBool("IsGoogleLogin"));
    expectSignedInLook(true);

    game.tap(signRow());  // no longer signed in: the button catches up
    EXPECT_EQ(game.games().count("signout"), 1);
    expectSignedInLook(false);
}

TEST_F(GooglePopup, ReopeningShowsTheCurrentSignInState) {
    open();
    // Cancel hides the pop-up and the state changes while it is hidden, so the look from the first
    // opening would be wrong if showing it did not refresh it.
    game.tap(cancel());
    ASSERT_FALSE(popup()->isVisible());
    game.games().signedIn = true;
    game.tap({centre().x - 160, eng::App::instance().visibleOrigin().y + 111});
    expectSignedInLook(true);
}

TEST_F(GooglePopup, TapsOutsideTheButtonsNeitherActNorClose) {
    open();
    const int before = clicks();
    const size_t calls = game.games().calls.size();
    // One point lies below the rows, one above them, and one level with the sign row but 220 to
    // the side, which shows that a row does not react across the whole width.
    for (eng::Vec2 at : {centre() + eng::Vec2{0, -150}, centre() + eng::Vec2{0, 250},
                         centre() + eng::Vec2{220, 60}})
        game.tap(at);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(clicks(), before);
    EXPECT_EQ(game.games().calls.size(), calls);
}

TEST_F(GooglePopup, TheInvitationClosesWhenAlreadySignedIn) {
    game.wait(4.1);
    game.ui()->setShow_Popup_GoogleSignIn(true);
    game.wait(1.0);
    // Signed in only after the invitation opened, so the press itself must notice it and close
    // without another sign-in call.
    game.games().signedIn = true;
    const int before = clicks();
    game.tap(invitationButton());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(invitation()->isVisible());
    EXPECT_EQ(game.games().count("signin"), 0);
}

TEST_F(GooglePopup, TheInvitationStaysOpenUntilTheConnectionSucceeds) {
    game.wait(4.1);
    game.ui()->setShow_Popup_GoogleSignIn(true);
    game.wait(1.0);
    // Unlike the case of a player already signed in, this press only starts the sign-in; closing
    // waits for the report from connect().
    game.tap(invitationButton());
    EXPECT_EQ(game.games().count("signin"), 1);
    EXPECT_TRUE(storedBool("IsGoogleLogin"));
    EXPECT_TRUE(invitation()->isVisible());
    // Taps beside the buttons do not close it either.
    game.tap(centre() + eng::Vec2{0, -200});
    EXPECT_TRUE(invitation()->isVisible());

    game.games().connect();
    game.step();
    EXPECT_FALSE(invitation()->isVisible());
}

TEST_F(GooglePopup, TheInvitationsCancelCloses) {
    game.wait(4.1);
    game.ui()->setShow_Popup_GoogleSignIn(true);
    game.wait(1.0);
    game.tap(cancel());
    EXPECT_FALSE(invitation()->isVisible());
    EXPECT_EQ(game.games().count("signin"), 0);
}

}  // namespace
