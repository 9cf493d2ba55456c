// The stored progress across runs: coins, stars, the resume point, and what a damaged or
// unreadable store does to a start.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/GameManager.h"
#include "core/ProgressRecord.h"
#include "core/UserSaveData.h"
#include "tests/support/FixtureAssets.h"
#include "tests/support/GameHarness.h"

namespace {

// Starts whole games on a prepared store and checks what the start makes of it. A record goes in
// as the UserMapData setting through a hook in the options; the hook holds its own copy of the
// text, since it runs after this function has returned. Tests about files use a temporary data
// folder instead, so that a second game, or a plain Settings object, can read what was left on
// disk.
GameOptions withRecord(const std::string& record) {
    GameOptions o;
    o.presetSettings = [record](eng::Settings& s) { s.setString("UserMapData", record); };
    return o;
}

std::string recordWithCoins(int coins) {
    StageRecords r;
    progress::resetRecords(r);
    // Records are indexed from 0 and lookups count from 1, so this is package 2, stage 10.
    r[1][9].Stars = 2;
    return progress::writeRecord(r, coins);
}

TEST(ProgressStore, StoredCoinsBelowTheStartingStockAreRaisedTo20) {
    GameHarness game(withRecord(recordWithCoins(5)));
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(2, 10), 2);
}

TEST(ProgressStore, StoredCoinsAboveItAreKept) {
    GameHarness game(withRecord(recordWithCoins(35)));
    EXPECT_EQ(game.save()->Coins, 35);
    EXPECT_FALSE(game.gm()->getIsSaveCoin());
}

TEST(ProgressStore, ASaveIsReadBackByTheNextRun) {
    testing_support::TempFolder data;
    GameOptions o;
    // The inner block ends the first game before the second opens the same folder, so the values
    // can only come from disk. The coins get no save call of their own; they go out with the
    // clear.
    o.dataDir = data.path().string();
    {
        GameHarness game(o);
        game.save()->Coins = 41;
        game.gm()->setNowLevel(7);
        game.save()->PackageIndex = 3;
        game.gm()->Save_MapClearData(2, 500);
    }
    GameHarness again(o);
    EXPECT_EQ(again.save()->Coins, 41);
    EXPECT_EQ(again.gm()->getStarCount_MapIndex(3, 7), 2);
}

TEST(ProgressStore, DamagedRecordStartsTheGameWithWhatCanBeRead) {
    // Only the first entry counts. Package 9 does not exist, the entry for stage 2 has eight
    // numbers and is dropped whole, and the last one has no closing comma. The coins stand before
    // the entries and are read regardless.
    std::string damaged = "1,30,0#1#0#3#,9#9#9#9#,0#2#0#2#1#1#1#1#,\xff\xfe#,0#3#0#";
    GameHarness game(withRecord(damaged));
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 1), 3);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(1, 2), 0);
    EXPECT_EQ(game.save()->Coins, 30);
    game.wait(3);
    EXPECT_TRUE(game.isVisible("UIMainHud"));
    // The damaged text is still there until the game writes a new record itself.
    EXPECT_EQ(game.settings().getString("UserMapData"), damaged);
}

TEST(ProgressStore, MissingUserDataAssetShowsTheMessageBoxAndReadsNothing) {
    FixtureAssets assets({"UserData.data"});
    GameOptions o = withRecord(recordWithCoins(35));
    o.assetsDir = assets.path();
    GameHarness game(o);
    ASSERT_EQ(game.messageBoxes().size(), 1u);
    EXPECT_EQ(game.messageBoxes()[0].message, "Name fail");
    EXPECT_EQ(game.messageBoxes()[0].title, "file name error");
    // The preset record is sound and holds 35 coins, so 20 shows that it was not read at all.
    EXPECT_EQ(game.save()->Coins, 20);
    EXPECT_EQ(game.gm()->getStarCount_MapIndex(2, 10), 0);
    // Not fitted a second time: not lowered.
    EXPECT_FLOAT_EQ(game.gm()->getPositionY(), 0);
}

TEST(ProgressStore, UnreadableSettingsFileIsKeptAsideAndTheGameStartsAfresh) {
    testing_support::TempFolder data;
    std::string broken = "this is not a settings file\n";
    data.write("settings.txt", broken);
    GameOptions o;
    o.dataDir = data.path().string();
    GameHarness game(o);
    // The unreadable file must survive byte for byte under another name, so that starting afresh
    // destroys nothing.
    ASSERT_FALSE(game.settings().setAsidePath().empty());
    EXPECT_EQ(testing_support::TempFolder::read(game.settings().setAsidePath()), broken);
    EXPECT_EQ(game.save()->Coins, 20);
    game.wait(3);
    EXPECT_TRUE(game.isVisible("UIMainHud"));
}

// A save that cannot be written (a full disk, a folder in the temporary file's place) keeps the
// old file; the player is told once a run, and the next save that can be written is.
TEST(ProgressStore, AFailedSaveTellsThePlayerOnceAndALaterSaveWritesTheProgress) {
    testing_support::TempFolder data;
    GameOptions o;
    o.dataDir = data.path().string();
    // A folder with something in it stands where the temporary file should go, so that file cannot
    // be opened for writing. It must be there before the first save.
    std::filesystem::create_directories(data.file("settings.txt.tmp/blocker"));
    GameHarness game(o);
    game.save()->Coins = 33;
    game.gm()->Save_UserData();
    game.save()->Coins = 34;
    game.gm()->Save_UserData();
    ASSERT_EQ(game.messageBoxes().size(), 1u);
    EXPECT_EQ(game.messageBoxes()[0].title, "Progress not saved");
    EXPECT_NE(game.messageBoxes()[0].message.find("settings.txt.tmp"), std::string::npos)
        << game.messageBoxes()[0].message;
    // No settings file existed before, so a failed save must not leave a partial one.
    EXPECT_FALSE(std::filesystem::exists(data.file("settings.txt")));
    std::filesystem::remove_all(data.file("settings.txt.tmp"));
    game.save()->Coins = 35;
    game.gm()->Save_UserData();
    EXPECT_EQ(game.messageBoxes().size(), 1u);
    // Read through a separate Settings object, so the check sees the file and not the running
    // game's memory. A result of 0 from rfind means the text starts with "1,35,".
    eng::Settings stored;
    stored.open(data.file("settings.txt"));
    EXPECT_EQ(stored.getString("UserMapData").rfind("1,35,", 0), 0u);
}

}  // namespace
