// Reminders, analytics guards, the support mail and calls whose host method is missing.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/Analytics.h"
#include "platform/HostBridge.h"
#include "platform/SupportMail.h"
#include "tests/support/GameHarness.h"

namespace {

using Texts = std::vector<std::string>;

TEST(Reminders, EightAreScheduledTwentySecondsApart) {
    GameOptions o;
    // A fixed clock makes the due times below exact numbers.
    o.clock = 1'800'000'000;
    GameHarness game(o);
    auto calls = game.host().callsTo("fnNotification");
    // The loop indexes ids by the number of calls, so a wrong count has to stop the test here.
    ASSERT_EQ(calls.size(), 8u);
    const Texts ids = {"1", "2", "3", "5", "7", "14", "21", "28"};
    for (size_t k = 0; k < calls.size(); ++k) {
        // The times grow with the position and not with the id: the first is 1'800'000'020, and
        // the last, with id 28, is 1'800'000'160.
        EXPECT_EQ(calls[k].texts(), (Texts{"Time to Play!", "Let's make WATTSOME!", ids[k],
                                           std::to_string(1'800'000'000 + 20 * (k + 1))}));
    }
}

TEST(Reminders, NoneWhenSwitchedOff) {
    GameOptions o;
    // Reminders are scheduled during the start, so the switch must be in the settings before the
    // game is built.
    o.presetSettings = [](eng::Settings& s) { s.setBool("IsPushOff", true); };
    GameHarness game(o);
    EXPECT_EQ(game.host().count("fnNotification"), 0);
    EXPECT_TRUE(game.gm()->getPushOff());
}

TEST(Reminders, EmptyTextsAreNotSent) {
    GameHarness game;
    // Drops the reminders scheduled at the start, so the count below covers just the three calls
    // that follow.
    game.host().clear();
    // One empty text drops the whole reminder, even with the others filled in. An empty id drops a
    // cancel in the same way, which leaves the cancel of 14 as the single call.
    game.gm()->fnLocalNotificationSettingJNI("t", "", "1", "2");
    game.gm()->fnLocalNotificationCancelJNI("");
    game.gm()->fnLocalNotificationCancelJNI("14");
    ASSERT_EQ(game.host().calls().size(), 1u);
    EXPECT_EQ(game.host().calls()[0].method, "fnNotificationCancel");
}

TEST(Analytics, OnlySensibleEventsReachTheHost) {
    GameHarness game;
    game.host().clear();
    GameAnalytics* a = GameAnalytics::getInstance();
    // Each of these seven calls must be dropped: resource types 0 and 3, an empty last or first
    // text, progression types 4 and 0, and a progression whose second and third texts are empty.
    // Types 2 and 3 with full texts pass further down.
    a->fnGameAnalyticsResourceEventJNI(0, "Coin", 5, "x", "y");
    a->fnGameAnalyticsResourceEventJNI(3, "Coin", 5, "x", "y");
    a->fnGameAnalyticsResourceEventJNI(1, "Coin", 5, "x", "");
    a->fnGameAnalyticsResourceEventJNI(2, "", 5, "x", "y");
    a->fnGameAnalyticsProgressionEventJNI(4, "a", "b", "c");
    a->fnGameAnalyticsProgressionEventJNI(0, "a", "b", "c");
    a->fnGameAnalyticsProgressionEventJNI(3, "a", "", "");
    EXPECT_TRUE(game.host().calls().empty());
    a->fnGameAnalyticsResourceEventJNI(2, "Coin", 5, "Coin", "useHint");
    a->fnGameAnalyticsProgressionEventJNI(3, "Pack", "stage_04", "12");
    ASSERT_EQ(game.host().calls().size(), 2u);
    EXPECT_EQ(game.host().calls()[0].texts(), (Texts{"2", "Coin", "5", "Coin", "useHint"}));
    // The signature lists int, String, int, String, String and a void result, in the order of the
    // texts above. A host method is matched by its signature as well as its name, so a slip here
    // would lose the call.
    EXPECT_EQ(game.host().calls()[0].signature,
              "(ILjava/lang/String;ILjava/lang/String;Ljava/lang/String;)V");
    EXPECT_EQ(game.host().calls()[1].texts(), (Texts{"3", "Pack", "stage_04", "12"}));
}

TEST(SupportMail, SubjectPutsTheSecondStringFirst) {
    EXPECT_EQ(SupportMailSubject("13", "2.1"), "[CRM] Wattsome v2.1, Android 13 Support");
}

TEST(SupportMail, OutsideTextIsNeverAFormat) {
    // Percent signs must come out as they went in. Read as a format, %s and %n would reach for
    // arguments that were never passed.
    EXPECT_EQ(SupportMailSubject("%s%n%d", "%x"), "[CRM] Wattsome v%x, Android %s%n%d Support");
}

TEST(SupportMail, SubjectIsCutTo2047Bytes) {
    std::string subject = SupportMailSubject(std::string(5000, 'a'), "1");
    // The limit counts bytes of the whole subject, so the long text also pushes the closing word
    // off the end.
    EXPECT_EQ(subject.size(), 2047u);
    EXPECT_EQ(subject.rfind("[CRM] Wattsome v1, Android aaa", 0), 0u);
    // A cut never splits a character.
    std::string accents;
    for (int i = 0; i < 1500; ++i) accents += "\xC3\xA9";
    // 28 bytes before the accents leave an odd 2019 for them: the last one would be split.
    std::string cut = SupportMailSubject(accents, "12");
    // 1009 accents of two bytes fit into the 2019 bytes: 28 + 2018 = 2046, one byte under the
    // limit.
    EXPECT_EQ(cut.size(), 2046u);
    EXPECT_EQ(cut.substr(cut.size() - 2), "\xC3\xA9");
}

TEST(SupportMail, HostAnswerSendsTheMailWithABlankBody) {
    GameHarness game;
    host::AppActivity_ReciveAdId("12", "1.0.0");
    // Given before the same frame as the first answer, this one must not add a second mail.
    host::AppActivity_ReciveAdIdforFirebase("x", "y");
    game.step();
    auto mails = game.host().callsTo("SendMail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].texts(), (Texts{"[CRM] Wattsome v1.0.0, Android 12 Support", " "}));
}

TEST(HostBridge, AMissingMethodSkipsTheCall) {
    GameOptions o;
    // The method is taken away before the start, so the game's own reminders are what run into the
    // gap.
    o.presetFakes = [](FakeHost& host, FakeGameServices&) { host.removeMethod("fnNotification"); };
    GameHarness game(o);
    EXPECT_TRUE(game.host().calls().empty());
    game.host().removeMethod("SendMail");
    EXPECT_FALSE(host::SendMail("s", "b"));
    EXPECT_EQ(game.host().count("SendMail"), 0);
}

TEST(HostBridge, AWrongSignatureIsAMissingMethod) {
    FakeHost fake;
    // The name is right, but this method takes an int, which is not what KillApp() looks up.
    fake.setMethods({{"KillApp", "(I)V"}});
    host::setActivity(&fake);
    EXPECT_FALSE(host::KillApp());
    EXPECT_TRUE(fake.calls().empty());
    // The fake lives on this function's stack, so it must be detached before the end. The call
    // after it shows that having no activity gives false, just like a missing method.
    host::setActivity(nullptr);
    EXPECT_FALSE(host::KillApp());
}

}  // namespace
