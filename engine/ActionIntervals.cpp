// Actions that change a property of their target over time. Each reads its starting value in
// start(), so an action reused by a repeat begins from wherever the node is then, and each lands
// exactly on its end value at t = 1.
#include <algorithm>
#include <cmath>

#include "engine/Action.h"

namespace eng {
namespace {

// Both ends exact: a * (1 - t) + b * t gives a at t = 0 and b at t = 1.
float lerp(float a, float b, float t) {
    return a * (1 - t) + b * t;
}
Vec2 lerp(Vec2 a, Vec2 b, float t) {
    return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
}
// Eases may overshoot; a channel stays within 0..255.
uint8_t lerpChannel(uint8_t a, uint8_t b, float t) {
    float v = std::round(lerp(a, b, t));
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}
// A negative or non-number duration is taken as none.
double seconds(float s) {
    return s > 0 ? static_cast<double>(s) : 0.0;
}

class Delay : public IntervalAction {
  public:
    using IntervalAction::IntervalAction;
    void update(float) override {}
};

class FadeTo : public IntervalAction {
  public:
    FadeTo(double d, uint8_t to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (target) from_ = target->getOpacity();
    }
    void update(float t) override {
        if (target_) target_->setOpacity(lerpChannel(from_, to_, t));
    }

  private:
    uint8_t from_ = 0, to_;
};

class TintTo : public IntervalAction {
  public:
    TintTo(double d, Color3B to) : IntervalAction(d), to_(to) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (target) from_ = target->getColor();
    }
    void update(float t) override {
        if (!target_) return;
        target_->setColor({lerpChannel(from_.r, to_.r, t), lerpChannel(from_.g, to_.g, t),
                           lerpChannel(from_.b, to_.b, t)});
    }

  private:
    Color3B from_, to_;
};

// Moves (and jumps) go to an absolute target or by a delta from the position at start.
class Move : public IntervalAction {
  public:
    Move(double d, Vec2 value, bool relative, float height = 0, int hops = 0)
        : IntervalAction(d),
          value_(value),
          relative_(relative),
          height_(height),
          hops_(std::max(0, hops)) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (!target) return;
        from_ = target->getPosition();
        to_ = relative_ ? from_ + value_ : value_;
    }
    // y = line + height * 4 f (1 - f), f the fraction of the current hop: exactly `height`
    // above the line in the middle of a hop, on the line where hops meet and at the end.
    void update(float t) override {
        if (!target_) return;
        Vec2 p = lerp(from_, to_, t);
        if (hops_ > 0 && height_ != 0) {
            float h = t * static_cast<float>(hops_);
            float f = h - std::floor(h);
            p.y += height_ * 4 * f * (1 - f);
        }
        target_->setPosition(p);
    }

  private:
    Vec2 value_, from_, to_;
    bool relative_;
    float height_;
    int hops_;
};

class Scale : public IntervalAction {
  public:
    Scale(double d, float sx, float sy, bool relative)
        : IntervalAction(d), sx_(sx), sy_(sy), relative_(relative) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (!target) return;
        from_ = {target->getScaleX(), target->getScaleY()};
        to_ = relative_ ? Vec2{from_.x * sx_, from_.y * sy_} : Vec2{sx_, sy_};
    }
    void update(float t) override {
        if (target_) target_->setScale(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
    }

  private:
    float sx_, sy_;
    bool relative_;
    Vec2 from_, to_;
};

// Turns straight from the rotation at start to the given angle (no shortest way round), or by
// the given angle.
class Rotate : public IntervalAction {
  public:
    Rotate(double d, float degrees, bool relative)
        : IntervalAction(d), degrees_(degrees), relative_(relative) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        if (!target) return;
        from_ = target->getRotation();
        to_ = relative_ ? from_ + degrees_ : degrees_;
    }
    void update(float t) override {
        if (target_) target_->setRotation(lerp(from_, to_, t));
    }

  private:
    float degrees_;
    bool relative_;
    float from_ = 0, to_ = 0;
};

}  // namespace

namespace act {

ActionPtr delay(float s) {
    return std::make_unique<Delay>(seconds(s));
}
ActionPtr fadeIn(float s) {
    return std::make_unique<FadeTo>(seconds(s), 255);
}
ActionPtr fadeOut(float s) {
    return std::make_unique<FadeTo>(seconds(s), 0);
}
ActionPtr fadeTo(float s, uint8_t opacity) {
    return std::make_unique<FadeTo>(seconds(s), opacity);
}
ActionPtr moveTo(float s, Vec2 p) {
    return std::make_unique<Move>(seconds(s), p, false);
}
ActionPtr moveBy(float s, Vec2 d) {
    return std::make_unique<Move>(seconds(s), d, true);
}
ActionPtr scaleTo(float s, float scale) {
    return std::make_unique<Scale>(seconds(s), scale, scale, false);
}
ActionPtr scaleTo(float s, float sx, float sy) {
    return std::make_unique<Scale>(seconds(s), sx, sy, false);
}
ActionPtr scaleBy(float s, float f) {
    return std::make_unique<Scale>(seconds(s), f, f, true);
}
ActionPtr tintTo(float s, uint8_t r, uint8_t g, uint8_t b) {
    return std::make_unique<TintTo>(seconds(s), Color3B{r, g, b});
}
ActionPtr jumpTo(float s, Vec2 p, float height, int hops) {
    return std::make_unique<Move>(seconds(s), p, false, height, hops);
}
ActionPtr jumpBy(float s, Vec2 d, float height, int hops) {
    return std::make_unique<Move>(seconds(s), d, true, height, hops);
}
ActionPtr rotateTo(float s, float degrees) {
    return std::make_unique<Rotate>(seconds(s), degrees, false);
}
ActionPtr rotateBy(float s, float degrees) {
    return std::make_unique<Rotate>(seconds(s), degrees, true);
}

}  // namespace act
}  // namespace eng
