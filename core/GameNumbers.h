#pragma once
// The game's own numbers that several places show or use: each has its one owner here.
#include "board/rules/Progression.h"

// Coins a hint step costs.
constexpr int kHintPrice = 5;
// Coins a first clear of every twentieth stage brings with the gift box.
constexpr int kGiftBoxCoins = 5;
constexpr int kGiftBoxEvery = 20;
// Coins for the first sign-in to the game service.
constexpr int kSignInBonus = 20;

// The stage after whose clear the game asks once for a review.
constexpr rules::StageId kReviewStage{1, 30};
