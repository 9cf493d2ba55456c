#include "board/CLightMap.h"

#include <cmath>

#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/App.h"
#include "engine/Sprite.h"
#include "ui/UIManager.h"

CLightMap::CLightMap() = default;

CLightMap::~CLightMap() {
    RemoveMap();
    for (LineInfo* line : HintLineList) delete line;
    HintLineList.clear();
}

// The pictures go with the board when the game manager removes it from the scene.
void CLightMap::RemoveMap() {
    for (LineInfo* line : LineList) delete line;
    LineList.clear();
    UndoList.clear();
}

eng::Vec2 CLightMap::cellCentreInWorld(int x, int y) const {
    return convertToWorldSpace(eng::Vec2(96.0f * x, 96.0f * y));
}

rules::Cell CLightMap::cellOf(const MapInfo* info) const {
    const MapInfo* first = &MapInfos[0][0];
    int index = static_cast<int>(info - first);
    return {index / 9, index % 9};
}

int CLightMap::revealedHintCount() const {
    int n = 0;
    for (const LineInfo* hint : HintLineList)
        if (hint->LineImage && hint->LineImage->isVisible()) ++n;
    return n;
}

UIMainHud* CLightMap::hud() {
    UIManager* ui = UIManager::_sm_SharedUIManager;
    return ui ? ui->getUIMainHudWnd() : nullptr;
}

bool CLightMap::isTutorialStage3() {
    UserSaveData* save = UserSaveData::getInstance();
    return save->StageIndex == 3 && save->PackageIndex == 1;
}

MapInfo* CLightMap::cellWithCentre(float x, float y) {
    for (auto& column : MapInfos)
        for (MapInfo& info : column)
            if (info.Rect.midX() == x && info.Rect.midY() == y) return &info;
    return nullptr;
}

eng::Vec2 CLightMap::centreOf(const MapInfo* info) {
    return {info->Rect.midX(), info->Rect.midY()};
}

int CLightMap::wireEnds(const MapInfo* info) const {
    const rules::Cell c = cellOf(info);
    return WireEnds[c.x][c.y];
}

void CLightMap::Count_Wires() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            WireEnds[x][y] = 0;
            CellWires[x][y].clear();
        }
    }
    for (LineInfo* line : LineList) {
        const int ends = rules::lineEnds(line->Type);
        for (const MapInfo* end : {line->BeginInfo, line->EndInfo}) {
            const rules::Cell c = cellOf(end);
            WireEnds[c.x][c.y] += ends;
            CellWires[c.x][c.y].push_back(line);
        }
    }
}

bool CLightMap::joins(const LineInfo* line, const MapInfo* a, const MapInfo* b) {
    return (line->BeginInfo == a && line->EndInfo == b) ||
           (line->BeginInfo == b && line->EndInfo == a);
}

bool CLightMap::sameCells(const LineInfo* a, const LineInfo* b) {
    eng::Vec2 a1 = centreOf(a->BeginInfo), a2 = centreOf(a->EndInfo);
    eng::Vec2 b1 = centreOf(b->BeginInfo), b2 = centreOf(b->EndInfo);
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

bool CLightMap::crosses(const MapInfo* b, const MapInfo* e, const LineInfo* wire) {
    auto pt = [](const MapInfo* info) {
        return rules::Pt{static_cast<long long>(info->Rect.midX()),
                         static_cast<long long>(info->Rect.midY())};
    };
    return rules::wiresCross(pt(b), pt(e), pt(wire->BeginInfo), pt(wire->EndInfo));
}

// A wire whose second cell lies left of or below its first gets a negative scale: mirrored,
// which the symmetric pictures hide.
void CLightMap::placeLinePicture(eng::Sprite* picture, const MapInfo* a, const MapInfo* b) {
    const eng::Vec2 p = centreOf(a), q = centreOf(b);
    if (p.x != q.x) {
        picture->setPosition(std::trunc(p.x + (q.x - p.x) * 0.5f), p.y);
        picture->setScaleX((q.x - p.x) / 96.0f);
        picture->setRotation(0);
    } else {
        picture->setPosition(p.x, std::trunc(p.y + (q.y - p.y) * 0.5f));
        picture->setScaleX((q.y - p.y) / 96.0f);
        picture->setRotation(90);
    }
}

void CLightMap::setBodyFrame(MapInfo* info, float left) {
    const eng::Rect frame(left, 0, 96, 96);
    if (info->MainImage && info->MainImage->getTextureRect() != frame)
        info->MainImage->setTextureRect(frame);
}

void CLightMap::playSound(const char* file) {
    if (GameManager* gm = GameManager::_sm_SharedGameManager)
        gm->playEffect(file);
    else
        eng::App::instance().audio().play(file);
}
