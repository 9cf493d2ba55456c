#pragma once
// The board's pictures: where their frames lie in the picture files, so every part of the board
// draws them alike (their drawing levels are in core/DrawLevels.h).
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

}  // namespace look
