// The player's helps: a hint lays one step of the stored solution for 5 coins and protects it,
// undo takes back the last wire step, and the first stages show dotted guides.
#include <algorithm>

#include "board/BoardLook.h"
#include "board/CLightMap.h"
#include "board/UIMainHud.h"
#include "board/rules/Rules.h"
#include "core/DrawLevels.h"
#include "core/GameManager.h"
#include "core/GameNumbers.h"
#include "core/UserSaveData.h"
#include "engine/Action.h"
#include "engine/Sprite.h"

using namespace eng;

// --- Hints -----------------------------------------------------------------------------------

// A correction anywhere in the solution goes before any new wire; when everything of the
// solution is on the board, the stray wires go, each for the price of a hint.
void CLightMap::Make_Hint_Line() {
    if (bClear) return;
    if (UserSaveData::getInstance()->Coins <= kHintPrice - 1) {
        // Too poor for a hint: the board stays as it is and the button shakes its head.
        if (UIMainHud* h = hud()) h->Refuse_Hint();
        return;
    }
    if (State.wires.empty()) {
        if (State.solution.empty()) return;  // nothing to lay and nothing to clean up
        Place_Hint_Line(0);
        Finish_Hint_Step(false);
        return;
    }
    if (Correct_Placed_Line()) return;
    if (Place_New_Hint_Line()) return;
    Clean_Up_Stray_Lines();
}

// Reveals the solution wire and lays an equal wire on the board (not undoable).
void CLightMap::Place_Hint_Line(size_t solution) {
    rules::BoardState next = State;
    next.revealed[solution] = true;
    next.wires.push_back(State.solution[solution]);
    Steps.forgetForHint(State.solution[solution].a, State.solution[solution].b);
    Show_State(std::move(next));
}

// The coin count on the HUD follows the save at once for a correction, after the evaluation
// for every other step.
void CLightMap::Finish_Hint_Step(bool refreshFirst) {
    UserSaveData::getInstance()->Coins -= kHintPrice;
    if (GameManager* gm = GameManager::_sm_SharedGameManager) gm->Save_UserData();
    UIMainHud* h = hud();
    if (refreshFirst && h) h->setting_ReFlash_Hint_Count();
    Check_Line_Connection();
    Check_Line_Count();
    Check_map_Clear();
    if (!refreshFirst && h) h->setting_ReFlash_Hint_Count();
    Show_History();
}

bool CLightMap::Correct_Placed_Line() {
    for (size_t i = 0; i < State.solution.size(); ++i) {
        if (State.revealed[i]) continue;
        const rules::Wire& solution = State.solution[i];
        for (size_t j = 0; j < State.wires.size(); ++j) {
            const rules::Wire& placed = State.wires[j];
            if (!rules::sameCells(placed, solution) || placed.type == solution.type) continue;
            rules::BoardState next = State;
            next.wires[j].type = solution.type;
            next.revealed[i] = true;
            Steps.forgetForHint(placed.a, placed.b);
            Show_State(std::move(next));
            Finish_Hint_Step(true);
            return true;
        }
    }
    return false;
}

// The wires the new one crosses go after the step's evaluation; the board is then shown anew,
// so no bulb keeps counting a wire that is gone.
bool CLightMap::Place_New_Hint_Line() {
    for (size_t i = 0; i < State.solution.size(); ++i) {
        if (State.revealed[i] || hasIdenticalPlaced(State.solution[i])) continue;
        const rules::Wire solution = State.solution[i];
        Place_Hint_Line(i);
        Finish_Hint_Step(false);
        Remove_Lines_Crossing(solution);
        return true;
    }
    return false;
}

void CLightMap::Remove_Lines_Crossing(const rules::Wire& solution) {
    rules::BoardState next = State;
    const size_t removed = std::erase_if(next.wires, [&](const rules::Wire& placed) {
        if (!rules::wiresCross(solution, placed)) return false;
        Steps.forgetForHint(placed.a, placed.b);
        return true;
    });
    if (removed == 0) return;
    Show_State(std::move(next));
    Check_Line_Connection();
    Check_Line_Count();
    Check_map_Clear();
    Show_History();
}

// Every removal is a hint step of its own. A board solved by a removal takes no more.
void CLightMap::Clean_Up_Stray_Lines() {
    for (size_t i = 0; i < State.wires.size() && !bClear;) {
        const rules::Wire placed = State.wires[i];
        if (hasIdenticalSolution(placed)) {
            ++i;
            continue;
        }
        Steps.forgetForHint(placed.a, placed.b);
        rules::BoardState next = State;
        next.wires.erase(next.wires.begin() + static_cast<long>(i));
        Show_State(std::move(next));
        Finish_Hint_Step(false);
    }
}

bool CLightMap::hasIdenticalPlaced(const rules::Wire& solution) const {
    return std::any_of(State.wires.begin(), State.wires.end(), [&](const rules::Wire& placed) {
        return placed.type == solution.type && rules::sameCells(placed, solution);
    });
}

bool CLightMap::hasIdenticalSolution(const rules::Wire& placed) const {
    return std::any_of(State.solution.begin(), State.solution.end(), [&](const rules::Wire& s) {
        return placed.type == s.type && rules::sameCells(placed, s);
    });
}

// --- Undo and redo --------------------------------------------------------------------------

// Takes back the newest step of the player (a retry included); leaves the move count alone,
// except that taking back a retry brings back the count of the board it threw away.
void CLightMap::Undo_LineInfo() {
    if (bClear) return;
    if (auto replay = Steps.undo(State)) Show_Replay(std::move(*replay));
}

void CLightMap::Redo_LineInfo() {
    if (bClear) return;
    if (auto replay = Steps.redo(State)) Show_Replay(std::move(*replay));
}

// A board brought back can be a solved one (a hint changed the board since the step), so the
// clear test runs: a solved board is never left waiting for another move.
void CLightMap::Show_Replay(rules::Replay replay) {
    Show_State(std::move(replay.state));
    if (replay.moves) UserSaveData::getInstance()->MoveCount = *replay.moves;
    Check_Line_Connection();
    Check_Line_Count();
    Check_map_Clear();
    Show_History();
}

void CLightMap::Take_Retry(rules::History history, const rules::BoardState& before, int moves) {
    if (!(before == State)) {
        history.record(rules::RetryStep{before, State, moves});
        Steps = std::move(history);
    }
    Show_History();
}

// --- Tutorial guides -------------------------------------------------------------------------

// Dotted rows from the centre of cell (2, 2): one row for the single wire of stage 1, two for
// the double wire of stage 2, blinking dot by dot.
void CLightMap::Create_DotLine() {
    for (Sprite*& dot : DotLineImages) {
        if (dot) dot->removeFromParent();
        dot = nullptr;
    }
    if (Stage != 1 && Stage != 2) return;
    const Vec2 reference = centreOf(&MapInfos[2][2]);
    const float d = imageSize("light/dotline_one.png").width;
    auto makeDot = [&](int slot, int i, float y, float c, float hold) {
        auto dot = Sprite::create("light/dotline_one.png");
        dot->setPosition(reference.x - 63 + i * (d + 6), y);
        dot->setOpacity(0);
        dot->runAction(act::forever(act::seq(act::delay(c), act::fadeIn(0.3f), act::delay(hold - c),
                                             act::fadeOut(0.3f), act::delay(0.5f))));
        DotLineImages[slot] = add(dot, level::board::kGuideDot);
    };
    for (int i = 0; i < 12; ++i) {
        if (Stage == 1) {
            makeDot(i, i, reference.y, 0.05f * i, 1.0f);
        } else {
            makeDot(i, i, reference.y + 9, 0.05f * i, 2.4f);
            makeDot(12 + i, i, reference.y - 9, 1.2f + 0.05f * i, 2.4f);
        }
    }
}
