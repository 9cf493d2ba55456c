// Touch routing and the back key. The screen manager's listener runs first for every touch (it
// lies above this layer); when one of its windows took the touch it has set bUITouch, and then
// the board sees nothing of that touch, not even its end.
#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "ui/UIManager.h"

bool GameManager::onTouchBegan(eng::Touch* touch) {
    if (bUITouch) {
        bUITouch = false;
        return false;
    }
    if (LightMap) LightMap->Check_Click_Map_Begin(touch);
    return true;
}

void GameManager::onTouchMoved(eng::Touch* touch) {
    if (LightMap) LightMap->Check_Click_Map_Move(touch);
}

void GameManager::onTouchEnded(eng::Touch* touch) {
    if (!LightMap) return;
    LightMap->Check_Click_Map(touch);
    LightMap->Touch_End_Controll(touch);
}

void GameManager::onTouchCancelled(eng::Touch* touch) {
    (void)touch;
}

void GameManager::onKeyReleased(eng::KeyCode key) {
    if (key != eng::KeyCode::Back || !UIManagerLayer) return;
    if (UIManagerLayer->getPossible_ChildUIOpen_forBackButton()) return;
    if (UIManagerLayer->getInputReady()) UIManagerLayer->setShowAskBox_GameEnd(true);
}
