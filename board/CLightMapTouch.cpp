// The board's input: a press, a drag and a release lay a wire, double it, remove it or refuse
// it; a touch that starts on an empty cell steps down the wire that runs over it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/BoardLook.h"
#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "core/DrawLevels.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {

// A drag must leave the start cell's centre by more than this before it picks a direction.
constexpr int kDragThreshold = 30;
constexpr int kRefusalFlashTag = 5301;

bool occupiedKind(int type) {
    return type >= CELL_POWER && type <= CELL_QUESTION_ON;
}

}  // namespace

Vec2 CLightMap::boardPoint(Vec2 world) const {
    return convertToNodeSpace(world);
}

// --- Press -----------------------------------------------------------------------------------

void CLightMap::Check_Click_Map_Begin(Touch* touch) {
    if (bClear) return;
    const Vec2 p = boardPoint(touch->getStartLocation());
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (!occupiedKind(info.Type) || !info.Rect.containsPoint(p)) continue;
            // The tutorial stage where wires can only be taken away: bulbs are not selectable.
            if (!isTutorialStage3()) SelectBeginInfo = &info;
            Make_TouchBuldSprite(true);
            return;
        }
    }
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (info.Rect.containsPoint(p)) {
                MissSelectBeginInfo = &info;
                return;
            }
        }
    }
    SelectBeginInfo = nullptr;
    MissSelectBeginInfo = nullptr;
}

void CLightMap::Make_TouchBuldSprite(bool pressed) {
    if (!SelectBeginInfo) return;
    const float scale = pressed ? 1.3f : 1.0f;
    for (Sprite* picture :
         {SelectBeginInfo->MainImage, SelectBeginInfo->GlowAImage, SelectBeginInfo->BulbOffImage})
        if (picture) picture->setScale(scale);
    if (pressed) playSound("Sound/Bulb.wav");
}

// --- Drag ------------------------------------------------------------------------------------

void CLightMap::Check_Click_Map_Move(Touch* touch) {
    if (bClear || (!SelectBeginInfo && !MissSelectBeginInfo)) return;
    const MapInfo* reference = SelectBeginInfo ? SelectBeginInfo : MissSelectBeginInfo;
    const Vec2 finger = boardPoint(touch->getLocation());
    const int dx = static_cast<int>(std::trunc(reference->Rect.midX() - finger.x));
    const int dy = static_cast<int>(std::trunc(reference->Rect.midY() - finger.y));

    if (std::abs(dx) > std::abs(dy)) {
        if (std::abs(dx) <= kDragThreshold) return;
        if (!SelectBeginInfo) return;
        SelectEndInfo =
            Find_MapInfo_at_Direction(SelectBeginInfo, dx > 0 ? rules::DIR_LEFT : rules::DIR_RIGHT);
        Make_TouchLineSprite_Width(touch);
    } else {
        // An exact diagonal counts as vertical.
        if (std::abs(dy) <= kDragThreshold) return;
        if (!SelectBeginInfo) return;
        SelectEndInfo =
            Find_MapInfo_at_Direction(SelectBeginInfo, dy > 0 ? rules::DIR_DOWN : rules::DIR_UP);
        Make_TouchLineSprite_Height(touch);
    }
}

MapInfo* CLightMap::Find_MapInfo_at_Direction(MapInfo* info, int direction) {
    if (!info) return nullptr;
    const rules::Cell from = cellOf(info);
    const auto found = rules::nearestOccupied(State.grid, from.x, from.y, direction);
    return found ? cellAt(*found) : nullptr;
}

void CLightMap::Make_TouchLineSprite_Width(Touch* touch) {
    Make_TouchLineSprite_Along(touch, false);
}

void CLightMap::Make_TouchLineSprite_Height(Touch* touch) {
    Make_TouchLineSprite_Along(touch, true);
}

// The preview runs from the start cell's centre to the finger, held on the wire's axis and
// never past the end cell's centre.
void CLightMap::Make_TouchLineSprite_Along(Touch* touch, bool vertical) {
    if (!SelectEndInfo) {
        if (TouchLineImage) TouchLineImage->setVisible(false);
        return;
    }
    const Vec2 start = centreOf(SelectBeginInfo), end = centreOf(SelectEndInfo);
    Vec2 held = boardPoint(touch->getLocation());
    float& across = vertical ? held.x : held.y;
    float& along = vertical ? held.y : held.x;
    const float endAlong = vertical ? end.y : end.x;
    const float startAlong = vertical ? start.y : start.x;
    across = vertical ? end.x : end.y;
    along = endAlong >= startAlong ? std::min(along, endAlong) : std::max(along, endAlong);
    Show_Preview(held);
}

void CLightMap::Show_Preview(Vec2 held) {
    if (!TouchLineImage)
        TouchLineImage = add(Sprite::create("light/line_one_on.png"), level::board::kPreview);
    TouchLineImage->setVisible(true);
    const Vec2 start = centreOf(SelectBeginInfo);
    const Vec2 d = held - start;
    const float length = d.length();
    const float ux = length > 0 ? d.x / length : 0;
    TouchLineImage->setAnchorPoint({0.5f, 0.5f});
    TouchLineImage->setPosition((start + held) * 0.5f);
    TouchLineImage->setRotation(std::acos(ux) * 180 / 3.141592f);
    const float width = TouchLineImage->getContentSize().width;
    TouchLineImage->setScaleX(width > 0 ? length / width : 0);
    Make_Particle(held);
}

void CLightMap::Make_Particle(Vec2 point) {
    if (!FingerImage)
        FingerImage = add(Sprite::create("light/eff_finger_circle.png"), level::board::kFingerRing);
    FingerImage->setVisible(true);
    FingerImage->setPosition(point);
    if (!TouchParticle) {
        auto spark = ParticleSystem::createSun();
        spark->setTexture("light/fire.png");
        spark->setLife(0.3f);
        spark->setLifeVar(0.2f);
        spark->setStartSize(20);
        spark->setStartSizeVar(5);
        spark->setStartColor({0.16f, 0.26f, 0.76f, 1.0f});
        TouchParticle = add(spark, level::board::kFingerSpark);
    }
    TouchParticle->setVisible(true);
    TouchParticle->setPosition(point);
}

// --- Release ---------------------------------------------------------------------------------

void CLightMap::Check_Click_Map(Touch* touch) {
    if (bClear) return;
    if (TouchLineImage) TouchLineImage->setVisible(false);
    Make_TouchBuldSprite(false);
    if (TouchParticle) {
        TouchParticle->removeFromParent();
        TouchParticle = nullptr;
    }
    if (FingerImage) FingerImage->setVisible(false);
    Check_Click_Map_End_Position(touch);
}

// Only serves a text field that the board never creates in play.
void CLightMap::Touch_End_Controll(Touch* touch) {
    (void)touch;
}

void CLightMap::Check_Click_Map_End_Position(Touch* touch) {
    (void)touch;
    if (bClear) return;
    if (!SelectBeginInfo || !SelectEndInfo) {
        Down_Line_Count_SerchLine();
        Run_Common_Ending();
        return;
    }
    const rules::Cell begin = cellOf(SelectBeginInfo), end = cellOf(SelectEndInfo);
    rules::Move laid = rules::lay(State, begin, end);
    if (laid) {
        Make_New_Line(std::move(*laid.state));
    } else if (laid.refusal == rules::Refusal::AlreadyLaid) {
        Change_Existing_Line(begin, end);
    } else {
        // Refused: nothing counts, nothing is evaluated; the wire in the way shows itself.
        if (laid.refusal == rules::Refusal::Crossing) Show_Refusal(laid.blocking);
        Clear_Selection();
    }
}

// A short red flash of the blocking wire and a dull buzz, so a refused drag is never silent.
void CLightMap::Show_Refusal(int blocking) {
    playSound("Sound/Refuse.wav");
    if (blocking < 0 || blocking >= static_cast<int>(LinePictures.size())) return;
    Sprite* wire = LinePictures[static_cast<size_t>(blocking)];
    wire->stopActionByTag(kRefusalFlashTag);
    wire->setColor(look::kRefusedWire);
    auto flash = act::seq(act::delay(0.25f), act::tintTo(0.2f, 255, 255, 255));
    flash->setTag(kRefusalFlashTag);
    wire->runAction(std::move(flash));
}

// A second drag doubles a wire, a third takes it away; a wire under a revealed hint stays, but
// the move still counts. The numbers are refreshed before the lighting here.
void CLightMap::Change_Existing_Line(rules::Cell begin, rules::Cell end) {
    const int at = rules::wireBetween(State, begin, end);
    const rules::Wire wire = State.wires[at];
    const rules::BoardState before = State;
    if (!IsPossible_Line_DeleteAndAdd(wire)) {
        if (wire.type == LINE_SINGLE) {
            Show_State(*rules::doubleWire(State, begin, end).state);
        } else if (wire.type == LINE_DOUBLE) {
            Show_State(*rules::removeWire(State, begin, end).state);
        }
    }
    Record_Step(before, begin, end);
    Clear_Selection();
    ++UserSaveData::getInstance()->MoveCount;
    Check_Line_Count();
    Show_History();
    Check_Line_Connection();
    if (Check_Light_Connected()) Hand_On_Clear();
    if (UIMainHud* h = hud()) h->setting_MainHud_Count(BulbCount);
}

// The new wire grows out of its first cell towards the other.
void CLightMap::Make_New_Line(rules::BoardState next) {
    const Vec2 b = centreOf(SelectBeginInfo), e = centreOf(SelectEndInfo);
    const float k = rules::kCellSize;
    auto picture = Sprite::create("light/line.png", look::frameAt(lineFrame(LINE_SINGLE)));
    const Size size = picture->getContentSize();
    ActionPtr grow;
    if (b.x == e.x) {
        const float s = e.y >= b.y ? 1.0f : -1.0f;
        picture->setPosition(b.x, b.y + s * size.height * 0.5f);
        picture->setRotation(90);
        grow = act::spawn(act::scaleTo(0.3f, std::abs(e.y - b.y) / k, 1.0f),
                          act::moveTo(0.3f, {b.x, std::trunc(b.y + (e.y - b.y) * 0.5f)}));
    } else {
        const float s = e.x >= b.x ? 1.0f : -1.0f;
        picture->setPosition(b.x + s * size.width * 0.5f, b.y);
        picture->setRotation(0);
        grow = act::spawn(act::scaleTo(0.3f, std::abs(e.x - b.x) / k, 1.0f),
                          act::moveTo(0.3f, {std::trunc(b.x + (e.x - b.x) * 0.5f), b.y}));
    }
    picture->runAction(std::move(grow));
    const rules::BoardState before = State;
    const rules::Wire laid = next.wires.back();
    Show_State(std::move(next), add(picture, level::board::kWire));
    Record_Step(before, laid.a, laid.b);
    Hide_DotLines();
    ++UserSaveData::getInstance()->MoveCount;
    Run_Common_Ending();
}

void CLightMap::Hide_DotLines() {
    for (Sprite* dot : DotLineImages) {
        if (dot && dot->isVisible()) {
            dot->setVisible(false);
            dot->stopAllActions();
        }
    }
}

// After a new wire and after a removal attempt the lighting runs before the numbers, so a bulb
// that has just lost its power but keeps its ends shows the full frame.
void CLightMap::Run_Common_Ending() {
    Clear_Selection();
    Show_History();
    Check_Line_Connection();
    if (Check_Light_Connected()) Hand_On_Clear();
    if (UIMainHud* h = hud()) h->setting_MainHud_Count(BulbCount);
    Check_Line_Count();
}

void CLightMap::Clear_Selection() {
    SelectBeginInfo = nullptr;
    SelectEndInfo = nullptr;
    MissSelectBeginInfo = nullptr;
}

// --- Taking wires away -----------------------------------------------------------------------

void CLightMap::Down_Line_Count_SerchLine() {
    MapInfo* miss = MissSelectBeginInfo;
    if (!miss) return;
    if (const auto across = Find_Line_Across(miss, rules::DIR_LEFT, rules::DIR_RIGHT)) {
        if (IsPossible_Line_DeleteAndAdd(*across)) return;
        Down_Line_Count(*across);
        // The tutorial's blinking wires stop blinking once the player has touched them.
        const int left = rules::wireBetween(State, across->a, across->b);
        if (isTutorialStage3() && left >= 0) {
            LinePictures[left]->stopAllActions();
            LinePictures[left]->setOpacity(255);
        }
        return;
    }
    const auto along = Find_Line_Across(miss, rules::DIR_UP, rules::DIR_DOWN);
    if (along && !IsPossible_Line_DeleteAndAdd(*along)) Down_Line_Count(*along);
}

std::optional<rules::Wire> CLightMap::Find_Line_Across(MapInfo* at, int side, int otherSide) const {
    const rules::Cell c = cellOf(at);
    const auto a = rules::nearestOccupied(State.grid, c.x, c.y, side);
    const auto b = rules::nearestOccupied(State.grid, c.x, c.y, otherSide);
    if (!a || !b) return std::nullopt;
    const int found = rules::wireBetween(State, *a, *b);
    if (found < 0) return std::nullopt;
    return State.wires[found];
}

void CLightMap::Down_Line_Count(const rules::Wire& wire) {
    const int at = rules::wireBetween(State, wire.a, wire.b);
    if (at < 0) return;
    const int type = State.wires[at].type;
    if (type != LINE_DOUBLE && type != LINE_SINGLE) return;
    rules::Move stepped = rules::stepDown(State, wire.a, wire.b);
    if (!stepped) return;
    const rules::BoardState before = State;
    Show_State(std::move(*stepped.state));
    Record_Step(before, wire.a, wire.b);
}

void CLightMap::Record_Step(const rules::BoardState& before, rules::Cell a, rules::Cell b) {
    Steps.recordWire(before, State, a, b);
}

bool CLightMap::IsPossible_Line_DeleteAndAdd(const rules::Wire& wire) const {
    return rules::isProtected(State, wire.a, wire.b);
}
