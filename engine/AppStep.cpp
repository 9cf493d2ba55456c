// The App's game-time part of a frame: node updates and schedules, then actions. Both walk a
// snapshot of the running scene taken once per frame, which holds its nodes alive, so a callback
// may remove or destroy anything; a node that left the scene meanwhile gets no more steps.
#include <algorithm>

#include "engine/Action.h"
#include "engine/App.h"

namespace eng {

namespace {
// Time is summed in doubles; this absorbs their rounding so that 30 steps of 1/60 make 0.5.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void App::collectStepNodes(const Ptr<Node>& n) {
    if (n->wantsUpdate_ || !n->schedules_.empty()) updateNodes_.push_back(n);
    if (!n->actions_.empty()) actionNodes_.push_back(n);
    for (const auto& c : n->children_) collectStepNodes(c);
}

void App::runUpdatesAndSchedules(double dt) {
    updateNodes_.clear();
    actionNodes_.clear();
    if (!scene_) return;
    Ptr<Node> root = scene_;
    collectStepNodes(root);
    for (const auto& p : updateNodes_) {
        Node* n = p.get();
        if (!n->isRunning()) continue;
        if (n->wantsUpdate_) n->update(static_cast<float>(dt));
        if (!n->schedules_.empty() && n->isRunning()) runSchedules(n, dt);
    }
    updateNodes_.clear();
}

void App::runSchedules(Node* n, double dt) {
    n->steppingSchedules_ = true;
    for (size_t i = 0; i < n->schedules_.size(); ++i) {
        Node::Schedule& s = n->schedules_[i];
        if (s.removed || s.frame == frames_) continue;
        s.elapsed += dt;
        if (s.interval > 0 && s.elapsed < s.interval - kTimeSlack) continue;
        double since = s.elapsed;
        bool once = s.once;
        if (once)
            s.removed = true;
        else
            s.elapsed = s.interval > 0 ? std::max(0.0, s.elapsed - s.interval) : 0.0;
        // The function is moved out while it runs: a callback that schedules something may
        // grow the vector, and must not move the function it is running in.
        uint64_t serial = s.serial;
        std::function<void(float)> fn = std::move(s.fn);
        s.fn = nullptr;
        fn(static_cast<float>(since));
        if (!once) {
            auto it =
                std::find_if(n->schedules_.begin(), n->schedules_.end(),
                             [serial](const Node::Schedule& x) { return x.serial == serial; });
            if (it != n->schedules_.end() && !it->removed) it->fn = std::move(fn);
        }
        if (!n->isRunning()) break;
    }
    n->steppingSchedules_ = false;
    n->compactSchedules();
}

void App::runActions(double dt) {
    for (const auto& p : actionNodes_) {
        Node* n = p.get();
        if (!n->actions_.empty() && n->isRunning()) stepActions(n, dt);
    }
    actionNodes_.clear();
}

void App::stepActions(Node* n, double dt) {
    // Actions started during this frame wait for the next one.
    size_t count = n->actions_.size();
    if (n->actionsFrame_ == frames_) count = std::min(count, n->actionsBefore_);
    n->steppingActions_ = true;
    for (size_t i = 0; i < count && i < n->actions_.size(); ++i) {
        Action* a = n->actions_[i].get();
        if (a->isDone()) continue;
        if (i > 0 && !n->isRunning()) break;  // an earlier action took the node out
        a->step(dt);
    }
    n->steppingActions_ = false;
    n->compactActions();
}

}  // namespace eng
