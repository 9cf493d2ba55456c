// Sequences, parallel groups and repeats. Each passes the time its current part did not need on
// to the next part (or the next round) within the same step, so a loop keeps its phase exactly.
// A part's callback may stop or destroy the whole composite: after every part's step the
// composite checks that it is still alive and still running before it goes on.
#include <algorithm>
#include <limits>
#include <string>

#include "engine/Action.h"
#include "engine/Services.h"

namespace eng {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

// A part may take the node out of the scene (a callback, removeSelf). Off-scene actions wait,
// so the composite stops at that point of the step and goes on if the node comes back.
bool inScene(const Node* target) {
    return target && target->isRunning();
}

class Sequence : public Action {
  public:
    explicit Sequence(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    void start(Node* target) override {
        Action::start(target);
        index_ = 0;
        if (!parts_.empty()) parts_[0]->start(target);
    }

    double step(double dt) override {
        if (done_) return dt;
        auto alive = alive_;
        double remaining = dt;
        while (index_ < parts_.size()) {
            Action* part = parts_[index_].get();
            bool wasInScene = inScene(target_);
            double left = part->step(remaining);
            if (!*alive || done_) return 0;
            if (!part->isDone()) return 0;
            if (wasInScene && !inScene(target_)) {
                advance();
                return 0;
            }
            remaining = left;
            advance();
        }
        done_ = true;
        return remaining;
    }

    // Stopping reaches down to the parts, so a part in the middle of its step sees it.
    void stop() override {
        Action::stop();
        if (index_ < parts_.size()) parts_[index_]->stop();
    }

    double duration() const override {
        double sum = 0;
        for (const auto& p : parts_) sum += p->duration();
        return sum;
    }

  private:
    void advance() {
        if (++index_ < parts_.size()) parts_[index_]->start(target_);
    }

    std::vector<ActionPtr> parts_;
    size_t index_ = 0;
};

class Spawn : public Action {
  public:
    explicit Spawn(std::vector<ActionPtr> parts) : parts_(std::move(parts)) {}

    void start(Node* target) override {
        Action::start(target);
        for (auto& p : parts_) p->start(target);
    }

    // Finishes with the step in which its longest part finishes; what that part left over is
    // what the group leaves over.
    double step(double dt) override {
        if (done_) return dt;
        auto alive = alive_;
        double leftover = dt;
        bool running = false;
        bool wasInScene = inScene(target_);
        for (auto& p : parts_) {
            if (p->isDone()) continue;
            if (wasInScene && !inScene(target_)) return 0;
            Action* part = p.get();
            double left = part->step(dt);
            if (!*alive || done_) return 0;
            if (part->isDone()) {
                leftover = std::min(leftover, left);
            } else {
                running = true;
            }
        }
        if (running) return 0;
        done_ = true;
        return leftover;
    }

    void stop() override {
        Action::stop();
        for (auto& p : parts_) p->stop();
    }

    double duration() const override {
        double longest = 0;
        for (const auto& p : parts_) longest = std::max(longest, p->duration());
        return longest;
    }

  private:
    std::vector<ActionPtr> parts_;
};

// Runs its body `times` times, or for ever when times is negative. A body that takes no time
// could never let a frame end, so it is refused: the repeat logs and finishes at once.
class Repeat : public Action {
  public:
    Repeat(ActionPtr body, int times) : body_(std::move(body)), times_(times) {}

    void start(Node* target) override {
        Action::start(target);
        rounds_ = 0;
        refused_ = body_->duration() <= kTimeEpsilon;
        if (refused_) {
            log("action: a repeat whose body takes no time was stopped");
            return;
        }
        body_->start(target);
    }

    double step(double dt) override {
        if (done_) return dt;
        if (refused_ || (times_ >= 0 && rounds_ >= times_)) {
            done_ = true;
            return dt;
        }
        auto alive = alive_;
        double remaining = dt;
        for (;;) {
            bool wasInScene = inScene(target_);
            double left = body_->step(remaining);
            if (!*alive || done_) return 0;
            if (!body_->isDone()) return 0;
            ++rounds_;
            if (times_ >= 0 && rounds_ >= times_) {
                done_ = true;
                return left;
            }
            // A round that used none of the time would spin here for ever.
            if (left >= remaining && remaining > 0) {
                log("action: a repeat whose body takes no time was stopped");
                done_ = true;
                return left;
            }
            remaining = left;
            body_->start(target_);
            if (wasInScene && !inScene(target_)) return 0;
        }
    }

    void stop() override {
        Action::stop();
        body_->stop();
    }

    double duration() const override {
        if (times_ < 0) return kForever;
        return body_->duration() * times_;
    }

  private:
    ActionPtr body_;
    int times_;
    int rounds_ = 0;
    bool refused_ = false;
};

// Drops missing parts, so a composite never has to check for them.
std::vector<ActionPtr> presentParts(std::vector<ActionPtr> parts, const char* what) {
    std::vector<ActionPtr> kept;
    for (auto& p : parts) {
        if (p) {
            kept.push_back(std::move(p));
        } else {
            log(std::string("action: a missing part of a ") + what + " was skipped");
        }
    }
    return kept;
}

}  // namespace

namespace act {

ActionPtr sequence(std::vector<ActionPtr> parts) {
    return std::make_unique<Sequence>(presentParts(std::move(parts), "sequence"));
}

ActionPtr parallel(std::vector<ActionPtr> parts) {
    return std::make_unique<Spawn>(presentParts(std::move(parts), "parallel group"));
}

ActionPtr repeat(ActionPtr body, int times) {
    if (!body) {
        log("action: repeat without a body does nothing");
        return sequence({});
    }
    return std::make_unique<Repeat>(std::move(body), std::max(0, times));
}

ActionPtr forever(ActionPtr body) {
    if (!body) {
        log("action: repeat for ever without a body does nothing");
        return sequence({});
    }
    return std::make_unique<Repeat>(std::move(body), -1);
}

}  // namespace act
}  // namespace eng
