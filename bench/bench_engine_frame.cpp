// One frame of a busy screen: 2,000 nodes (pictures of one image, some labels, nested groups)
// and 500 running actions (repeated moves, fades and turns), stepped and flattened into the
// draw list. The frame budget is 16.7 ms; the engine's share should stay well under 0.5 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/Action.h"
#include "engine/App.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace {

namespace act = eng::act;

// The signature and header chunk of a 96 x 96 picture: all that sprite sizes read.
void writePicture(const std::filesystem::path& file) {
    auto be32 = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    std::ofstream(file, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) +
                                                 "IHDR" + be32(96) + be32(96) +
                                                 std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
}

eng::ActionPtr busyAction(int i) {
    switch (i % 3) {
        case 0:
            return act::forever(act::seq(act::moveBy(0.7f, {20, 0}), act::moveBy(0.7f, {-20, 0})));
        case 1:
            return act::forever(act::seq(act::fadeTo(0.5f, 60), act::fadeTo(0.5f, 255)));
        default:
            return act::forever(act::rotateBy(1.3f, 90));
    }
}

// 40 groups of 50 nodes: a group node, 45 sprites (every fifth holding a small sprite of its
// own) and 4 labels; every fourth node runs an action.
// With `lifted`, a quarter of the groups lie on drawing level 200, as a scroll list does.
eng::Ptr<eng::Scene> busyScene(bool lifted) {
    auto scene = eng::Scene::create();
    int nodes = 0, actions = 0;
    auto count = [&](eng::Node* n) {
        if (++nodes % 4 == 0 && actions < 500) {
            n->runAction(busyAction(actions));
            ++actions;
        }
    };
    for (int g = 0; g < 40; ++g) {
        auto group = scene->add(eng::Node::create(), g % 3);
        group->setPosition(static_cast<float>(g % 5) * 96, static_cast<float>(g / 5) * 100);
        if (lifted && g % 4 == 0) group->setGlobalZOrder(200);
        count(group);
        for (int i = 0; i < 36; ++i) {
            auto s = group->add(eng::Sprite::create("tile.png"), i % 4 - 1);
            s->setPosition(static_cast<float>(i % 6) * 16, static_cast<float>(i / 6) * 16);
            s->setScale(0.25f);
            count(s);
            if (i % 4 == 0) {
                auto child = s->add(eng::Sprite::create("tile.png"));
                child->setPosition(48, 48);
                child->setScale(0.5f);
                count(child);
            }
        }
        for (int i = 0; i < 4; ++i) {
            auto l = group->add(eng::Label::createWithTTF("Stage " + std::to_string(g * 4 + i),
                                                          "fonts/Poppins-Regular.ttf", 16));
            l->setPosition(40, static_cast<float>(i) * 20);
            count(l);
        }
    }
    return scene;
}

void BM_EngineFrame(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() /
               ("wattsome-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    writePicture(dir / "tile.png");
    eng::App& app = eng::App::instance();
    app.reset();
    eng::setLogEnabled(false);
    app.assets().setRoot(dir.string());
    app.runScene(busyScene(state.range(0) != 0));
    for (int i = 0; i < 10; ++i) app.step(eng::App::kFrame);  // lists grow to their size
    for (auto _ : state) {
        app.step(eng::App::kFrame);
        benchmark::DoNotOptimize(app.drawList().size());
    }
    state.counters["commands"] = static_cast<double>(app.drawList().size());
    app.reset();
    std::filesystem::remove_all(dir);
}
// Argument 0: one drawing level; 1: two levels, so the list is regrouped every frame.
BENCHMARK(BM_EngineFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

}  // namespace
