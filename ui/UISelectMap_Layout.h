#pragma once
// The stage select's arithmetic, kept apart from the nodes so it reads like the rules it follows:
// the list scale on screens of other shapes, where each list scrolls to, where a stage sits in
// the grid and how a stage looks.
#include "board/rules/Progression.h"
#include "engine/Types.h"

namespace selectmap {

// Both lists are 432 x 540 windows; the package list's content is 750 high, the grid's 1810.
constexpr float kViewWidth = 432;
constexpr float kViewHeight = 540;
constexpr float kPackageContentHeight = 750;
constexpr float kGridContentHeight = 1810;
constexpr float kListLift = 40;  // the lists rest this far above the centre (times f)
constexpr int kColumns = 4;
constexpr int kStagesPerGrid = rules::kStagesPerPackage;
constexpr int kPackages = rules::kPackages;

// How much the lists shrink on a screen whose visible area is not 480 x 800: 1 - |1 - r| with
// r the visible width or height against the design, whichever is further from 1.
float fitFactor(eng::Size visible);

// Where the package list jumps to (0 the top, 100 the bottom), for a row height s.
float packageListPercent(float contentHeight, float rowHeight, int currentPackage);
// Where the stage grid jumps to, for the grid's row pitch p and the current stage number.
float stageGridPercent(float contentHeight, float p, int currentStage);

// The centre of a package row in the list's content.
eng::Vec2 packageRowCentre(float contentWidth, float contentHeight, float rowHeight, int row);

// The places of one stage's parts in the grid's content, from its slot picture's size.
struct StageCell {
    float x = 0;
    float slotY = 0;    // slot, cleared button and cover
    float lockY = 0;    // lock mark
    float numberY = 0;  // number label
    float bonusY = 0;   // bonus picture
    float starsY = 0;   // the row of small stars of a cleared stage, low in the plate
};
// Horizontal distance between the small stars of a cleared stage.
constexpr float kStageStarStep = 20;
StageCell stageCell(float contentWidth, float contentHeight, eng::Size slot, int stage);

// A stage's look; the first rule that matches decides.
enum class StageLook { Cleared, First, Next, NextBonus, Locked, LockedBonus };
StageLook stageLook(int stage, bool hasStars, bool previousHasStars);
// Every twentieth stage carries a bonus.
inline bool isBonusStage(int stage) {
    return stage % 20 == 0;
}
// A stage can be started exactly when its cover is hidden.
inline bool isPlayable(StageLook look) {
    return look != StageLook::Locked && look != StageLook::LockedBonus;
}

}  // namespace selectmap
