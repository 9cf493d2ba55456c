#pragma once
// Touch and key input. Dispatch follows the scene graph: listeners of the topmost node first
// (reverse drawing order). A hidden node, or one under a hidden ancestor, gets no touch. A
// listener whose began returns false gets neither the moves nor the end of that touch. A
// swallowing listener that takes a began keeps that touch from every listener below it. A node
// hidden during a touch gets no more moves but still its end or cancel (so a widget can let go);
// a node taken out of the running scene gets nothing more. Key listeners of every visible node
// in the running scene get each key, topmost first, none swallowing.
#include <functional>
#include <memory>

#include "engine/Types.h"

namespace eng {

class Touch {
  public:
    Touch(int id, Vec2 start) : id_(id), start_(start), previous_(start), location_(start) {}
    int getId() const { return id_; }
    // World (design) coordinates.
    Vec2 getLocation() const { return location_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getDelta() const { return location_ - previous_; }
    void moveTo(Vec2 p) {
        previous_ = location_;
        location_ = p;
    }

  private:
    int id_;
    Vec2 start_, previous_, location_;
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchListener {
    std::function<bool(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void(Touch*)> onCancelled;
    bool swallow = false;
    bool enabled = true;
};

// A listener that hands every phase of a touch to the owner's onTouchBegan, onTouchMoved,
// onTouchEnded and onTouchCancelled. The owner must outlive it (attach it to the owner itself).
template <class Owner>
std::shared_ptr<TouchListener> forwardTouchesTo(Owner* owner, bool swallow = false) {
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [owner](Touch* t) { return owner->onTouchBegan(t); };
    l->onMoved = [owner](Touch* t) { owner->onTouchMoved(t); };
    l->onEnded = [owner](Touch* t) { owner->onTouchEnded(t); };
    l->onCancelled = [owner](Touch* t) { owner->onTouchCancelled(t); };
    l->swallow = swallow;
    return l;
}

// Key codes the game uses; Back is the phone's back key (Escape / Backspace on a desktop). The
// function keys exist only on a desktop, where its tools may give them a meaning of their own.
enum class KeyCode : int {
    None = 0,
    Back = 6,
    Other = 1000,
    F1 = 1001,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
};

struct KeyListener {
    std::function<void(KeyCode)> onPressed;
    std::function<void(KeyCode)> onReleased;
    bool enabled = true;
};

}  // namespace eng
