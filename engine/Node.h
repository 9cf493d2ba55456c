#pragma once
// The scene graph. Every visible thing is a Node held by std::shared_ptr: a parent owns its
// children, and removing a child destroys it once nothing else holds it. Game code keeps plain
// pointers to the children it builds (they live as long as the tree holds them).
//
// Sections: tree (children, z order), geometry (position, anchor, size, scale, rotation,
// transforms, hit tests), appearance (visibility, opacity and colour, both cascading to children,
// global drawing level), actions, schedules, input listeners, drawing hook.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Action;
class DrawList;
struct TouchListener;
struct KeyListener;

template <class T>
using Ptr = std::shared_ptr<T>;
using ActionPtr = std::unique_ptr<Action>;

class Node : public std::enable_shared_from_this<Node> {
  public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Nodes must be created through std::make_shared (or a create() that uses it).
    static Ptr<Node> create() { return std::make_shared<Node>(); }

    // --- Tree -------------------------------------------------------------------------------
    // Children are drawn and walked in ascending local z, equal z in the order they were added.
    // A child that has a parent moves here (and counts as just added); a node cannot hold
    // itself or an ancestor (refused with a log line).
    void addChild(Ptr<Node> child, int localZ = 0);
    // Adds and hands back a plain pointer, for members that refer to their own children.
    template <class T>
    T* add(Ptr<T> child, int localZ = 0) {
        T* raw = child.get();
        addChild(std::move(child), localZ);
        return raw;
    }
    void removeChild(Node* child);
    void removeAllChildren();
    void removeFromParent();
    Node* getParent() const { return parent_; }
    // A copy, so callers may change the tree while they walk it.
    std::vector<Ptr<Node>> getChildren() const;
    const std::vector<Ptr<Node>>& children() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    int getLocalZOrder() const { return localZ_; }
    // Moves the child among its siblings; among equal z it keeps the place of its arrival.
    void setLocalZOrder(int z);
    // Drawing level across the whole scene: everything on a higher level is drawn (and takes
    // touches) above everything on a lower one. Default 0; children inherit nothing from it.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }
    Node* getChildByName(const std::string& name) const;
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    // True when the node hangs under the running scene.
    bool isRunning() const;
    uint64_t id() const { return id_; }

    // --- Geometry ---------------------------------------------------------------------------
    // The position is where the anchor point sits in the parent's space.
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    // Anchor as fractions of the content size; (0, 0) is the bottom-left corner.
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    virtual Size getContentSize() const { return contentSize_; }
    // A negative scale mirrors.
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float getRotation() const { return rotation_; }

    // Local content space (origin at the bottom-left of the content) to the parent's space.
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle in the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;
    // Whether a world point lies inside the content rectangle (0, 0, width, height).
    bool hitTest(Vec2 world) const;

    // --- Appearance -------------------------------------------------------------------------
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible itself and under visible ancestors only.
    bool isVisibleInTree() const;
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    // Opacity and colour multiply down the tree: a faded button fades its icon and caption.
    uint8_t getDisplayedOpacity() const;
    Color3B getDisplayedColor() const;

    // --- Actions (owned by the node; see engine/Action.h) ------------------------------------
    // An action is started at once and stepped from the next frame on, while the node is in
    // the running scene (hidden or not). Stopping it during a frame takes effect at once; the
    // object itself goes at the end of the node's turn, so a callback may stop its own action.
    // Returns the action (owned by the node), or nullptr for none.
    Action* runAction(ActionPtr action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- Schedules ----------------------------------------------------------------------------
    // Runs fn every frame (interval 0) or every `interval` seconds of game time, with the time
    // since its last run. A key names the schedule; scheduling a key again replaces it. A
    // schedule made during a frame first counts time on the next one, so a 0.5 s once-schedule
    // made before frame 1 runs on frame 30. Like actions, schedules wait while off the scene.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval = 0);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- Input (see engine/Input.h) -----------------------------------------------------------
    // Listeners take part in dispatch while the node is in the running scene and visible in the
    // tree; topmost node first (the reverse of drawing order).
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void addKeyListener(std::shared_ptr<KeyListener> listener);
    void removeAllListeners();
    const std::vector<std::shared_ptr<TouchListener>>& touchListeners() const { return touch_; }
    const std::vector<std::shared_ptr<KeyListener>>& keyListeners() const { return keys_; }

    // --- Engine hooks -----------------------------------------------------------------------
    // Appends this node's own draw commands (not its children's). Plain nodes draw nothing.
    virtual void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color);
    // Called every frame before actions, for nodes that simulate something (particles, scroll
    // views). Runs only for nodes in the running scene.
    virtual void update(float dt) { (void)dt; }
    // A world rectangle that clips everything under this node (a scroll view's window), or none.
    // The draw-list builder intersects it with any outer clip.
    virtual std::optional<Rect> clipForChildren() const { return std::nullopt; }
    // Engine-internal bookkeeping, used by App.
    struct Schedule;
    std::vector<std::unique_ptr<Action>>& actionsForEngine() { return actions_; }
    std::vector<Schedule>& schedulesForEngine() { return schedules_; }
    uint64_t arrivalOrder() const { return arrival_; }
    bool wantsUpdate() const { return wantsUpdate_; }

  protected:
    // Subclasses that override update() call this once (in their constructor).
    void enableUpdate() { wantsUpdate_ = true; }

  private:
    friend class App;
    void sortChildren();
    void eraseAction(size_t index);
    void compactActions();
    void compactSchedules();

    // What every frame reads comes first and together: the tree, geometry and appearance.
    Node* parent_ = nullptr;
    std::vector<Ptr<Node>> children_;
    int localZ_ = 0;
    float globalZ_ = 0;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    // Sine and cosine of rotation_, which rarely changes between frames.
    mutable float trigFor_ = 0, sin_ = 0, cos_ = 1;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool wantsUpdate_ = false;
    std::vector<std::unique_ptr<Action>> actions_;
    std::vector<Schedule> schedules_;

    uint64_t arrival_ = 0;
    uint64_t id_ = 0;
    int tag_ = -1;
    std::string name_;
    // Actions started during a frame wait for the next one: this many of them were there
    // before the frame `actionsFrame_` began.
    size_t actionsBefore_ = 0;
    uint64_t actionsFrame_ = 0;
    // While the App steps this node's actions or schedules they are only marked, not erased,
    // so a callback may stop anything, its own action included.
    bool steppingActions_ = false;
    bool steppingSchedules_ = false;
    std::vector<std::shared_ptr<TouchListener>> touch_;
    std::vector<std::shared_ptr<KeyListener>> keys_;
};

struct Node::Schedule {
    std::string key;
    std::function<void(float)> fn;
    float interval = 0;
    double elapsed = 0;  // since the last run
    bool once = false;
    bool removed = false;
    uint64_t serial = 0;  // tells a replaced schedule from the one that replaced it
    uint64_t frame = 0;   // the frame it was made in: it first runs on the frame after
};

// The root of what is shown. Its size is the design size; it is never transformed.
class Scene : public Node {
  public:
    static Ptr<Scene> create() { return std::make_shared<Scene>(); }
};

// A node meant to take input. It has no size of its own, so scaling turns it about its origin.
class Layer : public Node {
  public:
    static Ptr<Layer> create() { return std::make_shared<Layer>(); }
};

}  // namespace eng
