// Button widgets. Inside a scroll view a button hands each touch to the view first; when the
// view takes the touch over (the finger started to scroll the list) the button cancels and
// stops reporting, but keeps handing the rest of the touch on so the view can go on scrolling.
#include "engine/Button.h"

#include "engine/Input.h"
#include "engine/ScrollView.h"

namespace eng {
namespace {

Ptr<Sprite> pictureOrEmpty(const std::string& file) {
    return file.empty() ? std::make_shared<Sprite>() : Sprite::create(file);
}

ScrollView* scrollViewAbove(const Node* node) {
    for (Node* p = node->getParent(); p; p = p->getParent()) {
        if (auto* view = dynamic_cast<ScrollView*>(p)) return view;
    }
    return nullptr;
}

}  // namespace

Button::Button() {
    setAnchorPoint({0.5f, 0.5f});
    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](Touch* t) { return touchBegan(t); };
    listener->onMoved = [this](Touch* t) { touchMoved(t); };
    listener->onEnded = [this](Touch* t) { touchEnded(t, false); };
    listener->onCancelled = [this](Touch* t) { touchEnded(t, true); };
    addTouchListener(std::move(listener));
}

Ptr<Button> Button::create(const std::string& normal, const std::string& pressed) {
    auto button = std::make_shared<Button>();
    button->normal_ = button->add(pictureOrEmpty(normal));
    button->pressed_ = button->add(pictureOrEmpty(pressed));
    for (Sprite* s : {button->normal_, button->pressed_}) {
        s->setAnchorPoint({0, 0});
        s->setPosition(0, 0);
    }
    button->setContentSize(button->normal_->getContentSize());
    button->setHighlighted(false);
    return button;
}

void Button::cancelTouch() {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    report(TouchEventType::Cancelled);
}

bool Button::isInside(Vec2 world) const {
    if (!hitTest(world)) return false;
    ScrollView* view = scrollViewAbove(this);
    return !view || view->worldViewRect().containsPoint(world);
}

bool Button::touchBegan(Touch* t) {
    if (!enabled_ || !isInside(t->getLocation())) return false;
    auto keep = weak_from_this().lock();
    tracking_ = true;
    handedOver_ = false;
    if (ScrollView* view = scrollViewAbove(this)) {
        if (view->interceptTouch(this, static_cast<int>(TouchPhase::Began), t)) {
            handedOver_ = true;
            tracking_ = false;
            return true;
        }
    }
    setHighlighted(true);
    report(TouchEventType::Began);
    return true;
}

void Button::touchMoved(Touch* t) {
    auto keep = weak_from_this().lock();
    if (handOver(TouchPhase::Moved, t) || !tracking_) return;
    setHighlighted(isInside(t->getLocation()));
    report(TouchEventType::Moved);
}

void Button::touchEnded(Touch* t, bool cancelled) {
    auto keep = weak_from_this().lock();
    if (handOver(cancelled ? TouchPhase::Cancelled : TouchPhase::Ended, t) || !tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    bool inside = !cancelled && isInside(t->getLocation());
    report(inside ? TouchEventType::Ended : TouchEventType::Cancelled);
}

// Hands the touch to the scroll view above; true when the view has it, from now on or already.
bool Button::handOver(TouchPhase phase, Touch* t) {
    ScrollView* view = scrollViewAbove(this);
    if (!view) return false;
    bool taken = view->interceptTouch(this, static_cast<int>(phase), t);
    if (handedOver_) return true;
    if (!taken) return false;
    handedOver_ = true;
    cancelTouch();
    return true;
}

void Button::setHighlighted(bool h) {
    highlighted_ = h;
    bool pressedLook = h && pressed_ && pressed_->hasPicture();
    if (normal_) normal_->setVisible(!pressedLook);
    if (pressed_) pressed_->setVisible(pressedLook);
}

void Button::report(TouchEventType type) {
    if (!listener_) return;
    auto l = listener_;
    l(this, type);
}

}  // namespace eng
