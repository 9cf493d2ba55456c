// Pictures whose rows are each one colour (a vertical shade) are held as a few columns: told
// apart from pictures that only nearly are, converted as the whole picture would be, and drawn
// exactly as the whole picture draws.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/Sprite.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/backend/sdl/UniformRows.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::Color4B;
using eng::sdl::kUniformRowColumns;

// A shade that darkens towards the top and bottom and is clear in the middle, in sharp steps,
// so that filtering between rows shows.
Color4B shade(int y, int h) {
    const int edge = std::min(y, h - 1 - y);
    const auto a = static_cast<uint8_t>(edge < h / 4 ? 230 - (edge * 7) % 200 : 0);
    return {static_cast<uint8_t>(5 + y % 3), 8, static_cast<uint8_t>(24 + (y / 9) % 40), a};
}

SDL_Surface* argbOf(int w, int h, const std::function<uint32_t(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
                paint(x, y);
    return s;
}

struct UniformCase {
    const char* name;
    int w, h;
    std::function<uint32_t(int, int)> paint;
    bool uniform;
};

TEST(UniformRows, OnlyPicturesWhoseEveryRowRepeatsOnePixelAreUniform) {
    const UniformCase cases[] = {
        {"a shade", 64, 40, [](int, int y) { return 0x10000000u * (y % 16) + y; }, true},
        {"one pixel off in the last row", 64, 40,
         [](int x, int y) { return x == 63 && y == 39 ? 1u : 0x80000000u + y; }, false},
        {"one pixel off in the first column", 64, 40,
         [](int x, int y) { return x == 0 && y == 20 ? 1u : 0x80000000u + y; }, false},
        {"stripes across", 64, 40, [](int x, int) { return 0xff000000u + x; }, false},
        {"no wider than its columns", kUniformRowColumns, 40, [](int, int y) { return y; }, false},
    };
    for (const UniformCase& c : cases) {
        SDL_Surface* s = argbOf(c.w, c.h, c.paint);
        EXPECT_EQ(eng::sdl::rowsAreUniform(s), c.uniform) << c.name;
        SDL_FreeSurface(s);
    }
}

// A palette picture with a colour key: its columns come out as the whole picture converts.
TEST(UniformRows, ColumnsAreConvertedAsTheWholePictureWouldBe) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 50, 6, 8, SDL_PIXELFORMAT_INDEX8);
    ASSERT_NE(s, nullptr);
    SDL_Color colours[6];
    for (int i = 0; i < 6; ++i)
        colours[i] = {static_cast<uint8_t>(40 * i), 7, static_cast<uint8_t>(200 - 30 * i), 255};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 6);
    for (int y = 0; y < 6; ++y) SDL_memset(static_cast<uint8_t*>(s->pixels) + y * s->pitch, y, 50);
    SDL_SetColorKey(s, SDL_TRUE, 2);
    ASSERT_TRUE(eng::sdl::rowsAreUniform(s));

    SDL_Surface* columns = eng::sdl::uniformColumns(s);
    SDL_Surface* whole = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_NE(columns, nullptr);
    ASSERT_EQ(columns->w, kUniformRowColumns);
    ASSERT_EQ(columns->h, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < kUniformRowColumns; ++x)
            EXPECT_EQ(reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(columns->pixels) +
                                                  y * columns->pitch)[x],
                      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(whole->pixels) +
                                                  y * whole->pitch)[x])
                << x << ", " << y;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(columns);
    SDL_FreeSurface(s);
}

class UniformRowsFrame : public sdl_testing::SdlFrame {
  protected:
    static constexpr int kW = 720, kH = 1280;
    // The shade, and the same with its bottom-right pixel changed: that one is drawn from a
    // whole texture, and everywhere but at that corner it must draw the same.
    void writeShades() {
        sdl_testing::writePng(assets.file("shade.png"), kW, kH,
                              [](int, int y) { return shade(y, kH); });
        sdl_testing::writePng(assets.file("marked.png"), kW, kH, [](int x, int y) {
            return x == kW - 1 && y == kH - 1 ? Color4B{255, 255, 255, 255} : shade(y, kH);
        });
    }
    // The picture over a red and blue backdrop, scaled to the screen as a background is, and
    // faded as a screen change fades it.
    sdl_testing::Picture drawn(const std::string& picture, uint8_t opacity) {
        scene->removeAllChildren();
        auto backdrop = eng::Sprite::create(sdl_testing::kRedBlue);
        backdrop->setPosition(240, 400);
        backdrop->setScale(15, 50);
        scene->addChild(backdrop);
        auto s = eng::Sprite::create(picture);
        s->setPosition(240, 400);
        s->setScale(480.0f / kW, 800.0f / kH);
        s->setOpacity(opacity);
        scene->addChild(s);
        frame();
        return frame();
    }
};

TEST_F(UniformRowsFrame, AShadeDrawsAsItsWholePictureWould) {
    writeShades();
    for (uint8_t opacity : {uint8_t{255}, uint8_t{131}}) {
        const sdl_testing::Picture shade = drawn("shade.png", opacity);
        const sdl_testing::Picture whole = drawn("marked.png", opacity);
        ASSERT_EQ(shade.w, whole.w);
        ASSERT_EQ(shade.h, whole.h);
        int differing = 0;
        for (int y = 0; y < shade.h; ++y)
            for (int x = 0; x < shade.w; ++x) {
                if (x >= shade.w - 2 && y >= shade.h - 2) continue;  // the marked corner
                const Color4B a = shade.at(x, y), b = whole.at(x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0) << "opacity " << int(opacity);
    }
}

// The texture is a few columns wide, the picture keeps its size, and once its texture is gone
// it comes back from the kept columns without its file.
TEST_F(UniformRowsFrame, AShadeIsHeldAsColumnsAndComesBackWithoutItsFile) {
    writeShades();
    SDL_Window* window = SDL_CreateWindow("shade", 0, 0, 64, 64, 0);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    ASSERT_NE(renderer, nullptr);
    {
        eng::sdl::Atlas atlas(renderer, eng::sdl::Atlas::pageSizeFor(renderer));
        eng::sdl::TextureCache cache(renderer, atlas);
        for (int round = 0; round < 2; ++round) {
            const eng::sdl::Texture& t = cache.get("shade.png");
            ASSERT_NE(t.texture, nullptr) << round;
            int w = 0, h = 0;
            SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
            EXPECT_EQ(w, kUniformRowColumns) << round;
            EXPECT_EQ(h, kH) << round;
            EXPECT_EQ(t.width, kW) << round;
            EXPECT_EQ(t.height, kH) << round;
            cache.clear();
            std::filesystem::remove(assets.file("shade.png"));
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

}  // namespace
