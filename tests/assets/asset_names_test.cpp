// Every picture, sound, font, sheet and particle description that the game's code names must be
// shipped: a missing one would show as an empty sprite or a silent button in front of a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "board/rules/Tutorial.h"
#include "engine/Png.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = WATTSOME_ASSETS_DIR;
const fs::path kSource = WATTSOME_SOURCE_DIR;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Asset names as they appear in string literals of the game's code. "%02d" patterns are expanded
// by the caller.
std::set<std::string> namesUsedByTheCode() {
    static const std::regex literal(R"re("([A-Za-z0-9_./%-]+\.(png|wav|plist|ttf|csv|data))")re");
    std::set<std::string> names;
    for (const char* dir : {"core", "board", "ui", "platform", "app"}) {
        if (!fs::exists(kSource / dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / dir)) {
            auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = readFile(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

// "titleani/title_elec00%02d.png" stands for the frames 01.. that the code plays.
std::vector<std::string> expand(const std::string& name) {
    auto pos = name.find("%02d");
    if (pos == std::string::npos) return {name};
    std::vector<std::string> out;
    for (int i = 1; i <= 99; ++i) {
        char num[3];
        std::snprintf(num, sizeof num, "%02d", i);
        std::string candidate = name.substr(0, pos) + num + name.substr(pos + 4);
        if (i > 1 && !fs::exists(kAssets / candidate)) break;
        out.push_back(candidate);
    }
    return out;
}

}  // namespace

TEST(AssetNames, EveryNameTheCodeUsesIsShipped) {
    auto names = namesUsedByTheCode();
    ASSERT_GT(names.size(), 50u) << "the scan found too few names; did the code move?";
    std::vector<std::string> missing;
    for (const auto& name : names)
        for (const auto& file : expand(name))
            if (!fs::is_regular_file(kAssets / file)) missing.push_back(file);
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string s = "missing assets:";
        for (auto& m : missing) s += "\n  " + m;
        return s;
    }();
}

TEST(AssetNames, AnimationsHaveAllTheirFrames) {
    for (auto [pattern, count] : {std::pair{"titleani/title_elec%04d.png", 48},
                                  std::pair{"resultani/result_elec%04d.png", 73}}) {
        for (int i = 1; i <= count; ++i) {
            char name[64];
            std::snprintf(name, sizeof name, pattern, i);
            EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
        }
    }
}

// The frames the board and the HUD cut out of their pictures must lie inside them.
TEST(AssetNames, FramesLieInsideTheirPictures) {
    struct Frame {
        const char* file;
        float x, y, w, h;
    };
    const Frame frames[] = {
        {"light/light.png", 0, 0, 96, 96},      {"light/light3.png", 96, 0, 96, 96},
        {"light/light3.png", 192, 0, 96, 96},   {"light/line.png", 0, 0, 96, 96},
        {"light/line.png", 192, 0, 96, 96},     {"light/linehint.png", 0, 0, 96, 96},
        {"light/linehint.png", 96, 0, 96, 96},  {"ui/text_tuto.png", 0, 0, 480, 100},
        {"ui/text_tuto.png", 0, 400, 480, 100},
    };
    for (const auto& f : frames) {
        auto size = eng::pngSize(readFile(kAssets / f.file));
        ASSERT_TRUE(size.has_value()) << f.file << " is not a readable PNG";
        EXPECT_LE(f.x + f.w, size->width) << f.file;
        EXPECT_LE(f.y + f.h, size->height) << f.file;
    }
    // Every captioned stage of package 1 has its row in the caption picture.
    const auto captions = eng::pngSize(readFile(kAssets / "ui/text_tuto.png"));
    ASSERT_TRUE(captions.has_value());
    for (int stage : rules::kCaptionedStages) {
        EXPECT_LE((rules::captionRow(stage) + 1) * 100.0f, captions->height) << "stage " << stage;
    }
}

TEST(AssetNames, ShippedFontsCarryTheirLicence) {
    EXPECT_TRUE(fs::is_regular_file(kAssets / "fonts/Poppins-Medium.ttf"));
    EXPECT_TRUE(fs::is_regular_file(kAssets / "fonts/Poppins-Regular.ttf"));
    EXPECT_TRUE(fs::is_regular_file(kAssets / "fonts/OFL.txt"));
}

// The backgrounds are shown at scale 1 on every screen shape, from tall phones (480 x 1040 design
// units visible) to wide ones (692 x 800): no edge may show.
TEST(AssetNames, BackgroundsCoverEveryScreenShape) {
    for (const char* file :
         {"ui/bg_color_blue.png", "ui/bg_color_brown.png", "ui/bg_color_green.png",
          "ui/bg_color_pupple.png", "ui/bg_color_red.png"}) {
        auto size = eng::pngSize(readFile(kAssets / file));
        ASSERT_TRUE(size.has_value()) << file;
        EXPECT_GE(size->width, 692) << file;
        EXPECT_GE(size->height, 1040) << file;
    }
}
