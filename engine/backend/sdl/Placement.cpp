/*
 * Works out sizes and transforms without touching any window: a scale is taken from the tighter of
 * the two sides and the results rounded to whole pixels.
 */
#include "engine/backend/sdl/Placement.h"

#include <algorithm>
#include <cmath>

namespace eng::sdl {

PixelRect fitWindow(int screenW, int screenH, int usableW, int usableH) {
    if (screenW <= 0 || screenH <= 0) return {0, 0, 1, 1};
    // Starting at 1 keeps it from scaling up, and a usable side of 0 or less sets no limit. A 720
    // x 1280 screen with 1600 x 960 free scales by 0.75 to 540 x 960.
    double scale = 1.0;
    if (usableW > 0) scale = std::min(scale, static_cast<double>(usableW) / screenW);
    if (usableH > 0) scale = std::min(scale, static_cast<double>(usableH) / screenH);
    int w = std::max(1, static_cast<int>(std::lround(screenW * scale)));
    int h = std::max(1, static_cast<int>(std::lround(screenH * scale)));
    return {0, 0, w, h};
}

PixelRect letterboxIn(int outW, int outH, float screenW, float screenH) {
    if (outW <= 0 || outH <= 0 || screenW <= 0 || screenH <= 0) return {0, 0, 0, 0};
    double scale =
        std::min(outW / static_cast<double>(screenW), outH / static_cast<double>(screenH));
    int w = std::clamp(static_cast<int>(std::lround(screenW * scale)), 1, outW);
    int h = std::clamp(static_cast<int>(std::lround(screenH * scale)), 1, outH);
    return {(outW - w) / 2, (outH - h) / 2, w, h};
}

Affine worldToFrame(Vec2 visibleOrigin, Size visibleSize, int frameW, int frameH) {
    if (visibleSize.width <= 0 || visibleSize.height <= 0) return {};
    float sx = static_cast<float>(frameW) / visibleSize.width;
    float sy = static_cast<float>(frameH) / visibleSize.height;
    Affine m;
    m.a = sx;
    m.d = -sy;
    m.tx = -visibleOrigin.x * sx;
    // The visible bottom lands on frameH and the visible top on 0, since d is negative.
    m.ty = static_cast<float>(frameH) + visibleOrigin.y * sy;
    return m;
}

}  // namespace eng::sdl
