#pragma once
// The window backend on SDL's offscreen driver over a fresh App and running scene, with pictures
// the test paints itself, and frames read back through the backend's screenshots.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/Node.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "tests/engine/TempFolder.h"

namespace sdl_testing {

// Pictures every test has: a white 32 x 32, a 32 x 16 red on its left half and blue on its
// right, the same turned 90 degrees clockwise (16 x 32, red on top) as a sheet stores it, and a
// 640 x 32 red and blue too big to share a texture with others.
constexpr const char* kWhite = "white.png";
constexpr const char* kRedBlue = "redblue.png";
constexpr const char* kRedBlueTurned = "redblue_turned.png";
constexpr const char* kRedBlueBig = "redblue_big.png";

struct Picture {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    eng::Color4B at(int x, int y) const;
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
};

// Writes a PNG of w x h whose pixels come from paint(x, y) (origin top-left).
void writePng(const std::string& path, int w, int h,
              const std::function<eng::Color4B(int, int)>& paint);
Picture readPng(const std::string& path);

// Whether two colours differ by at most `tolerance` in every channel (alpha aside).
bool near(eng::Color4B a, eng::Color4B b, int tolerance = 3);
std::string describe(eng::Color4B c);

class SdlFrame : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Restarts the backend for another emulated screen (and pictures to decode ahead).
    void restart(eng::Size screen, std::vector<std::string> firstPictures = {});
    // The render driver to ask SDL for; null lets the backend choose.
    virtual const char* renderDriver() const { return nullptr; }

    // Steps one frame, draws it and reads the screenshot back.
    Picture frame();
    // Draws a list as it is and reads the screenshot back.
    Picture drawAndRead(const eng::DrawList& list);
    // The frame pixel under a world point.
    eng::Color4B at(const Picture& p, eng::Vec2 world) const;
    // A world point's pixel in the frame.
    void toPixel(eng::Vec2 world, int& x, int& y) const;
    // Puts one of the game's shipped assets into this frame's assets, under the same name.
    void copyShippedAsset(const std::string& name);

    testing_support::TempFolder assets;
    eng::SdlBackend backend;
    eng::Ptr<eng::Scene> scene;
};

// A frame whose assets hold the game's shipped text font, for tests that draw labels.
class SdlFrameWithFont : public SdlFrame {
  protected:
    static constexpr const char* kFont = "fonts/Poppins-Regular.ttf";
    void SetUp() override;
};

// The same checks under every renderer the backend may end up with.
class RendererFrame : public SdlFrame, public ::testing::WithParamInterface<const char*> {
  protected:
    const char* renderDriver() const override { return GetParam(); }
};

constexpr eng::Color4B kBlack{0, 0, 0, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kBlue{0, 0, 255, 255};

}  // namespace sdl_testing
