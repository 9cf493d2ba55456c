// Touch and key dispatch: topmost node first (reverse drawing order), swallowing, hidden
// subtrees, refused began, nodes removed or hidden during a touch, one finger at a time, keys.
#include <gtest/gtest.h>

#include "engine/App.h"
#include "engine/Input.h"
#include "tests/engine/Box.h"
#include "tests/engine/RunningScene.h"

namespace {

using eng::Node;
using eng::TouchListener;
using eng::TouchPhase;
using testing_support::Box;
using Log = std::vector<std::string>;

// All listeners of a test write into one log, so comparing it checks the order between nodes as
// well as which calls arrived.
class TouchDispatch : public testing_support::RunningScene {
  protected:
    // A listener that writes "name:phase" and takes the began when `takes` says so.
    std::shared_ptr<TouchListener> listen(Node* n, bool takes = true, bool swallow = false) {
        auto l = std::make_shared<TouchListener>();
        // The name is copied into the callbacks, so they never reach back to the node, which some
        // tests destroy during a touch.
        std::string name = n->getName();
        l->swallow = swallow;
        l->onBegan = [this, name, takes](eng::Touch*) {
            log.push_back(name + ":began");
            return takes;
        };
        l->onMoved = [this, name](eng::Touch*) { log.push_back(name + ":moved"); };
        l->onEnded = [this, name](eng::Touch*) { log.push_back(name + ":ended"); };
        l->onCancelled = [this, name](eng::Touch*) { log.push_back(name + ":cancelled"); };
        // The caller gets the same listener object that the node was given, so a test can disable
        // it or swap a callback after it was added.
        n->addTouchListener(l);
        return l;
    }
    Node* box(const std::string& name, Node* parent = nullptr, int z = 0) {
        // The tree owns the box, so the returned pointer is good only while the node stays in it.
        // A test that needs a removed node must hold it itself.
        return (parent ? parent : scene.get())->add(Box::create(name), z);
    }
    void drag() {
        touch(TouchPhase::Began, {5, 5});
        touch(TouchPhase::Moved, {6, 6});
        touch(TouchPhase::Ended, {7, 7});
    }
    Log log;
};

TEST_F(TouchDispatch, TopmostFirstByLevelThenTreeOrder) {
    auto lifted = box("lifted");
    // The global level outranks the tree: this box comes first although it was added first with z
    // 0, which would otherwise put it below the rest.
    lifted->setGlobalZOrder(200);
    auto parent = box("parent", nullptr, 1);
    box("under", parent, -1);
    box("over", parent, 1);
    box("first");  // z 0, added after the lifted one
    for (Node* n : {lifted, parent, parent->getChildByName("under"), parent->getChildByName("over"),
                    scene->getChildByName("first")})
        listen(n, false);
    touch(TouchPhase::Began, {5, 5});
    EXPECT_EQ(log,
              (Log{"lifted:began", "over:began", "parent:began", "under:began", "first:began"}));
}

TEST_F(TouchDispatch, SwallowingKeepsTheTouchFromEverythingBelow) {
    auto low = box("low");
    auto mid = box("mid");
    auto top = box("top");
    listen(low);
    // The middle box takes and swallows, so the lowest never hears of the touch. The top one takes
    // without swallowing, so both it and the middle box follow the touch to its end.
    listen(mid, true, true);
    listen(top, true, false);
    drag();
    EXPECT_EQ(log,
              (Log{"top:began", "mid:began", "top:moved", "mid:moved", "top:ended", "mid:ended"}));
}

TEST_F(TouchDispatch, RefusedBeganGetsNeitherMovesNorEnd) {
    auto a = box("a");
    auto b = box("b");
    listen(a, true);
    listen(b, false, true);  // refusing: its swallow flag does not matter
    drag();
    EXPECT_EQ(log, (Log{"b:began", "a:began", "a:moved", "a:ended"}));
}

TEST_F(TouchDispatch, HiddenNodesAndTheirSubtreesGetNothing) {
    auto hidden = box("hidden");
    auto child = box("child", hidden);
    auto shown = box("shown");
    listen(hidden);
    listen(child);
    listen(shown);
    // Only the parent is hidden. The child's own flag is untouched, so it must be left out because
    // of its ancestor.
    hidden->setVisible(false);
    drag();
    EXPECT_EQ(log, (Log{"shown:began", "shown:moved", "shown:ended"}));
}

TEST_F(TouchDispatch, DisabledListenersAndNodesOffTheSceneGetNothing) {
    auto a = box("a");
    listen(a)->enabled = false;
    // Never added to the scene, so its enabled listener must not be found.
    auto offScene = Box::create("off");
    listen(offScene.get());
    drag();
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatch, NodeRemovedDuringTheTouchGetsNoMore) {
    auto keep = box("keep");
    auto held = Box::create("held");  // kept alive by the test, but out of the scene
    scene->addChild(held);
    listen(keep);
    listen(held.get());
    touch(TouchPhase::Began, {5, 5});
    // The node is still alive here, so checking that it exists is not enough; dispatch must also
    // see that it has left the scene.
    held->removeFromParent();
    touch(TouchPhase::Moved, {6, 6});
    touch(TouchPhase::Ended, {6, 6});
    EXPECT_EQ(log, (Log{"held:began", "keep:began", "keep:moved", "keep:ended"}));
}

TEST_F(TouchDispatch, DestroyedNodeDuringTheTouchIsSkipped) {
    auto gone = box("gone");
    listen(gone);
    touch(TouchPhase::Began, {5, 5});
    gone->removeFromParent();  // nothing else holds it: destroyed
    // The end must pass over the destroyed node without calling it, so the log stops at the began.
    touch(TouchPhase::Ended, {6, 6});
    EXPECT_EQ(log, (Log{"gone:began"}));
}

TEST_F(TouchDispatch, NodeHiddenAfterBeganGetsItsEndButNoMoves) {
    auto a = box("a");
    listen(a);
    touch(TouchPhase::Began, {5, 5});
    a->setVisible(false);
    touch(TouchPhase::Moved, {6, 6});
    // A hidden node still hears how the touch finished, so it can undo what its began started; the
    // move before it is withheld.
    touch(TouchPhase::Cancelled, {6, 6});
    EXPECT_EQ(log, (Log{"a:began", "a:cancelled"}));
}

TEST_F(TouchDispatch, ABeganMayRemoveTheNextListenersNode) {
    auto below = box("below");
    auto top = box("top");
    listen(below);
    auto l = listen(top, false);
    // Replaces the callback made by listen, so that the node below is removed while the began is
    // still being handed round.
    l->onBegan = [&](eng::Touch*) {
        log.push_back("top:began");
        below->removeFromParent();
        // Refusing lets the began go on to the next listener, whose node has just left the scene
        // and must be skipped.
        return false;
    };
    drag();
    EXPECT_EQ(log, (Log{"top:began"}));
}

TEST_F(TouchDispatch, TouchCarriesItsLocations) {
    auto a = box("a");
    std::vector<eng::Vec2> seen;
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [&](eng::Touch* t) {
        seen.push_back(t->getLocation());
        return true;
    };
    l->onMoved = [&](eng::Touch* t) {
        // The delta is measured from the previous location, (8, 9) - (5, 5) = (3, 4), while the
        // start location stays at (5, 5).
        seen.push_back(t->getDelta());
        seen.push_back(t->getStartLocation());
    };
    l->onEnded = [&](eng::Touch* t) { seen.push_back(t->getLocation()); };
    a->addTouchListener(l);
    EXPECT_FALSE(eng::App::instance().isTouchDown());
    touch(TouchPhase::Began, {5, 5});
    EXPECT_TRUE(eng::App::instance().isTouchDown());
    touch(TouchPhase::Moved, {8, 9});
    touch(TouchPhase::Ended, {10, 10});
    EXPECT_FALSE(eng::App::instance().isTouchDown());
    EXPECT_EQ(seen, (std::vector<eng::Vec2>{{5, 5}, {3, 4}, {5, 5}, {10, 10}}));
}

TEST_F(TouchDispatch, ASecondBeganEndsTheFirstTouch) {
    auto a = box("a");
    listen(a);
    touch(TouchPhase::Began, {5, 5});
    // A second began without an end first closes the running touch, so the listener sees matched
    // pairs. The single end that follows belongs to the second touch.
    touch(TouchPhase::Began, {6, 6});
    touch(TouchPhase::Ended, {6, 6});
    EXPECT_EQ(log, (Log{"a:began", "a:ended", "a:began", "a:ended"}));
}

TEST_F(TouchDispatch, StrayMovesAndEndsAreIgnored) {
    auto a = box("a");
    listen(a);
    // No touch was begun, so there is no listener holding one to pass these to.
    touch(TouchPhase::Moved, {5, 5});
    touch(TouchPhase::Ended, {5, 5});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchDispatch, InputWaitsForTheNextFrame) {
    auto a = box("a");
    listen(a);
    eng::App::instance().injectTouch(TouchPhase::Began, {5, 5});
    // Injecting only queues the touch; the listeners are called when the next frame runs.
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (Log{"a:began"}));
}

TEST_F(TouchDispatch, KeysReachEveryEnabledListenerTopmostFirst) {
    auto low = box("low");
    auto top = box("top", nullptr, 5);
    auto off = box("off");
    for (Node* n : {low, top, off}) {
        auto k = std::make_shared<eng::KeyListener>();
        std::string name = n->getName();
        k->onPressed = [this, name](eng::KeyCode) { log.push_back(name + ":down"); };
        k->onReleased = [this, name](eng::KeyCode c) {
            log.push_back(name + (c == eng::KeyCode::Back ? ":back" : ":other"));
        };
        // The third box has a listener too, but a disabled one, so its absence from the log is
        // down to this flag.
        k->enabled = n != off;
        n->addKeyListener(k);
    }
    // Both events wait for the same frame and keep their order: the press reaches all listeners
    // before the release reaches the first. Neither listener stops a key from going on to the
    // next.
    eng::App::instance().injectKey(eng::KeyCode::Back, true);
    eng::App::instance().injectKey(eng::KeyCode::Back, false);
    frames(1);
    EXPECT_EQ(log, (Log{"top:down", "low:down", "top:back", "low:back"}));
}

}  // namespace
