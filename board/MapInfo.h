#pragma once
// One cell of the board as it is shown.
#include "board/rules/Grid.h"
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

// The board speaks the cell kinds and line types of the shared rules.
using rules::CellKind;
using rules::LineType;
using enum rules::CellKind;
using enum rules::LineType;

// The pictures are owned by the board's scene graph; these are plain references (may be null).
// Type follows the board's state and its evaluation: the stage's kind, switched to the lit kind
// while the bulb is lit.
struct MapInfo {
    eng::Sprite* BulbOffImage = nullptr;
    eng::Sprite* MainImage = nullptr;
    eng::Sprite* GlowAImage = nullptr;
    eng::Sprite* GlowCImage = nullptr;
    eng::ParticleSystem* ClearParticle = nullptr;
    eng::Label* NumberLabel = nullptr;
    eng::Rect Rect;
    int Type = CELL_EMPTY;
    int Number = 0;
};
