#pragma once
// A fresh App with a running scene, an asset folder of its own and a quiet log, for tests that
// step frames and send touches. Pictures are PNG headers of the size a test asks for.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Services.h"
#include "tests/engine/TempFolder.h"

namespace testing_support {

class RunningScene : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::App::instance().reset();
        eng::setLogEnabled(false);
        eng::App::instance().assets().setRoot(assets.path().string());
        scene = eng::Scene::create();
        eng::App::instance().runScene(scene);
    }
    void TearDown() override {
        eng::App::instance().reset();
        eng::setLogEnabled(true);
    }

    // Frames of 1/60 s; returns the number of the last one.
    uint64_t frames(int n) {
        for (int i = 0; i < n; ++i) eng::App::instance().step(eng::App::kFrame);
        return eng::App::instance().frameCount();
    }
    // One touch phase, delivered by the next frame.
    void touch(eng::TouchPhase phase, eng::Vec2 at) {
        eng::App::instance().injectTouch(phase, at);
        frames(1);
    }
    void tap(eng::Vec2 at) {
        touch(eng::TouchPhase::Began, at);
        touch(eng::TouchPhase::Ended, at);
    }

    // The signature and the IHDR chunk are all that picture sizes read.
    std::string picture(const std::string& name, uint32_t w, uint32_t h) {
        auto be32 = [](uint32_t v) {
            return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                               static_cast<char>(v >> 8), static_cast<char>(v)};
        };
        std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + "IHDR" + be32(w) +
                          be32(h) + std::string("\x08\x06\x00\x00\x00", 5) + be32(0);
        assets.write(name, png);
        return name;
    }

    TempFolder assets;
    eng::Ptr<eng::Scene> scene;
};

}  // namespace testing_support
