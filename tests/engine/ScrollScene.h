#pragma once
// A scroll view of 200 x 300 at (100, 100) over content 900 high (so the offset runs from -600,
// the top shown, to 0), bounce on, above a listener that records the touches passed on to it.
#include <memory>

#include "engine/Input.h"
#include "engine/ScrollView.h"
#include "tests/engine/RunningScene.h"

namespace testing_support {

class ScrollScene : public RunningScene {
  protected:
    void SetUp() override {
        RunningScene::SetUp();
        auto below = std::make_shared<eng::TouchListener>();
        below->onBegan = [this](eng::Touch*) {
            ++belowBegan;
            return true;
        };
        scene->add(eng::Layer::create())->addTouchListener(below);
        view = scene->add(eng::ScrollView::create());
        view->setViewSize({200, 300});
        view->setInnerContainerSize({200, 900});
        view->setPosition(100, 100);
        view->setBounceEnabled(true);
    }
    // A drag in even steps of at most 10 units, one frame each.
    void drag(eng::Vec2 from, eng::Vec2 to, int steps) {
        touch(eng::TouchPhase::Began, from);
        for (int i = 1; i <= steps; ++i)
            touch(eng::TouchPhase::Moved, from + (to - from) * (static_cast<float>(i) / steps));
    }

    eng::ScrollView* view = nullptr;
    int belowBegan = 0;
};

}  // namespace testing_support
