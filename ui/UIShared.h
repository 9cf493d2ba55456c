#pragma once
// Small helpers every window uses: the input gate, the button sound, its pictures and placing
// a child.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/Node.h"

namespace uikit {

// Whether buttons may act now (false while a transition or another opening runs).
bool inputReady();
// The button sound, unless sound is off.
void click();

// Gives each node its name: what the dump's list of things shows and what tests and tools look
// for.
void nameNodes(std::initializer_list<std::pair<eng::Node*, const char*>> named);

// The pictures of a window's sprites, shown now or not (a window's parts are built once and
// only shown and hidden), each once.
std::vector<std::string> picturesOf(const eng::Node& window);

// Adds a node to a parent at a position and hands back a plain pointer to it.
template <class T>
T* placed(eng::Node* parent, eng::Ptr<T> node, eng::Vec2 at, int z) {
    node->setPosition(at);
    return parent->add(std::move(node), z);
}

}  // namespace uikit
