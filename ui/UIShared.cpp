/*
 * Helpers that reach the shared managers, doing without them when they are absent, and that name
 * or search nodes without keeping any state.
 */
#include "ui/UIShared.h"

#include <algorithm>

#include "core/GameManager.h"
#include "engine/Sprite.h"
#include "ui/UIManager.h"

namespace uikit {

bool inputReady() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui && ui->getInputReady();
}

void nameNodes(std::initializer_list<std::pair<eng::Node*, const char*>> named) {
    for (auto [node, name] : named) node->setName(name);
}

void click() {
    if (GameManager* gm = GameManager::_sm_SharedGameManager) gm->playEffect("Sound/Button.wav");
}

// Walks the tree from the window itself with an explicit stack, so the last child is visited first
// and names come in that order, not in drawing order.
std::vector<std::string> picturesOf(const eng::Node& window) {
    std::vector<std::string> names;
    std::vector<const eng::Node*> open{&window};
    while (!open.empty()) {
        const eng::Node* n = open.back();
        open.pop_back();
        // Sprites without a picture name are skipped.
        if (const auto* s = dynamic_cast<const eng::Sprite*>(n); s && !s->getTexture().empty())
            if (std::find(names.begin(), names.end(), s->getTexture()) == names.end())
                names.push_back(s->getTexture());
        for (const auto& child : n->children()) open.push_back(child.get());
    }
    return names;
}

}  // namespace uikit
