// After every change of the wires: the numbers on the bulbs, which bulbs are lit, the clear test,
// and the clear sequence that scores the stage and opens the result screen.
#include <algorithm>
#include <string>

#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "board/rules/Score.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "ui/UIManager.h"

using namespace eng;

namespace {

constexpr Color3B kOverfull{255, 49, 88};
constexpr Color3B kLit{255, 202, 38};

bool bulbKind(int type) {
    return type >= CELL_BULB && type <= CELL_QUESTION_ON;
}

}  // namespace

// --- Numbers ---------------------------------------------------------------------------------

void CLightMap::Check_Line_Count() {
    Count_Wires();
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (!info.NumberLabel) continue;
            const int ends = wireEnds(&info);
            const int missing = info.Number - ends;
            const bool hidden = info.Type == CELL_QUESTION || info.Type == CELL_QUESTION_ON;
            const std::string text = missing <= 0 ? " " : hidden ? "?" : std::to_string(missing);
            if (info.NumberLabel->getString() != text) info.NumberLabel->setString(text);
            Show_Numbers_Look(&info, ends);
        }
    }
}

void CLightMap::Show_Numbers_Look(MapInfo* info, int ends) {
    if (!info->MainImage) return;
    if (ends > info->Number) {
        setBodyFrame(info, 192);
        info->MainImage->setColor(kOverfull);
    } else if (ends == info->Number) {
        setBodyFrame(info, 192);
        info->MainImage->setColor(kLit);
    } else {
        setBodyFrame(info, 96);
        info->MainImage->setColor(Color3B::white());
    }
}

// --- Lighting --------------------------------------------------------------------------------

// Two passes from every power source: the second lets a bulb light whose live neighbour lit
// only after the bulb had been visited in the first.
void CLightMap::Check_Line_Connection() {
    Count_Wires();
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (info.Type != CELL_BULB_ON && info.Type != CELL_QUESTION_ON) continue;
            setBodyFrame(&info, 96);
            if (info.GlowAImage) info.GlowAImage->setVisible(false);
            if (info.GlowCImage) info.GlowCImage->setVisible(false);
            info.Type = info.Type == CELL_BULB_ON ? CELL_BULB : CELL_QUESTION;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        for (auto& column : MapInfos)
            for (MapInfo& info : column)
                if (info.Type == CELL_POWER) Check_Light_Bright(&info);
        CheckList.clear();
        Checked.reset();
    }
}

// A depth-first walk. The cell is looked at again for each of its wires, so a bulb whose live
// neighbour lights further down the walk can still light on its next wire. An unlit bulb passes
// the walk on but is no live neighbour.
void CLightMap::Check_Light_Bright(MapInfo* info) {
    const rules::Cell c = cellOf(info);
    const std::vector<LineInfo*>& wires = CellWires[c.x][c.y];
    for (size_t i = 0; i < wires.size(); ++i) {
        const LineInfo* line = wires[i];
        MapInfo* other = line->BeginInfo == info ? line->EndInfo : line->BeginInfo;
        const int ends = wireEnds(info);
        if (info->Number == ends && Has_Live_Neighbour(info))
            Show_Lit_Look(info);
        else if (info->GlowAImage)
            Show_Numbers_Look(info, ends);
        if (Check_MapInfo_List_Insert(other)) Check_Light_Bright(other);
    }
}

bool CLightMap::Has_Live_Neighbour(const MapInfo* info) const {
    const rules::Cell c = cellOf(info);
    for (const LineInfo* line : CellWires[c.x][c.y]) {
        const MapInfo* other = line->BeginInfo == info ? line->EndInfo : line->BeginInfo;
        if (other->Type == CELL_POWER || other->Type == CELL_BULB_ON ||
            other->Type == CELL_QUESTION_ON)
            return true;
    }
    return false;
}

void CLightMap::Show_Lit_Look(MapInfo* info) {
    if (info->Type == CELL_BULB) info->Type = CELL_BULB_ON;
    if (info->Type == CELL_QUESTION) info->Type = CELL_QUESTION_ON;
    if (info->MainImage) {
        info->MainImage->setColor(kLit);
        setBodyFrame(info, 192);
    }
    if (info->GlowAImage && !info->GlowAImage->isVisible()) info->GlowAImage->setVisible(true);
}

bool CLightMap::Check_MapInfo_List_Insert(MapInfo* info) {
    const rules::Cell c = cellOf(info);
    const size_t bit = static_cast<size_t>(c.x * 9 + c.y);
    if (Checked.test(bit)) return false;
    Checked.set(bit);
    CheckList.push_back(info);
    return true;
}

// --- The clear test --------------------------------------------------------------------------

// Every bulb has exactly its number of wire ends, every power source at least one, and every
// bulb and power source hangs in the network of a power source. The tutorial caption is told
// about every cell looked at, in board order, until the test fails.
bool CLightMap::Check_Light_Connected() {
    const UserSaveData* save = UserSaveData::getInstance();
    UIMainHud* h = hud();
    Count_Wires();
    NetworkWires.clear();
    for (const LineInfo* line : LineList)
        NetworkWires.push_back({line->Type, cellOf(line->BeginInfo), cellOf(line->EndInfo)});
    PowerNetwork = rules::CellSet();
    int bulbs = 0, powers = 0;
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (bulbKind(info.Type)) {
                ++bulbs;
                const int ends = wireEnds(&info);
                if (h) h->fnTutoBlinkText(save->PackageIndex, save->StageIndex, ends);
                if (ends != info.Number) return false;
            } else if (info.Type == CELL_POWER) {
                Check_Connected_From_Power(&info);
                ++powers;
                const int ends = wireEnds(&info);
                if (h) h->fnTutoBlinkText(save->PackageIndex, save->StageIndex, ends);
                if (ends == 0) return false;
            }
        }
    }
    if (bulbs + powers != PowerNetwork.size()) return false;
    if (bulbs == 0 || powers == 0) return false;
    playSound("Sound/Win.wav");
    Clear_Map_Move();
    return true;
}

// Collects every cell wired to the power source, the source itself once a wire leads back.
// Uses the wires as the clear test has taken them.
void CLightMap::Check_Connected_From_Power(MapInfo* info) {
    rules::walkNetwork(NetworkWires, cellOf(info), PowerNetwork);
}

// For callers outside the touch path (the hint): the test, the handing on of a clear, and the
// HUD's numbers.
bool CLightMap::Check_map_Clear() {
    const bool solved = !bClear && Check_Light_Connected();
    if (solved) Hand_On_Clear();
    if (UIMainHud* h = hud()) h->setting_MainHud_Count(BulbCount);
    return solved;
}

// A first clear of every twentieth stage brings the gift box (and its 5 coins) first; the box
// goes on with the clear sequence when it closes.
void CLightMap::Hand_On_Clear() {
    UserSaveData* save = UserSaveData::getInstance();
    GameManager* gm = GameManager::_sm_SharedGameManager;
    int stars = 0;
    if (gm && save->PackageIndex >= 1 && save->PackageIndex <= 7 && save->StageIndex >= 1 &&
        save->StageIndex <= 60)
        stars = gm->getStageRecords()[save->PackageIndex - 1][save->StageIndex - 1].Stars;
    // Read now: the clear sequence hides the hint wires before the stars are worked out.
    HintedClear = revealedHintCount() > 0;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (stars == 0 && save->StageIndex % 20 == 0 && ui) {
        ui->setShow_Effect_GiftBox(true);
        save->Coins += 5;
    } else {
        End_Actions();
    }
    bClear = true;
}

// --- The clear sequence ----------------------------------------------------------------------

void CLightMap::End_Actions() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setInputReady(false);
    const float wait = Ending_Action();
    runAction(act::seq(act::delay(wait), act::call([this] { Start_LogoAction(); })));
    for (LineInfo* hint : HintLineList)
        if (hint->LineImage) hint->LineImage->setVisible(false);
}

void CLightMap::Start_LogoAction() {
    Clear_Map();
}

// Score and stars, the record of the clear, the result screen, and the stage to resume at.
void CLightMap::Clear_Map() {
    if (!getParent()) return;
    UserSaveData* save = UserSaveData::getInstance();
    const rules::ClearResult earned = rules::clearResult(BulbCount, save->MoveCount, HintedClear);
    const int score = earned.score, stars = earned.stars;

    if (GameManager* gm = GameManager::_sm_SharedGameManager) gm->Save_MapClearData(stars, score);
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setShowGameResultUI(true, score, stars);

    int next = save->StageIndex + 1;
    int package = save->PackageIndex;
    if (next > 60) {
        next = 1;
        if (save->PackageIndex <= 6) package = save->PackageIndex + 1;
    }
    Settings& settings = App::instance().settings();
    settings.setInt("PlayMapIndex", next);
    settings.flush();
    settings.setInt("PlayPackageIndex", package);
    settings.flush();
}
