/*
 * Paints small pictures into a temporary folder, runs the backend over them and reads what it
 * draws back as RGBA bytes. SetUp sets the driver hints and writes the pictures before restart,
 * which resets the App, starts the backend and runs a new scene. From there frame steps the App
 * and passes its draw list to drawAndRead, which goes through a PNG on disk, and at turns a world
 * point into a pixel of that picture.
 */
#include "tests/sdl/SdlFrame.h"

#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace sdl_testing {

eng::Color4B Picture::at(int x, int y) const {
    // A point outside the picture reads as transparent black, which near, leaving alpha aside,
    // cannot tell from kBlack.
    if (!contains(x, y)) return {0, 0, 0, 0};
    const uint8_t* p = &rgba[(size_t(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void writePng(const std::string& path, int w, int h,
              const std::function<eng::Color4B(int, int)>& paint) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < h; ++y) {
        // Rows start a pitch apart, which SDL may pad beyond w * 4. RGBA32 fixes the byte order in
        // memory to r, g, b, a on every platform.
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            eng::Color4B c = paint(x, y);
            row[x * 4] = c.r;
            row[x * 4 + 1] = c.g;
            row[x * 4 + 2] = c.b;
            row[x * 4 + 3] = c.a;
        }
    }
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
}

Picture readPng(const std::string& path) {
    Picture p;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return p;
    // A PNG may load as a palette or 24-bit surface; after this each pixel has the four bytes the
    // copy below expects.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return p;
    p.w = s->w;
    p.h = s->h;
    p.rgba.resize(size_t(p.w) * p.h * 4);
    for (int y = 0; y < p.h; ++y)
        std::memcpy(&p.rgba[size_t(y) * p.w * 4],
                    static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch, size_t(p.w) * 4);
    SDL_FreeSurface(s);
    return p;
}

bool near(eng::Color4B a, eng::Color4B b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

std::string describe(eng::Color4B c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

void SdlFrame::SetUp() {
    // Tests never open a window on the desktop, whatever the machine has.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (const char* driver = renderDriver()) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    } else {
        // A hint outlives the test that set it, so a test without a driver clears it before
        // restart creates the renderer.
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    eng::setLogEnabled(false);
    writePng(assets.file(kWhite), 32, 32, [](int, int) {
        return eng::Color4B{255, 255, 255, 255};
    });
    writePng(assets.file(kRedBlue), 32, 16, [](int x, int) { return x < 16 ? kRed : kBlue; });
    writePng(assets.file(kRedBlueTurned), 16, 32, [](int, int y) { return y < 16 ? kRed : kBlue; });
    writePng(assets.file(kRedBlueBig), 640, 32, [](int x, int) { return x < 320 ? kRed : kBlue; });
    restart({480, 800});
}

void SdlFrame::restart(eng::Size screen, std::vector<std::string> firstPictures) {
    backend.stop();
    eng::App& app = eng::App::instance();
    app.reset();
    app.assets().setRoot(assets.path().string());
    eng::BackendConfig config;
    config.screenPixels = screen;
    config.vsync = false;
    config.firstPictures = std::move(firstPictures);
    ASSERT_TRUE(backend.start(app, config));
    // A machine without that renderer has nothing to check; the software one is always there.
    if (const char* driver = renderDriver(); driver && backend.rendererName() != driver) {
        // Both macros return from restart, so no scene is made; reached from SetUp, they also keep
        // the test body from running.
        if (std::string(driver) == "software") FAIL() << "got " << backend.rendererName();
        GTEST_SKIP() << "no " << driver << " renderer here";
    }
    scene = eng::Scene::create();
    app.runScene(scene);
}

void SdlFrame::TearDown() {
    backend.stop();
    scene.reset();
    eng::App::instance().reset();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    eng::setLogEnabled(true);
}

Picture SdlFrame::frame() {
    eng::App::instance().step(eng::App::kFrame);
    return drawAndRead(eng::App::instance().drawList());
}

Picture SdlFrame::drawAndRead(const eng::DrawList& list) {
    backend.draw(list);
    const std::string path = assets.file("frame.png");
    EXPECT_TRUE(backend.screenshot(path));
    return readPng(path);
}

void SdlFrame::toPixel(eng::Vec2 world, int& x, int& y) const {
    const eng::App& app = eng::App::instance();
    const eng::Size frame = backend.frameSize();
    const eng::Vec2 o = app.visibleOrigin();
    const eng::Size v = app.visibleSize();
    // World y runs up and pixel rows run down. With origin 0 and both sizes 480 x 800, (240, 600)
    // gives column 240 and row 800 - 600 = 200; a point on the lower edge gives row 800, just
    // outside.
    x = static_cast<int>(std::floor((world.x - o.x) * frame.width / v.width));
    y = static_cast<int>(std::floor(frame.height - (world.y - o.y) * frame.height / v.height));
}

eng::Color4B SdlFrame::at(const Picture& p, eng::Vec2 world) const {
    int x = 0, y = 0;
    toPixel(world, x, y);
    return p.at(x, y);
}

void SdlFrame::copyShippedAsset(const std::string& name) {
    namespace fs = std::filesystem;
    // copy_file makes no folders and throws when the target exists, so a name can be copied once a
    // test.
    fs::create_directories((assets.path() / name).parent_path());
    fs::copy_file(fs::path(WATTSOME_ASSETS_DIR) / name, assets.path() / name);
}

void SdlFrameWithFont::SetUp() {
    const std::filesystem::path font = std::filesystem::path(WATTSOME_ASSETS_DIR) / kFont;
    // gtest runs TearDown even after this skip, so it has to work on a backend that was never
    // started.
    if (!std::filesystem::exists(font)) GTEST_SKIP() << "no font at " << font;
    SdlFrame::SetUp();
    copyShippedAsset(kFont);
}

}  // namespace sdl_testing
