// The board's input: a press, a drag and a release lay a wire, double it, remove it or refuse
// it; a touch that starts on an empty cell steps down the wire that runs over it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {

// A drag must leave the start cell's centre by more than this before it picks a direction.
constexpr int kDragThreshold = 30;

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
    const auto found = rules::nearestOccupied(Cells, from.x, from.y, direction);
    return found ? cellAt(*found) : nullptr;
}

// The preview runs from the start cell's centre to the finger, held on the wire's axis and
// never past the end cell's centre.
void CLightMap::Make_TouchLineSprite_Width(Touch* touch) {
    if (!SelectEndInfo) {
        if (TouchLineImage) TouchLineImage->setVisible(false);
        return;
    }
    const float endX = SelectEndInfo->Rect.midX();
    Vec2 held = boardPoint(touch->getLocation());
    held.y = SelectEndInfo->Rect.midY();
    held.x = endX >= SelectBeginInfo->Rect.midX() ? std::min(held.x, endX) : std::max(held.x, endX);
    Show_Preview(held);
}

void CLightMap::Make_TouchLineSprite_Height(Touch* touch) {
    if (!SelectEndInfo) {
        if (TouchLineImage) TouchLineImage->setVisible(false);
        return;
    }
    const float endY = SelectEndInfo->Rect.midY();
    Vec2 held = boardPoint(touch->getLocation());
    held.x = SelectEndInfo->Rect.midX();
    held.y = endY >= SelectBeginInfo->Rect.midY() ? std::min(held.y, endY) : std::max(held.y, endY);
    Show_Preview(held);
}

void CLightMap::Show_Preview(Vec2 held) {
    if (!TouchLineImage) TouchLineImage = add(Sprite::create("light/line_one_on.png"), 520);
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
    if (!FingerImage) FingerImage = add(Sprite::create("light/eff_finger_circle.png"), 1201);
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
        TouchParticle = add(spark, 1200);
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
    MapInfo* begin = SelectBeginInfo;
    MapInfo* end = SelectEndInfo;
    if (!begin || !end) {
        Down_Line_Count_SerchLine();
        Run_Common_Ending();
        return;
    }
    for (LineInfo* line : LineList) {
        if (joins(line, begin, end)) {
            Change_Existing_Line(line);
            return;
        }
        if (crosses(begin, end, line)) {
            Clear_Selection();  // refused: nothing counts, nothing is evaluated
            return;
        }
    }
    Make_New_Line();
}

// A second drag doubles a wire, a third takes it away; a wire under a revealed hint stays, but
// the move still counts. The numbers are refreshed before the lighting here.
void CLightMap::Change_Existing_Line(LineInfo* line) {
    if (!IsPossible_Line_DeleteAndAdd(line)) {
        if (line->Type == LINE_SINGLE) {
            line->Type = LINE_DOUBLE;
            line->LineImage->setTextureRect(Rect(192, 0, 96, 96));
            Undo_Insert_And_Delete(line, 0);
        } else if (line->Type == LINE_DOUBLE) {
            Undo_Insert_And_Delete(line, 2);
            Delete_LineInfo(line);
        }
    }
    Clear_Selection();
    ++UserSaveData::getInstance()->MoveCount;
    Check_Line_Count();
    if (UIMainHud* h = hud()) h->Undo_Controller(!UndoList.empty());
    Check_Line_Connection();
    if (Check_Light_Connected()) Hand_On_Clear();
    if (UIMainHud* h = hud()) h->setting_MainHud_Count(BulbCount);
}

void CLightMap::Make_New_Line() {
    MapInfo* begin = SelectBeginInfo;
    MapInfo* end = SelectEndInfo;
    auto picture = Sprite::create("light/line.png", Rect(0, 0, 96, 96));
    const Vec2 b = centreOf(begin), e = centreOf(end);
    const Size size = picture->getContentSize();
    ActionPtr grow;
    if (b.x == e.x) {
        const float s = e.y >= b.y ? 1.0f : -1.0f;
        picture->setPosition(b.x, b.y + s * size.height * 0.5f);
        picture->setRotation(90);
        grow = act::spawn(act::scaleTo(0.3f, std::abs(e.y - b.y) / 96.0f, 1.0f),
                          act::moveTo(0.3f, {b.x, std::trunc(b.y + (e.y - b.y) * 0.5f)}));
    } else {
        const float s = e.x >= b.x ? 1.0f : -1.0f;
        picture->setPosition(b.x + s * size.width * 0.5f, b.y);
        picture->setRotation(0);
        grow = act::spawn(act::scaleTo(0.3f, std::abs(e.x - b.x) / 96.0f, 1.0f),
                          act::moveTo(0.3f, {std::trunc(b.x + (e.x - b.x) * 0.5f), b.y}));
    }
    picture->runAction(std::move(grow));
    auto line = new LineInfo{LINE_SINGLE, begin, end, add(picture, 500)};
    LineList.push_back(line);
    UndoList.push_back(line);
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
    if (UIMainHud* h = hud()) h->Undo_Controller(!UndoList.empty());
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
    LineInfo* across = Find_Line_Between(Find_MapInfo_at_Direction(miss, rules::DIR_LEFT),
                                         Find_MapInfo_at_Direction(miss, rules::DIR_RIGHT));
    if (across) {
        if (IsPossible_Line_DeleteAndAdd(across)) return;
        const bool survives = across->Type == LINE_DOUBLE;
        Down_Line_Count(across);
        // The tutorial's blinking wires stop blinking once the player has touched them.
        if (isTutorialStage3() && survives) {
            across->LineImage->stopAllActions();
            across->LineImage->setOpacity(255);
        }
        return;
    }
    LineInfo* along = Find_Line_Between(Find_MapInfo_at_Direction(miss, rules::DIR_UP),
                                        Find_MapInfo_at_Direction(miss, rules::DIR_DOWN));
    if (along && !IsPossible_Line_DeleteAndAdd(along)) Down_Line_Count(along);
}

LineInfo* CLightMap::Find_Line_Between(const MapInfo* a, const MapInfo* b) const {
    if (!a || !b) return nullptr;
    for (LineInfo* line : LineList)
        if (joins(line, a, b)) return line;
    return nullptr;
}

void CLightMap::Down_Line_Count(LineInfo* line) {
    if (line->Type == LINE_DOUBLE) {
        line->Type = LINE_SINGLE;
        line->LineImage->setTextureRect(Rect(0, 0, 96, 96));
        Undo_Insert_And_Delete(line, 1);
    } else if (line->Type == LINE_SINGLE) {
        Undo_Insert_And_Delete(line, 2);
        Delete_LineInfo(line);
    }
}

void CLightMap::Delete_LineInfo(LineInfo* line) {
    auto at = std::find(LineList.begin(), LineList.end(), line);
    if (at != LineList.end()) LineList.erase(at);
    if (line->LineImage) line->LineImage->removeFromParent();
    delete line;
}

void CLightMap::Undo_Insert_And_Delete(LineInfo* line, int mode) {
    if (mode == 0) {
        UndoList.push_back(line);
    } else if (mode == 1) {
        auto last = std::find(UndoList.rbegin(), UndoList.rend(), line);
        if (last != UndoList.rend()) UndoList.erase(std::next(last).base());
    } else if (mode == 2) {
        std::erase(UndoList, line);
    }
}

bool CLightMap::IsPossible_Line_DeleteAndAdd(LineInfo* line) {
    for (const LineInfo* hint : HintLineList)
        if (hint->LineImage && hint->LineImage->isVisible() && sameCells(hint, line)) return true;
    return false;
}
