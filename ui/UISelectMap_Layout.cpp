// The stage select's arithmetic. The int() truncations are part of the layout: they decide on
// which whole unit a row lands and where the lists come to rest.
#include "ui/UISelectMap_Layout.h"

#include <cmath>

namespace selectmap {

float fitFactor(eng::Size visible) {
    const float rw = visible.width / 480.0f;
    const float rh = visible.height / 800.0f;
    const float r = std::fabs(1 - rw) > std::fabs(1 - rh) ? rw : rh;
    return r < 1 ? r : 2 - r;
}

float packageListPercent(float contentHeight, float rowHeight, int currentPackage) {
    const int e = static_cast<int>(contentHeight - kViewHeight);
    // What remains of the scroll range e once the current row is at the top. With rows 90 high,
    // package 2 gives e = 210, t = 110 and about 47.6 percent.
    const int t = static_cast<int>(
        contentHeight - (rowHeight + 10) * static_cast<float>(currentPackage - 1) - kViewHeight);
    if (e < t || e == 0) return 0;
    return 100.0f - 100.0f * static_cast<float>(t) / static_cast<float>(e);
}

float stageGridPercent(float contentHeight, float p, int currentStage) {
    const int o = static_cast<int>(contentHeight - kViewHeight - p / 2);
    // Stages 1 to 4 share row 0. With p = 100, stage 21 is in row 5, so t = 705 of o = 1220, about
    // 42.2 percent.
    const int row = (currentStage - 1) / kColumns;
    const int t =
        static_cast<int>(contentHeight - (p + 3) * static_cast<float>(row) - kViewHeight - p / 2);
    if (t > o || o == 0) return 0;
    return 100.0f - 100.0f * static_cast<float>(t) / static_cast<float>(o);
}

eng::Vec2 packageRowCentre(float contentWidth, float contentHeight, float rowHeight, int row) {
    return {contentWidth / 2,
            contentHeight - 10 - (rowHeight + 10) * static_cast<float>(row) - rowHeight / 2};
}

StageCell stageCell(float contentWidth, float contentHeight, eng::Size slot, int stage) {
    const int i = stage - 1;
    const int c = i % kColumns;
    const int r = i / kColumns;
    const float bw = slot.width;
    // The spare width makes one gap left of each column. A 100 x 120 slot leaves gap = 8 and g =
    // 18, so stage 6 (c = 1, r = 1) gets x = 166 and slotY = 1631.
    const float spare = (contentWidth - kColumns * bw) / kColumns;
    const int gap = static_cast<int>(spare);
    const int g = static_cast<int>(10 + spare);
    const float p = slot.height - 20;
    const float top = static_cast<float>(r * g + 1);
    const float rowTop = contentHeight - top - p * static_cast<float>(r);
    StageCell cell;
    cell.x = static_cast<float>(gap * (c + 1)) + bw * static_cast<float>(c) + bw / 2;
    cell.slotY = rowTop - p / 2 - 10;
    cell.lockY = rowTop - p / 2.8f - 14;
    cell.numberY = rowTop - p / 2.8f - 17;
    cell.bonusY = rowTop - p / 2.8f - 15;
    cell.starsY = cell.slotY - 36;
    return cell;
}

StageLook stageLook(int stage, bool hasStars, bool previousHasStars) {
    if (hasStars) return StageLook::Cleared;
    // Stage 1 has no stage before it to unlock it, so it must be tested ahead of previousHasStars.
    if (stage == 1) return StageLook::First;
    if (previousHasStars) return isBonusStage(stage) ? StageLook::NextBonus : StageLook::Next;
    return isBonusStage(stage) ? StageLook::LockedBonus : StageLook::Locked;
}

}  // namespace selectmap
