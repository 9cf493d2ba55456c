#pragma once
// The hand-made first stages of package 1, each teaching one thing with the game's guides and
// captions: a single wire, a double wire, stepping doubled wires down, and no crossings with
// power passing on through bulbs.

#include <optional>

#include "board/rules/Stage.h"

namespace stagegen {

constexpr int kTutorialStages = 4;

// Stage 1..kTutorialStages of package 1; nothing for other stages.
std::optional<rules::Stage> tutorialStage(int stage);

}  // namespace stagegen
