/*
 * Reads particle descriptions from a temporary folder, steps the systems by hand and checks what
 * they emit and draw. The systems are updated directly rather than by a running scene, so a test
 * decides exactly how much time passes. They draw their random values from the App's shared
 * generator, which is seeded before each test to make the runs repeatable. Broken, missing and
 * extreme descriptions must still give a system that can be run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TempFolder.h"
#include "engine/App.h"
#include "engine/DrawList.h"
#include "engine/Particles.h"

namespace {

using eng::App;
using eng::ParticleSystem;
using testing_support::TempFolder;

// A short upward burst that falls back: every particle lives 0.5 s.
const char* kBurst = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>maxParticles</key><real>40</real>
  <key>duration</key><real>0.25</real>
  <key>particleLifespan</key><real>0.5</real>
  <key>particleLifespanVariance</key><real>0</real>
  <key>angle</key><real>90</real>
  <key>angleVariance</key><real>10</real>
  <key>speed</key><real>200</real>
  <key>speedVariance</key><real>20</real>
  <key>gravityx</key><real>0</real>
  <key>gravityy</key><real>-300</real>
  <key>sourcePositionVariancex</key><real>4</real>
  <key>sourcePositionVariancey</key><real>0</real>
  <key>radialAcceleration</key><real>0</real>
  <key>tangentialAcceleration</key><real>0</real>
  <key>startParticleSize</key><real>16</real>
  <key>startParticleSizeVariance</key><real>0</real>
  <key>finishParticleSize</key><real>4</real>
  <key>rotationStart</key><real>0</real>
  <key>rotationEnd</key><real>90</real>
  <key>startColorRed</key><real>1</real>
  <key>startColorGreen</key><real>0.8</real>
  <key>startColorBlue</key><real>0.2</real>
  <key>startColorAlpha</key><real>1</real>
  <key>finishColorRed</key><real>1</real>
  <key>finishColorGreen</key><real>0.2</real>
  <key>finishColorBlue</key><real>0</real>
  <key>finishColorAlpha</key><real>0</real>
  <key>blendFuncSource</key><integer>770</integer>
  <key>blendFuncDestination</key><integer>1</integer>
  <key>emitterType</key><integer>0</integer>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>
)";

class ParticlesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogEnabled(false);
        App::instance().reset();
        App::instance().random().seed(11);
        // Written before any system is created, since createFromFile() reads it from below the
        // root set on the next line.
        dir.write("fx/burst.plist", kBurst);
        App::instance().assets().setRoot(dir.path().string());
    }
    void TearDown() override {
        App::instance().reset();
        eng::setLogEnabled(true);
    }
    // Steps the system by sixtieths of a second without any scene, so 30 frames are half a second.
    static void run(ParticleSystem& p, int frames) {
        for (int i = 0; i < frames; ++i) p.update(1.0f / 60);
    }

    TempFolder dir;
};

TEST_F(ParticlesTest, ADescriptionIsReadWithItsTextureBesideIt) {
    auto p = ParticleSystem::createFromFile("fx/burst.plist");
    const eng::EmitterConfig& c = p->config();
    // The file names only spark.png. The folder of the description is put in front, which keeps
    // the two together wherever they lie.
    EXPECT_EQ(c.texture, "fx/spark.png");
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 0.25f);
    EXPECT_FLOAT_EQ(c.gravity.y, -300);
    EXPECT_FLOAT_EQ(c.sourcePosVar.x, 4);
    EXPECT_FLOAT_EQ(c.endSize, 4);
    EXPECT_FLOAT_EQ(c.endSpin, 90);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.8f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_TRUE(c.additive);
}

TEST_F(ParticlesTest, ABurstEmitsMovesAndDies) {
    auto p = ParticleSystem::createFromFile("fx/burst.plist");
    // Six frames are 0.1 s, and at 80 a second that makes 8 particles. The limit of 9 below leaves
    // room for one more from rounding.
    run(*p, 6);
    ASSERT_FALSE(p->particles().empty());
    // No more than the rate allows: 40 particles over a 0.5 s life is 80 a second.
    EXPECT_LE(p->particles().size(), 9u);
    for (const eng::Particle& q : p->particles()) {
        // All start at height 0 and fly within 10 degrees of straight up at 180 or more. In 0.1 s
        // gravity takes only 30 off that speed, so none can have fallen back yet.
        EXPECT_GT(q.pos.y, 0);
        // 4 is the spread of the starting points. The rest is a generous bound on the sideways
        // way: 0.2 is above the sine of 10 degrees, about 0.17, and 0.2 s is twice the time
        // passed.
        EXPECT_LE(std::abs(q.pos.x), 4 + 0.2f * 200 * 0.2f);
        // Size runs from 16 to 4 and alpha from 1 to 0 over a life, so even the newest particle
        // must have aged a little.
        EXPECT_LT(q.size, 16);
        EXPECT_LT(q.color.a, 1);
    }
    // This makes 18 frames or 0.3 s, past the duration of 0.25 s. Emission is over, but particles
    // may live on, so their number can only fall.
    run(*p, 12);
    EXPECT_FALSE(p->isActive());
    EXPECT_LE(p->particles().size(), 40u);
    const size_t atTheEnd = p->particles().size();
    run(*p, 1);
    EXPECT_LE(p->particles().size(), atTheEnd);
    // The last particles are born at about 0.25 s and live 0.5 s, so they are gone by 0.75 s. With
    // these frames 49 have passed, about 0.82 s.
    run(*p, 30);
    EXPECT_TRUE(p->particles().empty());
}

TEST_F(ParticlesTest, TheSameSeedGivesTheSameParticles) {
    auto a = ParticleSystem::createFromFile("fx/burst.plist");
    run(*a, 10);
    // Both systems use the same generator, so a has to be finished with it before it is wound back
    // for b. Running them in turns would mix their values.
    App::instance().random().seed(11);
    auto b = ParticleSystem::createFromFile("fx/burst.plist");
    run(*b, 10);
    ASSERT_EQ(a->particles().size(), b->particles().size());
    for (size_t i = 0; i < a->particles().size(); ++i) {
        EXPECT_EQ(a->particles()[i].pos, b->particles()[i].pos);
        EXPECT_EQ(a->particles()[i].size, b->particles()[i].size);
    }
}

TEST_F(ParticlesTest, AMissingOrBrokenFileGivesAnEmptySystem) {
    dir.write("fx/broken.plist", "<plist><dict><key>maxParticles</key>");
    // A file that is not there, one that breaks off, and a name that climbs out of the asset root.
    // Each must give an empty system rather than a null pointer, so callers can run and draw it
    // unchecked.
    for (const char* name : {"fx/missing.plist", "fx/broken.plist", "../fx/burst.plist"}) {
        auto p = ParticleSystem::createFromFile(name);
        run(*p, 30);
        EXPECT_TRUE(p->particles().empty()) << name;
        eng::DrawList list;
        p->draw(list, {}, 255, {});
        EXPECT_EQ(list.size(), 0u) << name;
    }
}

// A description from outside may ask for anything: the system stays within a few thousand
// particles, and a number that is not finite is refused, so every particle stays finite.
TEST_F(ParticlesTest, OutrageousNumbersAreBoundedAndNonFiniteOnesRefused) {
    struct Case {
        const char* name;
        std::string keys;  // appended to a small description
        int maxParticles;  // what the system is built with
    };
    // Counts above the limit are cut to 4000; a negative one or one that is not a number becomes
    // 0. An infinite rate, speed or life must not disturb the valid maximum of 50 beside it.
    const Case cases[] = {
        {"huge max", "<key>maxParticles</key><real>1e10</real>", 4000},
        {"huge max and rate",
         "<key>maxParticles</key><integer>2000000000</integer>"
         "<key>emissionRate</key><real>1e30</real>",
         4000},
        {"negative max", "<key>maxParticles</key><real>-1e10</real>", 0},
        {"max not a number", "<key>maxParticles</key><real>nan</real>", 0},
        {"endless rate",
         "<key>maxParticles</key><real>50</real><key>emissionRate</key><real>inf</real>", 50},
        {"endless speed and life",
         "<key>maxParticles</key><real>50</real><key>speed</key><real>inf</real>"
         "<key>particleLifespan</key><real>nan</real><key>gravityy</key><real>-inf</real>"
         "<key>startParticleSize</key><real>1e300</real>",
         50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file name is used for every case, so the description has to be read afresh each
        // time.
        dir.write("fx/wild.plist", "<plist><dict>" + c.keys + "</dict></plist>");
        auto p = ParticleSystem::createFromFile("fx/wild.plist");
        const eng::EmitterConfig& cfg = p->config();
        ASSERT_EQ(cfg.maxParticles,
                  c.maxParticles);  // before running it: unbounded, it eats memory
        EXPECT_TRUE(std::isfinite(cfg.emissionRate));
        EXPECT_TRUE(std::isfinite(cfg.life) && std::isfinite(cfg.speed));
        run(*p, 30);
        EXPECT_LE(p->particles().size(), static_cast<size_t>(c.maxParticles));
        for (const eng::Particle& q : p->particles()) {
            ASSERT_TRUE(std::isfinite(q.pos.x) && std::isfinite(q.pos.y));
            ASSERT_TRUE(std::isfinite(q.size));
        }
    }
}

TEST_F(ParticlesTest, DrawsOneCommandForAllItsParticles) {
    auto p = ParticleSystem::createFromFile("fx/burst.plist");
    run(*p, 10);
    // With more than one particle alive, the single command below shows that they are drawn
    // together.
    ASSERT_GT(p->particles().size(), 1u);
    eng::DrawList list;
    // Scale 2 and an offset of 100, 50. The offset must arrive in the command's transform.
    eng::Affine world{2, 0, 0, 2, 100, 50};
    p->draw(list, world, 128, {255, 0, 0});
    ASSERT_EQ(list.size(), 1u);
    const eng::DrawCommand& cmd = list.commands()[0];
    EXPECT_EQ(cmd.kind, eng::DrawKind::Particles);
    EXPECT_EQ(cmd.node, p.get());
    EXPECT_EQ(cmd.texture, "fx/spark.png");
    EXPECT_TRUE(cmd.additive);
    EXPECT_EQ(cmd.transform.tx, 100);
    EXPECT_EQ(cmd.opacity, 128);
}

TEST_F(ParticlesTest, AFinishedSystemRemovesItselfWhenAsked) {
    auto parent = eng::Node::create();
    auto p = ParticleSystem::createFromFile("fx/burst.plist");
    p->setAutoRemoveOnFinish(true);
    // Watches the system without keeping it alive. The move on the next line leaves the parent as
    // its only owner.
    std::weak_ptr<ParticleSystem> weak = p;
    ParticleSystem* raw = parent->add(std::move(p));
    // At 0.5 s emission has stopped but the particles born last still live, so the system must not
    // have removed itself yet.
    run(*raw, 30);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    // The system goes away inside one of its own updates, after which raw points to nothing. That
    // is why expired() is asked before each step; the 60 only keeps a failure from looping on.
    for (int i = 0; i < 60 && !weak.expired(); ++i) raw->update(1.0f / 60);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_TRUE(weak.expired());
}

TEST_F(ParticlesTest, TheSunBurnsOnWithTheLookItIsGiven) {
    auto sun = ParticleSystem::createSun();
    sun->setTexture("light/fire.png");
    sun->setLife(0.3f);
    sun->setLifeVar(0.2f);
    sun->setStartSize(20);
    // 20 with a spread of 5 gives at most 25, and the blue part is 0.76. The checks below allow
    // 0.01 on top for rounding.
    sun->setStartSizeVar(5);
    sun->setStartColor({0.16f, 0.26f, 0.76f, 1.0f});
    // Two seconds are four times the longest life of 0.3 + 0.2 s, so particles still present show
    // that emission goes on.
    run(*sun, 120);
    EXPECT_TRUE(sun->isActive());
    ASSERT_FALSE(sun->particles().empty());
    for (const eng::Particle& q : sun->particles()) {
        EXPECT_LE(q.size, 25.01f);
        EXPECT_LE(q.color.b, 0.77f);
    }
    sun->stopSystem();
    // One second outlasts every life, so whatever was flying when the system stopped is gone.
    run(*sun, 60);
    EXPECT_TRUE(sun->particles().empty());
    // A stopped system can be started again, and new particles must show within two frames.
    sun->resetSystem();
    run(*sun, 2);
    EXPECT_FALSE(sun->particles().empty());
}

}  // namespace
