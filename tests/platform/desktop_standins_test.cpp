// The desktop stand-ins of the host and the game services.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/App.h"
#include "platform/HostBridge.h"
#include "platform/desktop/DesktopGameServices.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/JsonText.h"
#include "tests/engine/TempFolder.h"
#include "tests/engine/Unprivileged.h"

namespace {

using testing_support::TempFolder;

// Runs the host functions against a DesktopHost that writes into a temporary folder. The app, the
// callbacks and the current activity are shared by the whole process, so they are put back before
// and after each test.
class DesktopHostTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::App::instance().reset();
        eng::setLogEnabled(false);
        host::clearCallbacks();
        host::setActivity(&desktop);
    }
    void TearDown() override {
        // Members are destroyed after TearDown, so the host has to let go of the pointer to
        // desktop here.
        host::setActivity(nullptr);
        host::clearCallbacks();
        eng::App::instance().reset();
        eng::setLogEnabled(true);
    }
    std::string file(const char* name) { return TempFolder::read(data.file(name)); }

    // Declaration order matters: desktop is built from the path of data, so data has to come first
    // and is destroyed last.
    TempFolder data;
    std::vector<std::string> links;
    // Stands in for opening a link: the address is noted for the test and reported as opened.
    DesktopHost desktop{data.path().string(), [this](const std::string& url) {
                            links.push_back(url);
                            return true;
                        }};
};

TEST_F(DesktopHostTest, AdIdIsAnsweredOnALaterFrameWithTheSupportMail) {
    ASSERT_TRUE(host::getAdId());
    host::deliverCallbacks();  // the frame of the request
    EXPECT_TRUE(links.empty());
    host::deliverCallbacks();
    ASSERT_EQ(links.size(), 1u);
    // The system name depends on the machine running the test, so the expected link is put
    // together with the same two functions.
    std::string system = DesktopHost::percentEncode(DesktopHost::systemName());
    EXPECT_EQ(links[0],
              "mailto:support@wattsome.example?subject=%5BCRM%5D%20Wattsome%20v1.0.0"
              "%2C%20Android%20" +
                  system + "%20Support&body=%20");
}

TEST_F(DesktopHostTest, ReviewOpensTheGamePageAndKillAppEndsTheRun) {
    host::GoReview();
    EXPECT_EQ(links, std::vector<std::string>{DesktopHost::kGamePage});
    // SetUp has reset the app, so this shows that opening the game page does not ask for the end
    // of the run.
    EXPECT_FALSE(eng::App::instance().quitRequested());
    host::KillApp();
    EXPECT_TRUE(eng::App::instance().quitRequested());
}

// An unencoded "&" would start another field of the mail link and "#" would cut it off. They
// become %26 and %23, and the line break %0A, while "-" and "~" stay as they are.
TEST_F(DesktopHostTest, LinksAreEncodedSoNothingInThemIsSpecial) {
    host::SendMail("a&b=c \"'; rm -rf ~ #?", "line\nbreak");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0],
              "mailto:support@wattsome.example?subject=a%26b%3Dc%20%22%27%3B%20rm%20-rf"
              "%20~%20%23%3F&body=line%0Abreak");
}

// Both kinds of call are appended in the order made, one object a line. A line break inside a
// message has to be written as an escape, or it would split its record in two.
TEST_F(DesktopHostTest, RemindersAndEventsBecomeEscapedJsonLines) {
    host::fnNotification("Time \"to\" Play!", "a\\b\nc", "1", "1800000020");
    host::fnNotificationCancel("14");
    host::fnGameAnalyticsResourceEventJNI(1, "Coin", 5, "rewrard", "videoAd");
    host::fnGameAnalyticsProgressionEventJNI(3, "Pack\x01", "stage_02", "9");
    EXPECT_EQ(file("reminders.jsonl"),
              "{\"call\": \"fnNotification\", \"title\": \"Time \\\"to\\\" Play!\", "
              "\"message\": \"a\\\\b\\nc\", \"id\": \"1\", \"time\": \"1800000020\"}\n"
              "{\"call\": \"fnNotificationCancel\", \"id\": \"14\"}\n");
    EXPECT_EQ(file("analytics.jsonl"),
              "{\"event\": \"resource\", \"flow_type\": 1, \"currency\": \"Coin\", \"amount\": 5, "
              "\"item_type\": \"rewrard\", \"item_id\": \"videoAd\"}\n"
              "{\"event\": \"progression\", \"status\": 3, \"names\": [\"Pack\\u0001\", "
              "\"stage_02\", \"9\"]}\n");
    EXPECT_EQ(desktop.calls().size(), 4u);
}

TEST(JsonText, BrokenUtf8BecomesReplacementCharacters) {
    // 0xFF can never occur in UTF-8, and the last 0xC3 begins a two-byte character that never
    // ends. Each gives one replacement character, while the complete pair C3 A9 is kept.
    const std::string replacement = "\xEF\xBF\xBD";
    EXPECT_EQ(Json::parse(jsonLine(Json("ok \xC3\xA9 \xFF \xC3"))),
              "ok \xC3\xA9 " + replacement + " " + replacement);
    // The explicit length keeps the NUL and the "b" after it; from the bare literal the string
    // would end at "a".
    EXPECT_EQ(jsonLine(Json(std::string("a\0b", 3))), "\"a\\u0000b\"");
}

// The one-line layout that the dump's readers match on.
TEST(JsonText, ValuesAreWrittenInTheDumpsLayout) {
    // Keys keep the order they were added in, "z" before "a". A whole double loses its decimals
    // (3.0 gives 3) and others get four (2.5 gives 2.5000), as does 1e20 although it is whole. NaN
    // has no JSON form and becomes null.
    const struct {
        Json value;
        const char* text;
    } cases[] = {
        {Json{{"z", 1}, {"a", -2}}, "{\"z\": 1, \"a\": -2}"},
        {Json::array({1, 2.5, true, nullptr, "x"}), "[1, 2.5000, true, null, \"x\"]"},
        {Json::array({3.0, -0.125, 1e20, std::nan("")}),
         "[3, -0.1250, 100000000000000000000.0000, null]"},
        {Json{{"empty", Json::object()}, {"none", Json::array()}}, "{\"empty\": {}, \"none\": []}"},
        {Json{{"from", {1, 2}}, {"cells", {Json{{"x", 0}}}}},
         "{\"from\": [1, 2], \"cells\": [{\"x\": 0}]}"},
        {Json{{"say \"hi\"\n", "tab\t"}}, "{\"say \\\"hi\\\"\\n\": \"tab\\t\"}"},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonLine(c.value), c.text);
}

// Notes what poll reports, in order, so a test can compare whole lists. A save is kept as "ok" or
// its error text, a loaded game as name=bytes.
class Listener : public GameServicesListener {
  public:
    void onConnectionStatusChanged(int status) override { statuses.push_back(status); }
    void onLoadGameData(const SavedGame* game, const std::string&) override {
        loaded.push_back(game->name + "=" + game->bytes);
    }
    void onSaveGameData(bool success, const std::string& error) override {
        saves.push_back(success ? "ok" : error);
    }
    std::vector<int> statuses;
    std::vector<std::string> loaded, saves;
};

TEST(DesktopGameServicesTest, SignInConnectsOnALaterFrame) {
    TempFolder data;
    DesktopGameServices games(data.path().string());
    Listener l;
    games.signin();
    // The first poll after a request must report nothing; the second delivers the status and makes
    // isSignedIn true. Signing out needs no poll.
    games.poll(&l);
    EXPECT_TRUE(l.statuses.empty());
    EXPECT_FALSE(games.isSignedIn());
    games.poll(&l);
    EXPECT_EQ(l.statuses, std::vector<int>{1000});
    EXPECT_TRUE(games.isSignedIn());
    games.signout();
    EXPECT_FALSE(games.isSignedIn());
}

TEST(DesktopGameServicesTest, TheCloudSlotIsAFileWrittenWhole) {
    TempFolder data;
    DesktopGameServices games(data.path().string());
    Listener l;
    // The explicit length carries a NUL byte into the record, so a slot cut short there would fail
    // the comparisons below.
    std::string record("1,20,0#1#0#3#,\x00tail", 18);
    games.saveGameDataBinary("UserData1", record);
    // Taken as a path from the cloud folder, this name would lead to "escape" in the data folder,
    // which is checked below to be absent.
    games.saveGameDataBinary("../escape", "x");
    games.poll(&l);
    games.poll(&l);
    EXPECT_EQ(l.saves, (std::vector<std::string>{"ok", "bad slot name"}));
    EXPECT_EQ(TempFolder::read(data.file("cloud/UserData1")), record);
    EXPECT_FALSE(std::filesystem::exists(data.file("cloud/UserData1.tmp")));
    EXPECT_FALSE(std::filesystem::exists(data.file("escape")));

    games.loadAllGameData();
    games.poll(&l);
    games.poll(&l);
    // One entry: the refused save left no slot behind to load.
    EXPECT_EQ(l.loaded, std::vector<std::string>{"UserData1=" + record});
}

TEST(DesktopGameServicesTest, AchievementsAreKeptOnceAndRemembered) {
    TempFolder data;
    {
        DesktopGameServices games(data.path().string());
        games.init();
        games.unlockAchievement("Sign in");
        games.unlockAchievement("Sign in");
        games.unlockAchievement("Pack A");
    }
    EXPECT_EQ(TempFolder::read(data.file("achievements.txt")), "Sign in\nPack A\n");
    // A second object over the same folder has only the file to learn the unlocks from, and the
    // repeated "Sign in" must show up once.
    DesktopGameServices again(data.path().string());
    again.init();
    EXPECT_EQ(again.achievements(), (std::vector<std::string>{"Sign in", "Pack A"}));
}

// An achievements file that cannot be read may still hold the player's unlocks: the run neither
// ends nor adds to it, and a cloud slot that cannot be read is simply not loaded.
TEST(DesktopGameServicesTest, FilesThatCannotBeReadAreLeftAlone) {
    namespace fs = std::filesystem;
    TempFolder data;
    const std::string kept = "Sign in\nPack A\n";
    data.write("achievements.txt", kept);
    data.write("cloud/UserData1", "1,20,0#1#0#3#,");
    fs::permissions(data.file("achievements.txt"), fs::perms::none);
    fs::permissions(data.file("cloud/UserData1"), fs::perms::none);
    testing_support::openToOthers(data.path(), true);
    testing_support::openToOthers(data.file("cloud"), true);
    // Root can read a file whatever its mode, so the permissions set above prove something only
    // for an ordinary user. The lambda gives its whole verdict as one bool.
    EXPECT_TRUE(testing_support::holdsUnprivileged([&] {
        DesktopGameServices games(data.path().string());
        Listener l;
        games.init();
        games.unlockAchievement("First step");
        games.loadAllGameData();
        games.poll(&l);
        games.poll(&l);
        // The new unlock counts for this run although the stored ones are unknown, so the list
        // holds it alone.
        return games.achievements() == std::vector<std::string>{"First step"} && l.loaded.empty();
    }));
    // Gives the owner read access again so that the test can compare the contents.
    fs::permissions(data.file("achievements.txt"), fs::perms::owner_read);
    EXPECT_EQ(TempFolder::read(data.file("achievements.txt")), kept);

    // A folder in the file's place: the same, also for the owner.
    fs::remove(data.file("achievements.txt"));
    // This makes achievements.txt itself a folder with something in it, which cannot be read as a
    // file under any permissions. The inner folder still being there afterwards shows that the
    // unlock did not replace it.
    fs::create_directories(data.file("achievements.txt/inside"));
    DesktopGameServices games(data.path().string());
    games.init();
    games.unlockAchievement("First step");
    EXPECT_TRUE(fs::is_directory(data.file("achievements.txt/inside")));
    EXPECT_EQ(games.achievements(), std::vector<std::string>{"First step"});
}

}  // namespace
