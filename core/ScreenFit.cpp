/*
 * Compares the visible area with the design size and lets the axis that deviates more, in either
 * direction, set the scale, offset and lowering.
 */
#include "core/ScreenFit.h"

#include <cmath>

namespace {
constexpr float kDesignWidth = 480, kDesignHeight = 800;
constexpr float kLowering = 33.5f;
}  // namespace

float ScreenFit::lowering() const {
    float k = fit;
    if (scaled) k = widthGoverns ? scale : fit / scale;
    return kLowering * k;
}

ScreenFit computeScreenFit(eng::Size visible) {
    ScreenFit r;
    float dw = 1 - visible.width / kDesignWidth;
    float dh = 1 - visible.height / kDesignHeight;
    r.widthGoverns = std::fabs(dw) > std::fabs(dh);
    r.governingLength = r.widthGoverns ? visible.width : visible.height;
    r.fit = 1 - std::fabs(r.widthGoverns ? dw : dh);
    r.scaled = r.fit < 0.9f;
    if (r.scaled) {
        // The scale meets 0.9 at a fit of 0.8: a height of 600 gives fit 0.75, scale 0.9 and
        // offset 30.
        r.scale = r.fit < 0.8f ? 0.9f : r.fit + 0.1f;
        r.offset = (r.governingLength - r.governingLength * r.scale) / 2;
    }
    return r;
}
