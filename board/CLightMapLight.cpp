// After every change of the wires: the numbers on the bulbs, which bulbs are lit, the clear test,
// and the clear sequence that scores the stage and opens the result screen.
#include <algorithm>
#include <string>

#include "board/BoardLook.h"
#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "board/rules/Score.h"
#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/KeptBoard.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/App.h"
#include "ui/UIManager.h"

using namespace eng;

namespace {

constexpr Color3B kOverfull{255, 49, 88};
constexpr Color3B kLit{255, 202, 38};
constexpr Color3B kMetUnpowered{150, 165, 200};
constexpr Color4B kWhiteInk{255, 255, 255, 255};
constexpr Color4B kOverfullInk{40, 16, 30, 255};

bool bulbKind(int type) {
    return type >= CELL_BULB && type <= CELL_QUESTION_ON;
}

}  // namespace

// --- Numbers ---------------------------------------------------------------------------------

// A bulb's mark reads without its colour: the ends still missing, "0" when its number is met but
// no power reaches it, nothing once it is lit, and its excess ("-1") when it has too many (a
// hidden number shows "-?", so the excess does not give the number away).
std::string CLightMap::bulbMark(const MapInfo& info, const rules::CellVerdict& verdict) {
    const bool hidden = info.Type == CELL_QUESTION || info.Type == CELL_QUESTION_ON;
    if (verdict.remaining > 0) return hidden ? "?" : std::to_string(verdict.remaining);
    if (verdict.remaining < 0) return hidden ? "-?" : std::to_string(verdict.remaining);
    return verdict.lit ? " " : "0";
}

void CLightMap::Check_Line_Count() {
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            MapInfo& info = MapInfos[x][y];
            if (!info.NumberLabel) continue;
            const rules::CellVerdict& verdict = Verdicts.cells[x][y];
            const std::string text = info.GlowAImage          ? bulbMark(info, verdict)
                                     : verdict.remaining <= 0 ? " "
                                                              : std::to_string(verdict.remaining);
            if (info.NumberLabel->getString() != text) info.NumberLabel->setString(text);
            // The body's tint reaches its label: a dark mark stays readable on the red body.
            const Color4B ink = info.GlowAImage && verdict.overfull ? kOverfullInk : kWhiteInk;
            if (info.NumberLabel->getTextColor() != ink) info.NumberLabel->setTextColor(ink);
            if (info.GlowAImage)
                Show_Bulb_Look(&info, verdict);
            else
                Show_Numbers_Look(&info, verdict.ends);
        }
    }
}

// A bulb's whole look follows from its verdict, so one that has lost its power never keeps the
// lit colour.
void CLightMap::Show_Bulb_Look(MapInfo* info, const rules::CellVerdict& verdict) {
    if (verdict.lit) {
        Show_Lit_Look(info);
    } else {
        Show_Numbers_Look(info, verdict.ends);
    }
}

void CLightMap::Show_Numbers_Look(MapInfo* info, int ends) {
    if (!info->MainImage) return;
    if (ends > info->Number) {
        setBodyFrame(info, look::kBulbFull);
        info->MainImage->setColor(kOverfull);
    } else if (ends == info->Number && info->GlowAImage) {
        // Met but without power: the plain body in a cool grey, far from the lit gold.
        setBodyFrame(info, look::kBulbWanting);
        info->MainImage->setColor(kMetUnpowered);
    } else if (ends == info->Number) {
        setBodyFrame(info, look::kBulbFull);
        info->MainImage->setColor(kLit);
    } else {
        setBodyFrame(info, look::kBulbWanting);
        info->MainImage->setColor(Color3B::white());
    }
}

// --- Lighting --------------------------------------------------------------------------------

// Every bulb lit by the last evaluation lights, every other one the walk reached shows its
// numbers; cells outside every power source's network keep the look they had.
void CLightMap::Check_Line_Connection() {
    for (auto& column : MapInfos) {
        for (MapInfo& info : column) {
            if (info.Type != CELL_BULB_ON && info.Type != CELL_QUESTION_ON) continue;
            setBodyFrame(&info, look::kBulbWanting);
            if (info.GlowAImage) info.GlowAImage->setVisible(false);
            if (info.GlowCImage) info.GlowCImage->setVisible(false);
            info.Type = info.Type == CELL_BULB_ON ? CELL_BULB : CELL_QUESTION;
        }
    }
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            const rules::CellVerdict& verdict = Verdicts.cells[x][y];
            MapInfo& info = MapInfos[x][y];
            if (info.GlowAImage)
                Show_Bulb_Look(&info, verdict);
            else if (verdict.reached && verdict.lit)
                Show_Lit_Look(&info);
        }
    }
}

void CLightMap::Show_Lit_Look(MapInfo* info) {
    if (info->Type == CELL_BULB) info->Type = CELL_BULB_ON;
    if (info->Type == CELL_QUESTION) info->Type = CELL_QUESTION_ON;
    if (info->MainImage) {
        info->MainImage->setColor(kLit);
        setBodyFrame(info, look::kBulbFull);
    }
    if (info->GlowAImage && !info->GlowAImage->isVisible()) info->GlowAImage->setVisible(true);
}

// --- The clear test --------------------------------------------------------------------------

// Every bulb has exactly its number of wire ends, every power source at least one, and every
// bulb and power source hangs in the network of a power source. The tutorial caption is told
// about every cell looked at, in board order, until the test fails.
bool CLightMap::Check_Light_Connected() {
    const UserSaveData* save = UserSaveData::getInstance();
    UIMainHud* h = hud();
    for (int x = 0; x < rules::kGridSize; ++x) {
        for (int y = 0; y < rules::kGridSize; ++y) {
            const int kind = State.grid.kind[x][y];
            if (!bulbKind(kind) && kind != CELL_POWER) continue;
            const int ends = Verdicts.cells[x][y].ends;
            if (h) h->fnTutoBlinkText(save->PackageIndex, save->StageIndex, ends);
            if (bulbKind(kind) ? ends != State.grid.number[x][y] : ends == 0) return false;
        }
    }
    if (!Verdicts.solved) return false;
    playSound("Sound/Win.wav");
    Clear_Map_Move();
    return true;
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
    if (gm && rules::isStageOf({save->PackageIndex, save->StageIndex}))
        stars = gm->getStageRecords()[save->PackageIndex - 1][save->StageIndex - 1].Stars;
    // Read now: the clear sequence hides the hint wires before the stars are worked out.
    HintedClear = revealedHintCount() > 0;
    UIManager* ui = UIManager::_sm_SharedUIManager;
    if (stars == 0 && save->StageIndex % kGiftBoxEvery == 0 && ui) {
        ui->setShow_Effect_GiftBox(true);
        save->Coins += kGiftBoxCoins;
    } else {
        End_Actions();
    }
    bClear = true;
    // A clear starts the stage afresh next time.
    Settings& settings = App::instance().settings();
    const auto kept = loadKeptBoard(settings, save->PackageIndex);
    if (kept && kept->stage == Stage) storeKeptBoard(settings, save->PackageIndex, std::nullopt);
}

// --- The clear sequence ----------------------------------------------------------------------

void CLightMap::End_Actions() {
    if (UIManager* ui = UIManager::_sm_SharedUIManager) ui->setInputReady(false);
    const float wait = Ending_Action();
    runAction(act::seq(act::delay(wait), act::call([this] { Start_LogoAction(); })));
    for (Sprite* hint : HintLinePictures) hint->setVisible(false);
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

    const rules::StageId next = rules::nextStage({save->PackageIndex, save->StageIndex});
    Settings& settings = App::instance().settings();
    settings.setInt("PlayMapIndex", next.stage);
    settings.flush();
    settings.setInt("PlayPackageIndex", next.package);
    settings.flush();
}
