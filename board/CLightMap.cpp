#include "board/CLightMap.h"

#include <cmath>

#include "board/BoardLook.h"
#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/KeptBoard.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/Sprite.h"
#include "ui/UIManager.h"

CLightMap::CLightMap() = default;

CLightMap::~CLightMap() = default;

// The pictures go with the board when the game manager removes it from the scene.
void CLightMap::RemoveMap() {
    State.wires.clear();
    LinePictures.clear();
    Steps = rules::History();
    Verdicts = rules::evaluate(State);
}

eng::Vec2 CLightMap::cellCentreInWorld(int x, int y) const {
    return convertToWorldSpace(eng::Vec2(look::kFrame * x, look::kFrame * y));
}

rules::Cell CLightMap::cellOf(const MapInfo* info) const {
    const MapInfo* first = &MapInfos[0][0];
    int index = static_cast<int>(info - first);
    return {index / 9, index % 9};
}

int CLightMap::revealedHintCount() const {
    int n = 0;
    for (const eng::Sprite* picture : HintLinePictures)
        if (picture && picture->isVisible()) ++n;
    return n;
}

void CLightMap::Show_History() {
    if (UIMainHud* h = hud()) {
        h->Undo_Controller(Steps.canUndo());
        h->Redo_Controller(Steps.canRedo());
    }
    Keep_Board();
}

// One stage in progress per package: the board as it is now, or none once it is back to its
// fresh start (then a kept board of another stage of the package stays).
void CLightMap::Keep_Board() {
    const UserSaveData* save = UserSaveData::getInstance();
    eng::Settings& settings = eng::App::instance().settings();
    if (State == FreshState && save->MoveCount == 0) {
        const auto kept = loadKeptBoard(settings, save->PackageIndex);
        if (kept && kept->stage == Stage)
            storeKeptBoard(settings, save->PackageIndex, std::nullopt);
        return;
    }
    storeKeptBoard(settings, save->PackageIndex, keptOf(Stage, save->MoveCount, State));
}

UIMainHud* CLightMap::hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->getUIMainHudWnd() : nullptr;
}

bool CLightMap::isTutorialStage3() {
    UserSaveData* save = UserSaveData::getInstance();
    return save->StageIndex == 3 && save->PackageIndex == 1;
}

eng::Vec2 CLightMap::centreOf(const MapInfo* info) {
    return {info->Rect.midX(), info->Rect.midY()};
}

// Wires are matched by their cells: two cells have at most one wire, so a wire that keeps its
// cells keeps its picture (and its animation) whatever its type became.
void CLightMap::Show_State(rules::BoardState next, eng::Sprite* laidPicture) {
    std::vector<eng::Sprite*> pictures;
    std::vector<bool> kept(LinePictures.size(), false);
    for (const rules::Wire& wire : next.wires) {
        eng::Sprite* picture = nullptr;
        for (size_t i = 0; i < State.wires.size() && !picture; ++i) {
            if (kept[i] || !rules::sameCells(State.wires[i], wire)) continue;
            kept[i] = true;
            picture = LinePictures[i];
            if (State.wires[i].type != wire.type)
                picture->setTextureRect(look::frameAt(lineFrame(wire.type)));
        }
        if (!picture)
            picture = laidPicture ? laidPicture : Make_Line_Picture(wire, level::board::kWire);
        pictures.push_back(picture);
    }
    for (size_t i = 0; i < LinePictures.size(); ++i)
        if (!kept[i]) LinePictures[i]->removeFromParent();
    for (size_t i = 0; i < next.revealed.size() && i < HintLinePictures.size(); ++i)
        if (next.revealed[i] && !HintLinePictures[i]->isVisible())
            HintLinePictures[i]->setVisible(true);
    State = std::move(next);
    LinePictures = std::move(pictures);
    Verdicts = rules::evaluate(State);
}

eng::Sprite* CLightMap::Make_Line_Picture(const rules::Wire& wire, int z) {
    auto picture = eng::Sprite::create("light/line.png", look::frameAt(lineFrame(wire.type)));
    placeLinePicture(picture.get(), wire.a, wire.b);
    return add(picture, z);
}

float CLightMap::lineFrame(int type) {
    return type == LINE_SINGLE ? look::kLineSingle : look::kLineDouble;
}

// A wire whose second cell lies left of or below its first gets a negative scale: mirrored,
// which the symmetric pictures hide.
void CLightMap::placeLinePicture(eng::Sprite* picture, rules::Cell a, rules::Cell b) {
    const float k = rules::kCellSize;
    const eng::Vec2 p(k * a.x, k * a.y), q(k * b.x, k * b.y);
    if (p.x != q.x) {
        picture->setPosition(std::trunc(p.x + (q.x - p.x) * 0.5f), p.y);
        picture->setScaleX((q.x - p.x) / k);
        picture->setRotation(0);
    } else {
        picture->setPosition(p.x, std::trunc(p.y + (q.y - p.y) * 0.5f));
        picture->setScaleX((q.y - p.y) / k);
        picture->setRotation(90);
    }
}

void CLightMap::setBodyFrame(MapInfo* info, float left) {
    const eng::Rect frame = look::frameAt(left);
    if (info->MainImage && info->MainImage->getTextureRect() != frame)
        info->MainImage->setTextureRect(frame);
}

void CLightMap::playSound(const char* file) {
    if (GameManager* gm = GameManager::_sm_SharedGameManager)
        gm->playEffect(file);
    else
        eng::App::instance().audio().play(file);
}
