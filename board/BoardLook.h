#pragma once
// The board's pictures: where their frames lie in the picture files and the drawing level of
// each kind of picture, so every part of the board draws them alike.
#include "board/rules/Grid.h"
#include "engine/Types.h"

namespace look {

// Frames are one cell square; they are named by their left edge.
constexpr float kFrame = rules::kCellSize;
constexpr float kPowerBody = 0;     // "light/light.png"
constexpr float kBulbWanting = 96;  // "light/light3.png": number not yet reached
constexpr float kBulbFull = 192;    // "light/light3.png": number reached or exceeded, or lit
constexpr float kLineSingle = 0;    // "light/line.png"
constexpr float kLineDouble = 192;  // "light/line.png"
constexpr float kHintSingle = 0;    // "light/linehint.png"
constexpr float kHintDouble = 96;   // "light/linehint.png"

// A wire that stands in the way of a refused drag flashes in this colour.
constexpr eng::Color3B kRefusedWire{255, 49, 88};

inline eng::Rect frameAt(float left) {
    return eng::Rect(left, 0, kFrame, kFrame);
}

// Drawing levels on the board, back to front (the floor tiles go below all of these).
enum Level {
    kLevelWire = 500,
    kLevelTutorialWire = 510,
    kLevelHintWire = 510,
    kLevelPreview = 520,
    kLevelSocket = 800,
    kLevelGuideDot = 999,
    kLevelBody = 1000,
    kLevelOuterGlow = 1090,
    kLevelInnerGlow = 1100,
    kLevelFingerSpark = 1200,
    kLevelFingerRing = 1201,
    kLevelClearSparks = 20000,
};

}  // namespace look
