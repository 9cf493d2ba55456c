// Actions that take no time: they act in the step that reaches them and hand the whole step on.
#include "engine/Action.h"
#include "engine/Services.h"

namespace eng {
namespace {

class Instant : public Action {
  public:
    // Marks itself done before acting: the act may destroy this action, which must then not be
    // touched again.
    double step(double dt) override {
        if (done_) return dt;
        done_ = true;
        act();
        return dt;
    }

  protected:
    virtual void act() = 0;
};

class Show : public Instant {
  public:
    explicit Show(bool visible) : visible_(visible) {}

  protected:
    void act() override {
        if (target_) target_->setVisible(visible_);
    }

  private:
    bool visible_;
};

class Place : public Instant {
  public:
    explicit Place(Vec2 position) : position_(position) {}

  protected:
    void act() override {
        if (target_) target_->setPosition(position_);
    }

  private:
    Vec2 position_;
};

// A callback may stop every action of its node or take the node out of the tree. The node is
// held for the length of the call, and the function is copied first, because this action (and
// the function it owns) may be gone when the call returns.
class Call : public Instant {
  public:
    explicit Call(std::function<void()> fn) : fn_(std::move(fn)) {}

  protected:
    void act() override {
        if (!fn_) return;
        std::shared_ptr<Node> keep = target_ ? target_->weak_from_this().lock() : nullptr;
        auto fn = fn_;
        fn();
    }

  private:
    std::function<void()> fn_;
};

class RemoveSelf : public Instant {
  protected:
    void act() override {
        if (!target_) return;
        std::shared_ptr<Node> keep = target_->weak_from_this().lock();
        target_->removeFromParent();
    }
};

}  // namespace

namespace act {

ActionPtr show() {
    return std::make_unique<Show>(true);
}
ActionPtr hide() {
    return std::make_unique<Show>(false);
}
ActionPtr place(Vec2 position) {
    return std::make_unique<Place>(position);
}
ActionPtr removeSelf() {
    return std::make_unique<RemoveSelf>();
}

ActionPtr call(std::function<void()> fn) {
    if (!fn) log("action: call without a function does nothing");
    return std::make_unique<Call>(std::move(fn));
}

}  // namespace act
}  // namespace eng
