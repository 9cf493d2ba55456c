// Placing the board on the screen, and the solved board's finishing look.
#include <algorithm>

#include "board/BoardLook.h"
#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "engine/Particles.h"

using namespace eng;

namespace {

// The smallest and largest centres of the cells taken into account; the search starts from
// 1000 for the smallest values and 0 for the largest.
struct Extent {
    float minX = 1000, minY = 1000, maxX = 0, maxY = 0;
    bool any = false;
    void take(const MapInfo& info) {
        minX = std::min(minX, info.Rect.midX()), maxX = std::max(maxX, info.Rect.midX());
        minY = std::min(minY, info.Rect.midY()), maxY = std::max(maxY, info.Rect.midY());
        any = true;
    }
    float spanX() const { return maxX - minX; }
    float spanY() const { return maxY - minY; }
    Vec2 middle() const { return {maxX - spanX() * 0.5f, maxY - spanY() * 0.5f}; }
};

template <class Pick>
Extent extentOf(const MapInfo (&cells)[9][9], Pick pick) {
    Extent e;
    for (auto& column : cells)
        for (const MapInfo& info : column)
            if (pick(info.Type)) e.take(info);
    // A board without any occupied cell (a missing map file) is placed as the whole grid.
    if (!e.any) e = Extent{0, 0, look::kFrame * 8, look::kFrame * 8, true};
    return e;
}

// Where the occupied part's middle goes: centred across, `lift` units above the middle.
Vec2 placement(const Extent& e, float scale, float lift) {
    const App& app = App::instance();
    const Vec2 o = app.visibleOrigin();
    const Size v = app.visibleSize();
    const Vec2 m = e.middle();
    return {o.x + v.width * 0.5f - m.x * scale, o.y + v.height * 0.5f + lift - m.y * scale};
}

}  // namespace

// As large as the screen's width allows (at most 1.2), centred a little above the middle.
void CLightMap::Resize_Map(float scale) {
    const Extent e = extentOf(MapInfos, [](int type) {
        return type == CELL_POWER || type == CELL_BULB || type == CELL_QUESTION;
    });
    const float width = App::instance().visibleSize().width;
    const float fitX = (width - 40) / (e.spanX() + look::kFrame);
    const float fitY = (width - 40) / (e.spanY() + look::kFrame);
    const float fit = std::min({fitX, fitY, 1.2f});
    if (scale > 0) {
        setScale(scale);
    } else {
        GameManager* gm = GameManager::_sm_SharedGameManager;
        setScale(getScale() * fit * (gm ? gm->getScale() : 1.0f));
    }
    setPosition(placement(e, getScale(), 46));
    FittedPlacement = boardToWorld();
    if (UIMainHud* h = hud()) Keep_Clear_Of(h->playArea());
}

// While a new board is being built it is not yet on the game's layer, which it joins next.
Affine CLightMap::boardToWorld() const {
    if (getParent()) return nodeToWorldTransform();
    const GameManager* gm = GameManager::_sm_SharedGameManager;
    return gm ? gm->nodeToWorldTransform() * nodeToParentTransform() : nodeToParentTransform();
}

std::vector<Rect> CLightMap::occupiedCellsInWorld() const {
    std::vector<Rect> cells;
    const Affine t = boardToWorld();
    for (const auto& column : MapInfos)
        for (const MapInfo& info : column) {
            if (info.Type == CELL_EMPTY) continue;
            const Vec2 a = t.apply(info.Rect.origin);
            const Vec2 b = t.apply({info.Rect.maxX(), info.Rect.maxY()});
            cells.push_back(
                {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
        }
    return cells;
}

// On a screen too short for the fitted board (a square one), the board shrinks and moves so
// that its cells stay between the HUD's rows; where it fits, it stays where fitting put it.
void CLightMap::Keep_Clear_Of(const Rect& area) {
    constexpr float kGap = 4;
    auto rows = [this](float* y0, float* y1) {
        const std::vector<Rect> cells = occupiedCellsInWorld();
        if (cells.empty()) return false;
        *y0 = cells[0].minY(), *y1 = cells[0].maxY();
        for (const Rect& c : cells) *y0 = std::min(*y0, c.minY()), *y1 = std::max(*y1, c.maxY());
        return true;
    };
    float y0 = 0, y1 = 0;
    const float room = area.size.height - 2 * kGap;
    if (room <= 0 || !rows(&y0, &y1)) return;
    if (y1 - y0 > room) {
        setScale(getScale() * room / (y1 - y0));
        const Extent e = extentOf(MapInfos, [](int type) {
            return type == CELL_POWER || type == CELL_BULB || type == CELL_QUESTION;
        });
        setPosition(placement(e, getScale(), 46));
        rows(&y0, &y1);
    }
    float dy = 0;
    if (y0 < area.minY() + kGap) dy = area.minY() + kGap - y0;
    if (y1 > area.maxY() - kGap) dy = area.maxY() - kGap - y1;
    if (dy == 0) return;
    const GameManager* gm = GameManager::_sm_SharedGameManager;
    const Node* parent = getParent() ? getParent() : gm;
    const float parentScale = parent ? std::abs(parent->nodeToWorldTransform().d) : 1;
    setPositionY(getPositionY() + dy / parentScale);
}

// The solved board shrinks to 80 % and rises a little, while the HUD moves out of the way.
void CLightMap::Clear_Map_Move() {
    const Extent e = extentOf(MapInfos, [](int type) { return type >= CELL_POWER; });
    const float parentScale = getParent() ? getParent()->getScale() : 1.0f;
    const float s = 0.8f * getScale() * parentScale;
    runAction(act::seq(act::delay(0.5f),
                       act::spawn(act::scaleTo(0.3f, s), act::moveTo(0.3f, placement(e, s, 56)))));
    if (UIMainHud* h = hud()) h->Clear_Action();
}

// Every lit bulb glows and sparkles; its number goes.
float CLightMap::Ending_Action() {
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (info.Type != CELL_BULB_ON && info.Type != CELL_QUESTION_ON) continue;
            if (info.GlowAImage) action_GlowScale(info.GlowCImage);
            auto sparks = ParticleSystem::createFromFile("Particles/particle_texture2.plist");
            sparks->setPosition(info.Rect.midX(), info.Rect.midY() + 20);
            info.ClearParticle = add(sparks, level::board::kClearSparks);
            if (info.NumberLabel) info.NumberLabel->setVisible(false);
        }
    }
    return 0.8f;
}

void CLightMap::action_GlowScale(Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setOpacity(255);
    node->setScale(1.0f);
    node->setVisible(true);
    node->setColor({100, 100, 100});
    node->runAction(
        act::forever(act::seq(act::tintTo(1.0f, 255, 255, 255), act::tintTo(1.0f, 100, 100, 100))));
}
