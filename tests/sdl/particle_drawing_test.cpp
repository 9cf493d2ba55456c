// Particles in the frame: every live particle a picture of its size and colour around the
// emitter, blended as its description says.
#include <gtest/gtest.h>

#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "tests/sdl/SdlFrame.h"

namespace {

using sdl_testing::describe;
using sdl_testing::near;

eng::EmitterConfig still(bool additive) {
    eng::EmitterConfig c;
    c.texture = sdl_testing::kWhite;
    c.maxParticles = 1;  // one square, so fading is not hidden by stacking
    c.emissionRate = 60;
    c.life = 10;
    c.speed = 0;
    c.startSize = c.endSize = 40;
    c.startColor = c.endColor = {1, 0, 0, 1};
    c.additive = additive;
    return c;
}

class ParticleDrawing : public sdl_testing::RendererFrame {};

TEST_P(ParticleDrawing, ParticlesDrawTheirColourAtTheirSize) {
    auto emitter = eng::ParticleSystem::create(still(false));
    emitter->setPosition(120, 400);
    scene->addChild(emitter);
    // Under the additive emitter, a blue picture that the red glow adds to.
    auto under = eng::Sprite::create(sdl_testing::kWhite);
    under->setColor({0, 0, 255});
    under->setScale(2);
    under->setPosition(360, 400);
    scene->addChild(under);
    auto glow = eng::ParticleSystem::create(still(true));
    glow->setPosition(360, 400);
    scene->addChild(glow);

    sdl_testing::Picture p;
    for (int i = 0; i < 10; ++i) p = frame();
    ASSERT_FALSE(emitter->particles().empty());
    EXPECT_TRUE(near(at(p, {120, 400}), sdl_testing::kRed)) << describe(at(p, {120, 400}));
    // A 40 unit square: inside at 15 from its centre, outside at 25.
    EXPECT_TRUE(near(at(p, {135, 415}), sdl_testing::kRed));
    EXPECT_TRUE(near(at(p, {145, 400}), sdl_testing::kBlack));
    EXPECT_TRUE(near(at(p, {360, 400}), {255, 0, 255, 255})) << describe(at(p, {360, 400}));
    // The node's opacity fades its particles.
    emitter->setOpacity(128);
    p = frame();
    EXPECT_TRUE(near(at(p, {120, 400}), {128, 0, 0, 255})) << describe(at(p, {120, 400}));
}

INSTANTIATE_TEST_SUITE_P(Renderers, ParticleDrawing,
                         ::testing::Values("opengles2", "opengl", "software"));

}  // namespace
