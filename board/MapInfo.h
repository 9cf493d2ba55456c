#pragma once
// One cell of the board and one wire, as the board keeps them.
#include "engine/Label.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"

enum CellKind {
    CELL_EMPTY = 0,
    CELL_POWER = 1,
    CELL_BULB = 2,
    CELL_BULB_ON = 3,
    CELL_QUESTION = 4,
    CELL_QUESTION_ON = 5,
};

enum LineType { LINE_SINGLE = 100, LINE_DOUBLE = 102 };

// The pictures are owned by the board's scene graph; these are plain references (may be null).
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

struct LineInfo {
    int Type = LINE_SINGLE;
    MapInfo* BeginInfo = nullptr;
    MapInfo* EndInfo = nullptr;
    eng::Sprite* LineImage = nullptr;
};
