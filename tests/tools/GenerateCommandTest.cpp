// `stagegen generate --count`: many stages in one run, each as the single-stage form makes it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "board/rules/MapFile.h"
#include "board/rules/Stage.h"
#include "tools/stagegen/Commands.h"
#include "tools/stagegen/Generator.h"

namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps test processes running at the same time apart. Tests
// within one process share the name, so it is cleared before and after each.
class GenerateCommand : public ::testing::Test {
  protected:
    // Leaves the folder absent rather than empty; the refusal test relies on this to show that
    // nothing was created.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("stagegen-count-" + std::to_string(getpid()));
        fs::remove_all(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    // Reads the raw bytes for exact comparison. A file that can't be opened gives an empty string,
    // not an error.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
};

TEST_F(GenerateCommand, CountWritesOneFilePerSeedIntoTheFolder) {
    const fs::path out = dir / "made";  // made by the command
    ASSERT_EQ(stagegen::commandGenerate({"--count", "3", "--seed", "5", "--size", "5x5", "--bulbs",
                                         "5", "--difficulty", "10", "-o", out.string()}),
              0);
    stagegen::GenerateOptions o;
    // Must match the command line above, or the files would be compared with other stages.
    o.width = o.height = 5, o.bulbs = 5, o.difficulty = 10;
    for (int i = 1; i <= 3; ++i) {
        // File i holds the stage of seed 5 + i - 1, so 1.map to 3.map come from seeds 5, 6 and 7.
        const auto single = stagegen::generate(o, static_cast<std::uint64_t>(5 + i - 1));
        ASSERT_TRUE(single);
        EXPECT_EQ(read(out / (std::to_string(i) + ".map")),
                  rules::writeMap(rules::mapOf(single->stage)))
            << i;
    }
    EXPECT_FALSE(fs::exists(out / "4.map"));
    EXPECT_FALSE(fs::exists(out / "0.map"));
}

// Seven stages do not divide evenly among three threads, and each must still land under its own
// number with the same bytes.
TEST_F(GenerateCommand, ThreadsWriteTheSameFilesAsOne) {
    const auto run = [&](const char* threads, const fs::path& out) {
        return stagegen::commandGenerate({"--count", "7", "--seed", "11", "--size", "6x6",
                                          "--bulbs", "8", "--difficulty", "20", "--threads",
                                          threads, "-o", out.string()});
    };
    ASSERT_EQ(run("1", dir / "one"), 0);
    ASSERT_EQ(run("3", dir / "three"), 0);
    for (int i = 1; i <= 7; ++i) {
        const std::string name = std::to_string(i) + ".map";
        // Without this, two missing files would both read as empty and pass as equal.
        EXPECT_FALSE(read(dir / "one" / name).empty()) << i;
        EXPECT_EQ(read(dir / "three" / name), read(dir / "one" / name)) << i;
    }
    EXPECT_FALSE(fs::exists(dir / "three" / "8.map"));
}

TEST_F(GenerateCommand, CountNeedsAFolderAndAtLeastOneStage) {
    // The first entry has a count but no folder, and the last has threads but no count; the others
    // hold a bad count or zero threads.
    const std::vector<stagegen::Args> refused = {
        {"--count", "2", "--seed", "1", "--size", "5x5", "--bulbs", "4"},
        {"--count", "0", "--seed", "1", "--size", "5x5", "--bulbs", "4", "-o", dir.string()},
        {"--count", "-3", "--seed", "1", "--size", "5x5", "--bulbs", "4", "-o", dir.string()},
        {"--count", "two", "--seed", "1", "--size", "5x5", "--bulbs", "4", "-o", dir.string()},
        {"--count", "2", "--seed", "1", "--size", "5x5", "--bulbs", "4", "--threads", "0", "-o",
         dir.string()},
        {"--threads", "2", "--seed", "1", "--size", "5x5", "--bulbs", "4", "-o", dir.string()},
    };
    for (const auto& args : refused) {
        // Refused arguments give 2, while the failure to use the output folder in the next test
        // gives 1.
        EXPECT_EQ(stagegen::commandGenerate(args), 2) << args[1];
    }
    EXPECT_FALSE(fs::exists(dir));
}

TEST_F(GenerateCommand, AFolderThatIsAFileIsAnError) {
    // Puts a plain file where the folder should go, so the arguments are valid and the failure
    // comes from the file system.
    std::ofstream(dir.string()) << "not a folder";
    EXPECT_EQ(stagegen::commandGenerate({"--count", "1", "--seed", "1", "--size", "5x5", "--bulbs",
                                         "4", "-o", dir.string()}),
              1);
    // The file in the way must keep its content.
    EXPECT_EQ(read(dir), "not a folder");
}

}  // namespace
