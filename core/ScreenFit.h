#pragma once
// How the game's layer is fitted to screens of other shapes than the 480 x 800 design: on a
// screen whose visible area is much narrower or lower, the whole game shrinks a little (never
// below 0.9) and moves in by the same amount on both axes.
#include "engine/Types.h"

struct ScreenFit {
    bool widthGoverns = false;  // |1 - W/480| strictly above |1 - H/800|
    float governingLength = 0;  // W or H
    float fit = 1;              // f: 1 - the governing shortfall
    bool scaled = false;        // f below 0.9
    float scale = 1;            // s
    float offset = 0;           // o, the same on both axes

    // Lowering of the second fitting, 33.5 x k design units.
    float lowering() const;
    // Where the layer sits after the first fitting (it starts at (0, 0)) and after the second.
    eng::Vec2 firstPosition() const { return {offset, offset}; }
    eng::Vec2 secondPosition() const { return {offset, offset - lowering()}; }
};

// The fitting for a visible area given in design units.
ScreenFit computeScreenFit(eng::Size visible);
