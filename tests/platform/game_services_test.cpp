// Signing in, the one-time bonus, achievements and the cloud saved game.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ProgressRecord.h"
#include "core/UserSaveData.h"
#include "tests/support/GameHarness.h"
#include "ui/UIEffect_GiftAd.h"
#include "ui/UIManager.h"

namespace {

// The tuples hold package and stage counted from 1, and the stars: {3, 1, 1} sets r[2][0].Stars to
// 1. The default of 999 coins is far from the 20 a new game holds here, so coins taken over from
// the cloud would show at once.
std::string cloudRecord(std::initializer_list<std::tuple<int, int, int>> stars, int coins = 999) {
    StageRecords r;
    progress::resetRecords(r);
    for (auto [p, s, t] : stars) r[p - 1][s - 1].Stars = t;
    return progress::writeRecord(r, coins);
}

TEST(GameServices, SignInAtStartWhenThePlayerWantedIt) {
    GameOptions o;
    o.presetSettings = [](eng::Settings& s) { s.setBool("IsGoogleLogin", true); };
    GameHarness game(o);
    EXPECT_EQ(game.games().count("signin"), 1);
}

TEST(GameServices, FirstConnectionGivesTheBonusOnceWithOverlayAndAchievement) {
    GameHarness game;
    // The automatic start of stage 1, due 2.3 s into a first launch, is over by now, so the
    // connection meets a game already in play.
    game.wait(3.5);
    game.games().connect();
    // 20 coins at the start plus the bonus of 20.
    EXPECT_EQ(game.save()->Coins, 40);
    EXPECT_TRUE(game.settings().getBool("IsGoogleLoginGetCoin"));
    EXPECT_EQ(game.games().achievements, std::vector<std::string>{"Sign in"});
    EXPECT_EQ(game.games().count("loadAllGameData"), 1);
    ASSERT_TRUE(game.isVisible("UIEffect_GiftAd"));
    game.wait(1.5);
    auto labels = visibleLabels(game.ui()->getUIEffect_GiftAd());
    // The overlay shows the amount added, 20, and not the new total of 40.
    EXPECT_NE(std::find(labels.begin(), labels.end(), "20"), labels.end());

    // The first overlay has to be closed by hand, or the check for a second one below would find
    // it still open.
    game.ui()->setShow_Effect_GiftAd(false, 0);
    game.games().connect();
    EXPECT_EQ(game.save()->Coins, 40);
    EXPECT_EQ(game.games().achievements.size(), 1u);
    EXPECT_FALSE(game.isVisible("UIEffect_GiftAd"));
    // The cloud data is asked for at each of the two connections, while the bonus came with the
    // first alone.
    EXPECT_EQ(game.games().count("loadAllGameData"), 2);
}

// A player who signs in and quits before any other save keeps the bonus: the flag that it was
// given is never stored without the coins. The cloud slot is left for the merge to write.
TEST(GameServices, TheBonusIsStoredWithItsFlag) {
    GameHarness game;
    game.wait(3.5);
    // Counted before the connection, so that a cloud save made earlier in the start cannot blur
    // the comparison.
    const int cloudSaves = game.games().count("saveGameDataBinary");
    game.games().connect();
    StageRecords records;
    progress::resetRecords(records);
    auto read = progress::readRecord(game.settings().getString("UserMapData"), records);
    // The coins are read back from the stored text, not from memory. A record without coins counts
    // as 0 and fails the check instead of reading an empty optional.
    EXPECT_EQ(read.coins.value_or(0), 40);
    EXPECT_EQ(game.games().count("saveGameDataBinary"), cloudSaves);
}

TEST(GameServices, OtherStatusesDoNothing) {
    GameHarness game;
    // The listener is called directly, past the fake's connect(), to hand it a status of the
    // test's choosing.
    GameServicesPlugin::listener()->onConnectionStatusChanged(1001);
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_EQ(game.games().count("loadAllGameData"), 0);
}

TEST(GameServices, CloudRecordMergesStarsButNeverCoins) {
    GameHarness game;
    game.gm()->stageRecords()[0][4].Stars = 3;
    game.gm()->stageRecords()[0][5].Stars = 3;
    // The flag is set without connect(), so no bonus disturbs the 20 coins, yet the save after the
    // merge can reach the cloud.
    game.games().signedIn = true;
    // One case for each outcome: stage 5 has 3 stars here and 0 in the cloud, stage 6 has 3
    // against 2, and stage 1 of package 3 has 0 against 1. The larger number wins stage by stage.
    game.games().deliverSavedGame("UserData1", cloudRecord({{1, 5, 0}, {1, 6, 2}, {3, 1, 1}}));
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 5), 3);
    // An older cloud copy with fewer stars takes none away.
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 6), 3);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(3, 1), 1);
    EXPECT_EQ(game.save()->Coins, 20);
    // The merged state is written locally and mirrored back to the cloud.
    std::string local = game.settings().getString("UserMapData");
    EXPECT_EQ(game.games().saved.at("UserData1"), local);
    // Searching backwards from position 0 matches only at the very start. The second field is the
    // coins, so the mirrored record carries the local 20 and not the cloud's 999.
    EXPECT_EQ(local.rfind("1,20,", 0), 0u);
}

TEST(GameServices, OtherSavedGamesAreIgnored) {
    GameHarness game;
    game.games().deliverSavedGame("UserData2", cloudRecord({{1, 1, 3}}));
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 1), 0);
    // A slot with another name must not even cause a save, which would have created this setting.
    EXPECT_FALSE(game.settings().has("UserMapData"));
}

TEST(GameServices, ASaveWhileSignedInReachesTheCloudByteForByte) {
    GameHarness game;
    game.gm()->Save_UserData();
    // Signed out, the same call leaves the cloud alone, so the copy found below comes from the
    // second save.
    EXPECT_EQ(game.games().count("saveGameDataBinary"), 0);
    game.games().signedIn = true;
    game.save()->Coins = 33;
    game.gm()->stageRecords()[6][59].Stars = 2;
    game.gm()->Save_UserData();
    ASSERT_EQ(game.games().saved.count("UserData1"), 1u);
    const std::string& cloud = game.games().saved.at("UserData1");
    EXPECT_EQ(cloud, game.settings().getString("UserMapData"));
    EXPECT_EQ(cloud.find('\0'), std::string::npos);
    // The record counts packages from 0 and stages from 1, so index [6][59] is written as 6 and
    // 60, followed by its 2 stars in the last field.
    EXPECT_EQ(cloud.substr(cloud.size() - 10), "6#60#0#2#,");
}

TEST(GameServices, SignedInAtStartReadsNoLocalProgress) {
    GameOptions o;
    o.presetSettings = [](eng::Settings& s) { s.setString("UserMapData", "1,50,0#1#0#3#,"); };
    // The fake has to be signed in before the game is built, because the start is what decides
    // whether the local record is read.
    o.presetFakes = [](FakeHost&, FakeGameServices& games) { games.signedIn = true; };
    GameHarness game(o);
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 1), 0);
}

}  // namespace
