#pragma once
// Starting points shared by the window tests.
#include <string>

#include "tests/support/GameHarness.h"

namespace ui_test {

constexpr const char* kPlay = "ui/btn_title_play0001.png";
constexpr const char* kYes = "ui/btn_popup_b0001.png";
constexpr const char* kNo = "ui/btn_popup_a0001.png";  // also the notice's single button
constexpr const char* kClick = "Sound/Button.wav";

// A player who has played before: the title plays its 4 s opening and waits.
inline GameOptions returningPlayer(int stage = 5, int package = 2) {
    GameOptions o;
    o.presetSettings = [stage, package](eng::Settings& s) {
        s.setInt("PlayMapIndex", stage);
        s.setInt("PlayPackageIndex", package);
    };
    return o;
}

inline int clicks(GameHarness& game) {
    int n = 0;
    for (const auto& s : game.sounds()) n += s.file == kClick;
    return n;
}

// What the settings file holds, read back as the next start would.
inline bool storedBool(GameHarness& game, const std::string& key) {
    eng::Settings reread;
    reread.open(game.settings().path());
    return reread.getBool(key);
}

}  // namespace ui_test
