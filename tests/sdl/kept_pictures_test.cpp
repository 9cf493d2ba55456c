// Big palette pictures are kept packed into runs, and come back exactly as they were read
// (pixels, palette, colour key); 32-bit pictures of few colours become palette ones that convert
// to the same texture pixels.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FewColours.h"
#include "engine/backend/sdl/KeptPictures.h"
#include "engine/backend/sdl/PackedRows.h"
#include "engine/backend/sdl/PngFile.h"

namespace {

namespace fs = std::filesystem;
using eng::sdl::KeptPictures;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

Surface shipped(const std::string& name) {
    std::string error;
    Surface s(eng::sdl::readPng((fs::path(WATTSOME_ASSETS_DIR) / name).string(), error));
    EXPECT_TRUE(s) << name << ": " << error;
    return s;
}

// A palette picture of w x h whose indices come from index(x, y); `pitch` wider than w when
// `padded`.
Surface palettePicture(int w, int h, const std::function<uint8_t(int, int)>& index) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 8, SDL_PIXELFORMAT_INDEX8));
    SDL_Color colours[256];
    for (int i = 0; i < 256; ++i)
        colours[i] = SDL_Color{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 7, 255};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 256);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            static_cast<uint8_t*>(s->pixels)[size_t(y) * s->pitch + size_t(x)] = index(x, y);
    return s;
}

// Empty when both have the same layout, palette, colour key and pixels.
std::string difference(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b) return "missing";
    if (a->w != b->w || a->h != b->h) return "size";
    if (a->format->format != b->format->format) return "format";
    const SDL_Palette* pa = a->format->palette;
    const SDL_Palette* pb = b->format->palette;
    if (!pa != !pb) return "palette";
    if (pa) {
        if (pa->ncolors != pb->ncolors) return "palette size";
        if (std::memcmp(pa->colors, pb->colors, sizeof(SDL_Color) * size_t(pa->ncolors)) != 0)
            return "palette colours";
    }
    Uint32 ka = 0, kb = 0;
    const bool keyedA = SDL_GetColorKey(a, &ka) == 0, keyedB = SDL_GetColorKey(b, &kb) == 0;
    if (keyedA != keyedB || ka != kb) return "colour key";
    const size_t rowBytes = size_t(a->w) * a->format->BytesPerPixel;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<uint8_t*>(a->pixels) + size_t(y) * a->pitch,
                        static_cast<uint8_t*>(b->pixels) + size_t(y) * b->pitch, rowBytes) != 0)
            return "pixels in row " + std::to_string(y);
    return {};
}

TEST(PackedRows, PicturesComeBackExactlyWhateverTheirRuns) {
    struct Case {
        const char* what;
        int w, h;
        std::function<uint8_t(int, int)> index;
    };
    const std::vector<Case> cases = {
        {"one colour, runs longer than a control byte counts", 700, 3, [](int, int) { return 9; }},
        {"no two neighbours alike, stretches longer than one", 300, 2,
         [](int x, int y) { return static_cast<uint8_t>(x * 7 + y); }},
        {"runs of two between single pixels", 101, 4,
         [](int x, int) { return static_cast<uint8_t>(x % 3 == 0 ? 1 : x / 3 % 2 + 2); }},
        {"one pixel wide", 1, 5, [](int, int y) { return static_cast<uint8_t>(y); }},
        {"a gradient with noise and a colour key", 720, 40,
         [](int x, int y) { return static_cast<uint8_t>((x / 5 + y / 3 + (x * y) % 2) % 256); }},
    };
    for (const Case& c : cases) {
        Surface picture = palettePicture(c.w, c.h, c.index);
        // A palette file's one fully clear entry is its colour key.
        if (c.w == 720) SDL_SetColorKey(picture.get(), SDL_TRUE, 3);
        const eng::sdl::PackedRows packed = eng::sdl::packRows(picture.get());
        Surface back(eng::sdl::unpackRows(packed));
        EXPECT_EQ(difference(picture.get(), back.get()), "") << c.what;
    }
}

TEST(PackedRows, DamagedBytesGiveNoPicture) {
    Surface picture = palettePicture(64, 4, [](int x, int) { return static_cast<uint8_t>(x); });
    eng::sdl::PackedRows packed = eng::sdl::packRows(picture.get());
    eng::sdl::PackedRows cut = packed;
    cut.bytes.resize(cut.bytes.size() - 3);
    EXPECT_EQ(eng::sdl::unpackRows(cut), nullptr);
    eng::sdl::PackedRows overlong = packed;
    overlong.bytes[0] = 200;  // a run past the row's end
    EXPECT_EQ(eng::sdl::unpackRows(overlong), nullptr);
}

// What the game keeps: every palette background comes back as it was read, colour key and all,
// and packed it is well under half of its one byte a pixel.
TEST(KeptPictures, ShippedBackgroundsComeBackAsReadAndPackSmall) {
    KeptPictures kept;
    for (const char* name : {"ui/bg_title_a0001.png", "ui/bg_color_brown.png",
                             "ui/bg_package_a0001.png", "ui/bg_color_blue.png"}) {
        Surface read = shipped(name);
        ASSERT_TRUE(KeptPictures::worthKeeping(read.get())) << name;
        const size_t before = kept.bytes();
        kept.keep(name, shipped(name).release());
        EXPECT_LT(kept.bytes() - before, size_t(read->w) * read->h / 2) << name;
        const size_t packed = kept.bytes();
        Surface back(kept.copy(name));
        EXPECT_EQ(difference(read.get(), back.get()), "") << name;
        EXPECT_TRUE(kept.has(name)) << "a copy leaves the picture kept";
        // The copy given back after its upload changes nothing kept.
        kept.keep(name, back.release());
        EXPECT_EQ(kept.bytes(), packed) << name;
    }
    EXPECT_EQ(kept.size(), 4u);
    EXPECT_EQ(kept.copy("ui/none.png"), nullptr);
}

TEST(KeptPictures, TheLongestKeptGoFirstBeyondTheLimit) {
    KeptPictures kept;
    int n = 0;
    // Noise packs to about its own size: a megabyte each.
    auto noise = [&n] {
        return palettePicture(
                   1024, 1024,
                   [&n](int x, int y) {
                       return static_cast<uint8_t>((x * 131 + y * 71 + (x * y >> 3) + n) % 251);
                   })
            .release();
    };
    for (; n < 2; ++n) kept.keep("noise" + std::to_string(n), noise());
    ASSERT_EQ(kept.size(), 2u);
    // The first one's copy given back makes it the last to go.
    kept.keep("noise0", kept.copy("noise0"));
    kept.keep("noise2", noise());
    EXPECT_LE(kept.bytes(), KeptPictures::kMaxBytes);
    EXPECT_TRUE(kept.has("noise0"));
    EXPECT_FALSE(kept.has("noise1"));
    EXPECT_TRUE(kept.has("noise2"));
}

// The texture takes ARGB8888: the palette picture must convert to the very same pixels as the
// picture as it was read.
std::string argbDifference(SDL_Surface* read, SDL_Surface* palette) {
    Surface a(SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0));
    Surface b(SDL_ConvertSurfaceFormat(palette, SDL_PIXELFORMAT_ARGB8888, 0));
    return difference(a.get(), b.get());
}

TEST(FewColours, TheTutorialPanelBecomesAPaletteOfTheSamePixels) {
    Surface read = shipped("ui/text_tuto.png");
    ASSERT_EQ(read->format->BytesPerPixel, 4);
    Surface palette(eng::sdl::withFewColoursAsPalette(shipped("ui/text_tuto.png").release()));
    ASSERT_EQ(palette->format->BytesPerPixel, 1);
    EXPECT_TRUE(KeptPictures::worthKeeping(palette.get()));
    EXPECT_EQ(argbDifference(read.get(), palette.get()), "");
}

TEST(FewColours, OnlyThirtyTwoBitPicturesOfAtMost256ColoursChange) {
    auto rgba = [](int w, int h, const std::function<uint32_t(int, int)>& pixel) {
        Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) +
                                            size_t(y) * s->pitch)[x] = pixel(x, y);
        return s;
    };
    // 256 values that differ in alpha alone are 256 colours.
    Surface alphas =
        rgba(512, 600, [](int x, int) { return 0x00204060u | uint32_t(x % 256) << 24; });
    Surface asPalette(eng::sdl::fewColoursAsPalette(alphas.get()));
    ASSERT_TRUE(asPalette);
    EXPECT_EQ(asPalette->format->palette->ncolors, 256);
    EXPECT_EQ(argbDifference(alphas.get(), asPalette.get()), "");
    Surface many = rgba(512, 600, [](int x, int y) { return 0xff000000u | uint32_t(x + y % 2); });
    EXPECT_EQ(eng::sdl::fewColoursAsPalette(many.get()), nullptr) << "257 colours";
    Surface already = shipped("ui/bg_color_brown.png");
    EXPECT_EQ(eng::sdl::fewColoursAsPalette(already.get()), nullptr) << "a palette picture";
    // A small picture decodes fast and is never kept: it stays as it was read.
    SDL_Surface* small = rgba(64, 64, [](int, int) { return 0xff0000ffu; }).release();
    SDL_Surface* after = eng::sdl::withFewColoursAsPalette(small);
    EXPECT_EQ(after, small);
    SDL_FreeSurface(after);
}

}  // namespace
