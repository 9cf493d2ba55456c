// The shared atlas: pieces let go one by one, their rows taken again, pages freed when empty;
// and pictures and labels drawn from the same pages.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/TextureCache.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::sdl::Atlas;
using eng::sdl::AtlasPlace;

class AtlasFrame : public sdl_testing::SdlFrame {};

class AtlasPages : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("atlas", 0, 0, 64, 64, 0);
        ASSERT_NE(window, nullptr);
        renderer = SDL_CreateRenderer(window, -1, 0);
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override {
        atlas.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Surface* piece(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0xff8040c0);
        return s;
    }
    // Places n pieces of w x h; all must go in.
    std::vector<AtlasPlace> fill(int n, int w, int h) {
        std::vector<AtlasPlace> out;
        SDL_Surface* s = piece(w, h);
        for (int i = 0; i < n; ++i) {
            AtlasPlace p;
            EXPECT_TRUE(atlas->place(s, p)) << i;
            out.push_back(p);
        }
        SDL_FreeSurface(s);
        return out;
    }
    static bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Atlas> atlas;
};

TEST_F(AtlasPages, PiecesLetGoAreTakenAgainAndEmptyPagesFreed) {
    atlas = std::make_unique<Atlas>(renderer, 128);
    // 30 x 30 with their borders: four to a row, four rows to a page.
    std::vector<AtlasPlace> first = fill(16, 30, 30);
    EXPECT_EQ(atlas->pageCount(), 1u);
    std::vector<AtlasPlace> second = fill(4, 30, 30);
    EXPECT_EQ(atlas->pageCount(), 2u);
    EXPECT_NE(first[0].page, second[0].page);
    for (size_t i = 0; i < first.size(); ++i)
        for (size_t j = i + 1; j < first.size(); ++j)
            EXPECT_FALSE(overlap(first[i].rect, first[j].rect)) << i << " " << j;

    // The first page's second row let go: lower pieces of another height take it, no new page.
    for (int i = 4; i < 8; ++i) atlas->release(first[static_cast<size_t>(i)]);
    std::vector<AtlasPlace> lower = fill(8, 14, 14);
    EXPECT_EQ(atlas->pageCount(), 2u);
    for (const AtlasPlace& p : lower) {
        EXPECT_EQ(p.page, first[0].page);
        for (size_t i = 0; i < first.size(); ++i)
            if (i < 4 || i >= 8) {
                EXPECT_FALSE(overlap(p.rect, first[i].rect)) << i;
            }
    }

    // Every piece of the second page gone: the page is freed.
    for (const AtlasPlace& p : second) atlas->release(p);
    EXPECT_EQ(atlas->pageCount(), 1u);
    // And the first when it is empty too.
    for (int i = 0; i < 16; ++i)
        if (i < 4 || i >= 8) atlas->release(first[static_cast<size_t>(i)]);
    for (const AtlasPlace& p : lower) atlas->release(p);
    EXPECT_EQ(atlas->pageCount(), 0u);
    // A fresh start after that.
    fill(1, 30, 30);
    EXPECT_EQ(atlas->pageCount(), 1u);
}

TEST_F(AtlasPages, PiecesTooBigForAPageAreRefused) {
    atlas = std::make_unique<Atlas>(renderer, 128);
    SDL_Surface* big = piece(65, 10);
    AtlasPlace p;
    EXPECT_FALSE(atlas->place(big, p));
    EXPECT_EQ(atlas->pageCount(), 0u);
    SDL_FreeSurface(big);
}

TEST_F(AtlasPages, PageTexturesAreAsTallAsTheirShelvesInPowersOfTwo) {
    atlas = std::make_unique<Atlas>(renderer, 1024);
    // Pieces of 254 x 254 take a shelf of 256 rows, four to a shelf.
    std::vector<AtlasPlace> top = fill(4, 254, 254);
    if (atlas->textureRows() == 1024) GTEST_SKIP() << "this renderer cannot copy pages";
    EXPECT_EQ(atlas->textureRows(), 256);
    std::vector<AtlasPlace> second = fill(1, 254, 254);
    EXPECT_EQ(atlas->textureRows(), 512);
    std::vector<AtlasPlace> third = fill(1, 100, 100);
    EXPECT_EQ(atlas->textureRows(), 1024);
    EXPECT_EQ(atlas->pageCount(), 1u);
    // Pieces never move as their page grows; the texture coordinates follow its height.
    EXPECT_EQ(top[0].rect.y, 1);
    EXPECT_EQ(second[0].rect.y, 257);
    EXPECT_FLOAT_EQ(atlas->uv(second[0]).v0, 257.0f / 1024);
    // The lowest shelves let go: the page shrinks to what is left, down to its least height.
    atlas->release(third[0]);
    EXPECT_EQ(atlas->textureRows(), 512);
    EXPECT_FLOAT_EQ(atlas->uv(second[0]).v0, 257.0f / 512);
    atlas->release(second[0]);
    EXPECT_EQ(atlas->textureRows(), 256);
    // A shelf in the middle let go keeps the page as tall as the one below it.
    second = fill(1, 254, 254);
    for (const AtlasPlace& p : top) atlas->release(p);
    EXPECT_EQ(atlas->textureRows(), 512);
    atlas->release(second[0]);
    EXPECT_EQ(atlas->pageCount(), 0u);
    EXPECT_EQ(atlas->textureRows(), 0);
}

// Pictures whose page grows under them, or shrinks after others are let go, draw exactly as
// before, on every pixel: the page is copied texel for texel and its coordinates scale exactly.
TEST_F(AtlasFrame, PicturesDrawTheSameWhileTheirPageGrowsAndShrinks) {
    // Sharp changes from texel to texel, so that any change in where filtering samples shows.
    sdl_testing::writePng(assets.file("pattern.png"), 120, 90, [](int x, int y) {
        return eng::Color4B{static_cast<uint8_t>(x * 37 % 256), static_cast<uint8_t>(y * 59 % 256),
                            static_cast<uint8_t>((x * y) % 256), 255};
    });
    for (int i = 0; i < 6; ++i)
        sdl_testing::writePng(assets.file("filler" + std::to_string(i) + ".png"), 250, 250,
                              [i](int, int) {
                                  return eng::Color4B{0, static_cast<uint8_t>(40 * i), 90, 255};
                              });
    auto pattern = eng::Sprite::create("pattern.png");
    pattern->setPosition(240, 400);
    pattern->setScale(1.37f);
    pattern->setRotation(17);
    scene->addChild(pattern);
    const sdl_testing::Picture alone = frame();
    const long rowsAlone = backend.atlasRows();

    std::vector<eng::Ptr<eng::Sprite>> fillers;
    for (int i = 0; i < 6; ++i) {
        fillers.push_back(eng::Sprite::create("filler" + std::to_string(i) + ".png"));
        fillers.back()->setPosition(60 + 10 * i, 60);
        fillers.back()->setScale(0.1f);
        scene->addChild(fillers.back());
    }
    frame();
    if (backend.atlasRows() == rowsAlone) GTEST_SKIP() << "pages do not grow on this renderer";
    EXPECT_GT(backend.atlasRows(), rowsAlone);
    for (auto& f : fillers) f->removeFromParent();
    EXPECT_EQ(frame().rgba, alone.rgba) << "after the page grew";
    // The fillers go once idle, and the page shrinks back.
    for (uint64_t i = 0; i <= eng::sdl::TextureCache::kIdleFrames + 40; ++i) {
        eng::App::instance().step(eng::App::kFrame);
        backend.redrawNext();
        backend.draw(eng::App::instance().drawList());
    }
    EXPECT_EQ(backend.atlasRows(), rowsAlone);
    EXPECT_EQ(frame().rgba, alone.rgba) << "after the page shrank";
}

class SharedPages : public sdl_testing::SdlFrameWithFont {};

TEST_F(SharedPages, PicturesAndLabelsDrawFromOnePage) {
    for (int i = 0; i < 3; ++i) {
        auto picture = eng::Sprite::create(i % 2 ? sdl_testing::kRedBlue : sdl_testing::kWhite);
        picture->setPosition(100, 200 + 150 * i);
        scene->addChild(picture);
        auto text = eng::Label::createWithTTF("Stage " + std::to_string(i + 1), kFont, 30);
        text->setPosition(300, 200 + 150 * i);
        scene->addChild(text);
    }
    auto p = frame();
    EXPECT_EQ(backend.lastDrawCalls(), 1u);
    EXPECT_EQ(backend.atlasPages(), 1u);
    EXPECT_TRUE(sdl_testing::near(at(p, {100, 200}), {255, 255, 255, 255}));
    EXPECT_TRUE(sdl_testing::near(at(p, {92, 350}), sdl_testing::kRed));
    // Some of every text's glyphs are drawn.
    for (int i = 0; i < 3; ++i) {
        int lit = 0;
        for (float x = 240; x < 360; x += 1) {
            const eng::Color4B c = at(p, {x, 200.0f + 150 * i});
            if (c.r > 128) ++lit;
        }
        EXPECT_GT(lit, 5) << i;
    }
}

}  // namespace
