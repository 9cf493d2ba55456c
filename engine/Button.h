#pragma once
// Button widgets that report the kinds of a touch: began, moved, ended (released on the button)
// and cancelled (released outside it, or taken over by a scroll view that started to scroll).
// Inside a ScrollView a button only takes touches inside the view's visible rectangle.
#include <functional>
#include <string>

#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

namespace eng {

enum class TouchEventType { Began, Moved, Ended, Cancelled };

class Button : public Node {
  public:
    using Listener = std::function<void(Button* sender, TouchEventType type)>;
    Button();
    static Ptr<Button> create(const std::string& normal, const std::string& pressed);
    void addTouchEventListener(Listener l) { listener_ = std::move(l); }
    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    bool isHighlighted() const { return highlighted_; }
    // Ends the current touch with a Cancelled event (a scroll view calls this).
    void cancelTouch();
    Sprite* getNormalImage() const { return normal_; }
    Sprite* getPressedImage() const { return pressed_; }

  private:
    bool touchBegan(Touch* t);
    void touchMoved(Touch* t);
    void touchEnded(Touch* t, bool cancelled);
    bool handOver(TouchPhase phase, Touch* t);
    bool isInside(Vec2 world) const;
    void report(TouchEventType type);
    void setHighlighted(bool h);
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Listener listener_;
    bool enabled_ = true;
    bool highlighted_ = false;
    bool tracking_ = false;
    bool handedOver_ = false;  // a scroll view took the current touch over
};

}  // namespace eng
