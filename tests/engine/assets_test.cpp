/*
 * Checks how asset names are turned into paths and bytes below a root folder. The fixture builds a
 * real folder tree with links in it and a second folder outside, then points an Assets object of
 * its own at the tree, with no App involved. Names that lead out of the root, malformed names and
 * missing files must give an empty path and no bytes, while good names give the exact contents.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "TempFolder.h"
#include "engine/Services.h"

namespace {

using testing_support::TempFolder;
namespace fs = std::filesystem;

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        outside.write("secret.txt", "secret");
        dir.write("assets/map/1/1.map", "1#2#,");
        // The length is passed because the bytes include a zero, at which a plain literal would
        // end.
        dir.write("assets/Sound/Button.wav", std::string("RIFF\0\x01\xff", 7));
        fs::create_symlink(outside.path(), dir.path() / "assets" / "escape");
        fs::create_symlink(outside.path() / "secret.txt", dir.path() / "assets" / "secret.txt");
        // A relative link target counts from the link's own folder, so this one leads to
        // assets/map.
        fs::create_symlink("map", dir.path() / "assets" / "maps");
        assets.setRoot(dir.file("assets"));
    }

    TempFolder dir, outside;
    eng::Assets assets;
};

TEST_F(AssetsTest, NamesThatTryToLeaveTheFolderResolveToNothing) {
    // "../x" and friends point at real files, so only the name check stops them.
    dir.write("x", "outside the assets");
    // The absolute path and the one with backslashes name a file that does exist in the root, and
    // are refused for their form. The name with a zero byte would read as map/1/1.map if cut off
    // there. The last two look harmless and fail only once their links are followed.
    const std::string names[] = {"",
                                 "../x",
                                 "a/../../x",
                                 "map/../../x",
                                 "map/1/../../../x",
                                 "..",
                                 "/etc/passwd",
                                 (dir.path() / "assets" / "map" / "1" / "1.map").string(),
                                 "map\\1\\1.map",
                                 std::string("map/1/1.map\0.txt", 16),
                                 "escape/secret.txt",
                                 "secret.txt"};
    for (const std::string& name : names) {
        EXPECT_EQ(assets.fullPath(name), "") << name;
        EXPECT_FALSE(assets.read(name).has_value()) << name;
    }
}

TEST_F(AssetsTest, AMissingAssetGivesTheEmptyPath) {
    EXPECT_EQ(assets.fullPath("map/1/2.map"), "");
    EXPECT_FALSE(assets.exists("map/1/2.map"));
    EXPECT_FALSE(assets.read("map/1/2.map").has_value());
}

TEST_F(AssetsTest, AGoodNameGivesItsPathAndItsBytes) {
    // Made canonical because the temporary folder may itself be reached through a link.
    const std::string expected =
        fs::weakly_canonical(dir.path() / "assets" / "Sound" / "Button.wav").string();
    EXPECT_EQ(assets.fullPath("Sound/Button.wav"), expected);
    EXPECT_EQ(assets.read("Sound/Button.wav"), std::string("RIFF\0\x01\xff", 7));
    EXPECT_EQ(assets.readStart("Sound/Button.wav", 4), "RIFF");
    // A limit beyond the end gives the whole file, here 7 bytes.
    EXPECT_EQ(assets.readStart("Sound/Button.wav", 100), std::string("RIFF\0\x01\xff", 7));
    // A link that stays inside the folder is fine.
    EXPECT_EQ(assets.read("maps/1/1.map"), "1#2#,");
    EXPECT_EQ(assets.read("./map//1/1.map"), "1#2#,");
}

TEST_F(AssetsTest, AFolderIsNotReadAsAFile) {
    EXPECT_FALSE(assets.read("map").has_value());
}

}  // namespace
