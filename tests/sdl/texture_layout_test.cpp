// Textures are made in the layout their renderer takes as it is (RGBA bytes for SDL's OpenGL
// renderer, ARGB8888 for the others), pictures decoded ahead come in the layout asked for, and a
// picture draws the same from either layout.
#include "engine/backend/sdl/TextureLayout.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/backend/sdl/Atlas.h"
#include "engine/backend/sdl/DecodeAhead.h"
#include "engine/backend/sdl/PictureUpload.h"

namespace {

using eng::sdl::textureLayoutFor;

constexpr int kSide = 16;

// An offscreen window with the named render driver; empty when this machine has none such.
class Renderer {
  public:
    explicit Renderer(const char* driver) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        video_ = true;
        window_ = SDL_CreateWindow("layout", 0, 0, 64, 64, 0);
        for (int i = 0; window_ && i < SDL_GetNumRenderDrivers(); ++i) {
            SDL_RendererInfo info;
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, driver) == 0)
                renderer_ = SDL_CreateRenderer(window_, i, SDL_RENDERER_TARGETTEXTURE);
        }
    }
    ~Renderer() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    SDL_Renderer* get() const { return renderer_; }

  private:
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Colours and alphas that differ in every channel from pixel to pixel.
Surface painted(uint32_t layout) {
    Surface rgba(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32));
    auto* p = static_cast<uint8_t*>(rgba->pixels);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            uint8_t* px = p + y * rgba->pitch + x * 4;
            px[0] = static_cast<uint8_t>(x * 17);
            px[1] = static_cast<uint8_t>(y * 13 + 40);
            px[2] = static_cast<uint8_t>((x ^ y) * 29);
            px[3] = static_cast<uint8_t>((x + y) * 9);
        }
    return Surface(SDL_ConvertSurfaceFormat(rgba.get(), layout, 0));
}

uint32_t formatOf(SDL_Texture* t) {
    uint32_t format = 0;
    SDL_QueryTexture(t, &format, nullptr, nullptr, nullptr);
    return format;
}

struct DriverCase {
    const char* driver;
    uint32_t layout;
};
const DriverCase kDrivers[] = {
    {"opengl", SDL_PIXELFORMAT_ABGR8888},
    {"software", SDL_PIXELFORMAT_ARGB8888},
};

TEST(TextureLayout, PagesAndPicturesAreMadeInTheirRenderersLayout) {
    EXPECT_EQ(textureLayoutFor(nullptr), SDL_PIXELFORMAT_ARGB8888);
    for (const DriverCase& c : kDrivers) {
        Renderer r(c.driver);
        if (!r.get()) {
            ADD_FAILURE() << "no " << c.driver << " renderer here";
            continue;
        }
        EXPECT_EQ(textureLayoutFor(r.get()), c.layout) << c.driver;
        eng::sdl::Atlas atlas(r.get(), 256);
        EXPECT_EQ(atlas.layout(), c.layout) << c.driver;
        // Given in the other layout, a picture is converted on its way in.
        for (uint32_t given : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
            Surface picture = painted(given);
            eng::sdl::AtlasPlace place;
            ASSERT_TRUE(atlas.place(picture.get(), place)) << c.driver;
            EXPECT_EQ(formatOf(atlas.uv(place).texture), c.layout) << c.driver;
            auto upload = eng::sdl::PictureUpload::start(r.get(), picture.get(),
                                                         SDL_Rect{0, 0, kSide, kSide});
            ASSERT_TRUE(upload && upload->finish()) << c.driver;
            EXPECT_EQ(formatOf(upload->texture()), c.layout) << c.driver;
        }
    }
}

constexpr SDL_Color kClear{30, 90, 150, 255};

// What a renderer shows of `picture` scaled up with filtering and blended over a colour.
std::vector<uint8_t> drawn(SDL_Renderer* r, SDL_Surface* picture) {
    SDL_Texture* t = SDL_CreateTexture(r, picture->format->format, SDL_TEXTUREACCESS_STATIC,
                                       picture->w, picture->h);
    EXPECT_NE(t, nullptr) << SDL_GetError();
    if (!t) return {};
    SDL_UpdateTexture(t, nullptr, picture->pixels, picture->pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    SDL_SetRenderDrawColor(r, kClear.r, kClear.g, kClear.b, 255);
    SDL_RenderClear(r);
    const SDL_Rect to{3, 5, 41, 37};
    SDL_RenderCopy(r, t, nullptr, &to);
    std::vector<uint8_t> pixels(64 * 64 * 4);
    EXPECT_EQ(SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), 64 * 4), 0);
    SDL_DestroyTexture(t);
    return pixels;
}

// Why only SDL's OpenGL renderer takes RGBA bytes: its texels are the same colours either way.
// SDL's software renderer blends the two layouts differently, and keeps its own.
TEST(TextureLayout, APictureDrawsTheSameFromEitherLayoutWithOpenGl) {
    Renderer r("opengl");
    ASSERT_TRUE(r.get()) << "no opengl renderer here";
    Surface argb = painted(SDL_PIXELFORMAT_ARGB8888);
    Surface rgba = painted(SDL_PIXELFORMAT_ABGR8888);
    const std::vector<uint8_t> fromArgb = drawn(r.get(), argb.get());
    const std::vector<uint8_t> fromRgba = drawn(r.get(), rgba.get());
    ASSERT_EQ(fromArgb.size(), fromRgba.size());
    size_t differing = 0, pictured = 0;
    for (size_t i = 0; i < fromArgb.size(); i += 4) {
        differing += std::memcmp(&fromArgb[i], &fromRgba[i], 4) != 0;
        pictured += fromArgb[i] != kClear.r || fromArgb[i + 1] != kClear.g;
    }
    EXPECT_EQ(differing, 0u);
    EXPECT_GT(pictured, 30u * 30u) << "the picture hardly shows";
}

SDL_Surface* decoded(eng::sdl::DecodeAhead& ahead, const std::string& name) {
    bool coming = true;
    SDL_Surface* s = nullptr;
    while (!(s = ahead.takeIfDecoded(name, coming)) && coming) SDL_Delay(1);
    return s;
}

TEST(TextureLayout, PicturesDecodedAheadComeInTheLayoutAskedFor) {
    eng::Assets assets;
    assets.setRoot(WATTSOME_ASSETS_DIR);
    // The title's first frame's pictures: a palette background, and a palette picture with
    // alpha that its file's reader already expands to RGBA bytes.
    struct Shipped {
        std::string name;
        uint32_t decodedAs;
    };
    const Shipped shipped[] = {{"ui/bg_title_a0001.png", SDL_PIXELFORMAT_INDEX8},
                               {"titleani/title_elec0001.png", SDL_PIXELFORMAT_RGBA32}};
    std::vector<std::string> names;
    for (const Shipped& p : shipped) {
        ASSERT_TRUE(assets.exists(p.name)) << p.name;
        names.push_back(p.name);
    }
    for (uint32_t layout : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        eng::sdl::DecodeAhead forTextures(layout);
        forTextures.add(assets, names, true);
        eng::sdl::DecodeAhead asDecoded(layout);
        asDecoded.add(assets, names, false);
        for (const auto& [name, decodedAs] : shipped) {
            Surface laidOut(decoded(forTextures, name));
            ASSERT_TRUE(laidOut) << name;
            EXPECT_EQ(laidOut->format->format, layout) << name;
            Surface raw(decoded(asDecoded, name));
            ASSERT_TRUE(raw) << name;
            EXPECT_EQ(raw->format->format, decodedAs) << name;
            // Converted back, the laid out pixels are the decoded ones.
            Surface again(SDL_ConvertSurfaceFormat(raw.get(), layout, 0));
            ASSERT_TRUE(again);
            EXPECT_EQ(std::memcmp(again->pixels, laidOut->pixels, size_t(again->pitch) * again->h),
                      0)
                << name;
        }
    }
}

}  // namespace
