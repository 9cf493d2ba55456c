#pragma once
// A vertical scroll view: a window of viewSize onto an inner container of its own size. A drag
// scrolls it (with bounce at the ends when enabled); once the finger has moved beyond a small
// threshold the view takes the touch over and cancels the touch of a button inside it. Children
// are clipped to the view. Anchor (0, 0) by default; content goes into the inner container, whose
// (0, 0) is the bottom-left corner of the content.
#include <optional>

#include "engine/Node.h"

namespace eng {

class Button;
class Touch;

class ScrollView : public Node {
  public:
    ScrollView();
    static Ptr<ScrollView> create();

    void setViewSize(Size s);              // also the content size of the view node
    void setContentSize(Size s) override;  // the same as setViewSize
    Size getViewSize() const { return getContentSize(); }
    void setInnerContainerSize(Size s);
    Size getInnerContainerSize() const;
    Node* getInnerContainer() const { return inner_; }
    void addContent(Ptr<Node> child, int localZ = 0);

    void setBounceEnabled(bool b) { bounce_ = b; }
    void setTouchEnabled(bool t) { touchEnabled_ = t; }
    void setScrollBarEnabled(bool e) { barEnabled_ = e; }
    void setScrollBarWidth(float w) { barWidth_ = w; }
    void setScrollBarColor(Color3B c) { barColor_ = c; }
    void setScrollBarPositionFromCorner(Vec2 p) { barCorner_ = p; }
    // 0 shows the top of the content, 100 the bottom.
    void jumpToPercentVertical(float percent);
    float getScrolledPercentVertical() const;
    // Offset of the inner container (its y position): from viewHeight - contentHeight (top) to 0.
    float getInnerOffset() const;
    bool isScrolling() const { return dragging_; }

    // Buttons inside the view hand their touches here first; returns true when the view has
    // taken the touch over (the button must then cancel).
    bool interceptTouch(Button* sender, int phase, Touch* touch);
    // The view's rectangle in world space, for clipping and for hit tests of its buttons.
    Rect worldViewRect() const;
    // Everything under the view is clipped to its rectangle (the draw-list builder asks).
    std::optional<Rect> clipForChildren() const override;

    void update(float dt) override;
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    class Bar;
    void layoutInner();
    float minOffset() const;
    void setOffset(float y);
    void beginTouch(Vec2 world);
    bool moveTouch(Vec2 world);
    bool endTouch();
    float shownFor(float finger) const;
    float fingerFor(float shown) const;
    bool isOutside(float offset) const;
    void startSpring();
    void stopMotion();
    void drawBar(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) const;
    void clampOrBounce(float dt);
    Node* inner_ = nullptr;
    bool bounce_ = false, touchEnabled_ = true, barEnabled_ = true;
    float barWidth_ = 4;
    Color3B barColor_{255, 255, 255};
    Vec2 barCorner_{2, 2};
    bool dragging_ = false, tracking_ = false;
    Vec2 touchStart_;
    float velocity_ = 0;
    float barFade_ = 0;
    Size requestedInner_;
    Vec2 lastTouch_;
    float finger_ = 0;     // where the finger would have put the offset, before the bounce halving
    float dragMoved_ = 0;  // offset change since the last update, for the release speed
    bool springing_ = false;
    double springTime_ = 0;
    float springFrom_ = 0, springTo_ = 0;
};

}  // namespace eng
