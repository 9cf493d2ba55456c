#include "ui/UIShared.h"

#include "core/GameManager.h"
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

}  // namespace uikit
