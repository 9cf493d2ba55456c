// The App's last part of a frame: the scene graph flattened into the draw list. Depth first in
// child order (negative z before the node itself), world transforms and cascaded opacity and
// colour carried down, then the commands regrouped by drawing level, keeping their order within
// a level. This runs every frame: it allocates nothing once the lists have grown, and skips the
// regrouping when everything lies on one level.
#include <algorithm>

#include "engine/App.h"

namespace eng {

namespace {
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool sameRect(const Rect& a, const Rect& b) {
    return a.origin.x == b.origin.x && a.origin.y == b.origin.y && a.size.width == b.size.width &&
           a.size.height == b.size.height;
}

// Old commands may name nodes that are gone: only plain values are compared, never pointers
// followed (the texture name is covered by the node's content revision).
bool sameCommand(const DrawCommand& a, const DrawCommand& b) {
    const Affine &s = a.transform, &t = b.transform;
    return a.kind == b.kind && a.nodeId == b.nodeId && a.content == b.content && s.a == t.a &&
           s.b == t.b && s.c == t.c && s.d == t.d && s.tx == t.tx && s.ty == t.ty &&
           a.size.width == b.size.width && a.size.height == b.size.height &&
           sameRect(a.texRect, b.texRect) && a.flipX == b.flipX && a.flipY == b.flipY &&
           a.additive == b.additive && a.texRotated == b.texRotated && a.color.r == b.color.r &&
           a.color.g == b.color.g && a.color.b == b.color.b && a.opacity == b.opacity &&
           a.clip.has_value() == b.clip.has_value() && (!a.clip || sameRect(*a.clip, *b.clip)) &&
           a.globalZ == b.globalZ;
}

bool sameDrawing(const std::vector<DrawCommand>& a, const std::vector<DrawCommand>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameCommand(a[i], b[i])) return false;
    return true;
}
}  // namespace

void App::buildDrawList() {
    // The last frame's commands are kept (swapped, not copied) to tell whether this one differs.
    previousCommands_.swap(drawList_.mutableCommands());
    drawList_.clear();
    drawList_.currentClip.reset();
    drawList_.currentGlobalZ = 0;
    manyLevels_ = false;
    if (!scene_) return;
    drawNode(scene_.get(), Affine::identity(), 255, Color3B::white(), 0);
    drawList_.currentClip.reset();
    drawList_.currentGlobalZ = 0;
    if (manyLevels_) sortByLevel();
    if (!sameDrawing(previousCommands_, drawList_.commands())) drawList_.markChanged();
}

void App::drawNode(Node* n, const Affine& parentWorld, unsigned parentOpacity, Color3B parentColor,
                   float parentLevel) {
    if (!n->visible_) return;
    const Affine world = parentWorld * n->nodeToParentTransform();
    const unsigned opacity = n->opacity_ * parentOpacity / 255;
    const Color3B color{static_cast<uint8_t>(unsigned(n->color_.r) * parentColor.r / 255),
                        static_cast<uint8_t>(unsigned(n->color_.g) * parentColor.g / 255),
                        static_cast<uint8_t>(unsigned(n->color_.b) * parentColor.b / 255)};
    // A scroll view lifted to a level takes its whole content with it.
    const float level = n->globalZ_ != 0 ? n->globalZ_ : parentLevel;

    // The node's own commands get the clip in force for it; everything under it gets that clip
    // narrowed by the node's own (a scroll view's window). Plain values, not optionals, are
    // kept here: this runs for every node of every frame.
    std::optional<Rect>& current = drawList_.currentClip;
    const bool clipped = current.has_value();
    const Rect outer = clipped ? *current : Rect{};
    const std::optional<Rect> own = n->clipForChildren();
    Rect inner;
    if (own) {
        inner = clipped ? intersect(outer, *own) : *own;
        current = inner;
    }

    const auto& kids = n->children_;
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i)
        drawNode(kids[i].get(), world, opacity, color, level);

    if (own) {
        if (clipped)
            current = outer;
        else
            current.reset();
    }
    drawList_.currentGlobalZ = level;
    auto& commands = drawList_.mutableCommands();
    const size_t first = commands.size();
    n->draw(drawList_, world, static_cast<uint8_t>(opacity), color);
    for (size_t k = first; k < commands.size(); ++k) {
        DrawCommand& c = commands[k];
        c.globalZ = level;
        if (clipped)
            c.clip = outer;
        else
            c.clip.reset();
        if (!c.node) c.node = n;
        c.nodeId = c.node->id();
    }
    if (level != 0 && commands.size() > first) manyLevels_ = true;

    if (own) current = inner;
    for (; i < kids.size(); ++i) drawNode(kids[i].get(), world, opacity, color, level);
    if (own) {
        if (clipped)
            current = outer;
        else
            current.reset();
    }
}

// A stable regrouping by level: one counting pass over the few levels in use, into a scratch
// list that is then swapped in (both keep their capacity).
void App::sortByLevel() {
    auto& commands = drawList_.mutableCommands();
    levels_.clear();
    for (const DrawCommand& c : commands)
        if (std::find(levels_.begin(), levels_.end(), c.globalZ) == levels_.end())
            levels_.push_back(c.globalZ);
    if (levels_.size() < 2) return;
    std::sort(levels_.begin(), levels_.end());
    levelScratch_.clear();
    for (float level : levels_)
        for (const DrawCommand& c : commands)
            if (c.globalZ == level) levelScratch_.push_back(c);
    commands.swap(levelScratch_);
}

}  // namespace eng
