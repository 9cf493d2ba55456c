// The tree and its geometry: ownership and removal, running state, transforms (anchor, mirrors,
// clockwise rotation), conversions both ways and hit tests.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Node.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Node;
using eng::Ptr;
using eng::Vec2;

// Adds nothing to the shared fixture; it gives these tests their own suite name and a base for
// Transforms.
class SceneGraph : public testing_support::RunningScene {};

// Rotations go through float sines and cosines, so exact equality would fail. The labels tell
// which coordinate was off.
void expectNear(Vec2 got, Vec2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3) << "x";
    EXPECT_NEAR(got.y, want.y, 1e-3) << "y";
}

// --- Ownership -------------------------------------------------------------------------------

TEST_F(SceneGraph, RemovedChildIsDestroyedOnceNothingElseHoldsIt) {
    auto parent = scene->add(Node::create());
    std::weak_ptr<Node> weak;
    Node* raw = nullptr;
    {
        // The block ends the local ownership: the child is moved into the parent, which is then
        // its sole owner, and the test keeps just a weak and a raw pointer.
        auto child = Node::create();
        child->addChild(Node::create());
        weak = child;
        raw = parent->add(std::move(child));
    }
    EXPECT_FALSE(weak.expired());
    // A frame runs while the child is in the tree, so a reference kept by that frame would show
    // below as a weak pointer that does not expire.
    frames(1);
    parent->removeChild(raw);
    // No frame has run since the removal, so the child must be destroyed at once and not at the
    // end of a frame.
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

// The local pointer keeps the child alive. Removal stops the whole subtree from running, but the
// grandchild stays attached to the child.
TEST_F(SceneGraph, HeldChildSurvivesRemovalAsARoot) {
    auto child = Node::create();
    auto grandchild = child->add(Node::create());
    scene->addChild(child);
    EXPECT_TRUE(grandchild->isRunning());
    child->removeFromParent();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(grandchild->isRunning());
    EXPECT_EQ(grandchild->getParent(), child.get());
}

TEST_F(SceneGraph, ChildrenOutliveTheirDestroyedParentOnlyIfHeld) {
    auto held = Node::create();
    std::weak_ptr<Node> dropped;
    {
        auto parent = Node::create();
        parent->addChild(held);
        auto other = Node::create();
        dropped = other;
        parent->addChild(std::move(other));
    }
    EXPECT_TRUE(dropped.expired());
    // The child does not own its parent, so the link must be cleared when the parent is destroyed,
    // or it would point to freed memory.
    EXPECT_EQ(held->getParent(), nullptr);
}

// Children are held by shared pointers, so a node placed under its own descendant would form a
// ring that never frees itself, and walks up to the root would not end.
TEST_F(SceneGraph, RefusesToHoldItselfOrAnAncestor) {
    auto a = scene->add(Node::create());
    auto b = a->add(Node::create());
    b->addChild(a->shared_from_this());
    a->addChild(a->shared_from_this());
    // The refusal must come before the node is detached from its old parent: a is still in the
    // scene and b is still its one child.
    EXPECT_EQ(a->getParent(), scene.get());
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

TEST_F(SceneGraph, RemoveAllChildrenAndLookups) {
    auto a = scene->add(Node::create());
    a->setName("a");
    a->setTag(7);
    EXPECT_EQ(scene->getChildByName("a"), a);
    EXPECT_EQ(scene->getChildByName("nobody"), nullptr);
    // The plain pointer a dangles once the children are removed, so the weak pointer is what can
    // be asked afterwards.
    std::weak_ptr<Node> weak = a->shared_from_this();
    scene->removeAllChildren();
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(SceneGraph, OnlyTheRunningSceneRuns) {
    auto n = scene->add(Node::create());
    EXPECT_TRUE(n->isRunning());
    // The fixture still holds the old scene, so n is alive and can be asked. The switch takes
    // effect without waiting for a frame.
    eng::App::instance().runScene(eng::Scene::create());
    EXPECT_FALSE(n->isRunning());
}

// --- Transforms ------------------------------------------------------------------------------

struct TransformCase {
    const char* what;
    // The anchor is a fraction of the content size: {0.5, 0.5} of 40 by 20 is the local point (20,
    // 10).
    Vec2 position, anchor;
    eng::Size size;
    float scaleX, scaleY, rotation;
    // The same point, in the node's own units from its lower left corner and in the world.
    Vec2 local, world;
};

// WithParamInterface adds the parameter to a fixture that already derives from a test class.
class Transforms : public SceneGraph, public ::testing::WithParamInterface<TransformCase> {};

// Each row is checked both ways, so the inverse is tested with the same numbers. The node hangs
// directly from the scene, where parent and world coordinates agree.
TEST_P(Transforms, MapLocalPointsToTheParent) {
    const TransformCase& c = GetParam();
    auto n = scene->add(Node::create());
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScale(c.scaleX, c.scaleY);
    n->setRotation(c.rotation);
    SCOPED_TRACE(c.what);
    expectNear(n->convertToWorldSpace(c.local), c.world);
    expectNear(n->convertToNodeSpace(c.world), c.local);
}

// The order is: subtract the anchor point, scale, rotate, add the position. For "scale about the
// anchor", (40, 20) less (20, 10) is (20, 10), scaled by 2 and 3 it is (40, 30), and the position
// makes it (140, 230). For "scale then rotate", (10, 0) becomes (20, 0), and -90 degrees turns it
// counterclockwise to (0, 20).
const TransformCase kTransformCases[] = {
    {"the anchor sits at the position",
     {100, 200},
     {0.5f, 0.5f},
     {40, 20},
     1,
     1,
     0,
     {20, 10},
     {100, 200}},
    {"anchor at the corner", {100, 200}, {0, 0}, {40, 20}, 1, 1, 0, {40, 20}, {140, 220}},
    {"scale about the anchor", {100, 200}, {0.5f, 0.5f}, {40, 20}, 2, 3, 0, {40, 20}, {140, 230}},
    {"a negative x scale mirrors",
     {100, 200},
     {0.5f, 0.5f},
     {40, 20},
     -1,
     1,
     0,
     {40, 10},
     {80, 200}},
    {"a negative y scale mirrors", {0, 0}, {0, 0}, {40, 20}, 1, -1, 0, {0, 20}, {0, -20}},
    {"rotation is clockwise", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, {10, 0}, {0, -10}},
    {"rotation turns about the anchor",
     {50, 50},
     {0.5f, 0.5f},
     {20, 20},
     1,
     1,
     180,
     {20, 20},
     {40, 40}},
    {"scale then rotate", {0, 0}, {0, 0}, {10, 10}, 2, 1, -90, {10, 0}, {0, 20}},
};

INSTANTIATE_TEST_SUITE_P(Cases, Transforms, ::testing::ValuesIn(kTransformCases));

// The uneven, mirrored scale of a acts on the already rotated b, which skews the result. An
// inverse that merely undid one total angle and one total scale would fail here.
TEST_F(SceneGraph, NestedConversionsRoundTrip) {
    auto a = scene->add(Node::create());
    a->setPosition(30, 40);
    a->setScale(1.5f, -0.5f);
    a->setRotation(33);
    auto b = a->add(Node::create());
    b->setContentSize({50, 70});
    b->setAnchorPoint({0.25f, 0.75f});
    b->setPosition(-12, 8);
    b->setRotation(-71);
    b->setScale(0.8f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{123, -45}, Vec2{-300, 800}}) {
        expectNear(b->convertToWorldSpace(b->convertToNodeSpace(p)), p);
        expectNear(b->convertToNodeSpace(b->convertToWorldSpace(p)), p);
    }
    // The world transform is the parent's times the node's own.
    eng::Affine composed = a->nodeToParentTransform() * b->nodeToParentTransform();
    // In the product the right-hand factor acts first: the point goes through b and then through
    // a.
    expectNear(b->nodeToWorldTransform().apply({5, 6}), composed.apply({5, 6}));
}

// The anchor is the centre, so the content covers x 80 to 120 and y 90 to 110. The first two
// points are exact corners, the third is just past the right edge.
TEST_F(SceneGraph, HitTestCoversTheContentEdgesIncluded) {
    auto n = scene->add(Node::create());
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    EXPECT_TRUE(n->hitTest({80, 90}));
    EXPECT_TRUE(n->hitTest({120, 110}));
    EXPECT_FALSE(n->hitTest({120.01f, 100}));
    n->setRotation(90);  // now 20 wide and 40 high on screen
    EXPECT_TRUE(n->hitTest({109, 119}));
    // After the quarter turn the content covers x 90 to 110 and y 80 to 120, so 111 is outside
    // although it was inside before.
    EXPECT_FALSE(n->hitTest({111, 100}));
    EXPECT_FALSE(n->hitTest({100, 121}));
    n->setScaleX(-1);  // mirrored content is still hit
    EXPECT_TRUE(n->hitTest({105, 110}));
    EXPECT_FALSE(n->hitTest({80, 100}));
}

// The parent's offset of 1000 must not appear in the result. The quarter turn swaps the sides to
// 20 by 40, so the lower corner is 100 - 10 = 90 and 100 - 20 = 80.
TEST_F(SceneGraph, BoundingBoxIsInTheParentSpace) {
    auto parent = scene->add(Node::create());
    parent->setPosition(1000, 1000);
    auto n = parent->add(Node::create());
    n->setContentSize({40, 20});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(100, 100);
    n->setRotation(90);
    eng::Rect box = n->getBoundingBox();
    EXPECT_NEAR(box.minX(), 90, 1e-3);
    EXPECT_NEAR(box.minY(), 80, 1e-3);
    EXPECT_NEAR(box.size.width, 20, 1e-3);
    EXPECT_NEAR(box.size.height, 40, 1e-3);
}

// Hiding a leaves b's own flag untouched, so b shows again by itself when a does.
TEST_F(SceneGraph, VisibleInTreeNeedsEveryAncestor) {
    auto a = scene->add(Node::create());
    auto b = a->add(Node::create());
    EXPECT_TRUE(b->isVisibleInTree());
    a->setVisible(false);
    EXPECT_FALSE(b->isVisibleInTree());
    EXPECT_TRUE(b->isVisible());
}

}  // namespace
