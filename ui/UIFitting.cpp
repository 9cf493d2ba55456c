/*
 * Measures how much room a window's contents take and, where they reach past the visible area,
 * works out one scale and one offset that bring them back on screen. layoutExtent walks the node
 * tree and unites the bounds of the pictures, labels and buttons it meets; fitOnScreen then
 * compares that rectangle with visibleAreaFor. No state is kept between calls, so the caller
 * carries the extent from one to the other.
 */
#include "ui/UIFitting.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

namespace uifit {

namespace {

// Room kept between a fitted layout and the screen's edge.
constexpr float kMargin = 4;

eng::Rect bounds(const eng::Affine& t, const eng::Rect& r) {
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // All four corners are tried, because a rotating or mirroring transform can make any of them
    // the outermost one.
    for (eng::Vec2 c : {r.origin, eng::Vec2{r.maxX(), r.minY()}, eng::Vec2{r.minX(), r.maxY()},
                        eng::Vec2{r.maxX(), r.maxY()}}) {
        const eng::Vec2 p = t.apply(c);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

eng::Rect unite(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    const float x1 = std::max(a.maxX(), b.maxX()), y1 = std::max(a.maxY(), b.maxY());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool isThing(const eng::Node* n) {
    return dynamic_cast<const eng::Sprite*>(n) || dynamic_cast<const eng::Label*>(n) ||
           dynamic_cast<const eng::MenuItemImage*>(n) || dynamic_cast<const eng::Button*>(n);
}

bool isButton(const eng::Node* n) {
    return dynamic_cast<const eng::MenuItemImage*>(n) || dynamic_cast<const eng::Button*>(n);
}

// Adds the bounds of the things under `node` (transform `t`: the node's space to the window's).
void collect(const eng::Node* node, const eng::Affine& t, const std::vector<const eng::Node*>& skip,
             eng::Size screen, bool* any, eng::Rect* extent) {
    for (const auto& child : node->children()) {
        const eng::Node* c = child.get();
        if (std::find(skip.begin(), skip.end(), c) != skip.end()) continue;
        const eng::Affine ct = t * c->nodeToParentTransform();
        if (isThing(c)) {
            const eng::Size s = c->getContentSize();
            // A label takes the room of its words, not of the box they are set in.
            const auto* label = dynamic_cast<const eng::Label*>(c);
            const eng::Rect r =
                bounds(ct, label ? label->textBounds() : eng::Rect(0, 0, s.width, s.height));
            const bool empty = r.size.width <= 0 || r.size.height <= 0;
            // One side as long as the screen's is enough to be left out, but the walk still goes
            // on into such a picture's children.
            const bool screenSized = r.size.width >= screen.width || r.size.height >= screen.height;
            if (!empty && !screenSized) {
                *extent = *any ? unite(*extent, r) : r;
                *any = true;
            }
            if (isButton(c)) continue;  // a button's pictures are the button
        }
        collect(c, ct, skip, screen, any, extent);
    }
}

}  // namespace

eng::Rect visibleAreaFor(const eng::Node& window) {
    const eng::App& app = eng::App::instance();
    const eng::Rect world(app.visibleOrigin(), app.visibleSize());
    const eng::Node* parent = window.getParent();
    return parent ? bounds(parent->worldToNodeTransform(), world) : world;
}

eng::Rect layoutExtent(const eng::Node& window, const std::vector<const eng::Node*>& skipped) {
    bool any = false;
    eng::Rect extent;
    // Starting from the identity leaves out the window's own scale and position, so an earlier fit
    // does not change the result.
    collect(&window, eng::Affine::identity(), skipped, eng::App::instance().designSize(), &any,
            &extent);
    return any ? extent : eng::Rect();
}

void fitOnScreen(eng::Node& window, const eng::Rect& extent) {
    const eng::Rect v = visibleAreaFor(window);
    constexpr float slack = 0.5f;
    const bool fits = extent.minX() >= v.minX() - slack && extent.maxX() <= v.maxX() + slack &&
                      extent.minY() >= v.minY() - slack && extent.maxY() <= v.maxY() + slack;
    // An extent without width or height is reset here too, which keeps the divisions below from
    // dividing by zero.
    if (fits || extent.size.width <= 0 || extent.size.height <= 0) {
        window.setScale(1);
        window.setPosition(0, 0);
        return;
    }
    const eng::Rect room(v.minX() + kMargin, v.minY() + kMargin, v.size.width - 2 * kMargin,
                         v.size.height - 2 * kMargin);
    // The scale never goes above 1. With 472 of room, an extent 590 wide gives 472 / 590 = 0.8, if
    // the height asks for no less.
    const float s = std::min(
        {1.0f, room.size.width / extent.size.width, room.size.height / extent.size.height});
    const eng::Vec2 c(v.midX(), v.midY());
    // The extent once scaled about the visible centre, then moved in where it still pokes out.
    const float x0 = c.x + s * (extent.minX() - c.x), x1 = c.x + s * (extent.maxX() - c.x);
    const float y0 = c.y + s * (extent.minY() - c.y), y1 = c.y + s * (extent.maxY() - c.y);
    auto shift = [](float lo, float hi, float roomLo, float roomHi) {
        // The scaled extent is no larger than the room, so it pokes out on one side at most. An
        // unscaled extent from -10 to 200 in a room starting at 4 moves by 14.
        if (lo < roomLo) return roomLo - lo;
        if (hi > roomHi) return roomHi - hi;
        return 0.0f;
    };
    const float dx = shift(x0, x1, room.minX(), room.maxX());
    const float dy = shift(y0, y1, room.minY(), room.maxY());
    window.setScale(s);
    // Counts on the window scaling about its own origin: the offset c * (1 - s) then holds the
    // centre still. With c = 240 and s = 0.8 it is 48, and 0.8 * 240 + 48 = 240.
    window.setPosition(c.x * (1 - s) + dx, c.y * (1 - s) + dy);
}

}  // namespace uifit
