// The options pop-up through the title's options button: the sound and reminder toggles in step
// with the stored settings, the support mail, the entry animation and the input gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameManager.h"
#include "engine/App.h"
#include "tests/support/GameHarness.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIPopup_Option.h"

namespace {

// Label and icon tints the tests expect: white while a setting is on, grey while it is off.
constexpr eng::Color3B kWhite{255, 255, 255};
constexpr eng::Color3B kGrey{130, 130, 130};

// The extra step runs after the two map indexes are set, so a caller can add settings or override
// these. It is captured by value because the stored lambda outlives this call, and it is tested
// first because calling an empty std::function throws.
GameOptions returningPlayer(std::function<void(eng::Settings&)> more = {}) {
    GameOptions options;
    options.presetSettings = [more](eng::Settings& s) {
        s.setInt("PlayMapIndex", 5);
        s.setInt("PlayPackageIndex", 1);
        if (more) more(s);
    };
    return options;
}

class OptionPopup : public ::testing::Test {
  protected:
    // The default argument lets the test framework build the fixture without arguments, while a
    // derived fixture can pass its own options. They have to arrive here because the game is a
    // member and is already running when a test body starts.
    explicit OptionPopup(GameOptions options = returningPlayer()) : game(std::move(options)) {}

    UIPopup_Option* popup() { return game.ui()->getUIPopup_Option(); }
    // Asked of the app on each call, so the row positions below follow whatever visible area the
    // game is using.
    eng::Vec2 centre() {
        eng::App& app = eng::App::instance();
        return app.visibleOrigin() +
               eng::Vec2{app.visibleSize().width / 2, app.visibleSize().height / 2};
    }
    // Resting places of the rows as offsets from the centre. They hold only once the entry
    // animation is over; the last test checks that the sound button ends exactly here.
    eng::Vec2 soundRow() { return centre() + eng::Vec2{0, 100}; }
    eng::Vec2 pushRow() { return centre() + eng::Vec2{0, 20}; }
    eng::Vec2 supportRow() { return centre() + eng::Vec2{0, -60}; }
    eng::Vec2 cancel() { return centre() + eng::Vec2{0, -280}; }

    // The title's options button, once the title's opening is over; then the entry animation.
    void open() {
        game.wait(4.1);
        eng::App& app = eng::App::instance();
        // Across, the button is placed from the centre; in height it is placed from the edge of
        // the visible area, not from the centre like the pop-up's rows.
        game.tap({centre().x + 160, app.visibleOrigin().y + 111});
        ASSERT_TRUE(popup()->isVisible());
        // The rows slide in from the side, so a tap at a resting place has to come after this
        // wait.
        game.wait(1.0);
    }

    int clicks() { return ui_test::clicks(game); }

    bool storedBool(const std::string& key) { return ui_test::storedBool(game, key); }

    // The reminder id is the first text of a cancel call but the third text of a schedule call.
    // Ids are kept in the order of the calls, and at() throws if a call carries too few texts.
    std::vector<std::string> reminderIdsSentTo(const std::string& method) {
        std::vector<std::string> ids;
        for (const auto& call : game.host().callsTo(method)) {
            auto texts = call.texts();
            ids.push_back(method == "fnNotificationCancel" ? texts.at(0) : texts.at(2));
        }
        return ids;
    }

    GameHarness game;
};

// Compared as whole vectors, so a missing, repeated or reordered id fails the test, not just a
// wrong one.
const std::vector<std::string> kReminderIds = {"1", "2", "3", "5", "7", "14", "21", "28"};

TEST_F(OptionPopup, SoundOffClicksForThatPressAndSoundOnDoesNot) {
    open();
    ASSERT_TRUE(popup()->getSoundOnButton()->isVisible());
    EXPECT_EQ(popup()->getSoundLabel()->getColor(), kWhite);

    // The press that silences the game must still be heard itself, so its click is expected
    // although the setting is already off by the time it is read below.
    int before = clicks();
    game.tap(soundRow());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_TRUE(game.gm()->getSoundOff());
    EXPECT_TRUE(storedBool("IsSoundOff"));
    EXPECT_FALSE(popup()->getSoundOnButton()->isVisible());
    EXPECT_TRUE(popup()->getSoundOffButton()->isVisible());
    EXPECT_EQ(popup()->getSoundLabel()->getColor(), kGrey);
    EXPECT_EQ(popup()->getSoundIcon()->getColor(), kGrey);

    // This press is made while the sound is still off, so the count has to stay where it was even
    // though the setting ends up on.
    before = clicks();
    game.tap(soundRow());
    EXPECT_EQ(clicks(), before);
    EXPECT_FALSE(game.gm()->getSoundOff());
    EXPECT_FALSE(storedBool("IsSoundOff"));
    EXPECT_TRUE(popup()->getSoundOnButton()->isVisible());
    EXPECT_EQ(popup()->getSoundIcon()->getColor(), kWhite);

    // Sound is back: the next press clicks again.
    before = clicks();
    game.tap(cancel());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(popup()->isVisible());
}

TEST_F(OptionPopup, RemindersOffCancelsTheEightAndOnSchedulesThem) {
    open();
    // Drops the calls recorded since the start, so the lists and counts below belong to this one
    // tap.
    game.host().clear();
    game.tap(pushRow());
    EXPECT_EQ(reminderIdsSentTo("fnNotificationCancel"), kReminderIds);
    // The count goes by the exact name: eight fnNotificationCancel calls have just been recorded,
    // and fnNotification must still count 0.
    EXPECT_EQ(game.host().count("fnNotification"), 0);
    EXPECT_TRUE(game.gm()->getPushOff());
    EXPECT_TRUE(storedBool("IsPushOff"));
    EXPECT_TRUE(popup()->getPushOffButton()->isVisible());
    EXPECT_EQ(popup()->getPushLabel()->getColor(), kGrey);

    game.host().clear();
    game.tap(pushRow());
    EXPECT_EQ(reminderIdsSentTo("fnNotification"), kReminderIds);
    EXPECT_EQ(game.host().count("fnNotificationCancel"), 0);
    EXPECT_FALSE(game.gm()->getPushOff());
    EXPECT_FALSE(storedBool("IsPushOff"));
    EXPECT_TRUE(popup()->getPushOnButton()->isVisible());
    EXPECT_EQ(popup()->getPushIcon()->getColor(), kWhite);
}

// A player who switched both off before finds them off, and the sound silent, at the next start.
class OptionPopupStored : public OptionPopup {
  protected:
    // Both flags go in through the base constructor, so they are part of the options the game is
    // built from.
    OptionPopupStored()
        : OptionPopup(returningPlayer([](eng::Settings& s) {
              s.setBool("IsSoundOff", true);
              s.setBool("IsPushOff", true);
          })) {}
};

TEST_F(OptionPopupStored, TheTogglesStartFromTheStoredSettings) {
    open();
    EXPECT_TRUE(popup()->getSoundOffButton()->isVisible());
    EXPECT_FALSE(popup()->getSoundOnButton()->isVisible());
    EXPECT_TRUE(popup()->getPushOffButton()->isVisible());
    EXPECT_EQ(popup()->getPushLabel()->getColor(), kGrey);
    // A total, not a difference: the tap on the title's options button inside open() must have
    // been silent too.
    EXPECT_EQ(clicks(), 0);
}

TEST_F(OptionPopup, SupportAsksTheHostAndStaysOpen) {
    open();
    game.host().clear();
    game.tap(supportRow());
    auto calls = game.host().callsTo("getAdId");
    ASSERT_EQ(calls.size(), 1u);
    // JNI notation for a method that takes no arguments and returns nothing.
    EXPECT_EQ(calls[0].signature, "()V");
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(OptionPopup, SupportWithoutTheHostMethodDoesNothingFurther) {
    // Removed before the pop-up opens; the later clear() then leaves an empty record, so any call
    // at all after the tap fails the test. The half second gives a delayed call time to appear.
    game.host().removeMethod("getAdId");
    open();
    game.host().clear();
    game.tap(supportRow());
    game.wait(0.5);
    EXPECT_TRUE(game.host().calls().empty());
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(OptionPopup, TapsOutsideTheRowsNeitherActNorClose) {
    open();
    game.host().clear();
    const int before = clicks();
    const float titleButtonsY = eng::App::instance().visibleOrigin().y + 111;
    // The first point lies between the support row at -60 and cancel at -280, the second beyond
    // the sound row. The third is level with the sound row but 230 to the side, so matching the
    // height alone must not trigger it.
    for (eng::Vec2 at : {centre() + eng::Vec2{0, -180}, centre() + eng::Vec2{0, 250},
                         centre() + eng::Vec2{-230, 100},
                         // the title's game-service button, under the pop-up
                         eng::Vec2{centre().x - 160, titleButtonsY}})
        game.tap(at);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(clicks(), before);
    EXPECT_TRUE(game.host().calls().empty());
    EXPECT_FALSE(game.isVisible("UIPopup_Google"));
}

TEST_F(OptionPopup, PressesDuringATransitionAreIgnored) {
    open();
    // Starts a transition, with no wait before the two taps so that both fall inside it.
    game.ui()->PlayBackCutAction();
    const int before = clicks();
    game.tap(soundRow());
    game.tap(cancel());
    EXPECT_EQ(clicks(), before);
    EXPECT_FALSE(game.gm()->getSoundOff());
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(OptionPopup, EveryOpeningReplaysTheEntryAndKeepsTheLastChoice) {
    open();
    game.tap(soundRow());  // sound off
    game.tap(cancel());    // silent now
    ASSERT_FALSE(popup()->isVisible());

    eng::App& app = eng::App::instance();
    // Tapped directly instead of through open(), whose one second wait would skip the part of the
    // animation examined here.
    game.tap({centre().x + 160, app.visibleOrigin().y + 111});
    ASSERT_TRUE(popup()->isVisible());
    eng::MenuItemImage* sound = popup()->getSoundOffButton();
    EXPECT_TRUE(sound->isVisible());
    // The sound row waits 0.2 s, 500 to the right and transparent.
    game.wait(0.15);
    // At 0.15 s the 0.2 s delay is still running, so nothing has moved. At 0.35 s the slide has
    // begun, and at 1.35 s the button must be at rest and opaque.
    EXPECT_FLOAT_EQ(sound->getPositionX(), centre().x + 500);
    EXPECT_EQ(sound->getOpacity(), 0);
    game.wait(0.2);
    EXPECT_LT(sound->getPositionX(), centre().x + 500);
    EXPECT_GT(sound->getOpacity(), 0);
    game.wait(1.0);
    EXPECT_EQ(sound->getPosition(), soundRow());
    EXPECT_EQ(sound->getOpacity(), 255);
}

}  // namespace
