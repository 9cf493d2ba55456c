// A frame that draws what the frame before drew keeps the draw list's revision, so backends
// present nothing new; anything a player could see change gives a new revision.
#include <gtest/gtest.h>

#include <functional>

#include "engine/Action.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Ptr;

// Puts one sprite and one label on the scene and compares draw list revisions from one frame to
// the next. Both pictures have the same size, so swapping them changes the texture and nothing
// else.
class StillFrame : public testing_support::RunningScene {
  protected:
    void SetUp() override {
        // The override hides the base version, so it is called here, before the scene is filled.
        RunningScene::SetUp();
        picture("a.png", 16, 16);
        picture("b.png", 16, 16);
        sprite = eng::Sprite::create("a.png");
        sprite->setPosition(100, 100);
        scene->addChild(sprite);
        label = eng::Label::createWithTTF("12", "fonts/none.ttf", 20);
        label->setPosition(200, 200);
        scene->addChild(label);
    }
    uint64_t revision() const { return eng::App::instance().drawList().revision(); }

  public:
    // Public because the lambdas in the table of changes are not members of the fixture and need
    // to call it.
    std::string spark() { return picture("spark.png", 8, 8); }

  protected:
    Ptr<eng::Sprite> sprite;
    Ptr<eng::Label> label;
};

TEST_F(StillFrame, NothingChangingKeepsTheRevisionAlsoWithATimerThatDrawsNothing) {
    int ticks = 0;
    scene->schedule([&](float) { ++ticks; }, "tick", 0.1f);
    // The baseline is taken after two frames, so that the first drawing of the scene is not
    // counted as a change.
    frames(2);
    const uint64_t still = revision();
    frames(30);
    EXPECT_EQ(revision(), still);
    // Shows that time did pass and the timer ran, so the steady revision does not come from a
    // scene that stood still.
    EXPECT_GT(ticks, 0);
}

// The text names the case in failure messages and also picks out the one case exempt from the
// settling check, so renaming "live particles" here alone would break that test.
struct ChangeCase {
    const char* what;
    std::function<void(StillFrame&, eng::Scene&, eng::Sprite&, eng::Label&)> change;
};

class StillFrameTable : public StillFrame, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(StillFrameTable, AVisibleChangeGivesANewRevision) {
    frames(2);
    const uint64_t before = revision();
    GetParam().change(*this, *scene, *sprite, *label);
    frames(1);
    EXPECT_NE(revision(), before) << GetParam().what;
    // Once it has settled, the frames are still again.
    const uint64_t after = revision();
    frames(1);
    // Particles keep moving by themselves, so their frames are not expected to settle.
    if (std::string(GetParam().what) != "live particles") {
        EXPECT_EQ(revision(), after) << GetParam().what;
    }
}

const ChangeCase kChanges[] = {
    {"moved", [](StillFrame&, eng::Scene&, eng::Sprite& s, eng::Label&) { s.setPositionX(101); }},
    {"faded", [](StillFrame&, eng::Scene&, eng::Sprite& s, eng::Label&) { s.setOpacity(200); }},
    {"tinted",
     [](StillFrame&, eng::Scene&, eng::Sprite& s, eng::Label&) {
         s.setColor({255, 0, 0});
     }},
    {"another picture of the same size",
     [](StillFrame&, eng::Scene&, eng::Sprite& s, eng::Label&) { s.setTexture("b.png"); }},
    {"hidden", [](StillFrame&, eng::Scene&, eng::Sprite& s, eng::Label&) { s.setVisible(false); }},
    {"new text of the same length",
     [](StillFrame&, eng::Scene&, eng::Sprite&, eng::Label& l) { l.setString("13"); }},
    {"text colour",
     [](StillFrame&, eng::Scene&, eng::Sprite&, eng::Label& l) {
         l.setTextColor({255, 0, 0, 255});
     }},
    {"a node replaced by an equal one",
     [](StillFrame&, eng::Scene& scene, eng::Sprite& s, eng::Label&) {
         auto twin = eng::Sprite::create("a.png");
         twin->setPosition(s.getPosition());
         // The fixture still holds the old sprite, so it outlives its removal. The twin has the
         // same picture and position, yet a new revision is expected: a node's identity counts,
         // not just its looks.
         s.removeFromParent();
         scene.addChild(twin);
     }},
    {"live particles",
     [](StillFrame& t, eng::Scene& scene, eng::Sprite&, eng::Label&) {
         auto sun = eng::ParticleSystem::createSun();
         sun->setTexture(t.spark());
         scene.addChild(sun);
     }},
};

INSTANTIATE_TEST_SUITE_P(Changes, StillFrameTable, ::testing::ValuesIn(kChanges));

TEST_F(StillFrame, ARunningMoveChangesEveryFrameUntilItEnds) {
    frames(2);
    sprite->runAction(eng::act::moveBy(0.1f, {30, 0}));
    uint64_t last = revision();
    for (int i = 0; i < 6; ++i) {
        // Each frame is compared with the one just before it, so a single repeated frame in the
        // middle of the move fails the test.
        frames(1);
        EXPECT_NE(revision(), last) << "frame " << i;
        last = revision();
    }
    // Lets the move finish before the new baseline is taken; a last step after it would look like
    // a change.
    frames(3);
    last = revision();
    frames(5);
    EXPECT_EQ(revision(), last);
}

TEST_F(StillFrame, ANewSceneIsNewEvenWhenItLooksTheSame) {
    frames(2);
    const uint64_t before = revision();
    eng::App::instance().runScene(eng::Scene::create());
    frames(1);
    EXPECT_NE(revision(), before);
}

}  // namespace
