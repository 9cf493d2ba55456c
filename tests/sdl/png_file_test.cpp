// The game reads its pictures with libpng itself: every shipped picture must come out exactly as
// the image library gives it (layout, palette, colour key and pixels), bad files must fail with a
// reason, and screenshots must read back as they were written.
#include "engine/backend/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/TempFolder.h"

namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface readOurs(const std::string& path) {
    std::string error;
    Surface s(eng::sdl::readPng(path, error));
    EXPECT_TRUE(s) << error;
    return s;
}

// Empty when both surfaces have the same layout, palette, colour key and pixels.
std::string difference(SDL_Surface* ours, SDL_Surface* theirs) {
    if (ours->w != theirs->w || ours->h != theirs->h) return "size";
    if (ours->format->format != theirs->format->format)
        return std::string("format ") + SDL_GetPixelFormatName(ours->format->format) +
               " instead of " + SDL_GetPixelFormatName(theirs->format->format);
    const SDL_Palette* a = ours->format->palette;
    const SDL_Palette* b = theirs->format->palette;
    if ((a == nullptr) != (b == nullptr)) return "palette present in one only";
    if (a) {
        if (a->ncolors != b->ncolors) return "palette length";
        if (std::memcmp(a->colors, b->colors, sizeof(SDL_Color) * size_t(a->ncolors)) != 0)
            return "palette colours";
    }
    Uint32 keyA = 0, keyB = 0;
    const bool hasA = SDL_GetColorKey(ours, &keyA) == 0;
    const bool hasB = SDL_GetColorKey(theirs, &keyB) == 0;
    if (hasA != hasB || (hasA && keyA != keyB)) return "colour key";
    const size_t rowBytes = size_t(ours->w) * ours->format->BytesPerPixel;
    for (int y = 0; y < ours->h; ++y)
        if (std::memcmp(static_cast<const char*>(ours->pixels) + size_t(y) * ours->pitch,
                        static_cast<const char*>(theirs->pixels) + size_t(y) * theirs->pitch,
                        rowBytes) != 0)
            return "pixels of row " + std::to_string(y);
    return "";
}

TEST(PngFile, ReadsEveryShippedPictureAsTheImageLibraryDoes) {
    int pictures = 0;
    for (const auto& entry : fs::recursive_directory_iterator(WATTSOME_ASSETS_DIR)) {
        if (entry.path().extension() != ".png") continue;
        const std::string path = entry.path().string();
        Surface ours = readOurs(path);
        Surface theirs(IMG_Load(path.c_str()));
        ASSERT_TRUE(theirs) << IMG_GetError();
        ASSERT_TRUE(ours) << path;
        EXPECT_EQ(difference(ours.get(), theirs.get()), "") << path;
        ++pictures;
    }
    EXPECT_GT(pictures, 0);
}

TEST(PngFile, BadFilesFailWithAReason) {
    testing_support::TempFolder dir;
    std::ifstream shipped(fs::path(WATTSOME_ASSETS_DIR) / "black_back_small.png", std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(shipped)), {});
    ASSERT_GT(whole.size(), 100u);
    std::string damaged = whole;
    for (size_t i = 60; i < damaged.size() - 20; ++i) damaged[i] = char(damaged[i] ^ 0x5a);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty.png", ""},
        {"text.png", "not a picture at all\n"},
        {"signature_only.png", whole.substr(0, 8)},
        {"cut_short.png", whole.substr(0, whole.size() / 2)},
        {"damaged.png", damaged},
    };
    for (const auto& c : cases) {
        const std::string path = dir.write(c.name, c.bytes);
        std::string error;
        SDL_Surface* s = eng::sdl::readPng(path, error);
        EXPECT_EQ(s, nullptr) << c.name;
        SDL_FreeSurface(s);
        EXPECT_NE(error, "") << c.name;
    }
    std::string error;
    EXPECT_EQ(eng::sdl::readPng(dir.file("missing.png"), error), nullptr);
    EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
}

TEST(PngFile, TheHeaderGivesThePictureSize) {
    testing_support::TempFolder dir;
    const std::string shipped = (fs::path(WATTSOME_ASSETS_DIR) / "ui/bg_title_a0001.png").string();
    std::ifstream in(shipped, std::ios::binary);
    const std::string whole((std::istreambuf_iterator<char>(in)), {});
    Surface decoded = readOurs(shipped);
    ASSERT_TRUE(decoded);
    int w = 0, h = 0;
    ASSERT_TRUE(eng::sdl::readPngSize(shipped, w, h));
    EXPECT_EQ(w, decoded->w);
    EXPECT_EQ(h, decoded->h);
    std::string noHeader = whole;
    noHeader[12] = 'X';  // the first chunk is not the header
    const struct {
        const char* name;
        std::string bytes;
    } notPictures[] = {
        {"text.png", "not a picture, not at all\n"},
        {"cut_in_header.png", whole.substr(0, 20)},
        {"no_header.png", noHeader},
    };
    for (const auto& c : notPictures)
        EXPECT_FALSE(eng::sdl::readPngSize(dir.write(c.name, c.bytes), w, h)) << c.name;
    EXPECT_FALSE(eng::sdl::readPngSize(dir.file("missing.png"), w, h));
}

TEST(PngFile, WrittenPicturesReadBackTheSame) {
    testing_support::TempFolder dir;
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(rgba);
    auto* bytes = static_cast<Uint8*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w * 4; ++x) bytes[y * rgba->pitch + x] = Uint8(x * 37 + y * 11);
    const std::string path = dir.file("written.png");
    std::string error;
    ASSERT_TRUE(eng::sdl::writePng(rgba.get(), path, error)) << error;
    Surface back = readOurs(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(difference(back.get(), rgba.get()), "");
    Surface theirs(IMG_Load(path.c_str()));
    ASSERT_TRUE(theirs) << IMG_GetError();
    EXPECT_EQ(difference(back.get(), theirs.get()), "");
}

TEST(PngFile, WritingRefusesWhatItCannotWriteAndLeavesNoFile) {
    testing_support::TempFolder dir;
    Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 24, SDL_PIXELFORMAT_RGB24));
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(rgb && rgba);
    std::string error;
    EXPECT_FALSE(eng::sdl::writePng(rgb.get(), dir.file("rgb.png"), error));
    EXPECT_FALSE(fs::exists(dir.file("rgb.png")));
    error.clear();
    const std::string noFolder = (dir.path() / "no" / "such" / "folder.png").string();
    EXPECT_FALSE(eng::sdl::writePng(rgba.get(), noFolder, error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(fs::exists(noFolder));
}

}  // namespace
