// Vertical scroll views. Sections: set-up and geometry, touches (the view's own listener and the
// touches its buttons hand over), motion after release (inertia, spring back, clamp), the scroll
// bar.
//
// The inner container's y position is the offset: minOffset() = viewH - contentH shows the top
// of the content, 0 the bottom. While dragging beyond either end with bounce on, the content
// follows the finger at half speed; after release it springs back.
#include "engine/ScrollView.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/DrawList.h"
#include "engine/Input.h"

namespace eng {
namespace {

constexpr float kTakeOver = 10;       // design units the finger moves before the view scrolls
constexpr double kSpringTime = 0.3;   // seconds to spring back into the limits
constexpr float kFriction = 6;        // inertia decays as exp(-kFriction t)
constexpr float kOverFriction = 30;   // and much faster beyond the limits
constexpr float kMinSpeed = 10;       // design units per second below which motion stops
constexpr float kBarFadeTime = 0.5f;  // the bar fades out this long after scrolling stops
constexpr float kMinBarLength = 8;

}  // namespace

// Draws the scroll bar above the content: the last child of the view.
class ScrollView::Bar : public Node {
  public:
    explicit Bar(const ScrollView* view) : view_(view) {}
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override {
        view_->drawBar(list, world, opacity, color);
    }

  private:
    const ScrollView* view_;
};

// --- Set-up and geometry -----------------------------------------------------------------------

ScrollView::ScrollView() {
    setAnchorPoint({0, 0});
    inner_ = add(Node::create());
    inner_->setAnchorPoint({0, 0});
    addChild(std::make_shared<Bar>(this), INT_MAX);
    enableUpdate();

    auto listener = std::make_shared<TouchListener>();
    listener->swallow = true;
    listener->onBegan = [this](Touch* t) {
        if (!touchEnabled_ || !worldViewRect().containsPoint(t->getLocation())) return false;
        beginTouch(t->getLocation());
        return true;
    };
    listener->onMoved = [this](Touch* t) { moveTouch(t->getLocation()); };
    listener->onEnded = [this](Touch*) { endTouch(); };
    listener->onCancelled = [this](Touch*) { endTouch(); };
    addTouchListener(std::move(listener));
}

Ptr<ScrollView> ScrollView::create() {
    return std::make_shared<ScrollView>();
}

void ScrollView::setViewSize(Size s) {
    setContentSize(s);
}

void ScrollView::setContentSize(Size s) {
    Node::setContentSize(s);
    layoutInner();
}

// The container is never smaller than the view, so short content sits at the top.
void ScrollView::setInnerContainerSize(Size s) {
    requestedInner_ = s;
    layoutInner();
}

void ScrollView::layoutInner() {
    Size view = getContentSize();
    inner_->setContentSize({std::max(requestedInner_.width, view.width),
                            std::max(requestedInner_.height, view.height)});
    stopMotion();
    setOffset(minOffset());
}

Size ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::addContent(Ptr<Node> child, int localZ) {
    inner_->addChild(std::move(child), localZ);
}

float ScrollView::minOffset() const {
    return std::min(0.0f, getContentSize().height - inner_->getContentSize().height);
}

float ScrollView::getInnerOffset() const {
    return inner_->getPositionY();
}

void ScrollView::setOffset(float y) {
    inner_->setPosition(0, y);
}

void ScrollView::jumpToPercentVertical(float percent) {
    float p = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, 100.0f);
    stopMotion();
    setOffset(minOffset() * (1 - p / 100));
}

float ScrollView::getScrolledPercentVertical() const {
    float lo = minOffset();
    if (lo == 0) return 0;
    return (1 - getInnerOffset() / lo) * 100;
}

Rect ScrollView::worldViewRect() const {
    Size s = getContentSize();
    Affine w = nodeToWorldTransform();
    Vec2 corners[] = {w.apply({0, 0}), w.apply({s.width, 0}), w.apply({0, s.height}),
                      w.apply({s.width, s.height})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<Rect> ScrollView::clipForChildren() const {
    return worldViewRect();
}

// --- Touches -------------------------------------------------------------------------------------

bool ScrollView::interceptTouch(Button* sender, int phase, Touch* touch) {
    (void)sender;
    if (!touch) return false;
    switch (static_cast<TouchPhase>(phase)) {
        case TouchPhase::Began:
            if (touchEnabled_) beginTouch(touch->getLocation());
            return false;
        case TouchPhase::Moved:
            return moveTouch(touch->getLocation());
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            return endTouch();
    }
    return false;
}

void ScrollView::beginTouch(Vec2 world) {
    tracking_ = true;
    dragging_ = false;
    touchStart_ = world;
    lastTouch_ = world;
    stopMotion();
}

// Returns whether the view has the touch (the finger went beyond the take-over distance).
bool ScrollView::moveTouch(Vec2 world) {
    if (!tracking_) return false;
    if (!dragging_) {
        if (world.distance(touchStart_) <= kTakeOver) return false;
        dragging_ = true;
        // Catch up with the finger, so the content stays where it was touched.
        lastTouch_ = touchStart_;
        finger_ = fingerFor(getInnerOffset());
    }
    float dy = convertToNodeSpace(world).y - convertToNodeSpace(lastTouch_).y;
    lastTouch_ = world;
    float before = getInnerOffset();
    finger_ += dy;
    setOffset(shownFor(finger_));
    dragMoved_ += getInnerOffset() - before;
    barFade_ = 1;
    return true;
}

// Returns whether the view had taken the touch.
bool ScrollView::endTouch() {
    bool had = dragging_;
    tracking_ = dragging_ = false;
    if (!had || std::abs(velocity_) < kMinSpeed) velocity_ = 0;
    if (!bounce_) {
        setOffset(std::clamp(getInnerOffset(), minOffset(), 0.0f));
    } else if (isOutside(getInnerOffset())) {
        velocity_ = 0;
        startSpring();
    }
    return had;
}

// With bounce, beyond a limit the shown offset moves half as far as the finger.
float ScrollView::shownFor(float finger) const {
    float lo = minOffset();
    if (!bounce_) return std::clamp(finger, lo, 0.0f);
    if (finger > 0) return finger / 2;
    if (finger < lo) return lo + (finger - lo) / 2;
    return finger;
}

float ScrollView::fingerFor(float shown) const {
    float lo = minOffset();
    if (shown > 0) return shown * 2;
    if (shown < lo) return lo + (shown - lo) * 2;
    return shown;
}

bool ScrollView::isOutside(float offset) const {
    return offset > 0 || offset < minOffset();
}

// --- Motion after release -----------------------------------------------------------------------

void ScrollView::update(float dt) {
    if (dt <= 0) return;
    float before = getInnerOffset();
    if (dragging_) {
        // The speed of the last moments of the drag, for the inertia after release.
        velocity_ = 0.5f * velocity_ + 0.5f * dragMoved_ / dt;
        dragMoved_ = 0;
    } else if (!tracking_) {
        clampOrBounce(dt);
    }
    bool moving = dragging_ || getInnerOffset() != before;
    if (moving) {
        barFade_ = 1;
    } else {
        barFade_ = std::max(0.0f, barFade_ - dt / kBarFadeTime);
    }
}

void ScrollView::clampOrBounce(float dt) {
    if (springing_) {
        springTime_ += dt;
        double k = std::min(1.0, springTime_ / kSpringTime);
        float eased = static_cast<float>(1 - std::pow(1 - k, 3));
        setOffset(springFrom_ * (1 - eased) + springTo_ * eased);
        if (k >= 1) springing_ = false;
        return;
    }
    if (velocity_ == 0) return;
    float lo = minOffset();
    float y = getInnerOffset() + velocity_ * dt;
    bool outside = isOutside(y);
    velocity_ *= std::exp(-(outside ? kOverFriction : kFriction) * dt);
    if (!bounce_ && outside) {
        y = std::clamp(y, lo, 0.0f);
        velocity_ = 0;
    }
    setOffset(y);
    if (std::abs(velocity_) < kMinSpeed) {
        velocity_ = 0;
        if (bounce_ && outside) startSpring();
    }
}

void ScrollView::startSpring() {
    springing_ = true;
    springTime_ = 0;
    springFrom_ = getInnerOffset();
    springTo_ = std::clamp(springFrom_, minOffset(), 0.0f);
}

void ScrollView::stopMotion() {
    velocity_ = 0;
    dragMoved_ = 0;
    springing_ = false;
}

void ScrollView::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    // The view itself shows nothing: its content is the inner container, the bar its last child.
    (void)list, (void)world, (void)opacity, (void)color;
}

// --- The scroll bar ----------------------------------------------------------------------------

// The bar runs down the right edge, barCorner_ in from the top-right corner; its length is the
// visible share of the content and its place the scrolled share.
void ScrollView::drawBar(DrawList& list, const Affine& world, uint8_t opacity,
                         Color3B color) const {
    Size view = getContentSize();
    float contentH = inner_->getContentSize().height;
    if (!barEnabled_ || barFade_ <= 0 || contentH <= view.height || barWidth_ <= 0) return;
    float track = view.height - 2 * barCorner_.y;
    if (track <= 0) return;
    float length = std::max(std::min(kMinBarLength, track), track * view.height / contentH);
    float scrolled = std::clamp(getScrolledPercentVertical() / 100, 0.0f, 1.0f);
    float x = view.width - barCorner_.x - barWidth_;
    float y = barCorner_.y + (track - length) * (1 - scrolled);

    DrawCommand c;
    c.kind = DrawKind::Rect;
    c.node = this;
    c.transform = world * Affine{1, 0, 0, 1, x, y};
    c.size = {barWidth_, length};
    c.color = {static_cast<uint8_t>(barColor_.r * color.r / 255),
               static_cast<uint8_t>(barColor_.g * color.g / 255),
               static_cast<uint8_t>(barColor_.b * color.b / 255)};
    c.opacity = static_cast<uint8_t>(std::lround(opacity * barFade_));
    c.clip = list.currentClip;
    c.globalZ = list.currentGlobalZ;
    list.push(std::move(c));
}

}  // namespace eng
