// The base of every action: starting on a target and the time keeping of interval actions.
#include "engine/Action.h"

#include <algorithm>

namespace eng {

Action::~Action() {
    *alive_ = false;
}

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

double IntervalAction::step(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
        update(1.0f);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return 0;
}

}  // namespace eng
