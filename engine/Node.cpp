// Node: the tree (ownership, z order), geometry and cascading appearance. Actions and schedules
// live in NodeActions.cpp.
#include "engine/Node.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/App.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Services.h"

namespace eng {

namespace {
// Shared by every node, so "added earlier" means the same thing across the whole tree.
uint64_t gArrival = 0;
uint64_t gNodeIds = 0;

bool drawsBefore(const Ptr<Node>& a, const Ptr<Node>& b) {
    if (a->getLocalZOrder() != b->getLocalZOrder())
        return a->getLocalZOrder() < b->getLocalZOrder();
    return a->arrivalOrder() < b->arrivalOrder();
}
}  // namespace

Node::Node() : id_(++gNodeIds) {}

Node::~Node() {
    // Children that someone else still holds become roots of their own.
    for (auto& c : children_) c->parent_ = nullptr;
}

// --- Tree ------------------------------------------------------------------------------------

void Node::addChild(Ptr<Node> child, int localZ) {
    if (!child) {
        log("addChild: no node given");
        return;
    }
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child.get()) {
            log("addChild: a node cannot hold itself or one of its ancestors");
            return;
        }
    }
    if (child->parent_) child->parent_->removeChild(child.get());  // child stays alive: we hold it
    child->parent_ = this;
    child->localZ_ = localZ;
    child->arrival_ = ++gArrival;
    // The newcomer arrived last, so it goes after every child of the same or a lower z; the list
    // stays sorted without a sort.
    auto at = std::upper_bound(children_.begin(), children_.end(), localZ,
                               [](int z, const Ptr<Node>& c) { return z < c->localZ_; });
    children_.insert(at, std::move(child));
}

void Node::removeChild(Node* child) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return;
    Ptr<Node> keep = std::move(*it);  // destroyed at the end, once the tree is consistent again
    children_.erase(it);
    keep->parent_ = nullptr;
}

void Node::removeAllChildren() {
    std::vector<Ptr<Node>> gone;
    gone.swap(children_);
    for (auto& c : gone) c->parent_ = nullptr;
}

void Node::removeFromParent() {
    // May destroy this node: nothing may touch members after the call.
    if (parent_) parent_->removeChild(this);
}

std::vector<Ptr<Node>> Node::getChildren() const {
    return children_;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) parent_->sortChildren();
}

void Node::sortChildren() {
    // Arrival orders are unique, so a plain sort is stable and needs no buffer.
    std::sort(children_.begin(), children_.end(), drawsBefore);
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

bool Node::isRunning() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    const Scene* scene = App::instance().runningScene();
    return scene && n == scene;
}

// --- Geometry --------------------------------------------------------------------------------

Affine Node::nodeToParentTransform() const {
    if (rotation_ != trigFor_) {
        float rad = rotation_ * 3.14159265358979323846f / 180.0f;
        sin_ = std::sin(rad);
        cos_ = std::cos(rad);
        trigFor_ = rotation_;
    }
    // T(position) * R(clockwise) * S(scale) * T(-anchor in points).
    Size cs = getContentSize();
    float ax = anchor_.x * cs.width, ay = anchor_.y * cs.height;
    Affine m;
    m.a = cos_ * scaleX_;
    m.b = -sin_ * scaleX_;
    m.c = sin_ * scaleY_;
    m.d = cos_ * scaleY_;
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) m = p->nodeToParentTransform() * m;
    return m;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Rect Node::getBoundingBox() const {
    Affine m = nodeToParentTransform();
    Size cs = getContentSize();
    Vec2 corners[4] = {m.apply({0, 0}), m.apply({cs.width, 0}), m.apply({0, cs.height}),
                       m.apply({cs.width, cs.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Node::hitTest(Vec2 world) const {
    Size cs = getContentSize();
    return Rect(0, 0, cs.width, cs.height).containsPoint(convertToNodeSpace(world));
}

// --- Appearance ------------------------------------------------------------------------------

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// Worked from the root down, exactly as the draw list does, so both round alike.
uint8_t Node::getDisplayedOpacity() const {
    if (!parent_) return opacity_;
    return static_cast<uint8_t>(unsigned(opacity_) * parent_->getDisplayedOpacity() / 255);
}

Color3B Node::getDisplayedColor() const {
    if (!parent_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return {static_cast<uint8_t>(unsigned(color_.r) * p.r / 255),
            static_cast<uint8_t>(unsigned(color_.g) * p.g / 255),
            static_cast<uint8_t>(unsigned(color_.b) * p.b / 255)};
}

// --- Input and drawing -------------------------------------------------------------------------

void Node::addTouchListener(std::shared_ptr<TouchListener> listener) {
    if (listener) touch_.push_back(std::move(listener));
}

void Node::addKeyListener(std::shared_ptr<KeyListener> listener) {
    if (listener) keys_.push_back(std::move(listener));
}

void Node::removeAllListeners() {
    touch_.clear();
    keys_.clear();
}

void Node::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    (void)list;
    (void)world;
    (void)opacity;
    (void)color;
}

}  // namespace eng
