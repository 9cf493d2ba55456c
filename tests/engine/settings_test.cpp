#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "Unprivileged.h"
#include "engine/Services.h"

namespace {

using eng::Settings;
using testing_support::TempFolder;
namespace fs = std::filesystem;

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { eng::setLogEnabled(false); }
    void TearDown() override { eng::setLogEnabled(true); }

    // A file holding a few values of each type, flushed the normal way.
    std::string writeGoodFile() {
        Settings s;
        s.open(path);
        s.setInt("PlayMapIndex", 12);
        s.setBool("IsSoundOff", true);
        s.setString("UserMapData", "0,1,2");
        EXPECT_TRUE(s.flush());
        return TempFolder::read(path);
    }
    static void expectGoodValues(const Settings& s) {
        EXPECT_EQ(s.getInt("PlayMapIndex"), 12);
        EXPECT_TRUE(s.getBool("IsSoundOff"));
        EXPECT_EQ(s.getString("UserMapData"), "0,1,2");
    }

    TempFolder dir;
    std::string path = dir.file("settings.txt");
};

TEST_F(SettingsTest, ValuesOfAllThreeTypesSurviveAFlushAndAReopen) {
    const std::string awkward = "tab\there\nnew line \\ back\\t slash \r é 電 end\\";
    {
        Settings s;
        s.open(path);
        EXPECT_TRUE(s.values().empty());
        s.setBool("on", true);
        s.setBool("off", false);
        s.setInt("min", INT32_MIN);
        s.setInt("max", INT32_MAX);
        s.setString("awkward", awkward);
        s.setString("empty", "");
        s.setString("key\twith\nbreaks\\", "v");
        ASSERT_TRUE(s.flush());
    }
    Settings s;
    s.open(path);
    EXPECT_TRUE(s.setAsidePath().empty());
    EXPECT_EQ(s.values().size(), 7u);
    EXPECT_TRUE(s.getBool("on"));
    EXPECT_FALSE(s.getBool("off", true));
    EXPECT_EQ(s.getInt("min"), INT32_MIN);
    EXPECT_EQ(s.getInt("max"), INT32_MAX);
    EXPECT_EQ(s.getString("awkward"), awkward);
    EXPECT_TRUE(s.has("empty"));
    EXPECT_EQ(s.getString("empty", "x"), "");
    EXPECT_EQ(s.getString("key\twith\nbreaks\\"), "v");
    EXPECT_FALSE(fs::exists(path + ".tmp"));

    // A removed key is gone from the file too.
    s.remove("empty");
    s.remove("never there");
    ASSERT_TRUE(s.flush());
    Settings again;
    again.open(path);
    EXPECT_FALSE(again.has("empty"));
    EXPECT_EQ(again.values().size(), 6u);
}

TEST_F(SettingsTest, AbsentKeysAndKeysOfAnotherTypeGiveTheDefault) {
    Settings s;
    s.open(path);
    s.setString("name", "12");
    s.setInt("count", 1);
    s.setBool("flag", true);
    EXPECT_EQ(s.getInt("missing", 7), 7);
    EXPECT_EQ(s.getString("missing", "d"), "d");
    EXPECT_TRUE(s.getBool("missing", true));
    EXPECT_EQ(s.getInt("name", -1), -1);
    EXPECT_FALSE(s.getBool("count", false));
    EXPECT_EQ(s.getString("flag", "d"), "d");
    // Setting a key again with another type replaces it.
    s.setInt("name", 3);
    EXPECT_EQ(s.getInt("name"), 3);
    EXPECT_EQ(s.getString("name", "d"), "d");
}

TEST_F(SettingsTest, ALeftOverTemporaryFileIsIgnored) {
    writeGoodFile();
    dir.write("settings.txt.tmp", "wattsome-settings\t1\ni\tPlayMa");
    Settings s;
    s.open(path);
    EXPECT_TRUE(s.setAsidePath().empty());
    expectGoodValues(s);
}

TEST_F(SettingsTest, AFailedFlushKeepsTheOldFile) {
    const std::string before = writeGoodFile();
    // A folder where the temporary file goes: it cannot be written nor renamed into place.
    fs::create_directories(path + ".tmp/blocker");
    Settings s;
    s.open(path);
    s.setInt("PlayMapIndex", 99);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(TempFolder::read(path), before);
    Settings again;
    again.open(path);
    expectGoodValues(again);
}

// A temporary file left by a run that died mid-save must not block every later save. Links are
// removed too, never written through.
TEST_F(SettingsTest, AStaleTemporaryFileIsRemovedAndTheSaveGoesThrough) {
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const std::string elsewhere = dir.file("elsewhere");
    const Case cases[] = {
        {"plain file", [&] { dir.write("settings.txt.tmp", "wattsome-settings\t1\ni\tPlayMa"); }},
        {"link to a folder",
         [&] {
             fs::create_directories(elsewhere);
             fs::create_directory_symlink(elsewhere, path + ".tmp");
         }},
        {"link to nowhere", [&] { fs::create_symlink(dir.file("none/such"), path + ".tmp"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeGoodFile();
        c.make();
        Settings s;
        s.open(path);
        s.setInt("PlayMapIndex", 13);
        EXPECT_TRUE(s.flush());
        Settings again;
        again.open(path);
        EXPECT_EQ(again.getInt("PlayMapIndex"), 13);
        EXPECT_FALSE(fs::exists(fs::symlink_status(path + ".tmp")));
        if (fs::exists(elsewhere)) {
            EXPECT_TRUE(fs::is_empty(elsewhere));
        }
    }
}

TEST_F(SettingsTest, AFailedSaveIsReportedOnceAndRetriedAtEveryFlush) {
    const std::string before = writeGoodFile();
    fs::create_directories(path + ".tmp/blocker");
    Settings s;
    s.open(path);
    std::vector<std::string> reports;
    s.setWriteFailureHandler([&](const std::string& why) { reports.push_back(why); });
    s.setInt("PlayMapIndex", 99);
    EXPECT_FALSE(s.flush());
    EXPECT_FALSE(s.flush());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("settings.txt.tmp"), std::string::npos) << reports[0];
    EXPECT_EQ(TempFolder::read(path), before);
    // Once the way is clear, the next flush writes what the run has.
    fs::remove_all(path + ".tmp");
    EXPECT_TRUE(s.flush());
    Settings again;
    again.open(path);
    EXPECT_EQ(again.getInt("PlayMapIndex"), 99);
    EXPECT_EQ(reports.size(), 1u);
}

// Not read is not damaged: the file may be whole. Nothing is moved, nothing written over it.
TEST_F(SettingsTest, AFileThatCannotBeReadIsLeftAloneAndNeverWritten) {
    const std::string before = writeGoodFile();
    fs::permissions(path, fs::perms::none);
    testing_support::openToOthers(dir.path(), true);
    EXPECT_TRUE(testing_support::holdsUnprivileged([&] {
        Settings s;
        s.open(path);
        const bool refused =
            !s.openError().empty() && s.setAsidePath().empty() && s.values().empty();
        s.setInt("PlayMapIndex", 1);
        return refused && !s.flush();
    }));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(TempFolder::read(path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

    // A folder where the file should be is not a damaged file either.
    fs::remove(path);
    fs::create_directories(path + "/inside");
    Settings s;
    s.open(path);
    EXPECT_NE(s.openError().find("folder"), std::string::npos) << s.openError();
    EXPECT_TRUE(s.setAsidePath().empty());
    EXPECT_FALSE(s.flush());
    EXPECT_TRUE(fs::is_directory(path + "/inside"));
}

// The listener is how a browser build copies the file to lasting storage: it must hear of every
// flush that reached the file or found it up to date (the folder it copies holds other files
// too), and of none that failed, when the file on disk is the old one.
TEST_F(SettingsTest, TheFlushListenerHearsOfFlushesThatReachedTheFile) {
    Settings s;
    s.open(path);
    std::vector<std::string> seen;
    s.setFlushListener([&] { seen.push_back(TempFolder::read(path)); });
    s.setInt("PlayMapIndex", 3);
    ASSERT_TRUE(s.flush());
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NE(seen[0].find("PlayMapIndex"), std::string::npos);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(seen.size(), 2u);

    fs::create_directories(path + ".tmp/blocker");
    s.setInt("PlayMapIndex", 4);
    EXPECT_FALSE(s.flush());
    EXPECT_EQ(seen.size(), 2u);
}

// A flush that has nothing new to write leaves the file alone: a folder in the temporary file's
// place would fail any write, so a flush that succeeds with it there wrote nothing. The first
// real change is written as always, and is there for the next run.
TEST_F(SettingsTest, AFlushWritesOnlyWhenTheValuesDifferFromTheFile) {
    const std::string before = writeGoodFile();
    fs::create_directories(path + ".tmp/blocker");
    Settings s;
    s.open(path);
    EXPECT_TRUE(s.flush()) << "unchanged after reading";
    s.setInt("PlayMapIndex", 12);
    s.setBool("IsSoundOff", true);
    EXPECT_TRUE(s.flush()) << "set to what it already was";
    s.setInt("PlayMapIndex", 40);
    s.setInt("PlayMapIndex", 12);
    EXPECT_TRUE(s.flush()) << "changed and changed back";
    EXPECT_EQ(TempFolder::read(path), before);

    s.setInt("PlayMapIndex", 13);
    EXPECT_FALSE(s.flush()) << "a change must be written";
    fs::remove_all(path + ".tmp");
    EXPECT_TRUE(s.flush());
    Settings again;
    again.open(path);
    EXPECT_EQ(again.getInt("PlayMapIndex"), 13);
    // Once written, the same values are not written a second time.
    fs::create_directories(path + ".tmp/blocker");
    EXPECT_TRUE(s.flush());
    s.remove("IsSoundOff");
    EXPECT_FALSE(s.flush()) << "a removed key is a change";
}

TEST_F(SettingsTest, AnEmptyStoreWithNoFileWritesNoFile) {
    Settings s;
    s.open(path);
    EXPECT_TRUE(s.flush());
    EXPECT_FALSE(fs::exists(path));
    s.setBool("IsPushOff", false);
    EXPECT_TRUE(s.flush());
    Settings again;
    again.open(path);
    EXPECT_TRUE(again.has("IsPushOff"));
}

struct Garbled {
    const char* name;
    std::string bytes;
};

class SettingsGarbledTest : public SettingsTest, public ::testing::WithParamInterface<Garbled> {};

TEST_P(SettingsGarbledTest, IsKeptAsideAndTheStoreStartsEmpty) {
    dir.write("settings.txt", GetParam().bytes);
    Settings s;
    s.open(path);
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_EQ(s.setAsidePath().rfind(path + ".unreadable-", 0), 0u);
    EXPECT_EQ(TempFolder::read(s.setAsidePath()), GetParam().bytes);
    EXPECT_TRUE(s.values().empty());
    EXPECT_FALSE(fs::exists(path));
    // The new store writes a fresh file and leaves the kept one alone.
    s.setInt("PlayMapIndex", 1);
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(TempFolder::read(s.setAsidePath()), GetParam().bytes);
    Settings again;
    again.open(path);
    EXPECT_EQ(again.getInt("PlayMapIndex"), 1);
}

const std::string kGood = "wattsome-settings\t1\ni\ta\t1\ns\tb\tx\nend\t2\n";

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsGarbledTest,
    ::testing::Values(Garbled{"Empty", ""}, Garbled{"Garbage", "\x89PNG\r\n\x1a\n\xff\xfe"},
                      Garbled{"CutMidLine", kGood.substr(0, 30)},
                      Garbled{"CutAtALineEnd", kGood.substr(0, kGood.find("end"))},
                      Garbled{"WrongHeader", "settings 2\nend\t0\n"},
                      Garbled{"BadInt", "wattsome-settings\t1\ni\ta\t1x\nend\t1\n"},
                      Garbled{"IntTooLarge", "wattsome-settings\t1\ni\ta\t99999999999\nend\t1\n"},
                      Garbled{"BadBool", "wattsome-settings\t1\nb\ta\tyes\nend\t1\n"},
                      Garbled{"BadEscape", "wattsome-settings\t1\ns\ta\t\\q\nend\t1\n"},
                      Garbled{"UnknownType", "wattsome-settings\t1\nf\ta\t1.5\nend\t1\n"},
                      Garbled{"DuplicateKey", "wattsome-settings\t1\ni\ta\t1\ni\ta\t2\nend\t2\n"},
                      Garbled{"WrongCount", "wattsome-settings\t1\ni\ta\t1\nend\t2\n"},
                      Garbled{"TextAfterEnd", kGood + "i\tc\t3\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, ASecondUnreadableFileDoesNotReplaceTheFirstKeptOne) {
    dir.write("settings.txt", "first junk");
    Settings s;
    s.open(path);
    dir.write("settings.txt", "second junk");
    Settings t;
    t.open(path);
    ASSERT_FALSE(s.setAsidePath().empty());
    ASSERT_FALSE(t.setAsidePath().empty());
    EXPECT_NE(s.setAsidePath(), t.setAsidePath());
    EXPECT_EQ(TempFolder::read(s.setAsidePath()), "first junk");
    EXPECT_EQ(TempFolder::read(t.setAsidePath()), "second junk");
}

TEST_F(SettingsTest, AMissingFileIsAnEmptyStoreAndCreatesNothingBeforeAFlush) {
    Settings s;
    s.open(path);
    EXPECT_TRUE(s.values().empty());
    EXPECT_TRUE(s.setAsidePath().empty());
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
