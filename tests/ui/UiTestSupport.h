#pragma once
// Starting points shared by the window tests.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "tests/support/GameHarness.h"

namespace ui_test {

constexpr const char* kPlay = "ui/btn_title_play0001.png";
constexpr const char* kYes = "ui/btn_popup_b0001.png";
constexpr const char* kNo = "ui/btn_popup_a0001.png";  // also the notice's single button
constexpr const char* kClick = "Sound/Button.wav";

// A player who has played before: the title plays its 4 s opening and waits.
inline GameOptions returningPlayer(int stage = 5, int package = 2) {
    GameOptions o;
    o.presetSettings = [stage, package](eng::Settings& s) {
        s.setInt("PlayMapIndex", stage);
        s.setInt("PlayPackageIndex", package);
    };
    return o;
}

inline int clicks(GameHarness& game) {
    int n = 0;
    for (const auto& s : game.sounds()) n += s.file == kClick;
    return n;
}

// What the settings file holds, read back as the next start would.
inline bool storedBool(GameHarness& game, const std::string& key) {
    eng::Settings reread;
    reread.open(game.settings().path());
    return reread.getBool(key);
}

// Whether a node is drawn: it and every node above it are visible.
inline bool shown(const eng::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

// The drawn nodes of that name under a root, in tree order.
inline std::vector<const eng::Node*> shownNamed(const eng::Node* root, const std::string& name) {
    std::vector<const eng::Node*> found;
    if (!root) return found;
    if (root->getName() == name && shown(root)) found.push_back(root);
    for (const auto& child : root->children())
        for (const eng::Node* n : shownNamed(child.get(), name)) found.push_back(n);
    return found;
}

// A node's drawn rectangle in world units (no node of the game is turned).
inline eng::Rect worldRect(const eng::Node* node) {
    const eng::Size s = node->getContentSize();
    const eng::Vec2 a = node->convertToWorldSpace({0, 0});
    const eng::Vec2 b = node->convertToWorldSpace({s.width, s.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

}  // namespace ui_test
