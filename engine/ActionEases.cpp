// Eases reshape the progress of an interval action. Every curve starts at exactly 0 and ends at
// exactly 1, so an eased action still lands on its end value.
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/Services.h"

namespace eng {
namespace {

// The usual overshoot of a back ease: about 10 % beyond the end.
constexpr float kBack = 1.70158f;

class Ease : public IntervalAction {
  public:
    using Curve = float (*)(float t, float rate);
    Ease(std::unique_ptr<IntervalAction> inner, Curve curve, float rate)
        : IntervalAction(inner->duration()), inner_(std::move(inner)), curve_(curve), rate_(rate) {}
    void start(Node* target) override {
        IntervalAction::start(target);
        inner_->start(target);
    }
    void update(float t) override {
        if (t <= 0) {
            inner_->update(0);
        } else if (t >= 1) {
            inner_->update(1);
        } else {
            inner_->update(curve_(t, rate_));
        }
    }

  private:
    std::unique_ptr<IntervalAction> inner_;
    Curve curve_;
    float rate_;
};

float backOutCurve(float t, float) {
    float u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
float backInCurve(float t, float) {
    return t * t * ((kBack + 1) * t - kBack);
}
float easeInCurve(float t, float rate) {
    return std::pow(t, rate);
}
float easeOutCurve(float t, float rate) {
    return 1 - std::pow(1 - t, rate);
}
float sineInOutCurve(float t, float) {
    return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1);
}

// Only interval actions have a progress to reshape; anything else runs as it is.
ActionPtr wrap(ActionPtr inner, Ease::Curve curve, float rate) {
    auto* interval = dynamic_cast<IntervalAction*>(inner.get());
    if (!interval) {
        log("action: an ease needs an interval action; it runs without the ease");
        return inner;
    }
    inner.release();
    return std::make_unique<Ease>(std::unique_ptr<IntervalAction>(interval), curve, rate);
}

// A rate that is not positive would jump straight to the end; it falls back to linear.
float positiveRate(float rate) {
    if (rate > 0) return rate;
    log("action: an ease rate must be positive; using 1");
    return 1;
}

}  // namespace

namespace act {

ActionPtr backOut(ActionPtr inner) {
    return wrap(std::move(inner), backOutCurve, 0);
}
ActionPtr backIn(ActionPtr inner) {
    return wrap(std::move(inner), backInCurve, 0);
}
ActionPtr easeIn(ActionPtr inner, float rate) {
    return wrap(std::move(inner), easeInCurve, positiveRate(rate));
}
ActionPtr easeOut(ActionPtr inner, float rate) {
    return wrap(std::move(inner), easeOutCurve, positiveRate(rate));
}
ActionPtr sineInOut(ActionPtr inner) {
    return wrap(std::move(inner), sineInOutCurve, 0);
}

}  // namespace act
}  // namespace eng
