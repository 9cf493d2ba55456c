// What an opaque picture filling the frame hides is left out: which commands count as such a
// cover, which pictures are opaque, and that a screen under a cover draws the same frame while
// its pictures go.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Sprite.h"
#include "engine/backend/sdl/CoveredCommands.h"
#include "engine/backend/sdl/PictureOpacity.h"
#include "engine/backend/sdl/TextureCache.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using eng::DrawCommand;
using eng::DrawKind;

constexpr int kFrameW = 480, kFrameH = 800;

// A sprite of the whole frame (frame pixels, identity transform), changed by `change`.
DrawCommand cover(const std::function<void(DrawCommand&)>& change = {}) {
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.size = {static_cast<float>(kFrameW), static_cast<float>(kFrameH)};
    c.texture = "cover.png";
    // An empty function tests false, so cover() leaves the command a full cover.
    if (change) change(c);
    return c;
}

DrawCommand under() {
    DrawCommand c;
    c.size = {40, 40};
    c.texture = "under.png";
    return c;
}

// first is the index drawing may start from: the last cover's own place, or 0 when nothing is
// hidden.
struct CoverCase {
    const char* name;
    std::vector<DrawCommand> commands;
    size_t first;
};

TEST(CoveredCommands, OnlyAnOpaqueUnturnedSpriteOverTheWholeFrameHidesWhatCameBefore) {
    // Opacity is answered by name, so these cases need no renderer and no pictures on disk.
    const auto opaque = [](std::string_view name) { return name == "cover.png"; };
    // The cover itself still has to be drawn: with under, under, cover, under the answer is 2, the
    // cover's index. Each case that expects 0 after the first spoils the cover in one way, and
    // even a clip of exactly the frame is enough.
    const CoverCase cases[] = {
        {"nothing covers", {under(), under()}, 0},
        {"a cover", {under(), under(), cover(), under()}, 2},
        {"the last of two covers", {under(), cover(), under(), cover(), under()}, 3},
        {"larger than the frame",
         {under(), cover([](DrawCommand& c) {
              // From -120 to 600 across and 0 to 1280 down, past the frame's 480 x 800 on both
              // axes.
              c.transform.tx = -120;
              c.size = {720, 1280};
          })},
         1},
        {"faded", {under(), cover([](DrawCommand& c) { c.opacity = 254; })}, 0},
        {"added", {under(), cover([](DrawCommand& c) { c.additive = true; })}, 0},
        {"clipped",
         {under(), cover([](DrawCommand& c) { c.clip = eng::Rect(0, 0, kFrameW, kFrameH); })},
         0},
        {"a pixel short", {under(), cover([](DrawCommand& c) { c.size.height -= 1; })}, 0},
        {"moved a pixel", {under(), cover([](DrawCommand& c) { c.transform.tx = 1; })}, 0},
        {"turned",
         {under(), cover([](DrawCommand& c) {
              // The quarter turn swaps the sides and tx moves the result back by the frame's
              // width, so the sprite still fills 480 x 800; the turn alone rules it out.
              c.transform = {0, 1, -1, 0, kFrameW, 0};
              c.size = {kFrameH, kFrameW};
          })},
         0},
        {"a rectangle", {under(), cover([](DrawCommand& c) { c.kind = DrawKind::Rect; })}, 0},
        {"a picture with transparency",
         {under(), cover([](DrawCommand& c) { c.texture = "under.png"; })},
         0},
    };
    for (const CoverCase& c : cases)
        EXPECT_EQ(
            eng::sdl::firstUncovered(c.commands, eng::Affine::identity(), kFrameW, kFrameH, opaque),
            c.first)
            << c.name;
}

struct OpacityCase {
    const char* name;
    std::function<SDL_Surface*()> make;
    bool opaque;
};

// The corner is the last pixel, (7, 7), so a check that stops early misses it. In ARGB8888 the top
// byte is alpha: 0xfe is 254, one short of opaque.
SDL_Surface* argb(uint32_t pixel, uint32_t corner) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, pixel);
    const SDL_Rect last{7, 7, 1, 1};
    SDL_FillRect(s, &last, corner);
    return s;
}

// SDL clears a new surface, so every pixel uses colour 0, which is opaque. Alpha 0 on the unused
// colour 1 must still make the picture not opaque: the palette is judged, not the pixels that use
// it.
SDL_Surface* palette(uint8_t alpha) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 8, SDL_PIXELFORMAT_INDEX8);
    SDL_Color colours[2] = {{10, 20, 30, 255}, {40, 50, 60, alpha}};
    SDL_SetPaletteColors(s->format->palette, colours, 0, 2);
    return s;
}

TEST(PictureOpacity, OnlyPicturesWithoutAnyTransparencyAreOpaque) {
    const OpacityCase cases[] = {
        {"colour without alpha",
         [] { return SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24); }, true},
        {"colour with a colour key",
         [] {
             SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24);
             // The cleared pixels are all 0, the key itself, so they count as transparent though
             // the format has no alpha.
             SDL_SetColorKey(s, SDL_TRUE, 0);
             return s;
         },
         false},
        {"every pixel opaque", [] { return argb(0xff102030, 0xff405060); }, true},
        {"one pixel nearly opaque", [] { return argb(0xff102030, 0xfe405060); }, false},
        {"bytes in another order, every pixel opaque",
         [] {
             SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
             SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 1, 2, 3, 255));
             return s;
         },
         true},
        {"a palette of opaque colours", [] { return palette(255); }, true},
        {"a palette with one clear colour", [] { return palette(0); }, false},
    };
    for (const OpacityCase& c : cases) {
        SDL_Surface* s = c.make();
        ASSERT_NE(s, nullptr) << c.name;
        EXPECT_EQ(eng::sdl::fullyOpaque(s), c.opaque) << c.name;
        SDL_FreeSurface(s);
    }
}

class CoveredFrame : public sdl_testing::SdlFrame {
  protected:
    void SetUp() override {
        SdlFrame::SetUp();
        // A background of the emulated screen's size, opaque, and another under it.
        sdl_testing::writePng(assets.file("cover.png"), 480, 800, [](int x, int y) {
            // x / 2 ends at 239 and y / 4 at 199, so nothing wraps in a byte and no pixel comes
            // near the red of the picture beneath.
            return eng::Color4B{static_cast<uint8_t>(x / 2), static_cast<uint8_t>(y / 4), 90, 255};
        });
        sdl_testing::writePng(assets.file("beneath.png"), 480, 800, [](int, int) {
            return eng::Color4B{255, 0, 0, 255};
        });
    }
    eng::Ptr<eng::Sprite> centred(const std::string& picture) {
        auto s = eng::Sprite::create(picture);
        s->setPosition(240, 400);
        scene->addChild(s);
        return s;
    }
};

TEST_F(CoveredFrame, AScreenUnderAnOpaqueBackgroundDrawsTheSameFrameAndItsPicturesGo) {
    auto top = centred("cover.png");
    const sdl_testing::Picture alone = frame();
    // top keeps the sprite alive outside the scene, so the same one can be added again below.
    top->removeFromParent();

    auto beneath = centred("beneath.png");
    auto small = eng::Sprite::create(sdl_testing::kRedBlue);
    small->setPosition(100, 100);
    scene->addChild(small);
    frame();
    const size_t held = backend.picturesHeld();
    scene->addChild(top);
    sdl_testing::Picture covered;
    // A picture goes only after kIdleFrames frames without use; the 40 more leave room for that to
    // happen.
    for (int i = 0; i < static_cast<int>(eng::sdl::TextureCache::kIdleFrames) + 40; ++i) {
        small->setPositionX(100 + static_cast<float>(i % 2));  // every frame is drawn
        covered = frame();
    }
    EXPECT_EQ(covered.rgba, alone.rgba);
    // The cover is the one picture left of the three (with the cover itself: four were held).
    EXPECT_LT(backend.picturesHeld(), held);
    EXPECT_EQ(backend.picturesHeld(), 1u);

    // Uncovered again, the screen beneath comes back.
    top->removeFromParent();
    // The pictures beneath were let go, so this frame has to load them again. World (240, 600) is
    // clear of the small sprite near (100, 100), which has red of its own.
    const sdl_testing::Picture shown = frame();
    EXPECT_TRUE(sdl_testing::near(at(shown, {240, 600}), sdl_testing::kRed));
}

}  // namespace
