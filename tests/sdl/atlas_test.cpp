// The shared atlas: pieces let go one by one, their rows taken again, pages freed when empty;
// and pictures and labels drawn from the same pages.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/backend/sdl/Atlas.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::sdl::Atlas;
using eng::sdl::AtlasPlace;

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
