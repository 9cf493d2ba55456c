#pragma once
// Where the emulated phone screen goes: the window's first size on the desktop, the letterbox
// inside a resized window, and the map from world design units to frame pixels. Plain maths, so
// the window code stays short.
#include "engine/Types.h"

namespace eng::sdl {

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The window size for a screen of screenW x screenH on a desktop with usableW x usableH free:
// scaled down (never up) until it fits, keeping the aspect, at least 1 x 1.
PixelRect fitWindow(int screenW, int screenH, int usableW, int usableH);

// The largest rectangle of the screen's aspect inside an output of outW x outH, centred.
PixelRect letterboxIn(int outW, int outH, float screenW, float screenH);

// World design units (y up) to frame pixels (origin top-left, y down): the visible area fills
// the frame exactly.
Affine worldToFrame(Vec2 visibleOrigin, Size visibleSize, int frameW, int frameH);

}  // namespace eng::sdl
