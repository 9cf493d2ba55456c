#pragma once
// The celebration overlays' shared moves: the pop-in of an element and the gift box's wobble.
#include "engine/Action.h"
#include "engine/Node.h"

namespace overlay {

// The element starts small and clear; after `delay` it fades in while growing a little past its
// size, then settles.
inline eng::ActionPtr popIn(eng::Node* node, float delay) {
    using namespace eng::act;
    node->setOpacity(0);
    node->setScale(0.5f);
    return seq(eng::act::delay(delay), spawn(fadeIn(0.3f), scaleTo(0.3f, 1.1f)),
               scaleTo(0.1f, 0.95f), scaleTo(0.1f, 1.0f));
}

// A pop-in, six shakes, and the box is gone (at 1.1 s).
inline eng::ActionPtr wobble(eng::Node* node) {
    using namespace eng::act;
    node->setRotation(0);
    return seq(popIn(node, 0), rotateTo(0.1f, -10), rotateTo(0.1f, 10), rotateTo(0.1f, -10),
               rotateTo(0.1f, 10), rotateTo(0.1f, -10), rotateTo(0.1f, 10), fadeOut(0));
}

}  // namespace overlay
