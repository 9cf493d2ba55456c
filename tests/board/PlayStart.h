#pragma once
// Starting a stage in the whole game, as the title's Play button does, for the play scenarios.
#include <functional>

#include "board/CLightMap.h"
#include "core/GameManager.h"
#include "core/UserSaveData.h"
#include "tests/board/AssetsCopy.h"
#include "tests/support/GameHarness.h"
#include "ui/UIManager.h"

namespace board_test {

// Stage files written by the scenarios go into the last stages of package 7, which they replace
// in the copy of the assets only.
constexpr int kScenarioPackage = 7;

// A returning player whose resume point is this stage, on the copy of the assets (so tests can
// add stage files of their own). `more` presets further settings.
inline GameOptions playOptions(int package, int stage,
                               std::function<void(eng::Settings&)> more = {}) {
    GameOptions options;
    options.assetsDir = AssetsCopy::instance().root();
    options.presetSettings = [=](eng::Settings& settings) {
        settings.setInt("PlayMapIndex", stage);
        settings.setInt("PlayPackageIndex", package);
        if (more) more(settings);
    };
    return options;
}

// Waits for the title's opening, presses Play and waits for the transition to end.
inline void startPlay(GameHarness& game) {
    game.wait(4.1);
    if (!game.tapPicture("ui/btn_title_play0001.png")) ADD_FAILURE() << "no Play button";
    game.wait(1.0);
}

// Stars straight into the game manager's records, as if those stages were solved before.
inline void giveStars(GameHarness& game, int package, int from, int to, int stars = 3) {
    auto& list = game.gm()->stageRecords()[static_cast<size_t>(package - 1)];
    for (int s = from; s <= to; ++s) list[static_cast<size_t>(s - 1)].Stars = stars;
}

}  // namespace board_test
