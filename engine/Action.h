#pragma once
// Timed actions. An action is a small value owned by the node that runs it. step(dt) consumes
// game time and hands back what it did not need, so a sequence moves on to its next step within
// the same frame: a 0.5 s wait at 60 frames per second ends exactly on frame 30. A sequence lasts
// the sum of its steps, a parallel group the longest of them. A repeat whose body takes no time
// is an error (logged, the repeat stops), never a hang.
//
// Build actions with the factories in namespace eng::act below, for example
//   node->runAction(act::seq(act::delay(0.5f), act::call([this] { next(); })));
#include <functional>
#include <memory>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace eng {

class Animation;

class Action {
  public:
    // An interval counts as finished this close to its end, so float durations summed from
    // 1/60 s frames end on the frame they should.
    static constexpr double kTimeEpsilon = 1e-6;

    virtual ~Action();
    // (Re)starts the action on a target; called when it begins to run and by repeats.
    virtual void start(Node* target);
    // Advances by dt seconds; returns the time left over (0 unless the action finished within
    // this step). After the step that finishes it, isDone() is true.
    virtual double step(double dt) = 0;
    virtual bool isDone() const { return done_; }
    // Total duration in seconds; 0 for instant actions, infinity for repeat forever.
    virtual double duration() const { return 0; }
    virtual void stop() { done_ = true; }
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

  protected:
    Node* target_ = nullptr;
    bool done_ = false;
    // A callback may destroy the action that runs it (by stopping or removing its node): a step
    // in progress keeps a copy of this flag and touches nothing once it reads false.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  private:
    int tag_ = -1;
};

// An action with a duration that maps elapsed time to a progress 0..1 through update(t).
class IntervalAction : public Action {
  public:
    explicit IntervalAction(double duration) : duration_(duration) {}
    void start(Node* target) override;
    double step(double dt) override;
    double duration() const override { return duration_; }
    // t runs from 0 to 1 (eases may overshoot); called at least once with t = 1.
    virtual void update(float t) = 0;

  protected:
    double duration_;
    double elapsed_ = 0;
};

namespace act {

// Composition. Each takes ownership of its parts.
template <class... A>
ActionPtr seq(A&&... parts);
template <class... A>
ActionPtr spawn(A&&... parts);
ActionPtr sequence(std::vector<ActionPtr> parts);
ActionPtr parallel(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr body, int times);
ActionPtr forever(ActionPtr body);

// Instants.
ActionPtr show();
ActionPtr hide();
ActionPtr call(std::function<void()> fn);
ActionPtr removeSelf();
ActionPtr place(Vec2 position);

// Intervals.
ActionPtr delay(float seconds);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr fadeTo(float seconds, uint8_t opacity);
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 delta);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float sx, float sy);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr tintTo(float seconds, uint8_t r, uint8_t g, uint8_t b);
// `hops` jumps of the given height, ending at the target; at the middle of a hop the node is
// exactly `height` above the straight line.
ActionPtr jumpTo(float seconds, Vec2 position, float height, int hops);
ActionPtr jumpBy(float seconds, Vec2 delta, float height, int hops);
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr rotateBy(float seconds, float degrees);
// Plays the frames of an animation on a Sprite target.
ActionPtr animate(std::shared_ptr<Animation> animation);

// Eases wrap an interval action.
ActionPtr backOut(ActionPtr inner);
ActionPtr backIn(ActionPtr inner);
ActionPtr easeIn(ActionPtr inner, float rate);
ActionPtr easeOut(ActionPtr inner, float rate);
ActionPtr sineInOut(ActionPtr inner);

template <class... A>
ActionPtr seq(A&&... parts) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(parts)), ...);
    return sequence(std::move(v));
}
template <class... A>
ActionPtr spawn(A&&... parts) {
    std::vector<ActionPtr> v;
    (v.push_back(std::forward<A>(parts)), ...);
    return parallel(std::move(v));
}

}  // namespace act
}  // namespace eng
