// Building the board: floor tiles, the map reader and the cells' pictures, the tutorial stages.
#include <cmath>
#include <cstdio>
#include <string>

#include "board/BoardLook.h"
#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/MapFile.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/KeptBoard.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

using namespace eng;

namespace {

const char* socketPicture(int backgroundIndex) {
    switch (backgroundIndex) {
        case 1:
            return "light/bulb_off_brown.png";
        case 2:
            return "light/bulb_off_green.png";
        case 3:
            return "light/bulb_off_pupple.png";
        case 4:
            return "light/bulb_off_red.png";
        default:
            return "light/bulb_off_blue.png";
    }
}

Ptr<Sprite> frameOf(const char* file, float left) {
    return Sprite::create(file, look::frameAt(left));
}

}  // namespace

void CLightMap::initLightMap(int stage) {
    Stage = stage;
    SpriteFrameCache::instance().addSpriteFramesWithFile("light/light.plist");
    GameManager* gm = GameManager::_sm_SharedGameManager;
    if (gm) {
        gm->Change_BackGround_Image(IsReset);
        gm->setStartTime(static_cast<unsigned int>(App::instance().clock().now()));
    }
    Retried = !IsReset;
    IsReset = true;

    Make_FloorTiles();

    const UserSaveData* save = UserSaveData::getInstance();
    if (stage <= 3 && save->PackageIndex == 1) Create_DotLine();
    if (UIMainHud* h = hud()) h->Tutorial_LB_setting(stage);

    char name[32];
    std::snprintf(name, sizeof name, "map/%d/%d", save->PackageIndex, stage);
    Read_MapInfo(name);

    Resize_Map(0);
    if (UIMainHud* h = hud(); h && !h->Place_Tutorial_Caption(occupiedCellsInWorld())) {
        // No free stretch for the tutorial's words: the board gives up room for them at the
        // bottom of the play area.
        Rect area = h->playArea();
        const float band = h->tutorialCaptionRoom();
        area.origin.y += band;
        area.size.height -= band;
        Keep_Clear_Of(area);
        h->Place_Tutorial_Caption(occupiedCellsInWorld());
    }
    if (UIMainHud* h = hud()) h->Follow_Board_With_Arrow(FittedPlacement, boardToWorld());
    if (UIMainHud* h = hud()) h->setting_MainHud_Count(BulbCount);
    if (gm) gm->setbIsNowPackageClear(false);
    if (UIMainHud* h = hud()) {
        h->Undo_Controller(false);
        h->Redo_Controller(false);
        h->StartAction_HintBtn();
    }
}

// The tiles go in first, each at the z-order of the children so far, so they stay below
// everything added later.
void CLightMap::Make_FloorTiles() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            auto tile = Sprite::create((x + y) % 2 ? "light/tile_b.png" : "light/tile_a.png");
            const float k = rules::kCellSize;
            tile->setPosition(k * x, k * y);
            TileImages[x][y] =
                add(tile, level::board::kFloorTiles + static_cast<int>(getChildrenCount()));
            MapInfos[x][y].Rect = Rect(k * x - k / 2, k * y - k / 2, k, k);
        }
    }
}

void CLightMap::Read_MapInfo(const char* name) {
    const std::string file = std::string(name) + ".map";
    App& app = App::instance();
    if (app.assets().fullPath(file).empty()) {
        app.messageBox().show("Name fail", "file name error");
        return;
    }
    const std::string text = app.assets().read(file).value_or("");
    const rules::MapFile map = rules::parseMap(text);
    for (const rules::SkippedRecord& skipped : map.skipped)
        log(file + ": record " + std::to_string(skipped.index) + " \"" + skipped.text +
            "\" skipped: " + skipped.reason);

    for (const rules::CellRecord& c : map.cells) Read_CellRecord(c.x, c.y, c.kind, c.number);
    // The solution keeps the file's types: 100 is drawn single, every other type double.
    std::vector<rules::Wire> solution;
    for (const rules::WireRecord& w : map.wires)
        solution.push_back({w.type, {w.x1, w.y1}, {w.x2, w.y2}});
    State = rules::freshBoard(rules::Grid(State.grid), solution);
    for (const rules::Wire& wire : solution) {
        auto picture = frameOf("light/linehint.png",
                               wire.type == LINE_SINGLE ? look::kHintSingle : look::kHintDouble);
        placeLinePicture(picture.get(), wire.a, wire.b);
        picture->setVisible(false);
        picture->setOpacity(255);
        HintLinePictures.push_back(add(picture, level::board::kHintWire));
        if (isTutorialStage3()) Make_Tutorial_Stage3_Line(wire);
    }
    FreshState = State;
    Verdicts = rules::evaluate(State);
    if (!Retried) Restore_Kept_Board();
    const UserSaveData* save = UserSaveData::getInstance();
    if (save->StageIndex == 6 && save->PackageIndex == 1) Make_Tutorial_Stage6();
}

// Coming back to a stage left unfinished: its wires and revealed hints as they were, shown as
// after any change. A kept board that does not fit the stage is set aside and play starts afresh.
void CLightMap::Restore_Kept_Board() {
    UserSaveData* save = UserSaveData::getInstance();
    const auto kept = loadKeptBoard(App::instance().settings(), save->PackageIndex);
    if (!kept || kept->stage != Stage) return;
    auto restored = restoreOn(FreshState, *kept);
    if (!restored) {
        log("kept board of package " + std::to_string(save->PackageIndex) +
            " does not fit its stage: starting afresh");
        return;
    }
    Show_State(std::move(*restored));
    save->MoveCount = kept->moves;
    Check_Line_Connection();
    Check_Line_Count();
}

void CLightMap::Read_CellRecord(int x, int y, int kind, int number) {
    MapInfo* info = &MapInfos[x][y];
    info->Type = (kind == CELL_BULB || kind == CELL_BULB_ON) ? CELL_BULB : kind;
    info->Number = number;
    State.grid.kind[x][y] = info->Type;
    State.grid.number[x][y] = number;
    Make_CellPictures(info);
}

void CLightMap::Make_CellPictures(MapInfo* info) {
    const bool bulb = info->Type == CELL_BULB || info->Type == CELL_QUESTION;
    Ptr<Sprite> body, socket, glowA, glowC;
    if (info->Type == CELL_POWER) body = frameOf("light/light.png", look::kPowerBody);
    if (bulb) {
        GameManager* gm = GameManager::_sm_SharedGameManager;
        socket = Sprite::create(socketPicture(gm ? gm->getBackGroundIndex() : 0));
        body = frameOf("light/light3.png", look::kBulbWanting);
        glowA = Sprite::create("light/bulb_on_glow_a.png");
        glowC = Sprite::create("light/bulb_on_glow_c.png");
        // A hidden-number bulb's outer glow is dark instead of translucent.
        if (info->Type == CELL_QUESTION)
            glowC->setColor(Color3B::black());
        else
            glowC->setOpacity(100);
        ++BulbCount;
    }
    if (!body) return;  // kinds outside the format get no pictures

    const Vec2 centre = centreOf(info);
    // In the tutorial stage where wires can only be taken away, every bulb starts over-full.
    if (isTutorialStage3() && info->Type == CELL_BULB) {
        body->setTextureRect(look::frameAt(look::kBulbFull));
        body->setColor({255, 49, 88});
    } else {
        body->setColor(Color3B::white());
    }
    if (glowA) {
        glowA->setVisible(false);
        glowA->setColor(Color3B::white());
        glowC->setVisible(false);
        glowA->setPosition(centre.x, centre.y + 7);
        glowC->setPosition(centre.x, centre.y + 7);
        info->GlowAImage = add(glowA, level::board::kInnerGlow);
        info->GlowCImage = add(glowC, level::board::kOuterGlow);
    }
    body->setPosition(centre);
    info->MainImage = add(body, level::board::kBody);
    if (socket) {
        socket->setPosition(centre);
        info->BulbOffImage = add(socket, level::board::kSocket);
    }
    if (info->Number > 0) {
        const std::string text =
            info->Type == CELL_QUESTION ? std::string("?") : std::to_string(info->Number);
        auto label = Label::createWithTTF(text, "fonts/Poppins-Medium.ttf", 21);
        label->setPosition(48, 53.333336f);
        label->setTextColor({255, 255, 255, 255});
        info->NumberLabel = info->MainImage->add(label, level::board::kBodyNumber);
        if (isTutorialStage3() && info->Type == CELL_BULB) info->NumberLabel->setVisible(false);
    }
}

// The tutorial stage starts with every solution wire laid double, blinking: the player learns
// to take wires away by pressing the empty cells under them.
void CLightMap::Make_Tutorial_Stage3_Line(const rules::Wire& solution) {
    const rules::Wire laid{LINE_DOUBLE, solution.a, solution.b};
    eng::Sprite* picture = Make_Line_Picture(laid, level::board::kTutorialWire);
    picture->setOpacity(0);
    picture->runAction(act::forever(
        act::seq(act::fadeIn(0.3f), act::delay(0.3f), act::fadeOut(0.3f), act::delay(0.3f))));
    State.wires.push_back(laid);
    LinePictures.push_back(picture);
}

// In the stage that brings in the bulbs of three, those bulbs bounce to catch the eye.
void CLightMap::Make_Tutorial_Stage6() {
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (info.Number != 3 || !info.NumberLabel) continue;
            const Vec2 at = centreOf(&info);
            for (Sprite* picture : {info.MainImage, info.BulbOffImage}) {
                if (!picture) continue;
                picture->runAction(act::seq(
                    act::delay(1.0f), act::jumpTo(0.7f, at, 20, 1), act::jumpTo(0.4f, at, 10, 1),
                    act::jumpTo(0.3f, at, 5, 1), act::jumpTo(0.2f, at, 2, 1)));
            }
        }
    }
}
