#pragma once
// Reaching the result screen the way a player does, for the result screen's tests.
#include <gtest/gtest.h>

#include "tests/board/PlayStart.h"
#include "ui/UIGameResult.h"
#include "ui/UIManager.h"

namespace result_test {

// A power source and one bulb: one wire solves it (and is its solution, for a hint).
constexpr const char* kOneWire = "0#0#1#1#,2#0#2#1#,100#0#0#192#0#,";

inline UIGameResult* result(GameHarness& game) {
    return game.ui()->getUIGameResult();
}

// Plays the stage (one wire) and waits until the result screen takes taps.
inline void clearAndWaitForTheResult(GameHarness& game) {
    board_test::startPlay(game);
    game.dragCell(0, 0, 2, 0);
    ASSERT_TRUE(game.board()->getbClear());
    for (int i = 0; i < 400 && !(game.isVisible("UIGameResult") && game.ui()->getInputReady()); ++i)
        game.step();
    ASSERT_TRUE(game.isVisible("UIGameResult"));
}

}  // namespace result_test
