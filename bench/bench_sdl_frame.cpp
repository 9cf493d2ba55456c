// Frame time of the window backend on a busy scene (500 pictures, some turning, 40 labels, the
// game's two particle emitters) at 480 x 800 on SDL's offscreen driver: step, draw, and read one
// pixel back so that the renderer's queued work is inside the measured frame. With the backend's
// own choice of accelerated renderer (OpenGL; Mesa's llvmpipe on machines without a GPU) and with
// the software one.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/backend/sdl/SdlBackend.h"

namespace {

namespace fs = std::filesystem;

void writePicture(const fs::path& path, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch;
        for (int x = 0; x < w; ++x) {
            // A soft disc, so blending has edges to work on.
            const float dx = (x + 0.5f) / w - 0.5f, dy = (y + 0.5f) / h - 0.5f;
            const float d = 4 * (dx * dx + dy * dy);
            row[x * 4] = r;
            row[x * 4 + 1] = g;
            row[x * 4 + 2] = b;
            row[x * 4 + 3] = d < 1 ? static_cast<uint8_t>(255 * (1 - d * d)) : 0;
        }
    }
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
}

struct Assets {
    fs::path dir;
    bool hasFont = false;
    Assets() {
        dir = fs::temp_directory_path() / ("wattsome-bench-sdl-" + std::to_string(getpid()));
        fs::create_directories(dir / "fonts");
        writePicture(dir / "cell.png", 48, 48, 80, 120, 220);
        writePicture(dir / "bulb.png", 64, 64, 255, 202, 38);
        writePicture(dir / "wire.png", 96, 16, 230, 230, 230);
        writePicture(dir / "spark.png", 32, 32, 255, 255, 255);
        const fs::path font = fs::path(WATTSOME_ASSETS_DIR) / "fonts/Poppins-Regular.ttf";
        std::error_code ec;
        fs::copy_file(font, dir / "fonts/Poppins-Regular.ttf", fs::copy_options::overwrite_existing,
                      ec);
        hasFont = !ec;
    }
    ~Assets() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

double processSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(u.ru_utime) + seconds(u.ru_stime);
}

struct BusyScene {
    eng::Ptr<eng::Scene> scene = eng::Scene::create();
    std::vector<eng::Sprite*> turning;
    eng::Label* counter = nullptr;

    explicit BusyScene(bool stockSuns) {
        std::mt19937 rnd(7);
        auto uniform = [&rnd](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rnd);
        };
        const char* pictures[] = {"cell.png", "bulb.png", "wire.png", "cell.png"};
        for (int i = 0; i < 500; ++i) {
            auto s = eng::Sprite::create(pictures[i % 4]);
            s->setPosition(uniform(0, 480), uniform(0, 800));
            s->setColor({static_cast<uint8_t>(uniform(128, 255)), 255, 255});
            s->setOpacity(static_cast<uint8_t>(uniform(160, 255)));
            if (i % 5 == 0) {
                s->setRotation(uniform(0, 360));
                turning.push_back(s.get());
            }
            if (i % 17 == 0) s->setAdditive(true);
            scene->addChild(s, i % 3);
        }
        for (int i = 0; i < 40; ++i) {
            auto l = eng::Label::createWithTTF("Stage " + std::to_string(i + 1),
                                               "fonts/Poppins-Regular.ttf", 18 + i % 3 * 6);
            l->setPosition(60 + (i % 4) * 120, 40 + (i / 4) * 76);
            if (i % 8 == 0) l->enableOutline({0, 0, 0, 255}, 2);
            if (!counter) counter = l.get();
            scene->addChild(l, 5);
        }
        if (stockSuns) {
            for (float x : {140.0f, 340.0f}) {
                auto sun = eng::ParticleSystem::createSun();
                sun->setTexture("spark.png");
                sun->setPosition(x, 400);
                scene->addChild(sun, 4);
            }
            return;
        }
        // The game's two: the spark cloud under the finger and a bulb's burst of sparks.
        auto finger = eng::ParticleSystem::createSun();
        finger->setTexture("spark.png");
        finger->setLife(0.3f);
        finger->setLifeVar(0.2f);
        finger->setStartSize(20);
        finger->setStartSizeVar(5);
        finger->setStartColor({0.16f, 0.26f, 0.76f, 1.0f});
        finger->setPosition(140, 400);
        scene->addChild(finger, 4);
        eng::EmitterConfig burst;
        burst.texture = "spark.png";
        burst.maxParticles = 40;
        burst.emissionRate = 100;
        burst.angleVar = 180;
        burst.speed = 120;
        burst.speedVar = 40;
        burst.life = 0.6f;
        burst.lifeVar = 0.25f;
        burst.startSize = 22;
        burst.startSizeVar = 8;
        burst.endSize = 4;
        burst.startColor = {1, 0.85f, 0.3f, 1};
        burst.endColor = {1, 0.5f, 0.1f, 0};
        auto sparks = eng::ParticleSystem::create(burst);
        sparks->setPosition(340, 400);
        scene->addChild(sparks, 4);
    }
};

void BM_SdlFrame(benchmark::State& state, const char* renderDriver, bool stockSuns) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // No driver named: the backend's own choice.
    if (renderDriver) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
    } else {
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    }
    eng::setLogEnabled(false);
    Assets assets;
    eng::App& app = eng::App::instance();
    app.reset();
    app.assets().setRoot(assets.dir.string());
    eng::SdlBackend backend;
    eng::BackendConfig config;
    config.vsync = false;
    const bool started = backend.start(app, config);
    const bool wanted = renderDriver ? backend.rendererName() == renderDriver
                                     : backend.rendererName() != "software";
    if (!started || !wanted) {
        state.SkipWithError("renderer not available");
        backend.stop();
        return;
    }
    state.SetLabel(backend.rendererName() + (assets.hasFont ? "" : ", no font: labels empty"));
    {
        BusyScene busy(stockSuns);
        app.runScene(busy.scene);
        auto frame = [&](uint64_t n) {
            for (size_t i = 0; i < busy.turning.size(); ++i)
                busy.turning[i]->setRotation(busy.turning[i]->getRotation() + 1 + i % 3);
            // One label changes every frame, as a move counter does.
            if (n % 10 == 0) busy.counter->setString("Moves " + std::to_string(n / 10));
            backend.pollEvents(app);
            app.step(eng::App::kFrame);
            backend.draw(app.drawList());
            benchmark::DoNotOptimize(backend.readPixel(240, 400));
        };
        uint64_t n = 0;
        for (int i = 0; i < 30; ++i) frame(n++);  // pictures and text on the renderer first
        // The rasteriser's threads work for the frame too: their time, per frame, is the load a
        // frame puts on the machine, however busy the machine is with other things.
        const double before = processSeconds();
        for (auto _ : state) frame(n++);
        state.counters["cpu_all_threads_ms"] =
            (processSeconds() - before) * 1000 / static_cast<double>(state.iterations());
        state.counters["commands"] = static_cast<double>(app.drawList().size());
        state.counters["draw_calls"] = static_cast<double>(backend.lastDrawCalls());
        app.reset();
    }
    backend.stop();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    eng::setLogEnabled(true);
}

BENCHMARK_CAPTURE(BM_SdlFrame, accelerated, nullptr, false)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SdlFrame, software, "software", false)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
// The worst case the engine offers: two stock suns, 700 big additive particles piled on two
// spots, which a tiled software rasteriser works through on a few threads only.
BENCHMARK_CAPTURE(BM_SdlFrame, accelerated_stock_suns, nullptr, true)
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
