// The App's input: the queue filled between frames and its delivery at the start of a step.
// Listeners are asked topmost first, the reverse of drawing order (drawing level, then tree
// order), over the visible part of the running scene. Each delivery walks a snapshot, so
// listeners may change the tree while they are called.
#include <algorithm>

#include "engine/App.h"

namespace eng {

void App::injectTouch(TouchPhase phase, Vec2 world) {
    QueuedInput q;
    q.phase = phase;
    q.pos = world;
    queue_.push_back(q);
}

void App::injectKey(KeyCode key, bool pressed) {
    QueuedInput q;
    q.isKey = true;
    q.key = key;
    q.pressed = pressed;
    queue_.push_back(q);
}

void App::deliverInput() {
    if (queue_.empty()) return;
    // What the listeners inject now waits for the next frame.
    std::deque<QueuedInput> batch;
    batch.swap(queue_);
    for (const QueuedInput& q : batch) {
        if (q.isKey)
            dispatchKey(q.key, q.pressed);
        else
            dispatchTouch(q.phase, q.pos);
    }
}

// Same walk as drawing: negative z children, the node, the other children; hidden subtrees out.
void App::collectListeners(const Ptr<Node>& n, float parentLevel, bool keys) {
    if (!n->visible_) return;
    float level = n->globalZ_ != 0 ? n->globalZ_ : parentLevel;
    const auto& kids = n->children_;
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) collectListeners(kids[i], level, keys);
    if (keys ? !n->keys_.empty() : !n->touch_.empty()) listenerNodes_.push_back({n, level});
    for (; i < kids.size(); ++i) collectListeners(kids[i], level, keys);
}

// Fills listenerNodes_ topmost first.
void App::listenerOrder(bool keys) {
    listenerNodes_.clear();
    if (!scene_) return;
    Ptr<Node> root = scene_;
    collectListeners(root, 0, keys);
    std::stable_sort(
        listenerNodes_.begin(), listenerNodes_.end(),
        [](const ListenerNode& a, const ListenerNode& b) { return a.level < b.level; });
    std::reverse(listenerNodes_.begin(), listenerNodes_.end());
}

void App::dispatchTouch(TouchPhase phase, Vec2 world) {
    if (phase != TouchPhase::Began) {
        if (!touch_) return;  // nothing is down: a stray move or end
        touch_->moveTo(world);
        deliverToClaimed(phase);
        if (phase != TouchPhase::Moved) {
            touch_.reset();
            claimed_.clear();
        }
        return;
    }
    if (touch_) {  // one finger at a time: the old touch ends where it was
        deliverToClaimed(TouchPhase::Ended);
        claimed_.clear();
    }
    touch_ = std::make_unique<Touch>(nextTouchId_++, world);
    claimed_.clear();
    listenerOrder(false);
    std::vector<std::pair<Ptr<Node>, std::shared_ptr<TouchListener>>> snapshot;
    for (const auto& ln : listenerNodes_)
        for (const auto& l : ln.node->touch_) snapshot.emplace_back(ln.node, l);
    listenerNodes_.clear();
    Touch* t = touch_.get();
    for (const auto& [node, l] : snapshot) {
        if (!l->enabled || !l->onBegan) continue;
        // An earlier listener may have removed or hidden this one's node.
        if (!node->isRunning() || !node->isVisibleInTree()) continue;
        if (!l->onBegan(t)) continue;
        claimed_.emplace_back(node, l);
        if (l->swallow) break;
    }
}

// Moves skip listeners whose node was hidden or removed since the began; the end and the cancel
// still reach a hidden node (so a widget can let go), but never a removed one.
void App::deliverToClaimed(TouchPhase phase) {
    auto claimed = claimed_;
    Touch* t = touch_.get();
    for (const auto& [wn, wl] : claimed) {
        Ptr<Node> node = wn.lock();
        std::shared_ptr<TouchListener> l = wl.lock();
        if (!node || !l || !node->isRunning()) continue;
        switch (phase) {
            case TouchPhase::Moved:
                if (l->enabled && l->onMoved && node->isVisibleInTree()) l->onMoved(t);
                break;
            case TouchPhase::Ended:
                if (l->onEnded) l->onEnded(t);
                break;
            case TouchPhase::Cancelled:
                if (l->onCancelled) l->onCancelled(t);
                break;
            case TouchPhase::Began:
                break;
        }
    }
}

void App::dispatchKey(KeyCode key, bool pressed) {
    listenerOrder(true);
    std::vector<std::pair<Ptr<Node>, std::shared_ptr<KeyListener>>> snapshot;
    for (const auto& ln : listenerNodes_)
        for (const auto& l : ln.node->keys_) snapshot.emplace_back(ln.node, l);
    listenerNodes_.clear();
    for (const auto& [node, l] : snapshot) {
        if (!l->enabled || !node->isRunning()) continue;
        auto& fn = pressed ? l->onPressed : l->onReleased;
        if (fn) fn(key);
    }
}

}  // namespace eng
