// Node: the actions it owns and its schedules. The App steps both (AppStep.cpp); here they are
// started, stopped and looked up. Stopping while the App steps them only marks them, so a
// callback may stop anything, even the action or schedule that is calling it.
#include <algorithm>

#include "engine/Action.h"
#include "engine/App.h"
#include "engine/Node.h"
#include "engine/Services.h"

namespace eng {

namespace {
// One counter for the schedules of all nodes. It is raised before use, so the first schedule gets
// 1, and one that replaces another under the same key gets a new number.
uint64_t gScheduleSerial = 0;
}

// --- Actions ---------------------------------------------------------------------------------

Action* Node::runAction(ActionPtr action) {
    if (!action) {
        log("runAction: no action given");
        return nullptr;
    }
    // Started now, stepped from the next frame on.
    uint64_t frame = App::instance().frameCount();
    // Only the first start in a frame records the list's length. With 3 actions held and two
    // started in this frame, actionsBefore_ stays 3, so indexes 3 and 4 are the new ones.
    if (actionsFrame_ != frame) {
        actionsFrame_ = frame;
        actionsBefore_ = actions_.size();
    }
    Action* raw = action.get();
    actions_.push_back(std::move(action));
    raw->start(this);
    return raw;
}

void Node::eraseAction(size_t index) {
    actions_.erase(actions_.begin() + static_cast<std::ptrdiff_t>(index));
    // Keeps the boundary between older and new actions on the same element: with a boundary of 3,
    // erasing index 1 makes it 2, while erasing index 4 leaves it.
    if (index < actionsBefore_) --actionsBefore_;
}

void Node::compactActions() {
    // Runs from the back, so an erase shifts only entries already checked.
    for (size_t i = actions_.size(); i-- > 0;)
        if (actions_[i]->isDone()) eraseAction(i);
}

void Node::stopAction(Action* action) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (actions_[i].get() != action) continue;
        action->stop();
        // During stepping the stopped action keeps its place, so indexes stay valid;
        // compactActions() can drop it later.
        if (!steppingActions_) eraseAction(i);
        return;
    }
}

void Node::stopActionByTag(int tag) {
    for (size_t i = 0; i < actions_.size(); ++i) {
        Action* a = actions_[i].get();
        // A finished action may still be in the list, and must not hide a live one with the same
        // tag.
        if (a->tag() != tag || a->isDone()) continue;
        a->stop();
        if (!steppingActions_) eraseAction(i);
        return;
    }
}

void Node::stopAllActions() {
    for (auto& a : actions_) a->stop();
    if (!steppingActions_) {
        actions_.clear();
        actionsBefore_ = 0;
    }
}

Action* Node::getActionByTag(int tag) const {
    for (const auto& a : actions_)
        if (a->tag() == tag && !a->isDone()) return a.get();
    return nullptr;
}

size_t Node::getNumberOfRunningActions() const {
    return static_cast<size_t>(std::count_if(actions_.begin(), actions_.end(),
                                             [](const ActionPtr& a) { return !a->isDone(); }));
}

// --- Schedules -------------------------------------------------------------------------------

void Node::compactSchedules() {
    std::erase_if(schedules_, [](const Schedule& s) { return s.removed; });
}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval) {
    if (!fn) {
        log("schedule: no function given for " + key);
        return;
    }
    // Leaves at most one live schedule per key. During stepping the old entry stays, marked,
    // beside the new one.
    unschedule(key);
    Schedule s;
    s.key = key;
    s.fn = std::move(fn);
    // A negative interval becomes 0.
    s.interval = std::max(0.0f, interval);
    s.serial = ++gScheduleSerial;
    s.frame = App::instance().frameCount();
    schedules_.push_back(std::move(s));
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
    schedule(std::move(fn), key, std::max(0.0f, delay));
    if (!schedules_.empty() && schedules_.back().key == key && !schedules_.back().removed)
        schedules_.back().once = true;
}

void Node::unschedule(const std::string& key) {
    for (auto& s : schedules_)
        if (s.key == key) s.removed = true;
    if (!steppingSchedules_) compactSchedules();
}

void Node::unscheduleAll() {
    // The marks matter during stepping, when the entries outlive this call.
    for (auto& s : schedules_) s.removed = true;
    if (!steppingSchedules_) schedules_.clear();
}

bool Node::isScheduled(const std::string& key) const {
    // A marked entry no longer counts, so a callback that unschedules its own key gets false at
    // once.
    return std::any_of(schedules_.begin(), schedules_.end(),
                       [&](const Schedule& s) { return s.key == key && !s.removed; });
}

}  // namespace eng
