// Starting, restarting and advancing a stage: each replaces the board by a new one.
#include "board/CLightMap.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "ui/UIManager.h"
#include "ui/UISelectMap.h"

void GameManager::replaceBoard(bool isReset) {
    if (LightMap) {
        LightMap->RemoveMap();
        removeChild(LightMap);  // destroyed with its last owner, the layer
        LightMap = nullptr;
    }
    auto board = std::make_shared<CLightMap>();
    // A restarted board keeps the stage's colour.
    if (!isReset) board->setIsReset(false);
    board->initLightMap(NowLevel);
    LightMap = add(std::move(board), level::game::kBoard);
}

void GameManager::ResetGame_SelectStage(int stage) {
    if (!LightMap) return;
    UserSaveData* save = UserSaveData::getInstance();
    if (UIManagerLayer) {
        UIManagerLayer->PlayBackCutAction();
        UIManagerLayer->setShowMainWnd(true);
    }
    NowLevel = stage;
    save->MoveCount = 0;
    LightMap->RemoveMap();
    removeChild(LightMap);
    LightMap = nullptr;
    save->StageIndex = NowLevel;
    auto board = std::make_shared<CLightMap>();
    board->initLightMap(NowLevel);  // a kept board brings its own move count
    LightMap = add(std::move(board), level::game::kBoard);
    // The screen the player left (the title, the stage grid) stays over the new board for half
    // a second.
    askPicturesAheadIn(UIManager::kCutDarkensAfter, [this] { return shownPlayScreenPictures(); });
}

void GameManager::ResetGame() {
    UserSaveData* save = UserSaveData::getInstance();
    if (LightMap && UIManagerLayer) {
        UIManagerLayer->PlayBackCutAction();
        UIManagerLayer->setShowMainWnd(true);
    }
    // One step that undo takes back: the new board gets the old one's history and state.
    const bool takeBack = LightMap && !LightMap->getbClear();
    rules::History history = takeBack ? LightMap->history() : rules::History();
    const rules::BoardState before = takeBack ? LightMap->state() : rules::BoardState();
    const int moves = save->MoveCount;
    save->MoveCount = 0;
    replaceBoard(false);
    if (takeBack) LightMap->Take_Retry(std::move(history), before, moves);
}

void GameManager::ResetGame_NextStage() {
    if (UIManagerLayer) UIManagerLayer->PlayBackCutAction();
    // The next board comes half a second from now. Its screen goes up once the screen has
    // darkened, not at the tap: beside the result screen's pictures it would make this moment
    // the run's most memory. Nothing draws from the shared sequence on the way (the clear's
    // sparks stopped long before the tap), so the new board's colour is known then.
    askPicturesAheadIn(UIManager::kCutDarkensAfter, [this] { return nextStagePictures(); });
    runAction(eng::act::seq(eng::act::delay(0.5f), eng::act::call([this] { Deley_NextStage(); })));
}

void GameManager::Deley_NextStage() {
    if (!LightMap) return;
    UserSaveData* save = UserSaveData::getInstance();
    if (NowLevel > kStagesPerPackage - 1) {
        NowLevel = 0;
        // In the last package play goes on with its stage 1.
        if (save->PackageIndex <= kPackageCount - 1) save->PackageIndex += 1;
    }
    if (save->PackageIndex > kPackageCount) {
        if (UIManagerLayer) {
            UIManagerLayer->setShowAskBox_ResumeWnd(true);
            save->PackageIndex = kPackageCount;
            UIManagerLayer->PlayBackCutAction();
            if (UISelectMap* select = UIManagerLayer->getUISelectMapWnd())
                select->ShowSubSelectUI();
        } else {
            save->PackageIndex = kPackageCount;
        }
        return;
    }
    if (UIManagerLayer) UIManagerLayer->setShowMainWnd(true);
    NowLevel += 1;
    save->StageIndex = NowLevel;
    save->MoveCount = 0;
    replaceBoard(true);
}

bool GameManager::getEndActionPlay() const {
    return LightMap && LightMap->getbClear();
}

void GameManager::setting_HintMode() {
    if (LightMap) LightMap->Make_Hint_Line();
}

void GameManager::Undo_play() {
    if (LightMap) LightMap->Undo_LineInfo();
}

void GameManager::Redo_play() {
    if (LightMap) LightMap->Redo_LineInfo();
}
